/*
 * Gives everything attached to a scene object a link to its owner, shortcuts to the owner's data
 * and run-time type information. The search templates are defined in GameObject.h, where the
 * owner's full type is known, so callers must include that header.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

class GameObject;
class Transform;

/// Something attached to a scene object. Components are created by their object and die with it.
class Component : public Object {
public:
    static const TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const { return StaticType(); }

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

private:
    friend class GameObject;
    // Null until the object attaches the component, so constructors cannot use the shortcuts
    // above.
    GameObject* gameObject_ = nullptr;
};

}  // namespace platform
