// The unit actions database from its two files: defaults and fall-backs,
// logic effects in their order, groups, the cap of 500 and the byte order of
// names, the presentation, and what a broken file costs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/action_files.h"
#include "../support/log_capture.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "io/repository.h"
#include "tests/support/repository_fixture.h"

namespace {

using namespace Game::UnitActions;

// Each test describes its entries as RulesEntry and PresentationEntry, which are turned into the
// two files, mounted and loaded into one database. A test may load several times; the files are
// then written over under the same names. The recorder keeps its lines from load to load, so a
// test that counts reports over several loads has to clear them in between.
class ActionsDbTest : public RepositoryTest {
protected:
    // Writes both files and loads them into the database.
    bool Load(const std::string& rules, const std::string& presentation = "<root/>")
    {
        Write("res/GameData/Units/Unit_Actions.xml", rules);
        Write("res/GameData/Units/Action_Effects.xml", presentation);
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
        return db->Load();
    }
    // Loads one entry and returns a reference into the database itself, so be done with it before
    // the next load. The checks are EXPECT and not ASSERT because ASSERT returns without a value
    // and can't be used in a function that returns one.
    const ActionStaticData& Only(const RulesEntry& entry)
    {
        EXPECT_TRUE(Load(ActionFile({entry.Xml()})));
        EXPECT_EQ(db->Count(), 1u);
        return db->All()[0];
    }
    // Keeps the kinds in the order of the list, so a test can compare which effects came and in
    // what sequence at once.
    static std::vector<LogicEffectKind> Kinds(const ActionStaticData& data)
    {
        std::vector<LogicEffectKind> kinds;
        for (const ActionLogicEffect& effect : data.logicEffects)
            kinds.push_back(effect.kind);
        return kinds;
    }

