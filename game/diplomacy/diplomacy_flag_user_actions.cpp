// The players' flag commands.
#include "game/diplomacy/diplomacy_flag_user_actions.h"

#include <cmath>

#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/diplomacy/diplomacy_flag_operations.h"
#include "game/diplomacy/diplomacy_flag_view.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_entity_id.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::Flags {
namespace {

// Carries out the players' flag commands on kingdoms, flags and prizes. An action is filled in,
// written by Store and read back by Load; Execute then looks up the kingdom by its tag and, where
// one is named, the entity by its stored id, and does nothing when a lookup fails. Placing a flag
// ends in fixed steps: create the flag, PlaceReward with the prize, then UpdatePrice. Changing an
// order has two stages: the constructor raises the displayed price and reserves the raise, and
// Execute gives the reservation back before it places the new prize.
Kingdom* KingdomOf(const KingdomDescriptor& descriptor)
{
    const Kingdoms* kingdoms = Kingdoms::Get();
    return kingdoms && !descriptor.tag.empty() ? kingdoms->FindKingdom(descriptor.tag) : nullptr;
}

// A prize as the wire may bring it: refused below 0 or not finite.
bool IsPayable(float prize) { return std::isfinite(prize) && prize >= 0.0f; }

// The flag of the entity's flag view's host, else of the entity.
Flag* FlagOf(const xEntity::eEntity* entity)
{
    const FlagView* view = FlagView::Find(entity);
    return GetFlag(view ? view->GetHostEntity() : entity);
}

// Whether the kingdom may place the flag is asked when the command is carried out, not when it is
// issued. The prize is tested before the flag is made, so a negative or NaN prize leaves no flag
// without a reward behind.
void PlantPointFlag(const FlagUserAction& action, int32_t kind)
{
    Kingdom* kingdom = KingdomOf(action.kingdom);
    if (!kingdom || !kingdom->CanPlaceFlag(action.position, kind))
        return;
    if (!IsPayable(action.prize))
        return;
    if (Flag* flag = CreateGroundFlag(FlagOwner{kingdom->Descriptor()}, action.position, kind)) {
        PlaceReward(*kingdom, *flag, action.prize);
        flag->UpdatePrice();
    }
}

}  // namespace

void FlagUserAction::Store(xIo::xSdl::eWriter& writer) const
{
    kingdom.Store(writer, "kingdom");
    // The switch back to dec keeps hexadecimal to this one value.
    writer["entity"] << xIo::xSdl::hex << int(entity) << xIo::xSdl::dec;
    writer["kind"] << int(kind);
    writer["prize"] << prize;
    writer["x"] << position.x;
    writer["y"] << position.y;
    writer["z"] << position.z;
}

bool FlagUserAction::LoadValue(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("kingdom")) {
        kingdom.Load(item.Reader());
    } else if (item.IsKey("entity")) {
        // Read into a wider int so that an id out of 16 bits is noticed instead of cut short:
        // 65536 would wrap to 0 and name another entity, but becomes 0xFFFF here, as the starting
        // -1 does.
        int value = -1;
        item >> value;
        entity = value >= 0 && value <= 0xFFFF ? uint16_t(value) : uint16_t(0xFFFF);
    } else if (item.IsKey("kind")) {
        item >> kind;
    } else if (item.IsKey("prize")) {
        item >> prize;
    } else if (item.IsKey("x")) {
        item >> position.x;
    } else if (item.IsKey("y")) {
        item >> position.y;
    } else if (item.IsKey("z")) {
        item >> position.z;
    } else {
        return false;
    }
    return true;
}

void FlagUserAction::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item)
        if (!LoadValue(item))
            SkipItem(item);
}

void SetOrderFlagAction::Execute()
{
    Kingdom* owner = KingdomOf(kingdom);
    xEntity::eEntity* target = Utility::EntityOfStoredId(entity);
    if (!owner || !target || !IsPayable(prize) || !owner->CanSetOrder(target, kind))
        return;
    // The flag gets the descriptor of the kingdom that was found; the one in the action served for
    // the lookup by tag.
    if (Flag* flag = CreateOrderFlag(FlagOwner{owner->Descriptor()}, target, kind)) {
        PlaceReward(*owner, *flag, prize);
        flag->UpdatePrice();
    }
}

void SetFearFlagAction::Execute() { PlantPointFlag(*this, kFear); }

void SetExploreFlagAction::Execute() { PlantPointFlag(*this, kExplore); }

void RemoveOrderAction::Execute()
{
    xEntity::eEntity* target = Utility::EntityOfStoredId(entity);
    Flag* flag = GetFlag(target);
    // KingdomOf only tests that the kingdom exists; the order is removed by descriptor. The flag
    // is the entity's own, without the way through a flag view that FlagOf takes.
    if (flag && KingdomOf(kingdom))
        flag->RemoveOrder(kingdom);
}

ChangeOrderAction::ChangeOrderAction(float newPrize, const xEntity::eEntity* target,
                                     const KingdomDescriptor& descriptor)
{
    prize = newPrize;
    kingdom = descriptor;
    entity = target ? uint16_t(target->Id()) : OrderInfo::kNoId;
    reservation = GoldReservation{0.0f, 0, descriptor};
    if (entity == OrderInfo::kNoId)
        ReportError(kNoEntityWhere, kNoEntity);
    Kingdom* owner = KingdomOf(kingdom);
    Flag* flag = FlagOf(target);
    if (!owner || !flag || !IsPayable(prize))
        return;
    // The fraction is cut off first: a prize of 80.7 over a displayed 50 is a raise of 30. With
    // only 20 gold to spend the constructor stops below, the displayed price and the reservation
    // of 0 stay as they are, and the action still carries its prize.
    const float difference = std::trunc(prize) - flag->Price();
    if (difference > owner->GetGold(int(reservation.kind)))
        return;
    flag->RaisePrice(difference);
    reservation.Reserve(difference);
}

void ChangeOrderAction::Store(xIo::xSdl::eWriter& writer) const
{
    FlagUserAction::Store(writer);
    const xIo::xSdl::eWriter::eBlock block(writer, "reservation");
    writer["amount"] << reservation.amount;
    writer["kind"] << int(reservation.kind);
    reservation.kingdom.Store(writer, "kingdom");
}

void ChangeOrderAction::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (LoadValue(item))
            continue;
        if (!item.IsKey("reservation")) {
            SkipItem(item);
            continue;
        }
        // "kind" and "kingdom" occur both here and among the common values. Reading the block in a
        // loop of its own keeps the reservation's from overwriting the action's.
        xIo::xSdl::eReader& block = item.Reader();
        for (auto value = block.begin(); value != block.end(); ++value) {
            if (value.IsKey("amount")) {
                value >> reservation.amount;
            } else if (value.IsKey("kind")) {
                int read = 0;
                value >> read;
                reservation.kind = uint32_t(read);
            } else if (value.IsKey("kingdom")) {
                reservation.kingdom.Load(value.Reader());
            } else {
                SkipItem(value);
            }
        }
    }
}

void ChangeOrderAction::Execute()
{
    Kingdom* owner = KingdomOf(kingdom);
    xEntity::eEntity* target = Utility::EntityOfStoredId(entity);
    if (!owner || !target)
        return;
    // Released before the prize is placed, so that the gold held back for this raise can be spent
    // on it. It also comes before the flag lookup: the gold returns even when the entity no longer
    // has a flag.
    reservation.Release(owner);
    if (Flag* flag = FlagOf(target)) {
        PlaceReward(*owner, *flag, prize);
        flag->UpdatePrice();
    }
}

}  // namespace Game::Flags
