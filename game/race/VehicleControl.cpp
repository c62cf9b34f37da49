/*
 * Simulates one vehicle: Awake builds a wheel collider for each wheel model, and each physics step
 * turns the driver's demands into torque, steering and grip on them. A step makes two passes over
 * the wheels. The first brakes, updates the slip and gathers wheel speeds; the engine then turns
 * on that sum, and the second pass applies motor torque and steering with the resulting
 * efficiency. The slip factors are shared by the whole vehicle, so one wheel's braking loosens the
 * tyres for the wheels after it. Collisions work across vehicles, each writing slip into the
 * other.
 */
#include "game/race/VehicleControl.h"

#include <algorithm>
#include <cmath>

#include "game/models/VehicleModel.h"
#include "game/race/VehicleControlRules.h"
#include "game/race/VehicleLights.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Gizmos.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"
#include "platform/engine/Time.h"

using namespace platform;

namespace {
// The forward curve every step re-states: only its stiffness follows the slip.
WheelFrictionCurve ForwardCurve(WheelFrictionCurve curve, float stiffness) {
    curve.asymptoteValue = 5000.0f;
    curve.extremumSlip = 2.0f;
    curve.asymptoteSlip = 20.0f;
    curve.stiffness = stiffness;
    return curve;
}

// Looks for the controller on the root object, so a hit on a child collider still finds its
// vehicle. Scenery without a controller gives null.
VehicleControl* VehicleOf(const Collision& collision) {
    if (!collision.transform) return nullptr;
    return collision.transform->root()->gameObject()->GetComponent<VehicleControl>();
}
}  // namespace

void VehicleControl::Bind(TypeBinder<VehicleControl>& b) {
    b.Field("controlMode", &VehicleControl::controlMode)
        .Field("activeControl", &VehicleControl::activeControl)
        .Field("carWheels", &VehicleControl::carWheels)
        .Field("carLights", &VehicleControl::carLights)
        .Field("carSounds", &VehicleControl::carSounds)
        .Field("carParticles", &VehicleControl::carParticles)
        .Field("carSetting", &VehicleControl::carSetting)
        .Field("efficiencyTable", &VehicleControl::efficiencyTable, 0, 10)
        .Field("efficiencyTableStep", &VehicleControl::efficiencyTableStep, 1, 100000.0)
        .Method("ShiftUp", &VehicleControl::ShiftUp)
        .Method("ShiftDown", &VehicleControl::ShiftDown);
}

WheelComponent VehicleControl::SetWheelComponent(GameObject* wheel, float maxSteer, bool drive, bool rear) {
    GameObject* holder = GameObject::Create(wheel->name + "WheelCollider", gameObject()->scene());
    holder->transform()->SetParent(transform());
    // Takes the wheel's place but the vehicle's rotation, so the way a wheel model is turned does
    // not tilt its collider. The pose is set after parenting, which makes the local position read
    // below relative to the vehicle.
    holder->transform()->SetPositionAndRotation(wheel->transform()->position(), transform()->rotation());
    WheelComponent result;
    result.wheel = wheel;
    result.collider = holder->AddComponent<WheelCollider>();
    result.drive = drive;
    result.rear = rear;
    result.maxSteer = maxSteer;
    result.startPos = holder->transform()->localPosition();
    result.pos_y = result.startPos.y;
    // Kept as the base value: FixedUpdate scales from it each step, so the surface factor does not
    // pile up from one step to the next.
    result.gripLimit = result.collider->gripLimit;
    return result;
}

void VehicleControl::ConfigureCollider(WheelCollider& collider) const {
    collider.suspensionDistance = carWheels.setting.Distance;
    // Copied, changed and written back, so the parts of the spring that are not set here keep the
    // collider's values.
    JointSpring spring = collider.suspensionSpring;
    spring.spring = carSetting.springs;
    spring.damper = carSetting.dampers;
    collider.suspensionSpring = spring;
    collider.radius = carWheels.setting.Radius;
    collider.mass = carWheels.setting.Weight;

    collider.forwardFriction = ForwardCurve(collider.forwardFriction, carSetting.stiffness);

    WheelFrictionCurve sideways = collider.sidewaysFriction;
    sideways.asymptoteValue = 7500.0f;
    sideways.asymptoteSlip = 2.0f;
    sideways.stiffness = carSetting.stiffness;
    collider.sidewaysFriction = sideways;
}