    std::unique_ptr<ActionsDB> db = std::make_unique<ActionsDB>();
    ReportRecorder reports;
};

TEST_F(ActionsDbTest, ABareEntryTakesTheDefaults)
{
    const ActionStaticData& data = Only(RulesEntry("Slash"));
    EXPECT_EQ(data.name, eTag("slash"));
    EXPECT_FALSE(data.ranged);
    EXPECT_FALSE(data.trimDistance);
    EXPECT_EQ(data.manaCost, 0.0f);
    EXPECT_EQ(data.coolDown, 0.0f);
    EXPECT_EQ(data.aoeRadius, 0.0f);
    EXPECT_EQ(data.rangeMod, 1.0f);
    EXPECT_EQ(data.missileVelocity, 13.0f);
    EXPECT_EQ(data.skillMod, 1.0f);
    EXPECT_EQ(data.minUnitLevel, 0);
    EXPECT_FALSE(data.system);
    EXPECT_TRUE(data.filter.empty());
    EXPECT_TRUE(data.units.empty());
    // No presentation entry: no missile model either.
    EXPECT_TRUE(data.missile.empty());
    // The entry describes no effects, yet it has one: the blow itself comes from the action's
    // type. An entry of type "none" has an empty list.
    EXPECT_EQ(Kinds(data), std::vector<LogicEffectKind>{LogicEffectKind::Damage});
    // The streamed part is evaluated when the check fails and not otherwise, so front() is not
    // called on an empty list.
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
}

// One row: the key whose value is replaced in the entry, the text put there, and a test of the
// loaded action. The std::function lets rows that look at different members share one array.
struct Enumerated {
    const char* key;
    const char* text;
    std::function<bool(const ActionStaticData&)> holds;
};

// The match minds the case: "buff" is Buff, but "Buff" falls back to Harm and "Attack" to None.
// The skill for shooting is written "missile", so "ranged" is no skill name and falls back to
// Melee. An unknown word does not fail the load, which Only checks for every row.
TEST_F(ActionsDbTest, EnumerationsMatchExactlyAndFallBack)
{
    const Enumerated cases[] = {
        {"alignment", "help", [](auto& d) { return d.alignment == ActionAlignment::Help; }},
        {"alignment", "buff", [](auto& d) { return d.alignment == ActionAlignment::Buff; }},
        {"alignment", "Buff", [](auto& d) { return d.alignment == ActionAlignment::Harm; }},
        {"type", "heal", [](auto& d) { return d.type == ActionType::Heal; }},
        {"type", "Attack", [](auto& d) { return d.type == ActionType::None; }},
        {"used_skill", "magic", [](auto& d) { return d.usedSkill == ActionSkill::Magic; }},
        {"used_skill", "missile", [](auto& d) { return d.usedSkill == ActionSkill::Missile; }},
        {"used_skill", "ranged", [](auto& d) { return d.usedSkill == ActionSkill::Melee; }},
        {"location", "target", [](auto& d) { return d.location == ActionLocation::Target; }},
        {"location", "Self", [](auto& d) { return d.location == ActionLocation::Target; }},
        {"location", "anywhere", [](auto& d) { return d.location == ActionLocation::Target; }},
    };
    for (const Enumerated& c : cases) {
        RulesEntry entry("e");
        entry.values[c.key] = c.text;
        EXPECT_TRUE(c.holds(Only(entry))) << c.key << " " << c.text;
    }
}

// The factor is not compared with zero alone: -2 and the tiny positive 0.0000005 also become 1,
// while 0.5 is kept. The other values differ from their defaults, so a value that was not read
// would show.
TEST_F(ActionsDbTest, ValuesAreReadAndASkillFactorOfNothingIsOne)
{
    const std::pair<const char*, float> factors[] = {{"0", 1.0f}, {"-2", 1.0f}, {"0.0000005", 1.0f}, {"0.5", 0.5f}};
    for (const auto& [text, expected] : factors) {
        RulesEntry entry("e");
        entry.ranged = true;
        entry.extra = std::string("<f_skill_mod>") + text + "</f_skill_mod><i_minUnitLevel>3</i_minUnitLevel>" +
                      "<f_missile_velocity>20</f_missile_velocity><b_trim_distance>true</b_trim_distance>" +
                      "<f_mana_cost>5</f_mana_cost><f_cool_down>2.5</f_cool_down><f_aoe_radius>4</f_aoe_radius>";
        const ActionStaticData& data = Only(entry);
        EXPECT_EQ(data.skillMod, expected) << text;
        EXPECT_TRUE(data.ranged);
        EXPECT_TRUE(data.trimDistance);
        EXPECT_EQ(data.minUnitLevel, 3);
        EXPECT_EQ(data.missileVelocity, 20.0f);
        EXPECT_EQ(data.manaCost, 5.0f);
        EXPECT_EQ(data.coolDown, 2.5f);
        EXPECT_EQ(data.aoeRadius, 4.0f);
    }
}

// An effect counts by the presence of its element and not by its value: a knockback of 0, an empty
// theft and a taunt of false each give an entry in the list. With the Damage that comes from the
// type, the seven elements make eight effects, which is as many as an action can hold.
TEST_F(ActionsDbTest, LogicEffectsComeInTheirFixedOrderWithDamageFirstForAHeal)
{
    RulesEntry heal("mend");
    heal.values["type"] = "heal";
    // Written out of order: the order read is the reader's own.
    heal.effects = "<s_addPerkSelf>Rage</s_addPerkSelf><Summon><s_name>Wolf</s_name><i_cap>3</i_cap></Summon>"
                   "<i_knockback>0</i_knockback><s_addPerk>Haste</s_addPerk><f_healSelf>0.5</f_healSelf>"
                   "<s_theft></s_theft><b_taunt>false</b_taunt>";
    const ActionStaticData& data = Only(heal);
    EXPECT_EQ(Kinds(data), (std::vector<LogicEffectKind>{
                               LogicEffectKind::Damage, LogicEffectKind::Taunt, LogicEffectKind::Theft,
                               LogicEffectKind::HealSelf, LogicEffectKind::Knockback, LogicEffectKind::AddPerk,
                               LogicEffectKind::AddPerkSelf, LogicEffectKind::Summon}));
    EXPECT_EQ(data.logicEffects[3].value, 0.5f);
    EXPECT_EQ(data.logicEffects[5].name, eTag("haste"));
    EXPECT_EQ(data.logicEffects[6].name, eTag("rage"));
    // The cap goes into the integer member, and the flag is false because the element has no
    // b_removePets.
    const ActionLogicEffect summon{eTag("wolf"), 0.0f, 3, false, LogicEffectKind::Summon};
    EXPECT_EQ(data.logicEffects[7], summon);

    RulesEntry still("still");
    // Type "none" adds no Damage, so the summon is the first effect, and once the effects text is
    // cleared the list is empty. The effects element itself is still written; leaving it out is an
    // error.
    still.values["type"] = "none";
    still.effects = "<Summon><s_name>Imp</s_name><i_cap>1</i_cap><b_removePets>true</b_removePets></Summon>";
    EXPECT_TRUE(Only(still).logicEffects[0].flag);
    still.effects.clear();
    EXPECT_TRUE(Only(still).logicEffects.empty());
}

// Seven single effects and a summon make eight, and the Damage of the type is the ninth, one more
// than the list holds. The overflow costs this entry alone: the load still succeeds, and the
// entries before and after it are kept.
TEST_F(ActionsDbTest, ANinthLogicEffectSkipsItsEntryAlone)
{
    RulesEntry greedy("greedy");
    greedy.effects = "<s_taunt/><s_theft/><f_healSelf>1</f_healSelf><s_knockback/><s_addPerk>a</s_addPerk>"
                     "<s_removePerk>b</s_removePerk><s_addPerkSelf>c</s_addPerkSelf>"
                     "<Summon><s_name>Wolf</s_name><i_cap>1</i_cap></Summon>";
    EXPECT_TRUE(Load(ActionFile({RulesEntry("first").Xml(), greedy.Xml(), RulesEntry("last").Xml()})));
    EXPECT_EQ(db->Count(), 2u);
    EXPECT_EQ(db->Find(eTag("greedy")), nullptr);
    EXPECT_NE(db->Find(eTag("last")), nullptr);
    ASSERT_EQ(reports.lines.size(), 1u);
    // Entries are counted from 0, so the second one is entry 1. The path is reported in lower
    // case, although the file was written with capitals.
    EXPECT_EQ(reports.lines[0], "UnitActions/ActionsDB(2) : \"/gamedata/units/unit_actions.xml\", entry 1: "
                                "StackArray<8>: overflow 9; skipped.");
}

TEST_F(ActionsDbTest, GroupsTakeTheFiveNamesOnlyAndFilterAndUnitsKeepTheirTags)
{
    RulesEntry entry("e");
    entry.groups = {"self", "Enemy_Unit", "ally_building", "nobody"};
    const std::vector<std::string> filter{"Hero", ""};
    const std::vector<std::string> units{"Knight", "archer"};
    // The entry holds pointers to the two lists, so the vectors must live until Only has turned
    // the entry into text.
    entry.filter = &filter;
    entry.units = &units;
    const ActionStaticData& data = Only(entry);
    // Four names are written and two flags are set. A name that is not recognised leaves the flags
    // alone and doesn't fail the load.
    const bool expected[kActionTargetGroups] = {false, true, false, true, false, false};
    for (int group = 0; group < kActionTargetGroups; ++group)
        EXPECT_EQ(data.targetGroups[group], expected[group]) << group;
    EXPECT_FALSE(data.HasGroup(ActionTargetGroup::Never));
    // The empty string stays in the list as an empty tag and is not dropped, so the list has as
    // many members as the file.
    EXPECT_EQ(data.filter, (std::vector<eTag>{eTag("hero"), eTag()}));
    EXPECT_EQ(data.units, (std::vector<eTag>{eTag("knight"), eTag("archer")}));

    // This loads the database anew, so the earlier reference is not used from here on. A sole
    // unknown name leaves the action without a single group.
    entry.groups = {"everyone"};
    const ActionStaticData& none = Only(entry);
    for (int group = 0; group < kActionTargetGroups; ++group)
        EXPECT_FALSE(none.HasGroup(ActionTargetGroup(group))) << group;
}

// The 501 names are written downwards, from a500 to a000. The cut comes before the sorting: a000
// would sort first but stands last in the file, so it is the one left out, and a001 leads the
// sorted list. Going over the limit does not make the load fail.
TEST_F(ActionsDbTest, FiveHundredActionsAreKeptInFileOrderThenSortedByBytes)
{
    std::string rules = "<root>";
    for (int i = 500; i >= 0; --i) {
        const std::string digits = std::to_string(i);
        // Padded to three digits, 7 becoming "a007", so that the order by bytes is also the order
        // by number.
        rules += RulesEntry("a" + std::string(3 - digits.size(), '0') + digits).Xml();
    }
    EXPECT_TRUE(Load(rules + "</root>"));
    EXPECT_EQ(db->Count(), 500u);
    EXPECT_EQ(db->All()[0].name, eTag("a001"));
    EXPECT_EQ(db->All()[499].name, eTag("a500"));
    EXPECT_EQ(db->Find(eTag("a000")), nullptr);

    // A byte above 127 sorts after the letters, not before them.
    EXPECT_TRUE(Load(ActionFile({RulesEntry("\xC4ther").Xml(), RulesEntry("b").Xml(), RulesEntry("A").Xml()})));
    // The byte 0xC4 is 196 when read as unsigned and -60 as signed; a signed comparison would put
    // that name first and push "a" to the second place.
    ASSERT_EQ(db->Count(), 3u);
    EXPECT_EQ(db->All()[0].name, eTag("a"));
    EXPECT_EQ(db->All()[1].name, eTag("b"));
}

// The presentation is matched to its action by name without regard to case, so "TWIN" finds
// "twin". The entry for "ghost" finds no action; it is reported and skipped, and the entries after
// it are still read.
TEST_F(ActionsDbTest, ThePresentationFillsItsActionAndAnUnknownNameIsSkipped)
{
    RulesEntry twin("Twin");
    twin.extra = "<f_mana_cost>1</f_mana_cost>";
    RulesEntry second("twin");
    second.extra = "<f_mana_cost>2</f_mana_cost>";
    const std::string places = FxPlace("Self", "onStart", "Glow", "root") + FxPlace("Weapon", "onApply", "Spark") +
                               FxPlace("Target", "onSpawnMissile", "", "head") + FxPlace("Arrow", "OnApply", "trail");
    EXPECT_TRUE(Load(ActionFile({twin.Xml(), second.Xml(), RulesEntry("bow").Xml()}),
                     ActionFile({PresentationEntry("ghost"), PresentationEntry("TWIN", "Swing", "", places),
                                 PresentationEntry("bow", "", "<s_missile>Bolt</s_missile>")})));
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "UnitActions/ActionsDB(2) : \"/gamedata/units/action_effects.xml\", entry 0: "
                                "Action \"ghost\" not found!; skipped.");

