// "Change fraction": its three variants chosen by "type" (listed out of
// their numbers' order), their texts and summaries, the zone check, and its
// keywords moving tagged, named and prototype-chosen entities to a kingdom.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/triggerssystem/commands/commands_change_fraction.h"
#include "game/triggerssystem/triggerssystem_named_choice.h"
#include "game/extenders/extenders_codes.h"
#include "game/units/units_units_observer.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zones.h"
#include "tests/game/support/event_recorder.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/support/console_capture.h"

namespace {

using Game::KingdomDescriptor;
using Game::TriggerSystem::FractionChanging;
using Game::TriggerSystem::SC_ChangeFraction;

int TypePosition(SC_ChangeFraction& command)
{
    xRix::eValue value;
    EXPECT_TRUE(xRix::xService::Get(&command, "properties/type", &value, &typeid(int)));
    int position = -2;
    xRix::Unpack(&position, value);
    return position;
}

TEST(ChangeFraction, TheTypesAreListedRawTagNameAndANewCommandIsTag)
{
    SC_ChangeFraction command;
    EXPECT_STREQ(command.IR_Id(), "Change fraction");
    EXPECT_EQ(TypePosition(command), 1);
    EXPECT_EQ(CommandCode(command), "{sc_change_fraction_tag \"\" \"\" \"\"}");
    EXPECT_EQ(CommandSummary(command), "T: ; K: ; Z: ");
    xRix::eBrowseItems names;
    Game::TriggerSystem::GetChoiceNames(names, SC_ChangeFraction::kTypes, xRix::eItemsDefault);
    EXPECT_EQ(names.items, (strings{"raw", "tag", "name"}));

    // The first row is "raw", the variant numbered 1.
    xRix::eValue value;
    xRix::Pack(0, &value);
    ASSERT_TRUE(xRix::xService::Set(&command, "properties/type", value, &typeid(int)));
    EXPECT_EQ(command.Type(), 1);
    command.raw.Value<Game::TriggerSystem::FractionEntities>() = "knight archer";
    EXPECT_EQ(CommandCode(command), "{sc_change_fraction_raw \"knight archer\" \"\" \"\" \"\"}");
    EXPECT_EQ(CommandSummary(command), "R: knight archer; K: ; NK: ; Z: ");
    EXPECT_EQ(Stored(command),
              "{properties\r\n\t {type raw}\r\n\t{Entities \"knight archer\"}\r\n\t{Kingdom \"\"}\r\n\t"
              "{New_kingdom \"\"}\r\n\t{Zone \"\"}\r\n}\r\n");
}

// "type" comes first, so a load picks the variant and then fills it; a
// name of no variant keeps the one held and is reported.
TEST(ChangeFraction, ALoadPicksTheVariantByNameInAnyCase)
{
    SC_ChangeFraction command;
    LoadFrom(command, "{properties {type NAME} {Name \"boss\"} {New_kingdom north}}");
    EXPECT_EQ(command.Type(), 2);
    EXPECT_EQ(CommandCode(command), "{sc_change_fraction_name \"boss\" \"north\" \"\"}");
    EXPECT_EQ(CommandSummary(command), "T: boss; K: north; Z: ");

    ReportRecorder reports;
    SC_ChangeFraction other;
    LoadFrom(other, "{properties {type everyone} {Tag \"raiders\"}}");
    EXPECT_EQ(other.Type(), 0);
    EXPECT_EQ(CommandCode(other), "{sc_change_fraction_tag \"raiders\" \"\" \"\"}");
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "Game/TriggerSystem/NamedChoice(1) : Change fraction: unknown type <everyone>, kept tag");
}

class ChangeFractionRun : public testing::Test {
protected:
    ChangeFractionRun()
    {
        Game::Kingdoms::Get()->AddKingdom(north);
        Game::Kingdoms::Get()->AddKingdom(south);
        MissionZone("gate", 50, 50, 2);
    }

    // A unit of north at the place, listed by the units observer.
    xEntity::eEntity* Unit(float x, const char* raw, std::initializer_list<const char*> extenders)
    {
        xEntity::eEntity* unit = scene.Entity(extenders);
        unit->RawId(xEntity::xRaw::eId(raw));
        unit->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(x, 50, 0)), nullptr);
        if (auto* nation = Game::Extender<Game::EntityNationality>(unit)) {
            nation->SetKingdom(north);
            nation->SetFatherLand(north);
        }
        const Game::eEntityNumber data(unit, 0);
        eEvent(Game::UnitsObserver::kUnitSpawned, &data).Send();
        return unit;
    }
    static std::string KingdomOf(const xEntity::eEntity* entity)
    {
        return Game::EntityKingdomDescriptor(entity).tag.str();
    }

    ExtenderScene scene;
    KingdomDescriptor north{eTag("north")};
    KingdomDescriptor south{eTag("south")};
    EventRecorder<FractionChanging> changes{SC_ChangeFraction::kChanging};
};

