// Casting: whom a spell touches, what a damage or heal does through the
// target's defence, a dry run, a spell that needs no targets, and the gold
// a cast asks of the casting kingdom.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../ai/walk_world.h"
#include "../support/event_recorder.h"
#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "../support/notice_probe.h"
#include "../support/spell_table.h"
#include "game/buildings/buildings_observer.h"
#include "game/buildings/buildings_building.h"
#include "game/death/death_unit_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gui/gui_spell_cast_user_action.h"
#include "game/magic/magic_missile.h"
#include "game/magic/magic_rpg_module.h"
#include "game/magic/magic_spell_book.h"
#include "game/magic/magic_spell_cast.h"
#include "game/magic/magic_spell_cast_context.h"
#include "game/multiplayer/multiplayer_user_action_record.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "game/world/world_player_manager.h"
#include "game/world/world_hits.h"
#include "support/sdl_text.h"
#include "tests/support/console_capture.h"

namespace {

using Game::Diplomacy;

// Counts occurrences that do not overlap: each search resumes after the last match, so "aa" is
// found once in "aaa". The part must not be empty, or the position would never advance.
size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

using Game::KingdomDescriptor;
using Game::Magic::eDamageKind;
using Game::Magic::eTargetKind;
using Game::Magic::SpellCastContext;

// Records the entity of each health-fell event sent while it exists. Events whose data is of
// another type are passed over by the cast.
struct HealthFell : eEventable {
    HealthFell() { SetHandler(Game::Magic::kSpellHealthFell); }
    void HandleEvent(eEvent& event) override
    {
        if (const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data()))
            entities.push_back(data->entity);
    }
    std::vector<xEntity::eEntity*> entities;
};

// North at war with south, allied with east.
class SpellCastTest : public ::testing::Test {
protected:
    // The global objects come first, as the kingdom list and the diplomacy are fetched from them;
    // the kingdoms are added before relations between them are set. The relation between south and
    // east is left unset.
    SpellCastTest()
    {
        Game::Application::Instance().CreateGlobalObjects();
        for (const KingdomDescriptor* kingdom : {&north, &south, &east})
            Game::Kingdoms::Get()->AddKingdom(*kingdom);
        Diplomacy::Get()->SetRelation(north, south, Diplomacy::enemy);
        Diplomacy::Get()->SetRelation(north, east, Diplomacy::ally);
    }

    // A unit of the kingdom with health 200 of 200 and the defence for
    // every kind.
    xEntity::eEntity* Unit(const char* kingdom, float defence = 0.0f)
    {
        // Created without being spawned, so that the probe and the kingdom are in place before
        // Spawn runs.
        xEntity::eEntity* unit =
            scene.Entity({"unit", "health", "level", "test_rpg", "ideath.unitdeath", "entitynationality"}, false);
        probes[unit] = NoticeProbe::On(unit);
        Homeland(unit, kingdom);
        unit->Spawn();
        // Health and defences are written after Spawn, so they replace whatever the unit got by
        // then. All three damage kinds get the same defence, which makes a test's result
        // independent of the kind it uses.
        Game::Health::Get(unit)->SetValue({200.0f, 0.0f, 200.0f}, true);
        for (int kind = 0; kind < 3; ++kind)
            Game::RPGModule::Get(unit)->cash.SetDefence(kind, defence, nullptr, false);
        return unit;
    }
    static float Health(xEntity::eEntity* unit) { return Game::Health::Get(unit)->Current(); }
    // Works only for entities made by Unit; at() throws for any other.
    NoticeProbe& Probe(xEntity::eEntity* unit) { return *probes.at(unit); }
    // The result is dereferenced unchecked, so the name must be in a SpellTable that is still
    // alive in the test.
    static const Game::Magic::Spell& Spell(const char* name)
    {
        return *Game::Magic::SpellBook::FindSpellDescription(eTag(name));
    }
    // Sets the gold and hands back the kingdom, so a test can watch the balance afterwards. The
    // kingdom must be one of those the constructor added.
    Game::Kingdom& Gold(const KingdomDescriptor& kingdom, float gold)
    {
        Game::Kingdom* found = Game::Kingdoms::Get()->FindKingdom(kingdom);
        found->SetGold(gold);
        return *found;
    }

