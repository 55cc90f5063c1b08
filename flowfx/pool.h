#pragma once
// The particle pool: a fixed array of particle records handed out by slot,
// kept dense from the first slot by compaction, so that the step and paint
// loops stop at Top(). A slot is live while its particle has a flow.
//
//     eParticlePool pool(40000, 0);     // never grows
//     eParticle* p = pool.Take();       // null when full
//     ... p->flow = flow; ...
//     pool.GiveBack(*p);
//     pool.Compact();                   // live slots are [0, Top())
#include <cstdint>
#include <vector>

#include "flowfx/flowfx_api.h"
#include "flowfx/particle.h"

namespace xParticleFlow {

class FLOWFX_API eParticlePool {
public:
    // Capacity slots; step slots more whenever it is full (0: never).
    eParticlePool(int capacity, int step);

    // A slot: the last one given back (its times, flags and fog owner
    // cleared), else the next one never used; null when full and not
    // growing.
    eParticle* Take();
    // Puts the slot on the free-index stack and clears its flow.
    void GiveBack(eParticle& particle);
    // Moves the particles at the top into the free slots below them; top
    // ends one past the highest live slot and the stack empties.
    void Compact();

    static bool Live(const eParticle& particle) { return particle.flow != nullptr; }
    eParticle& operator[](uint32_t slot) { return slots_[slot]; }
    uint32_t SlotOf(const eParticle& particle) const { return uint32_t(&particle - slots_.data()); }
    // One past the highest slot in use.
    uint32_t Top() const { return top_; }
    uint32_t Capacity() const { return uint32_t(slots_.size()); }
    // The slots below top that are on the free-index stack.
    const std::vector<uint32_t>& FreeSlots() const { return free_; }
    // Room reserved for the free-index stack when the pool was made.
    size_t FreeReserve() const { return reserve_; }

private:
    static void Reset(eParticle& particle);

    std::vector<eParticle> slots_;
    std::vector<uint32_t> free_;
    size_t reserve_;
    uint32_t top_ = 0;
    int step_;
};

}  // namespace xParticleFlow
