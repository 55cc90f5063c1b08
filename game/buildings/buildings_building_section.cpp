#include "game/buildings/buildings_building_section.h"

#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_visial_state_manager.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game {

int BuildingPiece::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

xEntity::eEntity* BuildingPiece::BuildingEntity() const
{
    if (xEntity::eEntity* linked = building.Get())
        return linked;
    return Owner() ? xEntity::Linker(Owner())->Uplink() : nullptr;
}

void BuildingPiece::SetShown(bool on)
{
    if (shown_ == on)
        return;
    shown_ = on;
    if (VisialStateManager* states = Extender<VisialStateManager>(BuildingEntity()))
        states->PiecesChanged();
}

void BuildingPiece::OnNotify(xEntity::eNotify& notify)
{
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET && Owner())
        NotifyScript(xEntity::NS_AnimationEnd::ir_info.key, -1);
}

void BuildingPiece::OnNotifyScript(xEntity::eNotifyScript& notify, int parameter)
{
    eExtender::OnNotifyScript(notify, parameter);
    const auto* end = dynamic_cast<const xEntity::NS_AnimationEnd*>(&notify);
    if (!end)
        return;
    if (VisialStateManager* states = Extender<VisialStateManager>(BuildingEntity()))
        states->OnPieceAnimationEnd(end->event.data, Owner());
}

}  // namespace Game
