#pragma once

#include "game/flow/TwoStageLoader.h"

/// The in-race pause: the pause button, Esc (the phone's back action, a pad's B) or a pad's Start
/// stops game time and the physics and opens the pause panel; from there resume, restart or go
/// home. Esc on the open panel goes home, one screen back; Start resumes. Losing focus or going
/// to the background pauses too, so the player comes back to the open menu. Once the run has
/// ended (the game-over panel is up) there is nothing to pause: the button goes and Esc goes home
/// from that panel.
class PauseMenu : public TwoStageLoader {
    CURVED_COMPONENT(PauseMenu, TwoStageLoader)

public:
    static void Bind(platform::TypeBinder<PauseMenu>& b);

    /// Shown while paused.
    platform::Ref<platform::GameObject> pausePanel;
    /// The on-screen pause button; hidden while the panel is open.
    platform::Ref<platform::GameObject> pauseButton;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Pause();
    void Resume();
    /// Reloads the level behind the loading screen.
    void Restart();
    /// Loads the home scene behind the loading screen.
    void Home();

    /// The run is over and `panel` says so: no more pausing, Esc goes home (the panel closes as
    /// the loading screen opens, so the two are not drawn together).
    void EndOfRun(platform::GameObject* panel);

    bool paused() const { return paused_; }

private:
    void ShowPaused(bool paused);
    void Leave(LoadTarget target);

    bool paused_ = false;
    bool leaving_ = false;
    bool runOver_ = false;
    platform::Ref<platform::GameObject> endPanel_;
};
