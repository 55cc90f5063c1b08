// The console's scene commands on a small scene: counts, deletions (refused
// in a multiplayer game), the statistics file, the camera line, cut-scene
// names, the respawn that keeps kingdom and tags, the saves, the online
// statistics request and the operands of the wrong type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/convert.h"
#include "base/string.h"
#include "engine_commands_support.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/css/css_data_base.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/multiplayer/multiplayer_multiplayer_session.h"
#include "game/saveload/saveload_manager.h"
#include "game/user/user_profile_manager.h"
#include "io/folders.h"
#include "io/repository.h"
#include "render/context/camera.h"
#include "scene/entity/entity_tags.h"
#include "tests/game/support/next_quant.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/console_capture.h"
#include "tests/support/temp_folder.h"

namespace {

// Follows one peasant and two oaks through the counting and deleting commands, clearing the
// capture between steps so that each comparison sees just the lines of its own commands.
TEST(EngineCommandsDumpTest, CountsAndDeletionsTakeTheListsLength)
{
    CommandScene world;
    xTest::eConsoleCapture capture;
    RunCommand("vhEntitesCount");
    EXPECT_EQ(capture.Lines(), strings{"0 entities \n"});
    world.Prototype("units/peasant", {});
    // Only the oak gets tree_extender, which is why vhDeleteAllTree reports 2 of the 3 entities.
    world.Prototype("nature/oak", {"tree_extender"});
    for (const char* raw : {"units/peasant", "nature/oak", "nature/oak"})
        world.Spawn(raw);
    capture.Clear();
    RunCommand("vhEntitesCount");
    RunCommand("vhDeleteAllTree");
    EXPECT_EQ(capture.Lines(), (strings{"3 entities \n", "2 trees deleted\n"}));
    // Of() answers none here although the oaks are still in the list, as the count of 3 below
    // shows: it passes over entities whose deletion is pending.
    EXPECT_TRUE(CommandScene::Of("nature/oak").empty());
    capture.Clear();
    RunCommand("vhDeleteAllEntities");
    // Deletion is deferred: the list still holds all three.
    EXPECT_EQ(capture.Lines(), strings{"3 entities deleted\n"});
    EXPECT_TRUE(CommandScene::Of("units/peasant").empty());
}

TEST(EngineCommandsDumpTest, TheEntityCommandsAreRefusedInAMultiplayerGame)
{
    CommandScene world;
    world.Prototype("units/peasant", {});
    world.Spawn("units/peasant");
    // This flag is global. It is cleared again before the expectations, so a failed one cannot
    // leave later tests in a multiplayer game.
    Game::Multiplayer::SetInitialized(true);
    xTest::eConsoleCapture capture;
    for (const char* command : {"vhDeleteAllTree", "vhDeleteAllEntities", "vhRespawnEntity"})
        RunCommand(command);
    // These two commands get text operands of the right type, so the line they print comes from
    // the game mode and not from an operand check.
    RunCommand("vhSpawnCss", {Text("intro")});
    RunCommand("vhReplaceSkeleton", {Text("units/peasant"), Text("units/peasant")});
    Game::Multiplayer::SetInitialized(false);
    EXPECT_EQ(capture.Lines(), (strings{"vhDeleteAllTree is not allowed in a multiplayer game\n",
                                        "vhDeleteAllEntities is not allowed in a multiplayer game\n",
                                        "vhRespawnEntity is not allowed in a multiplayer game\n",
                                        "vhSpawnCss is not allowed in a multiplayer game\n",
                                        "vhReplaceSkeleton is not allowed in a multiplayer game\n"}));
    // The refusals must leave the scene alone as well as print: the one peasant is still there.
    EXPECT_EQ(CommandScene::Of("units/peasant").size(), 1u);
}

TEST(EngineCommandsDumpTest, TheStatisticsFileCountsByRawInNameOrder)
{
    CommandScene world;
    for (const char* raw : {"units/peasant", "buildings/mill"})
        world.Prototype(raw, {});
    // The peasant is spawned first and the mill second, yet the file must begin with the mill, so
    // the order comes from the names and not from spawning. Three peasants share one line.
    for (const char* raw : {"units/peasant", "buildings/mill", "units/peasant", "units/peasant"})
        world.Spawn(raw);
    xTest::eConsoleCapture capture;
    RunCommand("vhDumpEntitiesStatistics", {Text("Stats")});
    EXPECT_TRUE(capture.Lines().empty());
    // The command was given "Stats" and adds the extension itself; on success it prints nothing to
    // the console.
    EXPECT_EQ(ProfileFileBytes("Stats.txt"), "buildings/mill == 1\nunits/peasant == 3\n");
}

TEST(EngineCommandsDumpTest, TheCameraLineAndTheCutSceneRefusal)
{
    xRender::eCamera& camera = *xRender::cameraPerspective;
    // The camera is shared by the whole program, so both angles are kept here and put back before
    // the expectations are checked.
    const float yaw = camera.YawAngle();
    const float view = camera.ViewAngle();
    // The two angles differ, so a line that swapped them would not match.
    camera.YawAngle(0.5f);
    camera.ViewAngle(0.75f);
    xTest::eConsoleCapture capture;
    RunCommand("vhDumpCameraAngles");
    RunCommand("vhSpawnCss", {Text("not_a_scene")});
    camera.YawAngle(yaw);
    camera.ViewAngle(view);
    // ToString answers one buffer: each text is taken before the next.
    const string line = string(" Yaw angle == ") + ToString(0.5f) + ";  View angle == ";
    EXPECT_EQ(capture.Lines(), (strings{line + ToString(0.75f) + "\n",
                                        "Entity {name = not_a_scene} is not css\n"}));
}

TEST(EngineCommandsDumpTest, ACutSceneEntityOfTheListIsSpawnedOnce)
{
    CommandScene world;
    // The prototype and the scene file share the name "intro": the command needs the name in the
    // cut-scene list, and the spawn needs an entity of that name.
    world.Prototype("intro", {});
    TempFolder scenes;
    WriteFileBytes(scenes / "intro.def", "x");
    xIo::xRepository::Mount(xIo::eFileName(scenes.Path()), xIo::eResourceName(Game::CSSDataBase::kFolder), 0);
    Game::CSSDataBase* css = Game::Application::Instance().GetGlobalCSSDataBase();
    css->Load();
    // The list holds the file's name without its folder and extension: "intro.def" becomes
    // "intro".
    ASSERT_EQ(css->Names(), std::vector<string>{"intro"});
    RunCommand("vhSpawnCss", {Text("intro")});
    EXPECT_EQ(CommandScene::Of("intro").size(), 1u);
    // The cut-scene database belongs to the application and outlives this test. Loading it again
    // after the unmount drops "intro", and the recorder is there to take any reports made by
    // loading without the folder.
    xIo::xRepository::Unmount(xIo::eResourceName(Game::CSSDataBase::kFolder));
    ReportRecorder emptied;
    css->Load();
}

TEST(EngineCommandsDumpTest, ARespawnedUnitKeepsItsKingdomTagsAndPlace)
{
    CommandScene world;
    world.Prototype("peasant", {"test_nationality"}, "/entity/units/peasant.def");
    xEntity::eEntity* old = world.Spawn("peasant", 30.0f, 40.0f);
    // Kingdom and tags are set on the spawned entity, not on its prototype, so the new entity can
    // have them only if the respawn carried them over.
    Game::Extender<Game::EntityNationality>(old)->SetKingdom(Game::KingdomDescriptor(eTag("north")));
    xEntity::Tags(old, {eTag("guard")});
    RunCommand("vhRespawnEntity");
    // Deletion is deferred, so the old pointer can still be read here and compared below, while
    // Of() already leaves the old entity out and finds just the new one.
    EXPECT_TRUE(old->Deleting());
    const std::vector<xEntity::eEntity*> fresh = CommandScene::Of("peasant");
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_NE(fresh[0], old);
    EXPECT_EQ(Game::Extender<Game::EntityNationality>(fresh[0])->FatherLand().Name(), "north");
    EXPECT_EQ(xEntity::Tags(fresh[0]), std::vector<eTag>{eTag("guard")});
    EXPECT_EQ(fresh[0]->Position().x, 30.0f);
    EXPECT_EQ(fresh[0]->Position().y, 40.0f);
}

TEST(EngineCommandsDumpTest, SavesAreListedAndACampaignSaveIsDeletedFirst)
{
    ProfileManager* profiles = Game::Application::Instance().GetProfileManager();
    ASSERT_NE(profiles, nullptr);
    std::vector<Game::SaveLoad::SaveLoadInfo>& saves = profiles->GetSaveLoadManager().Saves();
    // The test writes straight into the profile's own list through the reference, so the earlier
    // contents are copied here and put back at the end.
    const std::vector<Game::SaveLoad::SaveLoadInfo> kept = saves;
    saves.clear();
    // Both saves are called "Bridge" and the campaign one stands second. Deleting the first match
    // would leave "campaign1"; the command has to prefer the campaign save and leave "single1".
    saves.resize(2);
    saves[0].name = "Bridge";
    saves[0].folder = "single1";
    saves[1].name = "Bridge";
    saves[1].folder = "campaign1";
    saves[1].campaign = true;
    xTest::eConsoleCapture capture;
    RunCommand("vhDumpSavesList");
    RunCommand("vhShowAllSaves");
    RunCommand("vhDeleteSave", {Text("Bridge")});
    // All six lines come from the two listing commands: a successful vhDeleteSave prints nothing.
    EXPECT_EQ(capture.Lines(), (strings{"saves = {\n", "\"Bridge\" - (single1)\n", "\"Bridge\" - (campaign1)\n", "}\n",
                                        "Bridge - (single1)\n", "Bridge - (campaign1)\n"}));
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].folder, "single1");
    capture.Clear();
    // The first call silently removes the remaining "single1"; the second finds no such name and
    // prints the first expected line.
    RunCommand("vhDeleteSave", {Text("Bridge")});
    RunCommand("vhDeleteSave", {Text("Bridge")});
    RunCommand("vhLoadGame", {Text("Ford")});
    RunCommand("vhSaveGame", {Text("Ford")});
    EXPECT_EQ(capture.Lines(), (strings{"Save Bridge not found\n", "Save Ford not found\n", "Cannot save game Ford\n"}));
    saves = kept;
}

