#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/scene/FieldCodecFwd.h"
#include "platform/scene/FieldNumber.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ReadContext.h"

namespace platform {

/// A short account of a value for an error message: scalars as written (cut after 60 characters),
/// arrays and objects by their size only, so a deep or huge subtree never lands in a log line.
inline std::string Describe(const nlohmann::json& data) {
    if (data.is_array()) return "an array of " + std::to_string(data.size()) + " items";
    if (data.is_object()) return "an object of " + std::to_string(data.size()) + " keys";
    std::string text = data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

/// A whole number that fits T exactly; larger values are refused rather than wrapped.
template <class T>
T ReadWholeNumber(const nlohmann::json& data, ReadContext& context) {
    if (!data.is_number_integer()) context.Fail("expected a whole number, found " + Describe(data));
    using Limits = std::numeric_limits<T>;
    bool fits = false;
    if (data.is_number_unsigned()) {
        fits = data.get<uint64_t>() <= static_cast<uint64_t>(Limits::max());
    } else {
        const int64_t whole = data.get<int64_t>();
        fits = whole >= static_cast<int64_t>(Limits::min()) &&
               (whole < 0 || static_cast<uint64_t>(whole) <= static_cast<uint64_t>(Limits::max()));
    }
    if (!fits) {
        context.Fail("expected a whole number from " + std::to_string(Limits::min()) + " to " +
                     std::to_string(Limits::max()) + ", found " + Describe(data));
    }
    return data.get<T>();
}

/// A number read as a float: refused when it is no finite float (1e39 would be stored as infinity).
template <class T>
T ReadFiniteNumber(const nlohmann::json& data, ReadContext& context) {
    if (!data.is_number()) context.Fail("expected a number, found " + Describe(data));
    const T value = data.get<T>();
    if (!std::isfinite(value)) context.Fail("expected a finite number, found " + Describe(data));
    return value;
}

/// Refuses a number outside [least, most]; `what` names a record's field, empty for the field itself.
template <class M>
void RequireWithin(M value, M least, M most, const nlohmann::json& data, ReadContext& context, const std::string& what) {
    if (value >= least && value <= most) return;
    context.Fail((what.empty() ? std::string() : what + " ") + "must be from " + DescribeNumber(static_cast<double>(least)) +
                 " to " + DescribeNumber(static_cast<double>(most)) + ", found " + Describe(data));
}

/// The same for every entry of a list of numbers.
template <class M>
void RequireWithin(const std::vector<M>& values, M least, M most, const nlohmann::json& data, ReadContext& context,
                   const std::string& what) {
    for (size_t i = 0; i < values.size(); ++i) {
        RequireWithin(values[i], least, most, data[i], context, what.empty() ? "entry " + std::to_string(i) : what + " entry " + std::to_string(i));
    }
}

/// A number field or a list of numbers, and the type of each number in it.
template <class M>
struct NumberOf {
    using type = M;
};
template <class M>
struct NumberOf<std::vector<M>> {
    using type = M;
};

/// The FieldNumber of a field bound with a range: the field itself, or each entry of a list.
template <class M, class N = typename NumberOf<M>::type>
FieldNumber RangedNumber(N least, N most) {
    static_assert(std::is_arithmetic_v<N>, "a range binds a number or a list of numbers");
    FieldNumber number{{}, std::is_integral_v<N>, true, static_cast<double>(least), static_cast<double>(most)};
    if constexpr (!std::is_same_v<M, N>) number.path = {"[]"};
    return number;
}

// Reads into storage the caller owns. That storage must stay at its address until deferred
// references have resolved, because the Ref codec keeps a C++ reference to it.
template <class T>
void ReadField(const nlohmann::json& data, T& value, ReadContext& context) {
    FieldCodec<T>::Read(data, value, context);
}
template <class T>
void RemapField(T& value, const Remapper& remapper) {
    FieldCodec<T>::Remap(value, remapper);
}

template <>
struct FieldCodec<bool> : PlainCodec {
    static void Read(const nlohmann::json& data, bool& value, ReadContext& context) {
        if (!data.is_boolean()) context.Fail("expected true or false, found " + Describe(data));
        value = data.get<bool>();
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : PlainCodec {
    static void Read(const nlohmann::json& data, T& value, ReadContext& context) {
        value = ReadWholeNumber<T>(data, context);
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainCodec {
    static void Read(const nlohmann::json& data, T& value, ReadContext& context) { value = ReadFiniteNumber<T>(data, context); }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> : PlainCodec {
    static void Read(const nlohmann::json& data, T& value, ReadContext& context) {
        if (data.is_number_integer()) {
            value = static_cast<T>(ReadWholeNumber<std::underlying_type_t<T>>(data, context));
            return;
        }
        if constexpr (HasEnumNames<T>) {
            if (data.is_string()) {
                const auto& names = EnumNames<T>::names;
                for (size_t i = 0; i < names.size(); ++i) {
                    if (data.get<std::string>() == names[i]) {
                        value = static_cast<T>(i);
                        return;
                    }
                }
            }
        }
        context.Fail("unknown value " + Describe(data));
    }
};

template <>
struct FieldCodec<std::string> : PlainCodec {
    static void Read(const nlohmann::json& data, std::string& value, ReadContext& context) {
        if (!data.is_string()) context.Fail("expected text, found " + Describe(data));
        value = data.get<std::string>();
    }
};

/// Reads a JSON array of exactly N numbers.
template <size_t N>
std::array<float, N> ReadFloats(const nlohmann::json& data, ReadContext& context) {
    if (!data.is_array() || data.size() != N) {
        context.Fail("expected an array of " + std::to_string(N) + " numbers, found " + Describe(data));
    }
    std::array<float, N> out{};
    for (size_t i = 0; i < N; ++i) {
        if (!data[i].is_number()) context.Fail("expected numbers, found " + Describe(data));
        out[i] = ReadFiniteNumber<float>(data[i], context);
    }
    return out;
}

template <>
struct FieldCodec<Vector2> : PlainCodec {
    static void Read(const nlohmann::json& data, Vector2& value, ReadContext& context) {
        const auto f = ReadFloats<2>(data, context);
        value = {f[0], f[1]};
    }
};
template <>
struct FieldCodec<Vector3> : PlainCodec {
    static void Read(const nlohmann::json& data, Vector3& value, ReadContext& context) {
        const auto f = ReadFloats<3>(data, context);
        value = {f[0], f[1], f[2]};
    }
};
template <>
struct FieldCodec<Vector4> : PlainCodec {
    static void Read(const nlohmann::json& data, Vector4& value, ReadContext& context) {
        const auto f = ReadFloats<4>(data, context);
        value = {f[0], f[1], f[2], f[3]};
    }
};
/// A rotation is written as [x, y, z, w] or as {"euler": [x, y, z]} in degrees.
template <>
struct FieldCodec<Quaternion> : PlainCodec {
    static void Read(const nlohmann::json& data, Quaternion& value, ReadContext& context) {
        if (data.is_object() && data.contains("euler")) {
            const auto e = ReadFloats<3>(data["euler"], context);
            value = Quaternion::Euler(e[0], e[1], e[2]);
            return;
        }
        const auto f = ReadFloats<4>(data, context);
        // Normalising makes up for rounded or unscaled numbers in the file: [0, 0, 0, 2] becomes
        // [0, 0, 0, 1].
        value = Quaternion{f[0], f[1], f[2], f[3]}.normalized();
    }
};
/// A colour is [r, g, b] or [r, g, b, a].
template <>
struct FieldCodec<Color> : PlainCodec {
    static void Read(const nlohmann::json& data, Color& value, ReadContext& context) {
        // Three numbers mean an opaque colour: [1, 0, 0] becomes (1, 0, 0, 1). Any other length
        // goes to the four-number reader, which rejects what is not 4 long.
        if (data.is_array() && data.size() == 3) {
            const auto f = ReadFloats<3>(data, context);
            value = {f[0], f[1], f[2], 1.0f};
            return;
        }
        const auto f = ReadFloats<4>(data, context);
        value = {f[0], f[1], f[2], f[3]};
    }
};
/// Bounds are {"center": [..], "size": [..]}.
template <>
struct FieldCodec<Bounds> : PlainCodec {
    static void Read(const nlohmann::json& data, Bounds& value, ReadContext& context) {
        if (!data.is_object() || !data.contains("center") || !data.contains("size")) {
            context.Fail("expected {\"center\": [...], \"size\": [...]}, found " + Describe(data));
        }
        Vector3 center, size;
        FieldCodec<Vector3>::Read(data["center"], center, context);
        FieldCodec<Vector3>::Read(data["size"], size, context);
        value = Bounds(center, size);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const nlohmann::json& data, std::vector<T>& value, ReadContext& context) {
        if (!data.is_array()) context.Fail("expected an array, found " + Describe(data));
        value.clear();
        value.resize(data.size());
        for (size_t i = 0; i < data.size(); ++i) ReadField(data[i], value[i], context);
    }
    static void Remap(std::vector<T>& value, const Remapper& remapper) {
        for (auto& item : value) RemapField(item, remapper);
    }
};

/// A reference is null, an object id of the same file ("car" or {"ref": "car"}), or a template
/// file ({"template": "templates/car.json"}). A component reference takes that component of the
/// object named.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const nlohmann::json& data, Ref<T>& value, ReadContext& context) {
        value = nullptr;
        if (data.is_null()) return;
        if (data.is_object() && data.contains("template")) {
            if (!data["template"].is_string()) context.Fail("template path must be text");
            Resolve(context.LoadTemplate(data["template"].get<std::string>()), data, value, context);
            return;
        }
        std::string id;
        if (data.is_string()) {
            id = data.get<std::string>();
        } else if (data.is_object() && data.contains("ref") && data["ref"].is_string()) {
            id = data["ref"].get<std::string>();
        } else {
            context.Fail("expected a reference (an object id, {\"ref\": id} or {\"template\": path}), found " +
                         Describe(data));
        }
        // The object named is created by the time FindById returns, so the reference resolves
        // now and no address of `value` outlives this call (a later entry may resize its list).
        GameObject* target = context.FindById(id);
        if (!target) context.Fail("dangling reference to object id '" + id + "'");
        Resolve(target, data, value, context);
    }
    static void Remap(Ref<T>& value, const Remapper& remapper) { value = remapper.Map(value.get()); }

private:
    static void Resolve(GameObject* target, const nlohmann::json& data, Ref<T>& value, ReadContext& context) {
        if constexpr (std::is_same_v<T, GameObject>) {
            value = target;
        } else {
            T* component = target->GetComponent<T>();
            if (!component) {
                context.Fail("object '" + target->name + "' referenced by " + Describe(data) + " has no " +
                             T::StaticType().name);
            }
            value = component;
        }
    }
};

// A type opts in by having a Bind that can be called as T::Bind with its binder.
template <class T>
concept BindableRecord = requires(RecordBinder<T>& binder) { T::Bind(binder); };

/// A nested record of plain fields (e.g. a list of cars with their prices), bound like a component.
template <class T>
struct RecordBinder {
    /// One bound field; not named `Field`, which is the binding function below.
    struct Entry {
        std::string name;
        std::function<void(const nlohmann::json&, T&, ReadContext&)> read;
        std::function<void(T&, const Remapper&)> remap;
        std::vector<FieldNumber> numbers;
    };
    std::vector<Entry> fields;

    template <class M, class C>
    RecordBinder& Field(const std::string& name, M C::*member);

    /// A number that scene data may set only within [least, most].
    template <class M, class C, class N = typename NumberOf<M>::type>
    RecordBinder& Field(const std::string& name, M C::*member, std::type_identity_t<N> least, std::type_identity_t<N> most) {
        static_assert(std::is_base_of_v<C, T>);
        fields.push_back({name,
                          [member, least, most, name](const nlohmann::json& data, T& record, ReadContext& context) {
                              M value{};
                              ReadField(data, value, context);
                              RequireWithin(value, least, most, data, context, name);
                              record.*member = value;
                          },
                          [](T&, const Remapper&) {},
                          {RangedNumber<M>(least, most)}});
        return *this;
    }

    // Built by T::Bind on the first call, then shared unchanged by later reads and remaps of T.
    static const RecordBinder& Get() {
        static const RecordBinder binder = [] {
            RecordBinder b;
            T::Bind(b);
            return b;
        }();
        return binder;
    }
};

/// Every number a field of type T holds (see FieldNumber). A codec of a new type that holds
/// numbers specialises it too.
template <class T, class Enable = void>
struct FieldNumbers {
    static std::vector<FieldNumber> Of() { return {}; }
};
template <class T>
struct FieldNumbers<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static std::vector<FieldNumber> Of() { return {FieldNumber{{}, std::is_integral_v<T>}}; }
};
template <class T>
struct FieldNumbers<std::vector<T>> {
    static std::vector<FieldNumber> Of() { return NumbersBelow("[]", FieldNumbers<T>::Of()); }
};
template <class T>
struct FieldNumbers<std::optional<T>> {
    static std::vector<FieldNumber> Of() { return FieldNumbers<T>::Of(); }
};
template <class T>
struct FieldNumbers<std::shared_ptr<T>> {
    static std::vector<FieldNumber> Of() { return FieldNumbers<T>::Of(); }
};
template <BindableRecord T>
struct FieldNumbers<T> {
    static std::vector<FieldNumber> Of() {
        std::vector<FieldNumber> numbers;
        for (const auto& field : RecordBinder<T>::Get().fields) {
            for (FieldNumber& number : NumbersBelow(field.name, field.numbers)) numbers.push_back(std::move(number));
        }
        return numbers;
    }
};

template <class T>
template <class M, class C>
RecordBinder<T>& RecordBinder<T>::Field(const std::string& name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    fields.push_back({name, [member](const nlohmann::json& data, T& record, ReadContext& context) {
                          ReadField(data, record.*member, context);
                      },
                      [member](T& record, const Remapper& remapper) { RemapField(record.*member, remapper); },
                      FieldNumbers<M>::Of()});
    return *this;
}

template <BindableRecord T>
struct FieldCodec<T> {
    static void Read(const nlohmann::json& data, T& value, ReadContext& context) {
        if (!data.is_object()) context.Fail("expected an object, found " + Describe(data));
        const auto& binder = RecordBinder<T>::Get();
        for (const auto& [key, item] : data.items()) {
            const auto* field = Find(binder, key);
            if (!field) context.Fail("unknown field '" + key + "' in record");
            field->read(item, value, context);
        }
    }
    static void Remap(T& value, const Remapper& remapper) {
        for (const auto& field : RecordBinder<T>::Get().fields) field.remap(value, remapper);
    }

private:
    static const typename RecordBinder<T>::Entry* Find(const RecordBinder<T>& binder, const std::string& key) {
        for (const auto& field : binder.fields) {
            if (field.name == key) return &field;
        }
        return nullptr;
    }
};

}  // namespace platform
