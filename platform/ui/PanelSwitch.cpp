/*
 * Shows or hides one panel through Open and Close, registered by name for scene data; with no
 * panel set, both do nothing.
 */
#include "platform/ui/PanelSwitch.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"

namespace platform {

void PanelSwitch::Bind(TypeBinder<PanelSwitch>& b) {
    b.Field("panel", &PanelSwitch::panel).Method("Open", &PanelSwitch::Open).Method("Close", &PanelSwitch::Close);
}

void PanelSwitch::Open() {
    if (panel) panel->SetActive(true);
}

void PanelSwitch::Close() {
    if (panel) panel->SetActive(false);
}

}  // namespace platform
