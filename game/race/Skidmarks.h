#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
class Mesh;
}

/// The scene's one store of skid-mark sections: a fixed ring shared by every wheel of every
/// vehicle, drawn as one mesh on this object. Fits a WheelSkidmarks on each wheel collider on its
/// first frame.
///
/// The mesh has one quad per slot of the ring, in slot order, laid out once; a slot without a quad
/// to draw holds four copies of the origin. A frame rewrites only the quads its new sections
/// touched: the new sections' own, those drawn from a section whose edges the new one moved, and
/// those whose predecessor just became too old. Sections are written through AddSkidMark only.
class Skidmarks : public platform::Behaviour {
    CURVED_COMPONENT(Skidmarks, platform::Behaviour)

public:
    /// One slice across a trail, in world coordinates.
    struct markSection {
        platform::Vector3 pos;
        platform::Vector3 normal;
        platform::Vector4 tangent;
        platform::Vector3 posl;
        platform::Vector3 posr;
        float intensity = 0.0f;
        /// Running number of the previous section of the same trail; -1 starts a trail.
        int lastIndex = 0;
    };

    static void Bind(platform::TypeBinder<Skidmarks>& b);

    /// The largest ring scene data may ask for (about 5 MB of sections); a ring needs one slot.
    static constexpr int kMostMarks = 65536;

    int maxMarks = 1024;
    float markWidth = 0.275f;
    float groundOffset = 0.02f;
    float minDistance = 0.1f;
    int indexShift = 0;
    int numMarks = 0;
    std::vector<markSection> skidmarks;
    bool updated = false;
    bool skidmake = false;

    /// Adds a section at the contact `pos`, chained to `lastIndex` (-1 starts a trail). Returns the
    /// new section's running number, or -1 when nothing was added.
    int AddSkidMark(platform::Vector3 pos, platform::Vector3 normal, float intensity, int lastIndex);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void FitWheelSkidmarks();
    markSection& SlotOf(int runningNumber);
    int SlotIndex(int runningNumber) const;
    bool YieldsQuad(int slot) const;

    // Which slots draw their quad from a given slot's section: one list per slot, threaded through
    // `nextReader_` and `previousReader_`, so that nothing is allocated after Awake.
    void Link(int slot, int predecessorSlot);
    void Unlink(int slot);
    void MarkDirty(int slot);
    void MarkReadersDirty(int predecessorSlot, bool onlyOfNumber, int runningNumber);

    void LayOutMesh(platform::Mesh& mesh);
    void WriteDirtyQuads(platform::Mesh& mesh);
    void FillQuad(int slot, size_t at);

    std::vector<int> firstReader_;
    std::vector<int> nextReader_;
    std::vector<int> previousReader_;
    std::vector<int> readsFrom_;
    std::vector<char> dirty_;
    std::vector<int> dirtySlots_;
    bool meshBounded_ = false;
    // One run of quads on its way into the mesh.
    std::vector<platform::Vector3> runVertices_;
    std::vector<platform::Vector3> runNormals_;
    std::vector<platform::Vector4> runTangents_;
    std::vector<platform::Color> runColors_;
};
