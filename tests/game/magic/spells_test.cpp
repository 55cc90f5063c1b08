// The spells of the spells' file: what a node gives, what breaks the load,
// the browse lists; a player's spell book with its defaults and changes;
// the cost ranges and the dependee buildings that price a cast.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "../support/spell_table.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/magic/magic_cost_cache.h"
#include "game/magic/magic_spell_book.h"
#include "game/magic/magic_spell_cast.h"
#include "game/magic/magic_spell_table.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_units_observer.h"
#include "game/xml/xml_exceptions.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_generic.h"
#include "scene/entity/entity_volumes.h"
#include "support/sdl_text.h"
#include "tests/game/campaigns/campaign_record_text.h"
#include "tests/support/repository_fixture.h"
#include "tests/traceable/cube_data.h"

namespace {

using Game::Magic::eDamageKind;
using Game::Magic::eTargetKind;
using Game::Magic::Spell;
using Game::Magic::SpellBook;
using Names = std::vector<std::string>;

// A name the table lacks records a test failure and yields a default spell, so the checks that
// follow still run without dereferencing null. That default is static because the function returns
// a reference, which has to outlive the call.
const Spell& Find(const char* name)
{
    static const Spell none;
    const Spell* found = SpellBook::FindSpellDescription(eTag(name));
    EXPECT_NE(found, nullptr) << name;
    return found ? *found : none;
}

// Copies the tags in the order the book holds them, so a comparison with a Names list checks order
// as well as content.
Names BookNames(const SpellBook& book)
{
    Names names;
    for (const eTag& name : book.spells)
        names.push_back(name.str());
    return names;
}

// Wraps the texts as numbered string children of one node: Values("cost_dependees", {"Castle",
// "tower"}) gives <cost_dependees><s_v0>Castle</s_v0><s_v1>tower</s_v1></cost_dependees>. The
// texts go in unescaped, so they must not contain markup characters.
std::string Values(const char* node, std::initializer_list<const char*> texts)
{
    std::string xml = std::string("<") + node + ">";
    int i = 0;
    for (const char* text : texts) {
        const std::string value = "s_v" + std::to_string(i++);
        xml += "<" + value + ">" + text + "</" + value + ">";
    }
    return xml + "</" + node + ">";
}

TEST(SpellTableTest, ANodeGivesItsFieldsWithDefaultsClampsAndTheLaterBlockWinning)
{
    // The table has to stay alive for the whole test, because the references returned by Find
    // point into the loaded spells.
    const SpellTable spells(
        SpellNode("Bare", "", "") +
        SpellNode("Healer", "school=\"life\" icon=\"h\" cost_money=\"-7\" player_spell_gfx=\"Glow\"",
                  "<conditions target=\"friend\" area=\"2.5\" culldownTime=\"12\"/>"
                  "<Blocks><DamageBlock><f_strength>5</f_strength><s_type>DISTANCE</s_type></DamageBlock>"
                  "<Unknown/><HealBlock><f_strength>3</f_strength></HealBlock></Blocks>") +
        SpellNode("Percents", "",
                  "<Blocks><CollectMoneyOffPercent><f_percent>-5</f_percent></CollectMoneyOffPercent>"
                  "<BldMoneyPercentMulti><f_percent>250</f_percent></BldMoneyPercentMulti>"
                  "<PerkBlock><s_perkName>Slow</s_perkName></PerkBlock>"
                  "<UnitSpawn><s_name>Wolf</s_name></UnitSpawn></Blocks>") +
        SpellNode("Dependent", "",
                  "<s_invention>Alchemy</s_invention>" + Values("cost_dependees", {"a", "B", "c", "d", "e", "f", "g"}) +
                      Values("fliter", {"Orc"})) +
        SpellNode("Quick", "", "<b_instant>true</b_instant>") +
        SpellNode("Shown", "", "<b_instant>true</b_instant><b_local>false</b_local><b_special>true</b_special>"));

    // The node is named "Bare" and looked up as "bare": names match without regard to case. With
    // no attributes or children, the fields checked below show the defaults.
    const Spell& bare = Find("bare");
    EXPECT_EQ(bare.target, eTargetKind::Any);
    EXPECT_EQ(bare.area, 0.0f);
    EXPECT_EQ(bare.culldownTime, 0.0f);
    EXPECT_EQ(bare.effects.damageKind, eDamageKind::Magic);
    EXPECT_TRUE(bare.invention.empty());
    EXPECT_FALSE(bare.playerSpellGfx.Valid());
    EXPECT_FALSE(bare.instant || bare.local || bare.special);

    const Spell& healer = Find("HEALER");
    EXPECT_EQ(healer.GetTag(), eTag("healer"));
    EXPECT_EQ(healer.school, "life");
    // A negative cost is kept as written; unlike the percents further down, it is not clamped to
    // zero.
    EXPECT_EQ(healer.costMoney, -7);
    EXPECT_TRUE(healer.playerSpellGfx.Valid());
    EXPECT_EQ(healer.target, eTargetKind::Friend);
    EXPECT_EQ(healer.area, 2.5f);
    EXPECT_EQ(healer.culldownTime, 12.0f);
    // The heal came later: it heals, with the damage block's kind.
    EXPECT_EQ(healer.effects.strength, 3.0f);
    // HealBlock sets the strength but leaves the damage kind alone, so DISTANCE survives from the
    // block before it. The Unknown block between the two is passed over and does not end the load.
    EXPECT_EQ(healer.effects.damageKind, eDamageKind::Distance);

    const Spell& percents = Find("percents");
    // Percents are clamped to the range 0 to 100: -5 becomes 0 here, and 250 becomes 100 on the
    // next line.
    EXPECT_EQ(percents.effects.collectPercent, 0.0f);
    EXPECT_EQ(percents.effects.goldMultiplier, 100.0f);
    EXPECT_EQ(percents.effects.perk, eTag("slow"));
    EXPECT_TRUE(percents.effects.unitSpawn.Valid());
    // UnitSpawn names a unit but gives no live time, which leaves the time at 0.
    EXPECT_EQ(percents.effects.liveTime, 0.0f);

    const Spell& dependent = Find("dependent");
    EXPECT_EQ(dependent.invention, eTag("alchemy"));
    // Seven dependees are written and five are kept. The first ones win, so index 4 holds "e",
    // while "f" and "g" are dropped. ASSERT stops the test before the indexing below could run
    // past a shorter list.
    ASSERT_EQ(dependent.costDependees.size(), 5u);
    EXPECT_EQ(dependent.costDependees[1], eTag("b"));
    EXPECT_EQ(dependent.costDependees[4], eTag("e"));
    // The filter is filled from a node spelled "fliter". That spelling is what the loader reads,
    // so the test data has to use it too.
    ASSERT_EQ(dependent.filter.size(), 1u);
    EXPECT_EQ(dependent.filter[0], eTag("orc"));

    // An instant spell is local unless it says otherwise.
    EXPECT_TRUE(Find("quick").instant && Find("quick").local);
    // Here b_local is given as false, and the explicit value beats the one an instant spell would
    // otherwise get.
    EXPECT_TRUE(Find("shown").instant);
    EXPECT_FALSE(Find("shown").local);
    // An unknown name gives null. The lookup is called directly because Find would count the null
    // as a failure.
    EXPECT_EQ(SpellBook::FindSpellDescription(eTag("nothing")), nullptr);
}

TEST(SpellTableTest, KindsReadAndWriteTheirNames)
{
    // The name read and the name written are separate columns because the trip is not always
    // symmetric: "" and "Enemy" both read as Any and are written back as "any". Target names are
    // therefore matched with regard to case.
    const struct {
        const char* read;
        eTargetKind kind;
        const char* written;
    } cases[] = {{"enemy", eTargetKind::Enemy, "enemy"},   {"friend", eTargetKind::Friend, "friend"},
                 {"grave", eTargetKind::Grave, "grave"},   {"caster", eTargetKind::Caster, "caster"},
                 {"any", eTargetKind::Any, "any"},         {"", eTargetKind::Any, "any"},
                 {"Enemy", eTargetKind::Any, "any"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Game::Magic::TargetKindFromName(c.read), c.kind) << c.read;
        EXPECT_STREQ(Game::Magic::TargetKindName(c.kind), c.written) << c.read;
    }
    // A value outside the kinds listed above is still written as "any", so the function returns a
    // usable string even for a number cast to the enum.
    EXPECT_STREQ(Game::Magic::TargetKindName(eTargetKind(7)), "any");
    EXPECT_EQ(Game::Magic::DamageKindFromName("HANDTOHAND"), eDamageKind::HandToHand);
    EXPECT_EQ(Game::Magic::DamageKindFromName("DISTANCE"), eDamageKind::Distance);
    // Damage kinds are matched in upper case. The lower-case spelling is not recognised and falls
    // back to Magic, the same kind a spell without a damage block has.
    EXPECT_EQ(Game::Magic::DamageKindFromName("distance"), eDamageKind::Magic);
}

TEST(SpellTableTest, TheListsKeepTableOrderAndAnInventionIsFoundWithoutRegardToCase)
{
    // Two spells have an area and two have none, and one of each pair is special. The special list
    // thus cuts across the other two: "c" is a point spell and "d" an area spell, and both are
    // special.
    const SpellTable spells(SpellNode("a", "", "<conditions area=\"3\"/>") + SpellNode("b", "", "") +
                            SpellNode("c", "", "<b_special>true</b_special><s_invention>Runes</s_invention>") +
                            SpellNode("d", "", "<conditions area=\"0.5\"/><b_special>true</b_special>"));
    // Each row pairs a list function with its full expected result, including the "x" that the
    // list holds before the call.
    const struct {
        void (*list)(strings&);
        strings expected;
    } cases[] = {{&Game::Magic::GetAllSpellNames, {"x", "a", "b", "c", "d"}},
                 {&Game::Magic::GetPointSpellNames, {"x", "b", "c"}},
                 {&Game::Magic::GetAreaSpellNames, {"x", "a", "d"}},
                 {&Game::Magic::GetSpecialSpellNames, {"x", "c", "d"}}};
    for (const auto& c : cases) {
        // Appended to what the list held.
        strings names{"x"};
        c.list(names);
        EXPECT_EQ(names, c.expected);
    }
    // The invention was written as "Runes", so a hit on "RUNES" shows that case is ignored. "fire"
    // is named by no spell in the table and gives false.
    EXPECT_TRUE(Game::Magic::IsSpellInvention("RUNES"));
    EXPECT_FALSE(Game::Magic::IsSpellInvention("fire"));
}

TEST(SpellTableTest, AFiftyFirstSpellIsRefusedANamelessOneKeptAndABadValueEndsTheLoad)
{
    ReportRecorder reports;
    {
        // The log is opened before the table is built, because the asserts it looks for are raised
        // during the load. The inner block ends both the log and the table before the next load
        // starts.
        campaignTest::AssertLog log;
        // One nameless spell goes first and fifty named ones follow, 51 in all for a table of 50.
        // The nameless one takes index 0, s1 to s49 take 1 to 49, and s50 finds no room.
        std::string many = SpellNode("", "", "");
        for (int i = 1; i <= 50; ++i)
            many += SpellNode("s" + std::to_string(i), "", "");
        const SpellTable spells(many);
        EXPECT_TRUE(log.Has("Assert failed, elems <= static_size")) << log.Text();
        EXPECT_TRUE(log.Has("!name.empty()")) << log.Text();
        EXPECT_EQ(Game::Magic::Spells().size(), 50u);
        // An empty name raises an assert, yet the spell keeps its slot. Because of that it is s50
        // that is refused, although there are just fifty named spells.
        EXPECT_TRUE(Game::Magic::Spells()[0].name.empty());
        EXPECT_NE(SpellBook::FindSpellDescription(eTag("s49")), nullptr);
        EXPECT_EQ(SpellBook::FindSpellDescription(eTag("s50")), nullptr);
        ASSERT_EQ(reports.lines.size(), 1u);
        // The 51 in the message is the size the table would have needed. One report is expected,
        // since a single spell did not fit.
        EXPECT_EQ(reports.lines[0], "Magic/SpellLibrary(1) : StackArray<50>: overflow 51");
    }
    // A block's value of the wrong kind: the spells before it stay.
    EXPECT_THROW(SpellTable(SpellNode("first", "", "") +
                            SpellNode("broken", "", "<Blocks><HealBlock><s_strength>x</s_strength></HealBlock></Blocks>")),
                 DXML::DXMLException);
    // The fixture's own clean-up did not run: empty the table here.
    const SpellTable none("");
    // Loading an empty text replaces what the failed load left behind, here the spell "first". The
    // table is shared by the whole process, so leftovers would be visible to later tests.
    EXPECT_TRUE(Game::Magic::Spells().empty());
}

class InitMagicTest : public RepositoryTest {
protected:
    // InitMagic fills the shared table without a SpellTable object that could empty it afterwards.
    // Building and destroying one here clears it, while the recorder and the base fixture still
    // exist.
    ~InitMagicTest() override { const SpellTable none(""); }
    // Writes the file first and mounts the folder second, so the file is present when the
    // repository takes the folder in. The path is written with other capitals than the one in the
    // reports below, and the test relies on it being found all the same.
    void Mount(const std::string& xml)
    {
        Write("res/GameData/Magic/Spells.xml", xml);
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
    }
    // Being a member, the recorder is in place before the test body calls InitMagic, so reports of
    // the start-up step reach it.
    ReportRecorder reports;
};

TEST_F(InitMagicTest, TheStartUpStepReportsWhatFailsAndGoesOn)
{
    // This folder holds some file but no spell file, so mounting works and the two loads fail.
    Write("res/Other.xml", "<root/>");
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
    Game::Magic::InitMagic();
    // The spell library and the cost cache read the same file separately, so its absence is
    // reported twice, library first. The second report also shows that the first failure did not
    // stop the step.
    EXPECT_EQ(reports.lines, (Names{"Magic/SpellLibrary(0) : can not load \"/gameData/magic/spells.xml\"",
                                    "Magic/CostCache(0) : can not load \"/gameData/magic/spells.xml\""}));
    EXPECT_TRUE(Game::Magic::Spells().empty());

    reports.lines.clear();
    // "fire" is sound, "bad" has a DamageBlock without its values, and one cost range follows the
    // spells. This makes the library load fail part way while the ranges remain readable.
    Mount("<root><spells>" + SpellNode("fire", "", "") +
          SpellNode("bad", "", "<Blocks><DamageBlock/></Blocks>") + "</spells><ranges>" + RangeNode(0, 4, 0.5f) +
          "</ranges></root>");
    Game::Magic::InitMagic();
    ASSERT_EQ(reports.lines.size(), 1u);
    // rfind with position 0 matches at the very start or not at all, so this checks the prefix and
    // leaves the wording of the error open.
    EXPECT_EQ(reports.lines[0].rfind("Magic/SpellLibrary(0) : ", 0), 0u) << reports.lines[0];
    // The spell whose block failed is counted too: it had its place in the table before the error
    // came up.
    EXPECT_EQ(Game::Magic::Spells().size(), 2u);
    EXPECT_NE(SpellBook::FindSpellDescription(eTag("fire")), nullptr);
    // The range arrives even though the spell library reported an error, because the cost cache is
    // loaded in a step of its own.
    ASSERT_EQ(Game::Magic::CostCache::Instance().ranges.size(), 1u);
    // Range limits are stored squared, so the 4 in the node becomes 16. Distances can then be
    // compared without a square root.
    EXPECT_EQ(Game::Magic::CostCache::Instance().ranges[0].maxSq, 16.0f);
}

class SpellBookTest : public ::testing::Test {
protected:
    // The spells differ in the three properties that decide a default: icon, invention and the
    // special flag. Three of them need the same invention, written "Rule" twice and "rule" once,
    // so finding them together depends on ignoring case.
    const SpellTable spells{SpellNode("plain", "", "") + SpellNode("iconic", "icon=\"i\"", "") +
                            SpellNode("locked", "icon=\"l\"", "<s_invention>Rule</s_invention>") +
                            SpellNode("researched", "", "<s_invention>Rule</s_invention>") +
                            SpellNode("special", "", "<b_special>true</b_special>") +
                            SpellNode("crowned", "icon=\"c\"", "<s_invention>rule</s_invention>") +
                            SpellNode("other", "icon=\"o\"", "<s_invention>lore</s_invention>")};
};

TEST_F(SpellBookTest, ABookStartsWithTheDefaultsAndChangesWithoutDuplicates)
{
    SpellBook book;
    // Not special, and without an icon or without an invention.
    EXPECT_EQ(BookNames(book), (Names{"plain", "iconic", "researched"}));
    // The spell exists in the table but not in this book. It has both an icon and an invention,
    // which keeps it out of the defaults.
    EXPECT_EQ(book.GetSpell(eTag("locked")), nullptr);
    // The counter is compared with this starting value, so the test does not depend on whether
    // filling in the defaults counts as changes.
    const uint32_t start = book.Changes();

    book.AddSpell(eTag("other"));
    book.AddSpell(eTag("other"));
    book.AddSpell(eTag("nothing"));
    // Three calls make one change: the second "other" is a duplicate and "nothing" is not in the
    // table, and neither moves the counter.
    EXPECT_EQ(book.Changes(), start + 1);
    // The addresses are compared: the book hands out the table's own spell, not a copy. The
    // pointer is therefore good for as long as the table keeps that spell.
    EXPECT_EQ(book.GetSpell(eTag("OTHER")), &Find("other"));
    EXPECT_TRUE(book.RemoveSpell(eTag("iconic")));
    EXPECT_FALSE(book.RemoveSpell(eTag("iconic")));
    // Removal closes the gap and keeps the order of the rest, and an added spell goes to the end.
    EXPECT_EQ(BookNames(book), (Names{"plain", "researched", "other"}));

    book.AddSpellsOfInvention(eTag());
    // One add and one successful removal make two changes. The empty invention added nothing,
    // although "iconic" needs no invention and is absent from the book at this point; an empty tag
    // does not stand for spells without an invention.
    EXPECT_EQ(book.Changes(), start + 2);
    // In table order, those the book lacks.
    book.AddSpellsOfInvention(eTag("rule"));
    // "researched" needs the same invention but was already in the book, so it keeps its old place
    // and is not entered twice. The two new ones follow at the end.
    EXPECT_EQ(BookNames(book), (Names{"plain", "researched", "other", "locked", "crowned"}));

    // With false the call leaves the book as it is, including the spells whose invention is
    // unavailable.
    book.RemoveUnavailable(false);
    EXPECT_EQ(book.spells.size(), 5u);
    // Nothing is invented: every spell that needs an invention goes.
    book.RemoveUnavailable(true);
    EXPECT_EQ(BookNames(book), (Names{"plain"}));
    // An empty invention counts as available, which is why "plain" survived the removal above.
    EXPECT_TRUE(Game::Magic::IsInventionAvailable(eTag()));
    EXPECT_FALSE(Game::Magic::IsInventionAvailable(eTag("rule")));
}

TEST_F(SpellBookTest, ABookStoresOneSpellItemANameAndReadsBackOnlyTableSpells)
{
    SpellBook book;
    // Removing a default and adding a spell that is not one makes the stored book differ from a
    // fresh one in both directions: iconic, researched, other.
    book.RemoveSpell(eTag("plain"));
    book.AddSpell(eTag("other"));
    const std::string text = xTest::Written([&](auto& w) { book.Store(w); });
    EXPECT_EQ(text.find("plain"), std::string::npos) << text;

    SpellBook loaded;
    // The text mixes in an unknown spell, an item of another kind, a special spell, the stored
    // book and a repeat of "other". Loading skips the first two and ignores the repeat, and
    // carries on after each.
    xTest::eTextReader read("{spell \"gone\"} {note 3} {spell \"special\"} " + text + " {spell \"other\"}");
    loaded.Load(read.reader);
    // "plain" is a default of a new book but is not in the text, so its absence shows that loading
    // replaces the defaults. The order is that of the text, with "special" first.
    EXPECT_EQ(BookNames(loaded), (Names{"special", "iconic", "researched", "other"}));
}

// A castle's entity of the kingdom at the point, in the building observer.
class CostCacheTest : public ::testing::Test {
protected:
    // The building observer is shared between tests. Init empties it, so castles registered by an
    // earlier test are not found in this one.
    CostCacheTest() { Game::BuildingObserver::Get()->Init(); }

