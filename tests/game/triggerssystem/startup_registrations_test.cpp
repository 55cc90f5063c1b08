// What the game enters at start-up besides its mission commands and terms:
// the console values with their types and defaults, each once, whichever
// table registers it; the console commands of their owners; the scene
// extenders with their create-with-the-scene flags, the entity extenders
// and the circle move's entity test, each once.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>

#include "../support/extender_scene.h"
#include "app/camera_control.h"
#include "base/set.h"
#include "game/animation/animation_circle_move.h"
#include "game/cameracontrol/cameracontrol_settings.h"
#include "game/engine_control/engine_control_registration.h"
#include "loombase/console_script.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/scene/scene_extender.h"
#include "script/base.h"
#include "support/throwing_handler.h"

namespace {

enum Type { kBool, kInt, kText };

// One expected setting: the name it is looked up by, the type it must be registered with, and its
// default.
struct SettingCase {
    const char* name;
    Type type;
    // Serves kBool and kInt rows. For kBool, zero is false and anything else true; a kText row
    // carries 0 here and it is not read.
    int32_t value;
    // Read for kText rows only, where it must not be null because it is compared as a C string.
    const char* text = nullptr;
};

// In start-up order.
const SettingCase kSettings[] = {
    {"vhRecordVideoFPS", kInt, 0},
    {"vhRenderDisableFoneMainMenu", kBool, 0},
    {"vhAIFix1", kBool, 1},
    {"vhPathUseObstaclesCheck", kBool, 1},
    {"vhPathShowStruck", kBool, 0},
    {"vhPathStruckCount", kInt, 5},
    {"vhPTest", kInt, 0},
    {"vhShowInfo_Parts", kBool, 0},
    {"vhHeroMonsterTargetManager_DumpInfo", kBool, 0},
    {"vhTargetManager_maxHeroLevel", kInt, 20},
    {"vhDebugInfoAIFunctors", kBool, 0},
    {"vhShowBuildingValue", kBool, 0},
    {"vhShowBuildingConditionFailReason", kBool, 0},
    // "cam_invertMouseWheel" is checked against the camera control's flag.
    {"cam_enableWASD", kBool, 1},
    {"cam_enableArrows", kBool, 1},
    {"cam_wndOutScrollZone", kInt, 5},
    {"cam_type", kText, 0, "vh"},
    {"vhFearFlag_ActivePeriod", kInt, 2},
    {"vhProtectFlag_ActivePeriod", kInt, 2},
    {"vhShowLogicalFogMap", kBool, 0},
    {"playStartupVideo", kBool, 1},
    {"mainMenuIdleVideoPeriod", kInt, 180},
    {"vhprogramCursor", kBool, 0},
    {"vhDebugInfoDistributeEntities", kBool, 0},
    {"vhPathShowAll", kBool, 0},
    {"vhUnit_ViewRadius", kBool, 0},
    {"vhShowImpassableAreas", kBool, 0},
    {"vhCheckExactPath", kBool, 0},
    {"vhPursueTask_DumpInfo", kInt, -1},
    {"vhPursueTask_DumpInfoAll", kBool, 0},
    {"vhSensor_ViewSosRadius", kBool, 0},
    {"vhAnimSubset", kBool, 0},
    {"vhFsmWorkLog", kBool, 0},
    {"vhBuildingShowVisState", kBool, 0},
    {"vhBuildingSOSCounter", kInt, 2},
    {"vhBlend", kBool, 0},
    {"vhUISelectionSize", kInt, 7},
    {"vhShowInfo_OrderFlags", kBool, 0},
    {"vhExploreFlag_ShowInfo", kBool, 0},
    {"eBoolSet", kBool, 0},
    {"vhProhibitFogOfWar", kBool, 0},
    {"vhHpBarScaleEnable", kBool, 1},
    {"AutoUpdateChecker", kBool, 1},
    {"vhMinimapSaveDisable", kBool, 0},
    {"vhKingdomAI", kBool, 0},
    {"vhKingdomAICameraMove", kBool, 1},
    {"vhShowGameStatisticDebugInfo", kBool, 0},
    {"vhEnableEntityOpacityHelper", kBool, 1},
    {"vhShowDebugBSPF", kBool, 0},
    {"vhDebugMessageBox", kBool, 0},
};

// Looks the setting up by name and exact type, then casts down to the typed set. The cast is not
// checked at run time, so T has to be the registered type and the name has to exist. It returns a
// reference, not a copy, which lets a caller compare the address of the value as well as its
// content.
template <class T>
const T& ValueOf(const char* name)
{
    return static_cast<xSet::eSet<T>*>(xSet::Search(name, &typeid(T)))->Value();
}

// Walks the whole list of sets instead of looking the name up, since a lookup hands back one set
// and would hide a second registration.
int CountSets(const char* name)
{
    int count = 0;
    // Sets without a name are skipped before strcmp could read a null pointer; each match adds 1.
    for (xSet::eAbstract& set : xSet::eAbstract::Instances())
        count += set.Name() && std::strcmp(set.Name(), name) == 0;
    return count;
}

TEST(StartUpRegistrationsTest, EverySettingHasItsTypeAndDefaultOnce)
{
    // Other tests here make the same call. When they share a process, the counts of exactly 1 hold
    // only if repeated calls add nothing.
    Game::RegisterAll();
    // The 51 of the start-up, "cam_invertMouseWheel" below.
    EXPECT_EQ(std::size(kSettings) + 1, 51u);
    for (const SettingCase& c : kSettings) {
        SCOPED_TRACE(c.name);
        // 0 means the setting was never registered, 2 or more that several tables register it.
        EXPECT_EQ(CountSets(c.name), 1);
        // ValueOf needs its type at compile time, so the row's type picks the instantiation. The
        // row {"vhPursueTask_DumpInfo", kInt, -1}, for instance, is read as int32_t and compared
        // with -1. What is read is the current value, which equals the default only while nothing
        // has changed it.
        switch (c.type) {
        case kBool:
            EXPECT_EQ(ValueOf<bool>(c.name), c.value != 0);
            break;
        case kInt:
            EXPECT_EQ(ValueOf<int32_t>(c.name), c.value);
            break;
        case kText:
            EXPECT_EQ(ValueOf<string>(c.name), c.text);
            break;
        }
    }
    EXPECT_EQ(CountSets("cam_invertMouseWheel"), 1);
    // Equal addresses show that the setting works directly on the camera settings variable, so a
    // change through either is seen by both.
    EXPECT_EQ(&ValueOf<bool>("cam_invertMouseWheel"), &Game::CameraSettings::invertMouseWheel);
    // No fixed default is expected here, only agreement with the camera control.
    EXPECT_EQ(ValueOf<bool>("cam_invertMouseWheel"), xSceneControl::eCameraControl::InvertMouseWheel());
}

TEST(StartUpRegistrationsTest, ASettingIsFoundByItsNameWithItsTypeOnly)
{
    // Has to be in place before the lookup with the wrong type, whose error is collected as text.
    xTest::eThrowingHandlerGuard guard;
    EXPECT_NE(xSet::Find("cam_type", &typeid(string)), nullptr);
    // An unknown name just gives null, while a known name asked for with the wrong type is an
    // error.
    EXPECT_EQ(xSet::Find("q4UISelectionSize", &typeid(int32_t)), nullptr);
    const string text = xTest::ErrorTextOf([] { xSet::Find("cam_type", &typeid(int32_t)); });
    // Only the part before " (" is compared, letter for letter. Without such a part, find gives
    // npos and substr keeps the whole text.
    EXPECT_EQ(text.substr(0, text.find(" (")), "\"cam_type\": set type missmatch, requested type int, actual string");
}

TEST(StartUpRegistrationsTest, TheOwnersConsoleCommandsExistAndTheMagnetScalesAreLeftOut)
{
    Game::RegisterAll();
    for (const char* name : {"vhPathMode", "vhQuestEditor", "vhDumpQuestBannerManager", "vhEnumAllLoot",
                             "vhGlobalHealthLock", "vhPrintGameStatistic"})
        EXPECT_NE(xConsole::StaticBase().AtomFind(name), nullptr) << name;
    // Absence proves something only after RegisterAll has run, so that call stays first.
    for (const char* name : {"vhMagnetCursorBldAreaScale", "vhMagnetCursorBldHeightScale"})
        EXPECT_EQ(xConsole::StaticBase().AtomFind(name), nullptr) << name;
}

TEST(StartUpRegistrationsTest, EachSceneExtenderOnceWithItsFlag)
{
    const struct {
        const char* name;
        bool withEveryScene;
    } cases[] = {
        {"helper/linked_camera_player", false}, {"trigger.quest_threads", true}, {"helper/quests", true},
        {"quest_banners", true},                 {"perks_storage", true},         {"NameManager", true},
        {"loot_observer", true},                 {"health_manager", false},      {"unit_observer", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int count = 0;
        // Goes through all infos without stopping at the first match, so that a duplicate is
        // counted and its flag checked too.
        for (const auto& info : xScene::eExtender::IR_Infos()) {
            if (std::strcmp(info.name, c.name) != 0)
                continue;
            ++count;
            EXPECT_EQ(static_cast<const xScene::eExtender::eStaticInfo&>(info).autoCreate != 0, c.withEveryScene);
        }
        EXPECT_EQ(count, 1);
    }
    // Those of flag 0 exist once asked for.
    ExtenderScene scene;
    // Nothing has asked for an extender yet, so only the flagged ones may exist: "quest_banners"
    // is found, "health_manager" gives null. Asking for one earlier in this scene would spoil the
    // check.
    for (const auto& c : cases) {
        const int id = xScene::eExtender::E_FindInfo(c.name)->id;
        EXPECT_EQ(xScene::eExtender::SE_Find(id) != nullptr, c.withEveryScene) << c.name;
    }
}

TEST(StartUpRegistrationsTest, EachEntityExtenderAndTheCircleMoveTestOnce)
{
    Game::RegisterAll();
    for (const char* name : {"vhsensor", "attacker", "doll.human", "circlemove", "visialstatemanager", "orderflag",
                             "exploreflag", "fogvisor", "knockback"}) {
        SCOPED_TRACE(name);
        int count = 0;
        for (const xEntity::eFactoryEntry& entry : xEntity::eFactoryEntry::Instances())
            count += std::strcmp(entry.name, name) == 0;
        EXPECT_EQ(count, 1);
        // The unique_ptr takes ownership of the created extender and deletes it at the end of each
        // round.
        const std::unique_ptr<xEntity::eExtender> made(xEntity::eExtender::Create(name));
        // Fatal, because the next line dereferences the pointer; the names after a failing one are
        // then not tried.
        ASSERT_NE(made, nullptr);
        // The extender must report the full name it was created by, including the dotted
        // "doll.human".
        EXPECT_STREQ(made->FullName(), name);
    }
    int tests = 0;
    for (const xEntity::eAutoCreateEntry& entry : xEntity::eAutoCreateEntry::Instances())
        if (std::strcmp(entry.name, "circlemove") == 0) {
            ++tests;
            // Matches are picked by name, so an entry of this name with a different function fails
            // here.
            EXPECT_EQ(entry.function, &Game::Animation::CircleMove::TestCreateAuto);
        }
    // Also catches a missing entry, in which case the check inside the loop never ran.
    EXPECT_EQ(tests, 1);
}

}  // namespace
