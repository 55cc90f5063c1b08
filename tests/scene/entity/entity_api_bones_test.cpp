// Bones and views of an entity: views copied onto a bone, actions on every
// view or on the views of one name, bones switched, the skeleton above a
// bone.
#include <gtest/gtest.h>

#include "base/debug.h"
#include "base/global_module.h"
#include "entity_support.h"
#include "entity_view_log.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_api_bones.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/view/view.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"

using namespace xEntity;

namespace {

using xTest::eLoggedView;

// A knight whose skeleton carries a "glow" view, with an arm below it that
// carries "flame" and "glow".
class EntityViews : public ::testing::Test {
protected:
    EntityViews()
        : level_(xDebug::dbg_warning_level), errorLevel_(xDebug::dbg_warningErrorLevel)
    {
        xDebug::dbg_warning_level = 0;
        xDebug::dbg_warningErrorLevel = -1;
        entity.Instance(0x1f);
        entity.RawId(xRaw::eId("knight"));
        entity.CreateSkeleton();
        arm = new xBone::eBone;
        arm->Name(eTag("arm"));
        arm->LinkTo(entity.Skeleton());
        entity.Skeleton()->AddView(new eLoggedView("glow", &log));
        arm->AddView(new eLoggedView("flame", &log));
        arm->AddView(new eLoggedView("glow", &log));
    }
    ~EntityViews() override
    {
        xDebug::dbg_warning_level = level_;
        xDebug::dbg_warningErrorLevel = errorLevel_;
    }

    // "1" for each visible view, "0" for each hidden one, root first.
    std::string Shown() const { return xTest::Shown({entity.Skeleton(), arm}); }

