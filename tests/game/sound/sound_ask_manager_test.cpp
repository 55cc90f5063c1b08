// The unit asks in a scene with a camera: the table of "ask.xml", who
// speaks, the skip counters, the limit of sixteen, the draws in their
// order and the quanta that start, follow and drop the lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/extenders/extenders_extender.h"
#include "game/sound/sound_ask_manager.h"
#include "game/units/units_entity_classes.h"
#include "game/world/world_player.h"
#include "game/world/world_player_manager.h"
#include "io/repository.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "render/context/camera.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"
#include "tests/game/support/current_player.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/homeland.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/recording_sound_front.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::Sound::AskManager;
using Strings = std::vector<std::string>;

// One ask element of a class: its values as written.
std::string AskElement(const std::string& ask, const std::string& values) { return "<" + ask + ">" + values + "</" + ask + ">"; }

// A probability of 1 lets every draw pass, since a draw's share of the range stays below 1. An ask
// with these values is therefore refused only by its unit, its place, its counter or an ask
// already active, never by chance. The sound is written in mixed case and comes out as
// "ask_fight".
const std::string kSpeaks = "<b_use_skip_counter>true</b_use_skip_counter><f_prob>1</f_prob><s_val0>Ask_Fight</s_val0>";

// The fixture takes over two globals, the free generator and the perspective camera, and gives
// both back at the end. The members are built before the constructor's body runs, so the scene
// stands by the time a current player is made in it.
class AskTest : public RepositoryTest {
protected:
    AskTest() : savedRnd_(xRnd::std), savedCamera_(xRender::cameraPerspective)
    {
        // With a fixed seed, the tests that expect every variant or both outcomes within twelve
        // asks get the same run each time.
        xRnd::std = xRnd::eRandomizer{12345, 0};
        // The camera stands at the origin, where the units are made, so a test sets the distance
        // by moving the camera and leaves the units alone.
        camera.SetView(Vec3(0, 0, 0), Vec3(0, 1, 0), 0.0f, false);
        xRender::cameraPerspective = &camera;
        MakeCurrentPlayer(Game::KingdomDescriptor(eTag("north")));
        // The record of calls is static and outlives a scene, so it is emptied before and after
        // each test. Otherwise the tests that check its size would count calls made elsewhere.
        AskManager::Clear();
    }
    ~AskTest() override
    {
        // The global points at a member of this fixture, so it must be set back before the members
        // are destroyed.
        xRender::cameraPerspective = savedCamera_;
        xRnd::std = savedRnd_;
        AskManager::Clear();
    }
    // The file's root values and the peasants' asks, loaded anew.
    AskManager& Table(const std::string& root, const std::string& peasantAsks)
    {
        // Each call writes over the file, so the last call's text is the one that counts. The
        // class is written in capitals here while the units carry "peasant_male", and the two
        // still match.
        Write("res/GameData/Units/Ask.xml",
              "<root>" + root + "<UnitsAskList><Peasant_Male>" + peasantAsks + "</Peasant_Male></UnitsAskList></root>");
        // The repository is emptied first, so that repeated calls in one test do not pile up
        // mounts of the same folder.
        xIo::xRepository::Clear();
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
        AskManager& manager = *AskManager::Get();
        // Init reads into the manager the scene holds now and does not start from a blank table. A
        // test that loads twice must give again each value it relies on, or use another ask.
        manager.Init();
        return manager;
    }
    // A placed male peasant of the kingdom at the camera.
    xEntity::eEntity* Unit(const char* kingdom = "north", const char* kind = "peasant_male")
    {
        xEntity::eEntity* unit = scene.Entity({"entityclasses", "test_nationality"});
        Game::Extender<Game::EntityClasses>(unit)->Add(eTag(kind));
        Homeland(unit, kingdom);
        // Registering makes the unit a placed actor. Tests call the same method with false to take
        // a unit out of the scene.
        scene.scene.RegisterActor(unit, true);
        return unit;
    }
    // Whether the ask was scheduled.
    bool Speaks(xEntity::eEntity* unit, const char* ask = "fight")
    {
        // PlayAsk returns nothing, so the answer is read from the growth of the active list. A
        // refusal looks the same whatever its cause, so a test must rule out the other causes,
        // above all an active ask of the same kind, by draining first.
        const size_t before = AskManager::Get()->ActiveAsks().size();
        AskManager::PlayAsk(unit, eTag(ask));
        return AskManager::Get()->ActiveAsks().size() > before;
    }
    // Every active ask starts and ends.
    void Drain()
    {
        // One round lets the pauses run out and then ends the sounds; the next round's quantum
        // drops the ended asks. The limit of four rounds keeps an ask that fails to end from
        // hanging the test.
        for (int i = 0; i < 4 && !AskManager::Get()->ActiveAsks().empty(); ++i) {
            scene.Step(2000);
            for (const auto& ask : AskManager::Get()->ActiveAsks())
                front.Finish(ask.handle.value);
        }
        // One more quantum, so that asks ended in the last round are dropped as well.
        scene.Step(40);
    }

