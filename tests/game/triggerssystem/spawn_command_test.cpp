// "Spawn": its kinds chosen by "spawn type", their keyword calls, and what
// the five keywords spawn, queue and place.
#include <gtest/gtest.h>

#include <string>

#include "game/diplomacy/diplomacy_fog_visor.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/extenders/extenders_health.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/commands/commands_spawn.h"
#include "loombase/quant.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_tags.h"
#include "tests/support/console_capture.h"
#include "rix/value_pack.h"
#include "loombase/randomizer.h"
#include "tests/game/spawn/spawn_support.h"
#include "tests/game/support/current_player.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/scene_names.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using namespace Game::TriggerSystem;

// A health locked at 1 as soon as its entity is spawned.
class LockOnSpawn : public xEntity::eExtender {
public:
    // The same name stands in the factory entry below and in the prototypes SpawnRun makes; all
    // three have to agree for the extender to be created.
    const char* Name() const override { return "spawn_command_test_lock"; }
    eResource* NewObject(unsigned long) const override { return new LockOnSpawn; }
    void OnNotify(xEntity::eNotify&) override
    {
        // Notifications other than the spawn are ignored.
        if (!Notify<xEntity::NC_Spawn>())
            return;
        // The owner must have a health extender, as the pointer is used unchecked; the prototypes
        // that list this extender list "health" too.
        Game::Health* health = Game::Extender<Game::Health>(Owner());
        // Sets 1 within the range 0 to 40 before the lock goes on, so 1 is the value the lock
        // holds. The 40 is what the full health test expects later.
        health->SetValue(Utility::ValueBounds<float>(1.0f, 0.0f, 40.0f), true);
        health->LocalLock(true);
    }
};
// An object at namespace scope, so the name is registered before a test of this file runs.
const xEntity::eFactoryEntry lockFactory{"spawn_command_test_lock",
                                         []() -> xEntity::eExtender* { return new LockOnSpawn; }};

// The command's own line closes the console (the spawn's own lines come
// before it).
bool EndsWith(const std::string& text, const std::string& end)
{
    // The sizes are compared first because the subtraction is unsigned: a text of 3 characters and
    // an ending of 5 would wrap to a huge position.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(Spawn, EachKindWritesItsLiteralAndArgumentsAndKeepsItsValuesAcrossSwitches)
{
    SC_Spawn command;
    EXPECT_STREQ(command.IR_Id(), "Spawn");
    // A new command is of the zone kind with a count of 1.
    EXPECT_EQ(CommandCode(command), "{SC_SpawnInZone  1 \";\" \"\" \"\" 0 \"\" \"\" \"\"}");
    // The cases run in order on one command, so each begins with what the earlier ones left. The
    // kinds hold separate values: the random zone writes a count of 1 after the zone kind was
    // given 3.
    const struct {
        const char* properties;
        const char* code;
    } cases[] = {
        {"{\"spawn type\" \"zone spawn\"} {count 3} {entities \"a b c\"} {tag Raiders} {full_health 1} {zone Forest} "
         "{fx smoke} {nationality north}",
         "{SC_SpawnInZone  3 \";\" \"a;b;c\" \"raiders\" 1 \"forest\" \"smoke\" \"north\"}"},
        {"{\"spawn type\" \"RANDOM ZONE\"} {entities orc} {zones \"forest moat\"}",
         "{SC_SpawnInRandomZone  1 \";\" \"orc\" \"\" 0 \"forest moat\" \"\" \"\"}"},
        {"{\"spawn type\" \"lair spawn\"} {count 2} {entities \"a b\"} {lair \"den-1f\"} {delay 2.5}",
         "{SC_SpawnInLair 2 \";\" \"a;b\" \"\" 0 31 2.5}"},
        {"{\"spawn type\" \"lair spawn\"} {lair ff}", "{SC_SpawnInLair 2 \";\" \"a;b\" \"\" 0 255 2.5}"},
        {"{\"spawn type\" \"lair spawn\"} {lair wolf}", "{SC_SpawnInLair 2 \";\" \"a;b\" \"\" 0 0 2.5}"},
        {"{\"spawn type\" \"building spawn\"} {entities peasant} {building mill}",
         "{SC_SpawnInBuilding 1 \";\" \"peasant\" \"\" 0 \"mill\"}"},
        {"{\"spawn type\" \"fx spawn\"} {zone forest} {fx Smoke} {tag beacon}",
         "{SC_SpawnFX  \"forest\" \"Smoke\" \"beacon\"}"},
        // Back to the zone kind: its values kept.
        {"{\"spawn type\" \"zone spawn\"}",
         "{SC_SpawnInZone  3 \";\" \"a;b;c\" \"raiders\" 1 \"forest\" \"smoke\" \"north\"}"},
    };
    // Blanks between entities become ";" in the code. The lair's number is read as hexadecimal
    // after any dash and written in decimal: "den-1f" gives 31, "ff" gives 255, and "wolf", which
    // has no such number, gives 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.properties);
        LoadFrom(command, std::string("{properties ") + c.properties + "}");
        EXPECT_EQ(CommandCode(command), c.code);
    }
    // Only the chosen kind's values are stored, so the lair, building and effect values seen above
    // are absent. A true full_health is written as the bare key.
    EXPECT_EQ(Stored(command),
              "{properties\r\n\t {\"spawn type\" \"zone spawn\"}\r\n\t{count 3}\r\n\t{entities \"a b c\"}\r\n\t"
              "{tag raiders}\r\n\t{full_health}\r\n\t{zone forest}\r\n\t{fx smoke}\r\n\t{nationality north}\r\n}\r\n");

    // A type of no row keeps the kind and is reported.
    ReportRecorder reports;
    // Only the type is refused; the count of 4 in the same block is still loaded, into the kind
    // that was kept.
    LoadFrom(command, "{properties {\"spawn type\" \"sky spawn\"} {count 4}}");
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0],
              "Game/TriggerSystem/NamedChoice(1) : Spawn: unknown spawn type <sky spawn>, kept zone spawn");
    EXPECT_EQ(command.Type(), SC_Spawn::kZone);
    EXPECT_EQ(command.Zone().count, 4);
}

