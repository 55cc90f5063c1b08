// Rest, invention, temporary action and unit upgrade deliveries.
#include "game/entitytrading/entitytrading_service_callbacks.h"

#include "base/console.h"
#include "game/ai/ai_mover.h"
#include "game/entitytrading/entitytrading_commodity.h"
#include "game/entitytrading/entitytrading_temporary_action_commodity.h"
#include "game/entitytrading/entitytrading_trade_codes.h"
#include "game/entitytrading/entitytrading_unit_upgrade_commodity.h"
#include "game/extenders/extenders_delayed_unit_upgrade.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_temporary_action_holder.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_spawn.h"

namespace Game::Trading {
namespace {

// Delivers bought services when a trade order's callback is processed: a notification for a rest,
// an entry in the seller's holder for a temporary action, a delayed extender on the unit for an
// upgrade. Each Process fetches its entities anew and delivers nothing when one it needs is gone.
// The first two act on a single owner, while the upgrade keeps links to both unit and guild and
// has its own Load and Store for them.
constexpr xConsole::eMode kTrading = 3;

}  // namespace

string BuyUnitUpgradeOrderCallback::upgradeFx;
float BuyUnitUpgradeOrderCallback::upgradeDelay = 1.0f;

void BuyRestOrderCallback::Process(Commodity*)
{
    if (xEntity::eEntity* unit = Owner())
        NC_PurchaseFinished(true).Send(unit);
}

void BuyTemporaryActionOrderCallback::Process(Commodity* commodity)
{
    const auto* offer = dynamic_cast<const CommodityTemporaryAction*>(commodity);
    // A null commodity also ends here, since casting null gives null. Both the kind and the class
    // must fit before the offer's fields are read.
    if (!commodity || commodity->GetKind() != kTemporaryAction || !offer) {
        xConsole::eWriter(kTrading) << kMismatch << KindName(commodity ? commodity->GetKind() : -1) << " found."
                                    << xConsole::endl;
        return;
    }
    xEntity::eEntity* seller = Owner();
    if (!seller) {
        xConsole::eWriter(kTrading) << kNoSeller << xConsole::endl;
        return;
    }
    auto* holder = Extender<TemporaryActionHolder>(seller);
    // A holder already on the seller is reused, so an action it is running stays known to it; a
    // new one is made only when none is found.
    if (!holder)
        holder = dynamic_cast<TemporaryActionHolder*>(seller->ExtenderCreate("temporary_action_holder"));
    if (holder)
        holder->AddTemporaryAction(offer->actionName.value, offer->workTime.value, offer->actionStartCount.value);
}

// The links are built anew from the entities the other callback still reaches, so the copy has
// links of its own, and an entity already gone stays absent in the copy.
BuyUnitUpgradeOrderCallback::BuyUnitUpgradeOrderCallback(const BuyUnitUpgradeOrderCallback& other)
    : CallbackClass(other), unit_(other.unit_.Get()), guild_(other.guild_.Get())
{
}

void BuyUnitUpgradeOrderCallback::Process(Commodity* commodity)
{
    xEntity::eEntity* unit = Unit();
    const auto* offer = dynamic_cast<const CommodityUnitUpgrade*>(commodity);
    // All conditions are checked before the first side effect, so a refused delivery leaves no
    // console line, effect or extender. The null test on the offer must stand before its GetKind
    // call.
    if (!unit || !Guild() || !offer || offer->GetKind() != kUnitUpgrade)
        return;
    xConsole::eWriter(kTrading) << "Unit { " << xEntity::Name(unit) << " } "
                                << "upgrading to { " << offer->target.Text() << " }" << xConsole::endl;
    if (!upgradeFx.empty())
        xEntity::eSpawn(xEntity::xRaw::eId(upgradeFx)).Position(Position()).DoSpawn();
    // The unit keeps its type for now: the extender receives the delay, the target and the guild,
    // and carries out the change later.
    if (auto* upgrade = dynamic_cast<DelayedUnitUpgrade*>(unit->ExtenderCreate("delayed_unit_upgrade")))
        upgrade->Set(upgradeDelay, offer->target, Guild());
    // The unit is halted for the wait; one without a mover still gets its upgrade.
    if (AI::eIMover* mover = AI::eIMover::Get(unit))
        mover->IdleAgainStopMoving();
}

Vec3 BuyUnitUpgradeOrderCallback::Position() const
{
    const xEntity::eEntity* unit = Unit();
    return unit ? unit->Position() : Vec3::ZERO;
}

void BuyUnitUpgradeOrderCallback::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("upgrading_unit"))
            Utility::LoadEntityLink(item, unit_);
        else if (item.IsKey("guild"))
            Utility::LoadEntityLink(item, guild_);
        else
            SkipItem(item);
    }
}

void BuyUnitUpgradeOrderCallback::Store(xIo::xSdl::eWriter& writer) const
{
    // These keys must stay the same as those Load compares, since Load skips a key it does not
    // know.
    Utility::StoreEntity(writer, "upgrading_unit", unit_);
    Utility::StoreEntity(writer, "guild", guild_);
}

}  // namespace Game::Trading