    // Declared before the scene, so it is recording while the scene is built and is destroyed
    // after it.
    ReportRecorder reports;
    ExtenderScene scene;
    std::map<xEntity::eEntity*, NoticeProbe*> probes;
    const KingdomDescriptor north{eTag("north")};
    const KingdomDescriptor south{eTag("south")};
    const KingdomDescriptor east{eTag("east")};
};

// Each row gives a defence, a signed strength (negative wounds, positive heals), the health
// expected from a start of 200, and how many notices of each sort go out. At defence 50 a strength
// of -100 costs 45 health, and at 500 nothing gets through and nothing is told. A blow that kills
// stops at 0 health and sends the exhausted notice in place of the damage one, while the
// health-fell event goes out as well.
TEST_F(SpellCastTest, AHealthChangeGoesThroughTheDefenceAndTellsTheTarget)
{
    const struct {
        const char* label;
        float defence;
        float strength;
        float health;
        size_t damages;
        size_t exhausted;
        size_t fell;
    } cases[] = {
        {"damage, no defence", 0.0f, -100.0f, 100.0f, 1, 0, 1},
        {"damage, defence 50", 50.0f, -100.0f, 200.0f - 45.0f, 1, 0, 1},
        {"damage, defence 500", 500.0f, -100.0f, 200.0f, 0, 0, 0},
        {"a change too small", 0.0f, -0.000001f, 200.0f, 0, 0, 0},
        // Any change a survivor feels is told, a heal as well.
        {"a heal at the limit", 0.0f, 30.0f, 200.0f, 1, 0, 0},
        {"a dying target", 0.0f, -300.0f, 0.0f, 0, 1, 1},
    };
    for (const auto& c : cases) {
        xEntity::eEntity* unit = Unit("south", c.defence);
        // Made after the unit and anew for each case, so neither the health set in Unit nor
        // earlier cases are counted.
        HealthFell fell;
        Game::Magic::ApplyHealthChange(eDamageKind::Magic, c.strength, unit);
        EXPECT_NEAR(Health(unit), c.health, 1e-3f) << c.label;
        EXPECT_EQ(Probe(unit).damages.size(), c.damages) << c.label;
        EXPECT_EQ(Probe(unit).exhausted.size(), c.exhausted) << c.label;
        EXPECT_EQ(fell.entities.size(), c.fell) << c.label;
    }
    // The share through a defence is the hits' own.
    xEntity::eEntity* armoured = Unit("south", 120.0f);
    // Uses another damage kind than the table above and takes the expected share from the function
    // that hits use, instead of a fixed number.
    Game::Magic::ApplyHealthChange(eDamageKind::Distance, -100.0f, armoured);
    EXPECT_NEAR(Health(armoured), 200.0f - 100.0f * Game::ResistanceFactor(120.0f), 1e-3f);
    // A heal after a wound.
    Game::Magic::ApplyHealthChange(eDamageKind::Magic, 10.0f, armoured);
    // The heal adds its full 10 whatever the defence of 120: 200 less the wound, plus 10.
    EXPECT_NEAR(Health(armoured), 210.0f - 100.0f * Game::ResistanceFactor(120.0f), 1e-3f);
    // Without an RPG module the whole damage.
    xEntity::eEntity* bare = scene.Entity({"health"});
    Game::Health::Get(bare)->SetValue({200.0f, 0.0f, 200.0f}, true);
    Game::Magic::ApplyHealthChange(eDamageKind::Magic, -100.0f, bare);
    EXPECT_NEAR(Health(bare), 100.0f, 1e-3f);
}

