// Track tracers: their blocks, the marks along a bone's path and the
// scrolling of the first two tracers' meshes.
#include <gtest/gtest.h>

#include <memory>

#include "chassis_fixture.h"
#include "features/tracks.h"
#include "render/mesh/poly_mesh.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/view/view_poly.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"

using namespace xEntity;

namespace {

void Load(eTracks& tracks, const char* text)
{
    xTest::eTextReader in(text);
    tracks.Load(in.reader);
}

TEST(TrackLoad, AStepOrLengthThatWouldNeverEndTheMarksOrTheScrollIsRefused)
{
    // Besides zero and negative values the table holds tiny positive ones: a step of 0.00001 is
    // refused, so the lower limit lies above zero. The error is compared by its beginning.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"\"l\" {tracer {step 0}}", "Invalid tracer step"},
        {"\"l\" {tracer {step -0.5}}", "Invalid tracer step"},
        {"\"l\" {tracer {step 0.00001}}", "Invalid tracer step"},
        {"\"l\" {texturescroller {length 0}}", "Invalid texture length"},
        {"\"l\" {texturescroller {length -2}}", "Invalid texture length"},
        {"\"l\" {textureanimator {length 0.000001}}", "Invalid texture length"},
    };
    for (const auto& c : cases) {
        eTracks tracks;
        EXPECT_EQ(xTest::ErrorTextOf([&] { Load(tracks, c.text); }).rfind(c.error, 0), 0u) << c.text;
    }
}

TEST(TrackLoad, ASecondBlockOfTheSameNameReloadsItsTracerAndSizesReachEveryTracer)
{
    xTest::eThrowingHandlerGuard errors;
    eTracks tracks;
    Load(tracks,
         "\"left\" {tracer {bone \"Trace_L\"} {view \"FX\\\\Track\"} {step 0.4}}"
         " {texturescroller {bone \"roll\"} {length 0.2}} {textureanimator {bone \"anim\"} {animation \"run\"}}");
    // The new block overwrites just what it gives: the step goes from 0.4 to 0.7, while the bone,
    // the view and the texture length stay.
    Load(tracks, "\"left\" {tracer {step 0.7}}");
    Load(tracks, "\"\" {tracer {view \"other\"}}");
    ASSERT_EQ(tracks.Tracks().size(), 2u);
    const eTrack& left = *tracks.Find(eTag("left"));
    EXPECT_EQ(left.tracerBone, eTag("trace_l"));
    EXPECT_EQ(left.view, "fx/track");
    EXPECT_FLOAT_EQ(left.step, 0.7f);
    EXPECT_FLOAT_EQ(left.textureLength, 0.2f);
    EXPECT_EQ(left.animation, eTag("run"));
    // The animator's length is separate from the scroller's 0.2: its block gave none, so the
    // default of 0.05 stands.
    EXPECT_FLOAT_EQ(left.animatorLength, 0.05f);
    // The set's FX name is the first tracer's view.
    EXPECT_EQ(tracks.FX(), "fx/track");
    EXPECT_EQ(tracks.Find(eTag()), tracks.Tracks()[1].get());
    EXPECT_EQ(tracks.Find(eTag("right")), nullptr);

    xTest::eConsoleCapture capture;
    // The rows build on one another. A value of zero or less keeps the current one: after "1 0.3",
    // the row "0 0.4" leaves the step at 1 and sets the length to 0.4, for the scroller and the
    // animator alike.
    const struct {
        const char* text;
        float step, length;
    } sizes[] = {
        {"1 0.3", 1, 0.3f},
        {"0 0.4", 1, 0.4f},     // the step is skipped
        {"2 -1", 2, 0.4f},      // the length is skipped
        {"-1 0", 2, 0.4f},
    };
    for (const auto& s : sizes) {
        xTest::eTextReader in(s.text);
        tracks.Setup(in.reader);
        for (const auto& track : tracks.Tracks()) {
            EXPECT_FLOAT_EQ(track->step, s.step) << s.text;
            EXPECT_FLOAT_EQ(track->textureLength, s.length) << s.text;
            EXPECT_FLOAT_EQ(track->animatorLength, s.length) << s.text;
        }
    }

    eTracks copy;
    tracks.Enable(false);
    copy.CopyFrom(tracks);
    ASSERT_EQ(copy.Tracks().size(), 2u);
    EXPECT_FALSE(copy.Enable());
    EXPECT_FALSE(copy.Tracks()[0]->enabled);
    // Writing the FX name reaches the second tracer too, though reading it gives the first one's
    // view. The source set keeps "other", so the copy has tracers of its own.
    copy.FX(xIo::eResourceName("mark"));
    EXPECT_EQ(copy.Tracks()[1]->view, "mark");
    EXPECT_EQ(tracks.Tracks()[1]->view, "other");
}

