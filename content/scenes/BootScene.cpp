#include "content/scenes/BootScene.h"

#include "content/ContentPack.h"
#include "economy/MAXSDK.h"
#include "engine/core/GameObject.h"
#include "shell/GameManager.h"

void BuildBootScene(const ContentPack& pack) {
    MAXSDK::Configure(pack.Settings().ads);
    auto* shell = engine::GameObject::Create("GameManager");
    auto* gameManager = shell->AddComponent<GameManager>();
    gameManager->sceneConfig = pack.Chapters();
    gameManager->attributionKey = pack.Settings().attributionAppKey;
    gameManager->thaiFont = engine::Font::Named("Thai");
    gameManager->allFont = engine::Font::Named("NotoSans");
}
