// The chassis base: the dummy, manual commands, motion announcements, the
// stored block, path choice, the map's bounds and being stuck.
#include <gtest/gtest.h>

#include "chassis_fixture.h"
#include "loombase/quant.h"
#include "scene/pp/pp_path.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_placer.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_manager_flags.h"
#include "scene/scene/scene_state.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"

using namespace xEntity;

namespace {

using xFeaturesTest::ChassisFixture;
using xFeaturesTest::eCostedChassis;

// Callers may ask any entity for its chassis without a null check on the result; only a null
// entity gives null. Since one dummy answers for all entities, a state change on it would show up
// everywhere, so it has to refuse them.
TEST(ChassisDummy, AnEntityWithoutAChassisAnswersOneDummyThatCannotMove)
{
    xFeaturesTest::StartModulesOnce();
    xScene::eScene scene;
    scene.Create();
    eEntity a, b;
    EXPECT_EQ(Chassis(nullptr), nullptr);
    eChassis* dummy = Chassis(&a);
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(Chassis(&b), dummy);
    EXPECT_TRUE(dummy->Dummy());
    EXPECT_FALSE(dummy->Working());
    EXPECT_FALSE(dummy->MoveAble());
    // What a move order asks of it is refused, never fatal.
    xTest::eConsoleCapture capture;
    xPather::xLocomotion::ePath path;
    // The path gets a line beforehand, so finding it empty afterwards shows that the refused call
    // cleared it and left no old route to follow.
    path.InsertLine(0, Vec2(0, 0), Vec2(1, 0));
    dummy->CreateLocomotionPath(xPather::ePath(), path, false);
    EXPECT_TRUE(path.Empty());
    EXPECT_FALSE(dummy->UpdateCollisionTrack(xPather::xLocomotion::eController(&path)));
    EXPECT_NE(capture.Text().find("eChassis::CreateLocomotionPath() - unsupported"), string::npos) << capture.Text();
    // Manual control needs an entity.
    dummy->Manual(true);
    EXPECT_FALSE(dummy->Manual());
}

// A manual command needs a driver, so the request must live exactly as long as some command is
// pending. A forward command that is refused leaves nothing pending, and the request made by hand
// above goes with it.
TEST_F(ChassisFixture, ForwardDisabledDropsTheForwardCommandAndFreesTheDriver)
{
    auto* placer = LoadPlacer("{crew 1} {place \"driver\"}");
    chassis->OnSpawn();
    chassis->DriverRequest(true);
    ASSERT_EQ(placer->Requests().size(), 1u);
    chassis->DisableForward(true);
    chassis->ManualCommand(MC_Forward, true);
    EXPECT_EQ(chassis->ManualCommandPending(), 0u);
    EXPECT_TRUE(placer->Requests().empty());
    // Another pending command keeps the request.
    chassis->ManualCommand(MC_TurnOne, true);
    chassis->ManualCommand(MC_Forward, true);
    // Pending commands are a bit mask indexed by command: the turn's bit stays set, and the
    // refused forward command adds none.
    EXPECT_EQ(chassis->ManualCommandPending(), 1u << MC_TurnOne);
    EXPECT_EQ(placer->Requests().size(), 1u);
    // Four commands exist, numbered from 0, so 4 is the first value out of range and is reported
    // as an error.
    EXPECT_THROW(chassis->ManualCommand(eManualCommand(4), true), xTest::eErrorThrown);
}

// Motion flags have to be added anew in each quant; what is not added counts as stopped. Only
// changes are announced, which is why the engine, on in both of the first two quants, appears just
// once.
TEST_F(ChassisFixture, StopsAreAnnouncedBeforeStarts)
{
    chassis->AddMotion(eChassis::AS_Move | eChassis::AS_Engine);
    NC_Quant().Send(&entity);
    EXPECT_EQ(log, "chassis_move=1 chasiss_engine=1 ");
    EXPECT_TRUE(chassis->IsMoving());
    log.clear();
    // Stopped and turning in one quant.
    chassis->AddMotion(eChassis::AS_TurnOne | eChassis::AS_Engine);
    NC_Quant().Send(&entity);
    EXPECT_EQ(log, "chassis_move=0 chassis_turn=1 ");
    EXPECT_TRUE(chassis->IsRotating());
    EXPECT_FALSE(chassis->IsMoving());
    log.clear();
    // Nothing this quant: everything that was on goes off, turns first.
    NC_Quantable().Send(&entity);
    EXPECT_EQ(log, "chassis_turn=0 chasiss_engine=0 ");
}

// The stored block depends on two things: whether the scene is saving its state, and whether the
// prototype already has the same setting. A flag the prototype shares is left out, as the last
// check shows.
TEST_F(ChassisFixture, ADefaultBlockStoresNothingAndAStateStoresTheMode)
{
    auto stored = [&] { return xTest::Written([&](auto& w) { chassis->Store(w, nullptr); }); };
    EXPECT_EQ(stored(), "");
    xTest::eTextReader in("{movementmode 3} {movementspeed 2.5} {disableforward}");
    chassis->Load(in.reader);
    EXPECT_EQ(chassis->GetMovementMode(), MM_Walk);
    // Outside a state save only the flags count.
    EXPECT_EQ(stored(), "{disableforward}\r\n");
    xScene::eStoreFlags flags;
    flags.Flag(xScene::ESF_STATE, true);
    // The store flags belong to the global scene state, so they are kept here and put back at the
    // end; otherwise later tests would store in state mode.
    const uint32_t saved = xScene::state.storeFlags;
    xScene::state.storeFlags = flags.Bits();
    EXPECT_EQ(stored(), "{disableforward}\r\n{movementmode 3}\r\n{movementspeed 2.5}\r\n");
    // A prototype that has the flag already.
    eCostedChassis prototype;
    prototype.DisableForward(true);
    EXPECT_EQ(xTest::Written([&](auto& w) { chassis->Store(w, &prototype); }), "{movementmode 3}\r\n{movementspeed 2.5}\r\n");
    xScene::state.storeFlags = saved;
}

// The switch condition is shared by pointer and its count rises to 2, one for the prototype and
// one for the instance. The simple settings are copied, so they can change on one without touching
// the other.
TEST_F(ChassisFixture, AnInstanceSharesTheSwitchAndCopiesThePrototypesSettings)
{
    eCostedChassis prototype;
    xTest::eTextReader in(
        "{switch {terrain not \"Water\" \"\"} {exitfromwater}} {driver \"pilot\"} {terraindamping 0.3 \"ground\" 0.7}"
        " {ignorepatherbounds} {movementmodelimit 0}");
    prototype.Load(in.reader);
    ASSERT_NE(prototype.SwitchCondition(), nullptr);
    EXPECT_TRUE(prototype.SwitchCondition()->invert);
    EXPECT_TRUE(prototype.SwitchCondition()->exitFromWater);
    // Tags compare in lower case, so "Water" matches the tag water, and the empty string stays in
    // the list as an entry of its own.
    EXPECT_EQ(prototype.SwitchCondition()->terrain, (std::vector<eTag>{eTag("water"), eTag()}));
    EXPECT_EQ(prototype.Driver().places, std::vector<eTag>{eTag("pilot")});
    chassis->MakeInstance(&prototype, 0);
    EXPECT_EQ(chassis->SwitchCondition(), prototype.SwitchCondition());
    EXPECT_EQ(prototype.SwitchCondition()->count, 2);
    EXPECT_TRUE(chassis->IgnorePatherBounds());
    // The first number is the default; the pairs after it override it for a terrain type, so
    // ground gets 0.7 and other types 0.3.
    EXPECT_FLOAT_EQ(chassis->TerrainDamping().defaultValue, 0.3f);
    EXPECT_FLOAT_EQ(chassis->TerrainDamping().byType.at(eTag("ground")), 0.7f);
    // The limit is the instance's own.
    EXPECT_EQ(chassis->GetMovementModeLimit(), MM_Fast);
    EXPECT_TRUE(chassis->TestSwitch(true));

    xTest::eTextReader bad("{switch {terrain maybe \"water\"}}");
    // Between the keyword and the names only a known word such as not is accepted. The faulty
    // block is read last because nothing checks the prototype after it.
    EXPECT_THROW(prototype.Load(bad.reader), xTest::eErrorThrown);
}

// The fixture's costs are keyed by path length, so the candidates of length 2 and 1 get the costs
// listed for 2 and 1.
TEST_F(ChassisFixture, SelectPathTakesTheCheapestDrivableCandidate)
{
    auto candidates = [] {
        xPather::xLocomotion::ePaths paths(2);
        paths[0].InsertLine(0, Vec2(0, 0), Vec2(2, 0));
        paths[1].InsertLine(0, Vec2(0, 0), Vec2(1, 0));
        return paths;
    };
    xPather::xLocomotion::ePath out;
    out.InsertLine(0, Vec2(0, 0), Vec2(9, 0));
    xPather::xLocomotion::ePaths paths = candidates();
    chassis->costs = {{2, -1.0f}, {1, -0.5f}};
    // A negative cost marks a path that cannot be driven. When that holds for both candidates, the
    // call fails and the earlier path of length 9 must survive in the output.
    EXPECT_FALSE(chassis->SelectPath(out, paths, Vec2(1, 0), true));
    EXPECT_FLOAT_EQ(out.Length(0), 9.0f);
    chassis->costs = {{2, 2.0f}, {1, 1.0f}};
    EXPECT_TRUE(chassis->SelectPath(out, paths, Vec2(1, 0), false));
    EXPECT_FLOAT_EQ(out.Length(0), 1.0f);
    // Driving forward is all these paths do.
    paths = candidates();
    chassis->DisableForward(true);
    EXPECT_FALSE(chassis->SelectPath(out, paths, Vec2(1, 0), true));
}

// The borders are at -5 and 5. Crossing one outwards, or going farther out when already outside,
// puts the position back. A move from 7 to 6.5 ends outside as well but leads back in, so a stray
// vehicle can return.
TEST_F(ChassisFixture, AMoveLeavingTheMapOutwardsIsUndone)
{
    // A map 10 by 10 about the origin.
    const struct {
        Vec3 from, to;
        bool undone;
    } cases[] = {
        {{4, 0, 0}, {6, 0, 0}, true},      {{7, 0, 0}, {6.5f, 0, 0}, false}, {{7, 0, 0}, {8, 0, 0}, true},
        {{-4, 0, 0}, {-6, 0, 0}, true},    {{0, 4, 0}, {0, 6, 0}, true},     {{0, -6, 0}, {0, -5.5f, 0}, false},
        {{1, 1, 0}, {2, 2, 0}, false},
    };
    auto* clippers = xScene::eClipperManager::Get();
    static_cast<xScene::eClipperItem*>(clippers->Item(0))->clipper.Init(Vec2(10, 10));
    clippers->Update();
    for (const auto& c : cases) {
        Vec3 pos = c.to;
        chassis->ConstrainByMap(pos, c.from);
        EXPECT_EQ(pos.x == c.from.x && pos.y == c.from.y, c.undone) << c.to.x << " " << c.to.y;
    }
}

// Four quants of 0.25 s make exactly 1 s, which is not yet too long; another 0.001 s tips it over.
TEST_F(ChassisFixture, StuckOnlyAfterMoreThanASecondBlocked)
{
    eQuantImpl::delta = 0.25f;
    for (int quant = 0; quant < 4; ++quant) {
        chassis->SetMovementBlock();
        EXPECT_FALSE(chassis->IsStuckForALongTime()) << quant;
    }
    eQuantImpl::delta = 0.001f;
    chassis->SetMovementBlock();
    EXPECT_TRUE(chassis->IsStuckForALongTime());
    // Asking has a side effect: a positive answer starts the count again, so the next call says
    // no. The negative answers in the loop above leave the count alone.
    EXPECT_FALSE(chassis->IsStuckForALongTime());
    // Unblocked, the count starts again.
    chassis->ClearMovementBlocks();
    EXPECT_FALSE(chassis->IsStuckForALongTime());
}

}  // namespace
