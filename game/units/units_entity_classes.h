#pragma once
// The entity-classes extender ("entityclasses"): the classes an entity
// belongs to ("unit", "hero", "castle", ...), a small sorted vector of
// lower-case tags in text order, tested by tag identity. Queries answer whether an entity is of a class; a building
// class also needs the building extender. The global list of all classes
// comes from "/set/entity_classes.set", read once.
//
//     if (Game::EntityClasses::IsHero(unit)) ...
//     Game::Extender<Game::EntityClasses>(corpse)->Add(Game::EntityClasses::Tags().loot);
#include <algorithm>
#include <vector>

#include "base/debug.h"
#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"

namespace xRix {
struct eBrowseItems;
}
namespace xEntity::xRaw {
class eId;
}

namespace Game {

class GAME_API EntityClasses : public xEntity::eExtender {
public:
    static constexpr const char* kMissing = "Cannot find 'EntityClasses' extender. Check '.def' file for errors";
    static constexpr xDebug::eWhere kMissingWhere{"Game/Units/EntityClasses", 0};
    // The class tags the rules test by name, interned once.
    struct Names {
        eTag unit, building, hero, monster, taxer, peasant, caravan, rogue, dwarf, cleric, priest, hallLords, castle,
            statue, temple, towerGuard, smithy, market, tavern, tradepost, loot, lootLocked, chest;
        eTag citizen, creature, decoreCreature, beast, undead, magical, guard, mage, hunter, warrior, elf, iceMage,
            darkpriest, paladin, marksman, blademaster, beastmaster, peasantHouse, towerMagic;
    };
    static const Names& Tags();

    static int FastId();
    int GetFastId() const override { return FastId(); }
    uint32_t Options() const override { return 0; }
    const char* Name() const override { return "entityclasses"; }
    eResource* NewObject(unsigned long) const override { return new EntityClasses; }
    void OnNotify(xEntity::eNotify& notify) override;
    void RIX_Handle() override;
    // Strings to the block's end, lowered and added to what is held.
    void Load(xIo::xSdl::eReader& reader) override;
    // Each class's text and a line end, in text order.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;

    void Add(const eTag& name);
    void Remove(const eTag& name);
    // By identity (one tag a text), without a text compare: an entity has a
    // few classes.
    bool Has(const eTag& name) const { return std::find(classes_.begin(), classes_.end(), name) != classes_.end(); }
    // Each class once, in text order.
    const std::vector<eTag>& Classes() const { return classes_; }
    // A stamp that moves on whenever the classes of any entity change, so
    // that whoever keeps what it read of them can tell it may be stale:
    // while it reads as when they were read, they all still hold. Never 0.
    static uint64_t ChangeStamp() { return changeStamp_; }

    // False for null and for an entity without the extender.
    static bool Has(const xEntity::eEntity* entity, const eTag& name);
    static bool IsUnit(const xEntity::eEntity* entity);
    static bool IsHero(const xEntity::eEntity* entity);
    static bool IsMonster(const xEntity::eEntity* entity);
    static bool IsTaxer(const xEntity::eEntity* entity);
    static bool IsPeasant(const xEntity::eEntity* entity);
    static bool IsCaravan(const xEntity::eEntity* entity);
    static bool IsRogue(const xEntity::eEntity* entity);
    static bool IsDwarf(const xEntity::eEntity* entity);
    static bool IsCleric(const xEntity::eEntity* entity);
    static bool IsPriest(const xEntity::eEntity* entity);
    static bool IsLoot(const xEntity::eEntity* entity);
    static bool IsLockedLoot(const xEntity::eEntity* entity);
    static bool IsChest(const xEntity::eEntity* entity);
    // Building queries: the class and the building extender.
    static bool IsBuilding(const xEntity::eEntity* entity);
    static bool IsHallOfLords(const xEntity::eEntity* entity);
    static bool IsCastle(const xEntity::eEntity* entity);
    static bool IsStatue(const xEntity::eEntity* entity);
    static bool IsTemple(const xEntity::eEntity* entity);
    static bool IsTowerGuard(const xEntity::eEntity* entity);
    static bool IsSmithy(const xEntity::eEntity* entity);
    static bool IsMarket(const xEntity::eEntity* entity);
    static bool IsTavern(const xEntity::eEntity* entity);
    static bool IsTradepost(const xEntity::eEntity* entity);

    // The list of all classes; the first call reads "/set/entity_classes.set".
    static const std::vector<eTag>& GetAllClasses();
    // Appends the text of every class of that list.
    static void BrowseClasses(xRix::eBrowseItems& items);
    // Test seam: the list is empty and unread again.
    static void ForgetAllClasses();

private:
    // After each change: the stamp moves on, and the owner's building keeps
    // the classes its quant asks about.
    void Changed() const;

    static uint64_t changeStamp_;
    std::vector<eTag> classes_;
};

// The members of the building's guild of that prototype; 0 for null or an
// entity without the building extender.
GAME_API int CountBuildingMembersOfKind(const xEntity::eEntity* building, const xEntity::xRaw::eId& prototype);

}  // namespace Game
