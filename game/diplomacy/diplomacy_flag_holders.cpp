// The flag holders: their kinds, prices and orders, paid in when placed and
// paid out to the heroes.
#include "game/diplomacy/diplomacy_flag_holders.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/console.h"
#include "game/ai/ai_load_time_settings.h"
#include "game/ai/ai_lookups.h"
#include "game/ai/ai_safety_field.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_flag_operations.h"
#include "game/diplomacy/diplomacy_flag_view.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_prize.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "game/world/world_player_manager.h"
#include "game/world/world_settings.h"
#include "game/world/world_vh_fogmap.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game::Flags {

// Holds the orders that kingdoms place on a target or a point, takes their gold when they are
// placed and hands it to heroes later. OrderFlagHolder keeps many kingdoms' orders on one entity,
// split into attack and protect by the diplomatic relation; PointFlagHolder keeps a single order
// of one kingdom and deletes its entity when it ends. Placing goes through SetOrder, new days
// shorten the orders, and death or exploration pays out. The flag view and the listening events
// are told at each of these steps.
int OrderFlagHolder::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

int FearFlagHolder::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

int ExploreFlagHolder::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

namespace {

// A prize as it is paid: whole gold, nothing for one below 0 or not finite.
float Whole(float prize)
{
    return std::isfinite(prize) && prize > 0.0f ? std::trunc(prize) : 0.0f;
}

// Paid from the kingdom's treasury (and spendable gold); false, nothing
// paid, for an amount below 0 or beyond the treasury.
bool Pay(Kingdom& kingdom, float amount)
{
    // An amount of 0 passes, so an order may be set again at the same prize. Lowering one is
    // refused: going from 50 to 40 asks for -10.
    if (amount < 0.0f || amount > kingdom.Gold())
        return false;
    kingdom.Add(0, -amount);
    return true;
}

bool IsPayable(float prize)
{
    // Asked of the raw prize, because Whole would turn a negative or non-finite one into a valid
    // order for 0.
    return std::isfinite(prize) && prize >= 0.0f;
}

void SendEntityEvent(uint32_t id, xEntity::eEntity* entity)
{
    // The data lives on the stack for the length of the send, so listeners must not keep its
    // address.
    const xEntity::eEntityEventData data(entity);
    eEvent(id, &data).Send();
}

void SendOrderChanged(Order* order)
{
    const OrderEvent data(order);
    eEvent(EVENT_PERFORMERS_CHANGED, &data).Send();
}

// The kingdom's relation to the target's kingdom; -1 when the target has no
// fatherland or the kingdom is not in the diplomacy.
int32_t RelationTo(const KingdomDescriptor& kingdom, const xEntity::eEntity* target)
{
    const EntityNationality* nation = Extender<EntityNationality>(target);
    const Diplomacy* diplomacy = Diplomacy::Get();
    // The flag is asked as well as the extender, since an entity can have the extender and still
    // belong to no kingdom.
    if (!nation || !nation->hasFatherLand || !diplomacy || kingdom.tag.empty())
        return -1;
    return diplomacy->FindRelation(kingdom, nation->FatherLand());
}

// The kingdom's rewards that the flag has, at the amount.
void SetRewards(OrderFlag& flag, const KingdomDescriptor& kingdom, float amount)
{
    // Each reward is looked up first, so that only those the flag already has are written.
    if (flag.FindAttackReward(kingdom))
        flag.AttackReward(kingdom).reward = amount;
    if (flag.FindProtectReward(kingdom))
        flag.ProtectReward(kingdom).reward = amount;
}

Order* InList(const std::vector<Order*>& list, const KingdomDescriptor& kingdom)
{
    for (Order* order : list)
        if (order->info.descriptor.tag == kingdom.tag)
            return order;
    return nullptr;
}

bool Exists(const KingdomDescriptor& kingdom)
{
    const Kingdoms* kingdoms = Kingdoms::Get();
    return kingdoms && !kingdom.tag.empty() && kingdoms->FindKingdom(kingdom.tag);
}

}  // namespace

int32_t OrderFlagHolder::GetKind(const Kingdom& kingdom) const
{
    // Whatever is not found to be an enemy counts as protect.
    return HasRelationWithEntity(kingdom, Owner(), Diplomacy::enemy) ? kAttack : kProtect;
}

