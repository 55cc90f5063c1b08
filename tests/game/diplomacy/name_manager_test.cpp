// The scene's name manager: renames, the names in order, finding and
// selecting a named entity, and "FindEntityByName".
#include <gtest/gtest.h>

#include <string>

#include "../support/extender_scene.h"
#include "app/camera_control.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "geometry/matrix34.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "support/camera_look_down.h"
#include "support/console_capture.h"

namespace {

using Game::NameManager;

// Calls "FindEntityByName" with the name.
void FindByName(NameManager& names, const std::string& name)
{
    xRix::eProperties properties;
    // Fills the list with the function's parameters. There must be exactly one, and its value is
    // replaced by the name before the list goes into the call.
    ASSERT_TRUE(xRix::xService::GetCallArgs(&names, "FindEntityByName", &properties));
    ASSERT_EQ(properties.size(), 1u);
    xRix::Pack(string(name), &properties.begin()->value);
    xRix::eValue result;
    EXPECT_TRUE(xRix::xService::Call(&names, "FindEntityByName", &result, &properties, &typeid(void)));
}

// Register takes the entity, its old name and its new one; an empty old name means it had none. A
// name belongs to one entity at a time, and the result tells whether the new name was granted.
TEST(NameManagerTest, RenamesKeepEachNameForOneEntityAndListThemInOrder)
{
    ExtenderScene scene;
    NameManager& names = *NameManager::Get();
    EXPECT_EQ(NameManager::SE_Find(), &names);
    xEntity::eEntity* gate = scene.Entity({});
    xEntity::eEntity* tower = scene.Entity({});
    EXPECT_TRUE(names.Register(gate, "", "gate"));
    EXPECT_TRUE(names.Register(gate, "gate", "gate"));  // the same name: nothing changes
    EXPECT_FALSE(names.Register(tower, "", "gate"));     // taken: the old holder keeps it
    EXPECT_EQ(names.FindEntity("gate", false), gate);
    EXPECT_TRUE(names.Register(tower, "", "Tower"));
    // The rename frees the old name, so the next search for gate finds nothing.
    EXPECT_TRUE(names.Register(gate, "gate", "arch"));
    EXPECT_EQ(names.FindEntity("gate", false), nullptr);
    strings listed;
    names.GetNames(listed);
    // A capital T sorts before a small a in byte order, so Tower comes first.
    EXPECT_EQ(listed, (strings{"Tower", "arch"}));  // by their bytes
    xRix::eBrowseItems items;
    Game::GetNames(items, nullptr, xRix::eGetItemsReason());
    EXPECT_EQ(items.items, listed);
}

TEST(NameManagerTest, FindingByNameMovesTheCameraToTheEntityAndAnUnknownNameWarns)
{
    ExtenderScene scene;
    NameManager& names = *NameManager::Get();
    xEntity::eEntity* gate = scene.Entity({});
    // Placed away from the point the camera looks at, so that a move of the camera can be told
    // from none.
    gate->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(30, 40, 0)), nullptr);
    names.Register(gate, "", "gate");
    const xTest::eLookDown look(Vec3(0, 0, 0));  // the camera given back at the end
    xSceneControl::eCameraControl* camera = xSceneControl::eCameraControl::Current();
    ASSERT_NE(camera, nullptr);
    // The second argument decides about the camera: with false the entity is found and the view
    // stays, with true the camera goes to it.
    EXPECT_EQ(names.FindEntity("gate", false), gate);
    EXPECT_EQ(camera->Position(), Vec3(0, 0, 0));
    EXPECT_EQ(names.FindEntity("gate", true), gate);
    EXPECT_EQ(camera->Position(), Vec3(30, 40, 0));

    xTest::eConsoleCapture console;
    FindByName(names, "");  // nothing done, nothing said
    EXPECT_EQ(console.Text().find("not found"), std::string::npos) << console.Text();
    FindByName(names, "moat");
    EXPECT_NE(console.Text().find(NameManager::NotFoundText("moat")), std::string::npos) << console.Text();
    // The name is quoted in the message, and the console check above relies on the same function
    // for its text.
    EXPECT_EQ(NameManager::NotFoundText("moat"), "Entity with name \"moat\" not found!");
}

}  // namespace
