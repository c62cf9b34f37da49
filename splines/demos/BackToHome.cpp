/*
 * Loads the scene at `homeBuildIndex`, either when Escape goes down or when `GoHome` is called
 * through its bound name; both take the same path.
 */
#include "splines/demos/BackToHome.h"

#include "platform/input/Input.h"
#include "platform/loading/SceneManager.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

namespace Curvato::Demos::Scripts {


void BackToHome::Bind(TypeBinder<BackToHome>& b) {
    b.Field("homeBuildIndex", &BackToHome::homeBuildIndex).Method("GoHome", &BackToHome::GoHome);
}

void BackToHome::GoHome() { Scenes().LoadScene(homeBuildIndex); }

void BackToHome::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) GoHome();
}

}  // namespace Curvato::Demos::Scripts