Order* OrderFlagHolder::FindOrder(const KingdomDescriptor& kingdom) const
{
    for (const auto& order : flag.orders)
        if (order && order->info.descriptor.tag == kingdom.tag)
            return order.get();
    return nullptr;
}

// The kingdom must not be a reference into one of this flag's orders: it is still read after those
// orders are freed. The day and payout passes therefore copy the descriptor before they call.
bool OrderFlagHolder::Withdraw(const KingdomDescriptor& kingdom)
{
    const auto placedBy = [&](const Order* order) { return order->info.descriptor.tag == kingdom.tag; };
    // The two lists hold plain pointers into flag.orders, which owns the orders. They are emptied
    // first, because the test reads through the pointer and would touch freed memory the other way
    // round.
    std::erase_if(flag.attackOrders, placedBy);
    std::erase_if(flag.protectOrders, placedBy);
    const bool removed =
        std::erase_if(flag.orders, [&](const auto& order) { return order && placedBy(order.get()); }) != 0;
    if (removed) {
        SetRewards(flag, kingdom, 0.0f);
        if (FlagView* view = FlagView::Find(Owner()))
            view->RemoveFlag(kingdom, FlagView::kAnyKind);
        if (kingdom == CurrentPlayerFatherland())
            price_ = 0.0f;
    }
    // Sent also when the kingdom had no order here; only the return value tells whether one was
    // removed.
    const OrderWithdrawn data(kingdom, Owner());
    eEvent(EVENT_ORDER_WITHDRAWN, &data).Send();
    if (flag.attackOrders.empty() && flag.protectOrders.empty())
        SendEntityEvent(EVENT_ORDER_FLAG_ENDED, Owner());
    return removed;
}

bool OrderFlagHolder::RemoveOrder(const KingdomDescriptor& kingdom)
{
    // Refuses a living kingdom that has no relation to the target. A kingdom that no longer exists
    // passes, so its leftover orders can still be taken off.
    if (Exists(kingdom) && RelationTo(kingdom, Owner()) < 0) {
        xConsole::eWriter(1) << kUnknownKingdomOrder << xConsole::endl;
        return false;
    }
    return Withdraw(kingdom);
}

float OrderFlagHolder::GetReward(const Kingdom& kingdom) const
{
    const Order* order = FindOrder(kingdom.Descriptor());
    // A stored prize of 99.9 is reported as 99, the amount that was paid for it; -1 stands for no
    // order.
    return order ? std::trunc(order->info.prize) : -1.0f;
}

bool OrderFlagHolder::SetOrder(Kingdom& kingdom, const OrderInfo& info, bool& flagByte)
{
    xEntity::eEntity* target = Owner();
    const int32_t relation = RelationTo(kingdom.Descriptor(), target);
    if (relation < 0 || !IsPayable(info.prize))
        return false;
    const bool attack = relation == Diplomacy::enemy;
    const int32_t kind = attack ? kAttack : kProtect;
    // Announced once the first order is really placed, so that the
    // observer never lists a flag that has none.
    const bool first = flag.attackOrders.empty() && flag.protectOrders.empty();
    // The order keeps the raw prize while the gold moves in whole pieces. Raising 99.9 to 120.5
    // costs 120 - 99 = 21.
    const float prize = Whole(info.prize);
    Order* order = InList(attack ? flag.attackOrders : flag.protectOrders, kingdom.Descriptor());
    // A raise pays the difference.
    if (!Pay(kingdom, prize - (order ? Whole(order->info.prize) : 0.0f)))
        return false;
    if (order) {
        // Replaces days and prize together; the false flag byte tells the caller that this was no
        // new order.
        order->info = info;
        flagByte = false;
    } else {
        // The order is owned here and listed by plain pointer below. It has its own allocation, so
        // the pointer holds when the vector grows.
        flag.orders.push_back(std::make_unique<Order>(info));
        order = flag.orders.back().get();
        (attack ? flag.attackOrders : flag.protectOrders).push_back(order);
        if (FlagView* view = FlagView::Find(target))
            view->AddFlag(kingdom.Descriptor(), kind);
        flagByte = true;
        // A new order after a payout makes the holder ready to pay again.
        paidOut_ = false;
    }
    Reward& reward = attack ? flag.AttackReward(kingdom.Descriptor()) : flag.ProtectReward(kingdom.Descriptor());
    reward.reward = prize;
    // Follows AddFlag, so that a first order already has its entry in the view when the entry is
    // updated.
    UpdateViewEntry(FlagOwner{kingdom.Descriptor()}, order, kind, target);
    if (first)
        SendEntityEvent(EVENT_ORDER_FLAG_ACTIVE, target);
    return true;
}