    // Two of one name: the first in sorted order answers and takes the entry.
    const ActionStaticData& first = db->Get(eTag("twin"));
    // Both twins are in the database, and the mana cost tells them apart: 1 belongs to the one
    // written first.
    EXPECT_EQ(first.manaCost, 1.0f);
    EXPECT_EQ(first.animation, eTag("swing"));
    // The entry for this action names no missile, which gives it the model human_arrow. An action
    // with no presentation entry has an empty one instead.
    EXPECT_EQ(first.missile, eTag("human_arrow"));
    // The places stand in the order Self, Weapon, Target, Arrow. The event names mind the case:
    // "OnApply" is not "onApply", so the Arrow's event is None, though its effect is still read. A
    // bone that is not given is an empty tag.
    const ActionEventFx expected[kActionFxPlaces] = {{ActionEvent::OnStart, eTag("glow"), eTag("root")},
                                                     {ActionEvent::OnApply, eTag("spark"), eTag()},
                                                     {ActionEvent::OnSpawnMissile, eTag(), eTag("head")},
                                                     {ActionEvent::None, eTag("trail"), eTag()}};
    for (int place = 0; place < kActionFxPlaces; ++place)
        EXPECT_EQ(first.eventFx[place], expected[place]) << place;
    // Sorted, the actions are bow, twin, twin, so index 2 is the second twin, which the
    // presentation has not touched.
    EXPECT_TRUE(db->All()[2].missile.empty());
    EXPECT_EQ(db->Get(eTag("bow")).missile, eTag("bolt"));
}

