#include "platform/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"

namespace platform {

void WheelCollider::Bind(TypeBinder<WheelCollider>& b) {
    b.Field("mass", &WheelCollider::mass, 0.001, 100000.0)
        .Field("radius", &WheelCollider::radius, 0.01, 10)
        .Field("wheelDampingRate", &WheelCollider::wheelDampingRate, 0, 100000.0)
        .Field("suspensionDistance", &WheelCollider::suspensionDistance, 0, 10)
        .Field("forceAppPointDistance", &WheelCollider::forceAppPointDistance, -10, 10)
        .Field("center", &WheelCollider::center)
        .Field("suspensionSpring", &WheelCollider::suspensionSpring)
        .Field("forwardFriction", &WheelCollider::forwardFriction)
        .Field("sidewaysFriction", &WheelCollider::sidewaysFriction)
        .Field("gripLimit", &WheelCollider::gripLimit, 0, 100)
        .Field("motorTorque", &WheelCollider::motorTorque, -1000000.0, 1000000.0)
        .Field("brakeTorque", &WheelCollider::brakeTorque, 0, 10000000.0)
        .Field("steerAngle", &WheelCollider::steerAngle, -90, 90);
}

namespace {

// Below this contact speed (m/s) the tyre holds the contact still instead of following the curve.
constexpr float kStickySpeed = 2.0f;

// Share of a wheel's sinking below its hard stop taken back per step.
constexpr float kSinkRecovery = 0.2f;

// Cosine of the steepest slope a wheel stands on (60°). A wheel ray that meets a wall or the
// side of a kerb would otherwise push the car along the wall's normal and drive up its face.
constexpr float kSteepestGround = 0.5f;

// True when a surface with this normal can carry a wheel: not steeper than kSteepestGround,
// measured against the pull of gravity (or the body's own up where there is none).
bool CanStandOn(Vector3 normal, Vector3 gravity, Vector3 bodyUp) {
    const Vector3 up = gravity.sqrMagnitude() > 0.0f ? -Vector3::Normalize(gravity) : bodyUp;
    return Vector3::Dot(normal, up) >= kSteepestGround;
}

// Mass the body presents at `point` to a push along `direction`.
float EffectiveMass(const btRigidBody& body, const btVector3& point, const btVector3& direction) {
    const btVector3 arm = (point - body.getCenterOfMassPosition()).cross(direction);
    const float inverse = body.getInvMass() + arm.dot(body.getInvInertiaTensorWorld() * arm);
    return inverse > 0.0f ? 1.0f / inverse : 0.0f;
}

// Friction coefficient a held (not sliding) tyre can reach.
float StaticGrip(const WheelFrictionCurve& curve, float gripLimit) {
    return std::min(gripLimit, std::max(curve.extremumValue, curve.asymptoteValue) * std::fabs(curve.stiffness));
}

// Tyre force along the heading for one step, implicit in the slip it causes. `slipDrive` is the
// rate the wheel's torque alone changes the slip; `coupling` how fast one newton changes it
// (r²/I through the wheel plus 1/m through the chassis).
float TyreForce(const WheelFrictionCurve& curve, float load, float slip, float slipDrive, float coupling, float dt) {
    const float force = load * curve.Evaluate(slip);
    const float slope = std::max(load * curve.Slope(slip), 0.0f);
    const float change = (slipDrive - force * coupling) * dt / (1.0f + slope * coupling * dt);
    const float implicit = force + slope * change;
    // Never push the slip past zero within one step.
    const float toZero = (slip + slipDrive * dt) / (coupling * dt);
    return implicit * toZero > 0.0f && std::fabs(implicit) > std::fabs(toZero) ? toZero : implicit;
}

}  // namespace

void WheelCollider::OnEnable() {
    body_ = GetComponentInParent<Rigidbody>();
    PhysicsWorld::Get().AddWheel(*this);
}

void WheelCollider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveWheel(*this);
    grounded_ = false;
    body_ = nullptr;
}

Rigidbody* WheelCollider::attachedRigidbody() const { return body_ && body_->IsAlive() ? body_ : nullptr; }

float WheelCollider::rpm() const { return angularVelocity_ * 60.0f / (2.0f * std::numbers::pi_v<float>); }

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform& t = *transform();
    const Vector3 up = t.up();
    const float drop = grounded_ ? suspensionDistance - compression_ : suspensionDistance;
    position = t.TransformPoint(center) - up * drop;
    const float spinDegrees = spinAngle_ * 180.0f / std::numbers::pi_v<float>;
    rotation = t.rotation() * Quaternion::AngleAxis(steerAngle, Vector3::up()) *
               Quaternion::AngleAxis(spinDegrees, Vector3::right());
}

