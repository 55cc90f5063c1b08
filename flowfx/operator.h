#pragma once
// Operators: what a flow does to its particles, one particle at a time,
// created by registered name (exact) from the flow's blocks.
//
//     class eOperatorDelete : public eOperator {
//         uint32_t Passes() const override { return ePassQuant; }
//         void Process(eParticle& particle) override { particle.Kill(); }
//         ...IR_Info / IR_Id answer the class's own record and name
//     };
//     eOperator* op = eOperator::IR_Create("delete");   // null when unknown
#include <cstdint>
#include <memory>
#include <vector>

#include "base/intrusive_registrator.h"
#include "flowfx/flowfx_api.h"
#include "io/sdl_fwd.h"

namespace xParticleFlow {

class eParticle;
class eOperator;

// The passes an operator belongs to.
enum ePass : uint32_t {
    ePassQuant = 1,  // while the particle is advanced
    ePassPaint = 2,  // while it is drawn
};

}  // namespace xParticleFlow

INTRUSIVE_REGISTRY_DECLARE(FLOWFX_API, eIntrusiveRegInfo<xParticleFlow::eOperator, const char*>,
                           xParticleFlow::eOperator);

namespace xParticleFlow {

// The base of every operator; it holds nothing of its own.
class FLOWFX_API eOperator : public eIR_Item<eOperator, const char*> {
public:
    using eInfo = eIntrusiveRegInfo<eOperator, const char*>;

    eOperator() = default;
    eOperator(const eOperator&) {}
    eOperator& operator=(const eOperator&) { return *this; }
    ~eOperator() override;

    // Applies the operator to one particle.
    virtual void Process(eParticle& particle) = 0;
    // The ePass bits the operator belongs to.
    virtual uint32_t Passes() const = 0;
    // Reads the operator's settings from its item; nothing in the base.
    virtual void Load(xIo::xSdl::eReader& reader);
    // Called once right after Load.
    virtual void LoadEnd();
    // True when the operator would do nothing and is dropped.
    virtual bool Empty() const;
};

// An ordered list of owned operators.
class FLOWFX_API eOperators {
public:
    virtual ~eOperators();
    // Runs Process of every operator in order.
    void Run(eParticle& particle) const;
    std::vector<std::unique_ptr<eOperator>>& Items() { return items_; }
    const std::vector<std::unique_ptr<eOperator>>& Items() const { return items_; }

private:
    std::vector<std::unique_ptr<eOperator>> items_;
};

// An operator that acts again after the particle moved in its step.
class FLOWFX_API ePostOperator : public eOperator {
public:
    // Queues the operator on the pending post-operator list.
    void Process(eParticle& particle) override;
    // Acts on the particle after its integration.
    virtual void PostProcess(eParticle& particle) = 0;
};

// The post operators queued during the operator pass of the particle being
// stepped.
FLOWFX_API std::vector<ePostOperator*>& PendingPostOperators();

}  // namespace xParticleFlow
