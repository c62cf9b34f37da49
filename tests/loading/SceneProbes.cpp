#include "tests/loading/SceneProbes.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"
#include "platform/loading/SceneManager.h"

using namespace platform;

std::map<std::string, int>& UpdatesByObject() {
    static std::map<std::string, int> updates;
    return updates;
}

CURVED_REGISTER_COMPONENT(SceneProbe)

void SceneProbe::Bind(TypeBinder<SceneProbe>& b) {
    b.Field("value", &SceneProbe::value).Field("other", &SceneProbe::other).Field("prefab", &SceneProbe::prefab);
}

CURVED_REGISTER_COMPONENT(LoadWatcher)

std::shared_ptr<AsyncOperation>& LoadWatcher::Operation() {
    static std::shared_ptr<AsyncOperation> operation;
    return operation;
}

std::vector<LoadWatcher::Sample>& LoadWatcher::Samples() {
    static std::vector<Sample> samples;
    return samples;
}

void LoadWatcher::Take() {
    if (Operation()) Samples().push_back({Operation()->progress(), Operation()->isDone()});
}

CURVED_REGISTER_COMPONENT(SceneReplacer)

void SceneReplacer::Update() {
    Scenes().RunSceneData({{"objects", {{{"name", "After"}, {"components", {{{"type", "SceneProbe"}}}}}}}}, "after");
    ++replacements;  // this object must still exist until its callback returns
}

CURVED_REGISTER_COMPONENT(EndProbe)

std::vector<std::string>& EndProbe::Log() {
    static std::vector<std::string> log;
    return log;
}
void EndProbe::OnDisable() { Log().push_back(gameObject()->name + ".OnDisable"); }
void EndProbe::OnDestroy() { Log().push_back(gameObject()->name + ".OnDestroy"); }
