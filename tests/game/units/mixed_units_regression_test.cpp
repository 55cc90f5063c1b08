// The whole game in one scene: 200 units of every kind with their real
// behaviours, foot movers, motivators and deaths, two kingdoms at war and a
// castle that falls, farms re-skinned by a visual patch, run twice from one
// seed to the same synced state and the same saves; a game saved halfway,
// loaded and saved again keeps its text, and every load of one save goes on
// alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "game/buildings/buildings_building.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_grave_manager.h"
#include "loombase/randomizer.h"
#include "mixed_world.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_placer.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_location.h"
#include "tests/support/scene_runner.h"

namespace {

class MixedUnitsTest : public MixedWorld {
protected:
    const xScene::eLocation mixed{"Mixed:Start"};
    const xTest::eSceneRunner::eAfterQuant events = [this](uint32_t quant) { Events(quant); };

    // Whether the building of the farm wears the red farm's model.
    static bool Reskinned(uint16_t id)
    {
        const xEntity::eEntity* farm = Entity(id);
        return farm && farm->RawId() == xEntity::xRaw::eId("farm") &&
               farm->SkeletonOrigin() == xEntity::xRaw::eId("farm_red");
    }
    // The entity's extenders in table order, then its places.
    static std::vector<std::string> Layout(uint16_t id)
    {
        std::vector<std::string> layout;
        const xEntity::eEntity* entity = Entity(id);
        if (!entity)
            return layout;
        for (const xEntity::eExtender* extender : entity->Extenders()->Attached())
            if (extender)
                layout.push_back(extender->Name());
        if (const auto* placer = static_cast<const xEntity::xLinkage::ePlacer*>(entity->ExtenderFind("placer")))
            for (const auto& place : placer->Places())
                layout.push_back("place " + place.name.str());
        return layout;
    }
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
// Empty flag blocks are left out too, and the indents of the lines.
std::string WithoutRestartedSteps(const std::string& text)
{
    std::istringstream in(text);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        const size_t key = line.find_first_not_of('\t');
        if (key != std::string::npos &&
            (line.compare(key, 9, "{action \"") == 0 || line.compare(key, 7, "{anim \"") == 0))
            continue;
        // An empty flag block names no flag: it only says that an entity
        // first spawned during the game (a building's ground dummy) was
        // read from a save since. The item after it then opens the
        // entity's line: the indents go.
        const size_t text = line.find_first_not_of("\t ");
        if (text != std::string::npos && line.compare(text, 7, "{flags}") == 0 &&
            line.find_first_not_of("\r", text + 7) == std::string::npos)
            continue;
        kept += (text == std::string::npos ? std::string() : line.substr(text)) + "\n";
    }
    return kept;
}

// Whether two saves hold the same game, as a load gives it back.
bool SameGame(const std::string& loaded, const std::string& saved)
{
    return WithoutRestartedSteps(loaded) == WithoutRestartedSteps(saved);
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
    // The mission's load re-skinned the farms.
    EXPECT_TRUE(Reskinned(kNorthFarm));
    EXPECT_TRUE(Game::Extender<Game::Building>(Entity(kNorthFarm))->recreated);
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
    EXPECT_NE(whole.find("{applied_patch \"red_farms\"}"), std::string::npos);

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
    const std::vector<std::string> farm = Layout(kNorthFarm);
    EXPECT_EQ(std::count(farm.begin(), farm.end(), "fxattachment"), 1);
    EXPECT_EQ(std::count(farm.begin(), farm.end(), "itemsattachment"), 0);
    Restore("half");
    // The loaded farms wear their red look already: left as they were read,
    // with the extenders and places of that look.
    EXPECT_TRUE(Reskinned(kNorthFarm));
    EXPECT_FALSE(Game::Extender<Game::Building>(Entity(kNorthFarm))->recreated);
    EXPECT_EQ(Layout(kNorthFarm), farm);
    EXPECT_TRUE(SameGame(Saved(broken, "again"), half)) << "the loaded game saved another text";
    broken.Run(300, events);
    EXPECT_EQ(broken.Quants(), 600u);
    const std::string whole = Saved(broken, "whole");

    // A loaded game does not go on as the unbroken one would have: its
    // walkers plan their paths anew and start their steps over, and the
    // timers no stored form holds (the behaviours' elixir timer, the
    // parties' catch-up timer, the safety field's) draw their first phase
    // from the synced generator again. Another load of the same save, as
    // every player of a game loads it, goes on alike: the same quants,
    // checksum for checksum, and the same final save. The world's events
    // all came before the save.
    static_assert(kHeroFalls < kHalfway && kCastleFalls < kHalfway);
    xTest::eSceneRunner again;
    Restore("half");
    EXPECT_EQ(Layout(kNorthFarm), farm);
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
    // The end of a game that was loaded once, loaded in its turn.
    Restore("whole");
    EXPECT_TRUE(SameGame(Saved(again, "again"), whole)) << "the game loaded twice saved another text";
    EXPECT_EQ(reports.lines, std::vector<std::string>());
}

}  // namespace
