// Finding, planting, setting and showing flags.
#include "game/diplomacy/diplomacy_flag_operations.h"

#include <cmath>

#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/diplomacy/diplomacy_flag_view.h"
#include "game/diplomacy/diplomacy_flags_observer.h"
#include "game/extenders/extenders_extender.h"
#include "scene/entity/entity.h"

namespace Game::Flags {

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

void ShowFlagMarker(const FlagOwner& owner, const Order* order, int32_t kind, xEntity::eEntity* entity)
{
    if (!order || kind == kNoMarkerKind)
        return;
    if (FlagView* view = FlagView::Find(entity))
        view->SetFlagActive(owner.descriptor, kind, std::trunc(order->info.prize) > 0.0f);
}

Flag* CreatePointFlag(const FlagOwner& owner, const Vec3& position, int32_t kind)
{
    FlagsObserver* observer = FlagsObserver::SE_Find();
    return observer ? GetFlag(observer->CreatePointFlag(owner.descriptor, position, kind)) : nullptr;
}

Flag* AttachOrderFlag(const FlagOwner& owner, xEntity::eEntity* entity, int32_t kind)
{
    if (!entity)
        return nullptr;
    if (!Extender<OrderFlagHolder>(entity))
        entity->ExtenderCreate("orderflag");
    FlagView::Attach(entity, owner.descriptor, kind);
    if (FlagsObserver* observer = FlagsObserver::SE_Find())
        observer->AddFlagged(entity);
    return GetFlag(entity);
}

void RestoreFlagView(const std::vector<KingdomDescriptor>& descriptors, xEntity::eEntity* entity, int32_t kind)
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

}  // namespace Game::Flags
