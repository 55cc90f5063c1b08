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
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_script_trigger.h"
#include "scene/helper/helper_triggers.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using Game::Diplomacy;
using Game::KingdomDescriptor;
using namespace Game::TriggerSystem;

std::string Mission()
{
    return xTest::Written([](auto& w) { xHelper::eTriggers::Get()->StoreTo(w, xScene::ESP_Mission); }, 4096);
}

TEST(MissionCommands, ATriggerOfCommandsLoadsFromTextRunsAndStoresTheSame)
{
    ExtenderScene scene;
    const KingdomDescriptor north(eTag("north"));
    const KingdomDescriptor south(eTag("south"));
    Game::Kingdom* northKingdom = Game::Kingdoms::Get()->AddKingdom(north);
    Game::Kingdoms::Get()->AddKingdom(south);
    northKingdom->Set(0, 100.0f);
    xEntity::eEntity* raider = scene.Entity({"test_unit", "test_nationality"});
    Game::Extender<Game::EntityNationality>(raider)->SetKingdom(north);
    xEntity::Tagged(raider, eTag("raiders"), true);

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
    for (xHelper::eScriptCommand* command : {static_cast<xHelper::eScriptCommand*>(diplomacy),
                                             static_cast<xHelper::eScriptCommand*>(gold),
                                             static_cast<xHelper::eScriptCommand*>(fraction)})
        action.Items().push_back(command);
    const std::string mission = Mission();

    // The same mission from its text alone.
    xHelper::eTriggers::Get()->Clear();
    xTest::eTextReader in(mission);
    xHelper::eTriggers::Get()->LoadFrom(in.reader, xScene::ESP_Mission);
    ASSERT_EQ(xHelper::eTriggers::Get()->Size(), 1);
    EXPECT_EQ(Mission(), mission);

    scene.scene.GameMode(true);
    for (int i = 0; i < 4; ++i)
        scene.Step(40);
    EXPECT_EQ(Diplomacy::Get()->GetRelation(north, south), Diplomacy::enemy);
    EXPECT_EQ(northKingdom->Gold(), 70.0f);
    EXPECT_EQ(Game::EntityKingdomDescriptor(raider), south);
    // The trigger has fired; its commands are stored as they were loaded.
    const std::string after = Mission();
    ASSERT_NE(mission.find("{actions"), std::string::npos);
    EXPECT_EQ(after.substr(after.find("{actions")), mission.substr(mission.find("{actions")));
}

}  // namespace
