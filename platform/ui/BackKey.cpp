#include "platform/ui/BackKey.h"

#include "platform/input/Input.h"
#include "platform/loading/SceneManager.h"
#include "platform/scene/TypeBinder.h"

namespace platform {

void BackKey::Bind(TypeBinder<BackKey>& b) { b.Field("backScene", &BackKey::backScene); }

void BackKey::Update() {
    if (leaving_ || !Input::GetKeyDown(KeyCode::Escape)) return;
    leaving_ = Scenes().LoadScene(backScene);
}

}  // namespace platform
