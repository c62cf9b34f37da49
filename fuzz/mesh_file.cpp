// Mesh files: every channel and the triangle list.
#include "fuzz/FuzzSupport.h"
#include "platform/loading/SceneFile.h"
#include "platform/log/Log.h"
#include "platform/geometry/MeshAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ContentOnly context;
    try {
        platform::MeshFromData(platform::ParseJsonText(fuzz::Text(data, size), "fuzz.json"), "fuzz.json", context);
    } catch (const platform::SceneFileError&) {
    }
    return 0;
}
