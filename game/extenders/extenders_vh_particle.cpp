// The self-deleting effect: the deadline from "delayed_delete" and the
// deletion on the quant.
#include "game/extenders/extenders_vh_particle.h"

#include <cmath>

#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns.h"
#include "scene/entity/entity_ns_value.h"

namespace Game {

int VhParticle::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void VhParticle::OnNotify(xEntity::eNotify& notify)
{
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET && Owner()) {
        NotifyScript(xEntity::eNotifyScriptId{kDelayedDelete, -1}, -1);
    } else if (Notify<xEntity::NC_Quant>()) {
        if (deleteTime_.Expired() && Owner())
            xEntity::Delete(Owner(), xEntity::DM_PLAIN);
    }
}

void VhParticle::OnNotifyScript(xEntity::eNotifyScript& notify, int parameter)
{
    eExtender::OnNotifyScript(notify, parameter);
    if (!(xEntity::eNotifyScriptId{kDelayedDelete, -1} == notify.IR_Id()))
        return;
    float delay = 0.0f;
    // A delay from a script that is no number sets no deadline.
    if (notify.GetMember("delay", delay) && std::isfinite(delay))
        Utility::QuantTimer::Start(deleteTime_, delay);
}

void VhParticle::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    if (const auto* source = dynamic_cast<const VhParticle*>(prototype))
        deleteTime_ = source->deleteTime_;
}

}  // namespace Game
