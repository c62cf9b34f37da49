/*
 * Fills a TypeRegistry with the engine layer's component classes through one explicit call per
 * class, grouped as scene, physics, rendering, audio and interface. It keeps no state of its own:
 * all it does goes into the registry passed in. Since each class is named in code that the program
 * calls, its entry does not hang on a static initializer, which a linker may drop with an
 * unreferenced object file of a static library.
 */
#include "platform/app/PlatformTypes.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/VirtualAxis.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/SkyLook.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/PanelSwitch.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/PressFeedback.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace platform {

// A new component class needs its header included above and a line in its group here, as nothing
// in this function finds classes by itself. The template argument is the C++ class, so a class
// that is renamed or removed stops the build here.
void RegisterPlatformTypes(TypeRegistry& registry) {
    RegisterComponent<Behaviour>(registry);
    RegisterComponent<Transform>(registry);

    // The 3D and 2D physics classes share this group, and Collider and Collider2D are entered
    // beside the shaped ones.
    RegisterComponent<BoxCollider>(registry);
    RegisterComponent<BoxCollider2D>(registry);
    RegisterComponent<CapsuleCollider>(registry);
    RegisterComponent<CircleCollider2D>(registry);
    RegisterComponent<Collider>(registry);
    RegisterComponent<Collider2D>(registry);
    RegisterComponent<MeshCollider>(registry);
    RegisterComponent<Rigidbody>(registry);
    RegisterComponent<SphereCollider>(registry);
    RegisterComponent<WheelCollider>(registry);

    RegisterComponent<Camera>(registry);
    RegisterComponent<Light>(registry);
    RegisterComponent<SkyLook>(registry);
    RegisterComponent<LineRenderer>(registry);
    RegisterComponent<MeshFilter>(registry);
    RegisterComponent<MeshRenderer>(registry);
    RegisterComponent<ParticleSystem>(registry);
    RegisterComponent<Renderer>(registry);
    RegisterComponent<TextMesh>(registry);

    RegisterComponent<AudioListener>(registry);
    RegisterComponent<AudioSource>(registry);

    RegisterComponent<BackKey>(registry);
    RegisterComponent<Button>(registry);
    RegisterComponent<CanvasScaler>(registry);
    RegisterComponent<PanelSwitch>(registry);
    RegisterComponent<Graphic>(registry);
    RegisterComponent<HoldButton>(registry);
    RegisterComponent<Image>(registry);
    RegisterComponent<PressFeedback>(registry);
    RegisterComponent<Slider>(registry);
    RegisterComponent<Text>(registry);
    RegisterComponent<UIRect>(registry);
    // VirtualAxis comes from the input folder, not the ui one, but is entered with this group.
    RegisterComponent<VirtualAxis>(registry);
}

}  // namespace platform
