#pragma once
// The nationality extender ("entitynationality"): the kingdom an entity
// belongs to, its fatherland, while it has one. A change of fatherland is
// told to the entity (notifications 50 and 51) and announced (7000510); the
// entity's "nati_" bones wear the kingdom's colour; the removal of the
// kingdom takes the fatherland away (49); entering game mode deletes an
// entity that has none.
//
//     Game::EntityNationality* nation = Game::CheckedExtender<Game::EntityNationality>(unit);
//     nation->SetNationality(Game::KingdomDescriptor(eTag("north")));
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "base/event.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/diplomacy/internal/diplomacy_nation_painters.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_notify.h"
#include "scene/scene/scene_extender.h"

class eSkeleton;
namespace xBone {
class eBone;
}

namespace Game {

// The old and the new fatherland of notifications 50 and 51.
struct FatherLandChange {
    KingdomDescriptor from;
    KingdomDescriptor fatherland;
};
// 49: the fatherland's kingdom was removed; the lost fatherland.
struct NC_FatherLandLost : xEntity::eNotifyCode<NC_FatherLandLost, 49> {
    explicit NC_FatherLandLost(const KingdomDescriptor& fatherland) : fatherland(fatherland) {}
    KingdomDescriptor fatherland;
};
// 50: the fatherland is about to be reported changed (already stored).
struct NC_NationalityChanged : xEntity::eNotifyCode<NC_NationalityChanged, 50>, FatherLandChange {
    NC_NationalityChanged() = default;
    NC_NationalityChanged(const KingdomDescriptor& from, const KingdomDescriptor& to) : FatherLandChange{from, to} {}
};
// 51: the fatherland changed, the kingdom's colour applied.
struct NC_FatherLandChanged : xEntity::eNotifyCode<NC_FatherLandChanged, 51>, FatherLandChange {
    explicit NC_FatherLandChanged(const KingdomDescriptor& to) : FatherLandChange{KingdomDescriptor(), to} {}
    NC_FatherLandChanged(const KingdomDescriptor& from, const KingdomDescriptor& to) : FatherLandChange{from, to} {}
};
// 87: the entity's look was rebuilt.
struct NC_LookRebuilt : xEntity::eNotifyCode<NC_LookRebuilt, 87> {};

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

class GAME_API EntityNationality : public xEntity::eExtender, public xScene::eEventable {
public:
    static constexpr const char* kMissing = "Cannot find 'EntityNationality' extender. Check '.def' file for errors";
    static constexpr xDebug::eWhere kMissingWhere{"Game/Nationality/EntityNationality", 83};
    static constexpr const char* kNoFatherLand = "Entity has no fatherland. Check 'EntityNationality' extender for errors";
    static constexpr xDebug::eWhere kNoFatherLandWhere{"Game/Nationality/EntityNationality", 84};
    static constexpr xDebug::eWhere kNoKingdomWhere{"Nationality/EntityNationality", 110};

    static int FastId();
    int GetFastId() const override { return FastId(); }
    // Not fixed: a map's entity is given its kingdom by its own block.
    uint32_t Options() const override { return 0; }
    const char* Name() const override { return "entitynationality"; }
    eResource* NewObject(unsigned long) const override { return new EntityNationality; }
    // An instance copies the prototype's fatherland and its flag.
    void MakeInstance(const eResource* source, unsigned long key) override;
    // "fatherland" (the descriptor's block), then "havefatherland".
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void OnNotify(xEntity::eNotify& notify) override;
    void HandleEvent(eEvent& event) override;
    // The reflected functions "SetNationality" ("Kingdom name", one of the
    // scene's kingdoms; a name no kingdom has is reported and changes
    // nothing) and "GetNationality" (the fatherland's name).
    void RIX_Handle() override;

