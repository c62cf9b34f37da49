#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// The level's race clock: counts the physics steps from the level's first step to the step whose
/// contact fires the finish (so it stands still while the game is paused and a run's time is
/// exact to the step), shows the running time in the HUD, and at the finish stores the level's
/// best time and stars and fills the level-complete panel: this run's time, the best, "NEW BEST!",
/// and the stars counted in one by one with a sound once the panel shows.
class RaceClock : public platform::Behaviour {
    CURVED_COMPONENT(RaceClock, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<RaceClock>& b);

    /// The HUD's running time.
    platform::Ref<platform::Text> Clock_label;
    /// On the level-complete panel: this run's time, and the level's best ("BEST"), the best this
    /// run beat ("WAS") or "FIRST FINISH".
    platform::Ref<platform::Text> Time_label;
    platform::Ref<platform::Text> Best_label;
    /// Shown when this run beat the stored best (or was the level's first finish).
    platform::Ref<platform::GameObject> New_best;
    /// The panel's three stars, left to right.
    std::vector<platform::Ref<platform::Image>> Stars;
    platform::Ref<platform::AudioSource> Star_sound;
    /// Seconds a run may take for three stars and for two; any finish earns one. Derived for each
    /// level from its autopilot's time with the free car (written by the level generator).
    std::vector<float> StarTimes;
    /// Seconds between one star lighting and the next.
    float Star_interval = 0.35f;
    platform::Color Lit_star{1.0f, 0.8f, 0.15f, 1.0f};
    platform::Color Dim_star{0.25f, 0.27f, 0.32f, 1.0f};

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    /// The clock stops: called by the finish in the step of its contact.
    void Finish();

    /// Physics steps counted so far (all of the run once finished).
    int steps() const { return steps_; }
    bool finished() const { return finished_; }
    /// The run's time in milliseconds as the records keep it.
    int milliseconds() const;
    /// Stars a time earns against `starTimes` (three-star limit, two-star limit).
    static int StarsFor(float seconds, const std::vector<float>& starTimes);
    /// Stars this run earned; 0 before the finish.
    int earnedStars() const { return earned_; }
    /// Stars lit on the panel so far.
    int starsShown() const { return shown_; }
    /// The run beat the level's stored best (or was its first finish).
    bool newBest() const { return newBest_; }
    /// The level's number, 0 in a scene that is not a level.
    int levelNumber() const { return levelNumber_; }

private:
    void ShowStars(int lit);

    int levelNumber_ = 0;
    int steps_ = 0;
    bool finished_ = false;
    int earned_ = 0;
    bool newBest_ = false;
    int shown_ = 0;
    float sinceLastStar_ = 0.0f;
};
