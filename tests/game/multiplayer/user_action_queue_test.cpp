// User actions through the one-peer layer: handed over between quants they
// wait, as records, for the next quant, which rebuilds and executes them in
// issue order on the synced generator; a record that does not rebuild is
// refused; each quant keeps a checksum that two equal runs share.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/multiplayer/multiplayer_user_action.h"
#include "game/multiplayer/multiplayer_user_action_record.h"
#include "game/utility/utility_random.h"
#include "geometry/matrix34.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "scene/scene/scene_quant_control.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"

namespace {

// What each execution saw: the action's tag, whether the synced generator
// was in force and whether a quant was running.
struct Seen {
    int32_t tag;
    bool synced;
    bool inside;
    bool operator==(const Seen&) const = default;
};
std::vector<Seen> seen;

struct TraceAction : Game::UserAction {
    TraceAction() = default;
    explicit TraceAction(int32_t tag) : tag(tag) {}
    void Store(xIo::xSdl::eWriter& writer) const override { writer["tag"] << tag; }
    void Load(xIo::xSdl::eReader& reader) override
    {
        for (auto item = reader.begin(); item != reader.end(); ++item) {
            if (!item.IsKey("tag"))
                throw std::runtime_error("unknown field");
            item >> tag;
        }
    }
    void Execute() override { seen.push_back({tag, xRnd::randomizer == &xRnd::synced, eQuantImpl::inside}); }
    const char* GetClassName() const override { return "TraceAction"; }
    int32_t tag = 0;
};

// Traced as its tag plus 1000.
struct OtherTraceAction : TraceAction {
    using TraceAction::TraceAction;
    void Execute() override { seen.push_back({tag + 1000, xRnd::randomizer == &xRnd::synced, eQuantImpl::inside}); }
    const char* GetClassName() const override { return "OtherTraceAction"; }
};

// Registered only while a test issues it.
struct GhostAction : TraceAction {
    using TraceAction::TraceAction;
    const char* GetClassName() const override { return "GhostAction"; }
};

// Ends the session's work from inside the quant that applies it.
struct EndWorkAction : TraceAction {
    void Execute() override { Game::Multiplayer::Done(); }
    const char* GetClassName() const override { return "EndWorkAction"; }
};

// A crowd of entities around a point, each offset by draws of the game's
// generator: what must come from the synced sequence on every peer.
struct CrowdSpawnAction : Game::UserAction {
    void Store(xIo::xSdl::eWriter& writer) const override { writer["count"] << count; }
    void Load(xIo::xSdl::eReader& reader) override
    {
        for (auto item = reader.begin(); item != reader.end(); ++item)
            if (item.IsKey("count"))
                item >> count;
    }
    void Execute() override
    {
        for (int32_t i = 0; i < count; ++i) {
            xEntity::eEntity* member = scene->Entity({});
            const Vec3 at(10.0f + Game::RandomUniform() * 8.0f, 20.0f + Game::RandomUniform() * 8.0f, 0.0f);
            member->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), at), nullptr);
        }
    }
    const char* GetClassName() const override { return "CrowdSpawnAction"; }
    int32_t count = 3;
    static ExtenderScene* scene;
};
ExtenderScene* CrowdSpawnAction::scene = nullptr;

class UserActionQueueTest : public testing::Test {
protected:
    UserActionQueueTest() { seen.clear(); }
    ~UserActionQueueTest() override { Game::Multiplayer::Done(); }

    // One quant as the application runs it: inside, the game time moved,
    // the layer's step on the scene's quant event.
    static void Quant()
    {
        xScene::eQuantControl* control = xScene::eQuantControl::SE_Find();
        ASSERT_NE(control, nullptr);
        control->InsideQuantPush(true);
        control->NextQuant();
        Game::Multiplayer::UpdateInQuant();
        control->InsideQuantPop();
    }

    const Game::UserActionRegistrator<TraceAction> trace{"TraceAction"};
    const Game::UserActionRegistrator<OtherTraceAction> other{"OtherTraceAction"};
    const Game::UserActionRegistrator<EndWorkAction> endWork{"EndWorkAction"};
    const Game::UserActionRegistrator<CrowdSpawnAction> crowd{"CrowdSpawnAction"};
};

