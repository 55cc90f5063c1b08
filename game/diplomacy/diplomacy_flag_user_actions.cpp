// The players' flag commands.
#include "game/diplomacy/diplomacy_flag_user_actions.h"

#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/diplomacy/diplomacy_flag_operations.h"
#include "game/diplomacy/diplomacy_flag_view.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_entity_id.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::Flags {
namespace {

Kingdom* KingdomOf(const KingdomDescriptor& descriptor)
{
    const Kingdoms* kingdoms = Kingdoms::Get();
    return kingdoms && !descriptor.tag.empty() ? kingdoms->FindKingdom(descriptor.tag) : nullptr;
}

void PlantPointFlag(const FlagUserAction& action, int32_t kind)
{
    Kingdom* kingdom = KingdomOf(action.kingdom);
    if (!kingdom || !kingdom->CanPlaceFlag(action.position, kind))
        return;
    if (Flag* flag = CreatePointFlag(FlagOwner{kingdom->Descriptor()}, action.position, kind))
        kingdom->PlaceFlagOrder(*flag, action.prize);
}

}  // namespace

void FlagUserAction::Store(xIo::xSdl::eWriter& writer) const
{
    kingdom.Store(writer, "kingdom");
    writer["entity"] << xIo::xSdl::hex << int(entity) << xIo::xSdl::dec;
    writer["kind"] << int(kind);
    writer["prize"] << prize;
    writer["x"] << position.x;
    writer["y"] << position.y;
    writer["z"] << position.z;
}

void FlagUserAction::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("kingdom")) {
            kingdom.Load(item.Reader());
        } else if (item.IsKey("entity")) {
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
            SkipItem(item);
        }
    }
}

void SetOrderFlagAction::Execute()
{
    Kingdom* owner = KingdomOf(kingdom);
    xEntity::eEntity* target = Utility::EntityOfStoredId(entity);
    if (!owner || !target || !owner->CanPlaceFlagOnEntity(target, kind))
        return;
    if (Flag* flag = AttachOrderFlag(FlagOwner{owner->Descriptor()}, target, kind))
        owner->PlaceFlagOrder(*flag, prize);
}

void SetFearFlagAction::Execute() { PlantPointFlag(*this, kFear); }

void SetExploreFlagAction::Execute() { PlantPointFlag(*this, kExplore); }

void RemoveOrderAction::Execute()
{
    xEntity::eEntity* target = Utility::EntityOfStoredId(entity);
    auto* holder = Extender<OrderFlagHolder>(target);
    if (!holder || !holder->RemoveOrder(kingdom))
        return;
    if (FlagView* view = FlagView::Find(target))
        view->Clear(kingdom);
}

void ChangeOrderAction::Execute()
{
    if (auto* holder = Extender<OrderFlagHolder>(Utility::EntityOfStoredId(entity)))
        holder->ChangePrize(kingdom, prize);
}

}  // namespace Game::Flags