    // Declared before the scene, it is built earlier and destroyed later, so it is there for the
    // scene's whole life.
    ReportRecorder reports;
    ExtenderScene scene;
    gameSound::RecordingFront front;
    xRender::eCamera camera;

private:
    xRnd::eRandomizer savedRnd_;
    xRender::eCamera* savedCamera_;
};

TEST_F(AskTest, TheTableTakesTheFilesValuesHeldToTheirRanges)
{
    // Fetched before any file is written, so this manager shows the bare defaults.
    AskManager& fresh = *AskManager::Get();
    // Without a file every record keeps its defaults and nothing is reported.
    EXPECT_EQ(fresh.Table().Count(), Game::Sound::AskTable::kRecords);
    EXPECT_EQ(fresh.Table().AskTags().size(), 19u);
    EXPECT_EQ(fresh.Table().AskTags()[18], eTag("undergo_treatment"));
    EXPECT_EQ(fresh.Table().ClassTags().size(), 20u);
    EXPECT_EQ(fresh.Table().ClassTags()[19], eTag("death_knight"));
    // The range is held squared: the default of 100 gives 10000, and the file's 30 below gives
    // 900.
    EXPECT_EQ(fresh.RangeSq(), 10000.0f);
    // The first index is the class and the second the ask: 2 is the male peasant, 1 is "fight" and
    // 5 is "help". The default probability of 0 keeps a record silent until a file fills it.
    EXPECT_EQ(fresh.Table().At(2, 1).prob, 0.0f);
    EXPECT_TRUE(fresh.Table().At(2, 1).useSkipCounter);
    EXPECT_TRUE(reports.lines.empty());

    // The values lie outside their ranges on purpose. "dance" is not an ask of the table and
    // "theft" is empty, and neither may lead to a report.
    AskManager& manager = Table(
        "<f_rangeMax>30</f_rangeMax><i_askRndMinCount>-4</i_askRndMinCount><i_askRndMaxCount>300</i_askRndMaxCount>",
        AskElement("Fight", "<b_use_skip_counter>false</b_use_skip_counter><f_prob>3</f_prob><f_min_pause>0.5</f_min_pause>"
                            "<f_max_pause>2</f_max_pause><s_val0>Ask_A</s_val0><s_val2>ask_c</s_val2>") +
            AskElement("help", "<f_prob>-1</f_prob><f_min_pause>2</f_min_pause><f_max_pause>1</f_max_pause>") +
            AskElement("dance", "<f_prob>1</f_prob>") + AskElement("theft", ""));
    EXPECT_EQ(manager.RangeSq(), 900.0f);
    // The minimum of -4 is held to 0 and the maximum of 300 to 255. The table keeps the minimum
    // and the width, here 255 - 0.
    EXPECT_EQ(manager.Table().RndMin(), 0u);
    EXPECT_EQ(manager.Table().RndRange(), 255u);
    const Game::Sound::AskRecord& fight = manager.Table().At(2, 1);
    EXPECT_FALSE(fight.useSkipCounter);
    EXPECT_EQ(fight.prob, 1.0f);
    EXPECT_EQ(fight.minPause, 0.5f);
    // The pause too is kept as a minimum and a width: 2 - 0.5 = 1.5. For "help" below, the maximum
    // of 1 lies under the minimum of 2, and the width becomes 0 instead of negative.
    EXPECT_EQ(fight.pauseRange, 1.5f);
    EXPECT_EQ(fight.sounds[0], eTag("ask_a"));
    // A sound left out leaves its own slot empty; the third one does not move up to fill it.
    EXPECT_TRUE(fight.sounds[1].empty());
    EXPECT_EQ(fight.sounds[2], eTag("ask_c"));
    const Game::Sound::AskRecord& help = manager.Table().At(2, 5);
    EXPECT_EQ(help.prob, 0.0f);
    EXPECT_EQ(help.pauseRange, 0.0f);
    // Another class keeps the defaults.
    EXPECT_EQ(manager.Table().At(3, 1).prob, 0.0f);
    EXPECT_TRUE(reports.lines.empty());

    // A smaller maximum than minimum leaves no random part.
    EXPECT_EQ(Table("<i_askRndMinCount>5</i_askRndMinCount><i_askRndMaxCount>2</i_askRndMaxCount>", "").Table().RndRange(), 0u);
}

