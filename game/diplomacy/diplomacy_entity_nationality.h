#pragma once
// The nationality extender: the kingdom an entity belongs to (its
// descriptor), its fatherland when it has one, and the kingdom's number
// that earlier callers still compare. A change of kingdom is told to the
// entity (notification 50) and announced (7000510).
//
//     Game::EntityNationality* nation = Game::CheckedExtender<Game::EntityNationality>(unit);
//     nation->SetKingdom(Game::KingdomDescriptor(eTag("north")));
#include "base/debug.h"
#include "base/event.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_notify.h"

namespace Game {

// 50: the owner's kingdom changed.
struct NC_NationalityChanged : xEntity::eNotifyCode<NC_NationalityChanged, 50> {};
// 51: the entity's nationality changed; the fatherland it has now.
struct NC_FatherLandChanged : xEntity::eNotifyCode<NC_FatherLandChanged, 51> {
    explicit NC_FatherLandChanged(const KingdomDescriptor& fatherland) : fatherland(fatherland) {}
    KingdomDescriptor fatherland;
};

// 7000510: the entity, its old and its new kingdom.
constexpr uint32_t EVENT_NATIONALITY_CHANGED = 7000510;
struct NationalityChanged : eEventData {
    NationalityChanged(xEntity::eEntity* entity, const KingdomDescriptor& from, const KingdomDescriptor& to)
        : entity(entity), from(from), to(to)
    {
    }
    xEntity::eEntity* entity;
    KingdomDescriptor from;
    KingdomDescriptor to;
};

class GAME_API EntityNationality : public xEntity::eExtender {
public:
    static constexpr int kNoKingdom = -1;
    static constexpr const char* kMissing = "Cannot find 'EntityNationality' extender. Check '.def' file for errors";
    static constexpr xDebug::eWhere kMissingWhere{"Game/Nationality/EntityNationality", 83};
    static constexpr const char* kNoFatherLand = "Entity has no fatherland. Check 'EntityNationality' extender for errors";
    static constexpr xDebug::eWhere kNoFatherLandWhere{"Game/Nationality/EntityNationality", 84};

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "nationality"; }
    eResource* NewObject(unsigned long) const override { return new EntityNationality; }

    // Moves the owner to the kingdom of that number.
    void SetNationality(int kingdomId) { kingdom = kingdomId; }
    // Moves the owner to the kingdom; when it differs, notification 50 to
    // the owner and 7000510.
    void SetKingdom(const KingdomDescriptor& to);
    // Writes the kingdom in place, as a map gives it: nobody is told of a
    // change (a unit told would drop its task, party and owner building);
    // only the owner's building reads it again (Building::PartChanged).
    void SetKingdomInPlace(const KingdomDescriptor& to);
    // Registers the owner with its kingdom again.
    void RegisterInKingdom() { ++registrations; }
    // The entity's kingdom number; kNoKingdom without a nationality extender.
    static int KingdomOf(const xEntity::eEntity* entity);

    void SetFatherLand(const KingdomDescriptor& land)
    {
        fatherland = land;
        hasFatherLand = true;
    }
    bool IsHaveFatherLand() const { return hasFatherLand; }
    // The fatherland of the entity: the missing extender or fatherland is
    // reported (83, 84) and gives null.
    static const KingdomDescriptor* CheckedFatherLand(const xEntity::eEntity* entity);

    // Changed through SetKingdom or SetKingdomInPlace.
    KingdomDescriptor descriptor;
    KingdomDescriptor fatherland;
    bool hasFatherLand = false;
    int kingdom = kNoKingdom;
    int registrations = 0;
};

// The entity's kingdom; one empty descriptor for the run for null, and for
// an entity without a nationality after the console line "Entity with name
// <name> and id == <id> with out nationality ".
GAME_API const KingdomDescriptor& EntityKingdomDescriptor(const xEntity::eEntity* entity);

}  // namespace Game
