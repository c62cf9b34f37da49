/*
 * Turns off the Button on its object and cuts the Image's alpha to 45 percent, skipping whichever
 * of them is absent.
 */
#include "game/flow/PressOnce.h"

#include "platform/scene/TypeBinder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace platform;

void PressOnce::Bind(TypeBinder<PressOnce>& b) { b.Method("Spend", &PressOnce::Spend); }

void PressOnce::Spend() {
    if (auto* button = GetComponent<Button>()) button->interactable = false;
    if (auto* image = GetComponent<Image>()) image->color.a *= 0.45f;
}
