// A campaign of 28 levels built in the test: look-ups, completion in order,
// saved states replayed into a fresh copy, corpse checks and block copies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/campaigns/campaigns_corpse_using_error.h"
#include "tests/game/campaigns/campaign_builder.h"
#include "tests/game/campaigns/campaign_record_text.h"

namespace {

using Campaigns::Campaign;
using campaignTest::AddLevel;
using campaignTest::Link;

// Follows the pointer without a check, so it is only for levels that are known to exist.
std::string Name(const Campaigns::Level* level) { return level->levelName.ToStringSlow(); }

std::vector<std::string> Names(const Campaigns::LevelPtrList& levels)
{
    std::vector<std::string> names;
    for (const Campaigns::Level* level : levels)
        names.push_back(Name(level));
    return names;
}

// The available levels as the levels' own walk lists them from each root in
// turn, each root with its own completed levels.
Campaigns::LevelPtrList LevelsOwnWalk(Campaign& campaign)
{
    // Shared by all roots, so that a level found from one root is not listed again from the next.
    Campaigns::LevelPtrList walked;
    for (Campaigns::Level* root : campaign.rootLevels) {
        // Starts empty for each root, so a completed level passed from one root is walked again
        // from another. The repeat adds nothing, because the levels below it are already in the
        // shared list.
        Campaigns::LevelPtrList completed;
        Campaigns::Level::CollectAvailable(root, walked, completed);
    }
    return walked;
}

// Tests index levels and saved states by the order in which the constructor adds them: Ford 0,
// Mill 1, Keep 2, Tower 3 and Pass1 to Pass24 at 4 to 27.
class CampaignModelTest : public testing::Test {
protected:
    // Roots Ford and Mill; Ford leads to the hidden final level Keep, which
    // Mill's rules show; Mill leads to Tower and the chain Pass1..Pass24.
    CampaignModelTest()
    {
        campaignTest::Name(*north, "North");
        AddLevel(*north, "Ford", true);
        AddLevel(*north, "Mill", true);
        AddLevel(*north, "Keep").hidden = true;
        AddLevel(*north, "Tower");
        for (int i = 1; i <= 24; ++i)
            AddLevel(*north, "Pass" + std::to_string(i));
        Link(*north, "Ford", {"Keep"});
        Link(*north, "Mill", {"Tower"});
        Link(*north, "Tower", {"Pass1"});
        // Makes 23 links, from Pass1 to Pass2 up to Pass23 to Pass24. The temporary string behind
        // c_str lives until the call returns, which is as long as it is needed.
        for (int i = 1; i < 24; ++i)
            Link(*north, "Pass" + std::to_string(i), {("Pass" + std::to_string(i + 1)).c_str()});
        north->FindLevel("Mill")->onCompleteRules.showLevels.TryPushBack(campaignTest::Pooled(*north, "Keep"));
        // No level has this name. A rule that shows it must be passed over quietly: a later test
        // completes Mill and expects an empty assert log.
        north->FindLevel("Mill")->onCompleteRules.showLevels.TryPushBack(campaignTest::Pooled(*north, "Nowhere"));
    }
    void Complete(const char* level, int result, const std::function<void()>& onFinal = {})
    {
        // Completion takes the pooled name, so the level is looked up first and has to exist, even
        // when the test expects the completion to be refused.
        north->CompleteLevel(north->FindLevel(level)->levelName, result, onFinal);
    }

