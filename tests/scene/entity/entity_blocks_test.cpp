// Entities in their own memory: every live entity has a room of its own,
// aligned, whatever its size, as entities come and go on several threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "scene/entity/entity.h"

namespace {

using xEntity::eEntity;

// An entity with bytes of its own, filled with a mark so that an overlap
// with another entity's room shows as a changed mark.
template <std::size_t Bytes>
struct eSized : eEntity {
    explicit eSized(uint8_t mark) : mark(mark) { std::memset(bytes, mark, Bytes); }
    bool Intact() const { return std::all_of(bytes, bytes + Bytes, [&](uint8_t b) { return b == mark; }); }
    uint8_t mark;
    uint8_t bytes[Bytes];
};

struct eMade {
    std::unique_ptr<eEntity> entity;
    std::function<bool()> intact;
};

eMade Make(int kind, uint8_t mark)
{
    eMade made;
    auto intactOf = [](auto* e) { return [e] { return e->Intact(); }; };
    switch (kind % 4) {
        case 0: { auto* e = new eSized<1>(mark); made.entity.reset(e); made.intact = intactOf(e); break; }
        case 1: { auto* e = new eSized<40>(mark); made.entity.reset(e); made.intact = intactOf(e); break; }
        case 2: { auto* e = new eSized<700>(mark); made.entity.reset(e); made.intact = intactOf(e); break; }
        default: { auto* e = new eSized<9000>(mark); made.entity.reset(e); made.intact = intactOf(e); break; }  // beyond the rooms
    }
    return made;
}

// Makes and deletes entities of every size in a shuffled order, checking
// that the live ones keep their marks and are aligned.
void Churn(unsigned seed, int rounds)
{
    std::vector<eMade> live;
    uint32_t state = seed;
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    for (int round = 0; round < rounds; ++round) {
        if (live.empty() || next() % 3 != 0) {
            live.push_back(Make(int(next() >> 8), uint8_t(next() >> 16)));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(live.back().entity.get()) % 16, 0u);
        } else {
            const std::size_t at = (next() >> 8) % live.size();
            ASSERT_TRUE(live[at].intact());
            live.erase(live.begin() + std::ptrdiff_t(at));
        }
    }
    for (const eMade& made : live)
        ASSERT_TRUE(made.intact());
}

TEST(EntityRooms, EveryLiveEntityKeepsItsOwnAlignedRoomAsEntitiesComeAndGo)
{
    Churn(7, 3000);
}

TEST(EntityRooms, EntitiesMadeAndDeletedOnSeveralThreadsNeverShareARoom)
{
    std::vector<std::thread> threads;
    for (unsigned seed = 1; seed <= 4; ++seed)
        threads.emplace_back([seed] { Churn(seed, 2000); });
    for (std::thread& thread : threads)
        thread.join();
}

}  // namespace
