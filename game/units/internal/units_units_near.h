#pragma once
// The units observer's lists filed by where the units stand: one grid a
// list, so that "the units of a kingdom near a point" costs the
// units near it, not the whole list. The lists stay the truth: a unit that
// joined a list at its end or left it is filed or unfiled alone, any other
// change of a list files every list again on the next look-up, a unit that
// moved is filed again at its new place on the next look-up, and an answer
// holds only units that their list still holds, in the list's order. Each
// unit's slot also notes what the look-ups for targets test first (whether
// it lives, may be touched, is a building, has its list's kingdom for
// fatherland), read when it is filed and again after a change, so that
// those tests cost no visit to the unit; each list counts its units whose
// fatherland is not its kingdom, so that a caller may judge a whole list.
//
//     Game::UnitsNear near;                   // the units observer holds one
//     near.Appended(lists, list);             // a unit joined at the end
//     near.Erased(lists, list, 3);            // the fourth unit left
//     near.ListsChanged();                    // anything else changed
//     near.Moved(entity);                     // any entity that moved
//     near.UnitChanged(entity);               // its fatherland, life or touch
//     near.FindLiving(lists, list, centre, 20.0f, found);
//     if (near.AllOfLand(lists, list)) ...    // every unit of the kingdom
//     near.Find(lists, list, centre, 20.0f, found);
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "game/units/internal/units_slots_by_entity.h"
#include "game/units/internal/units_units_grid.h"
#include "game/units/units_units_observer.h"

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
    // The list gained one entry at its end, the rest as filed: that unit is
    // filed alone (anything else, or a list grown past what its grid serves,
    // files every list again).
    void Appended(const Lists& lists, const Utility::EntitySmartVector& list);
    // The list lost its entry at index, the rest kept in their order: that
    // unit is unfiled and the later ones renumbered (anything else files
    // every list again).
    void Erased(const Lists& lists, const Utility::EntitySmartVector& list, size_t index);
    // The entity's placement changed; entities no list holds are skipped.
    void Moved(const xEntity::eEntity* entity);
    // The entity's fatherland, whether it lives or whether it may be
    // touched changed; entities no list holds are skipped.
    void UnitChanged(const xEntity::eEntity* entity);
    // Whether every unit of list (one of lists) has the list's kingdom for
    // fatherland; false while every look-up walks the whole list.
    bool AllOfLand(const Lists& lists, const Utility::EntitySmartVector& list);
    // Appends the units of list (one of lists) that may stand closer to
    // centre on the ground than the radius's size: every one that does
    // (a short list whole); in the list's order, no nulls. With ownRadius,
    // closer than the radius's size and the unit's own radius
    // (xEntity::Radius).
    void Find(const Lists& lists, const Utility::EntitySmartVector& list, const Vec2& centre, float radius,
              std::vector<xEntity::eEntity*>& out, bool ownRadius = false);
    // Find of the units that live (Game::IsAlive), may be touched (their
    // unit is free to interact, if any) and are no buildings.
    void FindLiving(const Lists& lists, const Utility::EntitySmartVector& list, const Vec2& centre, float radius,
                    std::vector<xEntity::eEntity*>& out, const UnitsObserver::PlaceTest* keep = nullptr);
    // Appends the units of list that stand nearer to from in space than
    // distance (the squares of their distance and of distance compared),
    // and no others; in the list's order, no nulls.
    void FindWithin(const Lists& lists, const Utility::EntitySmartVector& list, const Vec3& from, float distance,
                    std::vector<xEntity::eEntity*>& out);

    // On, every look-up walks the whole list (the tests' reference).
    void WalkWholeLists(bool on) { walkAll_ = on; }

private:
    struct Slot {
        xEntity::eEntity* entity = nullptr;
        Vec2 filed{0, 0};
        // Its height when filed, kept up as its place is.
        float height = 0.0f;
        // Its list's bucket; its index in the list is its grid entry's.
        uint32_t bucket = 0;
        // Its fatherland is not its list's kingdom (or it has none).
        bool foreign = false;
        // It lives, may be touched and is no building.
        bool living = false;
    };
    struct Bucket {
        const Utility::EntitySmartVector* list = nullptr;
        KingdomDescriptor kingdom;
        // The slots here whose unit is foreign to the kingdom.
        size_t foreign = 0;
        const void* data = nullptr;
        size_t size = 0;
        // The units by place, each entry a copy of its slot's place, height,
        // life and index.
        UnitsGrid grid;
        // The largest own radius of a unit filed here since the list was
        // last filed whole.
        float reach = 0.0f;
        // The slot of each list entry (kNoSlot for a null one).
        std::vector<uint32_t> slotAt;
    };
    static constexpr uint32_t kNoSlot = UINT32_MAX;

    // Find, with living only the units FindLiving takes, with within only
    // those FindWithin takes around it, with keep only those whose place
    // passes it.
    void Look(const Lists& lists, const Utility::EntitySmartVector& list, const Vec2& centre, float radius,
              bool ownRadius, bool living, std::vector<xEntity::eEntity*>& out, const Vec3* within = nullptr,
              const UnitsObserver::PlaceTest* keep = nullptr);
    // Notes the entity among those to be read again at the next look-up.
    void Pending(std::vector<const xEntity::eEntity*>& pending, const xEntity::eEntity* entity);
    // Files every list again when one changed, else each moved unit.
    void Refresh(const Lists& lists);
    bool Changed(const Lists& lists) const;
    void Rebuild(const Lists& lists);
    void Refile(const xEntity::eEntity* entity);
    // The entity's slots read its fatherland again.
    void Reread(const xEntity::eEntity* entity);
    // Notes whether the slot's unit is foreign to its bucket's kingdom and
    // whether it lives, in the slot and its grid entry.
    void ReadFacts(uint32_t slot);
    // The grid entry of a slot as the slot has it, for its list's unit at
    // index.
    UnitsGrid::Entry EntryOf(uint32_t slot, uint32_t index) const;
    // The grid entry of the slot if its list still holds the entity there
    // (a deleted one's entry is null by now); else null.
    UnitsGrid::Filed* Held(uint32_t slot, const xEntity::eEntity* entity);
    // What FindLiving asks, of the unit itself.
    static bool Living(const xEntity::eEntity& unit);
    // The filed bucket of the list, files refreshed first; null if none.
    Bucket* Refreshed(const Lists& lists, const Utility::EntitySmartVector& list);
    // The bucket of the list when every list is filed and the list is one
    // of them with the size given; else null.
    Bucket* FiledBucket(const Lists& lists, const Utility::EntitySmartVector& list, size_t size);
    // A slot for the list's unit at index, filed in the bucket's grid.
    uint32_t AddSlot(uint32_t bucket, uint32_t index, xEntity::eEntity* unit);
    // The grid's cells a side for a list of that many units.
    static int32_t EdgeFor(size_t units);
    static Vec2 GroundOf(const xEntity::eEntity& entity);
    static void Widen(Bucket& bucket, const xEntity::eEntity& entity);

    bool stale_ = true;
    bool walkAll_ = false;
    std::vector<Bucket> buckets_;
    std::vector<Slot> slots_;
    // Slots of units that left their list, taken again first.
    std::vector<uint32_t> free_;
    // A moved or changed entity's slots.
    SlotsByEntity byEntity_;
    std::vector<const xEntity::eEntity*> moved_;
    std::vector<const xEntity::eEntity*> changed_;
    // Reused by every look-up, so that a look-up allocates nothing.
    std::vector<uint32_t> order_;
};

}  // namespace Game