TEST_F(AskTest, OnlyThePlayersOwnPlacedUnitsNearTheCameraSpeak)
{
    Table("<f_rangeMax>30</f_rangeMax>", AskElement("fight", kSpeaks) + AskElement("help", "<f_prob>0</f_prob><s_val0>x</s_val0>"));
    EXPECT_TRUE(Speaks(Unit()));
    EXPECT_FALSE(Speaks(Unit(), "help"));
    EXPECT_FALSE(Speaks(Unit("south")));
    EXPECT_FALSE(Speaks(Unit("north", "guard")));
    EXPECT_FALSE(Speaks(Unit(), "dance"));
    // The peasants' "fight" is still active here and would block the dancing peasant's ask below,
    // since a class has one ask of a kind at a time.
    Drain();
    // A unit speaks as the first of the table's classes it has, whatever
    // its own order: "guard" comes before the peasants and has no asks here.
    xEntity::eEntity* peasantGuard = Unit();
    Game::Extender<Game::EntityClasses>(peasantGuard)->Add(eTag("guard"));
    EXPECT_FALSE(Speaks(peasantGuard));
    xEntity::eEntity* dancingPeasant = Unit("north", "dancer");
    Game::Extender<Game::EntityClasses>(dancingPeasant)->Add(eTag("peasant_male"));
    EXPECT_TRUE(Speaks(dancingPeasant));
    Drain();
    // Out of range, and without a camera, nobody speaks.
    camera.SetView(Vec3(30, 0, 0), Vec3(0, 1, 0), 0.0f, false);
    // The unit is exactly 30 away, and 900 is not below 900: the limit itself is out of range. At
    // 29 the square is 841 and the unit speaks.
    EXPECT_FALSE(Speaks(Unit()));
    camera.SetView(Vec3(29, 0, 0), Vec3(0, 1, 0), 0.0f, false);
    EXPECT_TRUE(Speaks(Unit()));
    Drain();
    xRender::cameraPerspective = nullptr;
    EXPECT_FALSE(Speaks(Unit()));
    // Every call is kept for the callers' tests.
    EXPECT_EQ(AskManager::Asked().size(), 10u);
}

TEST_F(AskTest, TheCallersRecordKeepsTheLast256CallsOldestFirst)
{
    // Calls 0 to 99 ask "help", 100 to 299 "fight": the first 44 drop out.
    for (int i = 0; i < 300; ++i)
        AskManager::PlayAsk(nullptr, eTag(i < 100 ? "help" : "fight"));
    // Of 300 calls the first 44 are gone, which leaves 100 - 44 = 56 for "help", at 0 to 55, and
    // "fight" from 56 on. A call without an entity is recorded like any other.
    const auto& asked = AskManager::Asked();
    ASSERT_EQ(asked.size(), 256u);
    EXPECT_EQ(asked[0].reply, eTag("help"));
    EXPECT_EQ(asked[55].reply, eTag("help"));
    EXPECT_EQ(asked[56].reply, eTag("fight"));
    EXPECT_EQ(asked[255].reply, eTag("fight"));
    size_t walked = 0;
    // Walking the record by range must visit as many calls as its size says, so this checks the
    // iterators apart from the index.
    for (const auto& call : asked)
        walked += call.entity == nullptr ? 1 : 0;
    EXPECT_EQ(walked, 256u);
    AskManager::Clear();
    EXPECT_TRUE(AskManager::Asked().empty());
    AskManager::PlayAsk(nullptr, eTag("hero"));
    // After a clear the next call must sit at index 0, whatever position the full record had
    // reached before.
    ASSERT_EQ(AskManager::Asked().size(), 1u);
    EXPECT_EQ(AskManager::Asked()[0].reply, eTag("hero"));
}

