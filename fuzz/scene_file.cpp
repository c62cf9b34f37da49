// Scene files as the scene manager builds and starts them: parse, every object, component and
// field, then the new scene's Awake and OnEnable. The same text is also read entry by entry, as
// the scene manager reads files: what that reading builds, the whole reading must build too, the same
// tree object for object (any disagreement stops the run; objects a field's reader places are made
// when that field is read, so the order they were made in may differ).
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/json/JsonFile.h"
#include "platform/loading/SceneFile.h"
#include "platform/scene/Scene.h"
#include "tests/support/SceneOutline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static platform::HeadlessRunner* runner = [] {
        fuzz::SilenceLog();
        fuzz::RegisterTypes();
        return new platform::HeadlessRunner();
    }();
    const std::string text = fuzz::Text(data, size);
    platform::TemplateLibrary& templates = runner->scenes().templates();
    bool builtByEntries = false;
    std::string entriesOutline;
    {
        platform::Scene byEntries;
        builtByEntries = platform::BuildSceneEntries(text, "fuzz.json", byEntries, templates);
        if (builtByEntries) entriesOutline = SceneTreeOutline(byEntries);
    }
    try {
        if (builtByEntries) {
            platform::Scene whole;
            platform::BuildSceneObjects(platform::ParseJsonText(text, "fuzz.json"), "fuzz.json", whole, templates);
            if (SceneTreeOutline(whole) != entriesOutline) std::abort();  // the two readings built different scenes
        }
        runner->scenes().RunSceneData(platform::ParseJsonText(text, "fuzz.json"), "fuzz.json");
    } catch (const platform::ContentFileError&) {
        if (builtByEntries) std::abort();  // read entry by entry it built; read whole it was refused
    }
    return 0;
}