bool WheelCollider::Probe(float dt) {
    if (!attachedRigidbody()) body_ = GetComponentInParent<Rigidbody>();
    hasGround_ = grounded_ = false;
    if (!body_ || !body_->physicsBody() || body_->isKinematic) return false;
    const Transform& t = *transform();
    const Vector3 up = t.up();
    const Vector3 mount = t.TransformPoint(center);
    // While falling, start higher and look further by one step's fall, so a fast drop meets the
    // ground before it passes it.
    const float fall = std::max(0.0f, -Vector3::Dot(body_->GetPointVelocity(mount), up)) * dt;
    const float lift = radius + fall;
    RaycastHit hit;
    hasGround_ = PhysicsWorld::Get().Raycast(mount + up * lift, -up, lift + radius + suspensionDistance + fall,
                                             LayerMask::DefaultRaycastLayers, hit, &body_->physicsBody()->body());
    if (hasGround_ && !CanStandOn(hit.normal, PhysicsWorld::Get().gravity(), up)) hasGround_ = false;
    if (!hasGround_) return false;
    groundDistance_ = hit.distance - lift;
    // Something standing higher than the axle at full compression (a bollard, a cone, the top of
    // a step) is not ground the wheel can roll onto: the body and the tyre's face meet it. Taken
    // as ground, the suspension would fling that corner up over it within one step.
    if (groundDistance_ < 0.0f) return hasGround_ = false;
    hit_.point = hit.point;
    hit_.normal = hit.normal;
    hit_.collider = hit.collider;
    grounded_ = groundDistance_ <= suspensionDistance + radius;
    return grounded_ || groundDistance_ - radius < fall;
}

/// One wheel's contact with the ground for one step.
struct WheelCollider::Contact {
    Vector3 at;  // where the forces act
    Vector3 normal;
    Vector3 forward;
    Vector3 side;
    Vector3 velocity;  // of the chassis at `at`, relative to the ground
    Vector3 gravity;   // as it pulls this body
    // The touching wheels push the body together. Along the ground their pushes can add up in roll
    // and yaw, so each wheel moves its share of the body's effective mass there; along the normal
    // they mostly cancel in rotation, and each moves its share of the mass.
    float normalMass = 0.0f;
    float forwardMass = 0.0f;
    float sideMass = 0.0f;
    float bodyShare = 0.0f;
    float upAlongNormal = 1.0f;

    // Force along `axis` that stops the contact within this step, gravity's pull included: without
    // that term a parked car would creep downhill at g·sin(slope)·dt.
    float HoldForce(Vector3 axis, float axisMass, float dt) const {
        return -axisMass * Vector3::Dot(velocity, axis) / dt - bodyShare * Vector3::Dot(gravity, axis);
    }
};

float WheelCollider::SuspensionLoad(const Contact& contact, float dt) {
    compression_ = std::clamp(suspensionDistance + radius - groundDistance_, 0.0f, suspensionDistance);
    float load = 0.0f;
    if (grounded_) {
        const float compressionSpeed = -Vector3::Dot(contact.velocity, contact.normal) / contact.upAlongNormal;
        load = suspensionSpring.spring * (compression_ - suspensionSpring.targetPosition * suspensionDistance) +
               suspensionSpring.damper * compressionSpeed;
        load = std::max(load, 0.0f);
    }
    // The hard stop at full compression: the body never comes closer to the ground than that,
    // however fast it falls. A wheel already sunk past it (pressed in by a contact the solver
    // met after the wheel, such as a wall at the nose) is lifted back out over a few steps.
    const float gap = (groundDistance_ - radius) * contact.upAlongNormal * (groundDistance_ < radius ? kSinkRecovery : 1.0f);
    const float approach = -Vector3::Dot(contact.velocity + contact.gravity * dt, contact.normal) -
                           load * dt / std::max(contact.normalMass, 1e-6f);
    if (approach * dt > gap) load += contact.normalMass * (approach - gap / dt) / dt;
    return load;
}

float WheelCollider::DriveForce(const Contact& contact, float load, bool slow, float dt, bool& locked) {
    const float inertia = spinInertia();
    const float forwardSpeed = Vector3::Dot(contact.velocity, contact.forward);
    const float chassisCoupling = 1.0f / std::max(contact.forwardMass, 1e-6f);
    if (brakeTorque > 0.0f && slow && motorTorque == 0.0f) {
        // Held by the brake: the contact stays where it is while brake and grip allow.
        locked = true;
        const float limit = std::min(brakeTorque / radius, StaticGrip(forwardFriction, gripLimit) * load);
        return std::clamp(contact.HoldForce(contact.forward, contact.forwardMass, dt), -limit, limit);
    }
    // The wheel spins against motor, brake and tyre torque, solved implicitly with the tyre.
    const float slip = angularVelocity_ * radius - forwardSpeed;
    const float rolling = radius * radius / inertia + chassisCoupling;
    float torque = motorTorque - wheelDampingRate * angularVelocity_;
    float force = TyreForce(forwardFriction, load, slip, radius * torque / inertia, rolling, dt);
    float next = angularVelocity_ + (torque - force * radius) / inertia * dt;
    if (brakeTorque > 0.0f) {
        // Against the spin, or against the spin the tyre is about to start.
        const float direction = std::copysign(1.0f, angularVelocity_ != 0.0f ? angularVelocity_ : next);
        torque -= direction * brakeTorque;
        force = TyreForce(forwardFriction, load, slip, radius * torque / inertia, rolling, dt);
        next = angularVelocity_ + (torque - force * radius) / inertia * dt;
        // A brake that would reverse the spin locks the wheel instead; the tyre slides.
        if (next * direction <= 0.0f) {
            locked = true;
            return TyreForce(forwardFriction, load, -forwardSpeed, 0.0f, chassisCoupling, dt);
        }
    }
    angularVelocity_ = next;
    return force;
}