class SpawnRun : public testing::Test {
protected:
    SpawnRun()
    {
        // North is the one kingdom added here; "west" and the empty name stand for unknown ones in
        // the tests.
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
        // The two zones lie far apart, so an entity's position tells which of them it was spawned
        // in.
        MissionZone("forest", 50, 50, 5);
        MissionZone("moat", 200, 200, 5);
        // These three can be spawned and "ghost" is never made, so the tests use that name for a
        // spawn that fails.
        for (const char* raw : {"goblin", "orc", "troll"})
            SpawnTown::Prototype(raw, {"health", "spawn_command_test_lock"});
        SpawnTown::Prototype("smoke");
    }

    static std::vector<xEntity::eEntity*> Tagged(const char* tag) { return xEntity::GetEntitiesByTag(eTag(tag)); }
    // Keeps the order of the list it is given, so a test can compare spawn order as well as names.
    static std::vector<std::string> Raws(const std::vector<xEntity::eEntity*>& entities)
    {
        std::vector<std::string> raws;
        for (const xEntity::eEntity* entity : entities)
            raws.push_back(entity->RawId().Text());
        return raws;
    }

    SpawnTown town;
    SceneNames names;
};

// The prototypes split at ";" (a name with blanks stays one), each of the
// nationality, tagged and at full health past the lock, with its effect.
TEST_F(SpawnRun, TheZoneKindSpawnsEveryPrototypeCountTimesNearTheZone)
{
    // The empty pieces after "orc" are skipped, leaving two prototypes, each spawned twice. Both
    // goblins come before the first orc, and capitals in the names, the tag and the kingdom do not
    // matter.
    RunKeywords("{SC_SpawnInZone 2 \";\" \"Goblin;orc;;\" \"Raiders\" 1 \"forest\" \"smoke\" \"NORTH\"}");
    const std::vector<xEntity::eEntity*> spawned = Tagged("raiders");
    EXPECT_EQ(Raws(spawned), (std::vector<std::string>{"goblin", "goblin", "orc", "orc"}));
    for (const xEntity::eEntity* entity : spawned) {
        EXPECT_EQ(Game::EntityKingdomDescriptor(entity), Game::KingdomDescriptor(eTag("north")));
        // The lock set 1 at the spawn, so 40 shows that full health is applied afterwards and gets
        // past it.
        EXPECT_EQ(Game::Extender<Game::Health>(entity)->Current(), 40.0f);
        EXPECT_LT((entity->Position() - Vec3(50, 50, 0)).Norm(), 31.0f);
    }
    int effects = 0;
    // The scene's list may hold null entries. One effect is expected for each spawned entity, four
    // in all, not one for the whole command.
    for (xEntity::eEntity* entity : town.world.scene.scene.Entities())
        effects += entity && entity->RawId().Text() == "smoke";
    EXPECT_EQ(effects, 4);

    // Without full health the lock holds; a name with blanks is one name.
    RunKeywords("{SC_SpawnInZone 1 \";\" \"troll\" \"calm\" 0 \"forest\" \"\" \"north\"}");
    ASSERT_EQ(Tagged("calm").size(), 1u);
    EXPECT_EQ(Game::Extender<Game::Health>(Tagged("calm")[0])->Current(), 1.0f);
    // "troll" and "orc" both exist, so the failure shows that the blank does not split the name.
    EXPECT_TRUE(EndsWith(RunKeywords("{SC_SpawnInZone 1 \";\" \"troll orc\" \"odd\" 0 \"forest\" \"\" \"north\"}"),
                         "\nCan not spawn entity troll orc in spawn in zone trigger \n"));
}

