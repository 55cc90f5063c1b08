// The skeleton shape: a prototype's skeleton drawn at particles through one
// shared instance or one per particle, placed at the particle, and moved
// into the alpha layer when the particle's alpha is below 255.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "flowfx/channel.h"
#include "flowfx/flow.h"
#include "flowfx/loading.h"
#include "flowfx/particle.h"
#include "flowfx/shape_skeleton.h"
#include "io/repository.h"
#include "scene/bone/bone_animation.h"
#include "render/context/operation_id.h"
#include "render/mesh/poly_mesh.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw.h"
#include "scene/scene/scene.h"
#include "scene/view/view.h"
#include "scene/view/view_render_info.h"
#include "start_once.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"
#include "tests/scene/bone/bone_anm_bytes.h"

namespace xParticleFlow {
namespace {

// What a view saw each time it was painted.
struct ePainted {
    // Kept only to tell instances apart by address; the record doesn't own the view.
    const ::eView* view;
    Vec3 at;
    bool alphaLayer;
    uint32_t flags;
    uint8_t alpha;
};
// One list for all recording views. The fixture empties it for each case, so indices and sizes
// count that case's paints alone.
std::vector<ePainted> painted;

// Draws nothing and notes its position and the override in force. NewObject returns the same
// class, so views made through it record as well.
class eRecordingView : public ::eView {
public:
    void Paint(const Matrix34& world) override
    {
        // The override has to be read during the paint, because it is cleared again once the
        // particle is drawn.
        painted.push_back({this, world.Position(), xView::ri_override.layer == xRender::L_ALPHA,
                           xView::ri_override.flags, xView::ri_override.color.a});
    }
    eResource* NewObject(unsigned long) const override { return new eRecordingView; }
};

struct SkeletonShape : ::testing::Test {
    static void SetUpTestSuite()
    {
        xTestSupport::StartModulesOnce();
        // A prototype "flowfx_test_torch" whose skeleton carries one view.
        auto* torch = new xEntity::eEntity;
        torch->CreateSkeleton();
        torch->Skeleton()->AddView(new eRecordingView);
        // The entry stays in place for the whole suite and the cases find it by name. A case must
        // leave the torch itself unchanged, or later cases would start from a different prototype.
        xEntity::xRaw::eDescriptors::Get()->Map()[xEntity::xRaw::eId("flowfx_test_torch")].prototype = torch;
    }
    SkeletonShape()
    {
        scene.Create();
        painted.clear();
    }

    // A new flow's common block (the one before goes); its last quant
    // operator.
    eOperator& Last(const string& item)
    {
        // The assignment destroys the previous flow, so operators obtained from it are gone too. A
        // caller that still needs them must first move flow out, as the process_views case does.
        flow = std::make_unique<eFlow>();
        // Must follow the line above and precede the reading, or loading would still point at the
        // flow just destroyed.
        loading.flow = flow.get();
        xTest::eTextReader r("{common " + item + "}");
        for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
            flow->LoadIt(it);
        // The text must hold at least one quant operator, since back() on an empty list is
        // undefined. Paint operators such as effect.alpha go into the other list, so a shape
        // followed by an alpha still returns the shape.
        return *flow->Common().quant.Items().back();
    }
    // The cast is not checked: the last quant operator in the text must be a shape.skeleton.
    eShapeSkeleton& Loaded(const string& item) { return static_cast<eShapeSkeleton&>(Last(item)); }
    void Paint(eShapeSkeleton& shape, eParticle& particle)
    {
        particle.flow = flow.get();
        shape.Paint(particle);
    }

