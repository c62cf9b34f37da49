#include "splines/demos/BackToHome.h"

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/loading/SceneManager.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

namespace Curvato::Demos::Scripts {

CURVED_REGISTER_COMPONENT(BackToHome)

void BackToHome::Bind(TypeBinder<BackToHome>& b) {
    b.Field("homeBuildIndex", &BackToHome::homeBuildIndex).Method("GoHome", &BackToHome::GoHome);
}

void BackToHome::GoHome() { Engine::Current().scenes().LoadScene(homeBuildIndex); }

void BackToHome::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) GoHome();
}

}  // namespace Curvato::Demos::Scripts
