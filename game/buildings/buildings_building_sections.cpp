// The building's pieces: the five sets, their first sort, the intact and
// damaged looks, a piece added, removed or replaced, and the construction
// and upgrade steps that move pieces between the sets.
#include <typeinfo>

#include "game/ai/ai_attacker.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_building_section.h"
#include "game/buildings/buildings_upgrades.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_visial_state_manager.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_text.h"
#include "rix/service.h"
#include "rix/value.h"
#include "rix/value_pack.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_placer.h"
#include "scene/entity/entity_structure.h"
#include "scene/scene/scene_manager.h"

namespace Game {
namespace {

constexpr float kIntactPercent = 95.0f;
constexpr float kLastPiecePercent = 1.0f;
constexpr uint32_t kFirstConstructionLock = 2;

BuildingPiece* PieceOf(const xEntity::eEntity* entity) { return Extender<BuildingPiece>(entity); }

}  // namespace

void Building::AddPiece(xEntity::eEntity* entity)
{
    if (const BuildingPiece* piece = PieceOf(entity))
        AddPiece(entity, *piece);
}

void Building::AddPiece(xEntity::eEntity* entity, const BuildingPiece& piece)
{
    if (piece.level > CurrentUpgrade()) {
        futurePieces.Insert(entity);
        return;
    }
    currentPieces.Insert(entity);
    if (!piece.built)
        toBuildPieces.Insert(entity);
    else if (piece.breakable)
        (piece.broken ? brokenPieces : intactPieces).Insert(entity);
}

void Building::InitPieces()
{
    xEntity::eEntity* owner = Owner();
    piecesInitPending = false;
    if (owner && xEntity::IsStructure(owner)) {
        // The future set keeps what it holds: those pieces wait for their
        // level whatever the sort finds.
        brokenPieces.Clear();
        intactPieces.Clear();
        currentPieces.Clear();
        toBuildPieces.Clear();
        const xEntity::xRaw::eId& smoke = BuildingPiece::SmokeOf(owner);
        for (const xEntity::xLinkage::ePlace& place : xEntity::Placer(owner)->Places()) {
            xEntity::eEntity* entity = xEntity::Find(xEntity::eEntityId(place.occupantId));
            if (BuildingPiece* piece = PieceOf(entity))
                piece->Attach(owner, place.name.str(), smoke);
        }
        const HealthReading health = ReadHealth(Own().health);
        lastupdatedhealthpercent = health.percent;
        if (health.percent >= 100.0f)
            in_build = false;
        if (has_static) {
            if (health.percent >= kIntactPercent)
                SetPiecesIntact(true);
            else
                SetPiecesDamaged(true);
        }
    } else {
        lastupdatedhealthpercent = -1.0f;
    }
    if (VisialStateManager* states = Extender<VisialStateManager>(owner))
        states->ReportHealth(lastupdatedhealthpercent);
}

void Building::SetPiecesIntact(bool force)
{
    if (piecesShownIntact && !force)
        return;
    piecesShownIntact = true;
    const int level = CurrentUpgrade();
    for (xEntity::eEntity* entity : currentPieces) {
        BuildingPiece* piece = PieceOf(entity);
        if (!piece)
            continue;
        piece->SetAlpha(1.0f);
        const bool byLevel = piece->is_static && GetLevelFromName(xEntity::Name(entity)) <= level;
        if (byLevel || piece->scaffold || piece->IsAnimating())
            piece->Show();
        else
            piece->Hide();
        entity->UpdateQuantUsage();
    }
}

void Building::SetPiecesIntactIfHealthy()
{
    if (!has_static || piecesShownIntact || ReadHealth(Own().health).percent < kIntactPercent)
        return;
    SetPiecesIntact(true);
}

void Building::SetPiecesDamaged(bool force)
{
    if (!piecesShownIntact && !force)
        return;
    piecesShownIntact = false;
    for (xEntity::eEntity* entity : currentPieces) {
        if (BuildingPiece* piece = PieceOf(entity)) {
            if (piece->is_static)
                piece->Hide();
            else
                piece->Show();
        }
    }
}

void Building::RemovePiece(xEntity::eEntity* piece)
{
    for (SectionSet* set : {&brokenPieces, &intactPieces, &currentPieces, &toBuildPieces, &futurePieces})
        set->Erase(piece);
    xEntity::eEntity* owner = Owner();
    if (!owner || !currentPieces.empty() || owner->Deleting())
        return;
    const HealthReading health = ReadHealth(Own().health);
    if (!health.known || health.percent < kLastPiecePercent)
        xEntity::Delete(owner, xEntity::DM_PLAIN);
}

void Building::AddStructurePiece(const string& place, const string& prototype, xEntity::eEntity* oldPiece)
{
    xEntity::eEntity* owner = Owner();
    if (!owner)
        return;
    const string path = "structure/" + place;
    xRix::eValue value;
    xRix::Pack(prototype, &value);
    if (!xRix::xService::Set(owner, path.c_str(), value, &typeid(string)))
        ReportError(kNoStructurePropertyWhere, kNoStructureProperty + path);
    const xEntity::xLinkage::ePlacer* placer = xEntity::Placer(owner);
    // The empty name asks for any place, which names no entity.
    const xEntity::xLinkage::ePlaceId id = placer->GetPlaceByName(eTag(place.c_str()));
    xEntity::eEntity* entity = id.Valid() ? (*placer)[id].Occupant() : nullptr;
    currentPieces.Erase(oldPiece);
    BuildingPiece* piece = PieceOf(entity);
    if (!piece)
        return;
    piece->Appear();
    piece->Attach(owner, place);
    if (const EntityNationality* nationality = Extender<EntityNationality>(owner)) {
        if (EntityNationality* own = Extender<EntityNationality>(entity))
            own->SetKingdom(nationality->FatherLand());
    }
}

void Building::StartUpgrade(int level)
{
    if (in_build)
        xDebug::Warning(0, kUpgradingUnbuiltWhere, kUpgradingUnbuilt);
    onepiecebuildhealthpercentprice = -1.0f;
    SetPiecesDamaged(false);
    // Pieces of higher levels stay for their own upgrade.
    std::vector<xEntity::eEntity*> stay;
    for (xEntity::eEntity* entity : futurePieces) {
        BuildingPiece* piece = PieceOf(entity);
        if (piece && piece->level > level) {
            stay.push_back(entity);
            continue;
        }
        currentPieces.Insert(entity);
        if (!piece)
            continue;
        if (!piece->built)
            toBuildPieces.Insert(entity);
        else
            piece->Appear();
    }
    futurePieces.entities = std::move(stay);
    lastupdatedhealthpercent = ReadHealth(Own().health).percent;
    RebuildForcePoints();
    in_build = true;
}

void Building::CompleteConstruction()
{
    std::vector<xEntity::eEntity*> kept;
    kept.reserve(currentPieces.size());
    for (xEntity::eEntity* entity : currentPieces) {
        BuildingPiece* piece = PieceOf(entity);
        if (!piece || !piece->StartVanishing(false))
            kept.push_back(entity);
    }
    currentPieces.entities = std::move(kept);
    in_build = false;
    Announce();
    if (Attacker* attacker = Extender<Attacker>(Owner()))
        attacker->lockState &= ~kFirstConstructionLock;
    if (Upgrades* upgrades = Extender<Upgrades>(Owner()))
        upgrades->ApplyCurrentLevel();
}

void Building::DeleteAllPieces()
{
    // Each deletion tells the building through the piece: a copy is walked.
    const std::vector<xEntity::eEntity*> pieces = brokenPieces.entities;
    for (xEntity::eEntity* piece : pieces)
        if (piece && !piece->Deleting())
            xEntity::Delete(piece, xEntity::DM_PLAIN);
}

}  // namespace Game
