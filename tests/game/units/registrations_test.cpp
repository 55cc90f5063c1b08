// The start-up registrations of the units' and buildings' services: the
// visual patches manager made with every scene, the tracery randomiser and
// the building made by name, the construction checks in their order, the
// game's sound groups and the ducking command's bounds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_conditions.h"
#include "game/sound/sound_groups.h"
#include "game/sound/sound_ducking.h"
#include "game/units/units_vh_tex_mod_manager.h"
#include "game/units/units_visual_patches_manager.h"
#include "loombase/console_script.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/base.h"

namespace {

// Checks that services which register themselves can be found and behave as listed, without the
// tests creating or listing them by hand. Scene services and extenders are looked up by name in a
// fresh scene, the construction checks are read from their linked list and then made by name, and
// the sound settings are read and changed through their global accessors. The ducking times
// outlive a test, so the last one sets them again at its end.
TEST(UnitRegistrationsTest, TheManagerComesWithTheSceneAndTheExtendersByName)
{
    ExtenderScene scene;
    EXPECT_NE(Game::VisualPatchesManager::SE_Find(), nullptr);
    // Made under a mixed-case name and found below under the lower-case one.
    xEntity::eEntity* entity = scene.Entity({"VhTexModManager", "building"});
    // The cast gives null both for a missing extender and for one of another type, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<Game::VhTexModManager*>(entity->ExtenderFind("vhtexmodmanager")), nullptr);
    EXPECT_NE(dynamic_cast<Game::Building*>(entity->ExtenderFind("building")), nullptr);
    for (const char* command : {"vhShowAllVisualPatches", "vhSoundDuck"})
        EXPECT_NE(xConsole::StaticBase().AtomFind(command), nullptr) << command;
}

TEST(UnitRegistrationsTest, TheConstructionChecksAreListedInOrderUnderTheirNames)
{
    const std::vector<std::string> expected = {"AllowedZone",        "FreeFromUnits", "FreeFromOtherBuilding",
                                               "FreeFromSewers",     "FreeFromBigObjects", "EnoughtMoney",
                                               "FogOfWar",           "CheckSpecialZone"};
    std::vector<std::string> listed;
    // Records with other names are ignored, so more checks may be registered in between; only the
    // relative order counts. A name registered twice would be listed twice and fail the
    // comparison.
    for (const Game::BuildingConditionRecord* record = Game::BuildingConditions(); record; record = record->next)
        for (const std::string& name : expected)
            if (name == record->name)
                listed.push_back(name);
    EXPECT_EQ(listed, expected);
    for (const std::string& name : expected) {
        const auto check = Game::CreateBuildingCondition(name);
        ASSERT_NE(check, nullptr) << name;
        EXPECT_EQ(check->Name(), name);
    }
}

TEST(UnitRegistrationsTest, TheSoundGroupsStartWholeAndTheDuckingKeepsItsBounds)
{
    const auto& groups = Game::Sound::Groups();
    // Must stop the test on failure, because the loop below indexes the four names by group.
    ASSERT_EQ(groups.size(), 4u);
    const char* names[] = {"sfx", "environment", "voice", "interface"};
    for (size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i].tag, eTag(names[i]));
        EXPECT_EQ(groups[i].factor, 1.0f);
    }

    // The maker hands over a bare pointer, which is owned here.
    std::unique_ptr<xScript::eAtom> duck(Game::Sound::MakeSoundDuckCommand());
    const auto run = [&](float first, float second) {
        std::vector<xRix::eValue> arguments(2);
        xRix::Pack(first, &arguments[0]);
        xRix::Pack(second, &arguments[1]);
        // The arguments go in as a range from first to one past the last; the vector holds them
        // until the call returns.
        duck->Eval(nullptr, arguments.data(), arguments.data() + arguments.size(), nullptr, nullptr);
    };
    struct Case {
        float down, up, wantDown, wantUp;
    };
    // Both times are held between 0.1 and 7: 0 and -3 rise to 0.1, 10 and 7.5 fall to 7, while 2.5
    // and 0.1 pass unchanged.
    for (const Case& c : {Case{0.0f, 10.0f, 0.1f, 7.0f}, Case{2.5f, 0.1f, 2.5f, 0.1f}, Case{-3.0f, 7.5f, 0.1f, 7.0f}}) {
        run(c.down, c.up);
        EXPECT_EQ(Game::Sound::GetDuckTimes().down, c.wantDown) << c.down;
        EXPECT_EQ(Game::Sound::GetDuckTimes().up, c.wantUp) << c.up;
    }
    // Without numbers the times stay.
    duck->Eval(nullptr, nullptr, nullptr, nullptr, nullptr);
    // Still the value from the last case, where -3 was raised to 0.1.
    EXPECT_EQ(Game::Sound::GetDuckTimes().down, 0.1f);
    // Otherwise the up time would stay at 7 for whatever runs next in this process.
    Game::Sound::SetDuckTimes(0.1f, 0.1f);
}

}  // namespace
