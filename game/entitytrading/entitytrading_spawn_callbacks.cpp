// The recruit and building deliveries.
#include "game/entitytrading/entitytrading_spawn_callbacks.h"

#include "base/console.h"
#include "game/ai/ai_placement.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_door_point.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/entitytrading/entitytrading_commodity.h"
#include "game/entitytrading/entitytrading_commodity_entity.h"
#include "game/extenders/extenders_extender.h"
#include "game/guikit/controls/guikit_platform.h"
#include "game/guikit/guikit_driver_interfaces.h"
#include "game/units/units_unit.h"
#include "game/units/units_visual_patches_manager.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_spawn.h"

namespace Game::Trading {
namespace {

// Delivers a bought unit or building. Each Process checks that the commodity is an entity offer of
// its own kind, spawns the offer's raw id, passes on the guild's kingdom and ties the new entity
// to the guild. A wrong commodity or a failed spawn ends the delivery with a console line. The
// recruit works out position_ during delivery, while the building uses the one it was constructed
// or loaded with.
constexpr xConsole::eMode kTrading = 3;

// The entity commodity of the kind, or null after the mismatch line.
const CommodityEntity* EntityOffer(const Commodity* commodity, CommodityKind kind, const char* mismatch)
{
    const auto* offer = dynamic_cast<const CommodityEntity*>(commodity);
    // Both the kind and the class must match. A null commodity fails the first test, before
    // GetKind is called, and is reported below as kind -1.
    if (commodity && commodity->GetKind() == kind && offer)
        return offer;
    xConsole::eWriter(kTrading) << mismatch << KindName(commodity ? commodity->GetKind() : -1) << " found"
                                << xConsole::endl;
    return nullptr;
}

}  // namespace

void SpawningCallback::GiveNationality(xEntity::eEntity& spawned) const
{
    const auto* from = Extender<EntityNationality>(Guild());
    auto* to = Extender<EntityNationality>(&spawned);
    // A guild without a kingdom leaves the spawned entity's nationality as it was.
    if (from && from->hasFatherLand && to)
        to->SetNationality(from->FatherLand());
}

void SpawningCallback::NotSpawned(const string& prototype)
{
    xConsole::eWriter(kTrading) << kNotSpawned << '"' << prototype << '"' << xConsole::endl;
}

void RecruitHeroOrderCallback::Process(Commodity* commodity)
{
    const CommodityEntity* offer = EntityOffer(commodity, kUnits, kMismatch);
    xEntity::eEntity* guild = Guild();
    // Checked after EntityOffer, so a wrong commodity is reported even when the guild is gone.
    if (!offer || !guild)
        return;
    const xBone::eBone* door = GetDoorPoint(guild);
    position_ = door ? door->Position() : guild->Position();
    xEntity::eEntity* unit = xEntity::eSpawn(offer->rawId).DoSpawn();
    if (!unit) {
        NotSpawned(offer->rawId.Text());
        return;
    }
    AI::PlaceEntityFacing(unit, position_, guild->Position());
    // Read back from the unit, so Position() reports where it stands after placement and not the
    // door it was aimed at.
    position_ = unit->Position();
    GiveNationality(*unit);
    Unit::SetOwnerBuilding(unit, guild);
    GUI::SoundManagerInterface* sounds = GUI::GetSoundManager();
    const auto* nationality = Extender<EntityNationality>(unit);
    // Depends on GiveNationality having run: it is the unit's own kingdom that is compared with
    // the player's.
    if (sounds && nationality && nationality->FatherLand() == GetCurrentPlayerKingdom())
        sounds->PlaySound(kRecruitedSound);
}

void BuyBuildingOrderCallback::Process(Commodity* commodity)
{
    const CommodityEntity* offer = EntityOffer(commodity, kBuildings, kMismatch);
    xEntity::eEntity* guild = Guild();
    if (!offer || !guild)
        return;
    const auto* nationality = Extender<EntityNationality>(guild);
    const BuildingBoughtData bought(offer->rawId, nationality ? nationality->FatherLand().tag : eTag());
    // Sent before the spawn, so listeners hear of the purchase even if no building results. The
    // data lives on this stack frame, and its kingdom tag is empty when the guild has no
    // nationality.
    eEvent(VisualPatchesManager::kBuildingBought, &bought).Send();
    xConsole::eWriter(kTrading) << "Spawn " << offer->rawId.Text() << xConsole::endl;
    xEntity::eEntity* building = xEntity::eSpawn(offer->rawId).Position(Position()).Direction(Direction()).DoSpawn();
    if (!building) {
        NotSpawned(offer->rawId.Text());
        return;
    }
    GiveNationality(*building);
    // Ownership needs the Building extender on both sides. Without it the building stays, unowned
    // by the guild, and the placed event below is still sent.
    if (Extender<Building>(building) && Extender<Building>(guild))
        Building::SetOwnerGuild(building, guild);
    else
        xConsole::eWriter(kTrading) << kNoBuildingExtender << xConsole::endl;
    // Comes last, so that listeners find the kingdom and the owner already set.
    const xEntity::eEntityEventData placed(building);
    eEvent(VisualPatchesManager::kBuildingPlaced, &placed).Send();
}

void BuyBuildingOrderCallback::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        // The guild's data gets first claim on each item. If no "pos" follows, position_ keeps the
        // value it had.
        if (LoadOwner(item))
            continue;
        if (item.IsKey("pos"))
            item >> position_.x >> position_.y >> position_.z;
        else
            SkipItem(item);
    }
}

void BuyBuildingOrderCallback::Store(xIo::xSdl::eWriter& writer) const
{
    OwnedCallback::Store(writer);
    writer["pos"] << position_.x << position_.y << position_.z;
}

}  // namespace Game::Trading