void OrderFlagHolder::OnNewDay(int32_t)
{
    xEntity::eEntity* target = Owner();
    // Each order visited once, also when earlier ones left during the pass.
    const std::vector<Order*> visiting = flag.protectOrders;
    for (Order* order : visiting) {
        if (!InList(flag.protectOrders, order->info.descriptor))
            continue;
        // Copied because Withdraw frees the order that holds it, and the kingdom is needed
        // throughout the step.
        const KingdomDescriptor kingdom = order->info.descriptor;
        if (order->info.days > 0) {
            const float whole = Whole(order->info.prize);
            // The prize is spread over the days left, in whole gold. 100 over 3 days pays 33, then
            // 67 / 2 gives 33, and the last day pays the remaining 34.
            const float share = float(std::trunc(double(whole) / double(order->info.days)));
            const int32_t relation = RelationTo(kingdom, target);
            // The prize shrinks only when heroes were really paid. With nobody around on the first
            // of 3 days, 100 stays and the next day's share is 100 / 2 = 50.
            if (relation >= 0 && PayHeroesAround(target, Diplomacy::WarRelation(relation), share))
                order->info.prize = Whole(whole - share);
            SetRewards(flag, kingdom, Whole(order->info.prize));
            // The day passes whether or not anyone was paid, and an order with 1 day left is
            // withdrawn in this same pass.
            --order->info.days;
        } else {
            // A negative count is brought to 0 before the listeners see it.
            order->info.days = 0;
        }
        // Sent before the withdrawal, while the order the event points to still exists.
        SendOrderChanged(order);
        if (order->info.days <= 0) {
            Withdraw(kingdom);
            SendEntityEvent(EVENT_PROTECT_ORDER_RAN_OUT, target);
        }
    }
}

// Ends every protect order at once and offers the heroes around the whole remaining prize instead
// of a day's share. The order is withdrawn even when nobody was there to take it.
void OrderFlagHolder::PayOutProtectOrders()
{
    xEntity::eEntity* target = Owner();
    const std::vector<Order*> visiting = flag.protectOrders;
    for (Order* order : visiting) {
        if (!InList(flag.protectOrders, order->info.descriptor))
            continue;
        const KingdomDescriptor kingdom = order->info.descriptor;
        if (const int32_t relation = RelationTo(kingdom, target); relation >= 0)
            PayHeroesAround(target, Diplomacy::WarRelation(relation), Whole(order->info.prize));
        // Set to 0 before the event, so that listeners see an order with nothing left in it.
        order->info.prize = 0.0f;
        SendOrderChanged(order);
        Withdraw(kingdom);
        SendEntityEvent(EVENT_PROTECT_ORDER_RAN_OUT, target);
    }
}

void OrderFlagHolder::PayOutAttackOrders()
{
    // Zero health and death both lead here, and the first of them does the work.
    if (paidOut_)
        return;
    // Set before any gold moves, so that a call arriving during the payout finds it done.
    paidOut_ = true;
    xEntity::eEntity* target = Owner();
    float sum = 0.0f;
    // Each prize is cut to whole gold before it is added: 100 and 50.9 make 150.
    for (const Order* order : flag.attackOrders)
        sum += Whole(order->info.prize);
    const std::vector<xEntity::eEntity*> heroes = FindRewardedHeroes(target, Diplomacy::enemy);
    // Loot is taken from the target only when there are heroes to share it, and a tower guard's
    // loot is left out of the sum.
    if (!heroes.empty()) {
        if (!EntityClasses::IsTowerGuard(target))
            sum += TakeUnitLoot(target) + TakeBuildingLoot(target);
        ShareReward(heroes, sum);
    }
    FlagView* view = FlagView::Find(target);
    // Runs before the lists are cleared, because the descriptors are read from the orders. Protect
    // orders go too, since the target they guarded is lost.
    for (const auto& order : flag.orders) {
        SetRewards(flag, order->info.descriptor, 0.0f);
        if (view)
            view->RemoveFlag(order->info.descriptor, FlagView::kAnyKind);
    }
    // The pointer lists go before the orders they point to.
    flag.attackOrders.clear();
    flag.protectOrders.clear();
    flag.orders.clear();
    SendEntityEvent(EVENT_ORDER_FLAG_ENDED, target);
}

