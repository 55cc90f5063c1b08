#pragma once
// Orders: units of work an entity carries out over many quants (move along a
// path, turn, wait). Every order derives from eOrder; classes that can be
// created by name (and so stored) register a record in the order registry:
//
//     class eWait : public xEntity::xOrder::eSingle {
//         const eInfo* IR_Info() const override { return &ir_info; }
//         const char* IR_Id() const override { return ir_info.key; }
//         xEntity::xOrder::eReport Exec(xEntity::xOrder::eCommand command) override;
//         static const eInfo ir_info;
//     };
//     const eWait::eInfo eWait::ir_info("eWait", []() -> xEntity::xOrder::eOrder* { return new eWait; });
//
//     executor->Add((new eWait)->Tries(2), xEntity::xOrder::eExecutor::eA_Back);
//
// An order's work is always done from the quant of the entity that owns it.
// Single orders are in entity/entity_order_single.h, stacks of orders in
// entity/entity_order_complex.h, the extender that runs them in
// entity/entity_order_executor.h.
#include <cstdint>

#include "base/extensible_enum.h"
#include "base/intrusive_registrator.h"
#include "base/string.h"
#include "io/sdl_fwd.h"
#include "scene/scene_api.h"

class eSyncer;

namespace xEntity {

class eEntity;

namespace xOrder {

class eOrder;

// The result of a step. Everything but running counts as finished; only a
// failure starts a retry.
enum eReport : int32_t {
    eR_Running = 0,  // call again next quant
    eR_Done = 1,
    eR_Failed = 2,
};

// What a single order's step is asked to do.
enum eCommand : int32_t {
    eC_Start = 0,     // the first step
    eC_Continue = 1,  // every later step
    eC_Stop = 2,      // the order is being halted
};

// A query sent to the orders of an entity: a type drawn from the counter
// eEnum<eRequest, 0> by the order class that answers it, and one datum. The
// base type (OfName) carries the class name asked for; other types use the
// datum to hand back an answer.
class SCENE_API eRequest {
public:
    eRequest(int type, void* datum) : type(type), datum(datum) {}

    // The base request: whether an order of the class named runs.
    static eRequest OfName(const char* name);

    int type;
    void* datum;
};

}  // namespace xOrder
}  // namespace xEntity

// The counter of request types, defined in scene/library.cpp.
EXTENSIBLE_ENUM_DECLARE(SCENE_API, xEntity::xOrder::eRequest, 0);
// The registry of order classes by name, defined in scene/library.cpp.
INTRUSIVE_REGISTRY_DECLARE(SCENE_API, eIntrusiveRegInfo<xEntity::xOrder::eOrder, const char*>,
                           xEntity::xOrder::eOrder);

namespace xEntity::xOrder {

// The base of every order. A new order has no owner, id 0 and no flags.
class SCENE_API eOrder : public eIR_Item<eOrder, const char*> {
public:
    using eInfo = eIntrusiveRegInfo<eOrder, const char*>;

    // Ids with a meaning of their own.
    enum : int32_t {
        eI_Untracked = 0,  // never reported as completed
        eI_Next = -1,      // the complex order hands out its next id on push
    };

    eOrder() = default;
    eOrder(const eOrder&) = delete;
    eOrder& operator=(const eOrder&) = delete;
    ~eOrder() override;

    // The registration record; none in the base.
    const eInfo* IR_Info() const override { return nullptr; }
    // The registry id; "eOrder" in the base.
    const char* IR_Id() const override { return "eOrder"; }

    // One step; done in the base.
    virtual eReport Execute();
    // Halts the order; nothing in the base.
    virtual void Stop();
    // Feeds the order's state to the synchronisation check; nothing in the base.
    virtual void Sync(eSyncer& syncer);
    // Whether the class's id is in the order registry.
    virtual bool CanStore() const;
    // Reads and writes the content of the order's block; nothing in the base.
    virtual void Load(xIo::xSdl::eReader& reader);
    virtual void Store(xIo::xSdl::eWriter& writer) const;
    // Whether the order answers the request: in the base, a request of the
    // base type whose name equals IR_Id without regard to case.
    virtual bool Request(eRequest& request);
    // The owner changed; nothing in the base.
    virtual void OnOwner();
    // Appends indent * 2 spaces, "[id] " and the local dump, each of its
    // line breaks followed by the same indent.
    virtual void GetDump(string& out, int indent) const;
    // The order's own text; nothing in the base.
    virtual void GetLocalDump(string& out) const;

    // Retries left after a failure (the low 16 bits of n); returns the order
    // so that it can be chained at creation.
    eOrder* Tries(int n);
    int Tries() const { return int(flags_ & eF_Tries); }
    void Id(int id) { id_ = id; }
    int Id() const { return id_; }
    // Sets the owner, then calls OnOwner.
    void Owner(eEntity* owner);
    eEntity* Owner() const { return owner_; }
    // The registry id's text.
    const char* Name() const { return IR_Id(); }
    // GetDump with indent 0.
    string Dump() const;

    // The flags.
    bool Started() const { return Flag(eF_Started); }
    bool Finished() const { return Flag(eF_Finished); }
    bool StopOnHalt() const { return Flag(eF_StopOnHalt); }
    bool StopPending() const { return Flag(eF_StopPending); }
    bool RetryWait() const { return Flag(eF_RetryWait); }
    // The whole 32-bit flags word, as the synchronisation check sees it.
    uint32_t Flags() const { return flags_; }

    // The base request type, drawn once.
    static int RequestType();

protected:
    // The bits of the flags word: the tries in the low 16 bits, then one bit each.
    enum : uint32_t {
        eF_Tries = 0xFFFFu,
        eF_Started = 1u << 16,      // the start step has run
        eF_Finished = 1u << 17,     // a final report is stored
        eF_StopOnHalt = 1u << 18,   // halting a started order first runs its stop step
        eF_StopPending = 1u << 19,  // displaced while started: halted before the next step
        eF_RetryWait = 1u << 20,    // waits for its back-off to run out
    };
    bool Flag(uint32_t bit) const { return (flags_ & bit) != 0; }
    void Flag(uint32_t bit, bool on) { flags_ = on ? flags_ | bit : flags_ & ~bit; }

private:
    friend class eComplex;

    eEntity* owner_ = nullptr;
    int32_t id_ = eI_Untracked;
    uint32_t flags_ = 0;
};

}  // namespace xEntity::xOrder
