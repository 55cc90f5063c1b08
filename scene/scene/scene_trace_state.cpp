// The state ray traces share: the thickness stack, the running trace and
// the reused scratch.
#include "scene/scene/internal/scene_trace_state.h"

#include "scene/scene/scene_trace.h"

namespace xScene {
namespace {

// A thick trace without a pushed thickness has this radius.
constexpr float kDefaultThickness = 1.0f;

std::vector<float> thicknesses;
const eTraceRay* running = nullptr;
xInternal::eTraceScratch scratch;

}  // namespace

void PushTraceRayThickness(float thickness) { thicknesses.push_back(thickness); }

void PopTraceRayThickness()
{
    if (!thicknesses.empty())
        thicknesses.pop_back();
}

namespace xInternal {

float TraceThickness() { return thicknesses.empty() ? kDefaultThickness : thicknesses.back(); }

const eTraceRay* RunningTrace() { return running; }

const eTraceRay* RunningTrace(const eTraceRay* trace)
{
    const eTraceRay* before = running;
    running = trace;
    return before;
}

eTraceScratchLease::eTraceScratchLease() : scratch_(scratch.busy ? &own_ : &scratch) { scratch_->busy = true; }

eTraceScratchLease::~eTraceScratchLease()
{
    scratch_->busy = false;
}

}  // namespace xInternal
}  // namespace xScene
