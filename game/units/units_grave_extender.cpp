// The grave extender: resurrections at a grave building's door.
#include "game/units/units_grave_extender.h"

#include "game/ai/ai_placement.h"
#include "game/buildings/buildings_door_point.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/stdlib/stdlib_report.h"
#include "game/units/internal/units_grave_kingdom.h"
#include "game/units/units_grave_manager.h"
#include "game/utility/utility_browse.h"
#include "game/utility/utility_rix_call.h"
#include "game/utility/utility_text.h"
#include "rix/serve_param.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kRefusedWhere{"Game/Units/GraveExtender", 0};

}  // namespace

int GraveExtender::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void GraveExtender::OnNotify(xEntity::eNotify& notify)
{
    eExtender::OnNotify(notify);
    Notify<xEntity::NC_Rix>();
}

bool GraveExtender::Resurrect(xEntity::eEntity* hero, TreasureKeeper& payer)
{
    GraveManager* graves = GraveManager::Get();
    // The manager decides and deals with the payer. If it refuses, the hero is not moved.
    if (!graves || !graves->Resurrect(hero, payer))
        return false;
    // A grave without a door lets the hero rise where it lies.
    if (const xBone::eBone* door = GetDoorPoint(Owner()))
        AI::PlaceEntityFacing(hero, door->Position(), Vec3::ZERO);
    return true;
}

bool GraveExtender::ResurrectByName(const string& kingdom, const string& unit)
{
    // Tested before any lookup, so a refused call touches no state.
    if (Multiplayer::Initialized()) {
        ReportError(kRefusedWhere, "Ressurect: not available in a multiplayer game");
        return false;
    }
    GraveManager* graves = GraveManager::Get();
    if (!graves)
        return false;
    // Only the kingdom is lowered, to match the tags. The unit's name is compared below exactly as
    // given, so its case matters.
    const eTag tag(Utility::ToLower(kingdom));
    const GraveManager::KingdomDeadUnits& record = graves->GetKingdomDeadUnits(KingdomDescriptor(tag));
    for (const auto& link : record.units) {
        xEntity::eEntity* dead = link.Get();
        // A link may no longer lead to an entity; such entries are passed over.
        if (!dead)
            continue;
        // The kingdom is checked again on the dead unit itself, and a unit without one is skipped
        // even though it stands in this record.
        const KingdomDescriptor* land = GraveKingdomOf(dead);
        if (!land || land->tag != tag || xEntity::Name(dead) != unit)
            continue;
        // A payer without limits makes the resurrection free. It is a local, which is enough
        // because it is needed only during the call below.
        TreasureKeeper free = TreasureKeeper::Infinite();
        // The first match decides: if the manager refuses it, a second unit of the same name is
        // not tried. Leaving here also means the loop does not go on over a record that the
        // resurrection may have changed.
        return Resurrect(dead, free);
    }
    return false;
}

void GraveExtender::RIX_Handle()
{
    eExtender::RIX_Handle();
    // Without a function request there is nothing to serve, so the select list of units is not
    // built either.
    if (!Utility::FunctionsRequested())
        return;
    // Declared outside the two lambdas because they share them: the first fills them from the
    // request, the second passes them on. The function is void, so the answer of ResurrectByName
    // is dropped.
    string kingdom;
    string unit;
    Utility::ServeFunction(
        "Ressurect", &typeid(void),
        [&] {
            static const xRix::eValueInfo units = xRix::MakeSelectInfo(&Utility::GetRawUnits, nullptr);
            xRix::Param("Kingdom", kingdom, &Kingdoms::KingdomValueInfo);
            xRix::Param("Unit", unit, &units);
        },
        [&] { ResurrectByName(kingdom, unit); });
}

}  // namespace Game