// A skeleton with a traced bone and three scrolled meshes.
class TrackFixture : public ::testing::Test {
protected:
    TrackFixture()
    {
        xFeaturesTest::StartModulesOnce();
        bone = new xBone::eBone;
        bone->Name(eTag("trace"));
        bone->LinkTo(&skeleton);
        for (int i = 0; i < 3; ++i) {
            auto* roll = new xBone::eBone;
            roll->Name(eTag("roll" + std::to_string(i)));
            roll->LinkTo(&skeleton);
            // The mesh hangs on an unnamed child of the named bone, so the tracer has to look for
            // it below the bone it was given.
            auto* under = new xBone::eBone;
            under->LinkTo(roll);
            auto* view = new ePolyView;
            meshes[i] = new xRender::xPolyMesh::ePolyMesh(true);
            view->Mesh(meshes[i]);
            under->AddView(view);
        }
        for (const char* name : {"a", "b", "c"})
            Load(tracks, (std::string("\"") + name + "\" {tracer {bone \"trace\"} {view \"mark\"}} {texturescroller {bone \"roll" +
                          std::to_string(name[0] - 'a') + "\"}}")
                             .c_str());
        // Names are turned into bone and mesh pointers here, so the skeleton and the tracks must
        // be complete by now.
        tracks.OnSkeletonChange(&skeleton);
    }

    void MoveTo(float x)
    {
        Matrix34 m = bone->MatrixBase();
        m.Position() = Vec3(x, 0, 0);
        bone->MatrixBase(m);
    }

    xTest::eThrowingHandlerGuard errors;
    eSkeleton skeleton;
    xBone::eBone* bone = nullptr;
    xRender::xPolyMesh::ePolyMesh* meshes[3] = {};
    eTracks tracks;
};

TEST_F(TrackFixture, MarksFollowTheBoneAtTheStepAndTheRestWaits)
{
    const eTrack& first = *tracks.Tracks()[0];
    // The step is the default 0.5. A travel of 1.2 leaves marks at 0.5 and 1.0, with 0.2 pending.
    // A mark falls due when the way left is longer than the step: at 1.0 the first mark leaves
    // exactly 0.5, which waits. Backwards, -1.7 gives marks at -0.5, -1.0 and -1.5.
    const struct {
        float travel;
        int marks;
        float pending;
    } cases[] = {{1.2f, 2, 0.2f}, {1.0f, 1, 0.5f}, {0.5f, 0, 0.5f}, {0, 0, 0}, {-1.7f, 3, 0.2f}};
    for (const auto& c : cases) {
        MoveTo(0);
        // Ends the tracing of the row before, so that the next call starts afresh at 0 and lays no
        // mark; otherwise the way back would be marked too.
        tracks.Trace(false);
        EXPECT_EQ(tracks.Trace(true), 0);
        EXPECT_TRUE(first.tracing);
        MoveTo(c.travel);
        // Three tracers follow the same bone.
        EXPECT_EQ(tracks.Trace(true), 3 * c.marks) << c.travel;
        EXPECT_NEAR(std::abs(c.travel - first.lastMark.x), c.pending, 1e-5f) << c.travel;
        EXPECT_EQ(first.lastMark.z, 0.0f);
    }
    // Without its bone a tracer neither starts nor goes on.
    skeleton.KillChilds();
    // The tracers must look their bones up again after the kill, or they would go on using
    // pointers to bones that are gone.
    tracks.OnSkeletonChange(&skeleton);
    EXPECT_FALSE(first.tracing);
    EXPECT_EQ(tracks.Trace(true), 0);
    EXPECT_FALSE(first.tracing);
}

