#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
}
class SplineFormer;

/// What scales a node's tangent guides: the former's coefficient, or the node's own two.
enum class SplineTangentGuidesMode : int { Auto = 0, Manual = 1 };

/// A control node of a spline, on a scene object of its own. Between two consecutive nodes the
/// curve is the Bezier of the first's position and right guide and the second's left guide and
/// position. All geometry is held in the former's local frame.
class SplineNode : public platform::Behaviour {
    CURVED_COMPONENT(SplineNode, platform::Behaviour)

public:
    platform::Ref<::SplineFormer> SplineFormer;
    /// Extra roll of the lofted mesh at this node, in degrees.
    float AdditionalLoftAngle = 0.0f;
    SplineTangentGuidesMode TangentGuidesMode = SplineTangentGuidesMode::Auto;
    float LeftPCoefficient = 1.0f;
    float RightPCoefficient = 1.0f;

    float DistanceFromStart() const { return _distanceFromStart; }
    float DistanceToNext() const { return _distanceToNext; }
    platform::Vector3 LeftP() const { return _leftP; }
    platform::Vector3 RightP() const { return _rightP; }
    platform::Vector3 LocalPosition() const { return _localPosition; }
    int Number() const { return _number; }
    SplineNode* LeftNeighbor();
    SplineNode* RightNeighbor();

    void PrepareIfFresh();
    /// Index, scene-object order and name, local position, neighbours.
    void RecalculateBasicValues();
    void RecalculateLocalPosition();
    void RecalculateRightNeigbor();
    void RecalculateLeftNeigbor();
    void RecalculateRightP();
    void RecalculateLeftP();
    float RecalculateDistanceFromStart();
    /// The full per-node step of the former's recalculation.
    void RecalculateNeighborsValues();
    /// Cheap refresh; asks the former for a rebuild when the node moved.
    void RefreshNode();
    /// Destroys this node's object at once when no live former lists it.
    void Clean();
    /// Inserts a new node before this one and pulls the two apart along their guides.
    void Split();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnDrawGizmos() override;
    bool RunsInEditMode() const override { return true; }

    static void Bind(platform::TypeBinder<SplineNode>& b);

private:
    /// Positions of the neighbours that the general guide rule spans; around the joint of a
    /// loop, the neighbours of the other end node.
    struct Chord {
        platform::Vector3 left;
        platform::Vector3 right;
    };
    Chord NeighbourChord();
    /// The node's own coefficient in Manual mode, else the former's.
    float GuideCoefficient(float manualCoefficient) const;

    float _distanceFromStart = 0.0f;
    float _distanceToNext = 0.0f;
    platform::Vector3 _lastPostion;
    platform::Vector3 _leftP;
    platform::Vector3 _localPosition;
    int _number = 0;
    platform::Vector3 _rightP;
    bool _fresh = true;
    platform::Ref<SplineNode> _leftNeighbor;
    platform::Ref<SplineNode> _rightNeighbor;
};
