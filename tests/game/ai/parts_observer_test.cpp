// The parts observer and the gathering building: one gathering per
// kingdom, approval into a party, destruction (at once, deferred while in
// a building, by kingdom), the stored forms and the console commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/rix_function_call.h"
#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/parts/parts_builder.h"
#include "game/extenders/extenders_codes.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_delayed_unit_upgrade.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "party_world.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "tests/game/support/next_quant.h"
#include "tests/game/support/current_player.h"

namespace {

using Game::AI::Party;
using Game::AI::PartyData;
using Game::AI::PartyMember;
using Game::AI::PartsBuilder;
using Game::AI::PartsObserver;
using Game::AI::TaskStatus;

const Game::KingdomDescriptor kNorland{eTag("Norland")};
const Game::KingdomDescriptor kSudmark{eTag("Sudmark")};

// A party of the heroes, ranks in order, added to the kingdom.
int32_t MakeParty(const Game::KingdomDescriptor& kingdom, const std::vector<xEntity::eEntity*>& heroes)
{
    // Ranks are the positions in the vector, so heroes[0] gets rank 0 and leads. The id is asked
    // of the observer before the party is built and handed back, because the tests look the party
    // up by it and compare it with the values of the recorded events. The first party of a fresh
    // world has id 0.
    PartsObserver* observer = PartyWorld::Observer();
    PartyData data;
    for (size_t i = 0; i < heroes.size(); ++i)
        data.Add(PartyMember(uint32_t(i), heroes[i]));
    const int32_t id = observer->NextPartyId();
    observer->AddParty(kingdom, Party(id, data));
    return id;
}

// Two halls share Norland and one belongs to Sudmark, which shows that the limit goes by kingdom
// and not by building: once north is casting, north2 is refused though it has no gathering of its
// own, while south can still start one.
TEST(PartsObserverTest, EachKingdomGathersInOneBuildingAtATime)
{
    PartyWorld world;
    ASSERT_NE(PartyWorld::Observer(), nullptr);
    xEntity::eEntity* north = world.Hall("Norland");
    xEntity::eEntity* north2 = world.Hall("Norland");
    xEntity::eEntity* south = world.Hall("Sudmark");
    ASSERT_TRUE(PartsBuilder::CanGather(north));
    PartsBuilder::Checked(north)->ActivateCasting();
    EXPECT_TRUE(PartsBuilder::IsCasting(north));
    EXPECT_FALSE(PartsBuilder::CanGather(north));
    EXPECT_FALSE(PartsBuilder::CanGather(north2));
    ASSERT_TRUE(PartsBuilder::CanGather(south));
    PartsBuilder::Checked(south)->ActivateCasting();
    EXPECT_TRUE(PartsBuilder::IsCasting(south));
    // A plain entity answers false throughout.
    xEntity::eEntity* plain = world.scene.Entity({});
    // The four queries are static and take an entity, so callers may ask them of an entity that
    // has no builder; each has to answer false then.
    EXPECT_FALSE(PartsBuilder::IsCasting(plain) || PartsBuilder::CanGather(plain) || PartsBuilder::HasVacancy(plain) ||
                 PartsBuilder::CanApprove(plain));
    // False ends the gathering without approval, and the ended event carries it as 0. Ending it
    // also frees the kingdom, so the second hall, refused above, may gather now.
    PartsBuilder::Checked(north)->DeactivateCasting(false);
    EXPECT_TRUE(PartsBuilder::CanGather(north2));
    EXPECT_EQ(world.ended.values, std::vector<int>{0});
    EXPECT_EQ(world.reports.lines, std::vector<std::string>{});
}

// Three heroes go to the gathering and two are picked, out of their order of arrival: heroes[2]
// for rank 0 and heroes[0] for rank 1. heroes[1] stays a mere candidate, to show what approval
// does to one left out.
TEST(PartsObserverTest, ApprovalMakesAPartyOfThePickedAndEndsEveryCandidatesGoing)
{
    PartyWorld world;
    xEntity::eEntity* hall = world.Hall();
    PartsBuilder* builder = PartsBuilder::Checked(hall);
    builder->ActivateCasting();
    std::vector<xEntity::eEntity*> heroes;
    std::vector<Game::AI::Task*> going;
    for (int i = 0; i < 3; ++i) {
        heroes.push_back(world.Hero());
        going.push_back(PartyWorld::GoToGathering(heroes.back()));
    }
    // Nobody called AddCandidate here: going to the gathering is what entered the three heroes.
    // Candidates alone don't allow approval, which is why CanApprove is still false below and
    // turns true after the picks.
    ASSERT_EQ(builder->Candidates().size(), 3u);
    EXPECT_FALSE(builder->CanApprove());
    EXPECT_TRUE(builder->AddMember(heroes[2]->ActorId(), 0));
    EXPECT_TRUE(builder->AddMember(heroes[0]->ActorId(), 1));
    // heroes[0] is already picked with rank 1, so a second pick is refused even though rank 2 is
    // free.
    EXPECT_FALSE(builder->AddMember(heroes[0]->ActorId(), 2));
    PartsObserver* observer = PartyWorld::Observer();
    // The status is 0 for a picked hero, 1 for a candidate not picked and 2 for a hero who is no
    // candidate, such as the one from Sudmark who did not go.
    EXPECT_EQ(observer->GetCastingStatus(heroes[2]), 0);
    EXPECT_EQ(observer->GetCastingStatus(heroes[1]), 1);
    EXPECT_EQ(observer->GetCastingStatus(world.Hero("Sudmark")), 2);
    ASSERT_TRUE(builder->CanApprove());

    // True approves: the picked members become party 0, and the ended event carries 1 instead of
    // the 0 of a cancelled gathering.
    builder->DeactivateCasting(true);
    EXPECT_EQ(world.created.values, std::vector<int>{0});
    EXPECT_EQ(world.ended.values, std::vector<int>{1});
    EXPECT_EQ(world.destroyed.values, std::vector<int>{});
    const Party* party = observer->FindParty(0, kNorland);
    ASSERT_NE(party, nullptr);
    // The slots follow the picked ranks and not the order of arrival, so the hero who came last
    // leads.
    EXPECT_EQ(party->partyData.slots[0].owner.Get(), heroes[2]);
    EXPECT_EQ(party->partyData.slots[1].owner.Get(), heroes[0]);
    EXPECT_EQ(PartyWorld::Behaviour(heroes[0])->partyId, 0);
    // The leader and the one not picked are done going at their next step;
    // the follower was given its order.
    EXPECT_EQ(going[2]->Update(), TaskStatus::Done);
    EXPECT_EQ(going[1]->Update(), TaskStatus::Done);
    EXPECT_STREQ(PartyWorld::Behaviour(heroes[0])->CurrentTaskName(), "ProtectEntityTask");
    // Both lists are emptied with the gathering, which is why heroes[1], with status 1 as a
    // candidate, now gets 2.
    EXPECT_TRUE(builder->Candidates().empty());
    EXPECT_TRUE(builder->Picked().IsEmpty());
    EXPECT_EQ(observer->GetCastingStatus(heroes[1]), 2);
}

// Calls DeactivateCasting(true) directly, without asking CanApprove, so the party is made from an
// empty pick and the missing leader has to be dealt with afterwards.
TEST(PartsObserverTest, ApprovalWithNobodyPickedLeavesNoLeaderlessParty)
{
    PartyWorld world;
    PartsBuilder* builder = PartsBuilder::Checked(world.Hall());
    builder->ActivateCasting();
    xEntity::eEntity* hero = world.Hero();
    Game::AI::Task* going = PartyWorld::GoToGathering(hero);
    xTest::eConsoleCapture console;
    builder->DeactivateCasting(true);
    // The party does come into being under id 0 and is announced, then is destroyed under the same
    // id. Listeners therefore see a created event paired with a destroyed one, and a lookup finds
    // nothing.
    EXPECT_EQ(world.created.values, std::vector<int>{0});
    EXPECT_EQ(world.ended.values, std::vector<int>{1});
    EXPECT_EQ(world.destroyed.values, std::vector<int>{0});
    EXPECT_EQ(PartyWorld::Observer()->FindParty(0, kNorland), nullptr);
    EXPECT_NE(console.Text().find("Party leader not found"), std::string::npos);
    // The hero who was on the way must be let go although no party came of it, or the task would
    // go on for a gathering that has ended.
    EXPECT_EQ(going->Update(), TaskStatus::Done);
}

// Candidates are held through references that can lose their entity, so a deleted hero leaves an
// empty slot in the list instead of shortening it.
TEST(PartsObserverTest, ACandidateDeletedMeanwhileIsNoLongerReached)
{
    PartyWorld world;
    PartsBuilder* builder = PartsBuilder::Checked(world.Hall());
    builder->ActivateCasting();
    xEntity::eEntity* gone = world.Hero();
    xEntity::eEntity* stays = world.Hero();
    EXPECT_TRUE(builder->AddCandidate(gone));
    EXPECT_TRUE(builder->AddCandidate(stays));
    EXPECT_FALSE(builder->AddCandidate(stays));
    xEntity::Delete(gone, xEntity::DM_PLAIN);
    world.Step(10);
    // The emptied slot takes the next candidate.
    xEntity::eEntity* next = world.Hero();
    EXPECT_TRUE(builder->AddCandidate(next));
    // The size is 2 and not 3: the new hero took index 0, where the deleted one had been, and the
    // other candidate kept its place.
    ASSERT_EQ(builder->Candidates().size(), 2u);
    EXPECT_EQ(builder->Candidates()[0].Get(), next);
    // Ending the gathering must get through the list after a deletion and still raise its event
    // once.
    builder->DeactivateCasting(false);
    EXPECT_EQ(world.ended.values, std::vector<int>{0});
}

// Contrast this with disbanding a kingdom, where a party in a building is marked and destroyed
// later: taking out the last member does not wait for the building to be left.
TEST(PartsObserverTest, RemovingTheLastMemberDestroysThePartyAtOnceEvenInABuilding)
{
    PartyWorld world;
    xEntity::eEntity* leader = world.Hero();
    xEntity::eEntity* follower = world.Hero();
    const int32_t id = MakeParty(kNorland, {leader, follower});
    PartsObserver* observer = PartyWorld::Observer();
    // The leader's entry is what puts the whole party in the building; the follower does not have
    // to enter.
    observer->OnEnterBuilding(leader, world.Hall());
    ASSERT_TRUE(observer->FindParty(id, kNorland)->inBuilding);
    observer->RemoveMember(id, kNorland, leader);
    // The slots close up, so the follower moves from slot 1 to slot 0. The party lives on as long
    // as one member is left.
    EXPECT_EQ(observer->FindParty(id, kNorland)->partyData.slots[0].owner.Get(), follower);
    observer->RemoveMember(id, kNorland, follower);
    // No step of the world comes between the removal and this check, so the destruction has to
    // happen inside RemoveMember.
    EXPECT_EQ(observer->FindParty(id, kNorland), nullptr);
    EXPECT_EQ(world.destroyed.values, std::vector<int>{id});
    // Requests for a party that is gone are ignored.
    EXPECT_FALSE(observer->AddMember(id, kNorland, leader, 0));
}

TEST(PartsObserverTest, TheBehavioursReachTheirPartyThroughTheObserver)
{
    PartyWorld world;
    xEntity::eEntity* leader = world.Hero();
    xEntity::eEntity* follower = world.Hero();
    xEntity::eEntity* enemy = world.Hero("Sudmark");
    const int32_t id = MakeParty(kNorland, {leader, follower});
    // An attack on one member is told to the others.
    PartyWorld::Behaviour(follower)->attacks.clear();
    // The hit is sent to the leader alone, so the attack recorded by the follower can have come
    // only by way of the party. The follower's earlier records were cleared for the same reason.
    Game::AI::NC_HitBy(enemy).Send(leader);
    ASSERT_EQ(PartyWorld::Behaviour(follower)->attacks.size(), 1u);
    EXPECT_EQ(PartyWorld::Behaviour(follower)->attacks[0].attacker, enemy);
    // A member that dies leaves; the last one takes the party with it.
    Game::NC_Die().Send(follower);
    const Party* party = PartyWorld::Observer()->FindParty(id, kNorland);
    ASSERT_NE(party, nullptr);
    // The follower's death takes it out of its slot, and the leader remains as the one filled
    // slot. The leader's death then empties the party, which destroys it.
    EXPECT_EQ(party->partyData.FilledCount(), 1);
    Game::NC_Die().Send(leader);
    EXPECT_EQ(PartyWorld::Observer()->FindParty(id, kNorland), nullptr);
    EXPECT_EQ(world.destroyed.values, std::vector<int>{id});
}

// Three parties cover the three outcomes: one inside a building is marked, one outside goes at
// once, and one of another kingdom is left alone.
TEST(PartsObserverTest, DisbandingAKingdomMarksThePartiesInABuildingUntilTheyLeave)
{
    PartyWorld world;
    std::vector<xEntity::eEntity*> heroes;
    for (int i = 0; i < 5; ++i)
        heroes.push_back(world.Hero());
    const int32_t inside = MakeParty(kNorland, {heroes[0], heroes[1]});
    const int32_t outside = MakeParty(kNorland, {heroes[2], heroes[3]});
    const int32_t south = MakeParty(kSudmark, {heroes[4]});
    PartsObserver* observer = PartyWorld::Observer();
    xEntity::eEntity* hall = world.Hall();
    // heroes[0] leads the first party, so its entry sets inBuilding there. heroes[3] has rank 1 in
    // the second party, so the same call for it changes nothing.
    observer->OnEnterBuilding(heroes[0], hall);
    // Only the leader takes the party in.
    observer->OnEnterBuilding(heroes[3], hall);
    ASSERT_FALSE(observer->FindParty(outside, kNorland)->inBuilding);

    observer->DestroyParties("Norland");
    EXPECT_EQ(world.destroyed.values, std::vector<int>{outside});
    ASSERT_NE(observer->FindParty(inside, kNorland), nullptr);
    EXPECT_TRUE(observer->FindParty(inside, kNorland)->needDestroy);
    // Time passing is not enough: while the party is inside, an update must leave the marked party
    // in place.
    world.Step(10);
    ASSERT_NE(observer->FindParty(inside, kNorland), nullptr);
    // Leaving clears the way and the following update carries out the destruction, so the step
    // after this call is needed before the party can be expected gone.
    observer->OnLeaveBuilding(heroes[0], hall);
    world.Step(10);
    EXPECT_EQ(observer->FindParty(inside, kNorland), nullptr);
    // The order of the ids records the delay: the party outside was destroyed first, the one
    // inside after it left.
    EXPECT_EQ(world.destroyed.values, (std::vector<int>{outside, inside}));
    EXPECT_NE(observer->FindParty(south, kSudmark), nullptr);
    // A destroyed party releases its members, and -1 is the id of a behaviour without a party.
    EXPECT_EQ(PartyWorld::Behaviour(heroes[1])->partyId, -1);
}

TEST(PartsObserverTest, AnUpgradedLeaderHandsThePartyToItsNewEntity)
{
    PartyWorld world;
    xEntity::eEntity* leader = world.Hero();
    xEntity::eEntity* follower = world.Hero();
    const int32_t id = MakeParty(kNorland, {leader, follower});
    // Set by hand so that the check on the old entity at the end has a known value to compare
    // with.
    PartyWorld::Behaviour(leader)->SetPartyId(id);
    xEntity::eEntity* upgraded = world.Hero();
    // The event carries a pointer to this local value, old entity first and new one second. The
    // checks right after Send rely on the handover being finished by then.
    const Game::eUnitUpgraded data(leader, upgraded);
    eEvent(PartsObserver::kUnitReplaced, &data).Send();
    const Party* party = PartyWorld::Observer()->FindParty(id, kNorland);
    ASSERT_NE(party, nullptr);
    // The new entity takes over the slot itself, and with it rank 0 and the lead, instead of
    // joining behind the follower.
    EXPECT_EQ(party->partyData.slots[0].owner.Get(), upgraded);
    EXPECT_EQ(PartyWorld::Behaviour(upgraded)->partyId, id);
    EXPECT_EQ(PartyWorld::Behaviour(upgraded)->partyRank, 0);
    // The old entity keeps its values.
    EXPECT_EQ(PartyWorld::Behaviour(leader)->partyId, id);
    EXPECT_STREQ(PartyWorld::Behaviour(follower)->CurrentTaskName(), "ProtectEntityTask");
}

// The same stored Norland gathering is spawned twice, once with Norland as the player's kingdom
// and once with Sudmark. Each round builds its own world, so nothing announced in the first
// reaches the second.
TEST(PartsObserverTest, ASpawnedGatheringOfThePlayersKingdomIsActiveAgain)
{
    for (const char* player : {"Norland", "Sudmark"}) {
        PartyWorld world;
        MakeCurrentPlayer(Game::KingdomDescriptor(eTag(player)));
        // The entity is created unspawned, because its kingdom and its stored state have to be in
        // place before Spawn, when the gathering is taken up again.
        xEntity::eEntity* hall = world.scene.Entity({"test_nationality", "parts_builder"}, false);
        auto* nation = Game::Extender<Game::EntityNationality>(hall);
        nation->SetKingdom(kNorland);
        nation->SetFatherLand(kNorland);
        xTest::eTextReader stored("{has_casting 1}{heroes}");
        PartsBuilder::Checked(hall)->Load(stored.reader);
        hall->Spawn();
        // The gathering's action waits for the next quant.
        RunNextQuant();
        // Re-announced for the player's own kingdom only.
        EXPECT_EQ(PartyWorld::Observer()->HasNoBuilder(kNorland), std::string(player) != "Norland") << player;
        // The loaded casting state holds in both rounds; just the announcement to the observer
        // depends on whose kingdom the player has.
        EXPECT_TRUE(PartsBuilder::IsCasting(hall));
    }
}

// The forms are compared as text: store, load, store again and expect the same string. The state
// is made varied first, with three candidates, one pick and a party of the other kingdom.
TEST(PartsObserverTest, TheStoredFormsComeBackTheSame)
{
    PartyWorld world;
    xEntity::eEntity* hall = world.Hall();
    PartsBuilder* builder = PartsBuilder::Checked(hall);
    builder->ActivateCasting();
    std::vector<xEntity::eEntity*> heroes;
    for (int i = 0; i < 3; ++i)
        heroes.push_back(world.Hero());
    for (xEntity::eEntity* hero : heroes)
        builder->AddCandidate(hero);
    builder->AddMember(heroes[1]->ActorId(), 0);
    MakeParty(kSudmark, {heroes[0], heroes[2]});
    PartsObserver* observer = PartyWorld::Observer();

    const std::string stored = xTest::Written([&](auto& w) { observer->Store(w, nullptr); }, 4096);
    const std::string storedBuilder = xTest::Written([&](auto& w) { builder->Store(w, nullptr); }, 4096);
    observer->Init();
    xTest::eTextReader reader(stored);
    observer->Load(reader.reader);
    EXPECT_EQ(xTest::Written([&](auto& w) { observer->Store(w, nullptr); }, 4096), stored);
    // The last id is restored along with the parties; one party was made, so it is 0. Without it,
    // new parties could repeat an id already in use.
    EXPECT_EQ(observer->LastPartyId(), 0);
    // This builder belongs to no entity, so all that it writes back comes from the loaded text.
    PartsBuilder loaded;
    xTest::eTextReader builderReader(storedBuilder);
    loaded.Load(builderReader.reader);
    EXPECT_EQ(xTest::Written([&](auto& w) { loaded.Store(w, nullptr); }, 4096), storedBuilder);

    // Ids that name nobody are told and skipped.
    xTest::eConsoleCapture console;
    PartsBuilder broken;
    // The first id is 0xfff1, which is 65521 in the message expected below; the second is that of
    // a living hero.
    xTest::eTextReader bad("{has_casting 1}{heroes 0xfff1 " + std::to_string(heroes[0]->Id().Get()) + "}");
    broken.Load(bad.reader);
    // The bad id takes up no slot: the valid hero, second in the text, ends at index 0.
    ASSERT_EQ(broken.Candidates().size(), 1u);
    EXPECT_EQ(broken.Candidates()[0].Get(), heroes[0]);
    EXPECT_EQ(console.Text(), "PartsBuilder::Load() <hero not found, id 65521>.\n");
}

TEST(PartsObserverTest, TheGatheringsReflectedFunctionsAnswerWhatTheyDid)
{
    PartyWorld world;
    xEntity::eEntity* hall = world.Hall();
    PartsBuilder* builder = PartsBuilder::Checked(hall);
    xEntity::eEntity* hero = world.Hero();
    const int actor = hero->ActorId().Get();
    const std::string missing = "hero not found, id " + std::to_string(actor);
    struct Case {
        const char* function;
        RixArguments arguments;
        std::string answer;
    };
    // The cases run in order on one builder, so the first one's activation holds for the rest. The
    // hero is not yet a candidate: with a rank given, adding it answers that the hero is not
    // found, but without one the complaint about the rank comes first.
    const Case cases[] = {
        {"activate casting", {}, "casting activated"},
        {"add member", {{"actor id", Is(actor)}}, "invalid rank, uses: (rank >= 0)"},
        {"add member", {{"rank", Is(0)}, {"actor id", Is(actor)}}, missing},
        {"remove member", {{"actor id", Is(actor)}}, "member not found, id " + std::to_string(actor)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CallFunction(builder, c.function, c.arguments), c.answer) << c.function;
    ASSERT_TRUE(builder->HasCasting());
    builder->AddCandidate(hero);
    // Now that the hero is a candidate, the call refused above succeeds. Repeating it with rank 1
    // fails because the hero is already a member, not for want of room, as HasVacancy shows.
    EXPECT_EQ(CallFunction(builder, "add member", {{"rank", Is(0)}, {"actor id", Is(actor)}}), "member added");
    EXPECT_EQ(CallFunction(builder, "add member", {{"rank", Is(1)}, {"actor id", Is(actor)}}), "member not added");
    EXPECT_TRUE(builder->HasVacancy());
    EXPECT_EQ(CallFunction(builder, "remove member", {{"actor id", Is(actor)}}), "member removed");
    EXPECT_EQ(CallFunction(builder, "deactivate casting"), "casting deactivated");
    EXPECT_FALSE(builder->HasCasting());
    // The reflected function ends the gathering without approval, hence 0.
    EXPECT_EQ(world.ended.values, std::vector<int>{0});
}

TEST(PartsObserverTest, TheConsoleMakesPartiesOnlyOutsideAMultiplayerGame)
{
    PartyWorld world;
    xEntity::eEntity* first = world.Hero();
    xEntity::eEntity* second = world.Hero();
    xScript::eAtom* create = PartsObserver::MakeCreateParty2Command();
    xScript::eAtom* destroy = PartsObserver::MakeDestroyPartiesCommand();
    // Eval takes its arguments as a range, from the first value to one past the last.
    const auto run = [](xScript::eAtom* atom, std::vector<xRix::eValue>& arguments) {
        atom->Eval(nullptr, arguments.data(), arguments.data() + arguments.size(), nullptr, nullptr);
    };
    // The kingdom comes first, then the actor ids by rank. The second hero is named first and is
    // therefore expected to lead.
    std::vector<xRix::eValue> arguments(3);
    xRix::Pack(string("Norland"), &arguments[0]);
    xRix::Pack(int(second->ActorId().Get()), &arguments[1]);
    xRix::Pack(int(first->ActorId().Get()), &arguments[2]);
    // The flag is global and not part of the world, so it is set back right after the call; the
    // same arguments must then work, which shows that the flag alone stopped the first run.
    Game::Multiplayer::SetInitialized(true);
    run(create, arguments);
    Game::Multiplayer::SetInitialized(false);
    EXPECT_EQ(world.created.values, std::vector<int>{});
    run(create, arguments);
    ASSERT_EQ(world.created.values, std::vector<int>{0});
    const Party* party = PartyWorld::Observer()->FindParty(0, kNorland);
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(party->partyData.slots[0].owner.Get(), second);
    std::vector<xRix::eValue> kingdom(1);
    xRix::Pack(string("Norland"), &kingdom[0]);
    run(destroy, kingdom);
    EXPECT_EQ(world.destroyed.values, std::vector<int>{0});
    // The Make functions hand the atoms over to the caller, who has to delete them.
    delete create;
    delete destroy;
}

}  // namespace
