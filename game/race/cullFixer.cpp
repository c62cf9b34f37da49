/*
 * Widens the main camera's field of view for culling and narrows it again before drawing, within
 * the same frame.
 */
#include "game/race/cullFixer.h"

#include "platform/render/Camera.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

namespace {
constexpr float kCullFieldOfView = 179.0f;
}

void cullFixer::Bind(TypeBinder<cullFixer>& b) { b.Field("originalValue", &cullFixer::originalValue, 0, 179); }

void cullFixer::Start() {
    // Without a main camera, the value bound from scene data stays.
    if (Camera* camera = Camera::main()) originalValue = camera->fieldOfView;
}

void cullFixer::OnPreCull() {
    if (Camera* camera = Camera::main()) camera->fieldOfView = kCullFieldOfView;
}

void cullFixer::OnPreRender() {
    if (Camera* camera = Camera::main()) camera->fieldOfView = originalValue;
}
