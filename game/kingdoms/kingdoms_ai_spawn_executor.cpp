// The computer-run kingdom's builder.
#include "game/kingdoms/kingdoms_ai_spawn_executor.h"

#include "base/console.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/gui/gui_building_user_action.h"
#include "game/kingdoms/kingdoms_show_point.h"
#include "game/stdlib/stdlib_console_raw_id.h"

namespace Game {
namespace {

// Turns a found place into a building order for a kingdom. Set stores what OnPlaceFound needs
// later; the kingdom is held by pointer, so its descriptor has to live until the place is
// reported.
constexpr xConsole::eMode kInfo = 0;

}  // namespace

void AISpawnExecutor::Set(const xEntity::xRaw::eId& kind, const KingdomDescriptor* owner, float cost, void* brain,
                          bool on)
{
    raw = kind;
    kingdom = owner;
    price = cost;
    data = brain;
    flag = on;
}

void AISpawnExecutor::OnPlaceFound(const xEntity::xRaw::eId& found, const Vec3& position)
{
    if (!kingdom || kingdom->tag.empty())
        return;
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    const Kingdom* builder = kingdoms ? kingdoms->FindKingdom(kingdom->tag) : nullptr;
    // Gold is compared when the place arrives, not when Set ran. A price of 120 passes with 120
    // gold; with 119 the place is dropped without a console line.
    if (!builder || price > builder->Gold())
        return;
    if (flag)
        ShowPoint(position);
    xConsole::eWriter(kInfo) << "Kingdom Bot: >>> Placing building " << found << xConsole::endl;
    // The order uses the raw id given to Set; the reported one appears only in the console line.
    Ui::BuildingUserAction action(raw, position, *kingdom);
    ApplyUserAction(action);
}

}  // namespace Game
