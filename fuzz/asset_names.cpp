// Asset names in scene data: built-in and generated meshes and clips, or content file names.
#include "fuzz/FuzzSupport.h"
#include "platform/audio/AudioClipAsset.h"
#include "platform/loading/SceneFile.h"
#include "platform/geometry/MeshAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ContentOnly context;
    const std::string name = fuzz::Text(data, size);
    try {
        platform::MakeMeshAsset(name, context);
    } catch (const platform::SceneFileError&) {
    }
    try {
        platform::MakeAudioClipAsset(name, context);
    } catch (const platform::SceneFileError&) {
    }
    return 0;
}