    std::unique_ptr<Campaign> north = std::make_unique<Campaign>();
};

TEST_F(CampaignModelTest, LookUpsUseThePooledNameAndNeverGrowThePool)
{
    ASSERT_EQ(north->levels.size(), 28u);
    // A miss must leave this count as it is; interning the name in order to search for it would
    // fill the pool with strangers.
    const uint32_t used = north->charPool.GetCount();
    EXPECT_EQ(north->FindLevel("Stranger"), nullptr);
    EXPECT_EQ(north->charPool.GetCount(), used);
    EXPECT_EQ(Name(north->FindLevel("Pass17")), "Pass17");
    // This look-up ignores case, unlike the graph's look-up of campaigns, and finds only levels
    // that can be played now.
    EXPECT_EQ(north->FindAvailableLevel(string("fORD")), north->FindLevel("Ford"));
    EXPECT_EQ(north->FindAvailableLevel(string("keep")), nullptr) << "Keep is not reachable yet";

    ReportRecorder reports;
    // Gives null like the plain look-up, but also reports the miss with the level and the
    // campaign.
    EXPECT_EQ(north->FindLevelStrong("Stranger"), nullptr);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("Level 'Stranger' no found in campaign 'North'"), std::string::npos)
        << reports.lines[0];
}

TEST_F(CampaignModelTest, CompletingInOrderSavesThatOrderAndAFreshCopyReplaysIt)
{
    // Copied before anything is completed, so what it holds after the replay comes from the saved
    // states.
    const auto fresh = std::make_unique<Campaign>(*north);
    // Mill is second in the level array but is completed first, so completion order and level
    // order can be told apart.
    Complete("Mill", 3);
    EXPECT_FALSE(north->FindLevel("Keep")->hidden) << "Mill's rules show Keep";
    Complete("Ford", 2);
    EXPECT_EQ(north->FindLevel("Tower")->state, Campaigns::LEVEL_AVAILABLE);
    Campaigns::LevelStateList states;
    north->GetLevelStates(states);
    ASSERT_EQ(states.size(), 28u);
    // Completed levels come first in the order they were completed, then the rest in level order.
    // Mill and Ford therefore lead, Keep from index 2 follows, and Pass24 closes the list at 27.
    EXPECT_EQ(states[0], (Campaigns::LevelStateInfo{"Mill", 3, false}));
    EXPECT_EQ(states[1], (Campaigns::LevelStateInfo{"Ford", 2, false}));
    EXPECT_EQ(states[2].name, "Keep");
    EXPECT_EQ(states[27].name, "Pass24");

    // The replay completes Mill and then Ford as in the game, so states, results and hidden flags
    // must agree for each level.
    fresh->LoadState(states);
    for (size_t i = 0; i < north->levels.size(); ++i) {
        EXPECT_EQ(fresh->levels[i].state, north->levels[i].state) << i;
        EXPECT_EQ(fresh->levels[i].lastCompleteResult, north->levels[i].lastCompleteResult) << i;
        EXPECT_EQ(fresh->levels[i].hidden, north->levels[i].hidden) << i;
    }
    ASSERT_EQ(fresh->completionOrder.size(), 2u);
    EXPECT_EQ(fresh->completionOrder[0].ToStringSlow(), "Mill");
    EXPECT_EQ(fresh->completed, north->completed);
}