    // Makes a finished building and registers it by hand. Position, kingdom, class and building
    // state are all set before the last step, so the observer receives an entity that is already
    // complete. The class is a parameter because dependees are matched by it.
    xEntity::eEntity* Castle(const char* kingdom, float x, float y, const char* kind = "castle", float z = 0.0f)
    {
        xEntity::eEntity* entity = scene.Entity({"entitynationality", "entityclasses", "building"}, false);
        entity->InitPlacement(Vec3(x, y, z), Vec3(1.0f, 0.0f, 0.0f),
                              xEntity::eEntity::eIP_Position | xEntity::eEntity::eIP_ArbitraryAltitude);
        entity->Spawn();
        Homeland(entity, kingdom);
        Game::Extender<Game::EntityClasses>(entity)->Add(eTag(kind));
        // Standing: a spawned building begins as a construction site.
        Game::Extender<Game::Building>(entity)->in_build = false;
        Game::BuildingObserver::Get()->Add(entity);
        return entity;
    }

    ExtenderScene scene;
    // The first two ranges overlap between 5 and 10, and nothing covers 20 to 30. The overlap
    // shows which range wins, the gap what a point outside the ranges costs.
    const SpellTable spells{SpellNode("quake", "", Values("cost_dependees", {"Castle", "tower"})),
                            RangeNode(0, 10, 0.5f) + RangeNode(5, 20, 2.0f) + RangeNode(30, 40, 3.0f)};
    // The cache is a single shared object. The table declared above loads the ranges into it, so
    // this fixture has to keep the table alive while the cache is used.
    Game::Magic::CostCache& cache = Game::Magic::CostCache::Instance();
    const Game::KingdomDescriptor north{eTag("north")};
};

TEST_F(CostCacheTest, TheNearestDependeeBuildingPricesThePointByTheFirstRangeHoldingIt)
{
    EXPECT_EQ(cache.ranges[1].minSq, 25.0f);
    EXPECT_EQ(cache.ranges[1].color, 0xFFFFFFFFu);
    // Before a set-up, and with dependees of no building.
    EXPECT_EQ(cache.GetMultiplier(Vec3(1.0f, 0.0f, 0.0f)), 1.0f);
    // No building has been registered yet, so the set-up finds none and the price stays unchanged
    // at 1.
    cache.Setup(Find("quake").costDependees, north);
    EXPECT_EQ(cache.GetMultiplier(Vec3(1.0f, 0.0f, 0.0f)), 1.0f);

    // This castle belongs to the wrong kingdom, and the farm after it is not among the dependees.
    // Both stand nearer to most of the points than the castle at 100, so counting either would
    // change the results.
    Castle("south", 0.0f, 0.0f);
    Castle("north", 0.0f, 0.0f, "farm");
    xEntity::eEntity* far = Castle("north", 100.0f, 0.0f);
    // The set-up is repeated because the first one ran before these buildings existed.
    cache.Setup(Find("quake").costDependees, north);
    ASSERT_EQ(cache.buildings.size(), 1u);

    // The distance is 100 - x. At x = 90 it is 10, inside ranges 0 and 1, and the first one wins.
    // At 89 it is 11, leaving range 1. Distances 20, 30 and 40 show that both limits are included.
    // 25 falls into the gap and 41 lies past the end, giving multiplier 1 and index -1.
    const struct {
        float x;
        float multi;
        int range;
    } cases[] = {{100.0f, 0.5f, 0},   {90.0f, 0.5f, 0}, {89.0f, 2.0f, 1},  {80.0f, 2.0f, 1},
                 {75.0f, 1.0f, -1},   {70.0f, 3.0f, 2}, {60.0f, 3.0f, 2},  {59.0f, 1.0f, -1}};
    for (const auto& c : cases) {
        // The height of 7 must not count. With it, x = 90 would give 100 + 49 = 149, beyond the
        // squared limit of 100, and the first range would no longer apply.
        EXPECT_EQ(cache.GetMultiplier(Vec3(c.x, 0.0f, 7.0f)), c.multi) << c.x;
        Vec3 building(-1.0f, -1.0f, -1.0f);
        Vec3 point;
        EXPECT_EQ(cache.GetRangeIndex(building, point), c.range) << c.x;
        // The nearest building's position is written even when no range holds the point, as for x
        // = 75, where the index is -1.
        EXPECT_EQ(building.x, 100.0f);
        EXPECT_EQ(point.x, c.x);
    }

    // A tower appears nearer: the building event brings it in, and the
    // nearest moves to the front.
    xEntity::eEntity* near = Castle("north", 20.0f, 0.0f, "tower");
    // Castle has already told the observer about the tower, but the cache was set up earlier and
    // learns of it through this event. The event carries a pointer to a local object, which has to
    // exist until Send returns.
    const Game::BuildingEvent appeared(near, Game::Extender<Game::Building>(near));
    eEvent(Game::Magic::CostCache::kBuildingAppeared, &appeared).Send();
    // From the tower the squared distance is 5 * 5 + 3 * 3 = 34, within the first range's limit of
    // 100. The castle at 100 is more than 40 away and alone would give 1.
    EXPECT_EQ(cache.GetMultiplier(Vec3(25.0f, 3.0f, 0.0f)), 0.5f);
    EXPECT_EQ(cache.buildings[0], near);
    EXPECT_EQ(cache.buildings[1], far);

    cache.Reset();
    EXPECT_TRUE(cache.buildings.empty());
    EXPECT_EQ(cache.GetMultiplier(Vec3(25.0f, 3.0f, 0.0f)), 1.0f);
    Vec3 untouched(-1.0f, -1.0f, -1.0f);
    Vec3 point;
    // With no building there is no nearest one, so the index is -1 and the position argument keeps
    // its old value. A caller cannot rely on it being filled in.
    EXPECT_EQ(cache.GetRangeIndex(untouched, point), -1);
    EXPECT_EQ(untouched.x, -1.0f);
}

TEST_F(CostCacheTest, AnAreaGathersTheBuildingsInItsBoxAndWithinTheRadiusInListOrder)
{
    // Distance 5 from the centre, well inside. It is of another kingdom than the corner castle,
    // and both are gathered: the area does not ask whose building it is.
    xEntity::eEntity* near = Castle("north", 3.0f, 4.0f);
    Castle("south", 30.0f, 0.0f);
    // In the box, beyond the radius.
    Castle("south", 9.0f, 9.0f);
    // The squared distance is 49 + 49 = 98, just under 100. The castle at (9, 9) passes the same
    // box but has 162.
    xEntity::eEntity* corner = Castle("south", -7.0f, 7.0f);
    // Within the radius on the ground, above the box.
    Castle("south", 1.0f, 1.0f, "castle", 11.0f);
    // The leading null shows that the gathering appends and leaves earlier entries in place.
    std::vector<xEntity::eEntity*> found{nullptr};
    Game::Magic::GatherEntitiesInArea(Vec3(0.0f, 0.0f, 0.0f), 10.0f, found);
    EXPECT_EQ(found, (std::vector<xEntity::eEntity*>{nullptr, near, corner}));
}

// A unit cube's hull of 40 outline points: its eight corners, then the
// first corner again, but for one point lifted to the height.
xTraceable::eObject* LiftedHull(size_t lifted, float height)
{
    xTest::ePolyData data;
    // The 40 is the number of points that follow and has to agree with the loop below.
    data.Word(0).Tag("VERT").Word(40);
    for (size_t k = 0; k < 40; ++k) {
        // The bits of the corner number are its coordinates: corner 5, binary 101, is (1, 0, 1).
        // From point 8 on, the points repeat corner 0.
        const size_t corner = k < 8 ? k : 0;
        data.Float(float(corner & 1)).Float(float((corner >> 1) & 1));
        // Lifting replaces the height alone. Point 29 at height 10 becomes (0, 0, 10), directly
        // above corner 0.
        data.Float(k == lifted ? height : float((corner >> 2) & 1));
    }
    const std::vector<uint16_t> triangles = xTest::WoundTriangles();
    data.Tag("INDX").Word(uint32_t(triangles.size()));
    for (const uint16_t index : triangles)
        data.Half(index);
    data.Tag("SIDE").Word(12);
    // The cube's 12 triangles are numbered in pairs: triangles 0 and 1 get side 1, and 10 and 11
    // get side 6.
    for (int k = 0; k < 12; ++k)
        data.bytes.push_back(uint8_t(1 + k / 2));
    auto* hull = new xTest::eLoadable;
    hull->LoadBytes(data);
    return hull;
}

TEST_F(CostCacheTest, AVolumeReachesTheBoxOnlyThroughItsFirstThirtyPoints)
{
    // The circle lies high above the castle: only a lifted point reaches
    // into its box, and the castle stands within the radius on the ground.
    const Vec3 centre(0.0f, 0.0f, 9.5f);
    // With radius 2 around height 9.5 the box spans 7.5 to 11.5, so a point lifted to 10 is inside
    // and an unlifted cube is far below. Indices count from zero: 29 is the thirtieth point. In
    // the last row, index 8 of the second hull is the castle's 40 + 9 = 49th point and is still
    // seen, so the limit of thirty applies to one volume, not to the whole castle.
    const struct {
        const char* what;
        std::vector<size_t> lifted;  // one hull per entry
        bool found;
    } cases[] = {{"the thirtieth point", {29}, true},
                 {"the thirty-first point", {30}, false},
                 {"the last point", {39}, false},
                 {"a second hull's ninth point, the castle's forty-ninth", {39, 8}, true}};
    for (const auto& c : cases) {
        xEntity::eEntity* castle = Castle("north", 0.0f, 0.0f);
        if (!castle->RootBone())
            castle->CreateSkeleton();
        for (const size_t lifted : c.lifted) {
            auto* generic = new xEntity::eVolumeGeneric;
            generic->Shape(LiftedHull(lifted, 10.0f));
            xEntity::VolumeAdd(castle, new xEntity::eVolume(generic))->Update();
            // Gives up the reference held here since the new above; the volume built from the
            // shape goes on using it.
            ReleaseReference(generic);
        }
        // Checks the premise of the test: the repeated points must not be merged. If they were,
        // the indices in the table would no longer mean the thirtieth or thirty-first point.
        ASSERT_EQ(xEntity::Volumes(castle)->BoundaryPoints().size(), 40 * c.lifted.size()) << c.what;
        std::vector<xEntity::eEntity*> found;
        Game::Magic::GatherEntitiesInArea(centre, 2.0f, found);
        EXPECT_EQ(found, c.found ? std::vector<xEntity::eEntity*>{castle} : std::vector<xEntity::eEntity*>{})
            << c.what;
        // Empties the observer so that this round's castle, which stands at the same place, does
        // not turn up in the next round.
        Game::BuildingObserver::Get()->Init();
    }
}

// Units of three kingdoms, past what the units observer walks whole, some
// of them grown (a wider radius of their own).
class GatherTest : public ::testing::Test {
protected:
    // Kingdom, scale and place are set before the spawn, so the unit enters the scene with its
    // final values. Scales above 1 widen the unit's own radius.
    xEntity::eEntity* Unit(const char* kingdom, float x, float y, float scale)
    {
        xEntity::eEntity* unit = scene.Entity({"unit", "entitynationality"}, false);
        Homeland(unit, kingdom);
        unit->Scale(scale);
        const Vec3 at(x, y, 0.0f);
        unit->SetPlacement(&at, nullptr);
        unit->Spawn();
        return unit;
    }
    // A small number generator with a fixed start, so a failing layout comes back on the next run.
    // The result lies from -side / 2 up to just below side / 2.
    float Next(float side)
    {
        // The multiplication is meant to overflow: unsigned arithmetic wraps at 32 bits.
        state = state * 1664525u + 1013904223u;
        // Dropping 8 bits leaves 24, which a float holds exactly. A shifted value of 4194304 gives
        // 0.25, and with side 120 that becomes (0.25 - 0.5) * 120 = -30.
        return (float(state >> 8) / float(1u << 24) - 0.5f) * side;
    }
    // Runs the same gathering by place or, with walked set, by going through the lists whole. The
    // switch sits on the shared observer and is put back to false, so later calls are not
    // affected.
    static std::vector<xEntity::eEntity*> Gathered(const Vec3& centre, float radius, bool walked)
    {
        Game::UnitsObserver& observer = *Game::UnitsObserver::Get();
        Game::xInternal::WalkWholeLists(observer, walked);
        std::vector<xEntity::eEntity*> found;
        Game::Magic::GatherEntitiesInArea(centre, radius, found);
        Game::xInternal::WalkWholeLists(observer, false);
        return found;
    }

