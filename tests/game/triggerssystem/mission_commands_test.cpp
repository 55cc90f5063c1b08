// A mission's trigger holding the game's commands: stored, loaded back from
// its text, compiled at load and run by the game's quant.
#include <gtest/gtest.h>

#include <string>

#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/triggerssystem/commands/commands_change_fraction.h"
#include "game/triggerssystem/commands/commands_change_kingdoms_diplomacy.h"
#include "game/triggerssystem/commands/commands_change_player_gold.h"
#include "game/triggerssystem/commands/commands_fog_of_war.h"
#include "game/world/world_vh_fogmap.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_script_trigger.h"
#include "scene/helper/helper_triggers.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_fog.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using Game::Diplomacy;
using Game::KingdomDescriptor;
using namespace Game::TriggerSystem;

// Stores the live triggers at the mission level and returns the text. The test calls it before the
// reload, after it and after the run, so that equal strings stand for equal triggers.
std::string Mission()
{
    return xTest::Written([](auto& w) { xHelper::eTriggers::Get()->StoreTo(w, xScene::ESP_Mission); }, 4096);
}

TEST(MissionCommands, ATriggerOfCommandsLoadsFromTextRunsAndStoresTheSame)
{
    ExtenderScene scene;
    // A world of 512 m, the fog on, before the kingdoms make their maps.
    auto* clippers = xScene::eClipperManager::Get();
    static_cast<xScene::eClipperItem*>(clippers->Item(0))->clipper.Rect(xScene::eClipper::BOUND_WORLD) =
        Vec4(0, 0, 512, 512);
    clippers->Update();
    xScene::FogEnable(true);
    const KingdomDescriptor north(eTag("north"));
    const KingdomDescriptor south(eTag("south"));
    Game::Kingdom* northKingdom = Game::Kingdoms::Get()->AddKingdom(north);
    Game::Kingdoms::Get()->AddKingdom(south);
    // The purse starts at 100 so that the command's -30 leaves 70, which neither an empty nor an
    // untouched purse would give.
    northKingdom->Set(0, 100.0f);
    xEntity::eEntity* raider = scene.Entity({"test_unit", "test_nationality"});
    // The raider starts in the north, so finding it in the south at the end shows that the command
    // reached it by its tag.
    Game::Extender<Game::EntityNationality>(raider)->SetKingdom(north);
    xEntity::Tagged(raider, eTag("raiders"), true);
    // A zone to open it over.
    MissionZone("gate", 100, 100, 4);

    // The designer's trigger, as the editor makes it.
    auto* trigger = static_cast<xHelper::eTrigger*>(xHelper::eTriggers::Get()->Item_Create("Turn"));
    auto& action = *dynamic_cast<xHelper::eScriptTriggerAction*>(trigger->Action());
    auto* diplomacy = new SC_ChangeKingdomsDiplomacy;
    diplomacy->first = "north";
    diplomacy->second = "south";
    diplomacy->relation = Diplomacy::enemy;
    auto* gold = new SC_ChangePlayerGold;
    gold->kingdom = "north";
    gold->gold = -30;
    auto* fraction = new SC_ChangeFraction;
    fraction->tag.Value<FractionTag>() = "raiders";
    fraction->tag.Value<FractionNewKingdom>() = "south";
    auto* fog = new SC_FogOfWar;
    // The zone was made as "gate" and is named "Gate" here; the explored point at the end depends
    // on the two matching whatever their case.
    LoadFrom(*fog, "{properties {type zone} {Zone \"Gate\"} {Kingdom \"north\"}}");
    // The casts give the braced list one element type, without which it could not be deduced.
    for (xHelper::eScriptCommand* command :
         {static_cast<xHelper::eScriptCommand*>(diplomacy), static_cast<xHelper::eScriptCommand*>(gold),
          static_cast<xHelper::eScriptCommand*>(fraction), static_cast<xHelper::eScriptCommand*>(fog)})
        action.Items().push_back(command);
    // Taken before Clear() below, since this text is all that is left to rebuild the trigger from.
    // The local command pointers are not used past that point.
    const std::string mission = Mission();

    // The same mission from its text alone.
    xHelper::eTriggers::Get()->Clear();
    xTest::eTextReader in(mission);
    xHelper::eTriggers::Get()->LoadFrom(in.reader, xScene::ESP_Mission);
    ASSERT_EQ(xHelper::eTriggers::Get()->Size(), 1);
    // Storing what was just loaded must give the same text, so a property dropped or reordered on
    // the way shows up here.
    EXPECT_EQ(Mission(), mission);

    // The point has to be hidden first, or the last fog check would pass without the command.
    ASSERT_FALSE(northKingdom->Fogmap().IsExplored(100, 100));
    scene.scene.GameMode(true);
    for (int i = 0; i < 4; ++i)
        scene.Step(40);
    EXPECT_EQ(Diplomacy::Get()->GetRelation(north, south), Diplomacy::enemy);
    EXPECT_EQ(northKingdom->Gold(), 70.0f);
    EXPECT_EQ(Game::EntityKingdomDescriptor(raider), south);
    EXPECT_TRUE(northKingdom->Fogmap().IsExplored(100, 100));
    // The trigger has fired; its commands are stored as they were loaded.
    const std::string after = Mission();
    // Only the part from {actions on is compared, since the trigger's own state is written ahead
    // of it and changes on firing. The find is asserted first because substr throws when given
    // npos.
    ASSERT_NE(mission.find("{actions"), std::string::npos);
    EXPECT_EQ(after.substr(after.find("{actions")), mission.substr(mission.find("{actions")));
}

}  // namespace