TEST_F(CampaignModelTest, TheFinalLevelCompletesTheCampaignAndCallsBackOnceAndTheReplayKeepsIt)
{
    int calls = 0;
    // Ford opens Keep but is not the final level, so the callback passed here must not run.
    Complete("Ford", 3, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(north->completed);
    Complete("Keep", 3, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(north->completed);

    Campaigns::LevelStateList states;
    north->GetLevelStates(states);
    Campaign fresh;
    // The copy brings the finished progress along. It is cleared before the replay, as otherwise
    // the last check would already hold from the copy.
    fresh = *north;
    fresh.ClearCompleted();
    fresh.LoadState(states);
    EXPECT_TRUE(fresh.completed);
}

TEST_F(CampaignModelTest, ALevelNotAvailableIsAssertedAndNothingChanges)
{
    campaignTest::AssertLog log;
    Campaigns::LevelStateList before, after;
    north->GetLevelStates(before);
    // Pass3 exists, but Mill, Tower, Pass1 and Pass2 before it are not completed, so no available
    // level is found and the call asserts.
    Complete("Pass3", 3);
    north->GetLevelStates(after);
    EXPECT_TRUE(log.Has("Assert failed, completedLevel,")) << log.Text();
    // The saved lists hold name, result and hidden flag of each level in order, so comparing them
    // shows a change in any of these.
    EXPECT_EQ(before, after);
    EXPECT_TRUE(north->completionOrder.empty());
}

TEST_F(CampaignModelTest, ASavedStateOfAnUnknownLevelIsLoggedAndTheOthersApply)
{
    OutputFlagsGuard flags(Debug::OUTPUT_LOG);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    Campaigns::LevelStateList states;
    // The unknown level comes first on purpose: loading has to go on past it for Ford to be
    // completed.
    states.TryPushBack({"Ghost", 3, false});
    // The saved hidden flag wins over the level's own, as Ford is not hidden in the fixture.
    states.TryPushBack({"Ford", 1, true});
    const uint32_t used = north->charPool.GetCount();
    north->LoadState(states);
    EXPECT_EQ(north->FindLevel("Ford")->state, Campaigns::LEVEL_COMPLETED);
    EXPECT_TRUE(north->FindLevel("Ford")->hidden);
    EXPECT_EQ(north->charPool.GetCount(), used) << "a name from the profile does not fill the pool";
    // The lines are joined, so the checks do not depend on how the message is split among them.
    std::string logged;
    for (const std::string& line : errors.Lines())
        logged += line;
    EXPECT_NE(logged.find("[Server]"), std::string::npos) << logged;
    EXPECT_NE(logged.find("Level \"Ghost\" not present in campaign"), std::string::npos) << logged;
}

TEST_F(CampaignModelTest, QueriesWalkFromTheRootsThroughCompletedLevels)
{
    EXPECT_TRUE(north->HasAvalibleLevels());
    Complete("Mill", 3);
    Complete("Tower", 3);
    Campaigns::LevelPtrList available = north->GetAvailableLevels();
    // Ford is a root nobody completed, and Pass1 is reached through Mill and Tower. Keep is
    // missing because its only way in, Ford, is still open.
    ASSERT_EQ(available.size(), 2u);
    EXPECT_EQ(Name(available[0]), "Ford");
    EXPECT_EQ(Name(available[1]), "Pass1");
    EXPECT_EQ(north->GetCompletedLevels().size(), 2u);
    // Keep was the one hidden level, and completing Mill has shown it.
    EXPECT_EQ(north->GetHiddenLevels().size(), 0u);
    EXPECT_TRUE(north->GetRandomSplashScreen().IsEmpty());
    // With a single entry the random choice has only one outcome, which makes it testable; the
    // check before it covers the empty list.
    north->splashScreens.TryPushBack(campaignTest::Pooled(*north, "SPLASH_A"));
    EXPECT_EQ(north->GetRandomSplashScreen().ToStringSlow(), "SPLASH_A");
}

// Two roots over levels with several children each, a level reached twice,
// completed levels leading back to each other and a null child: the walk
// lists each available level once, in the order of the levels' own walk
// from each root in turn.
TEST(CampaignQueries, TheAvailableLevelsFollowEveryChildInOrderAndEachIsListedOnce)
{
    const auto campaign = std::make_unique<Campaign>();
    for (const char* name : {"R1", "R2", "A", "B", "C", "D", "E", "F", "G", "H"})
        AddLevel(*campaign, name, name[0] == 'R');
    Link(*campaign, "R1", {"A", "B", "C"});
    Link(*campaign, "A", {"D"});
    // Put in between two Link calls, so the null sits between D and C and the walk has to go on
    // past it to reach C.
    campaignTest::LevelOf(*campaign, "A").children.TryPushBack(nullptr);
    Link(*campaign, "A", {"C"});
    Link(*campaign, "C", {"A", "E", "G"});
    Link(*campaign, "R2", {"F", "A"});
    for (const char* name : {"R1", "R2", "A", "C"})
        campaignTest::LevelOf(*campaign, name).state = Campaigns::LEVEL_COMPLETED;
    // E can be reached through C but is neither completed nor available, so it is not listed. H is
    // available but nothing leads to it, so it is not listed either.
    campaignTest::LevelOf(*campaign, "E").state = Campaigns::LEVEL_LOCKED;

    const Campaigns::LevelPtrList available = campaign->GetAvailableLevels();
    // From R1 the walk goes down A to D, then through C, where A was already passed, to G, and
    // returns for B. From R2 it adds F; A leads again only to D and G, which are listed.
    EXPECT_EQ(Names(available), (std::vector<std::string>{"D", "G", "B", "F"}));
    EXPECT_EQ(available, LevelsOwnWalk(*campaign));
}

// Chains of levels with one child each: met again through a level reached
// twice, closed on themselves, or run through every level of the array. The
// walk ends and answers what the levels' own walk from each root answers.
TEST(CampaignQueries, ChainsOfSingleChildrenMetAgainOrClosedOnThemselvesListWhatTheLevelsOwnWalkLists)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::vector<const char*>>> links;  // the first level is the root
        std::vector<std::string> available;  // the levels left available; all others completed
        // Names in the order of the walk, depth first: in the last case E is met below B before
        // R's own link to it, and it is listed once.
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a loop of single children beside an open level",
         {{"R", {"A", "Z"}}, {"A", {"B"}}, {"B", {"C"}}, {"C", {"A"}}, {"Z", {}}}, {"Z"}, {"Z"}},
        {"a loop entered from its side",
         {{"R", {"A"}}, {"A", {"B"}}, {"B", {"C"}}, {"C", {"B"}}}, {}, {}},
        {"a chain reached from both sides of a fork, ending in an open level",
         {{"R", {"X", "Y", "W"}}, {"X", {"M"}}, {"Y", {"M"}}, {"M", {"N"}}, {"N", {"O"}}, {"O", {}}, {"W", {}}},
         {"O", "W"}, {"O", "W"}},
        {"a chain back to a level of several children above it",
         {{"R", {"A", "Q"}}, {"A", {"B"}}, {"B", {"R"}}, {"Q", {}}}, {"Q"}, {"Q"}},
        {"an open level below a chain and again beside it",
         {{"R", {"A", "E"}}, {"A", {"B"}}, {"B", {"E"}}, {"E", {}}}, {"E"}, {"E"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto campaign = std::make_unique<Campaign>();
        // All levels are added before any link, because a link may name a level that stands later
        // in the list.
        for (size_t i = 0; i < c.links.size(); ++i)
            AddLevel(*campaign, c.links[i].first, i == 0);
        for (const auto& [parent, children] : c.links) {
            for (const char* child : children)
                Link(*campaign, parent, {child});
            // Each level is listed as a parent, also those with no children, so this completes
            // them all before the loop below opens the chosen ones.
            campaignTest::LevelOf(*campaign, parent).state = Campaigns::LEVEL_COMPLETED;
        }
        for (const std::string& name : c.available)
            campaignTest::LevelOf(*campaign, name).state = Campaigns::LEVEL_AVAILABLE;

        const Campaigns::LevelPtrList available = campaign->GetAvailableLevels();
        // The names are checked against the table and the pointers against the levels' own walk,
        // so a mistake shared by both walks would still show in the names.
        EXPECT_EQ(Names(available), c.expected);
        EXPECT_EQ(available, LevelsOwnWalk(*campaign));
    }
}

// Every level of a full array completed, each leading to the next and the
// last back to the first: the walk ends with nothing available; the last
// level opened, the farthest along the loop, is listed.
TEST(CampaignQueries, ALoopThroughEveryLevelEndsAndListsTheOneOpenLevel)
{
    const auto campaign = std::make_unique<Campaign>();
    for (size_t i = 0; i < Campaigns::kMaxLevels; ++i)
        AddLevel(*campaign, "L" + std::to_string(i), i == 0);
    for (size_t i = 0; i < Campaigns::kMaxLevels; ++i) {
        // The remainder closes the loop: for the last index, i + 1 equals kMaxLevels and becomes
        // 0, so the last level leads to L0.
        const std::string next = "L" + std::to_string((i + 1) % Campaigns::kMaxLevels);
        Link(*campaign, "L" + std::to_string(i), {next.c_str()});
        // The levels were added in order, so index i is the level named with i.
        campaign->levels[i].state = Campaigns::LEVEL_COMPLETED;
    }
    EXPECT_TRUE(campaign->GetAvailableLevels().empty());
    // The walk has to pass every other level before it reaches this one, so giving up too early
    // would leave the list empty.
    campaign->levels[Campaigns::kMaxLevels - 1].state = Campaigns::LEVEL_AVAILABLE;
    const Campaigns::LevelPtrList available = campaign->GetAvailableLevels();
    ASSERT_EQ(available.size(), 1u);
    EXPECT_EQ(available[0], &campaign->levels[Campaigns::kMaxLevels - 1]);
}

// A reference that starts before the pool and ends inside it is not a
// pooled name: asserted, and no level.
TEST_F(CampaignModelTest, AReferenceReachingIntoThePoolFromBeforeItFindsNoLevel)
{
    campaignTest::AssertLog log;
    const StdLib::RefString ford = north->FindLevel("Ford")->levelName;
    // The start goes back by 8 and the length grows by 8, so the end stays at the end of Ford's
    // text. This needs Ford to lie less than 8 bytes into the pool; more text pooled ahead of it
    // would spoil the case.
    EXPECT_EQ(north->FindLevel(StdLib::RefString{ford.str - 8, ford.len + 8}), nullptr);
    EXPECT_TRUE(log.Has("Assert failed, charPool.IsIn(levelName)")) << log.Text();
    // The unchanged reference still finds the level, so the refusal came from the range alone.
    EXPECT_EQ(Name(north->FindLevel(ford)), "Ford");
}

TEST_F(CampaignModelTest, CorpsesTransferredInMustNotBeCreatedAndEveryUsedCorpseMustExist)
{
    Campaigns::Level& ford = *north->FindLevel("Ford");
    ford.onCompleteRules.assignAllMoneyCorpse = campaignTest::Pooled(*north, "Treasury");
    ford.onCompleteRules.assignAllUnitsCorpse = campaignTest::Pooled(*north, "Army");
    ford.onCompleteRules.assignAllArtefactsCorpse = campaignTest::Pooled(*north, "Army");
    // Army is now both created here and handed over in the first list, which is the conflict the
    // first call must find.
    north->corpsesToCreate.TryPushBack(campaignTest::Pooled(*north, "Army"));
    Campaigns::CampaignRecord::CorpseList transferred;
    transferred.TryPushBack({"Army", 4});
    try {
        north->ValidateCorpses(transferred);
        ADD_FAILURE() << "a transferred corpse is also created";
    } catch (const Campaigns::CorpseUsingError& e) {
        EXPECT_STREQ(e.what(), "Trying to create transferred corpse");
        EXPECT_EQ(e.GetCorpse(), "Army");
        // The conflict belongs to the campaign as a whole, so the error names no level.
        EXPECT_EQ(e.GetLevel(), "");
    }
    transferred.clear();
    // A transferred corpse counts as existing. Ford passes with Treasury handed over and Army
    // created, and the check goes on to Mill, whose money corpse was never set and is not skipped.
    transferred.TryPushBack({"Treasury", 8});
    try {
        north->ValidateCorpses(transferred);
        ADD_FAILURE() << "Mill names no money corpse, and no empty corpse exists";
    } catch (const Campaigns::CorpseUsingError& e) {
        EXPECT_STREQ(e.what(), "Trying to use not existent corpse");
        EXPECT_EQ(e.GetCorpse(), "");
        EXPECT_EQ(e.GetLevel(), "Mill");
    }
}

TEST_F(CampaignModelTest, ACopyRefersOnlyIntoItsOwnPoolAndLevels)
{
    campaignTest::AssertLog log;
    // Completing a level puts a name into completionOrder, so the copy has an entry there to
    // check.
    Complete("Mill", 3);
    north->videoIntro = campaignTest::Pooled(*north, "/video/intro.playlist");
    const auto copy = std::make_unique<Campaign>(*north);
    const Campaign* original = north.get();
    // Replaces the source before the copy is looked at, so a reference still leading into it
    // cannot pass for a good one.
    north.reset(new Campaign());  // the source's bytes are gone
    // The pool keeps its characters inside the object, so the bytes from its address to one object
    // further are the allowed range. Empty references pass, as they lead nowhere.
    const auto inCopy = [&](const StdLib::RefString& ref) {
        return ref.IsEmpty() || (ref.str >= reinterpret_cast<const char*>(&copy->charPool) &&
                                 ref.str < reinterpret_cast<const char*>(&copy->charPool + 1));
    };
    EXPECT_TRUE(inCopy(copy->name));
    EXPECT_TRUE(inCopy(copy->videoIntro));
    EXPECT_TRUE(inCopy(copy->completionOrder[0]));
    for (const Campaigns::Level& level : copy->levels) {
        EXPECT_TRUE(inCopy(level.levelName));
        for (const StdLib::RefString& shown : level.onCompleteRules.showLevels)
            EXPECT_TRUE(inCopy(shown));
        for (const Campaigns::Level* child : level.children)
            EXPECT_TRUE(child >= copy->levels.begin() && child < copy->levels.end());
    }
    // The cache holds level pointers of its own, which the copy must move to its own array just
    // like the children.
    for (const Campaigns::Level* level : copy->levelCache)
        EXPECT_TRUE(level >= copy->levels.begin() && level < copy->levels.end());
    EXPECT_NE(copy.get(), original);
    EXPECT_EQ(copy->GetName(), "North");
    EXPECT_EQ(Name(copy->FindLevel("Tower")), "Tower");
    copy->ValidateLinks();
    // The log was started before Mill was completed, so it covers the completion, the copy and the
    // link check alike.
    EXPECT_EQ(log.Text(), "");
}

// A broken level is asserted as in level order and again through the cache,
// and a root off the records in use by the level pointer check.
TEST_F(CampaignModelTest, ABrokenLevelIsAssertedInLevelOrderAndThroughTheCache)
{
    Campaigns::CharPool other;
    // The text exists, but in another pool, so the reference is good to read and still wrong for
    // this campaign.
    north->FindLevel("Tower")->levelPicture = other.Intern("MAP_TOWER");
    // The end is one past the last level in use, so this root is no level of the campaign though
    // it lies right next to one.
    north->rootLevels.TryPushBack(north->levels.end());
    const campaignTest::AssertLog log;
    north->ValidateLinks();
    const std::string text = log.Text();
    const std::string check = "Assert failed, pool.IsIn(levelPicture)";
    const size_t first = text.find(check);
    ASSERT_NE(first, std::string::npos) << text;
    const size_t second = text.find(check, first + 1);
    ASSERT_NE(second, std::string::npos) << text;
    // The same check must appear exactly twice, once from the pass in level order and once from
    // the pass through the cache; a third would mean Tower was visited again.
    EXPECT_EQ(text.find(check, second + 1), std::string::npos) << text;
    EXPECT_NE(text.find("Assert failed, false"), std::string::npos) << text;
    north->rootLevels.pop_back();
    // The other pool ends with this test, so the reference into it is dropped first, and the false
    // root is taken out as well.
    north->FindLevel("Tower")->levelPicture = {};
}

}  // namespace
