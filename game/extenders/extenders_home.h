#pragma once
// The home extender ("home"): the units that live in a building, kept in
// ascending order of level, and those that only visit. Moving in applies the
// building's enter perks, moving out its leave perks; both moves reach the
// building's visual states, switch its occupied sound (sound event 12) and
// are announced (events 7000331 and 7000332).
//
//     Game::Home* home = Game::CheckedExtender<Game::Home>(inn);
//     home->AddInhabitant(hero);           // false when the hero lives there
//
// Its checked accessor has two forms, as the home is reached for changing
// (a non-const entity, reported at line 85) or for reading (a const
// entity, line 93); both answer null after the report.
#include <array>
#include <cstdint>

#include "base/debug.h"
#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/extenders/extenders_extender.h"
#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class Building;

// 7000331 and 7000332: the home building's building extender.
struct eHomeMove : eEventData {
    explicit eHomeMove(Building* building) : building(building) {}
    Building* building;
};

class GAME_API Home : public xEntity::eExtender {
public:
    static constexpr int kMaxPerks = 4;
    // The owner's sound event while someone lives there.
    static constexpr int kOccupiedSound = 12;
    static constexpr const char* kMissing = "Cannot find 'Home' extender. Check '.def' file for errors";
    // Where the reading form reports a missing home; kMissingForChangeWhere
    // the changing form.
    static constexpr xDebug::eWhere kMissingWhere{"Game/EntityExtenders/Home", 93};
    static constexpr xDebug::eWhere kMissingForChangeWhere{"Game/EntityExtenders/Home", 85};

    Home();
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "home"; }
    // Stored in the second pass, when every member's id resolves.
    uint32_t Options() const override { return 16; }
    void OnNotify(xEntity::eNotify& notify) override;

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long key) const override { return new Home; }

    // The unit leaves the visitors and moves in; false when it lives here.
    bool AddInhabitant(xEntity::eEntity* unit);
    // False when it does not live here.
    bool RemoveInhabitant(xEntity::eEntity* unit);
    // False when it visits already; an inhabitant may visit too.
    bool AddVisitor(xEntity::eEntity* unit);
    bool RemoveVisitor(xEntity::eEntity* unit);
    bool IsInhabitant(const xEntity::eEntity* unit) const;
    bool IsVisitor(const xEntity::eEntity* unit) const;
    bool HasInhabitantOfClass(const eTag& name) const;
    bool HasVisitorOfClass(const eTag& name) const;

    const std::vector<xEntity::eEntity*>& Inhabitants() const { return inhabitants_.entities; }
    const std::vector<xEntity::eEntity*>& Visitors() const { return visitors_.entities; }

    struct Perks {
        std::array<eTag, kMaxPerks> tags{};
        int count = 0;
    };
    const Perks& EnterPerks() const { return enterPerks_; }
    const Perks& LeavePerks() const { return leavePerks_; }

private:
    void ApplyPerks(xEntity::eEntity* unit, const Perks& perks) const;
    // The visual states, the occupied sound and the event of a move.
    void Moved(bool entered);
    void LoadPerks(xIo::xSdl::eReaderIterator& item, Perks& perks) const;
    void LoadMember(xIo::xSdl::eReaderIterator& item, Utility::EntitySmartVector& members) const;

    Utility::EntitySmartVector inhabitants_;
    Utility::EntitySmartVector visitors_;
    Perks enterPerks_;
    Perks leavePerks_;
};

}  // namespace Game
