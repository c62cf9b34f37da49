/*
 * Keeps one entry per component class under its name, and answers field, method and ancestry
 * lookups by walking the `base` links from a class up to the root. RegisterComponent obtains an
 * empty entry from Add and then fills it in place through the returned reference.
 */
#include "platform/scene/TypeRegistry.h"

#include <stdexcept>

namespace platform {

const FieldInfo* TypeInfo::FindField(const std::string& fieldName) const {
    // The walk starts at the class itself, so a name bound again in a derived class hides the
    // base's field.
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const auto& field : type->fields) {
            if (field.name == fieldName) return &field;
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& methodName) const {
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const auto& method : type->methods) {
            if (method.name == methodName) return &method;
        }
    }
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->base) {
        if (type == &other) return true;
    }
    return false;
}

void ThrowUnregisteredType(const char* name) {
    throw std::logic_error(std::string("component type ") + name +
                           " is not registered: add RegisterComponent<" + name +
                           ">(registry) to its library's registration function");
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    const auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

TypeInfo& TypeRegistry::Add(const std::string& name) {
    auto& slot = types_[name];
    if (slot) throw std::logic_error("component type registered twice: " + name);
    // Each entry has its own allocation, so the pointers kept in registeredType_ and in derived
    // entries' `base` stay valid as more types are added.
    slot = std::make_unique<TypeInfo>();
    slot->name = name;
    return *slot;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, info] : types_) names.push_back(name);
    return names;
}

}  // namespace platform
