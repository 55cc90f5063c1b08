#pragma once
// Force points: the bones of a building's skeleton, for one upgrade level,
// where attackers and workers stand ("attack_p" in the name, the level
// suffix "_l<digit>" matching), each with a logic point that counts the
// units using it. The counters are stored; the bones are found again by
// Rebuild, which keeps stored counters that still fit.
//
//     points.Rebuild(entity->Skeleton(), 1);   // the level-1 points
//     ++points.AddUse(0);                      // one more unit at point 0
//     points.RemoveUse(0);
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"
#include "geometry/vec3.h"
#include "loombase/tag.h"

namespace xBone {
class eBone;
}

namespace Game {

// The number of units using a point ("counter").
class GAME_API LogicPoint : public Utility::ISDLSerialized {
public:
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    int32_t counter = 0;
};

class GAME_API ForcePoints : public Utility::ISDLSerialized {
public:
    static constexpr size_t kRoom = 16;
    static constexpr const char* kBadRemove = "ForcePoints: incorrect remove candidate!";
    static constexpr xDebug::eWhere kNegativeWhere{"Game/Buildings/ForcePoints", 104};
    static constexpr xDebug::eWhere kEmptyWhere{"Game/Buildings/ForcePoints", 105};
    static constexpr xDebug::eWhere kPastEndWhere{"Game/Buildings/ForcePoints", 106};

    ForcePoints();

    // "level", "bones", "is_init", then one "logic_point" block per entry.
    // Reading empties both lists; the bones come with the next Rebuild.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    // The points of the level in the tree under the root: the stored
    // counters stay when they were built for the level and the number of
    // bones fits (or was not known); otherwise every counter starts at 0.
    void Rebuild(xBone::eBone* skeleton, int32_t wantedLevel);
    // The entry's counter after one more use; an index outside the entries
    // gives a spare counter that nothing reads.
    int32_t& AddUse(int index);
    // One use less; a counter below 0 becomes 0 with the console line
    // kBadRemove. Nothing for an index outside the entries.
    void RemoveUse(int index);
    // The world position of the bone of that index in the skeleton; an
    // index outside the entries or the bones, an empty list, or a bone the
    // skeleton lost is reported and gives the skeleton's own position (the
    // origin without a skeleton).
    Vec3 GetPointPosition(xBone::eBone* skeleton, int index) const;

    size_t Count() const { return logicPoints_.size(); }
    int32_t Level() const { return level_; }
    int32_t Bones() const { return bones_; }
    bool IsInit() const { return isInit_; }
    // The names of the bones, in tree order.
    const std::vector<eTag>& BoneList() const { return boneList_; }
    const std::vector<LogicPoint>& Entries() const { return logicPoints_; }

private:
    void Clear();

    int32_t level_ = -1;
    int32_t bones_ = -1;
    bool isInit_ = false;
    // By name: a skeleton that is made again leaves no stale bone here.
    std::vector<eTag> boneList_;
    std::vector<LogicPoint> logicPoints_;
    int32_t spare_ = 0;
};

}  // namespace Game
