#pragma once
// A guild: an entity that keeps a list of member entities and may itself
// belong to an owner guild. Buildings and sewers answer it. Its member list
// announces a unit member whose entity is deleted (event 7000341 with the
// unit and its entity). Beside it, the list of the units a guild offers,
// which announces each unit added (7000341 with the building and the
// unit), as the jailer hears.
//
//     Game::Guild* guild = building;              // a Game::Building
//     guild->AddGuildEntity(hero);                // once; 94 every time
//     Game::Guild::OfferedUnits offers(tavern);
//     offers.Add(recruit);                        // 7000341
#include <vector>

#include "base/event.h"
#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class Unit;

class GAME_API Guild {
public:
    // The members, in the order they joined; a deleted one leaves a null,
    // and when it was a unit, 7000341 tells of it (eUnitRemoved).
    class GAME_API UnitsList : public Utility::EntitySmartVector {
    protected:
        void OnEntityRemoved(xEntity::eEntity* entity) override;
    };

    // 7000341: a unit member of a guild is being deleted.
    struct eUnitRemoved : eEventData {
        eUnitRemoved(Unit* unit, xEntity::eEntity* entity) : unit(unit), entity(entity) {}
        Unit* unit;
        xEntity::eEntity* entity;
    };

    virtual ~Guild();
    virtual void AddGuildEntity(xEntity::eEntity* entity) = 0;
    virtual UnitsList& GetUnitsList() = 0;
    virtual const UnitsList& GetUnitsList() const = 0;
    virtual xEntity::eEntity* GetGuildEntity() = 0;
    virtual const xEntity::eEntity* GetGuildEntity() const = 0;

    // 7000341: a guild's offers gained the unit.
    struct eUnitAdded : eEventData {
        eUnitAdded(xEntity::eEntity* building, xEntity::eEntity* unit) : building(building), unit(unit) {}
        xEntity::eEntity* building;
        xEntity::eEntity* unit;
    };

    class GAME_API OfferedUnits {
    public:
        explicit OfferedUnits(xEntity::eEntity* building) : building_(building) {}
        // Appends the unit and sends 7000341.
        void Add(xEntity::eEntity* unit);
        const std::vector<xEntity::eEntity*>& Units() const { return units_; }

    private:
        xEntity::eEntity* building_;
        std::vector<xEntity::eEntity*> units_;
    };
};

}  // namespace Game
