/*
 * Holds the shared storage of the test behaviours and the larger of their callbacks. Counts,
 * samples and end notes live in function-local statics, so they survive the objects that wrote
 * them and stay filled until a test clears them.
 */
#include "tests/loading/SceneProbes.h"

#include "platform/scene/GameObject.h"
#include "platform/loading/SceneManager.h"
#include "tests/support/TestTypes.h"

using namespace platform;

void RegisterSceneProbes() { RegisterTestTypes<SceneProbe, LoadWatcher, SceneReplacer, EndProbe>(); }

std::map<std::string, int>& UpdatesByObject() {
    static std::map<std::string, int> updates;
    return updates;
}

// The strings are the keys that scene files use under "fields".
void SceneProbe::Bind(TypeBinder<SceneProbe>& b) {
    b.Field("value", &SceneProbe::value)
        .Field("other", &SceneProbe::other)
        .Field("prefab", &SceneProbe::prefab)
        .Field("others", &SceneProbe::others);
}

std::shared_ptr<AsyncOperation>& LoadWatcher::Operation() {
    static std::shared_ptr<AsyncOperation> operation;
    return operation;
}

std::vector<LoadWatcher::Sample>& LoadWatcher::Samples() {
    static std::vector<Sample> samples;
    return samples;
}

void LoadWatcher::Take() {
    // Without an operation set by a test, the watcher records nothing.
    if (Operation()) Samples().push_back({Operation()->progress(), Operation()->isDone()});
}

void SceneReplacer::Update() {
    // The nested braces make one object, "After", with a single SceneProbe.
    Scenes().RunSceneData({{"objects", {{{"name", "After"}, {"components", {{{"type", "SceneProbe"}}}}}}}}, "after");
    ++replacements;  // this object must still exist until its callback returns
}

std::vector<std::string>& EndProbe::Log() {
    static std::vector<std::string> log;
    return log;
}
void EndProbe::OnDisable() { Log().push_back(gameObject()->name + ".OnDisable"); }
void EndProbe::OnDestroy() { Log().push_back(gameObject()->name + ".OnDestroy"); }
