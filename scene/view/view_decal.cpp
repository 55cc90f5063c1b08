// The decal view: its fields, block, instances, modes and reflection.
#include "scene/view/view_decal.h"

#include <algorithm>

#include "io/sdl_iterator.h"
#include "render/context/primitive.h"
#include "render/material/material.h"
#include "render/sprite/sprite.h"
#include "rix/context.h"
#include "rix/serve_copy.h"
#include "rix/value_info.h"
#include "scene/bone/bone.h"
#include "scene/view/internal/view_decal_meshes.h"

// Keeps a decal view's settings in step with the meshes cast from them, through construction,
// loading, copying and editing. A changed setting does not cast at once: Rebuild invalidates the
// view and forgets the sync frame, and a later Update casts. Preload calls Update itself, for
// decals that stay put. MakeInstance enters the view in allDecals and the destructor takes it out.
std::vector<eDecalView*> eDecalView::allDecals;

namespace {

// The animator flag of a sprite whose animator scales it itself.
constexpr uint8_t kAnimatorScales = 4;

}  // namespace

eDecalView::eDecalView() : primitive_(new xRender::ePrimitive)
{
    Flag(F_USE_DECAL, true);
    Flag(F_ACTIVE, true);
    Flag(F_USE_DIRECTION, true);
    Flag(F_USE_SCALE, true);
    ExternalParam(EP_DECAL, true);
    primitive_->transform = Matrix34::ID;
}

eDecalView::~eDecalView()
{
    ReleaseReference(decalMesh_);
    // A view that never went through MakeInstance is not in the list; remove then returns the end
    // and nothing is erased.
    allDecals.erase(std::remove(allDecals.begin(), allDecals.end(), this), allDecals.end());
    FreeTransitMeshes();
    delete primitive_;
}

eResource* eDecalView::NewObject(unsigned long) const { return new eDecalView; }

void eDecalView::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    eSpriteView::LoadIt(item);
    // The layer is copied at the closing item, when the block's other items have been read.
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::closing))
        return;
    Orient(O_NORMAL);
    primitive_->layer = Layer();
    if (Sprite())
        Sprite()->Disable(xRender::xSprite::eSprite::F_BILLBOARD);
}

void eDecalView::MakeInstance(const eResource* source, unsigned long key)
{
    const auto* decal = static_cast<const eDecalView*>(source);
    eView::MakeInstanceLocal(decal, key);
    eSpriteView::MakeInstanceLocal(decal, key);
    // The primitive comes from this object's own constructor, so it needs the layer that was just
    // copied.
    primitive_->layer = Layer();
    Orient(O_NORMAL);
    bias_ = decal->bias_;
    allDecals.push_back(this);
}

void eDecalView::UseDecal(bool use)
{
    // Setting the same value again costs no new cast.
    if (use == Flag(F_USE_DECAL))
        return;
    Flag(F_USE_DECAL, use);
    Rebuild();
}

void eDecalView::Rebuild()
{
    Invalidate();
    syncFrameSeen_ = 0xFFFF;
    if (PaintAsSprite())
        ReleaseReference(decalMesh_);
}

bool eDecalView::PaintAsSprite() const { return !Flag(F_USE_DECAL) && Flag(F_DYNAMIC); }

const Matrix34& eDecalView::ResolutionScaledMatrix(const Matrix34& world) const
{
    static Matrix34 scaled;
    const xRender::xSprite::eSprite* sprite = Sprite();
    if (!sprite || (sprite->FXAnimator() && (sprite->FXAnimator()->Flags() & kAnimatorScales))) {
        scaled = world;
        return scaled;
    }
    const float s = xView::xInternal::stampResolutionScale.Value();
    Matrix34 scale = Matrix34::ID;
    scale.AxisX().x = s;
    scale.AxisY().y = s;
    // The scale is applied before the world matrix, so with s = 2 the sprite doubles along its own
    // x and y however the bone is turned.
    scaled.SetMultiply(scale, world);
    return scaled;
}

void eDecalView::Preload()
{
    eSpriteView::Preload();
    xRender::xSprite::eSprite* sprite = Sprite();
    if (!sprite || !sprite->Material() || PaintAsSprite() || Flag(F_DYNAMIC) || !Bone())
        return;
    Bone()->UpdateMatrixWorld();
    Update(Bone()->MatrixWorld());
}

uint32_t eDecalView::RIX_Handle()
{
    const uint32_t changes = eView::RIX_Handle();
    // SublevelEnd below pairs with a successful SublevelBegin, so this return must come before it.
    if (!ExternalParam(EP_DECAL) || !xRix::SublevelBegin("decal"))
        return changes;
    bool use = Flag(F_USE_DECAL);
    if (xRix::ServeCopy("enable", use, xRix::eValueInfo(xRix::eValueInfo::eObject, true)))
        UseDecal(use);
    uint8_t bias = bias_;
    if (xRix::ServeCopy("bias", bias) && bias != bias_) {
        bias_ = bias;
        Rebuild();
    }
    xRix::SublevelEnd();
    return changes;
}