TEST_F(UserActionQueueTest, ActionsIssuedBetweenQuantsRunInTheNextQuantInIssueOrderOnTheSyncedGenerator)
{
    ExtenderScene scene;
    {
        TraceAction first(1);
        TraceAction second(2);
        Game::ApplyUserAction(first);
        Game::ApplyUserAction(second);
        // Changed after the hand-over: the record was taken already.
        first.tag = 99;
    }
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Game::Multiplayer::QueuedUserActions(), 2u);
    Quant();
    EXPECT_EQ(seen, (std::vector<Seen>{{1, true, true}, {2, true, true}}));
    EXPECT_EQ(Game::Multiplayer::QueuedUserActions(), 0u);
    // Inside a quant an action runs at once; the next quant has none left.
    xScene::eQuantControl::SE_Find()->InsideQuantPush(true);
    TraceAction third(3);
    Game::ApplyUserAction(third);
    xScene::eQuantControl::SE_Find()->InsideQuantPop();
    Quant();
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.back(), (Seen{3, true, true}));
}

TEST_F(UserActionQueueTest, ClassesMixedInOneQuantKeepIssueOrderAndAClassGoneSinceTheIssueIsRefusedPerRecord)
{
    ExtenderScene scene;
    {
        const Game::UserActionRegistrator<GhostAction> ghost("GhostAction");
        TraceAction first(1);
        GhostAction lost(2);
        OtherTraceAction second(3);
        GhostAction lostToo(4);
        TraceAction third(5);
        for (Game::UserAction* action : std::vector<Game::UserAction*>{&first, &lost, &second, &lostToo, &third})
            Game::ApplyUserAction(*action);
    }
    ReportRecorder reports;
    Quant();
    EXPECT_EQ(seen, (std::vector<Seen>{{1, true, true}, {1003, true, true}, {5, true, true}}));
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"Multiplayer/UserAction(61) : Class GhostAction not found",
                                                       "Multiplayer/UserAction(61) : Class GhostAction not found"}));
}

TEST_F(UserActionQueueTest, ABatchLargerThanItsFirstMemoryRunsWholeAndTheNextQuantHasOnlyItsOwn)
{
    ExtenderScene scene;
    std::vector<Seen> expected;
    for (int32_t tag = 0; tag < 1500; ++tag) {
        TraceAction action(tag * 7919);
        Game::ApplyUserAction(action);
        expected.push_back({tag * 7919, true, true});
    }
    Quant();
    EXPECT_EQ(seen, expected);
    seen.clear();
    for (int32_t tag : {-1, -2}) {
        OtherTraceAction action(tag);
        Game::ApplyUserAction(action);
    }
    Quant();
    EXPECT_EQ(seen, (std::vector<Seen>{{999, true, true}, {998, true, true}}));
}

TEST_F(UserActionQueueTest, AnActionThatEndsTheSessionWorkLetsTheRestOfItsQuantRun)
{
    ExtenderScene scene;
    TraceAction first(1);
    EndWorkAction end;
    TraceAction second(2);
    for (Game::UserAction* action : std::vector<Game::UserAction*>{&first, &end, &second})
        Game::ApplyUserAction(*action);
    Quant();
    EXPECT_EQ(seen, (std::vector<Seen>{{1, true, true}, {2, true, true}}));
    EXPECT_EQ(Game::Multiplayer::QueuedUserActions(), 0u);
}

TEST_F(UserActionQueueTest, AnActionIssuedInASceneThatWentIsNotAppliedToTheNext)
{
    {
        ExtenderScene first;
        TraceAction action(8);
        Game::ApplyUserAction(action);
    }
    ExtenderScene next;
    Quant();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Game::Multiplayer::QueuedUserActions(), 0u);
}

TEST_F(UserActionQueueTest, WithoutAQuantControlAnActionRunsAtOnce)
{
    TraceAction action(5);
    Game::ApplyUserAction(action);
    EXPECT_EQ(seen, (std::vector<Seen>{{5, false, false}}));
    EXPECT_EQ(Game::Multiplayer::QueuedUserActions(), 0u);
}

