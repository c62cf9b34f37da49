#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldCodec.h"
#include "platform/loading/AsyncOperation.h"

namespace platform {
template <class T>
class TypeBinder;
}

// Registers the probes below; each test calls it first.
void RegisterSceneProbes();

// Updates counted by object name, across scenes.
std::map<std::string, int>& UpdatesByObject();

// A behaviour with a number and references for scene files to set; counts its updates.
class SceneProbe : public platform::Behaviour {
    CURVED_COMPONENT(SceneProbe, platform::Behaviour)
    static void Bind(platform::TypeBinder<SceneProbe>& b);

    void Update() override { ++UpdatesByObject()[gameObject()->name]; }

    int value = 0;
    platform::Ref<platform::GameObject> other;
    platform::Ref<platform::GameObject> prefab;
    std::vector<platform::Ref<platform::GameObject>> others;
};

// Samples an asynchronous load from inside the running scene, at Update and LateUpdate.
class LoadWatcher : public platform::Behaviour {
    CURVED_COMPONENT(LoadWatcher, platform::Behaviour)

    struct Sample {
        float progress;
        bool done;
    };
    void Update() override { Take(); }
    void LateUpdate() override { Take(); }

    static std::shared_ptr<platform::AsyncOperation>& Operation();
    static std::vector<Sample>& Samples();

private:
    void Take();
};

// Replaces the running scene from inside its own Update, as an editor tool might.
class SceneReplacer : public platform::Behaviour {
    CURVED_COMPONENT(SceneReplacer, platform::Behaviour)
    void Update() override;
    int replacements = 0;
};

// Notes how each object's behaviour ends, as "<object>.OnDisable" and "<object>.OnDestroy".
class EndProbe : public platform::Behaviour {
    CURVED_COMPONENT(EndProbe, platform::Behaviour)
    void OnDisable() override;
    void OnDestroy() override;
    static std::vector<std::string>& Log();
};