TEST_F(AskTest, AUnitThatSpokeIsReadAgainOnceItsClassesOrItsKingdomChange)
{
    Table("", AskElement("fight", kSpeaks));
    xEntity::eEntity* unit = Unit();
    auto* classes = Game::Extender<Game::EntityClasses>(unit);
    // The unit has to speak once first, so that the manager already remembers it when its classes
    // and kingdom change.
    ASSERT_TRUE(Speaks(unit));
    // Drained after each success, so that the refusals that follow come from the change and not
    // from a "fight" still active.
    Drain();
    classes->Remove(eTag("peasant_male"));
    EXPECT_FALSE(Speaks(unit));
    classes->Add(eTag("peasant_male"));
    EXPECT_TRUE(Speaks(unit));
    Drain();
    // The kingdom written in place, nobody told.
    Homeland(unit, "south");
    EXPECT_FALSE(Speaks(unit));
    Homeland(unit, "north");
    EXPECT_TRUE(Speaks(unit));
}

TEST_F(AskTest, AFatherlandSetOnTheUnitOrOnTheCurrentPlayerIsSeenByTheNextAsk)
{
    Table("", AskElement("fight", kSpeaks));
    const Game::KingdomDescriptor north(eTag("north"));
    const Game::KingdomDescriptor south(eTag("south"));
    xEntity::eEntity* unit = Unit();
    auto* nation = Game::Extender<Game::EntityNationality>(unit);
    // The player's own kingdom changes; its manager and its place stay.
    Game::Player* player = Game::PlayerManager::Get()->GetCurrentPlayer();
    // Takes the loading path instead of a setter: a spare nationality is stored as text and read
    // back into the unit's own. The braces added around the text make it a block, and the opening
    // one is consumed first because Load starts inside the block.
    const auto load = [&](const Game::KingdomDescriptor& kingdom) {
        Game::EntityNationality stored;
        stored.SetKingdomInPlace(kingdom);
        xTest::eTextReader reader("{" + xTest::Written([&](auto& w) { stored.Store(w, nullptr); }) + "}");
        reader.reader.GetToken(xIo::xSdl::lexBlockStart);
        nation->Load(reader.reader);
    };
    ASSERT_TRUE(Speaks(unit));
    Drain();
    const struct {
        const char* what;
        std::function<void()> change;
        bool speaks;
    } steps[] = {
        {"unit set south", [&] { nation->SetFatherLand(south); }, false},
        {"unit set north", [&] { nation->SetFatherLand(north); }, true},
        {"player set south", [&] { player->SetFatherLand(south); }, false},
        {"unit set south again", [&] { nation->SetFatherLand(south); }, true},
        {"player set north", [&] { player->SetFatherLand(north); }, false},
        {"unit told north", [&] { nation->SetNationality(north); }, true},
        {"player set south again", [&] { player->SetFatherLand(south); }, false},
        {"unit loaded south", [&] { load(south); }, true},
    };
    // Unit and player both start in the north, and each step moves just one of them. The expected
    // answer therefore flips at every step, and a nationality remembered from the step before
    // would fail at once. For example, with the player moved south the northern unit falls silent,
    // and it speaks again once it is set south too.
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(Speaks(unit), step.speaks) << step.what;
        Drain();
    }
}

TEST_F(AskTest, AUnitThatSpokeFollowsTheCurrentPlayerAndTheScenesPlayerManager)
{
    Table("", AskElement("fight", kSpeaks));
    xEntity::eEntity* unit = Unit();
    ASSERT_TRUE(Speaks(unit));
    Drain();
    MakeCurrentPlayer(Game::KingdomDescriptor(eTag("south")));
    EXPECT_FALSE(Speaks(unit));
    MakeCurrentPlayer(Game::KingdomDescriptor(eTag("north")));
    EXPECT_TRUE(Speaks(unit));
    Drain();
    // Without players, then with a new manager whose player is of the
    // unit's kingdom.
    Game::PlayerManager::Get()->Destroy();
    // No current player is left to compare with, so an answer remembered from the last ask would
    // wrongly let the unit speak.
    EXPECT_FALSE(Speaks(unit));
    xScene::CurrentExtenders()->E_Delete(Game::PlayerManager::static_info.id);
    EXPECT_FALSE(Speaks(unit));
    // This puts a new player manager into the scene, so the unit must be compared with the new
    // player and not with one remembered from the deleted manager.
    MakeCurrentPlayer(Game::KingdomDescriptor(eTag("north")));
    EXPECT_TRUE(Speaks(unit));
}

