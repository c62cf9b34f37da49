#include "game/flow/PauseMenu.h"

#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void PauseMenu::Bind(TypeBinder<PauseMenu>& b) {
    b.Field("pausePanel", &PauseMenu::pausePanel)
        .Field("pauseButton", &PauseMenu::pauseButton)
        .Method("Pause", &PauseMenu::Pause)
        .Method("Resume", &PauseMenu::Resume)
        .Method("Restart", &PauseMenu::Restart)
        .Method("Home", &PauseMenu::Home);
}

void PauseMenu::Start() { ShowPaused(false); }

void PauseMenu::Update() {
    SceneLoading::Update();
    // A game sent to the background stops, and the player comes back to its menu.
    if (Input::focusLost()) {
        Pause();
        return;
    }
    if (Input::GetKeyDown(KeyCode::PadStart)) {
        if (paused_) {
            Resume();
        } else {
            Pause();
        }
        return;
    }
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    if (paused_ || runOver_) {
        Home();
    } else {
        Pause();
    }
}

// Game time is the engine's, not the scene's: a scene replaced while paused must not leave the
// next one frozen (the R key reloads at once, whatever the menu shows).
void PauseMenu::OnDestroy() {
    if (paused_) Time::SetTimeScale(1.0f);
}

void PauseMenu::Pause() {
    if (paused_ || leaving_ || runOver_) return;
    Time::SetTimeScale(0.0f);
    // A paused game is often closed from the phone's app list: make the progress safe now.
    PlayerPrefs::Sync();
    ShowPaused(true);
}

void PauseMenu::Resume() {
    if (!paused_) return;
    Time::SetTimeScale(1.0f);
    ShowPaused(false);
}

void PauseMenu::EndOfRun(GameObject* panel) {
    runOver_ = true;
    endPanel_ = panel;
    if (pauseButton) pauseButton->SetActive(false);
}

void PauseMenu::Restart() { Leave(LoadTarget::Restart); }

void PauseMenu::Home() { Leave(LoadTarget::Home); }

void PauseMenu::ShowPaused(bool paused) {
    paused_ = paused;
    if (pausePanel) pausePanel->SetActive(paused);
    if (pauseButton) pauseButton->SetActive(!paused);
}

// The loader's waits run on game time, so time runs again behind the loading screen.
void PauseMenu::Leave(LoadTarget target) {
    if (leaving_) return;
    leaving_ = true;
    Resume();
    if (pauseButton) pauseButton->SetActive(false);
    if (endPanel_) endPanel_->SetActive(false);
    StartCoroutine(FirstStage(0.0f, target));
}
