// Scene files as the scene manager builds and starts them: parse, every object, component and
// field, then the new scene's Awake and OnEnable.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "platform/json/JsonFile.h"
#include "platform/app/HeadlessRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static platform::HeadlessRunner* runner = [] {
        fuzz::SilenceLog();
        fuzz::RegisterTypes();
        return new platform::HeadlessRunner();
    }();
    try {
        runner->scenes().RunSceneData(platform::ParseJsonText(fuzz::Text(data, size), "fuzz.json"), "fuzz.json");
    } catch (const platform::ContentFileError&) {
    }
    return 0;
}