// The kingdom is checked first, the empty name too; then the zone; a count
// of 0 still runs both checks; a failing prototype ends the run.
TEST_F(SpawnRun, TheChecksRunForAnyCountAndAFailedSpawnEndsTheRun)
{
    // The comparison is exact: a failed check prints its one line and ends the command, so the
    // checks after it add nothing.
    EXPECT_EQ(RunKeywords("{SC_SpawnInZone 0 \";\" \"goblin\" \"t\" 0 \"forest\" \"\" \"\"}"),
              "Can't execute spawn command. Kingdom  not found\n");
    EXPECT_EQ(RunKeywords("{SC_SpawnInZone 0 \";\" \"goblin\" \"t\" 0 \"forest\" \"\" \"west\"}"),
              "Can't execute spawn command. Kingdom west not found\n");
    EXPECT_EQ(RunKeywords("{SC_SpawnInZone 0 \";\" \"goblin\" \"t\" 0 \"nowhere\" \"\" \"north\"}"),
              "Spawn trigger activated, but zone param is NULL\n");
    // With both checks passed, a count of 0 spawns nothing and prints nothing.
    EXPECT_EQ(RunKeywords("{SC_SpawnInZone 0 \";\" \"goblin\" \"t\" 0 \"forest\" \"\" \"north\"}"), "");
    EXPECT_TRUE(Tagged("t").empty());

    EXPECT_TRUE(EndsWith(RunKeywords("{SC_SpawnInZone 1 \";\" \"goblin;ghost;orc\" \"t\" 0 \"forest\" \"\" \"north\"}"),
                         "\nCan not spawn entity ghost in spawn in zone trigger \n"));
    // The goblin made before the failure stays, and the orc after it is never reached. The tag was
    // still unused before this call, so the goblin can only come from it.
    EXPECT_EQ(Raws(Tagged("t")), (std::vector<std::string>{"goblin"}));
}

// One draw picks the zone among the names; no name draws nothing.
TEST_F(SpawnRun, TheRandomZoneDrawsOnceAmongItsNames)
{
    const xRnd::eSeeded seeded(11);
    // A copy is drawn from to foretell the result, leaving the real randomizer where it was. The
    // remainder picks the name: 0 for "forest", 1 for "moat".
    xRnd::eRandomizer copy = *xRnd::randomizer;
    const bool moat = copy.Next() % 2 == 1;
    RunKeywords("{SC_SpawnInRandomZone 1 \";\" \"goblin\" \"r\" 0 \"forest  moat\" \"\" \"north\"}");
    // The two blanks between the names make no third, empty choice, and the whole command costs a
    // single draw.
    EXPECT_EQ(xRnd::randomizer->count, 1u);
    ASSERT_EQ(Tagged("r").size(), 1u);
    EXPECT_LT((Tagged("r")[0]->Position() - (moat ? Vec3(200, 200, 0) : Vec3(50, 50, 0))).Norm(), 1.0f);
    EXPECT_EQ(RunKeywords("{SC_SpawnInRandomZone 1 \";\" \"goblin\" \"r\" 0 \" \" \"\" \"north\"}"), "");
    EXPECT_EQ(RunKeywords("{SC_SpawnInRandomZone 1 \";\" \"goblin\" \"r\" 0 \"lake\" \"\" \"north\"}"),
              "Spawn trigger activated, but zone param is NULL\n");
    // The list of blanks drew nothing, but the single name "lake" still took a draw before its
    // zone was found missing, so the total is 2.
    EXPECT_EQ(xRnd::randomizer->count, 2u);
}