void VehicleControl::Awake() {
    // Every step indexes the gear table by the current gear: without reverse and one forward
    // ratio there is nothing to drive with, so the vehicle stays parked and says why.
    if (carSetting.gears.size() < 2) {
        LogError("VehicleControl on '" + gameObject()->name + "': the gear table needs a reverse and at least one "
                 "forward ratio, found " + std::to_string(carSetting.gears.size()) + "; the vehicle will not drive");
        // Returning here also leaves the body unset and the wheel list empty, and FixedUpdate does
        // nothing without a body.
        SetEnabled(false);
        return;
    }
    gearbox.Start(carSetting.automaticGear);
    myRigidbody = GetComponent<Rigidbody>();
    // A vehicle that wears a generated model rolls on the wheels it draws: the shape is the one
    // place its wheel size is given.
    if (const auto* model = GetComponent<VehicleModel>(); model && model->Shape()) {
        // Has to come before the colliders are configured at the end, as they take their radius
        // from this setting.
        carWheels.setting.Radius = model->Shape()->wheelRadius;
    }

    const ConnectWheel& connect = carWheels.wheels;
    struct Place {
        GameObject* model;
        bool rear;
    };
    std::vector<Place> places{{connect.frontRight.get(), false}, {connect.frontLeft.get(), false},
                              {connect.backRight.get(), true}, {connect.backLeft.get(), true}};
    // A single-track vehicle (a bike) names only the right-hand wheel of each axle.
    if (!connect.frontLeft && !connect.backLeft) places = {places[0], places[2]};
    wheels.clear();
    // Any other missing wheel object is a set-up error of the template: such a vehicle gets no wheels.
    const bool complete = std::all_of(places.begin(), places.end(), [](const Place& p) { return p.model != nullptr; });
    // When a wheel is missing the loop never starts, so the vehicle gets no wheels at all, not
    // just some of them.
    for (size_t i = 0; complete && i < places.size(); ++i) {
        const bool rear = places[i].rear;
        const bool drive = rear ? connect.backWheelDrive : connect.frontWheelDrive;
        // Rear wheels get a steering limit of 0, so DriveAndSteer keeps them straight without a
        // case of its own.
        wheels.push_back(SetWheelComponent(places[i].model, rear ? 0.0f : carSetting.maxSteerAngle, drive, rear));
    }
    wheelEffects.Start(carSetting.carSteer.get());
    for (WheelComponent& w : wheels) ConfigureCollider(*w.collider);
}

// The gearbox decides whether the change happens; the sound is told only when it was accepted.
// Buttons, keys and the automatic gearbox all come through here.
void VehicleControl::ShiftUp() {
    if (gearbox.ShiftUp(Time::timeSinceLevelLoad(), carSetting.automaticGear, static_cast<int>(carSetting.gears.size()))) {
        engineAudio.GearChanged(carSounds, 1.5f);
    }
}

void VehicleControl::ShiftDown() {
    if (gearbox.ShiftDown(Time::timeSinceLevelLoad(), carSetting.automaticGear)) engineAudio.GearChanged(carSounds, 2.0f);
}

void VehicleControl::Update() {
    // Keys are read once a frame and not in the physics step, since a frame may hold several steps
    // or none and a press could count twice or be lost.
    if (carSetting.automaticGear || !activeControl) return;
    if (Input::GetKeyDown(KeyCode::PageUp) || Input::GetKeyDown(KeyCode::PadRightShoulder)) ShiftUp();
    if (Input::GetKeyDown(KeyCode::PageDown) || Input::GetKeyDown(KeyCode::PadLeftShoulder)) ShiftDown();
}

// Sets one wheel's brake torque and moves the shared slip a fraction of the way to a target. It
// runs for each wheel, so the slip moves several times in a step. Braking leads it toward 1,
// slowly while moving: from 0.5 it goes to 0.501 at speed and to 0.51 near standstill.
void VehicleControl::BrakeAndSlip(WheelComponent& w, bool rear) {
    WheelCollider& c = *w.collider;
    const float accel = demands.accel;
    const float loosen = speed > 1.0f ? 0.002f : 0.02f;
    if (accel < 0.0f) {
        slip += (1.0f - slip) * loosen;
        // A wanted speed of 0 makes DriveAndSteer cut the motor torque of any driven wheel that
        // still turns.
        engine.wantedRPM = 0.0f;
        c.brakeTorque = carSetting.brakePower;
        // Puts the wheel back to the last angle stored while rolling free, so it looks locked.
        w.rotation = w_rotate;
    } else if (demands.brake) {
        // The hand brake works on the rear axle only.
        if (!rear) return;
        if (accel > 0.0f) {
            // Throttle against the hand brake lets the tail slide: at full throttle the slip moves
            // 1% of the way to 5, from 1 to 1.04.
            slip += Mathf::Clamp01(accel * 0.01f) * (5.0f - slip);
        } else {
            slip += (1.0f - slip) * loosen;
        }
        engine.wantedRPM = 0.0f;
        c.brakeTorque = carSetting.brakePower;
        w.rotation = w_rotate;
    } else {
        c.brakeTorque = (accel == 0.0f || gearbox.NeutralGear) ? carSetting.coastingBrake : 0.0f;
        slip += (CruisingSlipTarget(speed, demands.steer) - slip) * 0.02f;
        w_rotate = w.rotation;
    }
}

