#pragma once
// The view pyramid: which entities the camera can see and which can cast a
// shadow into the view. Every entity's skeleton is an item with a view
// volume and a shadow volume, filed at the ground centre of its view volume
// in a quad tree over the world rectangle; the skeleton inserts, moves and
// removes its item as its view volume changes, and the scene's paint asks
// Find with a bound built from the camera's frustum.
//
//     struct eInFrustum : xSpatial::xView::eBound { ... };   // the two tests
//     pyramid->ProcessChanged(false);
//     xSpatial::xView::eItems seen;
//     pyramid->Find(seen, inFrustum);
//
// Every node keeps, for the view volumes and for the shadow volumes of the
// casters, the count and the bounding box of its subtree, whether the last
// search found something in it (open), and an occlusion detector of its
// box. A search with occlusion queries a subtree as a whole only when the
// last search found nothing in it; a subtree found hidden is skipped, and
// so are hidden items, except those whose occlusion classes meet the
// pyramid's mask.
#include <cstdint>

#include "geometry/box.h"
#include "geometry/vec2.h"
#include "scene/scene/scene_extender.h"
#include "scene/scene_api.h"
#include "scene/spatial/spatial_template.h"
#include "scene/spatial/spatial_view_item.h"
#include "scene/spatial/spatial_view_list.h"

namespace xRender::xOcclusion {
class eDetector;
}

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

// What a node knows of the view (or shadow) volumes of its subtree.
struct eHalf {
    int32_t count = 0;
    // Found something by the last search, or changed since.
    uint8_t open = 1;
    // The volumes' union; the cell's centre at height 0 for a leaf without
    // items.
    xGeometry::eBox3 box;
    xRender::xOcclusion::eDetector* detector = nullptr;
};

struct SCENE_API eNode {
    eNode() = default;
    eNode(const eNode&) = delete;
    eNode& operator=(const eNode&) = delete;
    // Releases the detectors.
    ~eNode();

    eHalf view;
    eHalf shadow;
};

using eLeaf = eItemList;

class SCENE_API ePyramid : public eTemplate<eNode, eLeaf>, public xScene::eExtender {
public:
    // The quad tree, over no ground until the scene's world rectangle is
    // known: items filed before have their place.
    ePyramid();
    ~ePyramid() override;
    // The tree over the common clipper's world rectangle.
    void Init() override;

    // The kind's record, "spatial.view_pyramid".
    const eStaticInfo& E_StaticInfo() const override;
    static const eStaticInfo& StaticInfo();
    // The current scene's pyramid, or null; never creates one.
    static ePyramid* Find();

    // levels levels over the rectangle, every half empty and open, with
    // detectors while culling is available. The items filed so far are
    // filed again in the new tree.
    void Create(int32_t levels, const Vec2& min, const Vec2& max);

    // The scene is going: every item is let go at once (its skeleton is
    // no longer marked nor filed), and nothing is filed or queued any more.
    void Destroy() override;
    // 13060 makes the tree over the common clipper's rectangle (7 levels),
    // 13059 destroys it, 13062 gives the shadows the top of the casters.
    void HandleEvent(eEvent& event) override;

    // Gives the item's entity the "occlusion" property, then files the item
    // in the leaf of the position, unless a view volume's extent reaches
    // 10^6 or is not a number (a warning).
    void Insert(const eItem& item, const Vec2& position);
    // Removes the item's first occurrence from the leaf of the position,
    // keeping the order of the rest; an absent item changes nothing.
    void Delete(const eItem& item, const Vec2& position);
    // The item moved: within its leaf only the bounds change, else it goes
    // to the end of the new leaf. Nothing for an item absent from the leaf
    // of from.
    void Update(const eItem& item, const Vec2& from, const Vec2& to);
    // The queue of items whose view volume changed.
    void InsertChanged(const eItem& item);
    void DeleteChanged(const eItem& item);
    // Recomputes the view volume of each changed item in order; items that
    // cannot yet stay queued for the next call.
    void ProcessChanged(bool force);
    // Appends the items of the nodes whose view box the bound's node test
    // accepts, that the bound's item test accepts and that are not hidden,
    // in the tree's order (leaves in quad order, items in filing order).
    void Find(eItems& out, const eBound& bound);
    // The same over the shadow volumes of shadow casters with a valid one.
    void FindShadow(eItems& out, const eBound& bound);

    // Items whose occlusion classes meet the mask are never skipped as
    // hidden; 0 at first.
    uint32_t OcclusionMask() const { return occlusionMask_; }
    void OcclusionMask(uint32_t mask) { occlusionMask_ = mask; }

    // Takes in the changed items, then rebuilds every decal view of the
    // bone trees whose view volumes meet the ground rectangle of the box
    // (heights -10000 to 10000), first switching each decal on in game mode.
    void RefreshArea(const xGeometry::eBox3& box, bool gameMode);

    // The filed items, leaf by leaf, and the changed queue, in order.
    eItems Items() const;
    eItems Changed() const { return changed_.Items(); }

private:
    // Create over the common clipper's world rectangle, 7 levels.
    void CreateOverWorld();
    // The child i (0 .. 3) of a node, in quad order.
    static eIndex Child(const eIndex& index, int32_t i);
    // The leaf's counts and boxes from its items, then its ancestors'.
    void Refresh(eIndex leaf);
    // Readies a search; false without a tree.
    bool Start(eItems& out, const eBound& bound);
    // Searches the four children, each one; whether any found something.
    bool AnyChild(const eIndex& index, bool (ePyramid::*search)(const eIndex&));
    bool Search(const eIndex& index);
    bool SearchShadow(const eIndex& index);
    bool NodeCulled(const eHalf& half) const;

    eItemList changed_;
    eItemList spare_;
    uint32_t occlusionMask_ = 0;
    // The search under way: its bound, its answer, and whether a node above
    // was found hidden.
    const eBound* bound_ = nullptr;
    eItems* found_ = nullptr;
    bool hiddenAncestor_ = false;
    // Set by Destroy.
    bool closed_ = false;
};

// The decals over an area of the current scene, after the ground under them
// changed: RefreshArea of the scene's pyramid, when it has one, switching the
// decals on in game mode. Nothing while the scene is not ready.
SCENE_API void RefreshViewsInArea(const xGeometry::eBox3& box);

}  // namespace xSpatial::xView