// Queued one delay apart across all prototypes; no spawner, nothing.
TEST_F(SpawnRun, TheLairQueuesEachSpawnOneDelayAfterTheOneBefore)
{
    // The house has a spawner and the plain entity has none; the second command must pass over it
    // quietly.
    xEntity::eEntity* den = town.House("north");
    xEntity::eEntity* plain = town.world.scene.Entity({});
    RunKeywords("{SC_SpawnInLair 2 \";\" \"Goblin;orc\" \"Wave\" 0 " + std::to_string(den->Id().Get()) + " 2}");
    RunKeywords("{SC_SpawnInLair 2 \";\" \"goblin\" \"wave\" 0 " + std::to_string(plain->Id().Get()) + " 2}");
    const auto& schedule = SpawnTown::Spawner(den)->Schedule();
    // Two prototypes with a count of 2 make four entries, grouped by prototype.
    ASSERT_EQ(schedule.size(), 4u);
    const char* raws[] = {"goblin", "goblin", "orc", "orc"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(schedule[i].raw.Text(), raws[i]);
        EXPECT_EQ(schedule[i].tag, eTag("wave"));
        // Measured from the first entry, since its own deadline depends on the clock. A delay of 2
        // gives 0, 2000, 4000 and 6000: the delay runs on into the second prototype and does not
        // start again.
        EXPECT_EQ(schedule[i].due.deadline - schedule[0].due.deadline, 2000u * i);
    }

    // A count without bound from the mission's text is taken as the limit.
    ReportRecorder reports;
    // A new house, so its schedule holds this command's entries alone. The recorder above was also
    // made after the earlier commands, and exactly one report is expected.
    xEntity::eEntity* cave = town.House("north");
    RunKeywords("{SC_SpawnInLair 2000000000 \";\" \"goblin\" \"\" 0 " + std::to_string(cave->Id().Get()) + " 0}");
    EXPECT_EQ(SpawnTown::Spawner(cave)->Schedule().size(), size_t(SC_Spawn::kMostOfAPrototype));
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "Game/TriggerSystem/Spawn(1) : Spawn: count 2000000000 taken as 1000");
}

// Out of the building's door, of its kingdom; a building without a door is
// refused when the editor sets it.
TEST_F(SpawnRun, TheBuildingSpawnsAtItsDoorOfItsKingdomAndTheEditorChecksTheDoor)
{
    xEntity::eEntity* mill = town.House("north");
    names->Register(mill, "", "mill");
    RunKeywords("{SC_SpawnInBuilding 2 \";\" \"goblin;ghost\" \"Out\" 1 \"mill\"}");
    RunKeywords("{SC_SpawnInBuilding 2 \";\" \"goblin\" \"out\" 1 \"nobody\"}");
    // The failing "ghost" does not undo the goblins before it, and the unknown building of the
    // second command adds none.
    ASSERT_EQ(Raws(Tagged("out")), (std::vector<std::string>{"goblin", "goblin"}));
    EXPECT_EQ(Game::EntityKingdomDescriptor(Tagged("out")[0]), Game::KingdomDescriptor(eTag("north")));

    xEntity::eEntity* shed = town.world.scene.Entity({});
    names->Register(shed, "", "shed");
    SC_Spawn command;
    // Loading from text does not look for the door, so "shed" is taken as it stands; the check
    // comes only when the value is set through the service below.
    LoadFrom(command, "{properties {\"spawn type\" \"building spawn\"} {building shed}}");
    EXPECT_EQ(command.Building().building, "shed");
    xTest::eConsoleCapture capture;
    xRix::eValue value;
    xRix::Pack(string("shed"), &value);
    // Setting succeeds even when the building is refused. The refusal shows in the printed line
    // and in the name being emptied, not in the result.
    ASSERT_TRUE(xRix::xService::Set(&command.Building(), "building", value, &typeid(string)));
    EXPECT_EQ(capture.Text(), "Can't spawn in shed. Bone \"door\" not found.\n");
    EXPECT_EQ(command.Building().building, "");
    xRix::Pack(string("mill"), &value);
    ASSERT_TRUE(xRix::xService::Set(&command.Building(), "building", value, &typeid(string)));
    EXPECT_EQ(command.Building().building, "mill");
}