void VehicleControl::SetGrip(WheelCollider& c) const {
    // Before any slip has built up the ratio would be infinite; keep the grip the wheel has.
    const float looseness = slip + slip2;
    // Written as a negated test so that a NaN is turned away as well as zero.
    if (!(looseness > 0.0f)) return;
    // More slip means less grip. At slip 1 with no contact the tyres have their full stiffness; a
    // contact that sets `slip2` to 5 leaves a sixth of it.
    const float grip = carSetting.stiffness / looseness;
    c.forwardFriction = ForwardCurve(c.forwardFriction, grip);
    WheelFrictionCurve sideways = c.sidewaysFriction;
    sideways.stiffness = grip;
    sideways.extremumSlip = std::fabs(demands.steer) + 0.2f;
    c.sidewaysFriction = sideways;
}

float VehicleControl::SurfaceGrip(const WheelCollider& c) const {
    WheelHit hit;
    if (!c.GetGroundHit(hit) || !hit.collider) return 1.0f;
    const std::string& tag = hit.collider->gameObject()->tag;
    // The first entry with a matching tag wins, so the order of the list matters when a tag
    // appears twice.
    for (const HitGround& surface : carSetting.hitGround) {
        if (surface.tag == tag) return surface.grip;
    }
    return 1.0f;
}

void VehicleControl::DriveAndSteer(WheelComponent& w, float efficiency) {
    WheelCollider& c = *w.collider;
    const float steer = demands.steer;
    const int gear = gearbox.currentGear;
    if (w.drive) {
        // No push when the wheel already turns faster than the engine wants, or when the hand
        // brake, a released pedal or neutral cuts the drive.
        if (std::fabs(c.rpm()) > std::fabs(engine.wantedRPM) || demands.brake || demands.accel == 0.0f ||
            gearbox.NeutralGear) {
            c.motorTorque = 0.0f;
        } else if (BelowSpeedLimit(gear, speed, carSetting.LimitForwardSpeed, carSetting.LimitBackwardSpeed)) {
            // Nine tenths of the last torque is carried over, so the push builds up gradually and
            // settles at ten times the fresh share: a steady 100 gives 100, 190, 271 and on toward
            // 1000.
            c.motorTorque = carSetting.gears[static_cast<size_t>(gear)] * boost.curTorque * efficiency + 0.9f * c.motorTorque;
        } else {
            c.motorTorque = 0.0f;
            // Replaces the brake torque BrakeAndSlip chose earlier in the step, which is one
            // reason this pass has to run after it.
            c.brakeTorque = 2000.0f;
        }
    }
    if (demands.brake || slip2 > 2.0f) {
        // With the hand brake on or after a hard contact the wheel closes only 2% of the gap each
        // step, so steering turns sluggish; otherwise the angle is set directly and shrinks with
        // speed.
        c.steerAngle += (steer * w.maxSteer - c.steerAngle) * 0.02f;
    } else {
        c.steerAngle = steer * w.maxSteer / SteerDivisor(speed, carSetting.maxSteerAngle);
    }
}

