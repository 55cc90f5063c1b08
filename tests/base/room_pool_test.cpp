// Rooms kept together: every room in use is its own and aligned, whatever
// its size, as rooms are taken and given back on several threads.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "base/room_pool.h"
namespace {

struct eTaken {
    uint8_t* room;
    std::size_t size;
    uint8_t mark;
    bool Intact() const
    {
        for (std::size_t i = 0; i < size; ++i)
            if (room[i] != mark)
                return false;
        return true;
    }
};

// Takes and gives back rooms of sizes within the steps, on their edges and
// beyond them, in a shuffled order; each room is filled with a mark of its
// own, so that a room given twice or overlapping another shows as a
// changed mark.
void Churn(eRoomPool& pool, unsigned seed, int rounds)
{
    static constexpr std::size_t kSizes[] = {1, 15, 16, 17, 40, 700, 8192, 8193, 20000};
    std::vector<eTaken> taken;
    uint32_t state = seed;
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    for (int round = 0; round < rounds; ++round) {
        if (taken.empty() || next() % 3 != 0) {
            const std::size_t size = kSizes[(next() >> 8) % std::size(kSizes)];
            const auto mark = uint8_t(next() >> 16);
            auto* room = static_cast<uint8_t*>(pool.Take(size));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(room) % 16, 0u) << size;
            std::memset(room, mark, size);
            taken.push_back({room, size, mark});
        } else {
            const std::size_t at = (next() >> 8) % taken.size();
            ASSERT_TRUE(taken[at].Intact()) << taken[at].size;
            pool.Give(taken[at].room, taken[at].size);
            taken.erase(taken.begin() + std::ptrdiff_t(at));
        }
    }
    for (const eTaken& room : taken) {
        ASSERT_TRUE(room.Intact()) << room.size;
        pool.Give(room.room, room.size);
    }
}

TEST(RoomPool, EveryRoomInUseIsItsOwnAndAlignedAsRoomsComeAndGo)
{
    eRoomPool pool;
    Churn(pool, 7, 3000);
    pool.Give(nullptr, 40);
}

TEST(RoomPool, RoomsTakenAndGivenOnSeveralThreadsAreNeverShared)
{
    eRoomPool pool;
    std::vector<std::thread> threads;
    for (unsigned seed = 1; seed <= 4; ++seed)
        threads.emplace_back([&pool, seed] { Churn(pool, seed, 2000); });
    for (std::thread& thread : threads)
        thread.join();
}

// Takes count rooms of 200 bytes in turn, each expected right after the one
// before, 208 bytes on.
std::vector<void*> TakeInTurn(eRoomPool& pool, int count)
{
    std::vector<void*> rooms;
    for (int i = 0; i < count; ++i)
        rooms.push_back(pool.Take(200));
#if !defined(VARN_ROOMS_FROM_HEAP)
    for (std::size_t i = 1; i < rooms.size(); ++i)
        EXPECT_EQ(static_cast<char*>(rooms[i]) - static_cast<char*>(rooms[i - 1]), 208);
#endif
    return rooms;
}

// Rooms of one size taken one after another lie one after another, which
// is what lets a walk over them be fetched ahead.
TEST(RoomPool, RoomsOfOneSizeTakenInTurnLieInOrder)
{
    eRoomPool pool;
    for (void* room : TakeInTurn(pool, 100))
        pool.Give(room, 200);
}

// A pool for one thread, which takes no lock, keeps its rooms apart as the
// shared one does and lays rooms of one size in order.
TEST(RoomPool, APoolForOneThreadKeepsEveryRoomItsOwnAndInOrder)
{
    eRoomPool pool(eRoomPool::eThreads::one);
    Churn(pool, 11, 3000);
    const std::vector<void*> rooms = TakeInTurn(pool, 10);
    for (void* room : rooms)
        pool.Give(room, 200);
#if !defined(VARN_ROOMS_FROM_HEAP)
    // The room given last is the next one taken.
    EXPECT_EQ(pool.Take(200), rooms.back());
    pool.Give(rooms.back(), 200);
#endif
    pool.Give(nullptr, 40);
}

}  // namespace
