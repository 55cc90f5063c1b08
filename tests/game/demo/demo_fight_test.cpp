// The demo level played on its own, headless: the units of both kingdoms
// go their ways, and two plays from the same start end in the same state.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "demo_play_fixture.h"
#include "game/extenders/extenders_health.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_manager.h"

namespace {

class DemoFightTest : public DemoPlay {};

// The heroes keep their guild as their home, so they stay in the field and
// go adventuring; the monsters hunt and the lair adds one every 20 s. The
// same start gives the same play: every quant's checksum agrees.
TEST_F(DemoFightTest, TheUnitsActOnTheirOwnAndTwoPlaysEndAlike)
{
    ASSERT_TRUE(ReachLevel()) << tree.Active();
    uint32_t sums[2] = {};
    for (uint32_t& sum : sums) {
        Restart();
        std::map<uint16_t, Vec3> start;
        for (const char* kingdom : {"player", "monsters"})
            for (const xEntity::eEntity* unit : UnitsOf(kingdom))
                start[unit->Id()] = unit->Position();
        ASSERT_EQ(start.size(), 6u);
        Play(60.0f);
        // Three heroes, the three monsters and the two the lair has made.
        EXPECT_EQ(UnitsOf("player").size(), 3u);
        EXPECT_EQ(UnitsOf("monsters").size(), 6u);
        for (const auto& [id, at] : start) {
            const xEntity::eEntity* unit = xEntity::Find(xEntity::eEntityId(id));
            ASSERT_NE(unit, nullptr) << id;
            EXPECT_GT((unit->Position() - at).Norm(), 4.0f) << id;
        }
        Play(240.0f);
        sum = Checksum();
    }
    EXPECT_EQ(sums[0], sums[1]);
}

// Five minutes of play: the heroes and the monsters meet and their blows
// hurt (each kingdom's units lose health to the other's) and kill.
TEST_F(DemoFightTest, BothKingdomsHurtTheOtherAndSomeoneFalls)
{
    ASSERT_TRUE(ReachLevel()) << tree.Active();
    Restart();
    std::map<const char*, bool> hurt;
    std::map<const char*, std::set<uint16_t>> seen;
    size_t fallen = 0;
    for (int second = 0; second < 300; ++second) {
        Play(1.0f);
        for (const char* kingdom : {"player", "monsters"}) {
            std::set<uint16_t> alive;
            for (const xEntity::eEntity* unit : UnitsOf(kingdom)) {
                alive.insert(unit->Id());
                const Game::Health* health = Game::Health::Get(unit);
                hurt[kingdom] = hurt[kingdom] || (health && health->Current() < health->Max());
            }
            for (uint16_t id : seen[kingdom])
                fallen += alive.count(id) == 0 ? 1 : 0;
            seen[kingdom] = alive;
        }
    }
    EXPECT_TRUE(hurt["player"]);
    EXPECT_TRUE(hurt["monsters"]);
    EXPECT_GE(fallen, 1u);
}

}  // namespace
