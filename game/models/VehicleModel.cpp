/*
 * Dresses a vehicle object with generated meshes that match its style. Loading looks the style up
 * in the shapes file and stores the matching shape; Awake then builds everything from that shape.
 * It fills the referenced body, wheels, lights and collider, and creates child objects for the
 * rider, lenses and shadow. All the parts are placed in the vehicle's own frame, so the final
 * shift that rests it on the ground carries them along.
 */
#include "game/models/VehicleModel.h"

#include "game/models/LightGlow.h"
#include "game/models/VehicleMeshes.h"
#include "platform/json/JsonFile.h"
#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

namespace {

/// "style" names a shape of the content folder's shapes file; the model keeps its measurements.
void ReadStyle(const nlohmann::json& data, VehicleModel& model, ReadContext& context) {
    std::string style;
    ReadField(data, style, context);
    const std::vector<VehicleShape>* shapes = nullptr;
    try {
        shapes = &ReadVehicleShapes(context.ContentPath(kVehicleShapesFile));
    } catch (const ContentFileError& e) {
        // The loop below dereferences shapes, so this relies on Fail not returning.
        context.Fail(std::string("vehicle shapes: ") + e.what());
    }
    // Collects the names that did not match, so the failure message can list what the file offers.
    std::string known;
    for (const VehicleShape& shape : *shapes) {
        if (shape.style == style) {
            model.shape = shape;
            return;
        }
        known += (known.empty() ? "" : ", ") + shape.style;
    }
    context.Fail("no vehicle style '" + style + "' in " + kVehicleShapesFile + " (it has " + known + ")");
}

// Reuses a renderer already on the object and adds one just when it is missing.
MeshRenderer* EnsureRenderer(GameObject& object) {
    MeshRenderer* renderer = object.GetComponent<MeshRenderer>();
    return renderer ? renderer : object.AddComponent<MeshRenderer>();
}

/// One white material for every generated part: the vertex colours carry the paint.
MaterialPtr VertexPaint() {
    // The static is shared by all vehicles, so changing this material would alter every one of
    // them; a vehicle's own paint belongs in its mesh.
    static const MaterialPtr paint = std::make_shared<Material>("Vehicle paint");
    return paint;
}

}  // namespace

void VehicleModel::Bind(TypeBinder<VehicleModel>& b) {
    b.Field("style", &VehicleModel::shape, ReadStyle)
        .Field("paint", &VehicleModel::paint)
        .Field("accent", &VehicleModel::accent)
        .Field("body", &VehicleModel::body)
        .Field("wheels", &VehicleModel::wheels)
        .Field("brakeLights", &VehicleModel::brakeLights)
        .Field("reverseLights", &VehicleModel::reverseLights)
        .Field("collider", &VehicleModel::collider)
        .Field("shadow", &VehicleModel::shadow)
        .Field("rider", &VehicleModel::rider)
        .Field("riderSuit", &VehicleModel::riderSuit)
        .Field("restOnGround", &VehicleModel::restOnGround);
}

