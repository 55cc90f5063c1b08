#pragma once
// Decal views: sprites that lie on the ground or are projected onto the
// polygons below them.
//
//     if (eDecalView* decal = eDecalView::Cast(view)) decal->UseDecal(true);
#include "scene/view/view_sprite.h"

class SCENE_API eDecalView : public eSpriteView {
public:
    static const eFlagId F_USE_DECAL, F_DYNAMIC, F_BBOX_VALID;
    static const eFlagId EP_DECAL;
    static const int static_type;

    // Sets "use_decal", "active", "use_direction" and "use_scale" and shows
    // the decal switch to reflection.
    eDecalView();
    eDecalView(const eDecalView&) = default;
    eDecalView& operator=(const eDecalView&) = default;
    ~eDecalView() override;

    eResource* NewObject(unsigned long key) const override;
    const eViewRegInfo* IR_Info() const override;
    const char* IR_Id() const override;
    // A decal answers the sprite view's type: the callers that look for
    // sprites take decals too.

    // Projects the decal (true) or draws it as a sprite; a change rebuilds it.
    void UseDecal(bool use);
    // Casts the decal again at the next update.
    void Rebuild();

    // The view when it is a decal view, else null.
    static eDecalView* Cast(eView* view) { return dynamic_cast<eDecalView*>(view); }
};
