// The motivator in reflection: one sub-level per field, one entry per
// motive named by the motive.
#include <utility>

#include "base/debug.h"
#include "game/ai/ai_motivator.h"
#include "rix/param.h"
#include "rix/serve_param.h"

namespace Game::AI {
namespace {

// Shows the motivator's per-motive arrays for viewing and editing, a sub-level for each array. Max
// tasks are edited in place and the counters are passed as const, while values, flags and factors
// go through a local copy that is written back only on a change. No motive is switched here: a
// value edited up to its maximum waits for the next CheckMotives.
constexpr xDebug::eWhere kInvalidFactor{"AI/Motivation/Motivator", 0};

}  // namespace

void Motivator::RIX_Handle()
{
    if (xRix::SublevelBegin("Max tasks")) {
        for (int32_t m = 0; m < kMotives; ++m)
            xRix::Param(MotiveName(m), maxTasks_[size_t(m)]);
        xRix::SublevelEnd();
    }
    if (xRix::SublevelBegin("Task counters")) {
        for (int32_t m = 0; m < kMotives; ++m)
            xRix::Param(MotiveName(m), std::as_const(counters_[size_t(m)]));
        xRix::SublevelEnd();
    }
    if (xRix::SublevelBegin("Motives")) {
        for (int32_t m = 0; m < kMotives; ++m) {
            // Edited as a copy so that the new number passes through SetValue, which clamps it:
            // 150 becomes 100.
            float value = values_[size_t(m)].current;
            if (xRix::Param(MotiveName(m), value) & xRix::eServeChanged)
                values_[size_t(m)].SetValue(value);
        }
        xRix::SublevelEnd();
    }
    if (xRix::SublevelBegin("Refresh")) {
        for (int32_t m = 0; m < kMotives; ++m) {
            bool on = refresh_[size_t(m)];
            if (xRix::Param(MotiveName(m), on) & xRix::eServeChanged)
                refresh_[size_t(m)] = on;
        }
        xRix::SublevelEnd();
    }
    if (xRix::SublevelBegin("Change factors")) {
        for (int32_t m = 0; m < kMotives; ++m) {
            float factor = factors_[size_t(m)];
            if (xRix::Param(MotiveName(m), factor) & xRix::eServeChanged) {
                // A refused factor is reported and the old one stays, the same rule as in the
                // ChangeFactor setter.
                if (factor >= 0.0f)
                    factors_[size_t(m)] = factor;
                else
                    xDebug::Warning(0, kInvalidFactor, "Invalid value, uses: (factor >= 0.0f)");
            }
        }
        xRix::SublevelEnd();
    }
    eExtender::RIX_Handle();
}

}  // namespace Game::AI