void VehicleModel::Awake() {
    const VehicleShape* shape = Shape();
    // Without a shape there are no measurements to build from, so the object is left as it was
    // loaded.
    if (!shape) {
        LogError("VehicleModel on '" + gameObject()->name + "': no vehicle style named");
        return;
    }
    if (MeshFilter* filter = body.get()) {
        filter->sharedMesh = VehicleMeshes::Body(*shape, paint, accent);
        EnsureRenderer(*filter->gameObject())->SetSharedMaterial(VertexPaint());
    }
    // One mesh serves all the wheels, as they share the same radius and width.
    const MeshPtr wheelMesh = VehicleMeshes::Wheel(*shape);
    const std::vector<Vector3> centres = shape->WheelCentres();
    // The shorter list ends the loop, so surplus wheel references are left untouched, and an empty
    // reference skips its own centre without shifting the others.
    for (size_t i = 0; i < wheels.size() && i < centres.size(); ++i) {
        GameObject* wheel = wheels[i].get();
        if (!wheel) continue;
        wheel->transform()->SetLocalPosition(centres[i]);
        // The mesh is already built to the shape's measurements, so any other scale would make the
        // wheel miss its rolling radius.
        wheel->transform()->SetLocalScale(Vector3::one());
        MeshFilter* filter = wheel->GetComponent<MeshFilter>();
        if (!filter) filter = wheel->AddComponent<MeshFilter>();
        filter->sharedMesh = wheelMesh;
        EnsureRenderer(*wheel)->SetSharedMaterial(VertexPaint());
    }
    // The lens widths repeat those of the lamp boxes in the body mesh, so a change there needs one
    // here. Reverse lamps get no resting glow and stay clear until their light shines.
    PlaceLights(brakeLights, shape->TailLights(), shape->bike ? 0.12f : 0.3f, kTailLampGlow);
    PlaceLights(reverseLights, shape->ReverseLights(), 0.12f, 0.0f);
    if (BoxCollider* box = collider.get()) {
        const Bounds core = VehicleMeshes::BodyCore(*shape);
        box->center = core.center;
        box->size = core.size();
    }
    // The accent colour is passed as the helmet's, so the rider matches the bike's trim.
    if (rider && shape->bike) {
        GameObject* figure = GameObject::Create("Rider", gameObject()->scene());
        figure->transform()->SetParent(transform(), false);
        figure->AddComponent<MeshFilter>()->sharedMesh = VehicleMeshes::Rider(*shape, riderSuit, accent);
        figure->AddComponent<MeshRenderer>()->SetSharedMaterial(VertexPaint());
    }
    if (shadow) AddShadow(*shape);
    if (restOnGround) {
        // Lifts the vehicle until the wheels' undersides meet the height it was placed at: with
        // radius 0.35 and wheel height 0.3 they would sit 0.05 too low, so it rises by 0.05.
        const Vector3 placed = transform()->localPosition();
        transform()->SetLocalPosition(placed + Vector3(0.0f, shape->wheelRadius - shape->wheelHeight, 0.0f));
    }
}

void VehicleModel::PlaceLights(const std::vector<Ref<Light>>& lights, const std::vector<Vector3>& spots, float lensWidth,
                               float restingGlow) {
    for (size_t i = 0; i < lights.size() && i < spots.size(); ++i) {
        Light* light = lights[i].get();
        if (!light) continue;
        light->transform()->SetLocalPosition(spots[i]);
        // The lens sits just behind the light's box on the body, so it shows over the red.
        GameObject* lens = GameObject::Create("Glow", gameObject()->scene());
        lens->transform()->SetParent(light->transform(), false);
        // A tail lamp box is centred 0.02 ahead of the spot and is 0.06 deep, so its back face
        // lies at -0.01; with the light unturned, the lens clears it by 0.045.
        lens->transform()->SetLocalPosition({0.0f, 0.0f, -0.055f});
        lens->AddComponent<MeshFilter>()->sharedMesh = VehicleMeshes::GlowQuad(lensWidth, 0.1f);
        MeshRenderer* renderer = lens->AddComponent<MeshRenderer>();
        // Each lens needs its own material because LightGlow keeps rewriting the colour; sharing
        // one would tie the lamps together.
        auto material = std::make_shared<Material>("Light glow");
        material->mode = Material::Mode::VertexColorTransparent;
        // Zero alpha keeps the lens invisible until LightGlow first sets its level.
        material->color = Color(light->color.r, light->color.g, light->color.b, 0.0f);
        renderer->SetSharedMaterial(material);
        auto* glow = lens->AddComponent<LightGlow>();
        glow->light = light;
        glow->lens = renderer;
        glow->restingGlow = restingGlow;
    }
}

void VehicleModel::AddShadow(const VehicleShape& shape) {
    GameObject* blob = GameObject::Create("Shadow", gameObject()->scene());
    blob->transform()->SetParent(transform(), false);
    // The wheels' undersides are at wheelHeight - wheelRadius; the extra 0.03 holds the shadow
    // just above the ground so the two surfaces do not coincide.
    blob->transform()->SetLocalPosition({0.0f, shape.wheelHeight - shape.wheelRadius + 0.03f, 0.0f});
    blob->AddComponent<MeshFilter>()->sharedMesh =
        VehicleMeshes::Shadow(shape.length * 1.15f, shape.bike ? 0.9f : shape.width * 1.25f);
    auto material = std::make_shared<Material>("Vehicle shadow");
    // The shadow mesh fades through its vertex alpha, from 0.55 in the middle to 0 at the rim, so
    // the material has to blend.
    material->mode = Material::Mode::VertexColorTransparent;
    blob->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
}
