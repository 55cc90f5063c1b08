#pragma once
// Decal views: sprites that lie on what is beneath their bone. Without
// "use_decal" a "dynamic" decal is drawn as an upright sprite and any other
// becomes a small quad mesh in the group meshes; with "use_decal" the
// sprite is projected onto the polygons of the scene's decal targets:
// clipped into small meshes of its own once (static) or re-drawn over the
// targets each frame (dynamic).
//
//     if (eDecalView* decal = eDecalView::Cast(view)) decal->UseDecal(true);
//     decal->Paint(bone->MatrixWorld());   // casts again when invalid
#include <cstdint>
#include <vector>

#include "geometry/box.h"
#include "scene/view/view_sprite.h"

namespace xRender {
class ePrimitive;
namespace xSprite {
struct eVertex;
}
}  // namespace xRender

class eTransitMesh;

class SCENE_API eDecalView : public eSpriteView {
public:
    class eDecalMesh;

    static const eFlagId F_USE_DECAL, F_DYNAMIC, F_BBOX_VALID;
    static const eFlagId EP_DECAL;
    static const int static_type;
    // Every decal view made as an instance, in order of creation; editors
    // invalidate them all when the land changes.
    static std::vector<eDecalView*> allDecals;

    // Sets "use_decal", "active", "use_direction" and "use_scale" and shows
    // the decal switch to reflection.
    eDecalView();
    eDecalView(const eDecalView&) = delete;
    eDecalView& operator=(const eDecalView&) = delete;
    // Leaves allDecals; lets go of the decal mesh and the transit meshes.
    ~eDecalView() override;

    // The sprite view's items; at the block's end the decal lies flat
    // ("normal") and never faces the camera.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The base's and the sprite view's copy, then the primitive's layer,
    // the orientation and the bias; the instance joins allDecals.
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long key) const override;
    const eViewRegInfo* IR_Info() const override;
    const char* IR_Id() const override;
    // A decal answers the sprite view's type: the callers that look for
    // sprites take decals too.

    // The sprite view's; a decal that is not drawn as a sprite and not
    // "dynamic" is cast now, while loading.
    void Preload() override;
    // The bone's colour enters the decal's.
    void OnColor() override { Rebuild(); }
    // With "use_decal" and a cast that found pieces: their box, moved by
    // the bone's position. Otherwise the sprite's box raised to the land.
    int GetBoundingBox(xGeometry::eBox3& box, const Matrix34& world) const override;
    // The base's switches; with the external parameter "decal" also
    // "decal/enable" ("use_decal") and "decal/bias".
    uint32_t RIX_Handle() override;
    // On the main view's or the reflection's pass: as an upright sprite,
    // or cast when invalid and drawn through the group meshes (static) or
    // as one primitive over the targets (dynamic).
    void Paint(const Matrix34& world) override;

    // Projects the decal (true) or not; a change rebuilds it.
    void UseDecal(bool use);
    // Casts the decal again at the next update; a sprite-mode decal lets
    // go of its mesh.
    void Rebuild();
    // Whether the decal is drawn as a sprite ("dynamic" without "use_decal").
    bool PaintAsSprite() const;
    // The bone's world matrix scaled in the sprite's own x and y by
    // "r_stampResolutionScale" (unless the sprite's animator scales it);
    // the result lives in one matrix shared by all calls.
    const Matrix34& ResolutionScaledMatrix(const Matrix34& world) const;
    // Takes the move, a dead target, the animation and the override's alpha
    // into account and casts again when the decal became invalid.
    void Update(const Matrix34& world);
    // Casts with the bone's world matrix (the decal always rebuilds).
    void Cast(const Matrix34& world, bool rebuild);
    // The quad-mesh form of a decal that is not projected.
    void CastSprite(const xRender::xSprite::eVertex* quad, const Matrix34& placement);
    // Takes every transit mesh out of the group meshes and lets go of it.
    void FreeTransitMeshes();

    uint8_t Bias() const { return bias_; }
    eDecalMesh* DecalMesh() const { return decalMesh_; }
    const std::vector<eTransitMesh*>& TransitMeshes() const { return transit_; }
    // The template of what a dynamic cast draws.
    const xRender::ePrimitive& Primitive() const { return *primitive_; }

    // The view when it is a decal view, else null.
    static eDecalView* Cast(eView* view) { return dynamic_cast<eDecalView*>(view); }

private:
    // Gathers the targets' patches under the decal; false without any.
    bool Gather(const Matrix34& placement, bool dynamic);
    // The primitive's material, flags and colour for the cast.
    void SetupPrimitive(const xRender::xSprite::eVertex& first);
    void CastDynamic();
    void CastStatic(const xRender::xSprite::eVertex* quad, const Matrix34& placement, const Matrix34& world);
    // Whether a target the last dynamic cast drew onto is dead.
    bool TargetDied() const;

    xRender::ePrimitive* primitive_;
    eDecalMesh* decalMesh_ = nullptr;
    xGeometry::eBox3 cachedBox_{};
    std::vector<eTransitMesh*> transit_;
    uint8_t bias_ = 0;
    uint8_t visibilitySeen_ = 255;
    uint16_t syncFrameSeen_ = 0xFFFF;
};
