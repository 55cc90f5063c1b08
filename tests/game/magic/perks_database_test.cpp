// The perks of perks.xml: ten slots and their mask, the live time, period
// and building defaults, the clamped factors, the kinds an immunity names,
// the texts, and what a broken node costs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/log_capture.h"
#include "../support/perk_table.h"
#include "game/gamestates/gamestates_application.h"
#include "game/magic/magic_perks_database.h"

namespace {

using Game::PerkDescription;

// Builds small perk tables from XML text, looks the parsed descriptions up in the application's
// perk database and compares them with expected values. A PerkTable has to be constructed before
// Find is called, because Find reads the database through Application and not through the table
// object. Find returns a reference so that the tests can read fields directly. A missing name is
// recorded as a failure and answered with an empty static description, so the test carries on
// without a null dereference.
const PerkDescription& Find(const char* name)
{
    static const PerkDescription none(eTag("none"), {}, false, false);
    const PerkDescription* found = Game::Application::Instance().GetPerksDB()->Find(eTag(name));
    EXPECT_NE(found, nullptr) << name;
    return found ? *found : none;
}

TEST(PerksDatabaseTest, TenSlotsMakeTheMaskAndTheTimesHaveTheirDefaults)
{
    // The braces initialize the list directly, so its backing array lives as long as this
    // variable. Assigning a braced list to it later would leave it dangling.
    std::initializer_list<std::string> twelve = {
        Effect("stun"),  Effect("dummy"), Effect("kicked"), Effect("roots"),  Effect("fx"),    Effect("visor"),
        Effect("dummy"), Effect("stun"),  Effect("dummy"),  Effect("knockback"), Effect("stun"), Effect("stun")};
    const PerkTable perks(Perk("Many", "<f_liveTime>10</f_liveTime><f_period>2</f_period>", twelve) +
                          Perk("bare", "", {}) + Perk("staying", "<f_liveTime>10</f_liveTime><b_isInBuildingTerminated>false</b_isInBuildingTerminated><b_system>true</b_system>", {Effect("Unheard_Of")}) +
                          Perk("instant", "<f_liveTime>0</f_liveTime>", {}));
    // The lookup ignores case: the perk was written as "Many". Slot 0 is the top bit of the mask,
    // so slot n sets 0x80000000 >> n. Dummies in slots 1, 6 and 8 use up a slot without setting a
    // bit.
    const PerkDescription& many = Find("MANY");
    // Slots 0, 2, 3, 4, 5, 7 and 9; the eleventh and twelfth nodes are left.
    EXPECT_EQ(many.mask, 0xBD400000u);
    EXPECT_EQ(many.effects[9].kind, eTag("knockback"));
    EXPECT_EQ(many.liveTime, 10.0f);
    EXPECT_EQ(many.period, 2.0f);
    // Without a node of its own this flag follows the live time: 10 gives true, while the missing
    // time of "bare" and the 0 of "instant" give false. "staying" shows that an explicit false
    // wins over a positive time.
    EXPECT_TRUE(many.isInBuildingTerminated);
    EXPECT_FALSE(many.system);

    const PerkDescription& bare = Find("bare");
    EXPECT_EQ(bare.mask, 0u);
    EXPECT_EQ(bare.liveTime, -1.0f);
    EXPECT_EQ(bare.period, -1.0f);
    EXPECT_FALSE(bare.isInBuildingTerminated);
    EXPECT_EQ(bare.effects[0].kind, eTag("dummy"));

    // An unknown kind is kept and counts in the mask.
    const PerkDescription& staying = Find("staying");
    EXPECT_EQ(staying.mask, 0x80000000u);
    EXPECT_FALSE(staying.isInBuildingTerminated);
    EXPECT_TRUE(staying.system);
    EXPECT_FALSE(Find("instant").isInBuildingTerminated);
}

TEST(PerksDatabaseTest, FactorsAreClampedAndParametersResolved)
{
    const PerkTable perks(Perk(
        "p", "",
        {Effect("speed", "<f_value>0</f_value>"), Effect("speed", "<f_value>7</f_value>"), Effect("speed"),
         Effect("visor", "<f_value>70</f_value>"), Effect("visor", "<f_value>0.5</f_value>"),
         Effect("meleeskill", "<f_value>-3</f_value>"), Effect("healthchange"),
         Effect("fx", "<s_headFX>Glow</s_headFX><s_rootFX></s_rootFX>"), Effect("tagname", "<s_tag></s_tag>"),
         Effect("imunity2tags", "<s_tag>Curse</s_tag>")}));
    const PerkDescription& p = Find("p");
    // Expected values by slot: speed is held to 0.01 to 5 and defaults to 1, visor is capped at
    // 50, and meleeskill keeps its negative value. A healthchange without a value gives 0.
    const float values[] = {0.01f, 5.0f, 1.0f, 50.0f, 0.5f, -3.0f, 0.0f};
    for (size_t slot = 0; slot < std::size(values); ++slot)
        EXPECT_EQ(p.effects[slot].value, values[slot]) << slot;
    EXPECT_STREQ(p.effects[7].text, "Glow");
    // An empty text node reads as a null pointer, not as an empty string.
    EXPECT_EQ(p.effects[7].rootFx, nullptr);
    EXPECT_EQ(p.effects[8].text, nullptr);
    EXPECT_STREQ(p.effects[9].text, "Curse");
}

TEST(PerksDatabaseTest, AnImmunityToPerksNamesOneOfTheListedKindsOrBlocksAll)
{
    const struct {
        const char* typeName;
        const char* resolved;
    } cases[] = {{"<s_typeName>Stun</s_typeName>", "stun"},
                 {"<s_typeName>meleeresistance</s_typeName>", "meleeresistance"},
                 {"<s_typeName>fearless</s_typeName>", "fearless"},
                 {"<s_typeName>fx</s_typeName>", nullptr},
                 {"<s_typeName>dummy</s_typeName>", nullptr},
                 {"<s_typeName>sleep</s_typeName>", nullptr},
                 {"", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeName);
        // Another "immune" is built on each pass, so the lookup below has to come after this line.
        const PerkTable perks(Perk("immune", "", {Effect("imunity2perks", c.typeName)}));
        const eTag* kind = Find("immune").effects[0].blockedKind;
        if (!c.resolved) {
            EXPECT_EQ(kind, nullptr);
            continue;
        }
        // Fatal, because the next line dereferences the pointer.
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(*kind, eTag(c.resolved));
        // The entry of the list itself, compared by address later.
        EXPECT_EQ(kind, Game::PerkEffectKinds::Find(c.resolved));
    }
    EXPECT_EQ(Game::PerkEffectKinds::Size(), 23u);
}

TEST(PerksDatabaseTest, BrokenNodesAreReportedAndSkippedAndNamesAreListedOnce)
{
    // Has to exist before the table, since the broken nodes are reported while the table is being
    // built.
    ReportRecorder reports;
    const PerkTable perks(Perk("b", "", {}) + "<perk><f_liveTime>3</f_liveTime></perk>" +
                          Perk("a", "", {"<e><f_value>1</f_value></e>", Effect("stun")}) + Perk("B", "", {}) +
                          Perk("c", "<s_liveTime>long</s_liveTime>", {}));
    ASSERT_EQ(reports.lines.size(), 3u);
    // rfind with position 0 is a prefix test, which leaves the reason at the end of the message
    // open.
    EXPECT_EQ(reports.lines[0].rfind("Magic/PerksDatabase(1) : \"/gameData/units/perks.xml\": perk 1 skipped: ", 0), 0u)
        << reports.lines[0];
    EXPECT_EQ(reports.lines[1].rfind("Magic/PerksDatabase(2) : \"/gameData/units/perks.xml\": effect 0 of perk 2 "
                                     "(\"a\") skipped: ", 0),
              0u)
        << reports.lines[1];
    const Game::PerksDatabase& db = *Game::Application::Instance().GetPerksDB();
    EXPECT_EQ(db.Descriptions().size(), 3u);
    // The broken effect still occupies slot 0, so the stun lands in slot 1 and sets the second
    // highest bit.
    EXPECT_EQ(Find("a").mask, 0x40000000u);
    EXPECT_EQ(db.Find(eTag("c")), nullptr);
    // "b" and "B" are the same tag; both are kept, and the lookup returns the first.
    EXPECT_EQ(db.Find(eTag("b")), db.Descriptions()[0].get());
    // Starts with "a" already present: CollectNames appends to what it is given and skips names it
    // finds there.
    std::vector<eTag> names{eTag("a")};
    db.CollectNames(names);
    EXPECT_EQ(names, (std::vector<eTag>{eTag("a"), eTag("b")}));
    xRix::eBrowseItems list;
    Game::TriggerSystem::GetAllPerks(list, nullptr, xRix::eItemsDefault);
    // Unlike CollectNames, this listing keeps the duplicate and follows the order of the file.
    EXPECT_EQ(list.items, (strings{"b", "a", "b"}));
}

}  // namespace
