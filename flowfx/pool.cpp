// The particle pool's slots and compaction.
#include "flowfx/pool.h"

#include <algorithm>
#include <typeinfo>

#include "base/linear_pool.h"

namespace xParticleFlow {

// Hands out particle slots and closes the gaps left by returned ones. Take prefers the stack that
// GiveBack fills over the slots at top_, and Compact empties that stack by moving the highest live
// particles down. Only a non-null flow makes a slot live, so the caller must set it before Compact
// runs. Growing and compacting can both move records, so pointers to particles must not be kept
// across them.
eParticlePool::eParticlePool(int capacity, int step)
    : slots_(size_t(std::max(capacity, 0))),
      reserve_(slots_.size() < 100 ? slots_.size() : std::max<size_t>(100, slots_.size() / 100)),
      step_(step)
{
    free_.reserve(reserve_);
}

void eParticlePool::Reset(eParticle& particle)
{
    particle.birthTime = particle.stageTime = 0;
    particle.flags = eParticleFlags();
    particle.fogOwner = 0;
}

eParticle* eParticlePool::Take()
{
    if (!free_.empty()) {
        eParticle& particle = slots_[free_.back()];
        free_.pop_back();
        Reset(particle);
        return &particle;
    }
    if (top_ == slots_.size()) {
        if (step_ <= 0)
            return nullptr;
        const size_t from = slots_.size();
        slots_.resize(from + size_t(step_));
        xLinearPool::ReportResize(typeid(eParticlePool), from, slots_.size());
    }
    return &slots_[top_++];
}

void eParticlePool::GiveBack(eParticle& particle)
{
    free_.push_back(SlotOf(particle));
    particle.flow = nullptr;
}

void eParticlePool::Compact()
{
    // Lower top onto the highest live slot.
    if (top_ == 0) {
        free_.clear();
        return;
    }
    do {
        if (top_ == 0) {
            free_.clear();
            return;
        }
        --top_;
    } while (!Live(slots_[top_]));
    // With 0, 2 and 4 live and 3 given back after 1, slot 4 moves to 3, then 3 to 1, and top_ ends
    // as 3.
    while (!free_.empty()) {
        const uint32_t slot = free_.back();
        free_.pop_back();
        // A free slot above the highest live one needs no filling; Take reaches it again through
        // top_.
        if (slot >= top_)
            continue;
        Reset(slots_[slot]);
        slots_[slot] = slots_[top_];
        slots_[top_].flow = nullptr;
        --top_;
        // Free slots handed on from above are skipped, so that top stays on
        // a live one.
        while (top_ > 0 && !Live(slots_[top_]))
            --top_;
    }
    if (top_ != 0 || Live(slots_[0]))
        ++top_;
}

}  // namespace xParticleFlow
