// The laboratory's functions in the property windows: the inventions the
// current player's kingdom may start here, and finishing one at once.
#include <exception>
#include <vector>

#include "base/console.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/inventions/inventions_db.h"
#include "game/inventions/inventions_inventions.h"
#include "game/inventions/inventions_laboratory.h"
#include "game/utility/utility_rix_call.h"
#include "game/utility/utility_string_to_tag.h"
#include "game/world/world_player_manager.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/entity/entity_api.h"

namespace Game {
namespace {

// Serves two functions to the property windows: one prints what the current player's kingdom can
// start in this building, the other finishes a chosen invention at once. Both are offered only
// when functions are requested and the owner has a building. The listing asks GetAvailable with
// the kingdom as payer, while the choices for "Invent" ask with an unlimited one, so the second
// list may hold inventions the first leaves out.
constexpr xConsole::eMode kInfo = 0;
constexpr xConsole::eMode kError = 3;

// What the laboratory's building may start for nothing.
void FreeChoices(xRix::eBrowseItems& items, const void* laboratory, xRix::eGetItemsReason)
{
    // Cleared before the early return, so that without inventions or a laboratory the list comes
    // out empty instead of keeping earlier entries.
    items.items.clear();
    const Inventions* inventions = Inventions::Get();
    const auto* lab = static_cast<const Laboratory*>(laboratory);
    if (!inventions || !lab)
        return;
    std::vector<eTag> names;
    inventions->GetAvailable(lab->OwnerBuilding(), names, TreasureKeeper::Infinite());
    for (const eTag& name : names)
        items.items.push_back(name.str());
}

}  // namespace

void Laboratory::RIX_Handle()
{
    // The base class is served on every call, even when the test below ends this one early.
    eExtender::RIX_Handle();
    Building* building = OwnerBuilding();
    if (!Utility::FunctionsRequested() || !building)
        return;
    // Both functions share this block: an exception from the listing is printed as an error and
    // also skips "Invent" for this call.
    try {
        Utility::ServeFunction("Enum avaliable inventions", &typeid(void), [] {}, [&] {
            const Kingdoms* kingdoms = Kingdoms::Get();
            const KingdomDescriptor& current = CurrentPlayerFatherland();
            // The lookup runs only with a kingdoms object and a nonempty tag; otherwise the
            // pointer stays null and nothing is listed.
            Kingdom* kingdom = kingdoms && !current.tag.empty() ? kingdoms->FindKingdom(current) : nullptr;
            Inventions* inventions = Inventions::Get();
            if (!kingdom || !inventions)
                return;
            std::vector<eTag> names;
            inventions->GetAvailable(building, names, *kingdom);
            for (const eTag& name : names)
                xConsole::eWriter(kInfo) << "Invention: " << name.str() << ". Building: " << xEntity::Name(Owner())
                                         << xConsole::endl;
        });
        // Shared by reference between the two lambdas below: the first fills it from the
        // parameter, the second turns it into the tag to invent.
        string chosen;
        const xRix::eValueInfo choices = xRix::MakeSelectInfoEx(&FreeChoices, this);
        Utility::ServeFunction("Invent", &typeid(void), [&] { xRix::Param("invention", chosen, &choices); }, [&] {
            if (Inventions* inventions = Inventions::Get())
                inventions->InventImmediately(Utility::StringToTag(chosen), building);
        });
    } catch (const std::exception& error) {
        xConsole::eWriter(kError) << error.what() << xConsole::endl;
    }
}

}  // namespace Game
