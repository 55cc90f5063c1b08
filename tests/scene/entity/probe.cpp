/*
 * Probes walk their wishes both to declare them and to recognise a dispatched notification, which
 * is logged before its action runs; a separate function lists an entity's dispatch order by name.
 */
#include "probe.h"

#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_ns.h"

namespace xTest {

int eProbe::alive = 0;

void eProbe::OnNotifyScript(xEntity::eNotifyScript& notify, int)
{
    if (log_)
        log_->push_back(name_ + ":" + notify.IR_Id().name);
}

void eProbe::OnNotify(xEntity::eNotify& notify)
{
    // Handled before the wishes, so it is counted but not logged.
    if (notify == xEntity::NOTIFY_OWNER_SET) {
        ++ownerSets;
        return;
    }
    for (const eWish& wish : wishes_) {
        if (!wish.declare(*this, wish))
            continue;
        if (log_)
            log_->push_back(name_ + ":" + std::to_string(wish.code));
        const auto action = actions_.find(wish.code);
        if (action != actions_.end())
            action->second(*this, notify);
        // The first match ends the walk, so a code wished for twice logs once per call.
        return;
    }
}

strings Order(const xEntity::eEntity& entity, int code)
{
    strings names;
    const xEntity::eExtenders* table = entity.Extenders();
    if (!table)
        return names;
    for (const xEntity::eExtenders::eEntry& entry : table->List(static_cast<uint32_t>(code))) {
        const xEntity::eExtender* extender = table->Attached()[entry.slot];
        // A null slot still adds an entry, keeping positions equal to the list's.
        names.push_back(extender ? extender->Name() : "(empty)");
    }
    return names;
}

}  // namespace xTest
