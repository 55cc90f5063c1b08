// Finding, planting, setting and showing flags.
#include "game/diplomacy/diplomacy_flag_operations.h"

#include <cmath>

#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/diplomacy/diplomacy_flag_view.h"
#include "game/diplomacy/diplomacy_flags_observer.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/world/world_settings.h"
#include "scene/entity/entity.h"

namespace Game::Flags {

// Finds an entity's flag and sets up new ones: the holder that keeps the orders, the view entry
// that shows them and the entry in the observer, when there is one. Creating a flag places no
// order and takes no money; that is the job of PlaceReward, called afterwards with the flag
// returned here. The lookup order matters, since an entity with several holders yields just the
// first found.
Flag* GetFlag(const xEntity::eEntity* entity)
{
    if (!entity)
        return nullptr;
    if (auto* fear = Extender<FearFlagHolder>(entity))
        return fear;
    if (auto* order = Extender<OrderFlagHolder>(entity))
        return order;
    return Extender<ExploreFlagHolder>(entity);
}

void UpdateViewEntry(const FlagOwner& owner, const Order* order, int32_t kind, xEntity::eEntity* entity)
{
    if (!order || kind == kNoMarkerKind)
        return;
    // The prize is cut to whole gold first, so 0.9 shows no prize mark while 1.5 does.
    if (FlagView* view = FlagView::Find(entity))
        view->SetFlagActive(owner.descriptor, kind, std::trunc(order->info.prize) > 0.0f);
}

Flag* CreateGroundFlag(const FlagOwner& owner, const Vec3& position, int32_t kind)
{
    if (kind != kFear && kind != kExplore)
        return nullptr;
    Flag* flag = FlagView::SpawnFlag(owner.descriptor, position, kind);
    // The cast of a null flag is null too, so a failed spawn leaves by the same exit.
    auto* holder = dynamic_cast<PointFlagHolder*>(flag);
    if (!holder)
        return nullptr;
    // Only the planting kingdom orders on it.
    holder->kingdom = owner.descriptor;
    if (FlagsObserver* observer = FlagsObserver::SE_Find())
        observer->AddFlagged(holder->GetEntity());
    return flag;
}

Flag* CreateOrderFlag(const FlagOwner& owner, xEntity::eEntity* entity, int32_t kind)
{
    if (!entity)
        return nullptr;
    // An existing holder is kept, and with it the orders of other kingdoms.
    if (!Extender<OrderFlagHolder>(entity))
        entity->ExtenderCreate("orderflag");
    FlagView::Attach(entity, owner.descriptor, kind);
    if (FlagsObserver* observer = FlagsObserver::SE_Find())
        observer->AddFlagged(entity);
    // Gives the fear flag instead if the entity carries one as well.
    return GetFlag(entity);
}

void AddViewEntries(const std::vector<KingdomDescriptor>& descriptors, xEntity::eEntity* entity, int32_t kind)
{
    if (descriptors.empty())
        return;
    if (!entity)
        return;
    FlagView* view = FlagView::Get(entity);
    if (!view)
        view = dynamic_cast<FlagView*>(entity->ExtenderCreate("flagview"));
    if (!view)
        return;
    for (const KingdomDescriptor& descriptor : descriptors)
        view->AddFlag(descriptor, kind);
}

bool PlaceReward(Kingdom& kingdom, Flag& flag, float reward)
{
    // A reward comes from the wire too: none below 0 or not finite.
    if (!std::isfinite(reward) || reward < 0.0f)
        return false;
    OrderInfo info;
    // 50.9 becomes 50, and 0.5 becomes 0, which still goes on as an order with no prize.
    info.prize = std::trunc(reward);
    const xEntity::eEntity* entity = flag.GetEntity();
    info.id = entity ? uint16_t(entity->Id()) : OrderInfo::kNoId;
    info.descriptor = kingdom.Descriptor();
    // The flag is asked because the kind can depend on the kingdom: one order flag means attack
    // for an enemy and protect for others.
    const int32_t kind = flag.GetKind(kingdom);
    if (kind == kFear)
        info.days = WorldSettings::fearFlagActivePeriod;
    else if (kind == kProtect)
        info.days = WorldSettings::protectFlagActivePeriod;
    bool flagByte = false;
    // A refused order leaves here, before listeners could hear of it.
    if (!flag.SetOrder(kingdom, info, flagByte))
        return false;
    const FlagOrderPlaced placed(flag.GetEntity(), kingdom.Descriptor(), flagByte);
    eEvent(EVENT_FLAG_ORDER_PLACED, &placed).Send();
    return true;
}

}  // namespace Game::Flags