// Get returns a reference even when the name is missing, so a caller has an action with default
// values to work with and can tell it by its empty name. Find returns a null pointer for a missing
// name.
TEST_F(ActionsDbTest, AMissingNameAnswersTheDefaultsAfterItsReport)
{
    ASSERT_TRUE(Load(ActionFile({RulesEntry("slash").Xml()})));
    const ActionStaticData& none = db->Get(eTag("Nobody"));
    EXPECT_TRUE(none.name.empty());
    EXPECT_EQ(none.missileVelocity, 13.0f);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "UnitActions/ActionsDB(1) : Action \"nobody\" not found!");
}

TEST_F(ActionsDbTest, TheEditorListsTheApplicationsActionsInOrder)
{
    // This is the application's own database and not the fixture's, because the list function
    // takes no database as argument. So the files are written and loaded here without the Load
    // helper.
    ActionsDB& held = Game::Application::Instance().GetUnitActionsDB();
    Write("res/GameData/Units/Unit_Actions.xml", ActionFile({RulesEntry("b").Xml(), RulesEntry("a").Xml()}));
    Write("res/GameData/Units/Action_Effects.xml", "<root/>");
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
    ASSERT_TRUE(held.Load());
    xRix::eBrowseItems list;
    GetAllUnitActions(list, nullptr, xRix::eItemsDefault);
    // The application's database outlives this test, so it is emptied again. The list was filled
    // before that and keeps its own strings.
    held.Clear();
    EXPECT_EQ(list.items, (strings{"a", "b"}));
}

