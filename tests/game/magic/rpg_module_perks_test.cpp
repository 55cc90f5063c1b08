// The RPG module's perks: instant, timed and periodic perks and what they
// leave, a perk applied again, immunities and the questions they answer,
// entering a building, the death wipe, item events told to the owner, the
// stored perks, and the reflected cash counting an edit once.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/notice_probe.h"
#include "../support/perk_table.h"
#include "../support/rpg_rows.h"
#include "../support/totals_probe.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/inventoryitems/inventoryitems_action_static_data.h"
#include "game/magic/magic_rpg_module.h"
#include "game/magic/magic_rpg_notify.h"
#include "game/units/units_entity_classes.h"
#include "scene/entity/entity_extender_registry.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "support/sdl_text.h"

namespace {

using Game::RPGModule;

// Runs perks on a live unit in a small scene and checks what they leave in the module's cash, its
// counters and the unit's health. The fixture's table supplies the perks, ApplyPerk puts them on
// the unit, and world->Step(100) advances time by a tenth of a second, so ten steps make one
// second. Changes that arrive as item events or edits are also recorded by the totals probe, whose
// list of codes, values and indices is compared in order. Several tests store a module as text and
// load it into a second unit to compare the two from then on.
class RpgModulePerksTest : public testing::Test {
protected:
    RpgModulePerksTest()
        : perks(Perk("timed", "<f_liveTime>10</f_liveTime><f_period>2</f_period>",
                     {Effect("meleeskill", "<f_value>5</f_value>")}) +
                Perk("hurt", "<f_liveTime>0</f_liveTime>", {Effect("healthchange", "<f_value>-20</f_value>")}) +
                Perk("flash", "<f_liveTime>0</f_liveTime>", {Effect("meleeskill", "<f_value>5</f_value>")}) +
                Perk("haste", "<f_liveTime>10</f_liveTime>", {Effect("speed", "<f_value>2</f_value>")}) +
                Perk("steady", "", {Effect("imunity2knockback")}) +
                Perk("test_knockback", "", {Effect("knockback"), Effect("fx", "<s_headFX>Dust</s_headFX>")}) +
                Perk("test_taunt", "", {Effect("taunted")}) +
                Perk("silence", "", {Effect("kicked"), Effect("fearless")}) +
                Perk("glow", "", {Effect("fx", "<s_headFX>Glow</s_headFX>")}) +
                Perk("regen", "<f_liveTime>10</f_liveTime><f_period>2</f_period>",
                     {Effect("healthchange", "<f_value>5</f_value>"), Effect("meleeskill", "<f_value>1</f_value>")}))
    {
        // Health is set to 100 of 100 after the unit exists, which gives the tests a known start
        // whatever the row of its type says.
        world->scene.GameMode(true);
        unit = world->Entity({"test_rpg", "health", "ideath", "totals_probe"});
        rpg = RPGModule::Get(unit);
        Game::Health::Get(unit)->SetValue({100.0f, 0.0f, 100.0f}, true);
        probe = static_cast<TotalsProbe*>(unit->ExtenderFind("totals_probe"));
    }
    // Reads the cash alone, without the row, so a unit with no perks gives 0.
    float Melee() const { return rpg->cash.GetDps(Game::kMeleeDamage); }

