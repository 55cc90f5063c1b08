// The unit extender: its interaction lock, entering and leaving buildings,
// looted gold, its cards, its block and the events of its life.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/perk_table.h"
#include "../support/event_recorder.h"
#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "../support/notice_probe.h"
#include "game/ai/ai_safety_emitter.h"
#include "game/extenders/extenders_audible_property.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_describe.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "support/sdl_text.h"
#include "tests/support/console_capture.h"

namespace {

using Game::Unit;

// Counts lines that hold the piece, not its occurrences: a line with two copies of it still adds
// 1, and an empty list gives 0.
int Count(const strings& lines, const std::string& piece)
{
    int count = 0;
    for (const string& line : lines)
        count += line.find(piece) != std::string::npos;
    return count;
}

class UnitTest : public testing::Test {
protected:
    // Members are built in the order they are declared. The entity comes out of the scene and the
    // unit out of the entity, so changing the order would read a member before it is set.
    ExtenderScene scene;
    xEntity::eEntity* entity = scene.Entity({"unit"});
    Unit* unit = Game::Extender<Unit>(entity);
};

TEST_F(UnitTest, ASecondLockOrUnlockIsWrittenOnceAndChangesNothing)
{
    // Opened before the first lock, so that the messages of all four calls are counted.
    xTest::eConsoleCapture console;
    unit->LockInteract();
    unit->LockInteract();
    EXPECT_FALSE(unit->canInteract);
    // The lock is a flag and not a count. If two locks nested, this first unlock would not open
    // the unit, the second one would, and no complaint about a second unlock would be written.
    unit->UnlockInteract();
    unit->UnlockInteract();
    EXPECT_TRUE(unit->canInteract);
    EXPECT_EQ(Count(console.Lines(), "} try to lock interact twice."), 1);
    EXPECT_EQ(Count(console.Lines(), "} try to unlock interact twice."), 1);
    // Both complaints begin by describing the entity, so its prefix is met twice, once for the
    // lock and once for the unlock.
    EXPECT_EQ(Count(console.Lines(), "Entity {\"\", id " + std::to_string(unsigned(entity->Id()))), 2);
}

TEST_F(UnitTest, InsideABuildingAUnitIsLockedSilentAndSafeOnlyOnce)
{
    // The entity gets an audible property of its own, since it is this that entering switches off.
    // The plain unit at the end of the test lacks one.
    entity->CreateProperties()->E_Add(new Game::AudibleProperty);
    xEntity::eEntity* inn = scene.Entity({});
    xEntity::eEntity* tavern = scene.Entity({});
    // Both recorders stand before the first call. Each call below is made twice, yet each recorder
    // may hold one event only.
    EventRecorder<Game::eEntityNumber> entered(Unit::kEnteredBuilding);
    EventRecorder<Game::eEntityNumber> left(Unit::kLeftBuilding);
    xTest::eConsoleCapture console;

    unit->EnterBuilding(inn);
    // The second call names another building, so a unit that overwrote its building would show the
    // tavern instead of the inn.
    unit->EnterBuilding(tavern);
    EXPECT_TRUE(unit->inBuilding);
    EXPECT_EQ(unit->InBuilding(), inn);
    EXPECT_FALSE(unit->canInteract);
    EXPECT_FALSE(Game::IsAudible(entity));
    EXPECT_EQ(Count(console.Lines(), " try to enter building twice."), 1);
    // The refusal has to come before the interaction lock is touched. A second entry that went on
    // to lock again would add the "lock interact twice" line.
    EXPECT_EQ(Count(console.Lines(), "lock interact twice"), 0);
    ASSERT_EQ(entered.records.size(), 1u);
    EXPECT_EQ(entered.records[0].entity, entity);

    unit->LeaveBuilding();
    unit->LeaveBuilding();
    EXPECT_FALSE(unit->inBuilding);
    // Leaving clears the building as well as the flag, so no stale building is given back
    // afterwards.
    EXPECT_EQ(unit->InBuilding(), nullptr);
    EXPECT_TRUE(unit->canInteract);
    EXPECT_TRUE(Game::IsAudible(entity));
    EXPECT_EQ(Count(console.Lines(), " try to leave building twice."), 1);
    EXPECT_EQ(left.records.size(), 1u);

    // Without a property of its own a unit stays audible inside.
    xEntity::eEntity* plain = scene.Entity({"unit"});
    Game::Extender<Unit>(plain)->EnterBuilding(inn);
    EXPECT_TRUE(Game::IsAudible(plain));
}

TEST_F(UnitTest, EnteringABuildingEndsThePerksThatABuildingEnds)
{
    // A timed perk ends there unless it says otherwise, a permanent one
    // only when it says so.
    const PerkTable perks(
        Perk("haste", "<f_liveTime>10</f_liveTime>", {Effect("speed", "<f_value>2</f_value>")}) +
        Perk("blessing", "", {Effect("meleeskill", "<f_value>1</f_value>")}) +
        Perk("shield", "<b_isInBuildingTerminated>true</b_isInBuildingTerminated>",
             {Effect("meleeresistance", "<f_value>4</f_value>")}) +
        Perk("rested", "<f_liveTime>10</f_liveTime><b_isInBuildingTerminated>false</b_isInBuildingTerminated>",
             {Effect("kicked")}));
    // The cast is not checked, so the name has to be one that creates an RPGModule.
    auto* rpg = static_cast<Game::RPGModule*>(entity->ExtenderCreate("test_rpg"));
    rpg->ApplyPerk(eTag("haste"));
    rpg->ApplyPerk(eTag("blessing"));
    rpg->ApplyPerk(eTag("shield"));
    rpg->ApplyPerk(eTag("rested"));
    // These two readings are the state to compare with after the entry: movement falls from 2 to
    // 1, which is its value without haste, and defence falls from 4 to 0.
    EXPECT_EQ(rpg->cash.GetMovement(), 2.0f);
    EXPECT_EQ(rpg->cash.GetDefence(Game::kMeleeDamage), 4.0f);
    // Reads the held perks anew at each call, so the same expression serves after the entry and
    // after the exit.
    const auto names = [&] { return HeldPerks(entity); };
    unit->EnterBuilding(scene.Entity({}));
    // Haste is timed and has no flag, so it ends. Blessing is permanent and has no flag, so it
    // stays. Shield is permanent but asks to end, and rested is timed but asks to stay. The two
    // that remain keep the order in which they were applied.
    EXPECT_EQ(names(), (std::vector<eTag>{eTag("blessing"), eTag("rested")}));
    // Their effects are gone with them, the others' stay.
    EXPECT_EQ(rpg->cash.GetMovement(), 1.0f);
    EXPECT_EQ(rpg->cash.GetDefence(Game::kMeleeDamage), 0.0f);
    // Blessing still gives its 1 of melee skill, and the blocker counted below is the "kicked"
    // effect of rested.
    EXPECT_EQ(rpg->cash.GetDps(Game::kMeleeDamage), 1.0f);
    EXPECT_EQ(rpg->magicBlockers, 1);
    // Perks end at the moment of entering, not for as long as the unit is inside: haste applied
    // now holds, is listed last, and leaving does not end it either.
    rpg->ApplyPerk(eTag("haste"));
    unit->LeaveBuilding();
    EXPECT_EQ(names(), (std::vector<eTag>{eTag("blessing"), eTag("rested"), eTag("haste")}));
}

TEST_F(UnitTest, ANationalityChangeIsToldToTheOwnerBuilding)
{
    xEntity::eEntity* guild = scene.Entity({"test_building"}, false);
    // The guild is made unspawned, so that the probe is on it before Spawn() runs.
    NoticeProbe* probe = NoticeProbe::On(guild);
    guild->Spawn();
    xEntity::eEntity* recruit = scene.Entity({"unit", "test_nationality"});
    auto* nation = Game::Extender<Game::EntityNationality>(recruit);
    nation->SetKingdom(Game::KingdomDescriptor(eTag("south")));  // no owner yet
    Unit::SetOwnerBuilding(recruit, guild);
    nation->SetKingdom(Game::KingdomDescriptor(eTag("north")));
    nation->SetKingdom(Game::KingdomDescriptor(eTag("north")));  // no change
    // Three calls to SetKingdom lead to one notice: the first comes before there is an owner, and
    // the third repeats the north that is already set.
    EXPECT_EQ(probe->changedMembers, std::vector<xEntity::eEntity*>{recruit});
}

TEST_F(UnitTest, LootedGoldIsSplitBetweenTheCardsTheUnitHas)
{
    // Each row says which cards the unit has and how 10 gold is shared: two cards get 5 each, a
    // single card gets all 10, and without a card nothing is taken.
    struct Case {
        bool tax, personal;
        bool taken;
        float onTax, onPersonal;
    } const cases[] = {
        {true, true, true, 5, 5},
        {false, true, true, 0, 10},
        {true, false, true, 10, 0},
        {false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tax) + " " + std::to_string(c.personal));
        // A new unit for each row, as cards and gold left from the row before would spoil the
        // sums.
        Unit* looter = Game::Extender<Unit>(scene.Entity({"unit"}));
        if (c.tax)
            looter->SetTaxCashCard(Game::Utils::CashCard(Game::Utils::CashCard::kTax, 0));
        if (c.personal)
            looter->SetPersonalCashCard(Game::Utils::CashCard(Game::Utils::CashCard::kPersonal, 0));
        Game::TreasureKeeper treasure;
        treasure.Set(0, 10);
        // The result tells whether the gold was taken, and is false only in the row without any
        // card.
        EXPECT_EQ(looter->OnLootTreasure(treasure), c.taken);
        EXPECT_EQ(looter->taxCard.keeper.Get(0), c.onTax);
        // The card members can be read even if no card was set. Their keeper then holds 0.
        EXPECT_EQ(looter->personalCard.keeper.Get(0), c.onPersonal);
    }
}