TEST_F(AskTest, AnAskGoesToTheAskManagerTheSceneHoldsAtTheTime)
{
    Table("", AskElement("fight", kSpeaks));
    xEntity::eEntity* unit = Unit();
    ASSERT_TRUE(Speaks(unit));
    Drain();
    // Removed, the manager is never asked again; a scene without one, or
    // none in force, lets nobody speak.
    xScene::eExtenders* extenders = xScene::CurrentExtenders();
    extenders->E_Delete(AskManager::static_info.id);
    ASSERT_EQ(AskManager::SE_Find(), nullptr);
    // Called directly and not through Speaks, whose Get() would make a new manager and so hide the
    // case.
    AskManager::PlayAsk(unit, eTag("fight"));
    xScene::SetCurrent(nullptr, nullptr);
    AskManager::PlayAsk(unit, eTag("fight"));
    // The scene must be in force again before anything else looks up an extender, the checks below
    // included.
    xScene::SetCurrent(extenders, &scene.scene);
    // Neither of the two calls may have made a manager on its own.
    EXPECT_EQ(AskManager::SE_Find(), nullptr);
    // A new manager in its place answers at once.
    AskManager& fresh = Table("", AskElement("fight", kSpeaks));
    EXPECT_TRUE(Speaks(unit));
    // The count is read from this very manager, which shows that the ask reached it.
    EXPECT_EQ(fresh.ActiveAsks().size(), 1u);
    // A manager replaced by another is not the one asked.
    extenders->E_Add(xScene::eExtender::E_Create("ask_manager"));
    AskManager& replaced = Table("", AskElement("fight", kSpeaks));
    // The replacement was created while the old manager still existed, so their addresses differ.
    // After the exchange only the old one's address is used, not the object.
    ASSERT_NE(&replaced, &fresh);
    EXPECT_TRUE(Speaks(unit));
    EXPECT_EQ(replaced.ActiveAsks().size(), 1u);
}