float WheelCollider::SideForce(const Contact& contact, float load, bool slow, float dt) const {
    if (slow) return contact.HoldForce(contact.side, contact.sideMass, dt);
    const float sideSpeed = Vector3::Dot(contact.velocity, contact.side);
    const float force = -load * sidewaysFriction.Evaluate(sideSpeed);
    // Never more than stops the sliding within this step.
    const float stop = -contact.sideMass * sideSpeed / dt;
    return force * stop > 0.0f && std::fabs(force) > std::fabs(stop) ? stop : force;
}

void WheelCollider::SpinFree(float dt) {
    const float inertia = spinInertia();
    float spin = (angularVelocity_ + motorTorque / inertia * dt) / (1.0f + wheelDampingRate / inertia * dt);
    if (brakeTorque > 0.0f) {
        const float braked = spin - std::copysign(brakeTorque / inertia * dt, spin);
        spin = braked * spin <= 0.0f ? 0.0f : braked;
    }
    angularVelocity_ = spin;
}

void WheelCollider::ApplyForces(float dt, int touchingWheels) {
    if (!body_ || !body_->physicsBody() || body_->isKinematic) return;
    btRigidBody& chassis = body_->physicsBody()->body();
    chassis.activate(true);
    float load = 0.0f;
    if (hasGround_) {
        Contact contact;
        const Vector3 up = transform()->up();
        const float wheelShare = 1.0f / static_cast<float>(std::max(touchingWheels, 1));
        auto massAlong = [&](Vector3 direction) {
            return EffectiveMass(chassis, ToBullet(hit_.point), ToBullet(direction)) * wheelShare;
        };
        Rigidbody* groundBody = hit_.collider ? hit_.collider->attachedRigidbody() : nullptr;
        contact.at = hit_.point + up * forceAppPointDistance;
        contact.normal = hit_.normal;
        contact.velocity = body_->GetPointVelocity(contact.at) -
                           (groundBody ? groundBody->GetPointVelocity(hit_.point) : Vector3::zero());
        contact.gravity = body_->useGravity ? PhysicsWorld::Get().gravity() : Vector3::zero();
        contact.bodyShare = body_->mass * wheelShare;
        contact.normalMass = std::min(massAlong(contact.normal) / wheelShare, contact.bodyShare);
        contact.upAlongNormal = std::max(Vector3::Dot(up, contact.normal), 0.1f);
        load = SuspensionLoad(contact, dt);
        Vector3 force = contact.normal * load;

        if (grounded_) {
            const Quaternion steer = Quaternion::AngleAxis(steerAngle, up);
            contact.forward = Vector3::Normalize(Vector3::ProjectOnPlane(steer * transform()->forward(), contact.normal));
            contact.side = Vector3::Cross(contact.normal, contact.forward);
            contact.forwardMass = massAlong(contact.forward);
            contact.sideMass = massAlong(contact.side);
            const float forwardSpeed = Vector3::Dot(contact.velocity, contact.forward);
            const float sideSpeed = Vector3::Dot(contact.velocity, contact.side);
            const bool slow = std::hypot(forwardSpeed, sideSpeed) < kStickySpeed;
            bool locked = false;
            float drive = DriveForce(contact, load, slow, dt, locked);
            float lateral = SideForce(contact, load, slow, dt);
            // The tyre's grip: coefficient times load, on both directions together.
            const float grip = (slow ? StaticGrip(sidewaysFriction, gripLimit) : gripLimit) * load;
            const float total = std::hypot(drive, lateral);
            if (total > grip) {
                const float scale = grip > 0.0f ? grip / total : 0.0f;
                drive *= scale;
                lateral *= scale;
            }
            if (locked) angularVelocity_ = 0.0f;
            hit_.forwardDir = contact.forward;
            hit_.sidewaysDir = contact.side;
            hit_.forwardSlip = angularVelocity_ * radius - forwardSpeed;
            hit_.sidewaysSlip = sideSpeed;
            force += contact.forward * drive + contact.side * lateral;
            if (groundBody && !groundBody->isKinematic) groundBody->AddForceAtPosition(-force, hit_.point);
        }
        body_->AddForceAtPosition(force, contact.at);
    }
    hit_.force = load;
    const float g = PhysicsWorld::Get().gravity().magnitude();
    sprungMass_ = g > 0.0f ? load / g : 0.0f;
    if (!grounded_) {
        compression_ = 0.0f;
        SpinFree(dt);
    }
    spinAngle_ = std::remainder(spinAngle_ + angularVelocity_ * dt, 2.0f * std::numbers::pi_v<float>);
}

}  // namespace platform
