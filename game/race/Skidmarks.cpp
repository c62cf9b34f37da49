/*
 * Keeps skid trails in a ring of sections and draws them as one mesh, rewriting only what changed.
 * AddSkidMark stores a section under a running number, works out its edges from its predecessor
 * and marks the slots whose quads are affected as dirty. LateUpdate then turns the dirty slots
 * into vertex writes and grows the bounds. Reader lists tie each slot to the slots drawn from it,
 * so affected quads are found without scanning the ring. Awake must size the ring first; until
 * then AddSkidMark returns -1.
 */
#include "game/race/Skidmarks.h"

#include <algorithm>

#include "game/race/WheelSkidmarks.h"
#include "platform/physics/WheelCollider.h"
#include "platform/math/Bounds.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void Skidmarks::Bind(TypeBinder<Skidmarks>& b) {
    b.Field("maxMarks", &Skidmarks::maxMarks, 1, Skidmarks::kMostMarks)
        .Field("markWidth", &Skidmarks::markWidth, 0, 10)
        .Field("groundOffset", &Skidmarks::groundOffset, 0, 1)
        .Field("minDistance", &Skidmarks::minDistance, 0, 100)
        .Field("indexShift", &Skidmarks::indexShift, -65536, 65536);
}

void Skidmarks::Awake() {
    // Sections, the lists of who reads whom and the mesh are all sized once, here, and reused in
    // place for the life of the scene.
    const auto size = static_cast<size_t>(std::max(maxMarks, 1));
    // At least one slot, because SlotIndex takes a remainder by the ring size.
    skidmarks.assign(size, markSection{});
    firstReader_.assign(size, -1);
    nextReader_.assign(size, -1);
    previousReader_.assign(size, -1);
    readsFrom_.assign(size, -1);
    dirty_.assign(size, 0);
    dirtySlots_.clear();
    // The dirty flags let a slot into this list only once, so it never outgrows the reserve.
    dirtySlots_.reserve(size);
    // Room for the longest possible run, the whole ring, at four vertices a slot.
    runVertices_.reserve(4 * size);
    runNormals_.reserve(4 * size);
    runTangents_.reserve(4 * size);
    runColors_.reserve(4 * size);
    auto* filter = GetComponent<MeshFilter>();
    if (!filter) return;
    if (!filter->sharedMesh) {
        auto mesh = std::make_shared<Mesh>("Skidmarks");
        mesh->dynamic = true;
        mesh->dontSave = true;
        filter->SetMesh(mesh);
    }
    LayOutMesh(*filter->mesh());
}

void Skidmarks::Start() {
    // Sections are stored in world coordinates while the mesh is drawn in this object's frame.
    if (transform()->position().sqrMagnitude() >= 1e-10f) transform()->SetPosition(Vector3::zero());
}

// With 1024 slots, number 1030 lands in slot 6. Adding the size keeps negative numbers in range:
// after five marks AddSkidMark asks for -1019, which gives slot 5.
int Skidmarks::SlotIndex(int runningNumber) const {
    const int size = static_cast<int>(skidmarks.size());
    return ((runningNumber % size) + size) % size;
}

Skidmarks::markSection& Skidmarks::SlotOf(int runningNumber) {
    return skidmarks[static_cast<size_t>(SlotIndex(runningNumber))];
}

// The first test rules out slots not yet written, whose default lastIndex of 0 would pass for a
// predecessor. The last one also rules out the oldest section: with 4 slots and numMarks at 6 the
// ring holds 2 to 5, and only predecessors from 3 up count.
bool Skidmarks::YieldsQuad(int slot) const {
    const int size = static_cast<int>(skidmarks.size());
    const int lastIndex = skidmarks[static_cast<size_t>(slot)].lastIndex;
    // A quad needs its predecessor still in the ring.
    return slot < std::min(numMarks, size) && lastIndex != -1 && lastIndex > numMarks - size;
}

// Puts the slot at the head of its predecessor's reader list in constant time. The slot must not
// be in a list already, which is why AddSkidMark calls Unlink first.
void Skidmarks::Link(int slot, int predecessorSlot) {
    const auto at = static_cast<size_t>(slot);
    const int next = firstReader_[static_cast<size_t>(predecessorSlot)];
    readsFrom_[at] = predecessorSlot;
    previousReader_[at] = -1;
    nextReader_[at] = next;
    if (next != -1) previousReader_[static_cast<size_t>(next)] = slot;
    firstReader_[static_cast<size_t>(predecessorSlot)] = slot;
}

// Takes the slot out of the list it sits in, if any. Its own next and previous entries go stale
// here; Link rewrites both before they are used again.
void Skidmarks::Unlink(int slot) {
    const auto at = static_cast<size_t>(slot);
    const int from = readsFrom_[at];
    if (from == -1) return;
    const int previous = previousReader_[at];
    const int next = nextReader_[at];
    // Without a previous reader the slot heads the list, so the head itself moves on.
    if (previous == -1) {
        firstReader_[static_cast<size_t>(from)] = next;
    } else {
        nextReader_[static_cast<size_t>(previous)] = next;
    }
    if (next != -1) previousReader_[static_cast<size_t>(next)] = previous;
    readsFrom_[at] = -1;
}

