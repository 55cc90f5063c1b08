#pragma once
// The view pyramid: which entities the camera can see and which can cast a
// shadow into the view. Every entity's skeleton is an item with a view
// volume and a shadow volume; the skeleton inserts, moves and removes its
// item as its view volume changes, and the scene's paint asks Find with a
// bound built from the camera's frustum.
//
//     struct eInFrustum : xSpatial::xView::eBound { ... };   // the two tests
//     pyramid->ProcessChanged(false);
//     xSpatial::xView::eItems seen;
//     pyramid->Find(seen, inFrustum);
//
// This pyramid searches its items one by one; the node test is asked of
// each item's own box.
#include "geometry/box.h"
#include "geometry/vec2.h"
#include "scene/scene/scene_extender.h"
#include "scene/scene_api.h"
#include "scene/spatial/spatial_view_item.h"
#include "scene/spatial/spatial_view_list.h"

namespace xSpatial::xView {

// A search region: a test of a node's box and a test of an item, which a
// derived bound supplies.
class SCENE_API eBound {
public:
    virtual ~eBound() = default;
    virtual bool NodeTest(const xGeometry::eBox3& box) const = 0;
    virtual bool ItemTest(const eItem& item) const = 0;

    // Whether the search may skip hidden items.
    bool useOcclusion = false;
};

class SCENE_API ePyramid : public xScene::eExtender {
public:
    ~ePyramid() override;

    // The kind's record, "spatial.view_pyramid".
    const eStaticInfo& E_StaticInfo() const override;
    static const eStaticInfo& StaticInfo();
    // The current scene's pyramid, or null; never creates one.
    static ePyramid* Find();

    // The scene is going: every item is let go at once (its skeleton is
    // no longer marked nor filed), and nothing is filed or queued any more.
    void Destroy() override;

    // Adds the item at the position, unless a view volume's extent reaches
    // 10^6 or is not a number (a warning).
    void Insert(const eItem& item, const Vec2& position);
    // Removes the item's first occurrence, keeping the order of the rest, in
    // constant time; an absent item changes nothing.
    void Delete(const eItem& item, const Vec2& position);
    // The item moved; nothing for an absent item.
    void Update(const eItem& item, const Vec2& from, const Vec2& to);
    // The queue of items whose view volume changed.
    void InsertChanged(const eItem& item);
    void DeleteChanged(const eItem& item);
    // Recomputes the view volume of each changed item in order; items that
    // cannot yet stay queued for the next call.
    void ProcessChanged(bool force);
    // Appends every item whose view volume the bound's node test accepts
    // and that the bound's item test accepts, in insertion order.
    void Find(eItems& out, const eBound& bound) const;
    // The same over the shadow volumes of shadow casters with a valid one.
    void FindShadow(eItems& out, const eBound& bound) const;

    // Takes in the changed items, then rebuilds every decal view of the
    // bone trees whose view volumes meet the ground rectangle of the box
    // (heights -10000 to 10000), first switching each decal on in game mode.
    void RefreshArea(const xGeometry::eBox3& box, bool gameMode);

    // The filed items and the changed queue, in order.
    eItems Items() const { return items_.Items(); }
    eItems Changed() const { return changed_.Items(); }

private:
    eItemList items_;
    eItemList changed_;
    eItemList spare_;
    // Set by Destroy.
    bool closed_ = false;
};

// The decals over an area of the current scene, after the ground under them
// changed: RefreshArea of the scene's pyramid, when it has one, switching the
// decals on in game mode. Nothing while the scene is not ready.
SCENE_API void RefreshViewsInArea(const xGeometry::eBox3& box);

}  // namespace xSpatial::xView