TEST_F(UnitTest, AMissingCardIsReportedAndGivesNothing)
{
    // Set up before the two getters, whose reports are compared in the order of the calls. The
    // whole text is matched, including the number after the unit's name, so a change of that
    // number breaks the test.
    ReportRecorder reports;
    EXPECT_EQ(Unit::GetTaxCashCard(entity), nullptr);
    EXPECT_EQ(Unit::PersonalCardGold(entity), 0.0f);
    EXPECT_EQ(reports.lines,
              (std::vector<std::string>{
                  "Units/Unit(834) : " + Utility::DescribeEntity(entity) +
                      " - Cannot find tax cash card. Check '.def' file for errors: expression failed: card != NULL",
                  "Units/Unit(854) : " + Utility::DescribeEntity(entity) +
                      " - Cannot find personal cash card. Check '.def' file for errors: expression failed: card != "
                      "NULL"}));
    Game::Utils::CashCard purse(Game::Utils::CashCard::kPersonal, 2);
    purse.keeper.Set(0, 12);
    unit->SetPersonalCashCard(purse);
    EXPECT_EQ(Unit::PersonalCardGold(entity), 12.0f);
    // The getter points at the unit's own member and not at the local purse, so what is later done
    // to the purse does not reach the unit.
    EXPECT_EQ(Unit::GetPersonalCashCard(entity), &unit->personalCard);
}

