// The occlusion detector: its pool, references, query and the answers it
// gives the objects that own it.
#include <algorithm>
#include <cmath>

#include "platform/render_device.h"
#include "render/context/camera.h"
#include "render/context/internal/block_pool.h"
#include "render/context/render_random.h"
#include "render/device/render_device.h"
#include "render/effect/internal/occlusion_state.h"
#include "render/effect/occlusion.h"
#include "render/internal/render_settings.h"
#include "render/mesh/poly_mesh.h"

namespace xRender::xOcclusion {
namespace {

using ePool = xRender::xInternal::eBlockPool<eDetector, 512>;

// Decides when a detector asks the device again and what it answers meanwhile. NeedUpdate comes
// first in a frame and stamps it; when it returns true, Culled queues the box and returns the last
// known answer, which starts as visible. Each queued record holds a counted reference, so a
// detector outlives its owner's Release until the layer has dealt with the record. B_ISSUED keeps
// Culled from queuing a second box while an answer is pending.
ePool& Pool()
{
    static ePool pool;
    return pool;
}
// The first block exists once the library is loaded.
const ePool& poolAtLoad = Pool();

}  // namespace

namespace xInternal {

// A negative setting reads as 0, because SpreadDraw casts the count to unsigned for its modulo.
int VisibleFrames() { return std::max(0, xRender::xInternal::occlusionVisibleFrames.Value()); }

int SpreadDraw(int frames)
{
    // Avoids a modulo by zero. Otherwise the result lies in 0 to frames - 1: a draw of 37 over 10
    // frames gives 7.
    if (frames == 0)
        return 0;
    // Drawing is never allowed to move the game's synchronised sequence.
    const eRenderRandom scope;
    return static_cast<int>(xRnd::randomizer->Next() % static_cast<uint32_t>(frames));
}

}  // namespace xInternal

void* eDetector::operator new(size_t) { return Pool().Allocate(); }
void* eDetector::operator new(size_t, int, const char*, int) { return Pool().Allocate(); }
void eDetector::operator delete(void* pointer) { Pool().Free(pointer); }
void eDetector::operator delete(void* pointer, int, const char*, int) { Pool().Free(pointer); }

eDetector::eDetector()
{
    Init();
    xInternal::State().detectors.push_back(this);
}

eDetector::~eDetector()
{
    ReleaseQuery();
    auto& list = xInternal::State().detectors;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void eDetector::Init()
{
    // The pointer is overwritten without giving a query back, so Init suits only a detector that
    // holds none.
    query_ = nullptr;
    lastFrame_ = 0;
    nextCheck_ = 0;
    bits_ = (bits_ & ~(B_ISSUED | B_HIDDEN_WHEN_ISSUED)) | B_VISIBLE;
}

void eDetector::Release()
{
    if (--references_ == 0)
        delete this;
}

void eDetector::AllocateQuery()
{
    if (query_ != nullptr)
        return;
    auto& pool = xInternal::State().freeQueries;
    if (!pool.empty()) {
        query_ = pool.back();
        pool.pop_back();
        return;
    }
    if (dev == nullptr)
        return;
    IDirect3DQuery9* query = nullptr;
    // On failure query_ stays null, and the layer later drops the queued record instead of drawing
    // it.
    if (dev->Device()->CreateQuery(D3DQUERYTYPE_OCCLUSION, &query) == D3D_OK && query != nullptr) {
        query_ = query;
        ++queriesAllocated;
    }
}

void eDetector::ReleaseQuery()
{
    if (query_ == nullptr)
        return;
    bits_ &= ~B_ISSUED;
    xInternal::GiveBack(query_);
    query_ = nullptr;
}

void eDetector::Queue(const xGeometry::eBoxGeneric<Vec3>& box, const Matrix34& world)
{
    xInternal::eQueryBox record{Matrix44(xMath::xMatrix::ID), this};
    Vec3 size = box.max;
    size -= box.min;
    // Scale, then centre, then world: a box from (0,0,0) to (2,4,6) gets scale (2,4,6) and centre
    // (1,2,3), which fits a cube of side 1 around the origin.
    record.matrix.SetScale(size);
    record.matrix.Translate(box.Center());
    record.matrix.PostMultiply(world);
    Capture();
    xInternal::State().queued.push_back(record);
}

void eDetector::IssueQuery(const xGeometry::eBoxGeneric<Vec3>& box, const Matrix34& world)
{
    AllocateQuery();
    Queue(box, world);
    bits_ |= B_ISSUED;
}

bool eDetector::NeedUpdate()
{
    if (xRender::xInternal::occlusionStopIssuing.Value())
        return (bits_ & B_VISIBLE) == 0;
    const int previous = lastFrame_;
    lastFrame_ = renderFrame;
    // A visible detector with no answer pending rests until nextCheck_. lastFrame_ is stamped
    // before this return, so resting frames don't count as a gap below.
    if ((bits_ & B_ISSUED) == 0 && (bits_ & B_VISIBLE) != 0 && lastFrame_ < nextCheck_)
        return false;
    // Expects one call a frame: a second call in the same frame finds previous equal to lastFrame_
    // and falls into the gap branch.
    if (previous == lastFrame_ - 1)
        return true;
    // Back after at least one frame unasked: visible until asked again.
    bits_ |= B_VISIBLE;
    nextCheck_ = previous + xInternal::SpreadDraw(xInternal::VisibleFrames()) / 2;
    ReleaseQuery();
    return false;
}

bool eDetector::Culled(const xGeometry::eBoxGeneric<Vec3>& box)
{
    const xGeometry::ePlaneGeneric<Vec3>& near = cameraPerspective->Frustum().planes[xGeometry::eFrustum::eNear];
    const Vec3 centre = box.Center();
    Vec3 half = box.max;
    half -= box.min;
    half.Scale(0.5f);
    // Distance of the box's furthest corner along the near plane's normal. A centre at -3 with
    // projected half extents of 4 gives 1, so the box crosses the plane; its front faces could be
    // clipped away and it would wrongly count as hidden.
    const float reach = near.Distance(centre) + std::fabs(half.x * near.normal.x) +
                        std::fabs(half.y * near.normal.y) + std::fabs(half.z * near.normal.z);
    if (reach > 0) {
        // The camera stands in the box or next to it.
        bits_ |= B_VISIBLE;
        ReleaseQuery();
        return false;
    }
    if ((bits_ & B_VISIBLE) != 0) {
        const int frames = xInternal::VisibleFrames();
        // Spreads the rechecks of visible objects over different frames: with 10 frames the next
        // one falls 5 to 14 frames after lastFrame_. Hidden objects get no such rest.
        nextCheck_ = frames / 2 + lastFrame_ + xInternal::SpreadDraw(frames);
    }
    if ((bits_ & B_ISSUED) == 0) {
        AllocateQuery();
        Queue(box, Matrix34::ID);
        bits_ |= B_ISSUED;
        bits_ = (bits_ & B_VISIBLE) != 0 ? bits_ & ~B_HIDDEN_WHEN_ISSUED : bits_ | B_HIDDEN_WHEN_ISSUED;
    }
    // This is the last answer read, not one for the box just queued.
    return (bits_ & B_VISIBLE) == 0;
}

bool eDetector::Culled(const Vec3& centre, float radius)
{
    if ((bits_ & B_ISSUED) == 0) {
        AllocateQuery();
        const Vec3 reach(radius, radius, radius);
        xGeometry::eBoxGeneric<Vec3> box{centre, centre};
        // The sphere's bounding box: centre (10,0,0) and radius 2 give (8,-2,-2) to (12,2,2).
        box.min -= reach;
        box.max += reach;
        Queue(box, Matrix34::ID);
        bits_ = (bits_ & ~B_HIDDEN_WHEN_ISSUED) | B_ISSUED;
    }
    return (bits_ & B_VISIBLE) == 0;
}

}  // namespace xRender::xOcclusion
