#pragma once
// "split": one of its branches, chosen by a draw of its source over all of
// them, runs on the particle. In both passes it draws from the shared
// source, so both passes pick the same branch.
//
//     {common {"split" {branch {"effect.red" 1}} {branch {"effect.blue" 1}} {branch}}}
#include <memory>
#include <vector>

#include "flowfx/loading.h"

namespace xParticleFlow {

class FLOWFX_API eOperatorSplit : public eDualOperator {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "split"; }
    // Each "branch" item is one branch's list; "split: At least 1 branch
    // should be defined" without any.
    void Load(xIo::xSdl::eReader& reader) override;
    // Branch r mod n, n counting the branches empty in this pass too.
    void Process(eParticle& particle) override;
    // True when every branch is empty in this pass.
    bool Empty() const override;

    std::vector<std::unique_ptr<eOperators>> branches;
};

}  // namespace xParticleFlow
