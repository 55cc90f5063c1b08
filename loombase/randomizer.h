#pragma once
// The random generators: a linear congruential sequence per generator, and
// the pointer to the one in force.
//
//     uint32_t roll = xRnd::randomizer->Next() % 6;      // 24 random bits, reduced
//
// The scene's quant control points xRnd::randomizer at xRnd::synced while a
// game quant runs, so that every participant of a game draws the same
// numbers, and back at xRnd::std otherwise. Code that must not consume the
// game's sequence points it at a generator of its own for a while and puts
// the previous one back.
#include <cstdint>

#include "loombase/loombase_api.h"

namespace xRnd {

struct eRandomizer {
    // One draw: the next state, counted; gives its upper 24 bits.
    uint32_t Next()
    {
        state = state * 2147001325u + 715136305u;
        ++count;
        return state >> 8;
    }

    uint32_t state = 0;
    // The number of draws.
    uint32_t count = 0;
};

// The free generator and the one kept in step between the participants.
LOOMBASE_API extern eRandomizer std;
LOOMBASE_API extern eRandomizer synced;
// The generator in force; xRnd::std at load.
LOOMBASE_API extern eRandomizer* randomizer;

// The given generator in force while this object lives; the previous one
// comes back on every way out.
//
//     const xRnd::eInstalled scope(xRnd::std);  // draws that leave the game's alone
class eInstalled {
public:
    explicit eInstalled(eRandomizer& generator) : previous_(randomizer) { randomizer = &generator; }
    ~eInstalled() { randomizer = previous_; }
    eInstalled(const eInstalled&) = delete;
    eInstalled& operator=(const eInstalled&) = delete;

private:
    eRandomizer* previous_;
};

// A generator of its own seeded with seed (count 0) in force while this
// object lives; the previous one comes back on every way out.
//
//     const xRnd::eSeeded scope(sprite.seed);   // draws repeat for the seed
class eSeeded {
public:
    explicit eSeeded(uint32_t seed) : previous_(randomizer)
    {
        own_.state = seed;
        randomizer = &own_;
    }
    ~eSeeded() { randomizer = previous_; }
    eSeeded(const eSeeded&) = delete;
    eSeeded& operator=(const eSeeded&) = delete;

private:
    eRandomizer own_;
    eRandomizer* previous_;
};

}  // namespace xRnd
