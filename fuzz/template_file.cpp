// Template files as a scene places them: read from the content folder, built once, copied.
#include "fuzz/FuzzSupport.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/loading/SceneFile.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and kept for all later ones, with logging silenced and the types
    // registered before the runner exists.
    static platform::HeadlessRunner* runner = [] {
        fuzz::SilenceLog();
        fuzz::RegisterTypes();
        return new platform::HeadlessRunner();
    }();
    fuzz::WriteInput(fuzz::Scratch() / "templates" / "fuzz.json", data, size);
    // New for each input: every input reuses the same file name, so a library kept between runs
    // could answer with an earlier input's template.
    platform::TemplateLibrary templates(fuzz::Scratch());
    try {
        platform::GameObject* root = templates.Load("templates/fuzz.json");
        platform::GameObject::CopyInto(root, runner->scene());
    } catch (const platform::SceneFileError&) {
    }
    return 0;
}
