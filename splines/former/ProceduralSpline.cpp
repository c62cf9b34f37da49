/*
 * Sizes a former's chain of nodes and lays it on a sine wave in the world's x-z plane. UpdateNodes
 * runs from Start and is also bound by name. It corrects the node count before it places anything,
 * so new nodes get their place in the same pass, and it ends by flagging the former for a rebuild.
 */
#include "splines/former/ProceduralSpline.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"
#include "splines/former/SplineFormer.h"

using namespace platform;

namespace Assets::Curvato::Demos::Scripts {

void ProceduralSpline::Bind(TypeBinder<ProceduralSpline>& b) {
    b.Field("_nodesNumber", &ProceduralSpline::_nodesNumber, 2, 1000)
        .Field("_step", &ProceduralSpline::_step, 0.001, 100)
        .Field("_scale", &ProceduralSpline::_scale, 0, 10000)
        .Field("_sf", &ProceduralSpline::_sf)
        .Method("UpdateNodes", &ProceduralSpline::UpdateNodes);
}

void ProceduralSpline::Start() { UpdateNodes(); }

void ProceduralSpline::UpdateNodes() {
    if (!_sf) _sf = GetComponent<SplineFormer>();
    SplineFormer& former = *_sf;
    // A negative count trims to none; the former's repair then restores its minimum chain.
    const size_t wanted = static_cast<size_t>(std::max(_nodesNumber, 0));
    // Each removal shifts the later entries down, so index `wanted` is read again until the tail
    // is gone.
    while (former.Nodes.size() > wanted) {
        SplineNode* node = former.Nodes[wanted].get();
        former.RemoveNodeImmediately(node);
        if (node) GameObject::Destroy(node->gameObject());
    }
    while (former.Nodes.size() < wanted) former.AddNodeImmediately(nullptr);

    constexpr float kPi = 3.1415927f;
    // With _step 0.25 and _scale 5, node 2 has a = pi/2 and lands at about (5, 0, 7.85).
    for (size_t i = 0; i < former.Nodes.size(); ++i) {
        SplineNode* node = former.Nodes[i].get();
        if (!node) continue;
        const float a = static_cast<float>(i) * kPi * _step;
        node->transform()->SetPosition({_scale * std::sin(a), 0.0f, _scale * a});
    }
    former.InvalidateMesh();
}

}  // namespace Assets::Curvato::Demos::Scripts
