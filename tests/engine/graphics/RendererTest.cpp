/*
 * Checks how materials hold named properties, how renderers share or own a material, and how a
 * renderer is found below an object. Renderers start from a sharedMaterial; asking for material()
 * or calling SetMaterial gives one its own, and drawnMaterial() shows which of them is in effect.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "support/TestEngine.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::Renderer;
using engine::SkinnedMeshRenderer;
using engine::Texture2D;

constexpr Color kRed{1, 0, 0, 1};

TEST(MaterialTest, NamedPropertiesAreSetReadAndReplaced) {
    Material material("Hair");
    // HasColor is what tells an unset colour from one set to white, since GetColor answers white
    // for a name that was never set.
    EXPECT_FALSE(material.HasColor("_color"));
    EXPECT_EQ(material.GetColor("_color"), Color::White());
    EXPECT_EQ(material.GetTexture("_MainTex"), nullptr);

    material.SetColor("_color", kRed);
    material.SetColor("_color", Color::Black());
    const auto face = Texture2D::Named("face_soft");
    material.SetTexture("_MainTex", face);
    EXPECT_EQ(material.GetColor("_color"), Color::Black());
    EXPECT_EQ(material.GetColor("_Tint"), Color::White());
    EXPECT_EQ(material.GetTexture("_MainTex"), face);
    EXPECT_EQ(material.GetTexture("_MainTex")->name, "face_soft");
}

// Two renderers share an authored material; changing one renderer's own copy leaves the other
// and the authored material as they were.
TEST(RendererTest, OwnMaterialInstanceIsNotShared) {
    testing_support::TestEngine engine;
    auto shared = std::make_shared<Material>("Hair");
    shared->SetColor("_color", Color::Black());
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<SkinnedMeshRenderer>();
    a->sharedMaterial = shared;
    b->sharedMaterial = shared;
    EXPECT_EQ(a->drawnMaterial(), shared.get());

    Material& own = a->material();
    // Asking twice yields the same object: the renderer's own copy is made once, so references to
    // it stay usable.
    EXPECT_EQ(&own, &a->material());
    own.SetColor("_color", kRed);
    // Hands the renderer the very material it already owns, so SetMaterial has to cope with its
    // argument being its own instance; the red must survive.
    a->SetMaterial(own);

    EXPECT_EQ(a->drawnMaterial()->GetColor("_color"), kRed);
    EXPECT_EQ(b->drawnMaterial()->GetColor("_color"), Color::Black());
    EXPECT_EQ(shared->GetColor("_color"), Color::Black());

    Material handed("Other");
    handed.SetColor("_color", Color::Clear());
    // b has had no material of its own until now. The shared one must stay black, so the colour
    // may not be written through to it.
    b->SetMaterial(handed);
    EXPECT_EQ(b->material().GetColor("_color"), Color::Clear());
    EXPECT_EQ(shared->GetColor("_color"), Color::Black());

    auto* bare = GameObject::Create("Bare")->AddComponent<MeshRenderer>();
    EXPECT_EQ(bare->drawnMaterial(), nullptr);
    // With no shared material to start from, material() still creates one, and it is drawn from
    // then on.
    bare->material().SetColor("_color", kRed);
    EXPECT_EQ(bare->drawnMaterial()->GetColor("_color"), kRed);
}

// The first renderer of a kind below an object: the object itself first, then depth-first in
// child order, inactive objects included only when asked.
TEST(RendererTest, FirstInDescendantsIncludingInactive) {
    testing_support::TestEngine engine;
    // The search order is Hair, Hidden, Deep, Later. Deep is active itself but lies under Hidden,
    // so switching Hidden off leaves it out of an active-only search and Later's renderer is found
    // instead.
    GameObject* hair = GameObject::Create("Hair");
    GameObject* hidden = GameObject::Create("Hidden", &hair->transform());
    GameObject* deep = GameObject::Create("Deep", &hidden->transform());
    GameObject* later = GameObject::Create("Later", &hair->transform());
    auto* deepSkin = deep->AddComponent<SkinnedMeshRenderer>();
    auto* laterSkin = later->AddComponent<SkinnedMeshRenderer>();
    auto* laterMesh = later->AddComponent<MeshRenderer>();
    hidden->SetActive(false);

    EXPECT_EQ(hair->GetComponentInChildren<SkinnedMeshRenderer>(true), deepSkin);
    EXPECT_EQ(hair->GetComponentInChildren<SkinnedMeshRenderer>(false), laterSkin);
    EXPECT_EQ(hair->GetComponentInChildren<MeshRenderer>(true), laterMesh);
    // Asking for the base type matches either kind of renderer, so position in the tree decides.
    EXPECT_EQ(hair->GetComponentInChildren<Renderer>(true), deepSkin);

    // An inactive starting object rules out everything below it, so the active-only search finds
    // nothing even though Later was never switched off.
    hair->SetActive(false);
    EXPECT_EQ(hair->GetComponentInChildren<SkinnedMeshRenderer>(true), deepSkin);
    EXPECT_EQ(hair->GetComponentInChildren<SkinnedMeshRenderer>(false), nullptr);
    auto* own = hair->AddComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(hair->GetComponentInChildren<SkinnedMeshRenderer>(true), own);
}

}  // namespace
