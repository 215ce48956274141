/*
 * Assembles the heroine's object tree from a wardrobe catalogue and records the parts in a
 * PlayerReloadingScript on the root. Outfits, hairstyles and necklaces enter its arrays in
 * catalogue order, so an array index is also the catalogue index. The wearable parts start
 * inactive, so a new heroine shows none of them until they are switched on.
 */
#include "content/scenes/Heroine.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace {

using engine::GameObject;
using engine::SkinnedMeshRenderer;

GameObject* Part(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, &parent->transform());
    object->SetActive(false);
    return object;
}

// A mesh with its own authored material, as an imported model has.
SkinnedMeshRenderer* Mesh(GameObject* object, const std::string& material) {
    // Each call makes a new material, so recolouring one hairstyle's leaves the other hairstyles
    // and the skin as they are.
    auto* renderer = object->AddComponent<SkinnedMeshRenderer>();
    renderer->sharedMaterial = std::make_shared<engine::Material>(material);
    return renderer;
}

using Body = PlayerReloadingScript::OutfitBody;
// The sample heroine's outfits that show her legs or arms need one of the two body variants.
const std::map<std::string, Body> kHeroineBodies{
    {"dress1", Body::bodyObject1},    {"dress2", Body::bodyObject1},
    {"gown5", Body::bodyObject2},     {"evening11", Body::bodyObject2},
    {"jumpsuit7", Body::bodyObject1},
};

}  // namespace

PlayerReloadingScript* BuildHeroine(engine::Transform* parent,
                                    std::shared_ptr<const PlayerReloadingData> catalogue) {
    return BuildHeroine(parent, std::move(catalogue), kHeroineBodies);
}

PlayerReloadingScript* BuildHeroine(
    engine::Transform* parent, std::shared_ptr<const PlayerReloadingData> catalogue,
    const std::map<std::string, PlayerReloadingScript::OutfitBody>& bodies) {
    // The catalogue must not be null, since the loops below read through it.
    GameObject* root = GameObject::Create("Heroine", parent);
    auto* avatar = root->AddComponent<PlayerReloadingScript>();
    avatar->bodyObject1 = Part("Body1", root);
    avatar->bodyObject2 = Part("Body2", root);
    for (const OutfitData& outfit : catalogue->outfitDatas) {
        // With the default table gown5 gets bodyObject2, while an outfit the table does not name
        // gets Nil.
        const auto body = bodies.find(outfit.outfitName);
        avatar->outfitArray.push_back(
            {Part(outfit.outfitName, root),
             body != bodies.end() ? body->second : PlayerReloadingScript::OutfitBody::Nil});
    }
    for (const HairData& hair : catalogue->hairDatas) {
        // hairArray holds this outer object, so switching it off hides the mesh child as well.
        GameObject* object = Part(hair.hairName, root);
        Mesh(GameObject::Create("Mesh", &object->transform()), "Hair");
        avatar->hairArray.emplace_back(object);
    }
    for (const NecklaceData& necklace : catalogue->necklaceDatas) {
        avatar->necklaceArray.emplace_back(Part(necklace.necklaceName, root));
    }
    GameObject* head = GameObject::Create("Head", &root->transform());
    avatar->makeupSkm = Mesh(head, "Skin");
    avatar->faceObject = Part("Face", head);
    // Moved only now: the loops above read through the pointer, which is null after the move.
    avatar->_Data = std::move(catalogue);
    return avatar;
}