void OrderFlagHolder::OnNotify(xEntity::eNotify& notify)
{
    eExtender::OnNotify(notify);
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET) {
        // A dead owner is not announced as carrying an active flag.
        if (Owner() && !IsDead(Owner()))
            SendEntityEvent(EVENT_ORDER_FLAG_ACTIVE, Owner());
        return;
    }
    if (Notify<xEntity::NC_Spawn>()) {
        // Orders that were loaded or copied from a prototype did not touch the view, so their
        // flags are added at spawn.
        RefreshView();
        return;
    }
    const bool died = Notify<NC_Die>();
    if (Notify<NC_HealthZero>() || died)
        PayOutAttackOrders();
}

namespace {

// Row 0 is attack and row 1 protect; the first name is the list's block, the second one order in
// it. Store and LoadIt both index it this way.
constexpr const char* kOrderLists[2][2] = {{"attackorders", "attackorder"}, {"protectorders", "protectorder"}};

}  // namespace

void OrderFlagHolder::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    for (int list = 0; list < 2; ++list) {
        const xIo::xSdl::eWriter::eBlock block(writer, kOrderLists[list][0]);
        for (const Order* order : list == 0 ? flag.attackOrders : flag.protectOrders) {
            const xIo::xSdl::eWriter::eBlock one(writer, kOrderLists[list][1]);
            order->Store(writer);
        }
    }
}

void OrderFlagHolder::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // Either list is handled by the same loop, and this flag picks the list, the entry name and
    // the reward.
    const bool attack = item.IsKey(kOrderLists[0][0]);
    if (!attack && !item.IsKey(kOrderLists[1][0])) {
        eExtender::LoadIt(item);
        SkipItem(item);
        return;
    }
    std::vector<Order*>& list = attack ? flag.attackOrders : flag.protectOrders;
    xIo::xSdl::eReader& reader = item.Reader();
    for (auto entry = reader.begin(); entry != reader.end(); ++entry) {
        if (!entry.IsKey(kOrderLists[attack ? 0 : 1][1])) {
            SkipItem(entry);
            continue;
        }
        auto order = std::make_unique<Order>();
        order->Load(entry.Reader());
        // One order per kingdom in a list: the first one read stays and a repeated one is freed
        // here, since InList would never reach it.
        if (InList(list, order->info.descriptor))
            continue;
        const KingdomDescriptor& by = order->info.descriptor;
        (attack ? flag.AttackReward(by) : flag.ProtectReward(by)).reward = Whole(order->info.prize);
        // The plain pointer is taken before the move, which leaves the local one empty.
        list.push_back(order.get());
        flag.orders.push_back(std::move(order));
    }
}

void OrderFlagHolder::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const OrderFlagHolder*>(prototype);
    if (!source)
        return;
    for (int list = 0; list < 2; ++list)
        for (const Order* order : list == 0 ? source->flag.attackOrders : source->flag.protectOrders) {
            // Each instance owns copies of its prototype's orders, so that days and prizes run
            // down separately. No gold is taken for them.
            flag.orders.push_back(std::make_unique<Order>(order->info));
            (list == 0 ? flag.attackOrders : flag.protectOrders).push_back(flag.orders.back().get());
            const KingdomDescriptor& by = order->info.descriptor;
            (list == 0 ? flag.AttackReward(by) : flag.ProtectReward(by)).reward = Whole(order->info.prize);
        }
}