    xScene::eScene scene;
    std::unique_ptr<eFlow> flow;
};

TEST_F(SkeletonShape, APrototypeAloneDrawsOneSharedInstanceAtEveryParticle)
{
    eShapeSkeleton& shape = Loaded("{\"shape.skeleton\" \"flowfx_test_torch\"}");
    ASSERT_NE(shape.Template(), nullptr);
    EXPECT_EQ(shape.Instancing(), eShapeSkeleton::shared);
    eParticle a, b;
    a.position = Vec3(1, 2, 3);
    b.position = Vec3(-4, 0, 1);
    Paint(shape, a);
    Paint(shape, b);
    // In shared mode the particle makes no difference to the instance returned. The one skeleton
    // is moved to each particle's position as it is painted, hence one view address with two
    // positions.
    EXPECT_EQ(shape.InstanceOf(a), shape.InstanceOf(b));
    ASSERT_EQ(painted.size(), 2u);
    EXPECT_EQ(painted[0].view, painted[1].view);
    EXPECT_EQ(painted[0].at, a.position);
    EXPECT_EQ(painted[1].at, b.position);
    // Opaque: no override.
    EXPECT_EQ(painted[0].flags, 0u);
    EXPECT_FALSE(painted[0].alphaLayer);
    // An unknown prototype draws nothing.
    eShapeSkeleton& none = Loaded("{\"shape.skeleton\" \"no_such_torch\" {orientation origin}}");
    EXPECT_EQ(none.Template(), nullptr);
    Paint(none, a);
    // The count is still 2 from the earlier paints, so painting without a template added nothing.
    EXPECT_EQ(painted.size(), 2u);
}

TEST_F(SkeletonShape, AParticlePaintedFrameToFrameKeepsItsInstanceAndOneMissedMayLoseIt)
{
    eShapeSkeleton& shape = Loaded("{\"shape.skeleton\" \"flowfx_test_torch\"}");
    // A prototype with nothing else loads as shared, so the mode has to be switched by hand.
    shape.Instancing(eShapeSkeleton::perParticle);
    eParticle a, b;
    // Whether an instance is still in use is judged by the frame number, which the case therefore
    // steps itself.
    xRender::renderFrame = 100;
    eSkeleton* first = shape.InstanceOf(a);
    eSkeleton* second = shape.InstanceOf(b);
    EXPECT_NE(first, second);
    xRender::renderFrame = 101;
    EXPECT_EQ(shape.InstanceOf(a), first);
    // b missed frame 101: at 102 its instance is free, and a third
    // particle may take it.
    xRender::renderFrame = 102;
    // a was last asked for at 101, one frame ago, and keeps its instance. b was last asked for at
    // 100, two frames ago, so only b's can go to c below.
    EXPECT_EQ(shape.InstanceOf(a), first);
    eParticle c;
    EXPECT_EQ(shape.InstanceOf(c), second);
    // Still two instances for three particles: c reused one, none was added.
    EXPECT_EQ(shape.InstanceCount(), 2u);
}

TEST_F(SkeletonShape, AlphaBelowOpaqueMovesTheViewsIntoTheAlphaLayerForThatParticleOnly)
{
    eShapeSkeleton& shape = Loaded("{\"shape.skeleton\" \"flowfx_test_torch\"} {\"effect.alpha\" 0.5}");
    eParticle particle;
    Paint(shape, particle);
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_TRUE(painted[0].alphaLayer);
    // Masking and comparing with the same value requires both bits to be set and ignores the
    // others.
    EXPECT_EQ(painted[0].flags & 0x104u, 0x104u);
    // 0.5 * 255 is 127.5, which is cut to 127 and not rounded up.
    EXPECT_EQ(painted[0].alpha, 127);
    // The override is cleared once the particle is drawn.
    EXPECT_EQ(xView::ri_override.flags, 0u);
}

TEST_F(SkeletonShape, AnAnimationWithoutANameOnASkeletonWithoutAnimationsIsReported)
{
    xTest::eConsoleCapture capture;
    // An animation entry without a name asks for autorun animations. The torch has none, so
    // loading reports it and the shape's animation stays empty.
    eShapeSkeleton& shape = Loaded("{\"shape.skeleton\" \"flowfx_test_torch\" {animation}}");
    EXPECT_NE(capture.Text().find("shape.skeleton: no autorun animation(s) found in"), string::npos)
        << capture.Text();
    EXPECT_TRUE(shape.Animation().empty());
    // A shape of its own skeleton, with a view to add that names no bone.
    eShapeSkeleton& own = Loaded("{\"shape.skeleton\" {add_view \"flowfx_test_torch\" {link_to \"Tip\"} {state Hide}}}");
    // Without a prototype name the shape assembles a skeleton of its own, and it starts out in
    // rebuilt mode instead of shared.
    EXPECT_EQ(own.Instancing(), eShapeSkeleton::rebuilt);
    ASSERT_EQ(own.ViewRecords().size(), 1u);
    EXPECT_EQ(own.ViewRecords()[0].action, 4);
    eParticle particle;
    own.InstanceOf(particle);
    // The text says "Tip" but the message says "tip": the bone name is held in lower case.
    EXPECT_NE(capture.Text().find("tip: bone not found in"), string::npos) << capture.Text();
}

TEST_F(SkeletonShape, ProcessingViewsActsOnTheParticlesOwnInstanceOnly)
{
    eShapeSkeleton& shape = Loaded("{\"shape.skeleton\" \"flowfx_test_torch\"}");
    // Keeps the shape alive: the next call to Last replaces the member flow and would otherwise
    // destroy the shape with it.
    const std::unique_ptr<eFlow> shapeFlow = std::move(flow);
    eOperator& hide = Last("{\"process_views\" HIDE}");
    eParticle a, b;
    a.shape = b.shape = &shape;
    xRender::renderFrame = 500;
    hide.Process(a);
    // The shape was loaded as shared. Hiding a view for one particle can't work on a common
    // instance, so processing switches the shape to rebuilt.
    EXPECT_EQ(shape.Instancing(), eShapeSkeleton::rebuilt);
    eSkeleton* own = shape.InstanceOf(a);
    ASSERT_NE(own, shape.Template());
    ASSERT_EQ(own->Views().size(), 1u);
    EXPECT_FALSE(own->Views()[0]->Flag(::eView::F_VISIBLE));
    // b uses the same shape but was not processed, so its view is still visible, and so is the one
    // in the template below. The change reached a's copy alone.
    EXPECT_TRUE(shape.InstanceOf(b)->Views()[0]->Flag(::eView::F_VISIBLE));
    EXPECT_TRUE(shape.Template()->Views()[0]->Flag(::eView::F_VISIBLE));
    // A particle of another shape is only reported.
    eParticle plain;
    xTest::eConsoleCapture capture;
    hide.Process(plain);
    EXPECT_NE(capture.Text().find("process_views: particle should have shape.skeleton ()"), string::npos)
        << capture.Text();
    // Nor does a shape whose prototype names no entity: it has no instance.
    const std::unique_ptr<eFlow> hideFlow = std::move(flow);
    eShapeSkeleton& none = Loaded("{\"shape.skeleton\" \"no_such_torch\"}");
    eParticle lost;
    lost.shape = &none;
    // The shape has no template and so no instance to act on; the call must return without one,
    // and InstanceOf stays null afterwards.
    hide.Process(lost);
    EXPECT_EQ(none.InstanceOf(lost), nullptr);
    xTest::eThrowingHandlerGuard guard;
    const string text = xTest::ErrorTextOf([&] { Last("{\"process_views\" vanish}"); });
    // Only the first line of the error is compared. If there is no newline, find returns npos and
    // substr keeps the whole text.
    EXPECT_EQ(text.substr(0, text.find('\n')), "vanish: undefined view action (operator_process_views, 40)");
}

// A prototype whose skeleton has an "arm" bone and the state animation
// "/anim/lift" of 21 frames that raises the arm from z 0 to z 20.
TEST_F(SkeletonShape, TheFrameChannelPosesTheAnimationByItsLastFrame)
{
    TempFolder temp;
    xTest::eAnm anm;
    anm.Header().Bones({"arm"}).Frames(21);
    Matrix34 low = Matrix34::ID, high = Matrix34::ID;
    high.Position() = Vec3(0, 0, 20);
    anm.Frame(0).Bone(0).Matrix(low);
    anm.Frame(20).Bone(0).Matrix(high);
    WriteFileBytes(temp / "Lift.anm", anm.bytes);
    xIo::xRepository::Mount(xIo::eFileName(temp / "Lift.anm"), xIo::eResourceName("/anim/lift.anm"), 0);
    auto* lifter = new xEntity::eEntity;
    lifter->CreateSkeleton();
    auto* arm = new xBone::eBone;
    arm->Name(eTag("arm"));
    arm->LinkTo(lifter->Skeleton());
    // The animation system has to exist before Animations() is used to load the binary below.
    lifter->Skeleton()->CreateAnimationSystem();
    {
        xTest::eTextReader r("{binary \"/anim/lift\"}");
        lifter->Skeleton()->Animations()->Load(r.reader);
    }
    xEntity::xRaw::eDescriptors::Get()->Map()[xEntity::xRaw::eId("flowfx_test_lifter")].prototype = lifter;
    // 21 frames count from 0 to 20, and the channel scales by that last frame. 0.5 * 20 is frame
    // 10, where the arm is at z 10; scaling by 21 would give 10.5 and miss the tolerance.
    const struct {
        float frame;
        float z;
    } cases[] = {{0, 0}, {0.5f, 10}, {1, 20}};
    for (const auto& c : cases) {
        eShapeSkeleton& shape = Loaded("{\"shape.skeleton\" \"flowfx_test_lifter\" {animation \"/anim/lift\"}} "
                                       "{\"effect.frame\" " + std::to_string(c.frame) + "}");
        EXPECT_EQ(shape.Animation(), eTag("/anim/lift"));
        eParticle particle;
        Paint(shape, particle);
        const xBone::eBone* posed = shape.InstanceOf(particle)->Find(eTag("arm"));
        ASSERT_NE(posed, nullptr);
        EXPECT_NEAR(posed->MatrixBase().Position().z, c.z, 1e-3f) << c.frame;
    }
    // The name is taken out of the map before the entity is destroyed, so no lookup can reach a
    // dead prototype.
    xEntity::xRaw::eDescriptors::Get()->Map().erase(xEntity::xRaw::eId("flowfx_test_lifter"));
    lifter->Destroy();
    xIo::xRepository::Unmount("/anim/lift.anm");
}

}  // namespace
}  // namespace xParticleFlow
