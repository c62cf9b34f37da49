// Materials as scene data writes them: an inline object or the name of a material file.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "platform/json/JsonFile.h"
#include "platform/render/Material.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ContentOnly context;
    try {
        platform::ReadMaterial(platform::ParseJsonText(fuzz::Text(data, size), "fuzz.json"), context);
    } catch (const platform::ContentFileError&) {
    }
    return 0;
}
