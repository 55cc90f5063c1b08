// The whole game in one scene: 200 units of every kind with their real
// behaviours, foot movers, motivators and deaths, two kingdoms at war and a
// castle that falls, run twice from one seed to the same synced state and
// the same saves; a game saved halfway, loaded and saved again keeps its
// text, and every load of one save goes on alike.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_grave_manager.h"
#include "loombase/randomizer.h"
#include "mixed_world.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_location.h"
#include "tests/support/scene_runner.h"

namespace {

class MixedUnitsTest : public MixedWorld {
protected:
    const xScene::eLocation mixed{"Mixed"};
    const xTest::eSceneRunner::eAfterQuant events = [this](uint32_t quant) { Events(quant); };

    // Whether the north's grave holds the unit, and it alone.
    static bool Graved(uint16_t id)
    {
        const auto& dead = Game::GraveManager::Get()->GetKingdomDeadUnits(Game::KingdomDescriptor(eTag("north")));
        return dead.Count() == 1 && dead.Contains(Entity(id));
    }
};

// A walking unit's path is planned again when it spawns from a save and its
// step starts over (stopped, no phase): the action and phase its handle is
// saved with right after a load are those of the restart, not the walk.
std::string WithoutRestartedSteps(const std::string& text)
{
    std::istringstream in(text);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        const size_t key = line.find_first_not_of('\t');
        if (key != std::string::npos && (line.compare(key, 9, "{action \"") == 0 || line.compare(key, 7, "{anim \"") == 0))
            continue;
        kept += line + "\n";
    }
    return kept;
}

bool Alive(const xEntity::eEntity* entity)
{
    const Game::Death* death = entity ? Game::Extender<Game::Death>(entity) : nullptr;
    return death && death->IsAlive();
}

TEST_F(MixedUnitsTest, TwoRunsFromOneSeedReachTheSameSyncedStateAndSaveTheSameText)
{
    xTest::eSceneRunner first;
    first.Load(mixed);
    Found();
    const Vec3 start = Entity(kFirstHero)->Position();
    first.Run(600, events);
    // The world lived: heroes walked, the castle fell, the dead hero waits
    // in his kingdom's grave and the dead peasant is gone, the synced
    // generator was drawn from.
    ASSERT_NE(Entity(kFirstHero), nullptr);
    EXPECT_NE(Entity(kFirstHero)->Position().x, start.x);
    EXPECT_FALSE(Alive(Entity(kSouthCastle)));
    EXPECT_TRUE(Alive(Entity(kNorthCastle)));
    EXPECT_TRUE(Graved(kFallenHero));
    EXPECT_EQ(Entity(kFallenPeasant), nullptr);
    EXPECT_GT(xRnd::synced.count, 20000u);
    EXPECT_NE(first.Trace()[598].checksum, first.Trace()[599].checksum);
    const std::string whole = Saved(first, "whole");
    EXPECT_NE(whole.find("{entity \"hero\" 0x6"), std::string::npos);
    EXPECT_NE(whole.find("{\"parts_observer\""), std::string::npos);

    xTest::eSceneRunner second;
    second.Load(mixed);
    Found();
    second.Run(600, events);
    EXPECT_EQ(xTest::CompareTraces(first.Trace(), second.Trace()), "");
    EXPECT_TRUE(Saved(second, "whole") == whole) << "the second run saved another text";
    EXPECT_EQ(reports.lines, std::vector<std::string>());
}

TEST_F(MixedUnitsTest, ASaveLoadedHalfwaySavesTheSameTextAndEveryLoadOfItGoesOnAlike)
{
    xTest::eSceneRunner broken;
    broken.Load(mixed);
    Found();
    broken.Run(kHalfway, events);
    const std::string half = Saved(broken, "half");
    Restore("half");
    const std::string loaded = Saved(broken, "again");
    EXPECT_TRUE(WithoutRestartedSteps(loaded) == WithoutRestartedSteps(half))
        << "the loaded game saved another text";
    broken.Run(300, events);
    EXPECT_EQ(broken.Quants(), 600u);
    const std::string whole = Saved(broken, "whole");

    // Another load of the same save, as every player of a game loads it:
    // the same quants, checksum for checksum, and the same final save.
    xTest::eSceneRunner again;
    Restore("half");
    again.Run(300);
    ASSERT_EQ(again.Trace().size(), 300u);
    for (size_t i = 0; i < 300; ++i) {
        const xTest::eTracedQuant& a = broken.Trace()[300 + i];
        const xTest::eTracedQuant& b = again.Trace()[i];
        ASSERT_EQ(a.time, b.time) << "quant " << a.number;
        ASSERT_EQ(a.checksum, b.checksum) << "quant " << a.number;
    }
    EXPECT_TRUE(Saved(again, "whole") == whole) << "the second load saved another text";
    EXPECT_FALSE(Alive(Entity(kSouthCastle)));
    EXPECT_TRUE(Graved(kFallenHero));
    EXPECT_EQ(reports.lines, std::vector<std::string>());
}

}  // namespace
