#pragma once
// The entity extender "order_executor": it owns one complex order per entity,
// runs it every quant (just before the "chassis" extender), answers order
// requests sent to the entity, and raises the script notification
// "order_end" once an awaited order has completed:
//
//     auto* executor = static_cast<xEntity::xOrder::eExecutor*>(unit->ExtenderCreate("order_executor"));
//     eOrder* move = new eMove(target);
//     move->Id(xEntity::xOrder::eOrder::eI_Next);
//     executor->Add(move, xEntity::xOrder::eExecutor::eA_Front | xEntity::xOrder::eExecutor::eA_Clear);
//     executor->Wait(move->Id(), "move");      // "order_end" with name "move" when it is done
//
// The entity is quanted only while the stack holds an order.
#include <vector>

#include "base/string.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_order_complex.h"

namespace xEntity::xOrder {

class SCENE_API eExecutor : public eExtender {
public:
    // The flags of Add.
    enum : int {
        eA_Back = 1,   // at the bottom: runs after all others
        eA_Front = 2,  // on top: runs now
        eA_Clear = 4,  // every queued order is dropped first
    };

    // One awaited order: its id and the name "order_end" carries.
    struct eWaiting {
        int32_t id;
        string name;
    };

    eExecutor();
    ~eExecutor() override;

    // Stored in the second group of blocks.
    uint32_t Options() const override { return eO_SecondGroup; }
    int GetFastId() const override { return FastId(); }
    // "order_executor".
    const char* Name() const override;
    // Registers NC_Quant before "chassis", then NC_Rix, NC_Destroy and
    // NC_OrderRequest; runs the quant, empties the stack on destruction and
    // writes a request's answer into the answered bit.
    void OnNotify(eNotify& notify) override;
    // The stack's state.
    void Sync(eSyncer& syncer) override;
    // The queued orders, read and written as the complex order does.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* other) const override;
    // An empty executor; queued orders are not copied.
    eResource* NewObject(unsigned long key) const override;
    // Nothing is reflected.
    void RIX_Handle() override {}

    // eA_Clear drops every queued order first; then eA_Back pushes the order
    // at the bottom, else eA_Front on top; with neither it is halted and
    // deleted. The quant use follows the stack.
    void Add(eOrder* order, int flags);
    // Awaits the id: "order_end" with the name is raised each time it completes.
    void Wait(int id, const string& name);
    // Drops every queued order.
    void Clear();
    bool Empty() const { return complex_.Empty(); }
    // One step of the stack, "order_end" for the awaited orders that
    // completed, then the quant use follows the stack.
    void Quant();

    eComplex& Orders() { return complex_; }
    const eComplex& Orders() const { return complex_; }
    const std::vector<eWaiting>& WaitList() const { return waiting_; }

    // The class's fast id, drawn once.
    static int FastId();
    static int FindId() { return FastId(); }

private:
    eComplex complex_;
    std::vector<eWaiting> waiting_;
};

}  // namespace xEntity::xOrder