// The effect's visor opens with the setting's radius and the default comes
// back; in a multiplayer game it has no kingdom.
TEST_F(SpawnRun, TheEffectTakesTheVisorRadiusAndTheCurrentKingdomOutsideMultiplayer)
{
    MakeCurrentPlayer(Game::KingdomDescriptor(eTag("north")));
    // The default radius is shared by new visors and the command changes it for a while, so the
    // value is kept here to compare at the end.
    const float before = Game::FogVisor::GetDefaultRadius();
    SC_Spawn::fxFogVisorRadius = 3.5f;
    RunKeywords("{SC_SpawnFX \"forest\" \"smoke\" \"Beacon\"}");
    // A failed spawn must bring the default radius back as well, which the comparison below
    // covers.
    EXPECT_TRUE(EndsWith(RunKeywords("{SC_SpawnFX \"forest\" \"ghost\" \"beacon\"}"),
                         "\nCan not spawn fx {name = ghost} in Spawn_FX trigger command\n"));
    RunKeywords("{SC_SpawnFX \"nowhere\" \"smoke\" \"beacon\"}");
    // The multiplayer state is shared by the whole process, so it is switched on for one command
    // and off again at once.
    Game::Multiplayer::SetInitialized(true);
    RunKeywords("{SC_SpawnFX \"forest\" \"smoke\" \"beacon\"}");
    Game::Multiplayer::SetInitialized(false);
    // The setting is static and would otherwise carry 3.5 into later tests.
    SC_Spawn::fxFogVisorRadius = 1.0f;
    EXPECT_EQ(Game::FogVisor::GetDefaultRadius(), before);

    const std::vector<xEntity::eEntity*> effects = Tagged("beacon");
    // Four commands ran, but the unknown prototype and the unknown zone left nothing. The first
    // effect is from outside multiplayer, the second from inside it.
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(Game::EntityKingdomDescriptor(effects[0]), Game::KingdomDescriptor(eTag("north")));
    EXPECT_EQ(Game::EntityKingdomDescriptor(effects[1]), Game::KingdomDescriptor());
    for (const xEntity::eEntity* effect : effects) {
        ASSERT_NE(Game::Extender<Game::FogVisor>(effect), nullptr);
        EXPECT_EQ(Game::Extender<Game::FogVisor>(effect)->Radius(), 3.5f);
        EXPECT_TRUE(effect->Flag(xEntity::xFlags::storeable));
    }
}

// The tags the editor served are offered before anything bears them.
TEST_F(SpawnRun, TheEditorEntersTheTagIntoTheTagsCollection)
{
    SC_Spawn command;
    // Loading the properties is enough to enter the tag; the command is never run in this test.
    LoadFrom(command, "{properties {tag Raiders}}");
    LoadFrom(command, "{properties {\"spawn type\" \"fx spawn\"} {tag beacon}}");
    const auto& declared = Game::TagsCollection::Get()->Declared();
    EXPECT_NE(std::find(declared.begin(), declared.end(), eTag("raiders")), declared.end());
    EXPECT_NE(std::find(declared.begin(), declared.end(), eTag("beacon")), declared.end());
    // The empty tag must not be entered, or the editor would offer a blank choice.
    EXPECT_EQ(std::find(declared.begin(), declared.end(), eTag()), declared.end());
}

}  // namespace