TEST_F(UnitTest, ABareUnitStoresTwoKeysAndTheOlderKeysLoadAsTheNewOnes)
{
    // A unit with nothing set writes just these two flags, and writes them whatever their value:
    // in_building appears although it is 0. Its other fields are left out.
    EXPECT_EQ(xTest::Written([&](auto& w) { unit->Store(w, nullptr); }), "{in_building 0}\r\n{can_interact 1}\r\n");

    xEntity::eEntity* guild = scene.Entity({"test_building"});
    // The blocks below name the owner as 0x2a, the id given here, and each loaded unit has to give
    // back this very entity.
    guild->ActorId(xEntity::eActorId(0x2a));
    scene.scene.RegisterActor(guild, true);
    // The first block uses both older spellings, the second only the older owner key, the third
    // the present ones. All three have to load to the same state.
    for (const char* block : {"{inbuilding 1} {ownerguild 0x2a} {sos 0.5} {lord_id \"sir_bran\"}",
                              "{in_building 1} {owner_guild 0x2a} {sos 0.5} {lord_id \"sir_bran\"}",
                              "{in_building 1} {owner_building 0x2a} {sos 0.5} {lord_id \"sir_bran\"}"}) {
        SCOPED_TRACE(block);
        // Each block is read into a new unit, so that values from the block before cannot make a
        // key that was ignored look as if it had loaded.
        Unit* loaded = Game::Extender<Unit>(scene.Entity({"unit"}));
        xTest::eTextReader in(block);
        loaded->Load(in.reader);
        EXPECT_TRUE(loaded->inBuilding);
        EXPECT_EQ(loaded->OwnerBuilding(), guild);
        EXPECT_EQ(loaded->sos, 0.5f);
        EXPECT_EQ(loaded->lordId, "sir_bran");
    }
}

TEST_F(UnitTest, SpawningAndDeletionAreAnnounced)
{
    EventRecorder<Game::eEntityNumber> spawned(Unit::kSpawned);
    EventRecorder<Game::eEntityNumber> deleted(Unit::kDeleted);
    // The fixture's own unit was made before the recorders, so the single spawn event counted
    // below belongs to this one.
    xEntity::eEntity* recruit = scene.Entity({"unit"});
    xEntity::Delete(recruit, xEntity::DM_PLAIN);
    ASSERT_EQ(spawned.records.size(), 1u);
    EXPECT_EQ(spawned.records[0].entity, recruit);
    ASSERT_EQ(deleted.records.size(), 1u);
    EXPECT_EQ(deleted.records[0].entity, recruit);
    EXPECT_EQ(deleted.records[0].value, 1);
}

}  // namespace

