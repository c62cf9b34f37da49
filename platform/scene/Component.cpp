/*
 * Registers the root component type on first use and returns that same entry afterwards; the other
 * accessors read straight through gameObject_, so they need a component that is already attached.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"

namespace platform {

const TypeInfo& Component::StaticType() {
    static const TypeInfo& info = [] () -> const TypeInfo& { return TypeRegistry::Instance().Add("Component"); }();
    return info;
}

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& other) const { return gameObject_->tag == other; }

}  // namespace platform
