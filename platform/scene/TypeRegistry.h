#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/FieldNumber.h"

namespace platform {

class Component;
class Routine;
class ReadContext;
class Remapper;

/// The value a bound method receives from scene data, a button or Invoke: none, or one of four kinds.
using MethodArg = std::variant<std::monostate, int, float, bool, std::string>;

/// A field that scene data may set, with how to read, copy and remap it.
struct FieldInfo {
    std::string name;
    std::function<void(const nlohmann::json&, Component&, ReadContext&)> read;
    std::function<void(const Component& source, Component& target)> copy;
    std::function<void(Component&, const Remapper&)> remap;
    /// Every number the field holds, with its range (see FieldNumber).
    std::vector<FieldNumber> numbers;
};

/// A method callable by name with no argument or one. Routines start a coroutine instead.
struct MethodInfo {
    std::string name;
    int arity = 0;
    std::function<void(Component&, const MethodArg&)> call;
    std::function<Routine(Component&, const MethodArg&)> startRoutine;
    bool isRoutine() const { return static_cast<bool>(startRoutine); }
};

/// Everything the engine knows about one component class, by its registered name.
struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* FindField(const std::string& fieldName) const;
    const MethodInfo* FindMethod(const std::string& methodName) const;
    bool IsA(const TypeInfo& other) const;
};

/// The one reflection mechanism: component classes are entered here once, by name, by their
/// library's registration function (`RegisterPlatformTypes`, `RegisterSplineTypes`,
/// `RegisterGameTypes`), which every program's main calls before it loads a scene.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    const TypeInfo* Find(const std::string& name) const;
    TypeInfo& Add(const std::string& name);
    std::vector<std::string> Names() const;

private:
    // One registry per process: each class keeps a pointer to its own entry.
    TypeRegistry() = default;
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types_;
};

/// Enters T (and its bases first) in the registry; a second call returns the same entry.
/// Defined in TypeBinder.h, where `Bind` can be called.
template <class T>
const TypeInfo& RegisterComponent(TypeRegistry& registry);

/// A class asked for its entry before anything registered it: names the class and the fix.
[[noreturn]] void ThrowUnregisteredType(const char* name);

}  // namespace platform

/// Inside a component class: declares its registry entry. Leaves the class body public. The name
/// may go unused: a class that only a test declares need not be registered.
#define CURVED_COMPONENT(Type, BaseType)                                                      \
public:                                                                                       \
    using Base = BaseType;                                                                    \
    using Self = Type;                                                                        \
    [[maybe_unused]] static constexpr const char* kTypeName = #Type;                          \
    static const ::platform::TypeInfo& StaticType() {                                         \
        if (!registeredType_) ::platform::ThrowUnregisteredType(#Type);                       \
        return *registeredType_;                                                              \
    }                                                                                         \
    const ::platform::TypeInfo& GetType() const override { return StaticType(); }            \
                                                                                              \
private:                                                                                      \
    static inline const ::platform::TypeInfo* registeredType_ = nullptr;                     \
    template <class Registered>                                                               \
    friend const ::platform::TypeInfo& ::platform::RegisterComponent(::platform::TypeRegistry&); \
                                                                                              \
public:
