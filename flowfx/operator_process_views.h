#pragma once
// "process_views": starts, stops, pauses, shows or hides the views of a
// name on the particle's own skeleton instance; the particle must be drawn
// by "shape.skeleton".
//
//     {common {"shape.skeleton" "torch"} {"test.age" 2 {"process_views" hide {name "Flame"}}}}
#include <cstdint>

#include "base/debug.h"
#include "base/string.h"
#include "flowfx/operator.h"
#include "loombase/tag.h"

namespace xParticleFlow {

class FLOWFX_API eOperatorProcessViews : public eOperator {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "process_views"; }
    uint32_t Passes() const override { return ePassQuant; }
    // The action ("start", "stop", "pause", "show" or "hide", without
    // regard to case; "%1%: undefined view action" for another), then the
    // key "name".
    void Load(xIo::xSdl::eReader& reader) override;
    // "%1%: particle should have shape.skeleton (%2%)" for another shape.
    void Process(eParticle& particle) override;

    eTag view;
    int32_t action = 0;
};

// The view action of the name, without regard to case; the fatal error
// "%1%: undefined view action" at the place for any other.
FLOWFX_LOCAL int32_t ViewActionNamed(const string& word, const xDebug::eWhere& where);

}  // namespace xParticleFlow
