// "Fog of war": its four variants chosen by "type", their texts and
// summaries, the zone list's check, and its keywords opening the fog around
// named, tagged and script entities and over mission zones.
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/extenders/extenders_extender.h"
#include "game/triggerssystem/commands/commands_fog_of_war.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zones.h"
#include "script/stack.h"
#include "tests/game/support/fog_world.h"
#include "tests/game/support/scene_names.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"

namespace {

using namespace Game::TriggerSystem;

// Tests a command that opens the fog of war for a kingdom, around entities or over zones. The
// first test gives one command object values for its variants and switches the type to see which
// values reach the text. The tests after it share a fixture with two zones and a maker of living,
// dead or deathless entities. They run the keywords and judge the result by the lines the fog
// writes to the console, often backed by asking whether the point is explored. The last test sends
// the check event and reads the rewritten zone list back from the command.
TEST(FogOfWar, ANewCommandOpensAroundANameAndEachTypeHasItsText)
{
    SC_FogOfWar command;
    EXPECT_STREQ(command.IR_Id(), "Fog of war");
    EXPECT_EQ(CommandCode(command), "{sc_fog_name \"\" \"\"}");
    EXPECT_EQ(CommandSummary(command), "N: ");
    // Each variant holds its own values, even its own kingdom, so north for the name and south for
    // the tag can stand side by side. They are set before the loop because the loads there give
    // nothing but a type.
    command.name.Value<FogName>() = "boss";
    command.name.Value<FogKingdom>() = "north";
    command.tag.Value<FogTag>() = "scouts";
    command.tag.Value<FogKingdom>() = "south";
    command.zones.Value<FogZones>() = "gate moat";
    command.zones.Value<FogKingdom>() = "north";
    const struct {
        const char* type;
        const char* code;
        const char* summary;
    } cases[] = {
        {"name", "{sc_fog_name \"boss\" \"north\"}", "N: boss"},
        {"TAG", "{sc_fog_tag \"scouts\" \"south\"}", "T: scouts"},
        {"Zone", "{sc_fog_zones \"gate moat\" \"north\"}", "Z: gate moat"},
        {"script", "{sc_fog_script}", "script"},
    };
    // The type is matched in any letter case, and a load that names only the type leaves the
    // values set above untouched.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        LoadFrom(command, std::string("{properties {type ") + c.type + "}}");
        EXPECT_EQ(CommandCode(command), c.code);
        EXPECT_EQ(CommandSummary(command), c.summary);
    }
    // The loop ended on "script", which takes no values, so the type is all that is stored and the
    // names, tags and zones of the other variants are not written.
    EXPECT_EQ(Stored(command), "{properties\r\n\t {type script}\r\n}\r\n");
    // A field that is named does replace the old value: "gate moat" becomes "gate" and north
    // becomes "wild".
    LoadFrom(command, "{properties {type zone} {Zone \"gate\"} {Kingdom \"wild\"}}");
    EXPECT_EQ(CommandCode(command), "{sc_fog_zones \"gate\" \"wild\"}");
}

class FogOfWarRun : public FogWorld {
protected:
    FogOfWarRun()
    {
        MissionZone("gate", 100, 100, 4);
        MissionZone("moat", 300, 300, 4);
    }

