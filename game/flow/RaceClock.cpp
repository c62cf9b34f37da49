/*
 * Times a run by counting physics steps and turns the count into a time, stars and labels at the
 * finish. Start finds the level number and hooks Finish to the finish line's event, and
 * FixedUpdate counts until finished_ is set. Finish stores the record and fills the labels, after
 * which Update leaves the clock alone and lights the earned stars one by one.
 */
#include "game/flow/RaceClock.h"

#include <cmath>

#include "game/flow/finishScript.h"
#include "game/keys/LevelRecords.h"
#include "game/keys/SceneNumbering.h"
#include "platform/engine/Time.h"
#include "platform/loading/SceneManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void RaceClock::Bind(TypeBinder<RaceClock>& b) {
    b.Field("Clock_label", &RaceClock::Clock_label)
        .Field("Time_label", &RaceClock::Time_label)
        .Field("Best_label", &RaceClock::Best_label)
        .Field("New_best", &RaceClock::New_best)
        .Field("Stars", &RaceClock::Stars)
        .Field("Star_sound", &RaceClock::Star_sound)
        .Field("StarTimes", &RaceClock::StarTimes, 0, 36000)
        .Field("Star_interval", &RaceClock::Star_interval, 0, 10)
        .Field("Lit_star", &RaceClock::Lit_star)
        .Field("Dim_star", &RaceClock::Dim_star)
        .Method("Finish", &RaceClock::Finish);
}

void RaceClock::Start() {
    // Records belong to levels; a scene after them (the test track) times its runs and keeps none.
    const int index = Scenes().GetActiveScene().buildIndex();
    // Set only for a scene inside the level range; Finish stores a record only when this is above
    // 0.
    if (index >= SceneNumbering::FirstLevel && index <= SceneNumbering::LevelCount(Scenes().buildList())) levelNumber_ = index;
    if (auto* finish = gameObject()->scene()->FindObjectOfType<finishScript>()) {
        finish->OnFinishReached.AddListener([this] { Finish(); });
    }
    if (New_best) New_best->SetActive(false);
    ShowStars(0);
}

void RaceClock::FixedUpdate() {
    if (!finished_) ++steps_;
}

// Rounds to the nearest millisecond: at 0.02 s a step, 3150 steps give 63000. Time in which no
// physics step runs, such as a pause, adds nothing.
int RaceClock::milliseconds() const {
    return static_cast<int>(std::lround(static_cast<double>(steps_) * Time::fixedDeltaTime() * 1000.0));
}

// starTimes holds the three-star limit first and the two-star limit second, both inclusive. With
// {60, 75}, 60 s earns 3, 70 s earns 2 and 80 s earns 1. An empty table gives 1.
int RaceClock::StarsFor(float seconds, const std::vector<float>& starTimes) {
    int stars = 1;
    if (starTimes.size() > 1 && seconds <= starTimes[1]) stars = 2;
    if (!starTimes.empty() && seconds <= starTimes[0]) stars = 3;
    return stars;
}

void RaceClock::Finish() {
    // Finish can come from the event and from a scene binding; only the first call counts, so a
    // run is not recorded twice.
    if (finished_) return;
    finished_ = true;
    const int ms = milliseconds();
    earned_ = StarsFor(static_cast<float>(ms) / 1000.0f, StarTimes);
    LevelRecords::Finish record;
    record.milliseconds = ms;
    // Stands when no record is kept, so such a run is shown as a new best.
    record.newBest = true;
    record.stars = earned_;
    if (levelNumber_ > 0) record = LevelRecords::Record(levelNumber_, ms, earned_);
    newBest_ = record.newBest;
    if (Time_label) Time_label->text = "TIME " + LevelRecords::FormatTime(ms);
    if (Best_label) {
        // Beaten, the old best is what the player wants to see next to the new one.
        if (!record.newBest) {
            Best_label->text = "BEST " + LevelRecords::FormatTime(record.previousBest);
        } else if (record.previousBest > 0) {
            Best_label->text = "WAS " + LevelRecords::FormatTime(record.previousBest);
        } else {
            Best_label->text = "FIRST FINISH";
        }
    }
    if (New_best) New_best->SetActive(record.newBest);
    if (Clock_label) Clock_label->text = LevelRecords::FormatTime(ms);
}

void RaceClock::Update() {
    if (!finished_) {
        if (Clock_label) Clock_label->text = LevelRecords::FormatTime(milliseconds());
        return;
    }
    // The stars count in once the panel holding them is on screen.
    if (shown_ >= earned_ || Stars.empty() || !Stars.front() || !Stars.front()->gameObject()->activeInHierarchy()) return;
    // Adds up only while the first star is visible, so the count does not run ahead of the panel.
    sinceLastStar_ += Time::deltaTime();
    if (sinceLastStar_ < Star_interval) return;
    // Starting again from zero drops any excess, so a long frame does not bring the next star
    // early.
    sinceLastStar_ = 0.0f;
    ShowStars(shown_ + 1);
    if (Star_sound) Star_sound->Play();
}

void RaceClock::ShowStars(int lit) {
    // Moves on even when a star reference is null, so Update still reaches earned_ and stops.
    shown_ = lit;
    for (size_t i = 0; i < Stars.size(); ++i) {
        if (Stars[i]) Stars[i]->color = static_cast<int>(i) < lit ? Lit_star : Dim_star;
    }
}
