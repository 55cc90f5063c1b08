#pragma once
// What bones and skeletons ask of their views and of the view pyramid. The
// bone code knows views only by pointer; the view code fills these entries
// in when it loads, so that bones can destroy, copy and measure their views
// and skeletons can file themselves in the pyramid:
//
//     // in the view code's registrations
//     xBone::viewServices.destroy = [](eView* v) { v->OnDestroy(); };
//
// An entry left null does nothing (a measuring entry leaves the box as it
// is): without the view code no view exists, and no pyramid either.
#include "geometry/box.h"
#include "geometry/vec2.h"
#include "rix/sdl_fwd.h"
#include "scene/scene_api.h"

class eView;
class eSkeleton;

namespace xBone {

class eBone;

struct eViewServices {
    // The view is done with: its OnDestroy.
    void (*destroy)(eView* view) = nullptr;
    // The view now hangs on the bone: sets its bone, OnBone when it changed.
    void (*attach)(eView* view, eBone* bone) = nullptr;
    // The view's instance for an instance bone (with its own copy flags), or
    // null.
    eView* (*instance)(const eView* view) = nullptr;
    // Reads a "view" item after its key (the kind identifier, then the
    // view's block) and gives the new view, or null.
    eView* (*load)(xIo::xSdl::eReader& reader) = nullptr;
    // The colour of the view's bone changed: the view's OnColor.
    void (*color)(eView* view) = nullptr;
    // The view walks of a skeleton: OnInit, Preload, the view made dead
    // (poly views only when polyDead) and its animation stopped, and whether
    // the view is a decal target.
    void (*init)(eView* view, eSkeleton* skeleton) = nullptr;
    void (*preload)(eView* view) = nullptr;
    void (*markDead)(eView* view, bool polyDead) = nullptr;
    bool (*decalTarget)(const eView* view) = nullptr;
    // Paints the view with its bone's world matrix, when it is visible.
    void (*paint)(eView* view, const Matrix34& world) = nullptr;

    // The box of the views of the tree (every view when all, else those
    // shown and active); grow false replaces what box held by the first box.
    void (*boundingBox)(eBone* tree, xGeometry::eBox3& box, bool grow, bool all) = nullptr;
    // The box of the views of the tree that cast shadows, grown into box.
    void (*shadowCastingBox)(eBone* tree, xGeometry::eBox3& box) = nullptr;

    // The skeleton enters (true) or leaves the pyramid's list of changed items.
    void (*pyramidChanged)(eSkeleton* skeleton, bool marked) = nullptr;
    // The skeleton is filed in (true) or taken out of the pyramid at centre.
    void (*pyramidFile)(eSkeleton* skeleton, bool inserted, const Vec2& centre) = nullptr;
    // The filed skeleton moved from one ground centre to another.
    void (*pyramidUpdate)(eSkeleton* skeleton, const Vec2& from, const Vec2& to) = nullptr;
};

// The entries in force; defined with the library's registrations.
SCENE_API extern eViewServices viewServices;

}  // namespace xBone
