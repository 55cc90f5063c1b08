#pragma once
// The base of every death ("ideath"): the is-alive flag, cleared when the
// living entity is told to die (76) or that its health reached zero (79):
// its safety emitter goes off, its material items drop as loot and its gold
// goes to the enemy heroes nearby, then the kind's OnDie runs; a dead
// entity ignores both. Every quant runs the kind's OnQuant; a damage (71)
// from an attacker is told (73) to the heroes of the entity's flag orders.
// All kinds share one fast id, so an entity has one death at most.
//
//     if (Game::IsDead(unit)) ...                       // has a death, not alive
//     Game::NC_Die().Send(unit);                        // the death takes its course
#include <cstdint>

#include "base/debug.h"
#include "base/string.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API Death : public xEntity::eExtender {
public:
    // What CheckedExtender reports for an entity without one.
    static constexpr const char* kMissing = "Cannot find 'Death' extender. Check '.def' file for errors";
    static constexpr xDebug::eWhere kMissingWhere{"Death", 0};

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "ideath"; }
    eResource* NewObject(unsigned long) const override { return new Death; }
    // "ideath", a point and the sub-name; "ideath" alone without one.
    static string MakeFullName(const char* subname);
    // The kind's name after "ideath."; none here.
    virtual const char* Subname() const { return ""; }

    void OnNotify(xEntity::eNotify& notify) override;
    // "is alive".
    void RIX_Handle() override;

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    bool IsAlive() const { return alive_ != 0; }

    // The owner's material items, group by group and each group from its
    // last item: spawned from the item's model at the owner, classed
    // "loot", announced (7000446), moved into the loot's inventory, told to
    // the owner (81) and thrown. An item whose model spawns nothing is
    // reported and stays.
    void DropLoot();
    // Unless the owner is a tower guard or carries an order flag (which
    // pays it out with its prizes): the gold its purses give up, shared by
    // the enemy heroes nearby.
    void ShareGold();

    // The warning of an item whose model spawns nothing (UTF-8).
    static constexpr const char* kBadLootModel = "Материальный элемент инвентаря %1% имеет неправильную модельку %2%";
    static constexpr xDebug::eWhere kBadLootModelWhere{"Death", 0};

protected:
    // After the flag was cleared.
    virtual void OnDie() {}
    virtual void OnQuant() {}
    // The entity lives again; its safety emitter comes back on.
    void Revive();

private:
    // The flag, told to the owner's building (whose use record reads it).
    void SetAlive(bool alive);
    // The flag cleared, the emitter off, the loot dropped, the gold shared.
    void Kill();
    // 71: the attacker told to the heroes of the owner's flag orders.
    void ReportDamage(xEntity::eEntity* attacker, float amount);

    uint8_t alive_ = 1;
};

// Whether the entity has a death whose is-alive flag is clear.
GAME_API bool IsDead(const xEntity::eEntity* entity);
// Whether the entity has a death whose is-alive flag is set (an entity
// without a death is not alive).
GAME_API bool IsAlive(const xEntity::eEntity* entity);

}  // namespace Game
