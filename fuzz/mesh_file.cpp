// Mesh files: every channel and the triangle list.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "platform/geometry/MeshAsset.h"
#include "platform/json/JsonFile.h"

// A text the parser or the mesh reader refuses ends the input quietly as a `ContentFileError`; any
// other exception escapes and libFuzzer reports a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ContentOnly context;
    try {
        platform::MeshFromData(platform::ParseJsonText(fuzz::Text(data, size), "fuzz.json"), "fuzz.json", context);
    } catch (const platform::ContentFileError&) {
    }
    return 0;
}