void OrderFlagHolder::RefreshView()
{
    constexpr size_t kMostKingdoms = 16;
    for (const int32_t kind : {kAttack, kProtect}) {
        std::vector<KingdomDescriptor> kingdoms;
        // Kingdoms past the sixteenth of a kind, and orders without a kingdom's tag, get no view
        // entry; the orders themselves stay.
        for (const Order* order : kind == kAttack ? flag.attackOrders : flag.protectOrders)
            if (!order->info.descriptor.tag.empty() && kingdoms.size() < kMostKingdoms)
                kingdoms.push_back(order->info.descriptor);
        AddViewEntries(kingdoms, Owner(), kind);
    }
}

float PointFlagHolder::GetReward(const Kingdom& owner) const
{
    // Only the kingdom that placed the order has a reward here; the others get -1.
    return order && owner.Descriptor() == kingdom ? std::trunc(order->info.prize) : -1.0f;
}

bool PointFlagHolder::SetOrder(Kingdom& owner, const OrderInfo& info, bool& flagByte)
{
    // The first kingdom to place an order keeps the flag: others are refused from then on, while
    // the same one may still raise.
    if (!IsPayable(info.prize) || (!kingdom.tag.empty() && !(owner.Descriptor() == kingdom)))
        return false;
    const float prize = Whole(info.prize);
    const int32_t kind = GetKind(owner);
    // A raise pays the difference.
    if (!Pay(owner, prize - (order ? Whole(order->info.prize) : 0.0f)))
        return false;
    if (order) {
        // A raise leaves the kingdom and the view's flag in place; only the order's data and its
        // view entry change.
        order->info = info;
        flagByte = false;
    } else {
        kingdom = owner.Descriptor();
        order = std::make_unique<Order>(info);
        if (FlagView* view = FlagView::Find(Owner()))
            view->AddFlag(kingdom, kind);
        flagByte = true;
    }
    UpdateViewEntry(FlagOwner{kingdom}, order.get(), kind, Owner());
    return true;
}

bool PointFlagHolder::RemoveOrder(const KingdomDescriptor& by)
{
    if (!order || kingdom.tag.empty() || by.tag != kingdom.tag)
        return false;
    // Done before End, which deletes the entity that carries this holder.
    if (by == CurrentPlayerFatherland())
        price_ = 0.0f;
    End();
    return true;
}

void PointFlagHolder::End()
{
    // A flag may be ended by a new day, a withdrawal or its exploration; the announcements and the
    // deletion happen for the first only.
    if (ended)
        return;
    ended = true;
    xEntity::eEntity* entity = Owner();
    if (FlagView* view = FlagView::Find(entity))
        view->RemoveFlag(kingdom, FlagView::kAnyKind);
    // Both events precede the deletion, so that listeners still get a living entity.
    const OrderWithdrawn data(kingdom, entity);
    eEvent(EVENT_ORDER_WITHDRAWN, &data).Send();
    // The fast id tells the two kinds apart: a holder that is not a fear flag is announced as an
    // explore flag.
    SendEntityEvent(GetFastId() == FearFlagHolder::FastId() ? EVENT_FEAR_FLAG_ENDED : EVENT_EXPLORE_FLAG_ENDED, entity);
    xEntity::Delete(entity, xEntity::DM_PLAIN);
}

void PointFlagHolder::OnNotify(xEntity::eNotify& notify)
{
    eExtender::OnNotify(notify);
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET && Owner() && !IsDead(Owner()))
        SendEntityEvent(GetFastId() == FearFlagHolder::FastId() ? EVENT_FEAR_FLAG_ACTIVE : EVENT_EXPLORE_FLAG_ACTIVE,
                        Owner());
}

void PointFlagHolder::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    if (order) {
        const xIo::xSdl::eWriter::eBlock block(writer, "order");
        order->Store(writer);
    }
}

void PointFlagHolder::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!item.IsKey("order")) {
        eExtender::LoadIt(item);
        SkipItem(item);
        return;
    }
    order = std::make_unique<Order>();
    order->Load(item.Reader());
    // The kingdom is not stored on its own; it comes back from the order, and GetReward and
    // RemoveOrder depend on it.
    kingdom = order->info.descriptor;
}

void PointFlagHolder::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const PointFlagHolder*>(prototype);
    if (source && source->order) {
        // A new order with the same data, so that the instance's days do not run down the
        // prototype's.
        order = std::make_unique<Order>(source->order->info);
        kingdom = source->kingdom;
    }
}

