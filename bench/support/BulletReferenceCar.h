#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>

namespace bench {

/// What a car is made of, for building it on Bullet's own ray-cast vehicle.
struct ReferenceChassis {
    float mass = 1200.0f;
    btVector3 boxHalfExtents{0.9f, 0.25f, 2.0f};
    /// The box's centre relative to the body's centre of mass.
    btVector3 boxOffset{0, 0, 0};
    /// Wheel attachment points relative to the centre of mass (front left, front right, back left, back right).
    std::array<btVector3, 4> wheels{btVector3(-0.8f, -0.25f, 1.3f), btVector3(0.8f, -0.25f, 1.3f),
                                    btVector3(-0.8f, -0.25f, -1.3f), btVector3(0.8f, -0.25f, -1.3f)};
    float wheelRadius = 0.35f;
    float suspensionTravel = 0.3f;
    float spring = 35000.0f;
    float damper = 4500.0f;
};

/// A world with one static ground shape and one car on Bullet's ray-cast vehicle, driving with a
/// fixed engine force and steer: the cost to compare our own car step with.
class BulletReferenceCar {
public:
    BulletReferenceCar(btCollisionShape& ground, const btTransform& groundPose, const ReferenceChassis& chassis,
                       btVector3 start, float drag)
        : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
          ground_(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &ground)),
          box_(chassis.boxHalfExtents) {
        world_.setGravity({0, -9.81f, 0});
        world_.getSolverInfo().m_numIterations = 10;
        ground_.setWorldTransform(groundPose);
        world_.addRigidBody(&ground_);

        compound_.addChildShape(btTransform(btQuaternion::getIdentity(), chassis.boxOffset), &box_);
        btVector3 inertia;
        compound_.calculateLocalInertia(chassis.mass, inertia);
        chassis_ = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(chassis.mass, nullptr, &compound_, inertia));
        chassis_->setWorldTransform(btTransform(btQuaternion::getIdentity(), start));
        chassis_->setActivationState(DISABLE_DEACTIVATION);
        chassis_->setDamping(drag, 0.05f);
        world_.addRigidBody(chassis_.get());

        tuning_.m_suspensionStiffness = chassis.spring / chassis.mass;
        tuning_.m_suspensionCompression = chassis.damper / chassis.mass;
        tuning_.m_suspensionDamping = chassis.damper / chassis.mass;
        tuning_.m_maxSuspensionTravelCm = chassis.suspensionTravel * 100.0f;
        tuning_.m_frictionSlip = 1.5f;
        raycaster_ = std::make_unique<btDefaultVehicleRaycaster>(&world_);
        vehicle_ = std::make_unique<btRaycastVehicle>(tuning_, chassis_.get(), raycaster_.get());
        vehicle_->setCoordinateSystem(0, 1, 2);
        for (size_t i = 0; i < chassis.wheels.size(); ++i) {
            vehicle_->addWheel(chassis.wheels[i], {0, -1, 0}, {-1, 0, 0}, chassis.suspensionTravel,
                               chassis.wheelRadius, tuning_, i < 2);
        }
        world_.addAction(vehicle_.get());
    }

    ~BulletReferenceCar() {
        world_.removeAction(vehicle_.get());
        world_.removeRigidBody(chassis_.get());
        world_.removeRigidBody(&ground_);
    }
    BulletReferenceCar(const BulletReferenceCar&) = delete;
    BulletReferenceCar& operator=(const BulletReferenceCar&) = delete;

    /// Every wheel pushes with `force` newtons; the front ones turn by `steerRadians`.
    void Drive(float force, float steerRadians) {
        for (int i = 0; i < vehicle_->getNumWheels(); ++i) vehicle_->applyEngineForce(force, i);
        vehicle_->setSteeringValue(steerRadians, 0);
        vehicle_->setSteeringValue(steerRadians, 1);
    }

    void Step(float dt) { world_.stepSimulation(dt, 0); }

    float speed() const { return chassis_->getLinearVelocity().length(); }
    float upright() const { return chassis_->getWorldTransform().getBasis().getColumn(1).y(); }

private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btRigidBody ground_;
    btBoxShape box_;
    btCompoundShape compound_;
    std::unique_ptr<btRigidBody> chassis_;
    btRaycastVehicle::btVehicleTuning tuning_;
    std::unique_ptr<btDefaultVehicleRaycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
};

}  // namespace bench