    // An entity that sees around it, of wild, at the place; dead when
    // told, and with no death at all unless it can die.
    xEntity::eEntity* Scout(float x, float y, bool canDie, bool dead = false)
    {
        // Spawning is put off so that the death extender and its loaded state are in place before
        // Spawn runs.
        xEntity::eEntity* scout = scene.Entity({"test_fog_visor", "test_nationality"}, false);
        // There are three outcomes: no death extender, alive, or dead. With canDie false the dead
        // argument has no effect.
        if (canDie) {
            scout->ExtenderCreate("ideath");
            xTest::eTextReader state(dead ? "{is_alive 0}" : "{is_alive 1}");
            scout->ExtenderFind("ideath")->Load(state.reader);
        }
        scout->InitPlacement(Vec3(x, y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        scout->Spawn();
        // The scouts belong to wild while most tests open for south, so those openings come from
        // the keyword's kingdom and not from the entity's own.
        Game::Extender<Game::EntityNationality>(scout)->SetKingdom(K("wild"));
        return scout;
    }

    // The openings at the point for the kingdom, by the fog's own lines.
    static int Openings(const std::string& console, int x, int y, const char* kingdom)
    {
        // The start of the line includes the closing brace, so the whole position must match, and
        // the radius after it is free. The fog's "zone = " lines begin differently and are not
        // counted.
        const std::string at = "OpenFogOfWarForKingdom center = {" + std::to_string(x) + ", " + std::to_string(y) + ", 0}";
        const std::string of = std::string(" kingdom = ") + kingdom;
        std::istringstream lines(console);
        int count = 0;
        // Both tests must hold on the same line, and the resulting bool adds 0 or 1 to the count.
        for (std::string line; std::getline(lines, line);)
            count += line.starts_with(at) && line.ends_with(of);
        return count;
    }

    SceneNames names;
    // Captures what is written outside RunKeywords, such as the output of the check event, which
    // is sent directly.
    xTest::eConsoleCapture console;
};

// Only one whose death says it lives: a named entity that cannot die is
// passed over as a dead one is.
TEST_F(FogOfWarRun, ANameOpensAroundItsEntityOnlyWhileItLives)
{
    names->Register(Scout(50, 50, true), "", "boss");
    names->Register(Scout(150, 50, false), "", "tower");
    names->Register(Scout(250, 50, true, true), "", "ghost");
    std::string lines;
    // The kingdom is given in capitals but found and written as "south". The output of all four
    // names is joined, so the counts below cover the whole run.
    for (const char* name : {"boss", "tower", "ghost", "nobody"})
        lines += RunKeywords(std::string("{sc_fog_name \"") + name + "\" \"SOUTH\"}");
    EXPECT_EQ(Openings(lines, 50, 50, "south"), 1) << lines;
    // Counts cannot be negative, so a sum of 0 proves that neither the deathless tower nor the
    // dead ghost was opened.
    EXPECT_EQ(Openings(lines, 150, 50, "south") + Openings(lines, 250, 50, "south"), 0) << lines;
    EXPECT_TRUE(Explored("south", 50, 50));
}

// A tagged entity that cannot die is opened; only the dead are passed over.
TEST_F(FogOfWarRun, ATagOpensAroundEveryTaggedEntityButTheDead)
{
    // The same three states as in the name test, but here the deathless entity at 150 is expected
    // to open.
    for (xEntity::eEntity* scout : {Scout(50, 50, true), Scout(150, 50, false), Scout(250, 50, true, true)})
        xEntity::Tagged(scout, eTag("scouts"), true);
    const std::string lines = RunKeywords("{sc_fog_tag \"Scouts\" \"south\"}");
    EXPECT_EQ(Openings(lines, 50, 50, "south"), 1) << lines;
    EXPECT_EQ(Openings(lines, 150, 50, "south"), 1) << lines;
    EXPECT_EQ(Openings(lines, 250, 50, "south"), 0) << lines;
    EXPECT_TRUE(Explored("south", 150, 50));
}

TEST_F(FogOfWarRun, ZonesOpenInOrderAndAnUnknownOneIsWrittenAndPassedOver)
{
    // An empty list is no error: nothing is opened and no warning is written.
    EXPECT_EQ(RunKeywords("{sc_fog_zones \"\" \"south\"}"), "");
    // The missing zone does not stop the ones after it, and the double blank before "moat" yields
    // no empty zone name. Each zone found writes two lines, first its centre and radius, then its
    // name.
    EXPECT_EQ(RunKeywords("{sc_fog_zones \"lake gate  moat\" \"south\"}"),
              "<fog of war> trigger command warning: Can't find zone <lake> in mission zones.\n"
              "Zone name <lake> has been deleted from <fog of war> params\n"
              "OpenFogOfWarForKingdom center = {100, 100, 0} radius = 4 kingdom = south\n"
              "OpenFogOfWarForKingdom zone = gate kingdom = south\n"
              "OpenFogOfWarForKingdom center = {300, 300, 0} radius = 4 kingdom = south\n"
              "OpenFogOfWarForKingdom zone = moat kingdom = south\n");
    EXPECT_TRUE(Explored("south", 100, 100));
    EXPECT_TRUE(Explored("south", 300, 300));
}

TEST_F(FogOfWarRun, AnUnknownKingdomIsWrittenAndNothingOpens)
{
    xEntity::Tagged(Scout(50, 50, true), eTag("scouts"), true);
    names->Register(Scout(150, 50, true), "", "boss");
    // Every target here exists, so the kingdom is the only thing that can fail. The exact
    // comparison also shows that the message comes once and no opening line follows it.
    for (const char* text : {"{sc_fog_name \"boss\" \"east\"}", "{sc_fog_tag \"scouts\" \"east\"}",
                             "{sc_fog_zones \"gate\" \"east\"}"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(RunKeywords(text),
                  "Script command FOG OF WAR can not find kingdom <east>. Please check trigger params\n");
    }
    // An empty kingdom is reported like an unknown one and does not fall back to the entity's own,
    // wild.
    EXPECT_EQ(RunKeywords("{sc_fog_tag \"scouts\" \"\"}"),
              "Script command FOG OF WAR can not find kingdom <>. Please check trigger params\n");
    // Both real kingdoms are asked, in case an opening went to one of them instead of the unknown
    // one.
    for (const char* kingdom : {"north", "south"}) {
        EXPECT_FALSE(Explored(kingdom, 50, 50)) << kingdom;
        EXPECT_FALSE(Explored(kingdom, 100, 100)) << kingdom;
    }
}

// The script's own entity opens for its own kingdom; with no context or a
// dead one nothing opens and nothing is written.
TEST_F(FogOfWarRun, TheScriptOpensAroundItsEntityForItsOwnKingdom)
{
    // This scout has no death extender and still opens below, so the script variant treats a
    // deathless entity as the tag variant does, unlike the name variant.
    xEntity::eEntity* scout = Scout(50, 50, false);
    xEntity::eEntity* dead = Scout(150, 50, true, true);
    // The entity is put on the stack as the script's own before the keyword runs. With nullptr the
    // stack is left as it is, which gives the case without a context.
    auto runAs = [](xEntity::eEntity* entity) {
        return xTest::RunText(xScript::StaticBase(), "{sc_fog_script}", false, 0,
                              [entity](xScript::eStack& stack) {
                                  if (entity)
                                      stack.This(entity);
                              })
            .console;
    };
    EXPECT_EQ(runAs(nullptr), "");
    EXPECT_EQ(runAs(dead), "");
    const std::string lines = runAs(scout);
    EXPECT_EQ(Openings(lines, 50, 50, "wild"), 1) << lines;
}

// Each kept zone is followed by a blank; the missing ones are written and
// left out.
TEST_F(FogOfWarRun, TheCheckLeavesUnknownZonesOutOfTheList)
{
    SC_FogOfWar command;
    command.zones.Value<FogZones>() = "gate lake";
    LoadFrom(command, "{properties {type zone}}");
    // The event is sent without a target; the command receives it and rewrites its own list,
    // turning "gate lake" into "gate ".
    eEvent(SC_FogOfWar::kCheck).Send();
    EXPECT_EQ(command.zones.Value<FogZones>(), "gate ");
    EXPECT_EQ(console.Text(), "<fog of war> trigger command warning: Can't find zone <lake> in mission zones.\n"
                              "Zone name <lake> has been deleted from <fog of war> params\n");
    command.zones.Value<FogZones>() = "gate moat";
    // The first check's warnings are cleared so that the empty text expected below speaks for the
    // second check alone.
    console.Clear();
    eEvent(SC_FogOfWar::kCheck).Send();
    // The blank is added even when no zone is dropped, so a check can change a list that was
    // already right.
    EXPECT_EQ(command.zones.Value<FogZones>(), "gate moat ");
    EXPECT_EQ(console.Text(), "");
}

}  // namespace
