#pragma once
// The unit extender that every unit carries: whether the unit is inside a
// building and which, its interaction lock, the lord it stands for between
// campaign levels, its purse and cash cards, and the building it belongs
// to. It tells the game when the unit spawns, is deleted, enters and leaves
// a building, and how looted gold is split between its cards.
//
//     if (Game::Unit* unit = Game::CheckedExtender<Game::Unit>(entity))   // reported when missing
//         unit->EnterBuilding(inn);                                        // locked, silent, 7000363
//     Game::Unit::SetOwnerBuilding(entity, guild);
#include <cstdint>

#include "base/debug.h"
#include "base/event.h"
#include "base/string.h"
#include "game/entitytrading/entitytrading_cash_card.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/game_api.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API Unit : public eEventable, public xEntity::eExtender {
public:
    static constexpr const char* kMissing = "Cannot find 'Unit' extender. Check '.def' file for errors";
    static constexpr xDebug::eWhere kMissingWhere{"Game/Units/Unit", 131};
    static constexpr const char* kNoTaxCard = "Cannot find tax cash card. Check '.def' file for errors";
    static constexpr const char* kNoPersonalCard = "Cannot find personal cash card. Check '.def' file for errors";
    static constexpr xDebug::eWhere kNoTaxCardWhere{"Units/Unit", 834};
    static constexpr xDebug::eWhere kNoPersonalCardWhere{"Units/Unit", 854};
    // 7000356 {unit}, 7000358 {unit, true}, 7000363 and 7000364 {unit}.
    static constexpr uint32_t kSpawned = 7000356;
    static constexpr uint32_t kDeleted = 7000358;
    static constexpr uint32_t kEnteredBuilding = 7000363;
    static constexpr uint32_t kLeftBuilding = 7000364;
    static constexpr uint32_t kBuildingReplacing = 7000322;
    static constexpr uint32_t kBuildingReplaced = 7000323;
    static constexpr uint16_t kNoId = 0xFFFF;

    Unit();
    ~Unit() override;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    uint32_t Options() const override { return eO_SecondGroup; }
    const char* Name() const override { return "unit"; }
    const char* FullName() const override { return "unit"; }
    eResource* NewObject(unsigned long) const override { return new Unit; }
    void OnNotify(xEntity::eNotify& notify) override;
    // 7000322 {old building}: the owner building's actor id is kept while it
    // is replaced; 7000323 {new building, old actor id}: the owner link
    // moves to the new building. Nothing subscribes a unit to them.
    void HandleEvent(eEvent& event) override;
    // "in_building", "can_interact" and "Cash cards" with a "Tax card" and
    // a "Personal card" level for the cards the unit has.
    void RIX_Handle() override;
    // "building", "owner_building", "in_building", "can_interact",
    // "last_id", "taxcashcard", "personalcashcard", "lord_id", in this order.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The flags, sos and the prototype's cards; no links, last id or lord.
    void MakeInstance(const eResource* prototype, unsigned long key) override;

    // The lock against interaction; a second lock or unlock is written to
    // the console and changes nothing.
    void LockInteract();
    void UnlockInteract();
    // Locked, steering off, no safety around it, the perks that a building
    // ends ended, silent, then 7000363; a unit inside already is written to
    // the console and left as it is.
    void EnterBuilding(xEntity::eEntity* building);
    // Unlocked, steering on, safe, audible, then 7000364 (ended perks stay
    // ended); a unit outside is written to the console.
    void LeaveBuilding();
    void SetInBuilding(xEntity::eEntity* building) { inBuildingLink_ = building; }
    xEntity::eEntity* InBuilding() const { return inBuildingLink_.Get(); }

    // Gives the unit a building of its kingdom, walking the building
    // observer's list: a lord the first hall of lords; any other unit the
    // first building offering its kind with an order for it open, else the
    // place of the hero of the lowest level below its own (first found
    // among equals), who loses its owner and membership. The old owner is
    // cleared first; false when nothing was given, for a null unit, and for
    // a unit without kingdom, which is reported.
    static bool AssignOwnerBuilding(Unit* unit);
    // The unit's owner building (null allowed), which takes the unit among
    // its guild's members; without a unit extender, or a building without
    // its building extender, the console says so and the rest goes on.
    static void SetOwnerBuilding(xEntity::eEntity* unit, xEntity::eEntity* building);
    // Null for a null entity, one without a unit extender or an owner.
    static xEntity::eEntity* GetOwnerBuilding(const xEntity::eEntity* entity);

    // The unit's cards; a missing one is reported, a missing unit extender
    // too, and both give null.
    static Utils::CashCard* GetTaxCashCard(const xEntity::eEntity* entity);
    static Utils::CashCard* GetPersonalCashCard(const xEntity::eEntity* entity);
    // The money on the personal card; 0 without one.
    static float PersonalCardGold(const xEntity::eEntity* entity);
    // The card's contents become the unit's card of that kind.
    void SetTaxCashCard(const Utils::CashCard& card);
    void SetPersonalCashCard(const Utils::CashCard& card);
    bool HasTaxCard() const { return hasTaxCard_; }
    bool HasPersonalCard() const { return hasPersonalCard_; }

    // Split between the cards the unit has, half each for two; false, and
    // nothing else, without a card.
    bool OnLootGold(float amount);
    bool OnLootTreasure(const TreasureKeeper& treasure) { return OnLootGold(treasure.Get(0)); }

    bool HasLordId() const { return !lordId.empty(); }
    xEntity::eEntity* OwnerBuilding() const { return ownerBuilding_.Get(); }

    bool inBuilding = false;
    // Written through LockInteract and UnlockInteract, so that the units
    // observer's look-ups hear of it.
    bool canInteract = true;
    // The chance of answering a call for help of a building not its own.
    float sos = 0.75f;
    // The lord the unit stands for between campaign levels; empty for none.
    string lordId;
    // The owner building's actor id while that building is replaced.
    uint16_t lastId = kNoId;
    TreasureKeeper purse;
    Utils::CashCard taxCard{Utils::CashCard::kTax, 0.0f};
    Utils::CashCard personalCard{Utils::CashCard::kPersonal, 0.0f};

private:
    // Tells the units observer that canInteract changed.
    void InteractChanged() const;
    // Inside or outside: the link, steering, safety, sound, the event.
    void Shelter(xEntity::eEntity* building, bool inside);
    // "Entity {"name", id N} <what>" on the console.
    void Complain(const char* open, const char* what) const;

    bool hasTaxCard_ = false;
    bool hasPersonalCard_ = false;
    // Null once the building is gone.
    eSoftLink<xEntity::eEntity> inBuildingLink_;
    eSoftLink<xEntity::eEntity> ownerBuilding_;
    // Actor ids read before their buildings were: found at the spawn.
    uint16_t pendingInBuilding_ = kNoId;
    uint16_t pendingOwnerBuilding_ = kNoId;
    void FindPendingBuildings();
};

}  // namespace Game
