#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/scene/Component.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/scene/Routine.h"

namespace platform {

/// Converts a bound method's argument to the parameter type; numbers convert between kinds.
template <class P>
P ConvertArgument(const MethodArg& argument) {
    using Plain = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<Plain, std::string>) {
        if (const auto* text = std::get_if<std::string>(&argument)) return *text;
        return {};
    } else if constexpr (std::is_same_v<Plain, bool>) {
        // An int of 5 gives true and 0 gives false; a float argument is not considered and gives
        // false.
        if (const auto* flag = std::get_if<bool>(&argument)) return *flag;
        if (const auto* whole = std::get_if<int>(&argument)) return *whole != 0;
        return false;
    } else {
        static_assert(std::is_arithmetic_v<Plain>, "bound methods take no argument, or int, float, bool or text");
        if (const auto* whole = std::get_if<int>(&argument)) return static_cast<Plain>(*whole);
        // Casting cuts the fraction, so 2.9 passed to an int parameter arrives as 2.
        if (const auto* real = std::get_if<float>(&argument)) return static_cast<Plain>(*real);
        if (const auto* flag = std::get_if<bool>(&argument)) return static_cast<Plain>(*flag ? 1 : 0);
        // An argument of another kind, such as text, becomes zero.
        return Plain{};
    }
}

/// Declares, once per class, which fields scene data may set and which methods are callable by
/// name. A class provides `static void Bind(TypeBinder<Self>& b)`.
template <class T>
class TypeBinder {
public:
    explicit TypeBinder(TypeInfo& info) : info_(info) {}

    template <class M, class C>
    TypeBinder& Field(const std::string& name, M C::*member) {
        return Add(
            name, member,
            [member](const nlohmann::json& data, Component& component, ReadContext& context) {
                ReadField(data, static_cast<T&>(component).*member, context);
            },
            FieldNumbers<M>::Of());
    }

    /// A number field that scene data may set only within [least, most]: a count that sizes an
    /// allocation, so a file cannot ask for gigabytes, or a mass or a radius that must be above 0.
    /// A list of numbers takes the range for each entry.
    template <class M, class C, class N = typename NumberOf<M>::type>
    TypeBinder& Field(const std::string& name, M C::*member, std::type_identity_t<N> least, std::type_identity_t<N> most) {
        return Add(
            name, member,
            [member, least, most](const nlohmann::json& data, Component& component, ReadContext& context) {
                M value{};
                ReadField(data, value, context);
                RequireWithin(value, least, most, data, context, "");
                static_cast<T&>(component).*member = value;
            },
            {RangedNumber<M>(least, most)});
    }

    /// A field that the class reads itself: `read(data, component, context)` sets the member (and
    /// whatever goes with it) from scene data. Copies and reference remapping treat the member as
    /// any bound field, so what the reader sets beside it must live in the member.
    /// `numbers` lists the numbers scene data may give it, with their ranges, as the other
    /// bindings do (a reader that takes a count checks it against the range it declares).
    template <class M, class C, class Read>
        requires std::is_invocable_v<Read, const nlohmann::json&, T&, ReadContext&>
    TypeBinder& Field(const std::string& name, M C::*member, Read read,
                      std::vector<FieldNumber> numbers = FieldNumbers<M>::Of()) {
        return Add(
            name, member,
            [read](const nlohmann::json& data, Component& component, ReadContext& context) {
                read(data, static_cast<T&>(component), context);
            },
            std::move(numbers));
    }

    template <class R, class C>
    TypeBinder& Method(const std::string& name, R (C::*method)()) {
        // The number is the parameter count. One of the two empty functions is filled below, which
        // tells a routine from a plain call.
        MethodInfo info{name, 0, {}, {}};
        if constexpr (std::is_same_v<R, Routine>) {
            info.startRoutine = [method](Component& c, const MethodArg&) { return (static_cast<T&>(c).*method)(); };
        } else {
            info.call = [method](Component& c, const MethodArg&) { (static_cast<T&>(c).*method)(); };
        }
        info_.methods.push_back(std::move(info));
        return *this;
    }

    template <class R, class C, class P>
    TypeBinder& Method(const std::string& name, R (C::*method)(P)) {
        MethodInfo info{name, 1, {}, {}};
        if constexpr (std::is_same_v<R, Routine>) {
            info.startRoutine = [method](Component& c, const MethodArg& a) {
                return (static_cast<T&>(c).*method)(ConvertArgument<P>(a));
            };
        } else {
            info.call = [method](Component& c, const MethodArg& a) {
                (static_cast<T&>(c).*method)(ConvertArgument<P>(a));
            };
        }
        info_.methods.push_back(std::move(info));
        return *this;
    }

private:
    template <class M, class C, class Read>
    TypeBinder& Add(const std::string& name, M C::*member, Read read, std::vector<FieldNumber> numbers) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields.push_back(
            {name, std::move(read),
             [member](const Component& source, Component& target) {
                 static_cast<T&>(target).*member = static_cast<const T&>(source).*member;
             },
             [member](Component& component, const Remapper& remapper) {
                 // A member only a class's own reader sets may be plain data without a codec.
                 if constexpr (requires(M& value, const Remapper& r) { FieldCodec<M>::Remap(value, r); }) {
                     RemapField(static_cast<T&>(component).*member, remapper);
                 } else {
                     (void)member;
                     (void)component;
                     (void)remapper;
                 }
             },
             std::move(numbers)});
        return *this;
    }

    TypeInfo& info_;
};

// An inherited Bind takes a TypeBinder of the base, which this binder does not convert to, so a
// class without its own Bind adds no fields and its base entry supplies them.
template <class T>
concept BindableComponent = requires(TypeBinder<T>& binder) { T::Bind(binder); };

template <class T>
const TypeInfo& RegisterComponent(TypeRegistry& registry) {
    static_assert(std::is_same_v<typename T::Self, T>, "a registered class declares CURVED_COMPONENT(Class, Base) itself");
    if (T::registeredType_) return *T::registeredType_;
    const TypeInfo* base = nullptr;
    if constexpr (std::is_same_v<typename T::Base, Component>) {
        base = &Component::StaticType();
    } else {
        base = &RegisterComponent<typename T::Base>(registry);
    }
    TypeInfo& info = registry.Add(T::kTypeName);
    info.base = base;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    if constexpr (BindableComponent<T>) {
        TypeBinder<T> binder(info);
        T::Bind(binder);
    }
    T::registeredType_ = &info;
    return info;
}

}  // namespace platform

/// Components used to register themselves from a static initialiser, which a static library
/// drops. A leftover use now stops the build and says where registration went.
#define CURVED_REGISTER_COMPONENT(Type)                                                              \
    static_assert(false, "CURVED_REGISTER_COMPONENT is gone: add RegisterComponent<" #Type            \
                         ">(registry) to your library's Register...Types function (docs/adding.md)");
