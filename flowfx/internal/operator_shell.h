#pragma once
// The record holder of an operator whose class is not built yet: it keeps
// its name's place in the registry, skips its item and belongs to no pass,
// so that a flow naming it loads and the operator drops out.
#include "flowfx/operator.h"

namespace xParticleFlow {

class FLOWFX_LOCAL eOperatorShell : public eOperator {
public:
    explicit eOperatorShell(const eInfo& info) : info_(&info) {}
    const eInfo* IR_Info() const override { return info_; }
    const char* IR_Id() const override { return info_->key; }
    uint32_t Passes() const override { return 0; }
    void Process(eParticle&) override {}
    void Load(xIo::xSdl::eReader& reader) override;

private:
    const eInfo* info_;
};

}  // namespace xParticleFlow
