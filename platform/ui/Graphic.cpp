#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

namespace platform {

void Graphic::Bind(TypeBinder<Graphic>& b) { b.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget); }

void Graphic::Awake() {
    if (!gameObject()->GetComponent<UIRect>()) gameObject()->AddComponent<UIRect>();
}

// The UI system starts with the first graphic: without one nothing can be hit or drawn.
void Graphic::OnEnable() { UISystem::Current(); }

UIRect* Graphic::rect() const { return gameObject()->GetComponent<UIRect>(); }

}  // namespace platform