    ExtenderScene scene;
    uint32_t state = 12345u;
};

TEST_F(GatherTest, TheUnitsGatheredByPlaceAreThoseAWalkOfTheListsGathersInItsOrder)
{
    // The kingdoms are added in another order than the units are made below. An order taken merely
    // from spawning can thus differ from that of the lists.
    for (const char* name : {"north", "south", "east"})
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
    std::vector<xEntity::eEntity*> units;
    // 360 units in all. Those with i divisible by 10 are grown, 12 in each kingdom, so a search
    // that assumed one radius for everybody could miss some.
    for (int i = 0; i < 120; ++i)
        for (const char* kingdom : {"south", "north", "east"})
            units.push_back(Unit(kingdom, Next(120.0f), Next(120.0f), i % 10 == 0 ? 6.0f : 1.0f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Besides ordinary circles the list has a zero and a negative radius, one far larger than the
    // field, an infinite one and one that is not a number. The two ways must agree on these as
    // well.
    const struct {
        float x;
        float y;
        float radius;
    } circles[] = {{0.0f, 0.0f, 10.0f},  {30.0f, -20.0f, 5.0f}, {0.0f, 0.0f, 0.0f}, {-40.0f, 40.0f, 25.0f},
                   {10.0f, 10.0f, -8.0f}, {0.0f, 0.0f, 1.0e6f}, {0.0f, 0.0f, inf},  {0.0f, 0.0f, nan}};
    size_t total = 0;
    const auto compare = [&](const char* when) {
        for (const auto& c : circles) {
            const Vec3 centre(c.x, c.y, 0.0f);
            const std::vector<xEntity::eEntity*> found = Gathered(centre, c.radius, false);
            // Vector equality covers the order too, not just which units were found.
            EXPECT_EQ(found, Gathered(centre, c.radius, true)) << when << " " << c.x << " " << c.radius;
            total += found.size();
        }
    };
    compare("as spawned");
    // Moved and grown after the units were filed by place.
    for (size_t i = 0; i < units.size(); i += 7) {
        const Vec3 at(Next(120.0f), Next(120.0f), 0.0f);
        units[i]->SetPlacement(&at, nullptr);
    }
    // Starts at 3 and steps by 11, so this mostly picks other units than the move above, with some
    // in both groups. Growth without a move must be noticed as well.
    for (size_t i = 3; i < units.size(); i += 11)
        units[i]->Scale(8.0f);
    compare("moved and grown");
    // Guards against both ways agreeing on empty lists. The circle of radius 1e6 alone brings 360
    // units in each of the two comparisons, 720 together, and the other circles have to lift the
    // total above that.
    EXPECT_GT(total, 2 * units.size()) << "the large circles hold every unit";
}

}  // namespace
