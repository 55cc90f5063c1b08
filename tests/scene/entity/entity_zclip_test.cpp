// The z-clip fade: entities outside structures unchanged, the fade's pace
// per frame, one update per frame, an instant fade for a zero duration, and
// the paint hook on the override alpha.
#include <gtest/gtest.h>

#include "base/global_module.h"
#include "base/hr_time.h"
#include "base/scheduler.h"
#include "linker_support.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_linking.h"
#include "scene/entity/entity_zclip.h"
#include "scene/scene/scene_paint.h"
#include "scene/scene_fixture.h"
#include "scene/view/view_render_info.h"
#include "support/camera_look_down.h"
#include "support/manual_clock.h"
#include "support/setting_guard.h"
#include "support/throwing_handler.h"

using namespace xEntity;

namespace {

// One frame at 60 frames a second, in nanosecond ticks.
constexpr int64_t kFrame = 16666667;

class ZClip : public ::testing::Test {
protected:
    ZClip()
    {
        eHRTimeImpl::tickPerMSec = 1000000;
        scheduler->Reset();
        root->Flag(xFlags::zclip_visibility, true);
    }
    ~ZClip() override
    {
        eHRTimeImpl::tickPerMSec = savedRate;
        GlobalDestroy("app");
    }

    void Frame()
    {
        clock.Advance(kFrame);
        scheduler->CheckUp(eHRTimeImpl::TickToTime(kFrame));
    }
    // The fade's byte.
    int Opacity() { return int(ZClipOpacity(root) * 255.0f + 0.5f); }

    xTest::eThrowingHandlerGuard errors;
    xTest::eSceneFixture scene;
    xTest::eManualClock clock;
    int64_t savedRate = eHRTimeImpl::tickPerMSec;
    eScheduler* scheduler = eScheduler::Get();
    xTest::eEntities world;
    // Its skeleton's box is the point at the origin.
    xTest::eOpenEntity* root = world.Make(1);
    xTest::eOpenEntity* rider = world.Make(2);
};

TEST_F(ZClip, AnEntityOfNoStructureIsPaintedUnchanged)
{
    xView::ri_override.color.a = 200;
    xScene::ePaintEntity::PaintAll(rider);
    EXPECT_EQ(xView::ri_override.color.a, 200);
    EXPECT_EQ(ZClipOpacity(rider), 1.0f);
    EXPECT_EQ(ZClipOpacity(nullptr), 1.0f);
    xView::ri_override = xView::eRenderInfo();
}

TEST_F(ZClip, TheFadeMovesFourAFrameAtSixtyFramesOncePerFrame)
{
    // Far below the camera: a new fade jumps to full opacity.
    xTest::eLookDown look(Vec3(0, 0, 0));
    Frame();
    EXPECT_EQ(Opacity(), 255);
    // The camera's near plane on the box: down by 255 / 60 = 4.25, cut to 4.
    xTest::eLookDown::Look(Vec3(0, 0, -100));
    for (int expected : {251, 247, 243}) {
        Frame();
        EXPECT_EQ(Opacity(), expected);
        // Painted again in the same frame: read, not moved.
        EXPECT_EQ(Opacity(), expected);
    }
    // Down to the lowest opacity, 255 x 0.25 cut to 63, and no further.
    for (int i = 0; i < 60; ++i)
        Frame(), Opacity();
    EXPECT_EQ(Opacity(), 63);
    xTest::eLookDown::Look(Vec3(0, 0, 0));
    Frame();
    EXPECT_EQ(Opacity(), 67);
}

TEST_F(ZClip, AZeroDurationFadesAtOnce)
{
    xTest::eSetting<int> hide("r_zNearClipHide", 0);
    xTest::eLookDown look(Vec3(0, 0, 0));
    Frame();
    EXPECT_EQ(Opacity(), 255);
    xTest::eLookDown::Look(Vec3(0, 0, -100));
    Frame();
    EXPECT_EQ(Opacity(), 63);
    // A negative duration gives the smallest step.
    xTest::eSetting<int> back("r_zNearClipHide", -1);
    xTest::eLookDown::Look(Vec3(0, 0, 0));
    Frame();
    EXPECT_EQ(Opacity(), 64);
    EXPECT_EQ(ZClipStep(1e30f), 1);
    EXPECT_EQ(ZClipStep(-1e30f), 255);
}

TEST_F(ZClip, ARiderTakesItsStructuresFadeThroughThePaintHook)
{
    {
        xEntity::eLinking link(UT_PLAIN, rider, root->Skeleton());
    }
    xTest::eLookDown look(Vec3(0, 0, -100));
    Frame();
    xView::ri_override.color.a = 200;
    xScene::ePaintEntity::PaintAll(rider);
    // A new fade starts at 0 and is brought down to the lowest at once.
    EXPECT_EQ(xView::ri_override.color.a, int(200 * (63 / 255.0f)));
    xView::ri_override = xView::eRenderInfo();
    {
        xTest::eSetting<bool> off("r_hideZNearClip", false);
        xView::ri_override.color.a = 200;
        xScene::ePaintEntity::PaintAll(rider);
        EXPECT_EQ(xView::ri_override.color.a, 200);
        xView::ri_override = xView::eRenderInfo();
    }
}

}  // namespace
