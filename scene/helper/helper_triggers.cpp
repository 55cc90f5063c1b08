#include "scene/helper/helper_triggers.h"

#include <algorithm>

#include "loombase/quant.h"
#include "scene/helper/helper_trigger_threads.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_state.h"

namespace xHelper {

eTriggers::eTriggers()
{
    VectorInfo().Set(0x7F);
    SetHandler(EVENT_REMOVE_PREFIXED);
    SetHandler(xScene::EVENT_GAME_MODE_AFTER);
}

eTriggers::~eTriggers() = default;

xScene::eExtender::eQuantInfo eTriggers::QuantInfo() const { return {xScene::ESQO_BeforeEntities, -1}; }

xScene::eExtenderStorePlace eTriggers::StorePlace() const { return xScene::ESP_All; }

xRix::eServer* eTriggers::RIX_Server() { return static_cast<xRix::eVector<eTrigger>*>(this); }

void eTriggers::Quant()
{
    if (!xScene::state.GameMode())
        return;
    // Until the earliest due time no trigger checks: the pass is left out.
    if (waiting_ && int32_t(eQuantImpl::current - nextDue_) < 0)
        return;
    fresh_ = false;
    // Without triggers the pass checks nothing and finds no due time.
    if (Items().empty() && deferred_.empty()) {
        pass_.clear();
        nextDue_ = 0;
        waiting_ = false;
        return;
    }
    struct eQuanting {
        explicit eQuanting(eTriggers& table) : table(table) { table.quanting_ = true; }
        ~eQuanting()
        {
            table.quanting_ = false;
            std::vector<std::unique_ptr<eTrigger>> deleted;
            deleted.swap(table.deferred_);
            for (auto& trigger : deleted)
                table.Item_Delete(trigger.release());
        }
        eTriggers& table;
    } quanting(*this);
    // Over the triggers as the pass found them: an action may add triggers
    // (checked from the next pass) or delete them (kept until the pass ends,
    // and passed over).
    pass_.clear();
    for (xRix::eServer* item : Items())
        pass_.push_back(static_cast<eTrigger*>(item));
    uint32_t earliest = 0;
    bool first = true;
    for (size_t i = 0; i < pass_.size(); ++i) {
        eTrigger* trigger = pass_[i];
        const bool deleted = std::any_of(deferred_.begin(), deferred_.end(),
                                         [trigger](const std::unique_ptr<eTrigger>& gone) { return gone.get() == trigger; });
        if (deleted)
            continue;
        trigger->Quant();
        if (first || int32_t(trigger->CheckTime() - earliest) < 0)
            earliest = trigger->CheckTime();
        first = false;
    }
    // Triggers made meanwhile are due at once.
    if (!fresh_) {
        nextDue_ = earliest;
        waiting_ = !first;
    }
}

void eTriggers::Search(eSearch& search)
{
    for (int i = 0; i < Size(); ++i)
        search.Search(*Trigger(i));
}

xRix::eServer* eTriggers::Item_New(const string& name)
{
    auto* trigger = new eTrigger;
    fresh_ = true;
    waiting_ = false;
    trigger->Id(RemapPrefix().empty() ? eRemapableId(name) : eRemapableId(RemapPrefix() + "/" + name));
    return trigger;
}

void eTriggers::Item_GetName(string& name, const xRix::eServer* item) const
{
    name = static_cast<const eTrigger*>(item)->Id().Name();
}

void eTriggers::Item_Turn(xRix::eServer* item, bool on) { static_cast<eTrigger*>(item)->Disabled(!on); }

bool eTriggers::Item_Turn(const xRix::eServer* item) const { return !static_cast<const eTrigger*>(item)->Disabled(); }

int eTriggers::Item_Find(const string& name) const
{
    const eRemapableId id(name);
    for (int i = 0; i < Size(); ++i)
        if (Trigger(i)->Id() == id)
            return i;
    return -1;
}

eTrigger* eTriggers::Find(const eRemapableId& id) const
{
    for (int i = 0; i < Size(); ++i)
        if (Trigger(i)->Id() == id)
            return Trigger(i);
    return nullptr;
}

void eTriggers::Item_Delete(xRix::eServer* item)
{
    auto* trigger = static_cast<eTrigger*>(item);
    // A trigger deleted while the table checks goes after the pass: its
    // condition may be the code running now.
    if (quanting_) {
        deferred_.emplace_back(trigger);
        return;
    }
    if (eTriggerThreads* threads = eTriggerThreads::SE_Find())
        threads->Stop(trigger);
    delete trigger;
}

void eTriggers::Delete(int index)
{
    eTrigger* trigger = Trigger(index);
    Items().erase(Items().begin() + index);
    Item_Delete(trigger);
}

const char* eTriggers::CopyPasteSignature() const { return "helper.trigger"; }

}  // namespace xHelper
