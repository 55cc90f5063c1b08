// One tracer: its block, its marks on the ground and its texture scrolling.
#include <cmath>

#include "base/debug.h"
#include "features/tracks.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "render/mesh/poly_mesh.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene_static_sprites.h"
#include "scene/view/view_poly.h"

namespace xEntity {

namespace {

// While tracing, marks are laid on the land at even steps along a bone's path, and a mesh's
// texture is scrolled by the distance given. Loading fills in bone names and sizes, and
// OnSkeletonChange turns the names into pointers, which Trace and Scroll rely on. It must
// therefore run again whenever the skeleton changes. Between calls Trace keeps its progress in
// lastMark and Scroll in textureOffset.
constexpr xDebug::eWhere kInvalidStep{"chassis_trace", 41};
constexpr xDebug::eWhere kInvalidLength{"chassis_trace", 42};
// Steps and lengths at or below this stop the marks or scroll without end.
constexpr float kSmallest = 0.00001f;

// The number of the item, refused at or below the smallest.
float Positive(xIo::xSdl::eReaderIterator& item, const xDebug::eWhere& where, const char* text)
{
    float value = 0;
    item >> value;
    // Negated so that NaN is refused along with zero and negative numbers.
    if (!(value > kSmallest))
        xDebug::Error(where, text);
    return value;
}

// The mesh of the first poly view under bone, depth first.
xRender::xPolyMesh::ePolyMesh* FirstPolyMesh(const xBone::eBone* bone)
{
    for (eView* view : bone->Views())
        if (auto* poly = dynamic_cast<ePolyView*>(view))
            return poly->Mesh();
    for (const xBone::eBone* child : bone->Childs())
        if (auto* mesh = FirstPolyMesh(child))
            return mesh;
    return nullptr;
}

// An unset name gives null without a search, so a track may leave any of its bones out.
xBone::eBone* FindBone(xBone::eBone* root, const eTag& name)
{
    return root && !name.empty() ? root->Find(name) : nullptr;
}

}  // namespace

eTrack::eTrack(const eTrack& other) : eResource() { CopyData(other); }

eTrack::~eTrack() = default;

// Settings and the texture offset are copied, but not the bone pointers, the mesh or the tracing
// state. A copy therefore needs its own OnSkeletonChange before it can mark or scroll.
void eTrack::CopyData(const eTrack& other)
{
    name = other.name;
    enabled = other.enabled;
    view = other.view;
    tracerBone = other.tracerBone;
    step = other.step;
    scrollerBone = other.scrollerBone;
    textureLength = other.textureLength;
    textureOffset = other.textureOffset;
    animatorBone = other.animatorBone;
    animation = other.animation;
    animatorLength = other.animatorLength;
}

void eTrack::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    xIo::xSdl::eReader& reader = item.Reader();
    // One loop reads all three blocks, and these two flags choose the member: "bone" goes to the
    // block's own bone, "length" to the scroller or the animator.
    const bool tracer = item.IsKey("tracer"), scroller = item.IsKey("texturescroller");
    if (!tracer && !scroller && !item.IsKey("textureanimator"))
        return;
    for (xIo::xSdl::eReaderIterator it = reader.begin(); it != reader.end(); ++it) {
        string text;
        if (it.IsKey("bone")) {
            it >> text;
            (tracer ? tracerBone : scroller ? scrollerBone : animatorBone) = eTag(text);
        } else if (tracer && it.IsKey("view")) {
            it >> text;
            view = xIo::eResourceName(text);
        } else if (tracer && it.IsKey("step")) {
            step = Positive(it, kInvalidStep, "Invalid tracer step");
        } else if (!tracer && it.IsKey("length")) {
            (scroller ? textureLength : animatorLength) = Positive(it, kInvalidLength, "Invalid texture length");
        } else if (!tracer && !scroller && it.IsKey("animation")) {
            it >> text;
            animation = eTag(text);
        }
    }
}

void eTrack::MakeInstance(const eResource* source, unsigned long key)
{
    eResource::MakeInstance(source, key);
    // The cast is unchecked: source must be an eTrack and not null.
    CopyData(*static_cast<const eTrack*>(source));
}

eResource* eTrack::NewObject(unsigned long) const { return new eTrack; }

void eTrack::OnSkeletonChange(xBone::eBone* root)
{
    const xBone::eBone* scroller = FindBone(root, scrollerBone);
    scrollerMesh = scroller ? FirstPolyMesh(scroller) : nullptr;
    animatorBonePtr = FindBone(root, animatorBone);
    tracerBonePtr = FindBone(root, tracerBone);
    // Trace uses the bone without a test while tracing is set, so losing the bone has to end the
    // tracing.
    if (!tracerBonePtr)
        tracing = false;
}

// The first call with on set only notes where the bone stands and lays no mark. Switching off ends
// the run, so the way covered until the next start is not filled with marks.
int eTrack::Trace(bool on)
{
    if (!tracing) {
        if (on && tracerBonePtr) {
            tracing = true;
            lastMark = tracerBonePtr->Position();
        }
        return 0;
    }
    if (!on) {
        tracing = false;
        return 0;
    }
    Vec3 direction = tracerBonePtr->Position() - lastMark;
    // No offset to speak of gives the world's Z axis and no distance.
    float distance = direction.Unify();
    int marks = 0;
    // The last mark advances by whole steps and not to the bone, so the rest counts towards the
    // next call. With a step of 2 and 5 covered, marks fall at 2 and 4 and 1 remains. A distance
    // of exactly one step still waits.
    for (; distance > step; distance -= step, ++marks) {
        // A copy is scaled, because the direction must keep its unit length for the next pass.
        lastMark += Vec3(direction).Scale(step);
        DropMark();
    }
    return marks;
}

void eTrack::DropMark() const
{
    // Trace has moved lastMark already, so a disabled track advances without marks and lays no
    // backlog once it is enabled.
    if (!enabled || !tracerBonePtr || view.empty())
        return;
    Matrix34 placement = tracerBonePtr->MatrixWorld();
    // The orientation is the bone's, but the mark lies at the step's point and at the height of
    // the land there.
    placement.Position() = Vec3(lastMark.x, lastMark.y, xScene::LandAltitude(Vec2(lastMark.x, lastMark.y)));
    const xBone::eBone* root = tracerBonePtr->Root();
    // A root that is not a skeleton has no owner to give, and the sprite is then added with null.
    xEntity::eEntity* owner = root->IsSkeleton() ? static_cast<const eSkeleton*>(root)->Owner() : nullptr;
    xScene::AddStaticSprite(owner, view, placement, true, true);
}

void eTrack::Scroll(float distance)
{
    if (!scrollerMesh)
        return;
    // Dropping the whole turns keeps the offset between -1 and 1, so it does not lose precision
    // over a long way. An offset of 0.75 with a distance of 3 and a length of 2 makes 2.25 and
    // leaves 0.25; driving backwards leaves a negative fraction in the same way.
    const float sum = textureOffset + distance / textureLength;
    textureOffset = sum - std::trunc(sum);
    scrollerMesh->UVTransform(true, 0, -textureOffset);
}

}  // namespace xEntity
