#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/animation/PlayableDirector.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/world/Camera.h"
#include "minigames/arrangefolder/ArrangeFolder_Folder.h"
#include "minigames/arrangefolder/ArrangeFolder_FolderArray.h"

// Folder sorting: four stacks dealt from one of three deals; the player drags folders between
// stacks until every stack holds one colour, or skips, and the closing timeline plays.
class ArrangeFolder_Main : public engine::Component {
public:
    // The three deals: per stack, indices into folderObjects in placing order.
    static const std::array<std::array<std::vector<int>, 4>, 3> kDeals;
    static constexpr double kSkipDelay = 5;

    engine::Handle<engine::PlayableDirector> timeline2;
    engine::Handle<engine::Camera> mainCamera;
    int moveLayer = 0;
    int folderArrayLayer = 0;
    int folderLayer = 0;
    engine::Handle<engine::Button> continueButton;
    engine::Handle<engine::AudioSource> mainAudioSource;
    std::shared_ptr<const engine::AudioClip> clickAudioClip;
    std::vector<engine::Handle<ArrangeFolder_FolderArray>> folderArray;
    std::vector<engine::Prefab> folderObjects;
    std::vector<engine::Handle<ArrangeFolder_Folder>> allColor;
    bool isPlay = false;
    bool isSelectFolder = false;
    engine::Handle<ArrangeFolder_Folder> selectFolder;

    // Bound in the scene: starts the game.
    void Play();
    void ContinueButton();
    void FolderArrayInit(int index, const std::vector<int>& a);
    void IsGameWins();
    void TweenExit();

protected:
    void Start() override;
    void Update() override;

private:
    void Click();
    void Press(const engine::Ray& ray);
    void Hold(const engine::Ray& ray);
    void Release(const engine::Ray& ray);
    // A folder picked up but not yet put down goes back to its slot.
    void SendHeldFolderHome();
};