// One way to break the files: a change to the second rules entry, or a presentation text that
// takes the place of the good one when it is not empty. The failure is the part of the report that
// names the file and the entry.
struct Broken {
    const char* label;
    std::function<void(RulesEntry&)> rules;
    std::string presentation;
    const char* failure;
};

// Unlike an entry with too many effects, these faults refuse the whole load. The database must
// stay as the first load left it, down to the address of the action, so a pointer taken before a
// failed load can still be used after it.
TEST_F(ActionsDbTest, AMissingOrMistypedValueLeavesTheBaseAsItWas)
{
    RulesEntry good("kept");
    ASSERT_TRUE(Load(ActionFile({good.Xml()}), ActionFile({PresentationEntry("kept", "swing")})));
    const ActionStaticData* kept = db->Find(eTag("kept"));
    const auto none = [](RulesEntry&) {};
    const Broken cases[] = {
        {"no ranged", [](RulesEntry& e) { e.writeRanged = false; }, "", "unit_actions.xml\", entry 1: "},
        {"no effects", [](RulesEntry& e) { e.writeEffects = false; }, "", "unit_actions.xml\", entry 1: "},
        {"no target", [](RulesEntry& e) { e.writeTarget = false; }, "", "unit_actions.xml\", entry 1: "},
        {"no type", [](RulesEntry& e) { e.values.erase("type"); }, "", "unit_actions.xml\", entry 1: "},
        {"summon without cap",
         [](RulesEntry& e) { e.effects = "<Summon><s_name>wolf</s_name></Summon>"; }, "",
         "unit_actions.xml\", entry 1: "},
        {"mistyped heal factor", [](RulesEntry& e) { e.effects = "<s_healSelf>much</s_healSelf>"; }, "",
         "unit_actions.xml\", entry 1: "},
        {"no arrow", none,
         "<Action><s_name>kept</s_name><s_animation/>" + FxPlace("Self") + FxPlace("Weapon") + FxPlace("Target") +
             "</Action>",
         "action_effects.xml\", entry 0: "},
        {"another node", none, "<Act><s_name>kept</s_name></Act>", "action_effects.xml\", entry 0: "},
    };
    for (const Broken& c : cases) {
        // Cleared for each row, since exactly one report is expected from the load that follows.
        reports.lines.clear();
        RulesEntry broken("broken");
        c.rules(broken);
        // The good presentation gives no animation, so if a refused load had gone through in part,
        // "swing" would be lost.
        const std::string presentation = c.presentation.empty() ? PresentationEntry("kept") : c.presentation;
        EXPECT_FALSE(Load(ActionFile({good.Xml(), broken.Xml()}), ActionFile({presentation}))) << c.label;
        // In the last two rows both rules entries are sound and the presentation alone is broken.
        // The count is still 1 and not 2, so the rules are not taken over before the second file
        // has been read.
        EXPECT_EQ(db->Count(), 1u) << c.label;
        EXPECT_EQ(db->Find(eTag("kept")), kept) << c.label;
        EXPECT_EQ(kept->animation, eTag("swing")) << c.label;
        ASSERT_EQ(reports.lines.size(), 1u) << c.label;
        EXPECT_NE(reports.lines[0].find(c.failure), std::string::npos) << c.label << ": " << reports.lines[0];
        EXPECT_NE(reports.lines[0].find("; the actions are left as they were."), std::string::npos)
            << reports.lines[0];
    }
}

}  // namespace
