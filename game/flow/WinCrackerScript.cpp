/*
 * Switches on the effects that are set when something enters the trigger; nothing here switches
 * them off again.
 */
#include "game/flow/WinCrackerScript.h"

#include "platform/scene/TypeBinder.h"

using namespace platform;

void WinCrackerScript::Bind(TypeBinder<WinCrackerScript>& b) {
    b.Field("WinCrackerParticle", &WinCrackerScript::WinCrackerParticle);
}

void WinCrackerScript::OnTriggerEnter(Collider&) {
    for (const auto& effect : WinCrackerParticle) {
        if (effect) effect->SetActive(true);
    }
}