void Skidmarks::MarkDirty(int slot) {
    char& flag = dirty_[static_cast<size_t>(slot)];
    if (flag) return;
    flag = 1;
    dirtySlots_.push_back(slot);
}

// The list goes by slot, not by section, so it can still hold readers of a section since
// overwritten; `onlyOfNumber` narrows it to the readers of one running number.
void Skidmarks::MarkReadersDirty(int predecessorSlot, bool onlyOfNumber, int runningNumber) {
    for (int reader = firstReader_[static_cast<size_t>(predecessorSlot)]; reader != -1;
         reader = nextReader_[static_cast<size_t>(reader)]) {
        if (!onlyOfNumber || skidmarks[static_cast<size_t>(reader)].lastIndex == runningNumber) MarkDirty(reader);
    }
}

int Skidmarks::AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int lastIndex) {
    intensity = std::min(intensity, 1.0f);
    if (intensity < 0.0f || skidmarks.empty()) return -1;

    const int slot = SlotIndex(numMarks);
    markSection& c = skidmarks[static_cast<size_t>(slot)];
    // The section about to be overwritten may still sit in its old predecessor's list; left there,
    // the Link below would tangle the two lists.
    Unlink(slot);
    c.pos = pos + normal * groundOffset;
    c.normal = normal;
    c.intensity = intensity;
    c.lastIndex = lastIndex;

    if (lastIndex != -1) {
        const int from = SlotIndex(lastIndex);
        markSection& p = skidmarks[static_cast<size_t>(from)];
        // The direction of travel crossed with the surface normal points across the trail. The
        // default width of 0.275 puts each edge 0.1375 from the centre.
        const Vector3 across = Vector3::Normalize(Vector3::Cross(c.pos - p.pos, normal));
        const Vector3 halfWidth = across * (markWidth * 0.5f);
        c.posl = c.pos + halfWidth;
        c.posr = c.pos - halfWidth;
        c.tangent = Vector4(across.x, across.y, across.z, 1.0f);
        if (p.lastIndex == -1) {
            // The trail's first quad is degenerate: both ends sit on the second section's centre.
            p.tangent = c.tangent;
            p.posl = c.pos + halfWidth;
            p.posr = c.pos - halfWidth;
            // Other sections chained to the same start draw from the edges just moved. The new
            // slot is not linked yet and is marked separately below.
            MarkReadersDirty(from, false, 0);
        }
        Link(slot, from);
    }
    MarkDirty(slot);
    MarkReadersDirty(slot, false, 0);  // whatever read the section this one overwrote
    updated = true;
    const int number = numMarks++;
    // Quads whose predecessor is now the oldest section in the ring are no longer drawn.
    const int oldest = numMarks - static_cast<int>(skidmarks.size());
    // The oldest section's slot is the one the next mark overwrites. Until the ring is full
    // `oldest` is negative and matches no linked reader.
    MarkReadersDirty(SlotIndex(oldest), true, oldest);
    return number;
}

void Skidmarks::LateUpdate() {
    if (!skidmake) {
        FitWheelSkidmarks();
        skidmake = true;
    }
    if (!updated) return;
    // Cleared even when there is no mesh filter; the dirty slots then stay listed until a later
    // mark sets the flag again.
    updated = false;
    auto* filter = GetComponent<MeshFilter>();
    if (!filter) return;
    MeshPtr mesh = filter->mesh();
    // A mesh of another size is laid out afresh, which marks every filled slot dirty and so brings
    // back the marks made so far.
    if (mesh->vertexCount() != 4 * static_cast<int>(skidmarks.size())) LayOutMesh(*mesh);
    WriteDirtyQuads(*mesh);
}

// Runs once, guarded by `skidmake`, so it reaches only the colliders found at that moment.
void Skidmarks::FitWheelSkidmarks() {
    Scene* scene = gameObject()->scene();
    if (!scene) return;
    for (WheelCollider* wheel : scene->FindObjectsOfType<WheelCollider>()) {
        wheel->gameObject()->AddComponent<WheelSkidmarks>();
    }
}