TEST(EngineCommandsDumpTest, TheStatisticsRequestAsksForSixteenKeys)
{
    // Calls() is compared as a whole, so the session must start empty. Two commands give two equal
    // entries, which shows that the second request is sent again and not answered from the first.
    Game::Multiplayer::ResetSession();
    RunCommand("vhGetMyStats");
    RunCommand("vhGetMyStats");
    EXPECT_EQ(Game::Multiplayer::Calls(),
              (std::vector<string>{"OnlineGetMyStats PlayerStats_v1 16", "OnlineGetMyStats PlayerStats_v1 16"}));
}

TEST(EngineCommandsDumpTest, AnOperandOfTheWrongTypeIsNamedAndStopsTheCommand)
{
    CommandScene world;
    world.Prototype("units/peasant");
    xTest::eConsoleCapture capture;
    // The message numbers operands from 1, so the 5 in the kingdom's place is "expr2"; a command
    // with a single operand calls it plain "expr".
    RunCommand("vhSpawnCrowd", {Text("units/peasant"), Int(5), Int(1)});
    RunCommand("vhSaveGame", {Int(3)});
    // A crowd appears only in the next quant, so without this call the empty scene checked at the
    // end would prove nothing.
    RunNextQuant();
    const string text = capture.Text();
    EXPECT_NE(text.find("vhSpawnCrowd: type of expr2 is wrong <int> (req <string>)"), string::npos) << text;
    EXPECT_NE(text.find("vhSaveGame: type of expr is wrong <int> (req <string>)"), string::npos) << text;
    // vhSaveGame prints this text when it runs and cannot save, so its absence shows that the
    // command stopped at the operand.
    EXPECT_EQ(text.find("Cannot save game"), string::npos) << text;
    EXPECT_TRUE(CommandScene::Of("units/peasant").empty());
}

}  // namespace
