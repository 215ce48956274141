/*
 * Builds a plain page on its own canvas: a background, the two given texts and a button that
 * leaves through the game manager.
 */
#include "content/scenes/SideTripScene.h"

#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
#include "shell/GameManager.h"

void BuildSideTripScene(const std::string& title, const std::string& line) {
    engine::GameObject* canvas = UiBuild::Canvas("Page", 0);
    UiBuild::Picture("Background", canvas, {0, 0},
                     {UiBuild::kReferenceWidth, UiBuild::kReferenceHeight},
                     engine::Color{0.93f, 0.97f, 0.9f, 1});
    UiBuild::Label("Title", canvas, {0, 300}, {960, 120}, title, 56);
    UiBuild::Label("Line", canvas, {0, 120}, {960, 100}, line);
    UiBuild::LabelledButton("BackButton", canvas, {0, -450}, {560, 120}, "Back to the story")
        ->onClick.Add([] {
            // The manager is looked up at the press, so the page can be built before one exists.
            if (GameManager::I) GameManager::I->LoadingReloadScene();
        });
}
