/*
 * Turns Esc, or a call to `Back` by name, into one step back.
 */
#include "platform/ui/BackKey.h"

#include "platform/input/Input.h"
#include "platform/loading/SceneManager.h"
#include "platform/scene/TypeBinder.h"

namespace platform {

void BackKey::Bind(TypeBinder<BackKey>& b) {
    b.Field("backScene", &BackKey::backScene, -1, 100000).Field("panel", &BackKey::panel).Method("Back", &BackKey::Back);
}

void BackKey::Back() {
    if (panel && panel->activeSelf()) {
        panel->SetActive(false);
        return;
    }
    // leaving_ keeps LoadScene's result, so once it is true further presses request no second
    // load.
    if (!leaving_ && backScene >= 0) leaving_ = Scenes().LoadScene(backScene);
}

void BackKey::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) Back();
}

}  // namespace platform