void VehicleControl::FixedUpdate() {
    Rigidbody* body = myRigidbody.get();
    if (!body) return;
    const float dt = Time::deltaTime();

    speed = body->velocity().magnitude() * 2.7f;
    // A sudden loss of speed, such as a crash, loosens the tyres.
    if (speed < lastSpeed - 10.0f && slip < 10.0f) slip = lastSpeed / 15.0f;
    lastSpeed = speed;
    // Contact slip fades by 0.1 a step, so 5 takes about 50 steps to go.
    if (slip2 != 0.0f) slip2 = Mathf::MoveTowards(slip2, 0.0f, 0.1f);

    body->SetCenterOfMass(carSetting.shiftCentre);
    const ConnectWheel& axles = carWheels.wheels;
    // Runs ahead of Read, so demands set by a replay are in place when they are read.
    if (demandTap) demandTap->BeforeStep(*this);
    demands.Read(controlMode, activeControl, axles.frontWheelDrive || axles.backWheelDrive);
    wheelEffects.TurnSteeringWheel(carSetting.carSteer.get(), demands.steer);
    if (carSetting.automaticGear) {
        switch (gearbox.AutomaticChange(demands.accel, speed, engine.motorRPM, demands.brake, carSetting.shiftUpRPM,
                                        carSetting.shiftDownRPM)) {
            case Gearbox::Change::up: ShiftUp(); break;
            case Gearbox::Change::down: ShiftDown(); break;
            case Gearbox::Change::none: break;
        }
    }
    // Comes after the automatic gear choice, which sees the pedal unflipped, and before the
    // lights, engine and brakes, which take a negative value as braking.
    if (gearbox.InvertsThrottle(speed, carSetting.gears)) demands.accel = -demands.accel;

    UpdateVehicleLights(carLights, demands.brake, demands.accel, speed, gearbox.currentGear);
    engine.Demand(demands.accel);

    // The boost needs second gear or higher, some speed and nearly straight steering, so it cannot
    // be used to pull away or through a tight bend.
    const bool boostAsked = demands.shift && gearbox.currentGear >= 2 && speed > 10.0f && std::fabs(demands.steer) < 0.2f;
    const WheelEffects::Driving driving{transform(),  &carSetting,    carParticles.brakeParticlePerfab.get(),
                                        carWheels.setting.Distance, speed, demands.accel, demands.brake, dt};
    float rpmSum = 0.0f;
    int rpmSamples = 0;
    for (size_t i = 0; i < wheels.size(); ++i) {
        WheelComponent& w = wheels[i];
        WheelCollider& c = *w.collider;
        if (w.drive) {
            // The hand brake frees the engine from the wheels only in reverse and first gear; in
            // higher gears the wheel speed still counts.
            const bool declutched = gearbox.NeutralGear || (demands.brake && gearbox.currentGear <= 1);
            rpmSum += VehicleEngine::WheelSample(declutched, carSetting.idleRPM, demands.accel, c.rpm());
            ++rpmSamples;
        }
        // The order matters: the slip is updated first, then turned into grip, and only then is
        // the surface under the wheel taken into account.
        BrakeAndSlip(w, w.rear);
        SetGrip(c);
        c.gripLimit = w.gripLimit * SurfaceGrip(c);
        boost.Run(boostAsked, dt, carSetting, carSounds, carParticles);
        wheelEffects.SpinWheel(w, dt);
        // One push down for each wheel in the air, so a jump comes down quickly.
        if (wheelEffects.FollowGround(w, i, driving)) body->AddForce(Vector3(0.0f, -carSetting.airborneDownforce, 0.0f));
    }

    const size_t gear =
        static_cast<size_t>(Mathf::Clamp(gearbox.currentGear, 0, static_cast<int>(carSetting.gears.size()) - 1));
    // The gear is clamped to the table, and an empty table gives a ratio of 0 without being
    // indexed.
    const float ratio = carSetting.gears.empty() ? 0.0f : carSetting.gears[gear];
    const float efficiency = engine.Turn(rpmSum, rpmSamples, ratio, efficiencyTable, efficiencyTableStep);

    // A second loop, because the efficiency depends on the speeds of all driven wheels.
    for (WheelComponent& w : wheels) DriveAndSteer(w, efficiency);
    engineAudio.Update(engine.motorRPM, demands.accel, carSetting, carSounds);
}

void VehicleControl::SoftenOtherVehicle(const Collision& collision, float slipValue) {
    VehicleControl* other = VehicleOf(collision);
    if (other && other != this) other->slip2 = slipValue;
}

void VehicleControl::OnCollisionEnter(const Collision& collision) {
    VehicleControl* other = VehicleOf(collision);
    if (!other || other == this) return;
    // Only the other vehicle's slip is written; its own callback does the same for this one. The
    // impact speed is capped at 10, so a crash at 25 loosens it no more than one at 10.
    other->slip2 = std::min(collision.relativeVelocity.magnitude(), 10.0f);
    if (Rigidbody* body = myRigidbody.get()) {
        const Vector3 spin = body->angularVelocity();
        // Halves the spin, and reverses it about the x and z axes, so a knock is less likely to
        // roll the vehicle over. The upward or downward speed is halved too.
        body->SetAngularVelocity(Vector3(-0.5f * spin.x, 0.5f * spin.y, -0.5f * spin.z));
        const Vector3 v = body->velocity();
        body->SetVelocity(Vector3(v.x, 0.5f * v.y, v.z));
    }
}

// Writes 5 again as long as the vehicles touch, so the fading in FixedUpdate takes hold only once
// they part.
void VehicleControl::OnCollisionStay(const Collision& collision) { SoftenOtherVehicle(collision, 5.0f); }

void VehicleControl::OnDrawGizmos() {
    if (Application::isPlaying() || !carSetting.showNormalGizmos) return;
    Gizmos::SetMatrix(transform()->localToWorldMatrix());
    Gizmos::SetColor(Color(1.0f, 0.0f, 0.0f, 0.5f));
    Gizmos::DrawCube(Vector3(0.0f, 1.0f / 1.5f, 0.0f), Vector3(2.5f, 2.0f, 6.0f));
    // The matrix set above already scales, so the offset is divided by the scale first: 0.8 on a
    // vehicle scaled by 2 becomes 0.4 and is drawn at 0.8. This assumes the same scale on all
    // axes.
    Gizmos::DrawSphere(carSetting.shiftCentre / transform()->lossyScale().x, 0.2f);
}
