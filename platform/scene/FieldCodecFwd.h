#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

class ReadContext;
class Remapper;

/// How a field type is read from scene data and how its references are remapped in a copy.
/// Specialise it for new field types (assets such as meshes and clips do so in their modules);
/// the codecs themselves, and the JSON they read, are in FieldCodec.h, which only the files that
/// bind fields include.
template <class T, class Enable = void>
struct FieldCodec;

/// Names of an enum's values, in order, so scene data may write them as text:
///   template <> struct EnumNames<GearMode> { static constexpr std::array names{"Automatic", "Manual"}; };
template <class E>
struct EnumNames;

template <class T>
concept HasEnumNames = requires { EnumNames<T>::names; };

/// Codecs of plain values have nothing to remap.
struct PlainCodec {
    template <class T>
    static void Remap(T&, const Remapper&) {}
};

/// A nested record of plain fields bound like a component (see FieldCodec.h).
template <class T>
struct RecordBinder;

}  // namespace platform
