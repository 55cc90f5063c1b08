// The order executor: the entity's stack of orders, run each quant, and the
// awaited orders' "order_end".
#include "scene/entity/entity_order_executor.h"

#include <memory>

#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns_classes.h"

namespace xEntity::xOrder {

eExecutor::eExecutor() = default;

eExecutor::~eExecutor() = default;

const char* eExecutor::Name() const { return "order_executor"; }

int eExecutor::FastId()
{
    static const int id = NextFastId();
    return id;
}

void eExecutor::OnNotify(eNotify& notify)
{
    if (uint32_t(notify) == NOTIFY_OWNER_SET) {
        // Orders queued before the extender had an owner receive it here, through
        // eComplex::OnOwner.
        complex_.Owner(Owner());
        QuantUse(!complex_.Empty());
        return;
    }
    if (NotifyBefore<NC_Quant>("chassis")) {
        Quant();
    } else if (Notify<NC_Rix>()) {
    } else if (Notify<NC_Destroy>()) {
        // Halts and deletes the orders at the notification instead of leaving them to eComplex's
        // destructor. If a step is running, the drop waits for its end.
        complex_.Drop(0);
    } else if (Notify<NC_OrderRequest>()) {
        notify.Answer(complex_.Request(static_cast<NC_OrderRequest&>(notify).request));
    }
}

void eExecutor::Sync(eSyncer& syncer) { complex_.Sync(syncer); }

void eExecutor::Load(xIo::xSdl::eReader& reader)
{
    complex_.Load(reader);
    QuantUse(!complex_.Empty());
}

void eExecutor::Store(xIo::xSdl::eWriter& writer, const eResource*) const { complex_.Store(writer); }

eResource* eExecutor::NewObject(unsigned long) const { return new eExecutor; }

void eExecutor::Add(eOrder* order, int flags)
{
    if (flags & eA_Clear)
        complex_.Drop(0);
    if (flags & eA_Back) {
        complex_.Push(order, 0);
    } else if (flags & eA_Front) {
        complex_.PushFront(order);
    } else if (order) {
        // Held by the pointer so that the order is deleted even when its Stop throws.
        const std::unique_ptr<eOrder> dropped(order);
        dropped->Stop();
    }
    QuantUse(!complex_.Empty());
}

// Call it after Add when the id was eI_Next, because the real id is assigned on push. Entries stay
// in the list, and of two entries with the same id only the earlier one gets a given completion.
void eExecutor::Wait(int id, const string& name) { waiting_.push_back({id, name}); }

void eExecutor::Clear() { complex_.Drop(0); }

void eExecutor::Quant()
{
    // Runs before the list is checked, so an order that finishes in this step is announced in the
    // same quant. Dropped orders with a tracked id count as completed too.
    complex_.Execute();
    // By index: a script handler of "order_end" may await further orders.
    for (size_t i = 0; i < waiting_.size(); ++i) {
        if (!complex_.Completed(waiting_[i].id))
            continue;
        NS_OrderEnd end(Owner());
        end.name.data = waiting_[i].name;
        end.Send();
    }
    // Evaluated last, because a handler of "order_end" may have queued or dropped orders.
    QuantUse(!complex_.Empty());
}

}  // namespace xEntity::xOrder