    xTest::eLog log;
    xTest::eOpenEntity entity;
    xBone::eBone* arm = nullptr;

private:
    int32_t level_, errorLevel_;
};

TEST_F(EntityViews, ActionsReachTheViewsOfTheTreeByName)
{
    struct eCase {
        ePVCode code;
        const char* bone;
        const char* view;
        xTest::eLog calls;
    };
    const eCase cases[] = {
        {PVC_START, "", "glow", {"glow:5", "glow:5"}},
        {PVC_STOP, "arm", "", {"flame:6", "glow:6"}},
        {PVC_PAUSE, "", "", {"glow:2", "flame:2", "glow:2"}},
        {PVC_START, "arm", "glow", {"glow:5"}},
        {PVC_STOP, "", "smoke", {}},
    };
    for (const eCase& c : cases) {
        log.clear();
        ProcessViews(&entity, c.code, eTag(c.bone), eTag(c.view));
        EXPECT_EQ(log, c.calls) << c.code << " " << c.bone << " " << c.view;
    }
    EXPECT_EQ(Shown(), "111");
}

TEST_F(EntityViews, HideAndShowEveryView)
{
    ProcessViews(&entity, PVC_HIDE, eTag(), eTag());
    EXPECT_EQ(Shown(), "000");
    ProcessViews(&entity, PVC_SHOW, eTag("arm"), eTag("glow"));
    EXPECT_EQ(Shown(), "001");
    ProcessViews(&entity, PVC_SHOW, eTag(), eTag());
    EXPECT_EQ(Shown(), "111");
    EXPECT_TRUE(log.empty());
}

TEST_F(EntityViews, AMissingBoneOrAnUnknownActionIsReportedAndTouchesNothing)
{
    xTest::eConsoleCapture console;
    ProcessViews(&entity, PVC_HIDE, eTag("leg"), eTag());
    EXPECT_NE(console.Text().find("bone leg not present in entity knight{0x1f}"), string::npos) << console.Text();
    console.Clear();
    ProcessViews(&entity, ePVCode(7), eTag(), eTag());
    EXPECT_NE(console.Text().find(": Unimplemented ProcessView() action"), string::npos) << console.Text();
    EXPECT_EQ(Shown(), "111");
    EXPECT_TRUE(log.empty());

    // Nothing to act on: no report.
    console.Clear();
    ProcessViews(static_cast<eEntity*>(nullptr), PVC_HIDE, eTag("leg"), eTag());
    ProcessViews(static_cast<xBone::eBone*>(nullptr), ePVCode(7), eTag());
    xTest::eOpenEntity bare;
    ProcessViews(&bare, PVC_HIDE, eTag(), eTag());
    EXPECT_EQ(console.Text(), "");
}

TEST_F(EntityViews, AddViewPutsCopiesOfTheWholeTreeOnOneBone)
{
    xBone::eBone source;
    auto* child = new xBone::eBone;
    child->LinkTo(&source);
    source.AddView(new eLoggedView("a", &log));
    child->AddView(new eLoggedView("b", &log));
    AddView(arm, &source, eTag("torch"));
    ASSERT_EQ(arm->Views().size(), 4u);
    for (size_t i = 2; i < 4; ++i) {
        EXPECT_EQ(arm->Views()[i]->Name(), eTag("torch"));
        EXPECT_EQ(arm->Views()[i]->Bone(), arm);
    }
    EXPECT_EQ(source.Views()[0]->Name(), eTag("a"));  // the source keeps its own
    EXPECT_EQ(child->Views()[0]->Name(), eTag("b"));
    ProcessViews(&entity, PVC_START, eTag(), eTag("torch"));
    EXPECT_EQ(log, (xTest::eLog{"torch:5", "torch:5"}));

    // Onto a bone of its own tree: the views it had, copied once.
    AddView(arm, arm, eTag("again"));
    EXPECT_EQ(arm->Views().size(), 8u);

    AddView(nullptr, &source, eTag("x"));
    AddView(arm, nullptr, eTag("x"));
    // No prototype of that name, or no such bone: nothing.
    AddView(&entity, xRaw::eId("torch"), eTag("x"), eTag("arm"), false);
    AddView(&entity, xRaw::eId("torch"), eTag("x"), eTag("leg"), false);
    EXPECT_EQ(arm->Views().size(), 8u);
    EXPECT_EQ(RootBoneOf(xRaw::eId("torch")), nullptr);
    GlobalDestroy("mod");  // the prototype registry those look-ups made
}

TEST_F(EntityViews, EnableBoneSwitchesAndShowsTheNamedBone)
{
    EnableBone(&entity, eTag("arm"), false);
    EXPECT_FALSE(arm->Enabled());
    EXPECT_EQ(arm->StateBits() & xBone::eBone::eB_Visible, 0);
    EXPECT_TRUE(entity.Skeleton()->Enabled());
    EnableBone(&entity, eTag("arm"), true);
    EXPECT_TRUE(arm->Visible());
    EnableBone(&entity, eTag("leg"), false);
    EnableBone(nullptr, eTag("arm"), false);
    EXPECT_TRUE(arm->Visible());
}

TEST_F(EntityViews, TheSkeletonAboveABone)
{
    EXPECT_EQ(Skeleton(arm), entity.Skeleton());
    EXPECT_EQ(Skeleton(entity.Skeleton()), entity.Skeleton());
    EXPECT_EQ(RootBone(&entity), entity.Skeleton());
    EXPECT_EQ(&Animations(&entity), entity.Skeleton()->Animations());
    // A tree of plain bones has no skeleton.
    xBone::eBone plain;
    auto* below = new xBone::eBone;
    below->LinkTo(&plain);
    EXPECT_EQ(Skeleton(below), nullptr);
    EXPECT_EQ(Skeleton(nullptr), nullptr);
    EXPECT_EQ(RootBone(nullptr), nullptr);
    // Without a skeleton: the shared empty animation system.
    xTest::eOpenEntity bare;
    EXPECT_EQ(&Animations(&bare), &Animations(nullptr));
    EXPECT_FALSE(Animations(nullptr).HasAnimations());
}

}  // namespace
