#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldCodec.h"

namespace platform {
template <class T>
class TypeBinder;
}

// Registers the probes below; each fixture calls it.
void RegisterProbes();

// Every callback of every probe, in order, as "<object>.<callback>".
std::vector<std::string>& ProbeEvents();

// Records each timing callback it receives.
class CallbackProbe : public platform::Behaviour {
    CURVED_COMPONENT(CallbackProbe, platform::Behaviour)

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* callback);
};

enum class Gear { Reverse, Neutral, Drive };

template <>
struct platform::EnumNames<Gear> {
    static constexpr std::array names{"Reverse", "Neutral", "Drive"};
};

struct PriceTag {
    std::string label;
    int price = 0;
    platform::Ref<platform::GameObject> marker;
    static void Bind(platform::RecordBinder<PriceTag>& b);
};

// One field of every kind scene data can set; Awake notes what its references point at.
class FieldHolder : public platform::Behaviour {
    CURVED_COMPONENT(FieldHolder, platform::Behaviour)
    static void Bind(platform::TypeBinder<FieldHolder>& b);

    int count = 0;
    float speed = 0.0f;
    bool flag = false;
    std::string label;
    Gear gear = Gear::Neutral;
    platform::Vector3 offset;
    platform::Quaternion turn;
    platform::Color tint;
    std::vector<int> numbers;
    std::vector<PriceTag> tags;
    platform::Ref<platform::GameObject> target;
    platform::Ref<CallbackProbe> probe;
    std::vector<platform::Ref<platform::GameObject>> targets;
    // Not bound: copies must not carry it.
    int unboundState = 0;

    bool targetWasInsideAtAwake = false;
    void Awake() override;
};
