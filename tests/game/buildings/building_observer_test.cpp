// The building observer: the list by spawn, the end of a kingdom whose
// castle goes in a game, counts by level and construction, the city value
// and the statue flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "building_support.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/units/units_entity_classes.h"
#include "loombase/console_script.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_extender_registry.h"
#include "script/atom.h"
#include "script/base.h"
#include "tests/support/console_capture.h"

namespace {

using Game::Building;
using Game::BuildingObserver;
using Game::KingdomDescriptor;

// Deletes its entity when told to go (78), as a building's death does.
class Demolisher : public xEntity::eExtender {
public:
    // The same name is used in the factory entry below and in the extender list that Placed asks
    // for; the three must agree.
    const char* Name() const override { return "test_demolisher"; }
    eResource* NewObject(unsigned long) const override { return new Demolisher; }
    void OnNotify(xEntity::eNotify& notify) override
    {
        // The entity is deleted from inside its own notification, so nothing here may touch the
        // owner afterwards.
        if (Notify<Game::NC_Remove>())
            xEntity::Delete(Owner(), xEntity::DM_PLAIN);
    }
};

// Being an object at namespace scope, the entry is registered before the tests run, so Placed can
// ask for the extender by name.
const xEntity::eFactoryEntry demolisher("test_demolisher", [] () -> xEntity::eExtender* { return new Demolisher; });

// Adds kingdoms and classes to the building world, and gives each building the extender that lets
// a removal notice delete it.
struct Kingdoms : BuildingWorld {
    // Classes and kingdom are set before the spawn, because the observer takes the building in at
    // the spawn and should find it complete. Calls made in sequence therefore fix the order of the
    // list.
    xEntity::eEntity* Placed(const char* kingdom, std::initializer_list<const char*> classes = {})
    {
        // The entityclasses extender has to be asked for here, since the loop below uses it
        // without a null check.
        xEntity::eEntity* entity = Building(100.0f, 100.0f, {"entityclasses", "test_demolisher"}, false);
        for (const char* name : classes)
            Game::Extender<Game::EntityClasses>(entity)->Add(eTag(name));
        Kingdom(entity, kingdom);
        entity->Spawn();
        return entity;
    }
    // Returns a copy, so a caller can keep it while buildings come and go.
    static std::vector<xEntity::eEntity*> Listed() { return BuildingObserver::Get()->Buildings(); }
};

TEST(BuildingObserverTest, ACastleGoneInAGameTakesItsKingdomsBuildingsWithIt)
{
    // A fresh world for each mode, so the buildings left from the first pass do not reach the
    // second.
    for (const bool game : {true, false}) {
        Kingdoms world;
        world.scene.scene.GameMode(game);
        xEntity::eEntity* castle = world.Placed("north", {"castle"});
        xEntity::eEntity* farm = world.Placed("north");
        xEntity::eEntity* south = world.Placed("south");
        xEntity::eEntity* mill = world.Placed("north");
        // The southern building stands between two northern ones, so the removal has to skip over
        // an entry and go on to the mill.
        ASSERT_EQ(Kingdoms::Listed(), (std::vector<xEntity::eEntity*>{castle, farm, south, mill}));
        // Only the castle is deleted directly. In a game the farm and the mill are then told to
        // go, and their Demolisher deletes them while the kingdom is still being cleared.
        xEntity::Delete(castle, xEntity::DM_PLAIN);
        if (game)
            EXPECT_EQ(Kingdoms::Listed(), std::vector<xEntity::eEntity*>{south}) << "in a game";
        else
            EXPECT_EQ(Kingdoms::Listed(), (std::vector<xEntity::eEntity*>{farm, south, mill})) << "in the editor";
    }
}

TEST(BuildingObserverTest, TheBuildingExtendersFollowTheListAndTheTables)
{
    Kingdoms world;
    auto* observer = BuildingObserver::Get();
    // Extender<Building> of each listed entity, as it is now.
    const auto looked = [] () -> std::vector<Building*> {
        std::vector<Building*> found;
        // An entity without the extender gives a null entry, so positions match those of the list.
        for (xEntity::eEntity* entity : Kingdoms::Listed())
            found.push_back(Game::Extender<Building>(entity));
        return found;
    };
    xEntity::eEntity* farm = world.Placed("north");
    xEntity::eEntity* mill = world.Placed("north");
    xEntity::eEntity* plain = world.scene.Entity({"health"});
    // Added by hand, as this entity is no building; it must hold a null slot and not be left out.
    observer->Add(plain);
    EXPECT_EQ(observer->BuildingExtenders(),
              (std::vector<Building*>{BuildingWorld::Of(farm), BuildingWorld::Of(mill), nullptr}));

    // The mill loses its building extender, the plain entity gets one; the
    // farm goes; a new building is listed.
    mill->Extenders()->Remove(BuildingWorld::Of(mill));
    plain->ExtenderCreate("building");
    ASSERT_NE(Game::Extender<Building>(plain), nullptr);
    // Compared with a fresh lookup: a pointer remembered from the call above would now be wrong
    // for both the mill and the plain entity.
    EXPECT_EQ(observer->BuildingExtenders(), looked());
    xEntity::Delete(farm, xEntity::DM_PLAIN);
    xEntity::eEntity* tower = world.Placed("north");
    // Taken after the deletion and the new spawn, so it covers a list that has both lost and
    // gained an entry.
    const std::vector<Building*> now = looked();
    EXPECT_EQ(observer->BuildingExtenders(), now);
    EXPECT_EQ(now.back(), BuildingWorld::Of(tower));
    // The extender created after its entity was listed shows up exactly once, without a second
    // Add.
    EXPECT_EQ(std::count(now.begin(), now.end(), Game::Extender<Building>(plain)), 1);
}

TEST(BuildingObserverTest, CountsByKindKingdomLevelAndConstruction)
{
    Kingdoms world;
    const KingdomDescriptor north(eTag("north"));
    xEntity::eEntity* built = world.Placed("north");
    xEntity::eEntity* upgrading = world.Placed("north");
    xEntity::eEntity* first = world.Placed("north");
    xEntity::eEntity* upgradingOne = world.Placed("north");
    world.Placed("south");
    // The northern cases are: finished at level 1, upgrading at 2, first construction at 0, and
    // upgrading at 1.
    BuildingWorld::Level(built, 1);
    BuildingWorld::Level(upgrading, 2);
    BuildingWorld::Level(upgradingOne, 1);
    BuildingWorld::Of(upgrading)->in_build = true;
    BuildingWorld::Of(first)->in_build = true;
    BuildingWorld::Of(upgradingOne)->in_build = true;
    auto* observer = BuildingObserver::Get();
    // The raw id selects the kind of building; one is enough, as all five are made the same way.
    const xEntity::xRaw::eId raw = built->RawId();
    EXPECT_EQ(observer->CountBuildings(raw, north, false), 4u);
    EXPECT_EQ(observer->CountBuildings(raw, north, true), 3u);  // not the first construction
    // The level is a minimum: the building at 2 counts along with the two at 1, and the one at 0
    // does not.
    EXPECT_EQ(observer->CountBuildingsAtLevel(raw, north, 1, false), 3u);
    // Finished only: the one built at 1, and the one upgraded past 1.
    EXPECT_EQ(observer->CountBuildingsAtLevel(raw, north, 1, true), 2u);
    EXPECT_EQ(observer->CountBuildings(raw, KingdomDescriptor(eTag("west")), false), 0u);

    std::vector<string> choices;
    observer->ListBuildings(choices, nullptr);
    // The choices are not limited to one kingdom: four northern buildings and the southern one,
    // each as the text of its id, in list order.
    EXPECT_EQ(choices.size(), 5u);
    EXPECT_EQ(choices[0], std::to_string(int(built->Id())));
}

TEST(BuildingObserverTest, ABuildingWithoutABuildAreaIsReportedAndNotInAnyCircle)
{
    Kingdoms world;
    world.Placed("north");
    xTest::eConsoleCapture console;
    EXPECT_EQ(BuildingObserver::Get()->CountBuildingsInCircle(Vec2(0.0f, 0.0f), 100.0f), 0u);
    EXPECT_NE(console.Text().find("Can't find build area zone in building "), std::string::npos);
    // The number is part of the printed message, so the test fails if the message starts to report
    // another one.
    EXPECT_NE(console.Text().find(" line 166"), std::string::npos);
}

TEST(BuildingObserverTest, TheCityValueCountsBuildingsWithAFatherland)
{
    Kingdoms world;
    xEntity::eEntity* hall = world.Placed("north");
    xEntity::eEntity* farm = world.Placed("north");
    xEntity::eEntity* lost = world.Placed("north");
    BuildingWorld::Kingdom(lost, "north", false);
    // The building keeps north as its nationality but has no fatherland, so its 100 must be
    // missing from the sum: 40 + 2.5 + 0 = 42.5.
    Game::Extender<Game::EntityNationality>(lost)->hasFatherLand = false;
    BuildingWorld::Of(hall)->building_value = 40.0f;
    BuildingWorld::Of(farm)->building_value = 2.5f;
    BuildingWorld::Of(lost)->building_value = 100.0f;
    BuildingWorld::Level(farm, 1);
    auto* observer = BuildingObserver::Get();
    // The farm's one step is its first record, worth 0.
    EXPECT_EQ(observer->GetCityValue(KingdomDescriptor(eTag("north"))), 42.5f);
    EXPECT_EQ(observer->GetCityValue(KingdomDescriptor(eTag("nowhere"))), 0.0f);
    // Two buildings of base 10 and records 5, 7, 9 at levels 2 and 3.
    BuildingWorld::Of(hall)->building_value = 10.0f;
    BuildingWorld::Of(farm)->building_value = 10.0f;
    BuildingWorld::Records(hall, 2, {5.0f, 7.0f, 9.0f});
    BuildingWorld::Records(farm, 3, {5.0f, 7.0f, 9.0f});
    // The hall gives 10 + 5 + 7 = 22 and the farm 10 + 5 + 7 + 9 = 31, together 53; the lost
    // building is still left out.
    EXPECT_EQ(observer->GetCityValue(KingdomDescriptor(eTag("north"))), 53.0f);
}

TEST(BuildingObserverTest, AStatueSetsItsKingdomsFlagWhenCompleteAndClearsItWhenGone)
{
    Kingdoms world;
    // The kingdom is added first, so there is an object whose flag can be watched through the
    // statue's whole life.
    Game::Kingdom* north = Game::Kingdoms::Get()->AddKingdom(KingdomDescriptor(eTag("north")));
    ASSERT_NE(north, nullptr);
    xEntity::eEntity* statue = world.Placed("north", {"statue"});
    // Spawning the statue is not enough; the flag waits for the announcement.
    EXPECT_FALSE(north->existStatue);
    Building::Announce(statue);
    EXPECT_TRUE(north->existStatue);
    xEntity::Delete(statue, xEntity::DM_PLAIN);
    EXPECT_FALSE(north->existStatue);
}

// The console: every listed building with its kingdom, and one kingdom's
// city value (0 for a kingdom without buildings or without the argument).
TEST(BuildingObserverTest, TheConsoleListsTheBuildingsAndShowsACityValue)
{
    // Looks the commands up by name, which the rest of the test does not cover, as it makes its
    // own atoms.
    for (const char* command : {"vhEnumAllBuildings", "vhShowCityValue"})
        EXPECT_NE(xConsole::StaticBase().AtomFind(command), nullptr) << command;
    Kingdoms world;
    xEntity::eEntity* hall = world.Placed("north");
    xEntity::eEntity* keep = world.Placed("south");
    BuildingWorld::Of(hall)->building_value = 40.0f;
    // One step made adds the first record, so the hall is worth 40 + 5 = 45, the figure expected
    // for north below.
    BuildingWorld::Records(hall, 1, {5.0f, 7.0f, 9.0f});
    xTest::eConsoleCapture capture;
    // The caller owns the atom that the Make function returns; this temporary frees it as soon as
    // the statement ends.
    std::unique_ptr<xScript::eAtom>(BuildingObserver::MakeEnumCommand())->Eval(nullptr, nullptr, nullptr, nullptr,
                                                                               nullptr);
    EXPECT_EQ(capture.Lines(), (strings{xEntity::Name(hall) + " with nationality north\n",
                                        xEntity::Name(keep) + " with nationality south\n"}));
    const std::unique_ptr<xScript::eAtom> show(BuildingObserver::MakeShowCityValueCommand());
    for (const auto& [kingdom, shown] : {std::pair{"north", "45\n"}, std::pair{"west", "0\n"}}) {
        // Clears the previous output, so that the comparison sees this command's line alone.
        capture.Clear();
        xRix::eValue argument;
        xRix::Pack(string(kingdom), &argument);
        // The arguments are passed as a begin and end pair, here a range of exactly one value.
        show->Eval(nullptr, &argument, &argument + 1, nullptr, nullptr);
        EXPECT_EQ(capture.Lines(), strings{shown}) << kingdom;
    }
    capture.Clear();
    // Two null pointers make an empty range: the command has to notice the absent argument before
    // reading it, and prints 0.
    show->Eval(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(capture.Lines(), strings{"0\n"});
}

}  // namespace
