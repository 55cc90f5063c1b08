#pragma once
// Occlusion queries: an object that wants to know whether other geometry
// hides it owns a detector, which draws the object's box through a device
// query with colour writes off and keeps a visible bit that its owners read
// without waiting. The boxes of a frame are drawn by the "occlusion_test"
// layer; the scene reads the answers back once a frame, at the start of its
// paint, and gives every query back when a scene goes.
//
//     auto* detector = new xRender::xOcclusion::eDetector;
//     bool hidden = detector->NeedUpdate() && detector->Culled(box);
//     ...
//     xRender::xOcclusion::Checkup();      // first thing in the next paint
//     detector->Release();                 // a queued box keeps it alive
#include <cstddef>
#include <cstdint>

#include "geometry/box.h"
#include "geometry/matrix34.h"
#include "geometry/vec3.h"
#include "render/context/layer_space.h"
#include "render/render_api.h"

class IDirect3DQuery9;

namespace xRender::xOcclusion {

class RENDER_API eDetector {
public:
    enum : uint32_t {
        B_ISSUED = 1u << 16,
        B_VISIBLE = 1u << 17,
        B_HIDDEN_WHEN_ISSUED = 1u << 18,
    };

    // One reference; visible, nothing issued; listed.
    eDetector();
    // Gives its query back and leaves the list.
    ~eDetector();
    eDetector(const eDetector& other) = default;
    eDetector& operator=(const eDetector& other) = default;

    // Cells of the detectors' own pool; null is ignored.
    static void* operator new(size_t size);
    static void* operator new(size_t size, int, const char*, int);
    static void* operator new(size_t, void* place) { return place; }
    static void operator delete(void* pointer);
    static void operator delete(void* pointer, int, const char*, int);

    void Capture() { ++references_; }
    bool Shared() const { return references_ > 1; }
    // At 0 the detector is destroyed and its cell goes back to the pool.
    void Release();
    uint16_t References() const { return references_; }

    IDirect3DQuery9* Query() const { return query_; }
    uint32_t Bits() const { return bits_; }
    // What a read answer says.
    void SetVisible(bool visible) { bits_ = visible ? bits_ | B_VISIBLE : bits_ & ~B_VISIBLE; }
    int NextCheck() const { return nextCheck_; }
    // A query from the free pool or a new one; none after a failure.
    void AllocateQuery();
    // Clears the issued bit and gives the query back: to the busy queries
    // while the device still works on it, else to the free pool.
    void ReleaseQuery();

    // Whether the caller must test the box this frame (false: visible).
    bool NeedUpdate();
    // Queues the box (world space) unless one is issued; true when the
    // last answer was hidden. A box through the camera's near plane is
    // visible at once.
    bool Culled(const xGeometry::eBoxGeneric<Vec3>& box);
    bool Culled(const Vec3& centre, float radius);

protected:
    void Init();
    void IssueQuery(const xGeometry::eBoxGeneric<Vec3>& box, const Matrix34& world);

private:
    void Queue(const xGeometry::eBoxGeneric<Vec3>& box, const Matrix34& world);

    IDirect3DQuery9* query_ = nullptr;
    int lastFrame_ = 0;
    int nextCheck_ = 0;
    uint16_t references_ = 1;
    uint32_t bits_ = 0;
};

// Reads back the results of the queries issued in earlier frames.
RENDER_API void Checkup();
// Every listed detector gives its query back; the list is emptied.
RENDER_API void OnSceneDone();
// The device start-up's and shut-down's parts: the test query, the cube,
// the query pool and the shaders; everything given back.
RENDER_API void CreateDeviceObjects();
RENDER_API void ReleaseDeviceObjects();

// Whether the device answers occlusion queries and culling is allowed, and
// how many queries were made since the device objects were.
RENDER_API extern bool cullingAvailable;
RENDER_API extern int queriesAllocated;

}  // namespace xRender::xOcclusion

namespace xRender {

// "occlusion_test": draws the frame's queued boxes, each inside its query.
class RENDER_API eLayerOcclusionTest : public eLayer3d {
public:
    using eLayer3d::eLayer3d;
    // Whether boxes are queued.
    bool NeedRender() const override;
    void Render() override;
    void RenderBefore() override;
};

}  // namespace xRender