// Only the tagged entities inside the zone are gathered; one without a
// nationality is announced and stays as it is.
TEST_F(ChangeFractionRun, ATagInAZoneMovesTheTaggedEntitiesInsideIt)
{
    xEntity::eEntity* inside = Unit(50, "knight", {"test_unit", "test_nationality"});
    xEntity::eEntity* outside = Unit(80, "knight", {"test_unit", "test_nationality"});
    xEntity::eEntity* stateless = Unit(51, "knight", {"test_unit"});
    for (xEntity::eEntity* entity : {inside, outside, stateless})
        xEntity::Tagged(entity, eTag("raiders"), true);
    // The kingdom of an entity without a nationality is looked up, and
    // that look-up says so.
    EXPECT_EQ(RunKeywords("{sc_change_fraction_tag \"Raiders\" \"SOUTH\" \"gate\"}"),
              "Entity with name <knight> and id == 2 with out nationality \n");
    EXPECT_EQ(KingdomOf(inside), "south");
    EXPECT_EQ(KingdomOf(outside), "north");
    ASSERT_EQ(changes.records.size(), 2u);
    EXPECT_EQ(changes.records[0].entity, inside);
    EXPECT_EQ(changes.records[0].from, north);
    EXPECT_EQ(changes.records[0].to, south);
    EXPECT_EQ(changes.records[1].entity, stateless);

    // An unknown zone filters nothing.
    RunKeywords("{sc_change_fraction_tag \"raiders\" \"south\" \"moat\"}");
    EXPECT_EQ(KingdomOf(outside), "south");
}

// The raw variant gathers whatever the zone, and moves only those inside.
TEST_F(ChangeFractionRun, ARawChangeOutsideTheZoneIsAnnouncedAndKeepsTheKingdom)
{
    xEntity::eEntity* archer = Unit(80, "archer", {"test_unit", "test_nationality"});
    xEntity::eEntity* knight = Unit(50, "knight", {"test_unit", "test_nationality"});
    Unit(50, "peasant", {"test_unit", "test_nationality"});
    RunKeywords("{sc_change_fraction_raw \"knight  archer\" \"north\" \"south\" \"gate\"}");
    ASSERT_EQ(changes.records.size(), 2u);
    EXPECT_EQ(changes.records[0].entity, knight);
    EXPECT_EQ(changes.records[1].entity, archer);
    EXPECT_EQ(KingdomOf(knight), "south");
    EXPECT_EQ(KingdomOf(archer), "north");
}

TEST_F(ChangeFractionRun, AnUnknownKingdomStopsTheKeyword)
{
    xEntity::eEntity* knight = Unit(50, "knight", {"test_unit", "test_nationality"});
    xEntity::Tagged(knight, eTag("raiders"), true);
    const struct {
        const char* text;
        const char* kingdom;
    } cases[] = {
        {"{sc_change_fraction_raw \"knight\" \"\" \"south\" \"\"}", ""},
        {"{sc_change_fraction_raw \"knight\" \"north\" \"east\" \"\"}", "east"},
        {"{sc_change_fraction_tag \"raiders\" \"east\" \"\"}", "east"},
        {"{sc_change_fraction_name \"boss\" \"west\" \"\"}", "west"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RunKeywords(c.text), std::string("Script command change fraction by tag can not find kingdom <") +
                                           c.kingdom + ">. Please check trigger params\n");
    }
    EXPECT_TRUE(changes.records.empty());
    EXPECT_EQ(KingdomOf(knight), "north");
}

// The check event warns of a zone the mission does not have, and keeps it.
TEST_F(ChangeFractionRun, TheCheckWarnsOfAMissingZone)
{
    SC_ChangeFraction command;
    command.tag.Value<Game::TriggerSystem::FractionZone>() = "moat";
    xTest::eConsoleCapture capture;
    eEvent(SC_ChangeFraction::kCheck).Send();
    EXPECT_EQ(capture.Text(), "<Change fraction> trigger warning: can't find zone <moat>\n");
    command.tag.Value<Game::TriggerSystem::FractionZone>() = "gate";
    capture.Clear();
    eEvent(SC_ChangeFraction::kCheck).Send();
    EXPECT_EQ(capture.Text(), "");
}

}  // namespace
