/*
 * Flips showGizmos once per F1 press, and does nothing in an engine that has no render system.
 */
#include "platform/app/GuideToggle.h"

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"

namespace platform {

void GuideToggle::Render() {
    if (!Input::GetKeyDown(KeyCode::F1)) return;
    if (RenderSystem* render = engine_.GetSystem<RenderSystem>()) render->showGizmos = !render->showGizmos;
}

}  // namespace platform