    // Declared before the scene and therefore destroyed after it: the units that hold perks go
    // first, while the table they came from still stands.
    PerkTable perks;
    std::optional<ExtenderScene> world{std::in_place};
    xEntity::eEntity* unit = nullptr;
    RPGModule* rpg = nullptr;
    TotalsProbe* probe = nullptr;
};

TEST_F(RpgModulePerksTest, InstantPerksLeaveOnlyWhatHasNoRemovalAndPeriodicOnesAddUpUntilTheyExpire)
{
    // A live time of 0 applies and ends the perk at once. The health change has no reverse and
    // stays, while the skill added by "flash" is taken back.
    rpg->ApplyPerk(eTag("hurt"));
    EXPECT_FLOAT_EQ(Game::Health::Get(unit)->Current(), 80.0f);
    rpg->ApplyPerk(eTag("flash"));
    EXPECT_EQ(Melee(), 0.0f);
    EXPECT_TRUE(rpg->perks.empty());

    rpg->ApplyPerk(eTag("timed"));
    EXPECT_EQ(Melee(), 5.0f);
    // The perk adds 5 when applied and 5 more each two seconds, so the value is 5 + 5 x (at / 2):
    // 10 after 2 seconds, 15 after 4 and 25 after 8.
    const std::vector<std::pair<int, float>> seen = {{2, 10.0f}, {4, 15.0f}, {8, 25.0f}};
    // Carried across both loops, so the times in the list count from the moment of applying and
    // not from the previous check.
    int second = 0;
    for (const auto& [at, melee] : seen) {
        for (; second < at; ++second)
            for (int quant = 0; quant < 10; ++quant)
                world->Step(100);
        EXPECT_EQ(Melee(), melee) << at;
    }
    // Runs a second past the live time of 10, which leaves quants for the expired perk to be freed
    // from pendingDeletion.
    for (; second < 11; ++second)
        for (int quant = 0; quant < 10; ++quant)
            world->Step(100);
    // Five periods in, then the expiry takes its 5 off once.
    EXPECT_EQ(Melee(), 25.0f);
    EXPECT_FALSE(rpg->HasPerk(eTag("timed")));
    EXPECT_TRUE(rpg->pendingDeletion.empty());
}

TEST_F(RpgModulePerksTest, APerkAppliedAgainOnlyRestartsItsTimer)
{
    rpg->ApplyPerk(eTag("haste"));
    // Six seconds pass, so 4 of the 10 would be left if the second application did not restart the
    // timer.
    for (int quant = 0; quant < 60; ++quant)
        world->Step(100);
    rpg->ApplyPerk(eTag("haste"));
    // Movement multiplies, so an effect applied twice would show 4 here.
    EXPECT_EQ(rpg->cash.GetMovement(), 2.0f);
    ASSERT_EQ(rpg->perks.size(), 1u);
    EXPECT_FLOAT_EQ(rpg->perks[0]->CurrentState().remove, 10.0f);
    rpg->RemovePerk(eTag("haste"));
    // The second removal finds nothing and must not divide the factor again: 2 / 2 gives 1, and
    // another division would give 0.5.
    rpg->RemovePerk(eTag("haste"));
    EXPECT_EQ(rpg->cash.GetMovement(), 1.0f);
    // Parked until the next quant, which switches the quant off again.
    EXPECT_EQ(rpg->pendingDeletion.size(), 1u);
    world->Step(100);
    EXPECT_TRUE(rpg->pendingDeletion.empty());
}

TEST_F(RpgModulePerksTest, ImmunitiesDecideWhatCanStillAffectTheUnit)
{
    EXPECT_TRUE(rpg->CanBeKnockedBack());
    // The unit starts with no immunity, so both answers are yes; "steady" later changes the first
    // and leaves the second alone.
    EXPECT_TRUE(rpg->CanBeTaunted());
    // Only an effect is no effect that matters.
    EXPECT_FALSE(rpg->CanBeAffectedBy(eTag("glow")));
    // A name the database does not hold answers no instead of failing.
    EXPECT_FALSE(rpg->CanBeAffectedBy(eTag("ghost")));
    rpg->ApplyPerk(eTag("steady"));
    EXPECT_FALSE(rpg->CanBeKnockedBack());
    EXPECT_TRUE(rpg->CanBeTaunted());
    // A perk the database lacks, and one left inert, leave nothing.
    rpg->ApplyPerk(eTag("ghost"));
    // Its knockback is blocked by "steady", and the fx effect left over is not enough to keep the
    // perk on the unit.
    rpg->ApplyPerk(eTag("test_knockback"));
    rpg->ApplyPerk(eTag("glow"));
    EXPECT_EQ(HeldPerks(unit), std::vector<eTag>{eTag("steady")});
    // The refused perks were not parked either, so there is nothing for the next quant to free.
    EXPECT_TRUE(rpg->pendingDeletion.empty());
}

TEST_F(RpgModulePerksTest, CountersAnswerTheMagicAndFearQuestionsAndDeathWipesEveryPerk)
{
    Game::UnitActions::ActionStaticData spell;
    // The mana cost is what makes an action count as magic here: the blow, which has none set,
    // goes through while the unit is silenced.
    spell.manaCost = 10.0f;
    Game::UnitActions::ActionStaticData blow;
    // One perk feeds two counters: "kicked" raises magicBlockers and "fearless" raises
    // fearlessCount.
    rpg->ApplyPerk(eTag("silence"));
    rpg->ApplyPerk(eTag("haste"));
    EXPECT_TRUE(rpg->IsMagicBlocked(spell));
    EXPECT_FALSE(rpg->IsMagicBlocked(blow));
    EXPECT_TRUE(rpg->IsFearless());
    // Set by hand and owed to no perk. The wipe must reset the counter itself, as removing the
    // perks one by one would leave it at 2.
    rpg->aiLocks = 2;
    // A quant on the living unit comes first, to show that the perks and the hand-set lock do not
    // set off the wipe by themselves.
    world->Step(100);
    EXPECT_EQ(rpg->perks.size(), 2u);
    // The result is checked after one more quant, once the unit has both heard of its death and
    // been stepped.
    Game::NC_Die().Send(unit);
    world->Step(100);
    EXPECT_TRUE(rpg->perks.empty());
    EXPECT_EQ(rpg->magicBlockers, 0);
    EXPECT_EQ(rpg->aiLocks, 0);
    EXPECT_EQ(rpg->fearlessCount, 0);
    EXPECT_EQ(rpg->cash.GetMovement(), 1.0f);
}

TEST_F(RpgModulePerksTest, ItemEventsChangeTheCashAndTellTheNewTotals)
{
    // A row factor other than 1 separates the two figures: the cash holds 1.2, while the owner is
    // told the total, 1.2 x 3 = 3.6.
    Game::Test::OwnRow(rpg).movement = 3.0f;
    Game::EffectorParams items;
    items.SetMovement(1.2f, rpg, true);
    items.SetDefence(Game::kMagicDamage, 4.0f, rpg, true);
    items.SetStrength(2.0f, rpg, true);
    EXPECT_FLOAT_EQ(rpg->cash.GetMovement(), 1.2f);
    using T = TotalsProbe::Told;
    // Three setters give four messages, because strength also feeds melee damage and is followed
    // by the new damage total.
    ASSERT_EQ(probe->told.size(), 4u);
    EXPECT_EQ(probe->told[0].code, 65);
    EXPECT_FLOAT_EQ(probe->told[0].value, 1.2f * 3.0f);
    EXPECT_EQ(probe->told[1], (T{67, 4.0f, 2}));
    EXPECT_EQ(probe->told[2], (T{60, 2.0f, 0}));
    EXPECT_EQ(probe->told[3], (T{66, rpg->GetDps(0), 0}));
    // A second movement item multiplies in once.
    items.SetMovement(1.2f * 1.5f, rpg, true);
    EXPECT_FLOAT_EQ(rpg->cash.GetMovement(), 1.8f);
}

TEST_F(RpgModulePerksTest, ARunOfChangesTellsWhatTheChangesOneByOneTell)
{
    using E = Game::EffectorChangeEvent;
    // The list also holds a defence index past the three damage kinds and a code outside the named
    // events. Both paths have to treat them alike.
    const std::vector<Game::EffectorChange> changes{
        {E::kStrength, 2.0f, 0},     {E::kStamina, 3.0f, 0},   {E::kIntellect, 1.5f, 0},
        {E::kMovement, 1.25f, 0},    {E::kDps, 4.0f, 1},       {E::kDefence, 9.0f, 5},
        {E::kFrequencyFactor, 0.5f, 0}, {E::kMaxMana, 6.0f, 0}, {7000212, 1.0f, 0},
    };
    // The unit of the fixture takes the changes singly and serves as the reference for the batch
    // below.
    for (const Game::EffectorChange& change : changes)
        rpg->AddChange(change.event, change.value, change.index);

    xEntity::eEntity* other = world->Entity({"test_rpg", "health", "ideath", "totals_probe"});
    // Same starting health as the fixture's unit, otherwise the comparison of the maximums at the
    // end would mean nothing.
    Game::Health::Get(other)->SetValue({100.0f, 0.0f, 100.0f}, true);
    RPGModule* batched = RPGModule::Get(other);
    batched->AddChanges(changes.data(), changes.size());

    const auto* heard = static_cast<const TotalsProbe*>(other->ExtenderFind("totals_probe"));
    // Compares codes, values, indices and order, so a batch that merged or reordered its messages
    // would fail.
    EXPECT_EQ(heard->told, probe->told);
    EXPECT_EQ(probe->told.size(), 10u);
    EXPECT_EQ(batched->cash.Current().defence, rpg->cash.Current().defence);
    EXPECT_EQ(batched->cash.GetMovement(), 1.25f);
    EXPECT_EQ(batched->cash.GetFrequencyFactor(), 0.5f);
    EXPECT_EQ(Game::Health::Get(other)->Value().max, Game::Health::Get(unit)->Value().max);

    // A unit none of whose extenders hears the totals still takes the
    // stamina into its maximum health.
    xEntity::eEntity* quiet = world->Entity({"test_rpg", "health", "ideath"});
    Game::Health::Get(quiet)->SetValue({100.0f, 0.0f, 100.0f}, true);
    // Read before the changes, because stamina in the cash adds to this total one for one.
    const float total = RPGModule::Get(quiet)->GetMaxHealth();
    // Passes the first two entries, strength 2 and stamina 3, which explains the 3 in the next
    // line.
    RPGModule::Get(quiet)->AddChanges(changes.data(), 2);
    EXPECT_EQ(Game::Health::Get(quiet)->Value().max, total + 3.0f);
    EXPECT_EQ(RPGModule::Get(quiet)->cash.GetStrength(), 2.0f);
}

TEST_F(RpgModulePerksTest, StoredPerksComeBackWithoutTheirEffectsAppliedTwice)
{
    rpg->ApplyPerk(eTag("haste"));
    rpg->ApplyPerk(eTag("silence"));
    for (int quant = 0; quant < 40; ++quant)
        world->Step(100);
    const std::string text = xTest::Written([&](auto& w) { rpg->Store(w, nullptr); });
    // Four of the ten seconds are gone, so about 6 are stored. The open end of the search text
    // leaves room for further digits.
    EXPECT_NE(text.find("{perks {perkinstance \"haste\" {remove 6"), std::string::npos) << text;
    // A perk without a live time is written without a remove entry.
    EXPECT_NE(text.find("{perkinstance \"silence\"}"), std::string::npos) << text;

    xEntity::eEntity* copy = world->Entity({"test_rpg", "ideath"});
    RPGModule* back = RPGModule::Get(copy);
    xTest::eTextReader reader(text);
    back->Load(reader.reader);
    EXPECT_EQ(HeldPerks(copy), (std::vector<eTag>{eTag("haste"), eTag("silence")}));
    // The stored cash already contains the factor 2, and the stored counter the one blocker.
    // Applying the perks again on load would give 4 and 2.
    EXPECT_EQ(back->cash.GetMovement(), 2.0f);
    EXPECT_EQ(back->magicBlockers, 1);
    EXPECT_FALSE(back->effectsPending);
    // A quant after loading must not apply the effects late, so the factor is checked a second
    // time.
    world->Step(100);
    EXPECT_EQ(back->cash.GetMovement(), 2.0f);
    // The scene steps both units, so their remaining times run down together and the texts stay
    // equal.
    EXPECT_EQ(xTest::Written([&](auto& w) { back->Store(w, nullptr); }),
              xTest::Written([&](auto& w) { rpg->Store(w, nullptr); }));
    // The perk ends after the time it had left.
    for (int quant = 0; quant < 60; ++quant)
        world->Step(100);
    EXPECT_EQ(HeldPerks(copy), std::vector<eTag>{eTag("silence")});
    EXPECT_EQ(back->cash.GetMovement(), 1.0f);
}

TEST_F(RpgModulePerksTest, AHeroWithATimedPerkAndAMovementItemIsStoredAndLoadedMidPerk)
{
    const auto quants = [&](int count) {
        for (int i = 0; i < count; ++i)
            world->Step(100);
    };
    xEntity::eEntity* hero = world->Entity({"test_rpg", "health", "ideath", "level", "test_entity_classes", "totals_probe"});
    Game::Extender<Game::EntityClasses>(hero)->Add(eTag("hero"));
    RPGModule* module = RPGModule::Get(hero);
    Game::Health* health = Game::Health::Get(hero);
    health->SetValue({50.0f, 0.0f, 100.0f}, true);
    auto* told = static_cast<TotalsProbe*>(hero->ExtenderFind("totals_probe"));
    // Drops whatever was told during setup, so that the count below covers the perk and the item
    // alone.
    told->told.clear();

    module->ApplyPerk(eTag("regen"));
    Game::EffectorParams items;
    items.SetMovement(1.5f, module, true);
    // The first period's worth arrives on applying: 50 + 5.
    EXPECT_FLOAT_EQ(health->Current(), 55.0f);
    // The item's change is the single message; the melee skill added by the perk is not told.
    ASSERT_EQ(told->told.size(), 1u);
    EXPECT_EQ(told->told[0], (TotalsProbe::Told{65, 1.5f, 0}));
    quants(50);
    // In 5 seconds the periods at 2 and 4 have passed: 55 + 2 x 5 = 65 health, and 1 + 2 = 3 melee
    // damage.
    EXPECT_FLOAT_EQ(health->Current(), 65.0f);
    EXPECT_EQ(module->cash.GetDps(Game::kMeleeDamage), 3.0f);
    const std::string mid = xTest::Written([&](auto& w) { module->Store(w, nullptr); });
    EXPECT_NE(mid.find("{perkinstance \"regen\" {remove 5"), std::string::npos) << mid;

    xEntity::eEntity* copy = world->Entity({"test_rpg", "health", "ideath", "level", "test_entity_classes"});
    Game::Extender<Game::EntityClasses>(copy)->Add(eTag("hero"));
    // Health belongs to another extender and is not in the module's text, so the copy gets the
    // current 65 by hand.
    Game::Health::Get(copy)->SetValue({65.0f, 0.0f, 100.0f}, true);
    RPGModule* loaded = RPGModule::Get(copy);
    xTest::eTextReader reader(mid);
    loaded->Load(reader.reader);
    // Storing straight after loading must give the same text, which also covers the time left
    // until the next period.
    EXPECT_EQ(xTest::Written([&](auto& w) { loaded->Store(w, nullptr); }), mid);
    EXPECT_FLOAT_EQ(loaded->GetMovement(), 1.5f);
    // The next period comes a second later on both.
    quants(10);
    EXPECT_FLOAT_EQ(Game::Health::Get(copy)->Current(), 70.0f);
    EXPECT_FLOAT_EQ(health->Current(), 70.0f);
    EXPECT_EQ(xTest::Written([&](auto& w) { loaded->Store(w, nullptr); }),
              xTest::Written([&](auto& w) { module->Store(w, nullptr); }));
    // Four seconds of its time are left: it ends there, its skill taken off once.
    quants(40);
    EXPECT_FALSE(loaded->HasPerk(eTag("regen")));
    EXPECT_FALSE(module->HasPerk(eTag("regen")));
    // Periods at 2, 4, 6, 8 and 10 seconds add 5 to the first 1, and the expiry takes 1 off.
    // Health gets the last two of them, 70 + 10, and keeps it.
    EXPECT_EQ(loaded->cash.GetDps(Game::kMeleeDamage), 5.0f);
    EXPECT_FLOAT_EQ(Game::Health::Get(copy)->Current(), 80.0f);
    EXPECT_EQ(xTest::Written([&](auto& w) { loaded->Store(w, nullptr); }),
              xTest::Written([&](auto& w) { module->Store(w, nullptr); }));
}

TEST_F(RpgModulePerksTest, AnEditOfTheReflectedCashCountsOnceAndIsTold)
{
    xRix::eValue value;
    xRix::Pack(4.0f, &value);
    // The path ends in "distance", which reaches the missile entry of the defence, index 1 in the
    // message expected below.
    ASSERT_TRUE(xRix::xService::Set(rpg, "cash/defence/distance", value, &typeid(float)));
    xRix::Pack(3.0f, &value);
    ASSERT_TRUE(xRix::xService::Set(rpg, "cash/strength", value, &typeid(float)));
    EXPECT_EQ(rpg->cash.GetDefence(Game::kMissileDamage), 4.0f);
    // An edit counted both as a write and as a change would give 6.
    EXPECT_EQ(rpg->cash.GetStrength(), 3.0f);
    using T = TotalsProbe::Told;
    const std::vector<T> expected = {{67, 4.0f, 1}, {60, 3.0f, 0}, {66, rpg->GetDps(0), 0}};
    EXPECT_EQ(probe->told, expected);
}

TEST_F(RpgModulePerksTest, AHeroSpawnedDrawsItsClassAndRestatesItsLevel)
{
    // Created unspawned, because the class has to be "hero" by the time Spawn decides whether to
    // draw.
    xEntity::eEntity* hero = world->Entity({"test_rpg", "level", "test_entity_classes", "notice_probe"}, false);
    Game::Extender<Game::EntityClasses>(hero)->Add(eTag("hero"));
    RPGModule* module = RPGModule::Get(hero);
    hero->Spawn();
    EXPECT_FALSE(module->randomizationPending);
    const NoticeProbe* notices = static_cast<const NoticeProbe*>(hero->ExtenderFind("notice_probe"));
    // One notice for level 1, so the level is restated once.
    EXPECT_EQ(notices->levels, (std::vector<std::pair<int, bool>>{{1, false}}));
    // A unit that is no hero draws nothing.
    xEntity::eEntity* plain = world->Entity({"test_rpg"});
    EXPECT_TRUE(RPGModule::Get(plain)->randomizationPending);
}

TEST_F(RpgModulePerksTest, APreviewShowsThePerksContributionsAlone)
{
    Game::EffectorParams params;
    // A value already in the target. The preview replaces it: 5 and not 3 + 5 = 8, and without any
    // periodic additions.
    params.SetDps(Game::kMeleeDamage, 3.0f, nullptr, false);
    RPGModule::PreviewPerk(params, eTag("timed"));
    EXPECT_EQ(params.GetDps(Game::kMeleeDamage), 5.0f);
    RPGModule::PreviewPerk(params, eTag("haste"));
    // The second preview clears what the first one left, so the same object can be used for one
    // perk after another.
    EXPECT_EQ(params.GetDps(Game::kMeleeDamage), 0.0f);
    EXPECT_EQ(params.GetMovement(), 2.0f);
    EXPECT_TRUE(rpg->perks.empty());
}

}  // namespace
