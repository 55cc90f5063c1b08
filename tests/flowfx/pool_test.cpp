/*
 * Checks a pool of particle slots: the room its free stack reserves, the taking and returning of
 * slots, and the closing of gaps. A slot is live while its flow is non-null, so the cases give
 * each taken slot a dummy flow and a letter by which to recognise it. GiveBack puts a slot on the
 * free stack, Take uses that stack first, and Compact empties it and leaves the live slots side by
 * side below top.
 */
#include "flowfx/pool.h"

#include <gtest/gtest.h>

#include <string>

namespace xParticleFlow {
namespace {

// Any non-null flow marks a slot live; the pool never follows it.
eFlow* const kFlow = reinterpret_cast<eFlow*>(uintptr_t(0x10));

// The pool's slots below top: a letter per live particle (its fog owner),
// '.' per free slot.
std::string Layout(eParticlePool& pool)
{
    std::string text;
    for (uint32_t i = 0; i < pool.Top(); ++i)
        text += eParticlePool::Live(pool[i]) ? char(pool[i].fogOwner) : '.';
    return text;
}

// The pool must still have a free slot, because the pointer from Take is used at once and a full
// pool returns null.
eParticle& Born(eParticlePool& pool, char name)
{
    eParticle* particle = pool.Take();
    particle->flow = kFlow;
    particle->fogOwner = uint16_t(name);
    return *particle;
}

TEST(ParticlePool, TheFreeStackReservesByTheCapacity)
{
    // The rows fit one hundredth of the capacity, at least 100, but no more than the capacity
    // itself: 40000 gives 400, 150 gives 100 and 50 gives 50.
    const struct {
        int capacity;
        size_t reserve;
    } cases[] = {{40000, 400}, {50, 50}, {150, 100}, {99, 99}, {10000, 100}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(eParticlePool(c.capacity, 0).FreeReserve(), c.reserve) << c.capacity;
}

TEST(ParticlePool, SlotsComeFromTheStackFirstAndAFullPoolGivesNone)
{
    eParticlePool pool(2, 0);
    eParticle& a = Born(pool, 'A');
    Born(pool, 'B');
    EXPECT_EQ(pool.Take(), nullptr);
    a.birthTime = a.stageTime = 77;
    a.flags.Flag(2, true);
    pool.GiveBack(a);
    EXPECT_EQ(a.flow, nullptr);
    eParticle* again = pool.Take();
    EXPECT_EQ(again, &a);
    EXPECT_EQ(again->birthTime + again->stageTime + again->fogOwner, 0u);
    EXPECT_FALSE(again->flags.Flag(2));
    EXPECT_EQ(eParticlePool(0, 0).Take(), nullptr);
}

TEST(ParticlePool, CompactionClosesTheGapsWhateverTheStackOrder)
{
    // A gap is filled from the top end, so the order of the particles is not kept. In xAyB with x
    // and y freed, B moves down to slot 0 and A stays in slot 1, which leaves BA.
    const struct {
        const char* born;
        const char* freed;  // in the order given back
        const char* left;
    } cases[] = {
        {"AxyB", "xy", "AB"},   {"AxyB", "yx", "AB"}, {"ABCD", "ABCD", ""}, {"ABCD", "D", "ABC"},
        {"AxBy", "xy", "AB"},   {"xAyB", "yx", "BA"}, {"AB", "", "AB"},     {"xyzA", "zxy", "A"},
    };
    for (const auto& c : cases) {
        eParticlePool pool(8, 0);
        for (const char* name = c.born; *name; ++name)
            Born(pool, *name);
        for (const char* name = c.freed; *name; ++name)
            for (uint32_t i = 0; i < pool.Top(); ++i)
                if (pool[i].fogOwner == uint16_t(*name))
                    pool.GiveBack(pool[i]);
        pool.Compact();
        EXPECT_EQ(Layout(pool), c.left) << c.born << " without " << c.freed;
        EXPECT_TRUE(pool.FreeSlots().empty());
    }
}

}  // namespace
}  // namespace xParticleFlow
