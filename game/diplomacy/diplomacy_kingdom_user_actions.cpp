// The kingdom settings' user actions.
#include "game/diplomacy/diplomacy_kingdom_user_actions.h"

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game {
namespace {

// Stores, loads and executes the changes of a kingdom's settings. An action holds a descriptor
// instead of a pointer, and Target looks the kingdom up by tag at execution, so a kingdom removed
// in the meantime is simply not found.
Kingdom* Target(const KingdomDescriptor& descriptor)
{
    const Kingdoms* kingdoms = Kingdoms::Get();
    return kingdoms ? kingdoms->FindKingdom(descriptor.tag) : nullptr;
}

}  // namespace

void KingdomUserAction::Store(xIo::xSdl::eWriter& writer) const
{
    if (HasKind())
        writer["kind"] << int(kind);
    writer["value"] << value;
    kingdom.StoreItems(writer);
}

void KingdomUserAction::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        // In an action without a kind this key falls through to SkipItem.
        if (HasKind() && item.IsKey("kind"))
            item >> kind;
        else if (item.IsKey("value"))
            item >> value;
        else if (!kingdom.LoadItem(item))
            SkipItem(item);
    }
}

void ChangeFlagDefCostUserAction::Execute()
{
    Kingdom* target = Target(kingdom);
    // The range is tested before the cast, since the default kind of -1 would become a huge index.
    if (target && kind >= 0 && kind < 4)
        target->flagPrices[size_t(kind)] = value;
}

void ChangeMinDutyMoneyUserAction::Execute()
{
    if (Kingdom* target = Target(kingdom))
        target->minDutyMoney = value;
}

void ChangeMinCollectMoneyUserAction::Execute()
{
    if (Kingdom* target = Target(kingdom))
        target->minCollectMoney = value;
}

}  // namespace Game