    // Nothing for the fatherland's tag; otherwise the fatherland set, 50,
    // the kingdom's colour, 51 and 7000510, in that order.
    void SetNationality(const KingdomDescriptor& to);
    // The older name of the same.
    void SetKingdom(const KingdomDescriptor& to) { SetNationality(to); }
    // Writes the fatherland in place, as a map gives it: nobody is told of
    // a change (a unit told would drop its task, party and owner building);
    // only the owner's building reads it again (Building::PartChanged).
    void SetKingdomInPlace(const KingdomDescriptor& to);
    // Registers the owner with its kingdom again.
    void RegisterInKingdom() { ++registrations; }

    // The owner (a structure: what its placer holds) in the kingdom's
    // colour, while the fatherland's kingdom exists.
    void ApplyKingdomColour();
    // The entity in the kingdom's colour, while the fatherland's kingdom exists.
    void ApplyKingdomColourTo(xEntity::eEntity* entity);
    // The relation of the two fatherlands (Diplomacy::GetRelation).
    int32_t RelationWith(const EntityNationality& other) const;

    void SetFatherLand(const KingdomDescriptor& land) { SetKingdomInPlace(land); }
    const KingdomDescriptor& FatherLand() const { return fatherland_; }
    bool IsHaveFatherLand() const { return hasFatherLand; }
    // The fatherland of the entity: the missing extender or fatherland is
    // reported (83, 84) and gives null.
    static const KingdomDescriptor* CheckedFatherLand(const xEntity::eEntity* entity);

    bool hasFatherLand = false;

private:
    friend class Diplomacy;

    KingdomDescriptor fatherland_;
    // Where the diplomacy last found the fatherland among its kingdoms, and
    // its revision then; the diplomacy checks both before it trusts them.
    // Beside the fatherland, which is read with them; 0xFF: none found.
    mutable uint8_t heldIndex_ = 0xFF;
    mutable uint32_t heldRevision_ = 0;

public:
    int registrations = 0;

private:
    friend void Internal::PaintKingdomColour(const eTag& kingdom, uint32_t color);

    // Every change of the fatherland goes through here: it moves the
    // fatherlands' stamp on.
    void StoreFatherLand(const KingdomDescriptor& land);
    // The owner (a structure: what its placer holds) in the colour.
    void ApplyColour(uint32_t color);
    // The owner's own look in the colour: its "nati_" bones (its root bone
    // alone when its raw name is marked), found again only when the owner
    // or some tree changed since they were.
    void PaintOwner(xEntity::eEntity& owner, uint32_t color);
    void FindMarked(xEntity::eEntity& owner);
    xBone::eBone* MarkedAt(size_t i) const
    {
        return i < kMarkedInPlace ? markedInPlace_[i] : markedMore_[i - kMarkedInPlace];
    }
    // Whether the owner is a structure, asked again only when some
    // extenders changed since.
    bool OwnerIsStructure(const xEntity::eEntity& owner);

    // The first few beside the rest, so that the usual look's are read
    // with the extender.
    static constexpr size_t kMarkedInPlace = 2;
    xBone::eBone* markedInPlace_[kMarkedInPlace] = {};
    std::vector<xBone::eBone*> markedMore_;
    size_t markedCount_ = 0;
    const xEntity::eEntity* markedOwner_ = nullptr;
    uint64_t markedTrees_ = 0;
    uint64_t structureStamp_ = 0;
    bool structure_ = false;
    Internal::NationPainterSlot painterSlot_;
};

// The entity's fatherland; one empty descriptor for the run for null, and
// for an entity without a nationality after the console line "Entity with
// name <name> and id == <id> with out nationality ".
GAME_API const KingdomDescriptor& EntityKingdomDescriptor(const xEntity::eEntity* entity);
// Gives the entity and the bones of its look the colour as the kingdoms
// paint them: an entity whose name holds "nati_" on its root bone only,
// another on every bone whose name holds it; a bone already of the colour
// is left alone.
GAME_API void PaintNationColour(xEntity::eEntity* entity, uint32_t color);

}  // namespace Game
