#pragma once
// The mission's waypoints: the scene extender "helper/waypoints", made on
// first use and stored with the mission. It owns the waypoints, gives a
// number (0 to 4095) to each that comes without an id, keeps them in named
// groups, finds them by id and drops those of a removed mission part.
//
//     xHelper::xWaypoint::eWaypoints* set = xHelper::xWaypoint::eWaypoints::Get();
//     set->Insert(new xHelper::xWaypoint::eWaypoint);    // id "0"
//     xHelper::xWaypoint::eWaypoint* gate = xHelper::xWaypoint::Find("north/gate");
#include <cstdint>
#include <map>
#include <vector>

#include "loombase/tag.h"
#include "loombase/uid_manager.h"
#include "scene/helper/helper_remapable_id.h"
#include "scene/helper/helper_search.h"
#include "scene/helper/helper_waypoint.h"
#include "scene/scene/scene_extender.h"

namespace xBone {
class eBone;
}

namespace xHelper::xWaypoint {

class SCENE_API eWaypoints : public xScene::eExtender, public eSearch::eSource {
public:
    // Byte order of the names.
    struct eNameOrder {
        bool operator()(const eRemapableId& a, const eRemapableId& b) const { return a.Name() < b.Name(); }
    };
    using eMap = std::map<eRemapableId, eWaypoint*, eNameOrder>;
    // Numeric ids run from 0 to kIds - 1.
    static constexpr int kIds = 4096;

    // The marker from the model that "editor/view/waypoint" names, if any.
    eWaypoints();
    ~eWaypoints() override;

    xScene::eExtenderStorePlace StorePlace() const override;
    int RixFlags() const override;
    // Clear.
    void Destroy() override;
    // The block: "group" items and one block per waypoint, keyed by its id.
    void Load(xIo::xSdl::eReader& reader) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The waypoints of no group, then per group "group" <name> and its
    // waypoints; in id order within a group.
    void Store(xIo::xSdl::eWriter& writer, const eResource* other) const override;
    // 13036 and 13062.
    void HandleEvent(eEvent& event) override;
    // Every waypoint, in id order.
    void Search(eSearch& search) override;

    // Null for an id no waypoint has.
    eWaypoint* Find(const eRemapableId& id) const;
    // Takes ownership: a waypoint without id gets the lowest free number.
    // A number already taken is reported after the waypoint joined the set;
    // an id the set holds already, or no number left, is reported and the
    // waypoint destroyed.
    void Insert(eWaypoint* waypoint);
    // Takes the waypoint out and frees its id; the caller owns it then.
    void Remove(eWaypoint* waypoint);
    // Destroys every waypoint and forgets the groups.
    void Clear();
    xBone::eBone* ViewSkeleton() const { return view_; }
    const std::vector<eTag>& Groups() const { return groups_; }
    // Whether the number is taken (for the editor and the tests).
    bool NumberUsed(uint32_t number) const { return ids_.InUse(number); }

    eMap::const_iterator begin() const { return map_.begin(); }
    eMap::const_iterator end() const { return map_.end(); }
    size_t size() const { return map_.size(); }

    // The number a name stands for: a decimal integer below kIds; -1 for
    // any other name, which is an ordinary name.
    static int32_t Number(const string& name);

    SCENE_EXTENDER_KIND(eWaypoints);

private:
    // The map entry goes, the number is given back, id and group emptied.
    SCENE_LOCAL void FreeId(eWaypoint* waypoint);
    SCENE_LOCAL void RemovePrefixed(const string& prefix);

    eMap map_;
    std::vector<eTag> groups_;
    eTag group_;
    eUIDManager ids_{kIds};
    xBone::eBone* view_ = nullptr;
};

// Null for the empty id (without making the set); otherwise the current
// scene's set's Find.
SCENE_API eWaypoint* Find(const eRemapableId& id);

}  // namespace xHelper::xWaypoint