namespace {

TEST_F(UnitTest, AReplacedOwnerBuildingIsFollowedThroughItsActorId)
{
    xEntity::eEntity* old = scene.Entity({});
    old->ActorId(xEntity::eActorId(0x31));
    xEntity::eEntity* rebuilt = scene.Entity({});
    Unit::SetOwnerBuilding(entity, old);
    // Hands the event straight to this unit's handler instead of sending it round. Data and event
    // are locals, so they last only for the call.
    const auto send = [&](uint32_t id, xEntity::eEntity* building, int value) {
        const Game::eEntityNumber data(building, value);
        eEvent event(id, &data);
        unit->HandleEvent(event);
    };
    // The number matches the old building's id, but no id has been kept yet, so the event is
    // passed over.
    send(Unit::kBuildingReplaced, rebuilt, 0x31);
    EXPECT_EQ(unit->OwnerBuilding(), old);  // nothing kept yet
    send(Unit::kBuildingReplacing, rebuilt, 0);
    EXPECT_EQ(unit->lastId, Unit::kNoId);  // not its building
    // The number sent is 0, so the 0x31 that is kept comes from the building's own actor id.
    send(Unit::kBuildingReplacing, old, 0);
    EXPECT_EQ(unit->lastId, 0x31);
    // A save made between the two events carries the kept id, written in hex.
    EXPECT_NE(xTest::Written([&](auto& w) { unit->Store(w, nullptr); }).find("{last_id 0x31}"), std::string::npos);
    // A replacement of some other building, 0x32 against the kept 0x31, changes neither the owner
    // nor the kept id: the next event still finds its match.
    send(Unit::kBuildingReplaced, rebuilt, 0x32);
    EXPECT_EQ(unit->OwnerBuilding(), old);
    send(Unit::kBuildingReplaced, rebuilt, 0x31);
    EXPECT_EQ(unit->OwnerBuilding(), rebuilt);
    // The id is dropped once it has been used, so the unit is back where it ignores such events.
    EXPECT_EQ(unit->lastId, Unit::kNoId);
}

}  // namespace

namespace {

TEST_F(UnitTest, ReflectionShowsTheCardsAndRefusesNegativeValues)
{
    Game::Utils::CashCard purse(Game::Utils::CashCard::kPersonal, 2);
    purse.classes.push_back(eTag("citizen"));
    unit->SetPersonalCashCard(purse);
    xRix::eValue value;
    // Only the personal card was set, so the path through the tax card leads nowhere and Get()
    // says so.
    EXPECT_FALSE(xRix::xService::Get(unit, "Cash cards/Tax card/money", &value, &typeid(float)));
    ASSERT_TRUE(xRix::xService::Get(unit, "Cash cards/Personal card/type", &value, &typeid(string)));
    string kind;
    xRix::Unpack(&kind, value);
    EXPECT_EQ(kind, "personal");
    ASSERT_TRUE(xRix::xService::Get(unit, "Cash cards/Personal card/Classes/0", &value, &typeid(string)));
    xRix::Unpack(&kind, value);
    EXPECT_EQ(kind, "citizen");

    // A null warning marks a value that has to be accepted. For each name the good value comes
    // before the bad one, so that the final checks can show that the refused one did not overwrite
    // it.
    struct Case {
        const char* name;
        float value;
        const char* warning;
    } const cases[] = {
        {"money", 30, nullptr},
        {"money", -1, "Invalid value, uses: (money >= 0.0f)"},
        {"satiety barrier", 5, nullptr},
        {"satiety barrier", -2, "Invalid value, uses: (satiety barrier >= 0.0f)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.value));
        // A new capture for each row, or the warning of an earlier row would be found again.
        xTest::eConsoleCapture console;
        xRix::Pack(c.value, &value);
        xRix::xService::Set(unit, (std::string("Cash cards/Personal card/") + c.name).c_str(), value, &typeid(float));
        // With a warning expected, its full text has to be there. Without one, even the common
        // beginning "Invalid value" has to be missing.
        EXPECT_EQ(console.Text().find(c.warning ? c.warning : "Invalid value") != std::string::npos, c.warning != nullptr)
            << console.Text();
    }
    // The accepted 30 and 5 are still there after -1 and -2 were refused.
    EXPECT_EQ(unit->personalCard.keeper.Get(0), 30.0f);
    EXPECT_EQ(unit->personalCard.satietyBarrier, 5.0f);
}

}  // namespace