TEST_F(SpellCastTest, ADamageSpellTouchesOnlyTheValidTargetsAndAsksForTheGold)
{
    // "bolt" costs 50 and strikes enemies; "mend" names no cost and heals friends. The table has
    // to outlive every look-up in the test.
    const SpellTable spells(SpellNode("bolt", "cost_money=\"50\"",
                                      "<conditions target=\"enemy\"/>"
                                      "<Blocks><DamageBlock><f_strength>100</f_strength></DamageBlock></Blocks>") +
                            SpellNode("mend", "",
                                      "<conditions target=\"friend\"/>"
                                      "<Blocks><HealBlock><f_strength>20</f_strength></HealBlock></Blocks>"));
    xEntity::eEntity* enemy = Unit("south");
    xEntity::eEntity* ally = Unit("east");
    xEntity::eEntity* own = Unit("north");
    xEntity::eEntity* sheltered = Unit("south");
    // Sits inside a building, which makes it invalid even for the kind Any, and later even for a
    // spell aimed at enemies.
    Game::Extender<Game::Unit>(sheltered)->inBuilding = true;

    // Seen from north: Caster accepts its own units but not an ally's, Friend accepts both, and
    // Enemy accepts neither. A living enemy is no Grave target, and a null entity is simply
    // invalid.
    const struct {
        xEntity::eEntity* entity;
        eTargetKind kind;
        bool valid;
    } targets[] = {{enemy, eTargetKind::Enemy, true},   {ally, eTargetKind::Enemy, false},
                   {own, eTargetKind::Caster, true},    {ally, eTargetKind::Caster, false},
                   {ally, eTargetKind::Friend, true},   {own, eTargetKind::Friend, true},
                   {sheltered, eTargetKind::Any, false}, {enemy, eTargetKind::Grave, false},
                   {nullptr, eTargetKind::Any, false}};
    for (const auto& t : targets)
        EXPECT_EQ(Game::Magic::IsValidTarget(t.entity, north, t.kind, {}), t.valid)
            << Game::Magic::TargetKindName(t.kind);
    // A filter passes an entity without classes and asks one with them.
    Game::StackArray<eTag, Game::Magic::Spell::kClasses> orcs;
    orcs.TryPushBack(eTag("orc"));
    EXPECT_TRUE(Game::Magic::IsValidTarget(enemy, north, eTargetKind::Enemy, orcs));
    // Unlike the units above, this one has the entityclasses extender, so the filter has something
    // to ask.
    xEntity::eEntity* human = scene.Entity({"ideath.unitdeath", "entitynationality", "entityclasses"}, false);
    Homeland(human, "south");
    human->Spawn();
    Game::Extender<Game::EntityClasses>(human)->Add(eTag("human"));
    EXPECT_FALSE(Game::Magic::IsValidTarget(human, north, eTargetKind::Enemy, orcs));
    // One matching class is enough: the entity is still "human", which the filter does not list.
    Game::Extender<Game::EntityClasses>(human)->Add(eTag("orc"));
    EXPECT_TRUE(Game::Magic::IsValidTarget(human, north, eTargetKind::Enemy, orcs));

    SpellCastContext cast(north, 0, Vec3(0.0f, 0.0f, 0.0f));
    // The two targets that must be skipped come first, so passing over them must not end the cast
    // before it reaches the enemy.
    cast.targets = {ally, sheltered, enemy};
    Game::Kingdom& gold = Gold(north, 40.0f);
    EXPECT_FALSE(Spell("bolt").CanCast(cast)) << "40 gold";
    // Cast makes the same check as CanCast: it returns false and leaves the health alone when 40
    // gold faces a cost of 50.
    EXPECT_FALSE(Spell("bolt").Cast(cast, nullptr));
    EXPECT_EQ(Health(enemy), 200.0f);
    // Exactly the cost is enough.
    gold.SetGold(50.0f);
    EXPECT_TRUE(Spell("bolt").Cast(cast, nullptr));
    EXPECT_EQ(Health(enemy), 100.0f);
    EXPECT_EQ(Health(sheltered), 200.0f);
    EXPECT_EQ(Health(ally), 200.0f);
    // The caller charges the cost.
    EXPECT_EQ(gold.Get(0), 50.0f);

    // A dry run only looks.
    Game::Magic::CollectPreview preview;
    // The cast still reports success, but the enemy stays at the 100 health left by the real cast.
    preview.dryRun = true;
    EXPECT_TRUE(Spell("bolt").Cast(cast, &preview));
    EXPECT_EQ(Health(enemy), 100.0f);

    // No target of the kind: not castable.
    SpellCastContext none(north, 0, Vec3(0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(Spell("mend").CanCast(none));
    none.targets = {enemy, own};
    // Wounds the caster's own unit first, since a heal at full health would not show. With no
    // defence it falls from 200 to 150, and "mend" brings it to 170.
    Game::Magic::ApplyHealthChange(eDamageKind::Magic, -50.0f, own);
    EXPECT_TRUE(Spell("mend").Cast(none, nullptr));
    EXPECT_EQ(Health(own), 170.0f);
    EXPECT_EQ(Health(enemy), 100.0f);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
}

TEST_F(SpellCastTest, AGraveSpellTakesTheBuriedFriendAndNoLivingOne)
{
    xEntity::eEntity* living = Unit("east");
    xEntity::eEntity* buried = Unit("east");
    xEntity::eEntity* fading = Unit("north");
    xEntity::eEntity* enemy = Unit("south");
    // All three die and get a named grave, so what sets them apart below is only their phase and
    // their kingdom.
    for (xEntity::eEntity* dead : {buried, fading, enemy}) {
        Game::NC_Die().Send(dead);
        Game::Extender<Game::UnitDeath>(dead)->GraveName("grave_human");
    }
    // The phases are set by hand instead of waiting for time to pass. The ally and the enemy are
    // in the grave phase, the caster's own unit is still in putrefaction.
    Game::Extender<Game::UnitDeath>(buried)->SetPhase(Game::DP_GraveAlive);
    Game::Extender<Game::UnitDeath>(enemy)->SetPhase(Game::DP_GraveAlive);
    Game::Extender<Game::UnitDeath>(fading)->SetPhase(Game::DP_UnitPutrefaction);
    // A Grave target must be dead, in the grave phase and friendly: "living" fails the first,
    // "fading" the second and "enemy" the third. A buried friend no longer counts as Friend or
    // even as Any.
    const struct {
        xEntity::eEntity* entity;
        eTargetKind kind;
        bool valid;
    } cases[] = {{buried, eTargetKind::Grave, true},   {living, eTargetKind::Grave, false},
                 {fading, eTargetKind::Grave, false},  {enemy, eTargetKind::Grave, false},
                 {buried, eTargetKind::Friend, false}, {buried, eTargetKind::Any, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Game::Magic::IsValidTarget(c.entity, north, c.kind, {}), c.valid)
            << Game::Magic::TargetKindName(c.kind);
}

TEST_F(SpellCastTest, ASpellOfAnyTargetNeedsNoTargetsAndSetsTheKingdomsGoldMultiplier)
{
    // The conditions give no target, which leaves the spell on the kind Any, and an empty target
    // list is then enough to cast it.
    const SpellTable spells(
        SpellNode("blessing", "", "<conditions culldownTime=\"30\"/>"
                                  "<Blocks><BldMoneyPercentMulti><f_percent>40</f_percent></BldMoneyPercentMulti></Blocks>"));
    Game::Kingdom& gold = Gold(north, 0.0f);
    const SpellCastContext cast(north, 0, Vec3(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Spell("blessing").Cast(cast, nullptr));
    // The multiplier holds the percent as written, 40, not a factor such as 1.4.
    EXPECT_EQ(gold.GetGoldMultiplier(), 40.0f);
    // No kingdom: castable, nothing to multiply.
    EXPECT_TRUE(Spell("blessing").Cast(SpellCastContext(), nullptr));
}

TEST_F(SpellCastTest, TheCastActionChargesTheIssuersKingdomByThePointAndRefusesAnyOther)
{
    // The base cost is 100, scaled by distance to the castle class named in cost_dependees; the
    // range from 0 to 10 has the factor 0.5. The aimed point (3, 4) is 5 from the origin, so the
    // price comes to 100 * 0.5 = 50.
    const SpellTable spells(SpellNode("quake", "cost_money=\"100\"",
                                      "<conditions target=\"enemy\" area=\"5\"/>"
                                      "<Blocks><DamageBlock><f_strength>100</f_strength></DamageBlock></Blocks>"
                                      "<cost_dependees><s_a>castle</s_a></cost_dependees>"),
                            RangeNode(0, 10, 0.5f));
    // Init comes before the castle is added, and the castle gets its kingdom, its class and its
    // finished state before the observer takes it.
    Game::BuildingObserver::Get()->Init();
    xEntity::eEntity* castle = scene.Entity({"entitynationality", "entityclasses", "building"});
    Homeland(castle, "north");
    Game::Extender<Game::EntityClasses>(castle)->Add(eTag("castle"));
    Game::Extender<Game::Building>(castle)->in_build = false;
    Game::BuildingObserver::Get()->Add(castle);
    Game::PlayerManager& players = *Game::PlayerManager::Get();
    // The current player belongs to north, so north is the issuer that the casts recorded below
    // are checked against.
    players.SetCurrentPlayer(players.CreatePlayer("Ann", north));
    Game::Kingdom& gold = Gold(north, 1000.0f);
    xEntity::eEntity* enemy = Unit("south");

    SpellCastContext aimed(north, 0, Vec3(3.0f, 4.0f, 0.0f));
    aimed.targets = {enemy};
    // The issuer's own factor is not taken: the applying side prices again.
    const Game::Ui::SpellCastUserAction action(eTag("quake"), aimed, 7.0f);
    // Each cast made tells the spell's name; a refused one tells nothing.
    EventRecorder<Game::Ui::SpellCastedEvent> casted(Game::Ui::EVENT_SPELL_CASTED);
    // Recording and rebuilding carry the action through its stored form. The factor 7 survives
    // that trip, so its absence from the price is a decision made when the action is executed.
    const Game::UserActionRecord record = Game::RecordUserAction(action);
    EXPECT_EQ(record.className, "SpellCastUserAction");
    const auto rebuilt = Game::RebuildUserAction(record);
    ASSERT_NE(rebuilt, nullptr);
    // A cast to a reference throws when the rebuilt action is of another class, so the fields
    // below are read only from the right one.
    const auto& read = dynamic_cast<const Game::Ui::SpellCastUserAction&>(*rebuilt);
    EXPECT_EQ(read.spell, eTag("quake"));
    EXPECT_EQ(read.costFactor, 7.0f);
    // After the rebuild the target is still an id; it becomes an entity only later.
    EXPECT_EQ(read.context.targetIds.size(), 1u);
    EXPECT_TRUE(Game::ExecuteUserActionRecord(record));
    // 1000 - 50. Had the issuer's factor been used, the cost would have been 700 and 300 would be
    // left.
    EXPECT_EQ(gold.Get(0), 950.0f);
    EXPECT_EQ(Health(enemy), 100.0f);
    ASSERT_TRUE(reports.lines.empty()) << reports.lines.front();
    ASSERT_EQ(casted.records.size(), 1u);
    EXPECT_EQ(casted.records[0].spell, "quake");

    // A cast in another kingdom's name, and one the kingdom cannot pay.
    SpellCastContext forged(south, 0, Vec3(3.0f, 4.0f, 0.0f));
    forged.targets = {enemy};
    // South can afford the cast, so a lack of gold cannot be what stops it.
    Gold(south, 1000.0f);
    // True here does not mean that the spell was cast: this record and the unaffordable one below
    // both return true. The refusal shows in the report, the unchanged health and the missing
    // event.
    EXPECT_TRUE(Game::ExecuteUserActionRecord(Game::RecordUserAction(Game::Ui::SpellCastUserAction(eTag("quake"), forged))));
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0],
              "Gui/SpellCastUserAction(0) : the cast of \"quake\" names the kingdom \"south\", not the issuer's");
    // Below the price of 50, so the record that worked before is now refused. The gold stays at
    // 40, the health stays at the 100 left by the first cast, and the event count stays at one
    // over both refusals.
    gold.SetGold(40.0f);
    EXPECT_TRUE(Game::ExecuteUserActionRecord(record));
    EXPECT_EQ(gold.Get(0), 40.0f);
    EXPECT_EQ(Health(enemy), 100.0f);
    EXPECT_EQ(casted.records.size(), 1u);
}

// A building of the kingdom with a cash machine that takes the taxers' card.
xEntity::eEntity* Payer(ExtenderScene& scene, const char* kingdom, std::unique_ptr<Game::Utils::CashMachine> machine,
                        const char* kind)
{
    // The building observer must be initialised before this is called, since the building is added
    // to it at the end, once its kingdom, class and state are set.
    xEntity::eEntity* building =
        scene.Entity({"entitynationality", "entityclasses", "building", "ideath.buildingdeath"});
    Homeland(building, kingdom);
    Game::Extender<Game::EntityClasses>(building)->Add(eTag(kind));
    // The card is set up while the machine is still held here; the next step moves it into the
    // building, which owns it from then on.
    machine->Accept(Game::Utils::CashCard::kTax, eTag("citizen_taxer"));
    Game::Extender<Game::Building>(building)->SetCashMachine(std::move(machine));
    // Standing: a spawned building begins as a construction site.
    Game::Extender<Game::Building>(building)->in_build = false;
    Game::BuildingObserver::Get()->Add(building);
    return building;
}

TEST_F(SpellCastTest, AnExtortionPaysTheCastersCastleWhereverItStandsAndADryRunOnlyCounts)
{
    // The 20 percent is the part lost on the way, not the part taken.
    const SpellTable spells(SpellNode("magic_extortion", "",
                                      "<Blocks><CollectMoneyOffPercent><f_percent>20</f_percent></CollectMoneyOffPercent>"
                                      "</Blocks>"));
    Game::BuildingObserver::Get()->Init();
    auto treasury = std::make_unique<Game::Utils::CastleCashMachine>();
    // Bound to north before it is handed over, so what the castle receives ends up in that
    // kingdom's gold.
    treasury->Bind(north);
    Payer(scene, "north", std::move(treasury), "castle");
    std::vector<xEntity::eEntity*> houses;
    // Two houses of south with 100 tax each, 200 in all.
    for (int i = 0; i < 2; ++i) {
        houses.push_back(Payer(scene, "south", std::make_unique<Game::Utils::DefaultCashMachine>(), "house"));
        Game::Building::GetCashMachine(houses.back())->GetAccount(Game::Utils::CashCard::kTax)->Set(0, 100.0f);
    }
    const auto tax = [&](size_t i) {
        return Game::Building::GetCashMachine(houses[i])->GetAccount(Game::Utils::CashCard::kTax)->Get(0);
    };
    Game::Kingdom& gold = Gold(north, 10.0f);
    SpellCastContext cast(north, 0, Vec3(0.0f, 0.0f, 0.0f));
    cast.targets = houses;

    Game::Magic::CollectPreview preview;
    preview.dryRun = true;
    EXPECT_TRUE(Spell("magic_extortion").Cast(cast, &preview));
    // The total is what the houses hold, 200; received is what would arrive after the loss, 200 *
    // 0.8 = 160. Neither the accounts nor the gold have moved.
    EXPECT_EQ(preview.total, 200.0f);
    EXPECT_EQ(preview.received, 160.0f);
    EXPECT_EQ(tax(0), 100.0f);
    EXPECT_EQ(gold.Get(0), 10.0f);

    // The castle is not among the targets: it is paid all the same.
    EXPECT_TRUE(Spell("magic_extortion").Cast(cast, nullptr));
    // The houses are emptied completely although only 160 arrives: 10 + 160 = 170.
    EXPECT_EQ(tax(0), 0.0f);
    EXPECT_EQ(tax(1), 0.0f);
    EXPECT_EQ(gold.Get(0), 170.0f);

    // A kingdom without a castle takes nothing.
    Game::Building::GetCashMachine(houses[0])->GetAccount(Game::Utils::CashCard::kTax)->Set(0, 100.0f);
    cast.caster = east;
    // A preview whose dryRun is left at its default. The cast succeeds and still counts the 100,
    // but with no castle to pay, nothing is received and the tax stays in the house.
    Game::Magic::CollectPreview looked;
    EXPECT_TRUE(Spell("magic_extortion").Cast(cast, &looked));
    EXPECT_EQ(looked.total, 100.0f);
    EXPECT_EQ(looked.received, 0.0f);
    EXPECT_EQ(tax(0), 100.0f);
}

TEST_F(SpellCastTest, AMagicMissileCastsItsSpellOncePerRecordAndItsShooterLearns)
{
    // The strength is 30, so one cast on a unit without defence leaves 170 of 200.
    const SpellTable spells(SpellNode("bolt", "cost_money=\"50\"",
                                      "<conditions target=\"enemy\"/>"
                                      "<Blocks><DamageBlock><f_strength>30</f_strength></DamageBlock></Blocks>"));
    Game::Kingdom& gold = Gold(north, 100.0f);
    xEntity::eEntity* tower = Unit("north");
    Game::Level::FromEntity(tower)->SetMaxLevel(100);
    std::vector<xEntity::eEntity*> enemies = {Unit("south"), Unit("south"), Unit("south")};
    xEntity::eEntity* entity = scene.Entity({"magicmissile"});
    auto* missile = Game::Extender<Game::Magic::MagicMissile>(entity);
    ASSERT_NE(missile, nullptr);
    EXPECT_STREQ(missile->Name(), "magicmissile");
    // Written with a capital while the table has "bolt": the spell is found whatever the case.
    missile->spellname = "Bolt";
    Game::HitRecords hits;
    // One record for each enemy, all with the same shooter, so the experience of the three casts
    // adds up on one tower.
    for (xEntity::eEntity* enemy : enemies) {
        Game::HitInfo hit;
        hit.archer = tower;
        hit.target = enemy;
        // Its own damage is never applied.
        hit.targetDamage = 1000.0f;
        hits.TryPushBack(hit);
    }
    missile->SetHits(hits);
    xTest::eConsoleCapture console;
    // Each record casts on its own target alone. If every cast reached all three enemies, each
    // would lose 90 and stand at 110 instead of 170.
    missile->OnHit();
    for (xEntity::eEntity* enemy : enemies)
        EXPECT_EQ(Health(enemy), 170.0f);
    // Three records bring 60 in all, 20 for each.
    EXPECT_EQ(Game::Level::FromEntity(tower)->Experience(), 60.0f);
    // The cost is not charged.
    EXPECT_EQ(gold.Get(0), 100.0f);
    EXPECT_EQ(Count(console.Text(), "magic missile hit!"), 3u);

    // A spell of no name in the table: a line per record and nothing else.
    missile->spellname = "nothing";
    // The records are still held after the first OnHit, so the second goes through the same three.
    // No health is lost and no experience gained for a spell that is not found.
    missile->OnHit();
    EXPECT_EQ(Count(console.Text(), "spell \"nothing\" was not found!"), 3u);
    EXPECT_EQ(Health(enemies[0]), 170.0f);
    EXPECT_EQ(Game::Level::FromEntity(tower)->Experience(), 60.0f);

    // The spell's name is kept with the missile.
    missile->spellname = "bolt";
    const std::string text = xTest::Written([&](auto& w) { missile->Store(w, nullptr); });
    EXPECT_NE(text.find("spellname \"bolt\""), std::string::npos) << text;
    Game::Magic::MagicMissile copy;
    // The copy takes over the hit records as well as the name: three entries, as set above.
    copy.MakeInstance(missile, 0);
    EXPECT_EQ(copy.spellname, "bolt");
    EXPECT_EQ(copy.damages.size(), 3u);
}

// A spawn spell asks only whether its point is free for the reference
// profile: no kingdom, no gold, no target.
class SpawnSpellTest : public WalkWorld {
protected:
    // Members are initialised before a constructor's body runs, so the spell table is already
    // built when the global objects are created.
    SpawnSpellTest() { Game::Application::Instance().CreateGlobalObjects(); }
    // The spell states a cost of 500 and an enemy target on purpose: the test casts it with no
    // gold and no targets, so neither condition may count for a spawn.
    const SpellTable spells{SpellNode("summon", "cost_money=\"500\"",
                                      "<conditions target=\"enemy\"/>"
                                      "<Blocks><UnitSpawn><s_name>NoSuchWolf</s_name></UnitSpawn></Blocks>")};
};

TEST_F(SpawnSpellTest, ASpawnSpellIsCastWhereThePointIsFreeWithoutGoldOrKingdom)
{
    const Game::Magic::Spell& summon = *Game::Magic::SpellBook::FindSpellDescription(eTag("summon"));
    const KingdomDescriptor north{eTag("north")};
    Game::Kingdoms::Get()->AddKingdom(north)->SetGold(0.0f);
    // A wall from (20, 20) to (24, 24). The point (22, 22) used below is in its middle, and (50,
    // 50) lies well clear of it.
    Box(Vec2(20, 20), Vec2(24, 24));
    const SpellCastContext open(north, 0, Vec3(50, 50, 0));
    // The point is free, yet without the reference profile there is nothing to test it against,
    // and the answer is no.
    EXPECT_FALSE(summon.CanCast(open)) << "no reference profile";
    // A copy of the walker's profile under the name the spell looks for. Only the name is changed,
    // and the profile list takes ownership.
    auto reference = std::make_unique<xPather::eProfile>(*foot);
    reference->Name("DONT_DELETE_MODIFY");
    xPather::eProfiles::Get().Add(std::move(reference));
    EXPECT_TRUE(summon.CanCast(open));
    // An empty kingdom descriptor does not hinder the cast, so only the point decides.
    EXPECT_TRUE(summon.CanCast(SpellCastContext(KingdomDescriptor(), 0, Vec3(50, 50, 0))));
    EXPECT_FALSE(summon.CanCast(SpellCastContext(north, 0, Vec3(22, 22, 0)))) << "in the wall";

    // A raw id that spawns nothing: told on the console, the cast goes on.
    xTest::eConsoleCapture console;
    // The cast returns true although nothing was spawned; success means that the spell was carried
    // out, not that an entity appeared.
    EXPECT_TRUE(summon.Cast(open, nullptr));
    EXPECT_NE(console.Text().find("Magic can't spawn entity with RawId=NoSuchWolf\""), std::string::npos)
        << console.Text();
    // The balance is still 0, so the cost of 500 was not taken here either.
    EXPECT_EQ(Game::Kingdoms::Get()->FindKingdom(north)->Get(0), 0.0f);
}

}  // namespace
