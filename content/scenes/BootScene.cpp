/*
 * Assembles the shell object and hangs the managers, panels and start-up services on it, feeding
 * them from the content pack. GameManager is created early because later steps append to its SDKs
 * list or place their objects under its transform. The order of the calls here is the order of
 * that list: the result of BuildShellOverlay first, then the services added through AddService.
 */
#include "content/scenes/BootScene.h"

#include "content/ContentPack.h"
#include "content/scenes/ShellOverlay.h"
#include "economy/IAPController.h"
#include "economy/MAXSDK.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "services/FacebookSDK.h"
#include "services/FirebaseSDKManager.h"
#include "services/GASDK.h"
#include "services/NotificationPermission.h"
#include "services/download/DownloadGitAssets.h"
#include "shell/GameManager.h"
#include "shell/VolumeManager.h"
#include "shell/base/ui/UIManager.h"
#include "shell/scenes/GameSceneManager.h"

namespace {
// A start-up service on its own object under the shell, appended to the shell's list.
template <class Service>
void AddService(GameManager& gameManager, const char* name) {
    // Service must be a component type; the new component goes to the end of SDKs, so moving a
    // call to this function changes the list's order.
    auto* object = engine::GameObject::Create(name, &gameManager.transform());
    gameManager.SDKs.emplace_back(object->AddComponent<Service>());
}
}  // namespace

void BuildBootScene(const ContentPack& pack) {
    // Done before any object is created, so the advertisement settings are in place for every
    // component added below.
    MAXSDK::Configure(pack.Settings().ads);
    auto* shell = engine::GameObject::Create("GameManager");
    auto* gameManager = shell->AddComponent<GameManager>();
    gameManager->sceneConfig = pack.Chapters();
    gameManager->attributionKey = pack.Settings().attributionAppKey;
    gameManager->thaiFont = engine::Font::Named("Thai");
    gameManager->allFont = engine::Font::Named("NotoSans");
    shell->AddComponent<GameSceneManager>();
    // Before the panels, which attach to its hooks when they are initialised.
    engine::GameObject::Create("IAPController", &shell->transform())
        ->AddComponent<IAPController>()
        ->products = pack.Store().products;
    auto* sound = shell->AddComponent<VolumeManager>();
    sound->mainAudioSource = shell->AddComponent<engine::AudioSource>();
    sound->clickButtonAudio = engine::AudioClip::Create("click", 0.08);
    // The panel manager comes first, so the panels are ready before any other service reports.
    gameManager->SDKs.emplace_back(BuildShellOverlay(pack));
    AddService<GASDK>(*gameManager, "GASDK");
    AddService<FacebookSDK>(*gameManager, "FacebookSDK");
    AddService<FirebaseSDKManager>(*gameManager, "FirebaseSDKManager");
    // This one gets its own object under the shell but is not appended to SDKs, so it is not part
    // of the ordered start-up list.
    engine::GameObject::Create("NotificationPermission", &shell->transform())
        ->AddComponent<NotificationPermission>();
    GitDownloadAssets::DownloadGitAssets::Configure(pack.Settings().catalogueBaseURL);
}