TEST_F(UserActionQueueTest, ARecordThatDoesNotRebuildIsRefusedWithAReportAndNeverExecuted)
{
    struct Case {
        const char* className;
        const char* block;
        const char* report;
    };
    const Case cases[] = {
        {"NoSuchAction", "{tag 1}", "Multiplayer/UserAction(61) : Class NoSuchAction not found"},
        {"TraceAction", "{tag 1}{kind 2}", "Multiplayer/UserAction(61) : TraceAction: unknown field"},
        {"TraceAction", "{tag 1", nullptr},
        {"TraceAction", "{tag}", nullptr},
    };
    for (const Case& c : cases) {
        ReportRecorder reports;
        EXPECT_FALSE(Game::ExecuteUserActionRecord({c.className, c.block})) << c.block;
        ASSERT_EQ(reports.lines.size(), 1u) << c.block;
        if (c.report != nullptr)
            EXPECT_EQ(reports.lines[0], c.report);
        else
            EXPECT_EQ(reports.lines[0].rfind("Multiplayer/UserAction(61) : ", 0), 0u) << reports.lines[0];
    }
    EXPECT_TRUE(seen.empty());
    // A record that loads runs.
    EXPECT_TRUE(Game::ExecuteUserActionRecord(Game::RecordUserAction(TraceAction(7))));
    EXPECT_EQ(seen, (std::vector<Seen>{{7, false, false}}));
}

TEST_F(UserActionQueueTest, AnActionThatThrowsIsReportedInItsQuantAndTheNextOneStillRuns)
{
    struct ThrowingAction : TraceAction {
        using TraceAction::TraceAction;
        void Execute() override { throw std::runtime_error("refused"); }
        const char* GetClassName() const override { return "ThrowingAction"; }
    };
    const Game::UserActionRegistrator<ThrowingAction> throwing{"ThrowingAction"};
    ExtenderScene scene;
    ThrowingAction refused(1);
    TraceAction after(2);
    Game::ApplyUserAction(refused);
    Game::ApplyUserAction(after);
    ReportRecorder reports;
    Quant();
    EXPECT_EQ(reports.lines, std::vector<std::string>{"Multiplayer/UserAction(27) : ThrowingAction: refused"});
    EXPECT_EQ(seen, (std::vector<Seen>{{2, true, true}}));
    // Executed at once, inside a quant, it is reported alike.
    xScene::eQuantControl::SE_Find()->InsideQuantPush(true);
    Game::ApplyUserAction(refused);
    xScene::eQuantControl::SE_Find()->InsideQuantPop();
    EXPECT_EQ(reports.lines.size(), 2u);
    EXPECT_EQ(reports.lines.back(), reports.lines.front());
}

// Eight quants with crowds issued between the second and third and the
// fifth and sixth; the free generator is stirred between quants as a
// frame's camera or sound would. The checksum of every quant.
std::vector<uint32_t> CrowdRun(uint32_t stir, bool spawn = true)
{
    ExtenderScene scene;
    CrowdSpawnAction::scene = &scene;
    xScene::eQuantControl::SE_Find()->Seed(1234);
    std::vector<uint32_t> checksums;
    for (int quant = 0; quant < 8; ++quant) {
        for (uint32_t i = 0; i < stir + uint32_t(quant); ++i)
            xRnd::std.Next();
        if (spawn && (quant == 2 || quant == 5)) {
            CrowdSpawnAction spawn;
            Game::ApplyUserAction(spawn);
        }
        xScene::eQuantControl* control = xScene::eQuantControl::SE_Find();
        control->InsideQuantPush(true);
        control->NextQuant();
        Game::Multiplayer::UpdateInQuant();
        control->InsideQuantPop();
        checksums.push_back(Game::Multiplayer::QuantChecksum());
    }
    CrowdSpawnAction::scene = nullptr;
    return checksums;
}

TEST_F(UserActionQueueTest, TwoRunsIssuingCrowdSpawnsGiveEqualChecksumsEveryQuant)
{
    const std::vector<uint32_t> first = CrowdRun(3);
    const std::vector<uint32_t> second = CrowdRun(11);
    EXPECT_EQ(first, second);
    // The crowds are in them, in the quant after their hand-over.
    const std::vector<uint32_t> none = CrowdRun(3, false);
    EXPECT_EQ(first[1], none[1]);
    EXPECT_NE(first[2], none[2]);
}

}  // namespace
