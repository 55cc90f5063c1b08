// The shopping visit.
#include "game/ai/tasks/tasks_purchase_movement.h"

#include <algorithm>

#include "game/ai/ai_emotions_manager.h"
#include "game/ai/ai_purchaser.h"
#include "game/ai/ai_settings.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/parts/parts_observer.h"
#include "game/extenders/extenders_extender.h"
#include "game/sound/sound_ask_manager.h"
#include "game/units/units_entity_classes.h"
#include "game/utility/utility_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"

namespace Game::AI {
namespace {

// Runs a shopping visit: entering starts a timer and tries to place an order, and the unit may
// leave once the time is up and no order is open. The methods share timer_, the clock value at
// which the stay ends, and isComplit_, which is false while an order is pending. OnLeave puts both
// back for the next visit, and BuyAgain tries another order within the same stay.
constexpr float kLongestStay = 86400000.0f;

}  // namespace

PurchaseMovement::PurchaseMovement() : UseBuildingMovement(true) {}

bool PurchaseMovement::LoadKey(xIo::xSdl::eReaderIterator& item, xIo::xSdl::eReader&)
{
    if (item.IsKey("is_complit"))
        item >> isComplit_;
    else if (item.IsKey("timer"))
        item >> timer_;
    else
        return false;
    return true;
}

void PurchaseMovement::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    writer["is_complit"] << isComplit_;
    writer["timer"] << timer_;
}

void PurchaseMovement::Start(xEntity::eEntity* unit)
{
    EmotionsManager::SetEmotion(unit, eTag());
    UseBuildingMovement::Start(unit);
}

void PurchaseMovement::Buy(xEntity::eEntity* unit, xEntity::eEntity* building)
{
    // A hero's behaviour gives its purchaser; other units buy nothing.
    const Behaviour* behaviour = Extender<Behaviour>(unit);
    Purchaser* purchaser = behaviour ? behaviour->GetPurchaser() : nullptr;
    Trading::CommodityKind type{};
    eTag name;
    // The flag turns false only when an order was really placed. If nothing is chosen it keeps its
    // value, so callers must not count on it being set here.
    if (purchaser && purchaser->ChooseCommodity(unit, building, type, name))
        isComplit_ = !Purchaser::PlaceOrder(unit, building, type, name);
}

void PurchaseMovement::OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building)
{
    if (PartsObserver* observer = PartsObserver::Get())
        observer->OnEnterBuilding(unit, building);
    // A time that is not positive (or not a number) is over at once; a
    // day is the longest a setting can hold the hero.
    const float time = Settings::purchaseBuyingTime;
    // A setting of 2.5 gives 2500 ms. The cap also keeps the sum within the 2147483647 ms that the
    // signed difference in CanLeave can tell apart.
    const float ms = time > 0.0f ? std::min(time * 1000.0f, kLongestStay) : 0.0f;
    timer_ = eQuantImpl::current + uint32_t(ms);
    Buy(unit, building);
}

void PurchaseMovement::OnLeave(xEntity::eEntity* unit, xEntity::eEntity* building)
{
    // Zero stands for no stay in progress, and CanLeave answers false to it as long as there is a
    // building.
    timer_ = 0;
    isComplit_ = true;
    if (PartsObserver* observer = PartsObserver::Get())
        observer->OnLeaveBuilding(unit, building);
    static const eTag ask("buying");
    Sound::AskManager::PlayAsk(unit, ask);
    static const eTag head("head_fx_point");
    static const xEntity::xRaw::eId smithy("buy_in_blacksmith");
    static const xEntity::xRaw::eId market("buy_in_market");
    Utility::SpawnAttachedEntity(unit, head, EntityClasses::IsSmithy(building) ? smithy : market, false, false);
}

bool PurchaseMovement::CanLeave(xEntity::eEntity*, xEntity::eEntity* building)
{
    if (!building)
        return true;
    // The quant clock wraps: the time is reached by unsigned difference.
    if (timer_ == 0 || int32_t(eQuantImpl::current - timer_) < 0)
        return false;
    // An order still open holds the unit even after its time is up.
    return isComplit_;
}

void PurchaseMovement::BuyAgain(xEntity::eEntity* unit, xEntity::eEntity* building)
{
    // Set first because Buy leaves the flag alone when it finds nothing to order; the unit would
    // otherwise go on waiting for the previous order. The timer is not extended.
    isComplit_ = true;
    if (building)
        Buy(unit, building);
}

}  // namespace Game::AI
