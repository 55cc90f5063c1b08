// "Check level": its variants' texts and summaries, and a unit's level by
// unique name, by tag and by prototype in a kingdom's unit list.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/event.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/triggerssystem/terms/terms_check_unit_level.h"
#include "game/units/units_units_observer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_tags.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/homeland.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/support/console_capture.h"

namespace {

using namespace Game::TriggerSystem;

TEST(CheckUnitLevel, ANewTermAndItsVariantsTextsAndSummaries)
{
    std::unique_ptr<xHelper::eScriptTerm> made(xHelper::eScriptTerm::IR_Create("Check level"));
    auto* term = dynamic_cast<SC_CheckUnitLevel*>(made.get());
    ASSERT_NE(term, nullptr);
    // Type 0 is the variant by unique name, as the text compiled below shows.
    EXPECT_EQ(term->Type(), 0);
    EXPECT_EQ(CommandCode(*term), "{sc_check_level_name \"\" 1}");
    EXPECT_EQ(CommandSummary(*term), "U: ; C: 1");
    const struct {
        const char* properties;
        const char* code;
        const char* summary;
    } cases[] = {
        {"{type name} {Name Sigurd} {Level 5}", "{sc_check_level_name \"Sigurd\" 5}", "U: Sigurd; C: 5"},
        {"{type tag} {Tag heroes} {Level -2}", "{sc_check_level_tag \"heroes\" -2}", "T: heroes; C: -2"},
        {"{type raw} {Unit knight} {Level 3} {Kingdom north}", "{sc_check_level_raw \"knight\" 3 \"north\"}",
         "U: knight; C: 3; K: north"},
    };
    // One term is loaded three times, and each load names only the fields of its variant. The text
    // and summary must show just those, whatever the earlier loads set. The negative level goes
    // through unchanged.
    for (const auto& c : cases) {
        LoadFrom(*term, std::string("{properties ") + c.properties + "}");
        EXPECT_EQ(CommandCode(*term), c.code);
        EXPECT_EQ(CommandSummary(*term), c.summary);
    }
    // The check event is heard and checks nothing.
    xTest::eConsoleCapture console;
    eEvent(SC_CheckUnitLevel::kCheck).Send();
    EXPECT_EQ(console.Text(), "");
}

// Sigurd, a knight of the north at level 4, and a level-1 knight of the
// north, both heroes; a hero without a level.
TEST(CheckUnitLevel, ByNameByTagAndByPrototypeInAKingdom)
{
    ExtenderScene scene;
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
    // Builds a knight that all three variants can find. The prototype and the homeland are set
    // before the spawn event goes out, so a listener that files the unit under its kingdom can
    // already read both.
    auto knight = [&](int level) {
        xEntity::eEntity* unit = scene.Entity({"test_unit", "test_nationality", "level"});
        unit->RawId(xEntity::xRaw::eId("knight"));
        Homeland(unit, "north");
        // The event carries a pointer to this local, which is gone once the lambda returns.
        const Game::eEntityNumber data(unit, 0);
        eEvent(Game::UnitsObserver::kUnitSpawned, &data).Send();
        auto* extender = Game::Extender<Game::Level>(unit);
        // The maximum is raised first, so that it already leaves room for the level set next.
        extender->SetMaxLevel(10);
        extender->SetLevel(level);
        xEntity::Tagged(unit, eTag("heroes"), true);
        return unit;
    };
    // Only the knight at level 4 gets a unique name. The one at level 1 can be reached by tag and
    // prototype alone.
    Game::NameManager::Get()->Register(knight(4), "", "Sigurd");
    knight(1);
    // This entity has a name and the tag "plain" but no level. It is asked for level -100, which
    // any real level would reach, so the false answers come from the missing level and not from a
    // low one.
    xEntity::eEntity* plain = scene.Entity({});
    xEntity::Tagged(plain, eTag("plain"), true);
    Game::NameManager::Get()->Register(plain, "", "Nobody");

    // The level asked for is a minimum: Sigurd at 4 passes 4 and fails 5. Unique names are matched
    // with their case, so "sigurd" fails even for level 1, while tags, prototypes and kingdoms are
    // found in any case. One unit is enough for a tag or prototype: 4 holds although the other
    // knight is at 1.
    const struct {
        const char* variant;
        const char* what;
        int level;
        const char* kingdom;
        bool holds;
    } cases[] = {
        {"name", "Sigurd", 4, "", true},        {"name", "Sigurd", 5, "", false},
        {"name", "sigurd", 1, "", false},       {"name", "Nobody", -100, "", false},
        // Any one tagged unit high enough.
        {"tag", "Heroes", 4, "", true},         {"tag", "heroes", 5, "", false},
        {"tag", "plain", -100, "", false},      {"tag", "", 1, "", false},
        {"raw", "knight", 4, "north", true},    {"raw", "Knight", 1, "NORTH", true},
        {"raw", "knight", 5, "north", false},   {"raw", "archer", 1, "north", false},
        // The empty kingdom has no unit list.
        {"raw", "knight", 1, "", false},        {"raw", "knight", 1, "south", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + " " + c.what + " " + std::to_string(c.level) + " " + c.kingdom);
        const std::string variant = c.variant;
        // The kingdom counts only for the prototype variant; the other two look the unit up
        // without it, which is why their rows leave it empty.
        const bool holds = variant == "name"  ? SC_CheckUnitLevel::ByName(c.what, c.level)
                           : variant == "tag" ? SC_CheckUnitLevel::ByTag(c.what, c.level)
                                              : SC_CheckUnitLevel::ByRaw(c.what, c.level, c.kingdom);
        EXPECT_EQ(holds, c.holds);
    }
    EXPECT_EQ(RunKeywords("{con {sc_check_level_raw \"knight\" 4 \"north\"}}"), "1\n");
    // The highest hero is at 4, so 9 is out of reach and the keyword answers 0, a valid result and
    // not an error.
    EXPECT_EQ(RunKeywords("{con {sc_check_level_tag \"heroes\" 9}}"), "0\n");
}

}  // namespace
