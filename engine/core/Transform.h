#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// Position, rotation and scale of a game object relative to its parent. The hierarchy itself
// (and the ownership of children) belongs to GameObject; these are the usual views of it.
class Transform : public Component {
public:
    Transform() = default;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 localEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation = Quaternion::Euler(degrees); }
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    Vector3 lossyScale() const;
    // Turns the object about an axis of its own (local) frame, such as Vector3::Up() for its
    // own up axis, whatever the parent's rotation.
    void Rotate(Vector3 axis, float degrees) {
        localRotation = localRotation * Quaternion::AngleAxis(degrees, axis);
    }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const;  // inline below: every walk up a hierarchy asks it at each level
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const;
    Transform* GetChild(std::size_t index) const;
    // A descendant by a path of names, "Panel/Button".
    Transform* Find(std::string_view path) const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // An interface transform (RectTransform): known without a type lookup, since touch routing
    // and layout ask it of every element they pass.
    bool IsRect() const { return rect_; }

protected:
    struct RectKind {};
    explicit Transform(RectKind) : rect_(true) {}

    // The object was placed in the hierarchy: once when it is made, then at every SetParent.
    virtual void OnTransformParentChanged() {}

private:
    friend class GameObject;

    bool rect_ = false;
};

// GameObject is complete here whichever of the two headers came first (each includes the other
// after its class).
inline Transform* Transform::parent() const {
    GameObject* up = gameObject().parent();
    return up != nullptr ? &up->transform() : nullptr;
}

}  // namespace engine
