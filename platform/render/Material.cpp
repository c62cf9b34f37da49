/*
 * Turns scene JSON into materials. ReadMaterial takes either an object, which makes a new material
 * at each read, or a file name, which goes through a cache so that its users share one material.
 * Both forms end in ReadInline, so they accept the same keys.
 */
#include "platform/render/Material.h"

#include <map>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/json/JsonFile.h"
#include "platform/render/GeneratedTextures.h"
#include "platform/scene/FieldCodec.h"

namespace platform {
namespace {

// Keys that are absent leave the defaults of Material in place, and an unknown key is reported
// through the context.
MaterialPtr ReadInline(const nlohmann::json& data, ReadContext& context) {
    auto material = std::make_shared<Material>();
    for (const auto& [key, value] : data.items()) {
        if (key == "color") {
            ReadField(value, material->color, context);
        } else if (key == "emission") {
            ReadField(value, material->emission, context);
        } else if (key == "name") {
            ReadField(value, material->name, context);
        } else if (key == "transparent") {
            bool transparent = false;
            ReadField(value, transparent, context);
            material->mode = transparent ? Material::Mode::VertexColorTransparent : Material::Mode::Opaque;
        } else if (key == "texture") {
            std::string relative;
            ReadField(value, relative, context);
            constexpr std::string_view generated = "generated:";
            // The prefix picks the source: "generated:road" asks GeneratedTextures for "road",
            // while other values are loaded as content files.
            if (relative.starts_with(generated)) {
                material->mainTexture = GeneratedTextures::Named(relative.substr(generated.size()));
                if (!material->mainTexture) context.Fail("material texture: no generated texture '" + relative + "'");
                continue;
            }
            std::string error;
            material->mainTexture = Texture::Load(context.ContentPath(relative).string(), error);
            if (!material->mainTexture) context.Fail("material texture: " + error);
        } else {
            context.Fail("unknown material key '" + key + "'");
        }
    }
    return material;
}

}  // namespace

void FieldCodec<MaterialPtr>::Read(const nlohmann::json& data, MaterialPtr& value, ReadContext& context) {
    // A JSON null clears the slot; ReadMaterial itself does not accept null.
    value = data.is_null() ? nullptr : ReadMaterial(data, context);
}

MaterialPtr ReadMaterial(const nlohmann::json& data, ReadContext& context) {
    if (data.is_object()) return ReadInline(data, context);
    if (!data.is_string()) context.Fail("expected a material object or file name, found " + Describe(data));
    // Lives until the program ends and is keyed by the name as written, so two spellings of one
    // path give two materials. A change made to a cached material shows on everything that shares
    // it.
    static std::map<std::string, MaterialPtr> cache;
    const std::string relative = data.get<std::string>();
    if (const auto it = cache.find(relative); it != cache.end()) return it->second;
    nlohmann::json file;
    try {
        file = ReadJsonFile(context.ContentPath(relative), relative);
    } catch (const ContentFileError& e) {
        context.Fail(std::string("material file: ") + e.what());
    }
    if (!file.is_object()) context.Fail(relative + ": a material file holds one object");
    MaterialPtr material = ReadInline(file, context);
    // Only file materials fall back to their path as a name; an unnamed inline one keeps an empty
    // name.
    if (material->name.empty()) material->name = relative;
    cache.emplace(relative, material);
    return material;
}

}  // namespace platform
