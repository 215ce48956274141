/*
 * Registers the scene events that end a chapter or move overlay panels. The end events go through
 * the stage's script, while the panel events act on the panel manager directly, after NamedPanel
 * has turned the argument into a panel. The handlers capture nothing and work on the stage passed
 * to them, so one registration serves every chapter.
 */
#include "shell/base/chapter/ShellSceneEvents.h"

#include <optional>
#include <string>

#include "engine/animation/SignalArgument.h"
#include "engine/core/Debug.h"
#include "shell/base/chapter/ChapterHandlers.h"
#include "shell/base/chapter/ChapterStage.h"
#include "shell/base/chapter/SceneLoadingScript.h"
#include "shell/base/ui/UIManager.h"
#include "shell/base/ui/UIName.h"

namespace {

// The panels and the panel the argument names; nothing (logged) when either is missing.
std::optional<UIName> NamedPanel(const ChapterStage& stage,
                                 const engine::SignalArgument& argument) {
    const std::string name = argument.AsString();
    const std::optional<UIName> panel = UINameFromString(name);
    // The name is checked before the manager, so a misspelt panel is logged as an error even while
    // the panels are not ready.
    if (!panel) {
        engine::Debug::LogError("Chapter " + stage.scene() + ": \"" + name +
                                "\" is not the name of an overlay panel");
    } else if (!UIManager::UI) {
        engine::Debug::LogWarning("The panels are not ready: " + name + " is left as it is");
        return std::nullopt;
    }
    // Still empty here when the name was unknown, so the caller does nothing after the logged
    // error.
    return panel;
}

}  // namespace

void RegisterShellSceneEvents(ChapterHandlers& handlers) {
    handlers.AddEvent("GameWins", [](ChapterStage& stage, const engine::SignalArgument&) {
        stage.script().GameWins();
    });
    handlers.AddEvent("LoadingScene", [](ChapterStage& stage, const engine::SignalArgument&) {
        stage.script().LoadingScene();
    });
    handlers.AddEvent("GameFail", [](ChapterStage& stage, const engine::SignalArgument&) {
        stage.script().GameFail();
    });
    handlers.AddEvent("OpenPanel", [](ChapterStage& stage, const engine::SignalArgument& argument) {
        // UI needs no check of its own here: NamedPanel gives a panel only when the manager
        // exists.
        if (const auto panel = NamedPanel(stage, argument)) UIManager::UI->OpenPanel(*panel);
    });
    handlers.AddEvent("ClosePanel",
                      [](ChapterStage& stage, const engine::SignalArgument& argument) {
                          if (const auto panel = NamedPanel(stage, argument))
                              UIManager::UI->ClosePanel(*panel);
                      });
    handlers.AddEvent("CloseAllPanel", [](ChapterStage&, const engine::SignalArgument&) {
        // Without a manager this does nothing and logs nothing, unlike the two events above.
        if (UIManager::UI) UIManager::UI->CloseAllPanel();
    });
}
