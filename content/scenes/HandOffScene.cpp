/*
 * Creates the LoadingScene controller on an object of its own, and beside it a canvas it is not
 * linked to, whose sorting order 0 keeps it beneath the overlay's 10.
 */
#include "content/scenes/HandOffScene.h"

#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
#include "shell/scenes/LoadingScene.h"

void BuildLoadingScene() {
    engine::GameObject::Create("LoadingScene")->AddComponent<LoadingScene>();
    engine::GameObject* canvas = UiBuild::Canvas("LoadingScreen", 0);
    UiBuild::Picture("Background", canvas, {0, 0},
                     {UiBuild::kReferenceWidth, UiBuild::kReferenceHeight},
                     engine::Color{0.2f, 0.15f, 0.25f, 1});
    UiBuild::Label("Message", canvas, {0, 0}, {900, 120}, "Loading...", 56)->color =
        engine::Color::White();
}
