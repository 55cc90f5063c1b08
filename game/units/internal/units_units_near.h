#pragma once
// The units observer's lists filed by where the units stand: one point
// pyramid a list, so that "the units of a kingdom near a point" costs the
// units near it, not the whole list. The lists stay the truth: a change of
// a list files every list again on the next look-up, a unit that moved is
// filed again at its new place on the next look-up, and an answer holds
// only units that their list still holds, in the list's order.
//
//     Game::UnitsNear near;                   // the units observer holds one
//     near.ListsChanged();                    // a unit joined or left
//     near.Moved(entity);                     // any entity that moved
//     near.Find(lists, list, centre, 20.0f, found);
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "geometry/vec2.h"
#include "scene/spatial/spatial_point_pyramid.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class GAME_API UnitsNear {
public:
    using Lists = std::map<KingdomDescriptor, std::unique_ptr<Utility::EntitySmartVector>>;

    UnitsNear();
    ~UnitsNear();
    UnitsNear(const UnitsNear&) = delete;
    UnitsNear& operator=(const UnitsNear&) = delete;

    // A list gained, lost or reordered entries: every list is filed again.
    void ListsChanged() { stale_ = true; }
    // The entity's placement changed; entities no list holds are skipped.
    void Moved(const xEntity::eEntity* entity);
    // Appends the units of list (one of lists) that may stand closer to
    // centre on the ground than the radius's size: every one that does
    // (a short list whole); in the list's order, no nulls.
    void Find(const Lists& lists, const Utility::EntitySmartVector& list, const Vec2& centre, float radius,
              std::vector<xEntity::eEntity*>& out);

    // On, every look-up walks the whole list (the tests' reference).
    void WalkWholeLists(bool on) { walkAll_ = on; }

private:
    struct Slot {
        xEntity::eEntity* entity = nullptr;
        Vec2 filed{0, 0};
        uint32_t bucket = 0;
        uint32_t index = 0;
    };
    struct Bucket {
        const Utility::EntitySmartVector* list = nullptr;
        const void* data = nullptr;
        size_t size = 0;
        std::unique_ptr<xSpatial::ePointPyramid> points;
    };

    // Files every list again when one changed, else each moved unit.
    void Refresh(const Lists& lists);
    bool Changed(const Lists& lists) const;
    void Rebuild(const Lists& lists);
    void Refile(const xEntity::eEntity* entity);

    bool stale_ = true;
    bool walkAll_ = false;
    std::vector<Bucket> buckets_;
    std::vector<Slot> slots_;
    // (entity, slot) sorted by entity: a moved entity's slots by search.
    std::vector<std::pair<const xEntity::eEntity*, uint32_t>> byEntity_;
    std::vector<const xEntity::eEntity*> moved_;
    // Reused by every look-up, so that a look-up allocates nothing.
    std::vector<xSpatial::Point::eItem> found_;
    std::vector<uint32_t> order_;
};

}  // namespace Game