TEST_F(TrackFixture, OnlyTheFirstTwoTracersScrollAndTheFractionKeepsItsSign)
{
    ASSERT_EQ(tracks.Tracks()[0]->scrollerMesh, meshes[0]);
    ASSERT_EQ(tracks.Tracks()[2]->scrollerMesh, meshes[2]);
    // Offsets count in texture lengths, here the default 0.05, and whole turns are dropped toward
    // zero: 0.03 / 0.05 = 0.6, while -0.07 / 0.05 = -1.4 leaves -0.4 and not 0.6.
    tracks.Movement(0.03f, -0.07f);
    EXPECT_NEAR(tracks.Tracks()[0]->textureOffset, 0.6f, 1e-4f);
    EXPECT_NEAR(tracks.Tracks()[1]->textureOffset, -0.4f, 1e-4f);
    EXPECT_EQ(tracks.Tracks()[2]->textureOffset, 0.0f);
    // Added to the offsets already there: 0.6 + 0.6 = 1.2 leaves 0.2, and -0.4 + 0.4 = 0.
    tracks.Movement(0.03f, 0.02f);
    EXPECT_NEAR(tracks.Tracks()[0]->textureOffset, 0.2f, 1e-4f);
    EXPECT_NEAR(tracks.Tracks()[1]->textureOffset, 0.0f, 1e-4f);
    EXPECT_EQ(tracks.Tracks()[2]->textureOffset, 0.0f);
}

}  // namespace

namespace {

using xFeaturesTest::ChassisFixture;

TEST_F(ChassisFixture, TrackItemsGiveTheChassisTracksThatInstancesCopyAndInactivityStops)
{
    xFeaturesTest::eCostedChassis bare;
    // Without tracks the sizes are passed over.
    xTest::eTextReader size("{track_size 1 0.2} {broken}");
    bare.Load(size.reader);
    EXPECT_EQ(bare.Tracks(), nullptr);
    // The key after the sizes is still read, so passing over them leaves the reader in step.
    EXPECT_TRUE(bare.Broken());

    xFeaturesTest::eCostedChassis prototype;
    xTest::eTextReader in(
        "{track \"left\" {tracer {bone \"body\"} {step 0.2} {view \"mark\"}}} {track \"right\" {tracer {bone \"body\"}}}"
        " {track_size 0.3 0.1}");
    prototype.Load(in.reader);
    ASSERT_NE(prototype.Tracks(), nullptr);
    ASSERT_EQ(prototype.Tracks()->Tracks().size(), 2u);
    EXPECT_FLOAT_EQ(prototype.Tracks()->Find(eTag("left"))->step, 0.3f);

    chassis->MakeInstance(&prototype, 0);
    ASSERT_NE(chassis->Tracks(), nullptr);
    ASSERT_NE(chassis->Tracks(), prototype.Tracks());
    ASSERT_EQ(chassis->Tracks()->Tracks().size(), 2u);

    entity.CreateSkeleton();
    auto* body = new xBone::eBone;
    body->Name(eTag("body"));
    body->LinkTo(entity.Skeleton());
    // The chassis finds its bones when this notification comes, so the bone must be named and
    // linked before it is sent.
    NC_Skeleton().Send(&entity);
    const eTrack& left = *chassis->Tracks()->Tracks()[0];
    EXPECT_EQ(left.tracerBonePtr, body);
    chassis->Tracks()->Trace(true);
    EXPECT_TRUE(left.tracing);
    // The marks go to the scene's static sprites.
    Matrix34 moved = body->MatrixBase();
    moved.Position() = Vec3(1, 0, 0);
    body->MatrixBase(moved);
    // Both tracers have the step 0.3 from track_size: a way of 1 gives marks at 0.3, 0.6 and 0.9,
    // three for each tracer.
    EXPECT_EQ(chassis->Tracks()->Trace(true), 6);
    NC_Inactive().Send(&entity);
    EXPECT_FALSE(left.tracing);
}

}  // namespace