FearFlagHolder::FearFlagHolder() { link_.Join(static_cast<eEventable*>(this)); }

void FearFlagHolder::HandleEvent(eEvent& event)
{
    if (event != EVENT_SAFETY_EMIT) {
        PointFlagHolder::HandleEvent(event);
        return;
    }
    const EntityNationality* nation = Extender<EntityNationality>(Owner());
    SafetyField* field = SafetyField::SE_Find();
    // Without a fatherland, a safety field or an order the flag emits nothing.
    if (!nation || !nation->hasFatherLand || !field || !order)
        return;
    field->Emit(nation->FatherLand(), Owner()->Position(), WorldSettings::fearFlagEmissionRadius, GetEmissionPower(),
                true);
}

float FearFlagHolder::GetEmissionPower() const
{
    // Negative, so the flag lowers safety around it, and a bigger prize lowers it more. With a
    // setting of 2, a prize of 50.7 gives -100.
    return order ? -(Whole(order->info.prize) * AI::LoadTimeSettings::fearFlagEmissionPower) : 0.0f;
}

void FearFlagHolder::OnNewDay(int32_t)
{
    if (!order)
        return;
    // An order with 1 day left drops to 0 and ends on this day; one already at 0 ends without
    // counting below it.
    if (order->info.days > 0)
        --order->info.days;
    // Sent before End, while the order and its entity are both still there.
    SendOrderChanged(order.get());
    if (order->info.days < 1)
        End();
}

bool ExploreFlagHolder::Explore(xEntity::eEntity* hero)
{
    // The first hero takes the reward, and later calls get false.
    if (explored)
        return false;
    explored = true;
    // Remembered so that the flag outlives the quant it was explored in; OnNotify ends it on a
    // later one.
    exploredAt = eQuantImpl::current;
    // The hero is listed only when the unit accepts the gold, but the flag counts as explored
    // either way.
    if (Unit* unit = Extender<Unit>(hero); unit && unit->OnLootGold(flag.reward))
        flag.heroes.entities.push_back(hero);
    const Kingdoms* kingdoms = Kingdoms::Get();
    const Kingdom* owner = kingdoms ? kingdoms->FindKingdom(kingdom.tag) : nullptr;
    // The owner's kingdom may be gone by now; then no fog is lifted, and the exploration still
    // stands.
    if (owner && Owner())
        owner->Fogmap().RevealDisc(Owner()->Position().x, Owner()->Position().y, AI::ExploreFlagFogRadius());
    return true;
}

bool ExploreFlagHolder::SetOrder(Kingdom& owner, const OrderInfo& info, bool& flagByte)
{
    if (!PointFlagHolder::SetOrder(owner, info, flagByte))
        return false;
    // Kept as whole gold, so that the hero receives what the kingdom paid: 99 for a prize of 99.9.
    flag.reward = Whole(info.prize);
    return true;
}

void ExploreFlagHolder::OnNotify(xEntity::eNotify& notify)
{
    PointFlagHolder::OnNotify(notify);
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET)
        return;
    // The wait for another quant keeps the entity from being deleted in the middle of the hero's
    // own step.
    if (Notify<xEntity::NC_Quant>() && explored && eQuantImpl::current != exploredAt)
        End();
}

void ExploreFlagHolder::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    PointFlagHolder::Store(writer, prototype);
    writer["isactivate"] << explored;
}

void ExploreFlagHolder::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("isactivate")) {
        item >> explored;
        // The quant is not stored, so a flag loaded as explored counts from the load and ends on a
        // later quant.
        exploredAt = eQuantImpl::current;
        return;
    }
    PointFlagHolder::LoadIt(item);
    // The reward is not stored either; it is worked out again from the order's prize.
    if (order)
        flag.reward = Whole(order->info.prize);
}

void ExploreFlagHolder::MakeInstance(const eResource* prototype, unsigned long key)
{
    PointFlagHolder::MakeInstance(prototype, key);
    if (const auto* source = dynamic_cast<const ExploreFlagHolder*>(prototype)) {
        explored = source->explored;
        flag.reward = source->flag.reward;
    }
}

}  // namespace Game::Flags
