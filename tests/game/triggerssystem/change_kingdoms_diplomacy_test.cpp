// "Diplomacy": its text, its summary, its relation chosen, stored and
// loaded by name, and its keyword setting the relation of two kingdoms.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/triggerssystem/commands/commands_change_kingdoms_diplomacy.h"
#include "rix/value_pack.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/game/support/log_capture.h"

namespace {

using Game::Diplomacy;
using Game::KingdomDescriptor;
using Game::TriggerSystem::SC_ChangeKingdomsDiplomacy;

TEST(ChangeKingdomsDiplomacy, ANewCommandMakesAlliesOfNoKingdoms)
{
    const std::unique_ptr<xHelper::eScriptCommand> command(xHelper::eScriptCommand::IR_Create("Diplomacy"));
    ASSERT_NE(command, nullptr);
    EXPECT_STREQ(command->IR_Id(), "Diplomacy");
    EXPECT_EQ(CommandCode(*command), "{SC_change_kingdoms_diplomacy  \"\" \"\" 2}");
    EXPECT_EQ(CommandSummary(*command), "R: Ally; K1: ; K2: ");
}

// The editor sees the relation's position among the names; the mission
// keeps the name and reads it back in any case.
TEST(ChangeKingdomsDiplomacy, TheRelationGoesByItsName)
{
    SC_ChangeKingdomsDiplomacy command;
    xRix::eValue value;
    ASSERT_TRUE(xRix::xService::Get(&command, "properties/Relation", &value, &typeid(int)));
    int position = -1;
    xRix::Unpack(&position, value);
    EXPECT_EQ(position, 2);
    xRix::Pack(1, &value);
    ASSERT_TRUE(xRix::xService::Set(&command, "properties/Relation", value, &typeid(int)));
    EXPECT_EQ(command.relation, Diplomacy::enemy);
    command.first = "north";
    EXPECT_EQ(Stored(command), "{properties\r\n\t {First north}\r\n\t{Second \"\"}\r\n\t{Relation Enemy}\r\n}\r\n");

    SC_ChangeKingdomsDiplomacy loaded;
    LoadFrom(loaded, "{properties {Relation NEUTRAL}}");
    EXPECT_EQ(loaded.relation, Diplomacy::neutral);
    LoadFrom(loaded, "{properties {Relation \"same\"}}");
    EXPECT_EQ(loaded.relation, Diplomacy::same);

    // A name of no relation keeps the one held, and says so.
    ReportRecorder reports;
    LoadFrom(loaded, "{properties {Relation Friendly}}");
    EXPECT_EQ(loaded.relation, Diplomacy::same);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0],
              "Game/TriggerSystem/NamedChoice(1) : Diplomacy: unknown Relation <Friendly>, kept Same");

    // A position past the names leaves no relation, and nothing is stored.
    xRix::Pack(4, &value);
    ASSERT_TRUE(xRix::xService::Set(&loaded, "properties/Relation", value, &typeid(int)));
    EXPECT_EQ(loaded.relation, -1);
    EXPECT_EQ(Stored(loaded).find("Relation"), std::string::npos);
    EXPECT_EQ(CommandSummary(loaded), "R: ; K1: ; K2: ");
}

class ChangeKingdomsDiplomacyRun : public testing::Test {
protected:
    Diplomacy::WarRelation Relation() const { return Diplomacy::Get()->GetRelation(north, south); }

    ExtenderScene scene;
    KingdomDescriptor north{eTag("north")};
    KingdomDescriptor south{eTag("south")};
    bool added = Game::Kingdoms::Get()->AddKingdom(north) && Game::Kingdoms::Get()->AddKingdom(south);
};

TEST_F(ChangeKingdomsDiplomacyRun, TheKeywordSetsTheRelation)
{
    ASSERT_TRUE(added);
    SC_ChangeKingdomsDiplomacy command;
    command.first = "North";
    command.second = "south";
    command.relation = Diplomacy::enemy;
    RunKeywords(CommandCode(command));
    EXPECT_EQ(Relation(), Diplomacy::enemy);
    RunKeywords("{SC_change_kingdoms_diplomacy  \"south\" \"north\" 2}");
    EXPECT_EQ(Relation(), Diplomacy::ally);
}

// What the diplomacy refuses is written on the console and changes nothing.
TEST_F(ChangeKingdomsDiplomacyRun, ARefusedPairIsWrittenAndKeepsTheRelation)
{
    ASSERT_TRUE(added);
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"{SC_change_kingdoms_diplomacy  \"north\" \"north\" 1}",
         "Can't set relation info between equal kingdoms north and north\n"},
        {"{SC_change_kingdoms_diplomacy  \"east\" \"north\" 1}", "Kingomeast not found!\n"},
        {"{SC_change_kingdoms_diplomacy  \"north\" \"south\" 7}", "Invalid value 7\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RunKeywords(c.text), c.line);
        EXPECT_EQ(Relation(), Diplomacy::neutral);
    }
}

}  // namespace