// A quad's corners run predecessor left, predecessor right, own left, own right, the order
// FillQuad writes them in. Slot 1 starts at vertex 4 and gets the triangles 4-6-5 and 6-7-5.
void Skidmarks::LayOutMesh(Mesh& mesh) {
    const size_t quads = skidmarks.size();
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    uvs.reserve(quads * 4);
    triangles.reserve(quads * 6);
    for (size_t q = 0; q < quads; ++q) {
        const int k = static_cast<int>(q * 4);
        uvs.insert(uvs.end(), {Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f), Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f)});
        triangles.insert(triangles.end(), {k, k + 2, k + 1, k + 2, k + 3, k + 1});
    }
    mesh.Clear();
    mesh.SetVertices(std::vector<Vector3>(quads * 4));
    mesh.SetNormals(std::vector<Vector3>(quads * 4));
    mesh.SetTangents(std::vector<Vector4>(quads * 4));
    mesh.SetTriangles(std::move(triangles));
    mesh.SetColors(std::vector<Color>(quads * 4, Color(0.0f, 0.0f, 0.0f, 0.0f)));
    mesh.SetUV(std::move(uvs));
    meshBounded_ = false;
    const int filled = std::min(numMarks, static_cast<int>(quads));
    // The vertices were just reset, so the slots written so far must be filled again.
    for (int slot = 0; slot < filled; ++slot) MarkDirty(slot);
}

// `at` is an offset into the run buffers, not into the mesh.
void Skidmarks::FillQuad(int slot, size_t at) {
    if (!YieldsQuad(slot)) {
        // Four corners at one point give triangles without area, so the slot draws nothing while
        // the mesh keeps its layout.
        std::fill_n(runVertices_.begin() + static_cast<std::ptrdiff_t>(at), 4, Vector3::zero());
        std::fill_n(runNormals_.begin() + static_cast<std::ptrdiff_t>(at), 4, Vector3::zero());
        std::fill_n(runTangents_.begin() + static_cast<std::ptrdiff_t>(at), 4, Vector4());
        std::fill_n(runColors_.begin() + static_cast<std::ptrdiff_t>(at), 4, Color(0.0f, 0.0f, 0.0f, 0.0f));
        return;
    }
    const markSection& c = skidmarks[static_cast<size_t>(slot)];
    const markSection& p = SlotOf(c.lastIndex);
    // Intensity travels as vertex alpha, so it can blend along the quad from one section to the
    // next.
    const Color before(0.0f, 0.0f, 0.0f, p.intensity);
    const Color after(0.0f, 0.0f, 0.0f, c.intensity);
    const Vector3 vertices[4] = {p.posl, p.posr, c.posl, c.posr};
    const Vector3 normals[4] = {p.normal, p.normal, c.normal, c.normal};
    const Vector4 tangents[4] = {p.tangent, p.tangent, c.tangent, c.tangent};
    const Color colors[4] = {before, before, after, after};
    std::copy_n(vertices, 4, runVertices_.begin() + static_cast<std::ptrdiff_t>(at));
    std::copy_n(normals, 4, runNormals_.begin() + static_cast<std::ptrdiff_t>(at));
    std::copy_n(tangents, 4, runTangents_.begin() + static_cast<std::ptrdiff_t>(at));
    std::copy_n(colors, 4, runColors_.begin() + static_cast<std::ptrdiff_t>(at));
}

// Sorting lets neighbouring slots share a write: dirty slots 7, 3 and 4 become one run of eight
// vertices from vertex 12 and one of four from vertex 28.
void Skidmarks::WriteDirtyQuads(Mesh& mesh) {
    std::sort(dirtySlots_.begin(), dirtySlots_.end());
    bool grew = false;
    Vector3 lo, hi;
    for (size_t begin = 0; begin < dirtySlots_.size();) {
        // One write per run of neighbouring slots.
        size_t end = begin + 1;
        while (end < dirtySlots_.size() && dirtySlots_[end] == dirtySlots_[end - 1] + 1) ++end;
        const int first = dirtySlots_[begin];
        const size_t vertices = (end - begin) * 4;
        runVertices_.resize(vertices);
        runNormals_.resize(vertices);
        runTangents_.resize(vertices);
        runColors_.resize(vertices);
        for (size_t i = begin; i < end; ++i) {
            const int slot = dirtySlots_[i];
            const size_t at = (i - begin) * 4;
            FillQuad(slot, at);
            dirty_[static_cast<size_t>(slot)] = 0;
            // Empty quads sit at the origin and would stretch the box to reach it.
            if (!YieldsQuad(slot)) continue;
            for (size_t v = at; v < at + 4; ++v) {
                lo = grew ? Vector3::Min(lo, runVertices_[v]) : runVertices_[v];
                hi = grew ? Vector3::Max(hi, runVertices_[v]) : runVertices_[v];
                grew = true;
            }
        }
        mesh.WriteVertices(first * 4, {runVertices_, runNormals_, runTangents_, runColors_, {}});
        begin = end;
    }
    dirtySlots_.clear();
    if (!grew) return;
    // The box only grows: old trails may leave it larger than the drawn marks, never smaller.
    Bounds box;
    box.SetMinMax(lo, hi);
    // After a fresh layout the first box replaces the mesh's bounds; later ones extend them.
    if (meshBounded_) {
        mesh.EncapsulateBounds(box);
    } else {
        mesh.SetBounds(box);
        meshBounded_ = true;
    }
}
