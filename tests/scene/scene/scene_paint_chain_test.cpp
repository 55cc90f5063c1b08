// The paint of a chain of trailers: every entity is drawn with the opacity
// of the chain's head and the z-clip fade of its top, frame after frame, as
// the head's opacity changes and as the chain is cut while it is painted.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "base/global_module.h"
#include "base/hr_time.h"
#include "base/scheduler.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_linking.h"
#include "scene/entity/entity_opacity.h"
#include "scene/entity/entity_zclip.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_paint.h"
#include "scene_paint_support.h"
#include "support/camera_look_down.h"
#include "support/manual_clock.h"

namespace {

using xTest::ePainted;

// One frame at 60 frames a second, in nanosecond ticks.
constexpr int64_t kFrame = 16666667;

using eHook = xTest::ePaintHook;

class PaintChain : public testing::Test {
protected:
    PaintChain()
    {
        eHRTimeImpl::tickPerMSec = 1000000;
        scheduler->Reset();
        scene.Create();
        // Tags in render order from the last trailer up to the head, so that
        // the last is painted first; each hangs behind the next tag's.
        for (int tag = 1; tag <= 5; ++tag)
            chain.push_back(stage.Spawn(tag, Vec3(float(tag) * 4 - 12, 0, 1)));
        for (size_t i = 0; i + 1 < chain.size(); ++i)
            xEntity::eLinking(xEntity::UT_TRAILER, Entity(i), Entity(i + 1)->Skeleton());
        Head()->Flag(xEntity::xFlags::zclip_visibility, true);
        // The camera inside the head: its fade starts low, and rises from
        // the first frame painted on.
        Tick();
        const xTest::eLookDown look(Head()->MatrixWorld().Position() + Vec3(0, 0, -100));
        xEntity::ZClipOpacity(Head());
    }
    ~PaintChain() override
    {
        scene.Destroy();
        eHRTimeImpl::tickPerMSec = savedRate;
        GlobalDestroy("app");
    }

    xEntity::eEntity* Entity(size_t i) { return chain[i]->entity; }
    xEntity::eEntity* Head() { return chain.back()->entity; }
    void Tick()
    {
        clock.Advance(kFrame);
        scheduler->CheckUp(eHRTimeImpl::TickToTime(kFrame));
    }
    // One frame: the tags drawn with their alpha.
    std::vector<std::pair<int, int>> Frame()
    {
        Tick();
        stage.Clear();
        scene.Paint();
        std::vector<std::pair<int, int>> drawn;
        for (const xTest::ePaintSeen& seen : stage.Seen())
            drawn.emplace_back(seen.tag, seen.info.color.a);
        return drawn;
    }
    // The alpha of an entity whose chain's head asks for opacity and whose
    // chain's top fades so.
    static int Alpha(float opacity, float fade) { return uint8_t(float(uint8_t(opacity * 255)) * fade); }

    xTest::eManualClock clock;
    int64_t savedRate = eHRTimeImpl::tickPerMSec;
    eScheduler* scheduler = eScheduler::Get();
    xTest::ePaintStage stage;
    xScene::eScene scene;
    std::vector<ePainted*> chain;
};

TEST_F(PaintChain, EveryEntityTakesTheHeadsOpacityAndTheTopsFadeEachFrame)
{
    std::vector<std::pair<int, int>> expected;
    float before = 0;
    for (float opacity : {1.0f, 0.5f, 0.25f}) {
        if (opacity != 1.0f)
            *xEntity::xOpacity::Get(this, Head()) = opacity;
        const std::vector<std::pair<int, int>> drawn = Frame();
        // The fade moved once this frame, however many entities asked.
        const float fade = xEntity::ZClipOpacity(Head());
        EXPECT_LT(fade, 1.0f);
        if (before != 0) {
            EXPECT_EQ(int(fade * 255 + 0.5f) - int(before * 255 + 0.5f), 4);
        }
        before = fade;
        expected.clear();
        for (int tag = 1; tag <= 5; ++tag)
            expected.emplace_back(tag, Alpha(opacity, fade));
        EXPECT_EQ(drawn, expected) << opacity;
    }
}

TEST_F(PaintChain, AChainCutWhileItIsPaintedPaintsTheRestFromItsNewTop)
{
    *xEntity::xOpacity::Get(this, Head()) = 0.5f;
    // Once the last trailer is drawn, the third is let go of the fourth:
    // the three trailers at the end hang on the third from then on, which
    // neither fades nor asks for opacity.
    bool cut = false;
    eHook cutter([&](xEntity::eEntity* entity) {
        if (entity == Entity(0) && !cut) {
            cut = true;
            xEntity::Linker(Entity(2))->Unlink();
        }
    });
    std::vector<std::pair<int, int>> drawn = Frame();
    ASSERT_TRUE(cut);
    int faded = Alpha(0.5f, xEntity::ZClipOpacity(Head()));
    EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{1, faded}, {2, 255}, {3, 255}, {4, faded}, {5, faded}}));
    drawn = Frame();
    faded = Alpha(0.5f, xEntity::ZClipOpacity(Head()));
    EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{1, 255}, {2, 255}, {3, 255}, {4, faded}, {5, faded}}));
}

}  // namespace