TEST_F(AskTest, TheSkipCounterSilencesEveryOtherAsk)
{
    // Equal counts leave no random part, so the counter is set to exactly 2. The first ask speaks
    // and sets it; the second lowers it to 1 and stays silent; the third lowers it to 0, speaks
    // and sets it to 2 again; the fourth is silent at 1.
    Table("<i_askRndMinCount>2</i_askRndMinCount><i_askRndMaxCount>2</i_askRndMaxCount>",
          AskElement("fight", kSpeaks) + AskElement("help", "<b_use_skip_counter>false</b_use_skip_counter><f_prob>1</f_prob>"
                                                           "<s_val0>ask_help</s_val0>"));
    xEntity::eEntity* counted = Unit();
    xEntity::eEntity* free = Unit();
    std::vector<bool> spoke, spokeFree;
    for (int i = 0; i < 4; ++i) {
        spoke.push_back(Speaks(counted));
        spokeFree.push_back(Speaks(free, "help"));
        // Without this the round's "fight" would still be active in the next one and refuse the
        // ask in place of the counter.
        Drain();
    }
    EXPECT_EQ(spoke, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(spokeFree, (std::vector<bool>{true, true, true, true}));
    // The free one's counter counts down all the same.
    const auto& recent = AskManager::Get()->RecentActors();
    // The list runs from the least to the most recently asked, so the free unit, asked last, is at
    // index 1. Its counter went 2, 1, 2, 1 although it spoke all four times.
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_EQ(recent[1].actorId, free->ActorId());
    EXPECT_EQ(recent[1].skipCounter, 1u);
}

TEST_F(AskTest, TheDrawsComeInTheirOrderAndOnlyWhenNeeded)
{
    // A reloaded table keeps what it held: each case asks of its own.
    struct Case {
        const char* ask;
        std::string root;
        std::string record;
        bool scheduled;
        uint32_t draws;
    };
    // A failed probability costs one draw. An ask without a sound still draws its variant and
    // stops at two. A scheduled one adds the pause for three, and a random skip count puts one
    // more before the pause for four. The file with a count comes last, so no case before it draws
    // for one.
    const Case cases[] = {
        {"hero", "", "<f_prob>0</f_prob><s_val0>a</s_val0>", false, 1},
        {"help", "", "<f_prob>1</f_prob>", false, 2},
        {"theft", "", "<b_use_skip_counter>false</b_use_skip_counter><f_prob>1</f_prob><s_val0>a</s_val0>", true, 3},
        {"repair", "<i_askRndMaxCount>3</i_askRndMaxCount>",
         "<b_use_skip_counter>false</b_use_skip_counter><f_prob>1</f_prob><s_val0>a</s_val0>", true, 4},
    };
    for (const Case& c : cases) {
        Table(c.root, AskElement(c.ask, c.record));
        // The unit is made after this reading, so making and placing it must not draw either.
        const uint32_t before = xRnd::std.count;
        EXPECT_EQ(Speaks(Unit(), c.ask), c.scheduled) << c.ask;
        EXPECT_EQ(xRnd::std.count - before, c.draws) << c.ask;
        Drain();
    }

    // The pause: the fourth draw's share of the range, on the quant clock.
    Table("<i_askRndMaxCount>3</i_askRndMaxCount>",
          AskElement("fight", "<b_use_skip_counter>false</b_use_skip_counter><f_prob>1</f_prob><f_min_pause>1</f_min_pause>"
                              "<f_max_pause>3</f_max_pause><s_val0>a</s_val0><s_val1>b</s_val1>"));
    // A copy foretells the draws without moving the real generator on. The four are, in order, the
    // probability, the variant, the skip count and the pause.
    xRnd::eRandomizer copy = xRnd::std;
    copy.Next();
    const uint32_t variant = copy.Next() % 2;
    copy.Next();
    // A draw is below 2^24 = 16777216, so its share runs from 0 to just under 1 and the pause from
    // 1 s to just under 3 s.
    const float pause = 1.0f + float(copy.Next()) / 16777216.0f * 2.0f;
    ASSERT_TRUE(Speaks(Unit()));
    const AskManager::Active& ask = AskManager::Get()->ActiveAsks().back();
    // Start times are in milliseconds with the fraction cut off: a pause of 1.5 s starts 1500
    // after the current quant.
    EXPECT_EQ(ask.startTime, eQuantImpl::current + uint32_t(pause * 1000.0f));
    EXPECT_EQ(ask.soundName, variant == 0 ? "a" : "b");
}

// The generator's state whose next draw is the given one.
uint32_t StateBefore(uint32_t draw)
{
    // The multiplier is odd, so it has an inverse modulo 2^32.
    const uint32_t mul = 2147001325u;
    // An odd number is its own inverse modulo 8, so the start is right in its lowest 3 bits. Each
    // round doubles that, to 6, 12, 24 and then past 32, so five rounds are more than enough.
    uint32_t inverse = mul;
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - mul * inverse;
    // The generator multiplies, adds and returns the upper 24 bits of the new state. This undoes
    // the steps backwards, taking the lower 8 bits as 0, and relies on unsigned arithmetic
    // wrapping at 2^32. The draw must be below 2^24, or the shift loses its top bits.
    return ((draw << 8) - 715136305u) * inverse;
}

TEST_F(AskTest, AProbabilityLetsSpeakTheFirstDrawsBelowIt)
{
    // 0.3 is a whole number of draws, 0.1 falls between two.
    struct Case {
        const char* prob;
        uint32_t draw;
        bool speaks;
    };
    // As a float, 0.3 is exactly 5033165 / 2^24, so draw 5033164 passes and 5033165, being equal,
    // does not. 0.1 is 1677721.625 / 2^24 and parts 1677721 from 1677722. The last two show that 1
    // passes even the highest draw and 0 refuses even the lowest.
    const Case cases[] = {
        {"0.3", 5033164, true}, {"0.3", 5033165, false}, {"0.1", 1677721, true}, {"0.1", 1677722, false},
        {"1", 16777215, true},  {"0", 0, false},
    };
    for (const Case& c : cases) {
        Table("", AskElement("fight", std::string("<b_use_skip_counter>false</b_use_skip_counter><f_prob>") + c.prob +
                                          "</f_prob><s_val0>a</s_val0>"));
        // Checks the cases themselves against the plain rule, a strict comparison. A draw fits a
        // float exactly, so no rounding blurs the edge.
        ASSERT_EQ(c.speaks, std::stof(c.prob) > float(c.draw) / 16777216.0f) << c.prob << " " << c.draw;
        // Set after the table is loaded and just before the ask, so that the chosen draw is the
        // one the probability meets.
        xRnd::std.state = StateBefore(c.draw);
        EXPECT_EQ(Speaks(Unit()), c.speaks) << c.prob << " " << c.draw;
        Drain();
    }
}

TEST_F(AskTest, ThreeVariantsShareTheSecondDraw)
{
    Table("", AskElement("fight", "<b_use_skip_counter>false</b_use_skip_counter><f_prob>1</f_prob>"
                                  "<s_val0>a</s_val0><s_val1>b</s_val1><s_val2>c</s_val2>"));
    Strings said;
    for (int i = 0; i < 12; ++i) {
        xRnd::eRandomizer copy = xRnd::std;
        copy.Next();
        // The first draw went to the probability; the second, modulo 3, picks the letter: 0 is a,
        // 1 is b, 2 is c.
        const std::string expected(1, char('a' + copy.Next() % 3));
        ASSERT_TRUE(Speaks(Unit()));
        EXPECT_EQ(AskManager::Get()->ActiveAsks().back().soundName, expected) << i;
        said.push_back(expected);
        Drain();
    }
    // Each of the three is said.
    for (const char* variant : {"a", "b", "c"})
        EXPECT_NE(std::find(said.begin(), said.end(), variant), said.end()) << variant;
}

TEST_F(AskTest, AnEmptyFirstVariantDropsTheAsksThatDrawIt)
{
    Table("", AskElement("fight", "<b_use_skip_counter>false</b_use_skip_counter><f_prob>1</f_prob><s_val1>B</s_val1>"));
    int dropped = 0, played = 0;
    for (int i = 0; i < 12; ++i) {
        xRnd::eRandomizer copy = xRnd::std;
        copy.Next();
        // The variants are counted up to the last filled slot, so the empty first one still takes
        // its share: an even draw picks it and the ask is dropped, an odd one picks "b".
        const bool empty = copy.Next() % 2 == 0;
        const bool spoke = Speaks(Unit());
        EXPECT_EQ(spoke, !empty) << i;
        (spoke ? played : dropped) += 1;
        if (spoke) {
            EXPECT_EQ(AskManager::Get()->ActiveAsks().back().soundName, "b");
        }
        Drain();
    }
    // Both outcomes must have come up, or the loop would have proved only one half of the rule.
    EXPECT_GT(dropped, 0);
    EXPECT_GT(played, 0);
}

TEST_F(AskTest, SixteenAsksAtATimeAndOneOfAKindPerClass)
{
    std::string asks;
    for (const char* ask : {"hero", "fight", "level_up", "pay_duty", "collect_duty", "help", "theft", "repair", "buying",
                            "purchase", "go_safety_building_fear", "go_safety_building_lazy", "assign_leader",
                            "collect_loot", "search_adventure", "attack_quest", "protect_quest"})
        asks += AskElement(ask, kSpeaks);
    AskManager& manager = Table("", asks);
    // Fifteen different asks, each from a new unit, so that neither a skip counter nor the rule of
    // one of a kind gets in the way.
    for (size_t i = 0; i < 15; ++i)
        ASSERT_TRUE(Speaks(Unit(), manager.Table().AskTags()[i].c_str())) << i;
    // The same ask of the same class from another unit is dropped.
    EXPECT_FALSE(Speaks(Unit(), "hero"));
    // The refused "hero" took no place, so this one still fits as the sixteenth.
    EXPECT_TRUE(Speaks(Unit(), "attack_quest"));
    // A seventeenth is dropped, yet its unit's counter is kept.
    xEntity::eEntity* seventeenth = Unit();
    EXPECT_FALSE(Speaks(seventeenth, "protect_quest"));
    // Fifteen units, the second "hero", "attack_quest" and the seventeenth make 18: refused units
    // are remembered too.
    ASSERT_EQ(manager.RecentActors().size(), 18u);
    EXPECT_EQ(manager.RecentActors().back().actorId, seventeenth->ActorId());

    Drain();
    EXPECT_TRUE(Speaks(seventeenth, "protect_quest"));
}

TEST_F(AskTest, NinetyNineUnitsAreRememberedAndTheLeastRecentlyAskedIsForgotten)
{
    AskManager& manager = Table("<i_askRndMinCount>2</i_askRndMinCount><i_askRndMaxCount>2</i_askRndMaxCount>",
                                AskElement("fight", kSpeaks));
    std::vector<xEntity::eEntity*> units;
    for (int i = 0; i < 100; ++i) {
        units.push_back(Unit());
        // Only the first of these asks is scheduled, as the others repeat an active one of the
        // same class. Being asked is enough to be remembered.
        AskManager::PlayAsk(units.back(), eTag("fight"));
    }
    const auto remembered = [&](const xEntity::eEntity* unit) {
        for (const AskManager::Recent& recent : manager.RecentActors())
            if (recent.actorId == unit->ActorId())
                return true;
        return false;
    };
    EXPECT_EQ(manager.RecentActors().size(), 99u);
    EXPECT_FALSE(remembered(units[0]));
    EXPECT_TRUE(remembered(units[1]));
    // Asking again keeps a unit; a new one takes the place of the least recent.
    AskManager::PlayAsk(units[1], eTag("fight"));
    // The list was 2 to 99 followed by 1, because unit 1 had just moved to the end. Unit 0 comes
    // back as a new one and pushes out unit 2.
    AskManager::PlayAsk(units[0], eTag("fight"));
    EXPECT_TRUE(remembered(units[0]));
    EXPECT_TRUE(remembered(units[1]));
    EXPECT_FALSE(remembered(units[2]));
    EXPECT_EQ(manager.RecentActors().size(), 99u);
    // From the middle and from the most recent end: 3-49, 51-99, 1, 0, 50.
    AskManager::PlayAsk(units[50], eTag("fight"));
    // The second call finds the unit already at the most recent end, where it must stay once and
    // not be listed twice.
    AskManager::PlayAsk(units[50], eTag("fight"));
    // Exactly as many new units as there are from 3 to 49, so those are forgotten and 51 becomes
    // the next to go.
    for (int i = 0; i < 47; ++i)
        AskManager::PlayAsk(Unit(), eTag("fight"));
    EXPECT_FALSE(remembered(units[49]));
    EXPECT_TRUE(remembered(units[50]));
    EXPECT_TRUE(remembered(units[51]));
    AskManager::PlayAsk(Unit(), eTag("fight"));
    EXPECT_FALSE(remembered(units[51]));
    EXPECT_TRUE(remembered(units[52]));
    EXPECT_TRUE(remembered(units[50]));
}

TEST_F(AskTest, AnAskFollowsItsUnitAndEndsWithItsSoundOrItsUnit)
{
    // The pause is a fixed 1 s, so a step of 1100 ms passes it and one of 40 ms is just a further
    // quantum.
    Table("", AskElement("fight", kSpeaks + "<f_min_pause>1</f_min_pause>"));
    xEntity::eEntity* gone = Unit();
    xEntity::eEntity* stays = Unit();
    xEntity::eEntity* leaves = Unit();
    ASSERT_TRUE(Speaks(gone));
    // A unit gone before its pause ends never speaks.
    scene.scene.RegisterActor(gone, false);
    scene.Step(1100);
    // The sound never started, so there is nothing to free either. The ask is dropped all the
    // same, which lets the next unit ask for "fight".
    EXPECT_EQ(front.calls, Strings{});
    EXPECT_TRUE(AskManager::Get()->ActiveAsks().empty());

    ASSERT_TRUE(Speaks(stays));
    scene.Step(1100);
    EXPECT_EQ(front.calls, Strings{"3D ask_fight -> 1"});
    scene.Step(40);
    // While the sound plays, a quantum moves it along with its unit.
    EXPECT_EQ(front.calls.back(), "move 1");
    // Ending the sound does not remove the ask by itself; the next quantum notices it, frees the
    // handle and drops the ask.
    front.Finish(1);
    scene.Step(40);
    EXPECT_EQ(front.calls.back(), "free 1");
    EXPECT_TRUE(AskManager::Get()->ActiveAsks().empty());

    // A playing ask whose unit is removed is stopped at the next quantum.
    front.calls.clear();
    ASSERT_TRUE(Speaks(leaves));
    scene.Step(1100);
    scene.scene.RegisterActor(leaves, false);
    scene.Step(40);
    // No move stands between the two: the quantum that finds the unit gone frees the sound instead
    // of following it.
    EXPECT_EQ(front.calls, (Strings{"3D ask_fight -> 2", "free 2"}));
    EXPECT_TRUE(AskManager::Get()->ActiveAsks().empty());
}

}  // namespace
