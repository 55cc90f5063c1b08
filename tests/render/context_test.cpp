/*
 * Checks how a render context keeps, orders, copies and runs its operations, and how it binds and
 * clears its targets. Probe operations append each hook they hear to the shared calls list, and
 * tests compare that list with the expected order. The ContextTest fixture empties the list and
 * sets up a headless device whose record shows what reached the device. Ids and layers called with
 * a null context look in the one on top of the context stack, so those tests push theirs first and
 * pop it before it dies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/event.h"
#include "render/context/context.h"
#include "render/context/layer.h"
#include "render/context/op_clear.h"
#include "render/context/operation.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/effect/haze.h"
#include "render/surface/surface.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;

std::vector<std::string> calls;

// Records each hook it hears as "<name>.<hook>".
class eProbe : public eOperation {
public:
    explicit eProbe(eOperationDescription& description) : description_(description) {}
    // Logging here reads the name through description_, so a description has to outlive its
    // probes. The ones below are namespace-scope objects and do.
    ~eProbe() override { Log("deleted"); }
    eOperationDescription& IR_Info() const override { return description_; }
    void PreProcess() override { Log("pre"); }
    void Process() override { Log("process"); }
    void PostProcess() override { Log("post"); }
    void Clear() override { Log("clear"); }
    void DeviceFound() override { Log("found"); }
    void DeviceLost() override { Log("lost"); }

    // A factory is a plain function without arguments, so the description it belongs to comes in
    // as a template parameter. One probe class can then serve any number of names.
    template <eOperationDescription& D>
    static eOperation* Make()
    {
        return new eProbe(D);
    }

private:
    void Log(const char* hook) const { calls.push_back(std::string(description_.name) + "." + hook); }
    eOperationDescription& description_;
};

int setupRuns = 0;
// Counts its runs and leaves a visible mark in the flags, so a test can tell both when setup
// happened and how often.
void CountSetup(eOperationDescription* description)
{
    ++setupRuns;
    description->flags.Flag(OPF_2D, true);
}

// Naming the object in its own initialiser is fine here, because the template only binds a
// reference to it and reads nothing yet.
eOperationDescription probeX("test.x", &eProbe::Make<probeX>);
eOperationDescription probeSetup("test.setup", &eProbe::Make<probeSetup>, &CountSetup);
eOperationDescription probeY("test.y", &eProbe::Make<probeY>);
eOperationDescription probeZ("test.z", &eProbe::Make<probeZ>);
eOperationDescription probeW("test.w", &eProbe::Make<probeW>);

const eOperationId X(&probeX), Y(&probeY), Z(&probeZ), W(&probeW);

std::vector<std::string> Names(const eContext& context)
{
    std::vector<std::string> names;
    for (const eOperation* operation : context.Operations())
        names.push_back(operation->IR_Name());
    return names;
}

class ContextTest : public testing::Test {
protected:
    // The members already exist when this body runs, so the headless device is there for Init.
    // Clearing the record afterwards lets the tests count binds and clears from zero.
    ContextTest()
    {
        calls.clear();
        dev->Init();  // the back buffer and a depth surface
        headless.Device().ClearRecord();
    }
    // Layer queues belong to the ids and not to a context, so anything still waiting is dropped
    // before the next test.
    ~ContextTest() override { ClearLayers(); }

    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
};

TEST_F(ContextTest, AddPlacesBeforeTheNamedOperationOrAtTheEnd)
{
    eContext context;
    context.Add(X, OP_NONE);
    EXPECT_EQ(Names(context), (std::vector<std::string>{"test.x"}));
    context.Add(Y, X);
    context.Add(Z, W);  // w is not there: appended
    EXPECT_EQ(Names(context), (std::vector<std::string>{"test.y", "test.x", "test.z"}));
    // Add calls DeviceFound straight away, so an operation added late does not have to wait for a
    // device event.
    EXPECT_EQ(calls, (std::vector<std::string>{"test.x.found", "test.y.found", "test.z.found"}));

    // Ids without a factory add nothing.
    context.Add(OP_NONE, OP_NONE);
    context.Add(L_NONE, OP_NONE);
    EXPECT_EQ(context.Operations().size(), 3u);
}

TEST_F(ContextTest, SameNameTwiceGivesTwoOperationsAndTheFirstIsFound)
{
    eContext context;
    context.Add(X, OP_NONE);
    context.Add(Y, OP_NONE);
    context.Add(X, Y);  // the second x, before y
    ASSERT_EQ(Names(context), (std::vector<std::string>{"test.x", "test.x", "test.y"}));
    EXPECT_EQ(context.Operation(X), context.Operations()[0]);
    EXPECT_EQ(context.Operation(Y), context.Operations()[2]);

    // A later x put in front becomes the one found.
    context.Add(X, X);
    // Each new x is placed before the first existing one, so a lookup by name now returns an
    // operation different from the one it found before.
    EXPECT_EQ(context.Operation(X), context.Operations()[0]);
    EXPECT_EQ(context.Operations().size(), 4u);
}

// A layer's id finds the first layer of its name as the context's lookup
// does: a later one put in front, and a copy's own.
TEST_F(ContextTest, ALayerIdFindsTheFirstLayerOfItsName)
{
    eContext context;
    context.Add(L_OPAQUE, OP_NONE);
    EXPECT_EQ(L_OPAQUE(&context), context.Operations()[0]);
    context.Add(L_OPAQUE, L_OPAQUE);
    ASSERT_EQ(context.Operations().size(), 2u);
    EXPECT_EQ(L_OPAQUE(&context), context.Operations()[0]);
    EXPECT_EQ(L_OPAQUE(&context), context.Operation(L_OPAQUE));
    eContext copy(context);
    EXPECT_EQ(L_OPAQUE(&copy), copy.Operations()[0]);
    // A copied context holds its own layer, so the same id has to give different results for the
    // two contexts.
    EXPECT_NE(L_OPAQUE(&copy), L_OPAQUE(&context));
}

TEST_F(ContextTest, CompareTellsWhichComesFirst)
{
    eContext context;
    context.Add(X, OP_NONE);
    context.Add(Y, OP_NONE);
    const struct {
        eOperationId a, b;
        int expected;
    } cases[] = {
        {X, Y, -1},  // y after x
        {Y, X, 1},   // x before y
        {X, X, 0},
        {Z, W, 0},   // neither there: both at the end
        {Z, X, 1},   // an absent one counts as the end
        {X, Z, -1},
    };
    // The result is the order of a against b: -1 when a comes first, 1 when b does. An absent
    // operation ranks behind the present ones, so {Z, X} gives 1.
    for (const auto& c : cases)
        EXPECT_EQ(context.Compare(c.a, c.b), c.expected) << c.a->name << " " << c.b->name;
}

TEST_F(ContextTest, RenderRunsThreePassesOverTheEnabledOnes)
{
    eContext context;
    context.Add(X, OP_NONE);
    context.Add(Y, OP_NONE);
    context.Add(Z, OP_NONE);
    context.Operation(Y)->Disable(true);
    // Drops the "found" entries written by Add, which would otherwise stand in front of the
    // passes.
    calls.clear();

    context.Render();
    // The passes are not interleaved: x and z both finish PreProcess before either starts Process.
    // y is disabled and appears in none of them.
    EXPECT_EQ(calls, (std::vector<std::string>{"test.x.pre", "test.z.pre", "test.x.process", "test.z.process",
                                               "test.x.post", "test.z.post"}));

    // The disabled one is still cleared and still hears of the device.
    calls.clear();
    context.Clear();
    // Event 11020 reaches the operations as DeviceLost and 11019 as DeviceFound, each in the order
    // of the list.
    eEvent(11020).Send();
    eEvent(11019).Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"test.x.clear", "test.y.clear", "test.z.clear", "test.x.lost",
                                               "test.y.lost", "test.z.lost", "test.x.found", "test.y.found",
                                               "test.z.found"}));

    calls.clear();
    {
        eContext gone;
        gone.Add(W, OP_NONE);
        calls.clear();
    }
    // A dying context clears each operation and takes its device away before deleting it, so
    // device objects are released through the usual hook.
    EXPECT_EQ(calls, (std::vector<std::string>{"test.w.clear", "test.w.lost", "test.w.deleted"}));
}

TEST_F(ContextTest, CopyMakesItsOwnOperations)
{
    eContext context;
    context.Add(X, OP_NONE);
    context.Add(Y, OP_NONE);
    context.Operation(Y)->Disable(true);
    context.BackGroundColor(xColors::RED);
    {
        eContext copy(context);
        ASSERT_EQ(Names(copy), Names(context));
        EXPECT_NE(copy.Operations()[0], context.Operations()[0]);
        EXPECT_TRUE(copy.Operations()[1]->Disabled());
        EXPECT_EQ(copy.Operation(X), copy.Operations()[0]);
        // Assignment replaces the old operations instead of adding to them, so the size stays 2
        // and does not become 4.
        copy = context;
        EXPECT_EQ(copy.Operations().size(), 2u);
    }
    EXPECT_EQ(context.Operations().size(), 2u);  // the copy's end left them alone
    // Renders once the copy is gone. Shared operations would have been deleted with it, and this
    // call would run into freed memory.
    context.Render();
}

TEST_F(ContextTest, MissingOperationWarnsAndYieldsNull)
{
    eContext context;
    context.Add(X, OP_NONE);
    xTest::eConsoleCapture console;
    EXPECT_EQ(context.Operation(Y), nullptr);
    EXPECT_EQ(console.Text(), "[WARNING]: test.y: Operation not exist in render context\n");

    // A layer the context lacks: the lookup warns, and a primitive queued
    // for it goes back to the pool instead of waiting.
    console.Clear();
    // L_ALPHA(nullptr) and Insert take the current context, so it must be on the stack for the
    // missing layer to be noticed and warned about.
    eContext::Push(&context);
    EXPECT_EQ(L_ALPHA(nullptr), nullptr);
    auto* primitive = new ePrimitive;
    primitive->layer = L_ALPHA;
    // Insert takes the primitive over. It has no layer to go to and returns to the pool, so the
    // pointer must not be used after this.
    primitive->Insert();
    eContext::Pop();
    EXPECT_TRUE(LayerQueue(L_ALPHA).empty());
    // One warning comes from the lookup and one from Insert.
    EXPECT_EQ(console.Lines().size(), 2u);

    // A non-layer operation is no layer.
    context.Add(eOperationId("clear"), OP_NONE);
    EXPECT_EQ(eLayerId(static_cast<eLayerDescription*>(&eOp_Clear::description))(&context), nullptr);
}

TEST_F(ContextTest, WithoutAContextLookupsAreQuietlyNull)
{
    ASSERT_EQ(eContext::Current(), nullptr);
    xTest::eConsoleCapture console;
    // Having no context at all is not reported, unlike a context that lacks the layer, which
    // warns.
    EXPECT_EQ(L_ENTITY(nullptr), nullptr);
    EXPECT_EQ(console.Text(), "");
}

TEST_F(ContextTest, StackPushPop)
{
    eContext first, second;
    eContext::Pop();  // nothing pushed: no change
    EXPECT_EQ(eContext::Current(), nullptr);
    eContext::Push(&first);
    second.Push();
    EXPECT_EQ(eContext::Current(), &second);
    eContext::Pop();
    EXPECT_EQ(eContext::Current(), &first);
    eContext::Pop();
    eContext::Pop();
    EXPECT_EQ(eContext::Current(), nullptr);
    // Extra pops leave the bottom entry in place. That entry is the null one, which is why Current
    // can be asked at any time.
    EXPECT_EQ(eContext::stack.size(), 1u);
}

TEST_F(ContextTest, IdsRunTheirSetupOnceAndUnknownNamesAreErrors)
{
    const eOperationId S(&probeSetup);
    // Making an id from a description does not run its setup. The first access through the arrow
    // does, and later uses leave the count at 1.
    EXPECT_EQ(setupRuns, 0);
    EXPECT_FALSE(probeSetup.flags.Flag(OPF_2D));  // not before the first access
    EXPECT_TRUE(S->flags.Flag(OPF_2D));
    EXPECT_TRUE(S == eOperationId("test.setup"));
    EXPECT_FALSE(S == X);
    EXPECT_EQ(setupRuns, 1);
    EXPECT_TRUE(eOperationId("sprite.mesh")->flags.Flag(OPF_CANT_DISABLE));

    // The first 44 characters end with the opening bracket. What the message says after it is left
    // unchecked.
    EXPECT_EQ(xTest::ErrorTextOf([] { eOperationId("Fogofwar"); }).substr(0, 44),
              "Fogofwar: Unknown render context operation (");
}

TEST_F(ContextTest, DefaultTargetIsBoundOnceUnlessForced)
{
    eContext context;
    EXPECT_EQ(context.Buffer(), dev->BackBuffer());
    EXPECT_EQ(context.Viewport(), (eRect{0, 0, 640, 480}));
    // A reference to the live record, so the sizes read below grow with each call that reaches the
    // device.
    const auto& record = headless.Device().Record();
    context.SetupDefaultTarget(false);
    ASSERT_EQ(record.renderTargets.size(), 1u);
    EXPECT_EQ(record.renderTargets.back(), dev->BackBuffer()->Surface());
    ASSERT_EQ(record.viewports.size(), 1u);
    EXPECT_EQ(record.viewports.back().Width, 640u);
    EXPECT_EQ(record.viewports.back().MaxZ, 1.0f);

    eSurface* target = new eSurface({64, 32}, {ST_RENDER_TARGET, SF_OPAQUE});
    context.Target(target, nullptr);
    EXPECT_EQ(context.Viewport(), (eRect{0, 0, 64, 32}));
    EXPECT_EQ(context.Binding(), eContext::OWN_TARGETS);
    // Giving the context a new target does not mark it as unbound. An unforced setup therefore
    // still does nothing, and the device keeps the back buffer until the forced call.
    context.SetupDefaultTarget(false);  // state 1: not bound again
    EXPECT_EQ(record.renderTargets.size(), 1u);
    context.SetupDefaultTarget(true);
    ASSERT_EQ(record.renderTargets.size(), 2u);
    EXPECT_EQ(record.renderTargets.back(), target->Surface());
    EXPECT_EQ(record.depthSurfaces.back(), nullptr);  // no depth target given
    EXPECT_EQ(record.viewports.back().Height, 32u);

    // The cast picks the overload that takes raw surfaces. A null colour surface binds nothing,
    // but the state still becomes CUSTOM_TARGET, so the next unforced setup binds again.
    context.SetupCustomTarget(static_cast<IDirect3DSurface9*>(nullptr), nullptr);  // colour kept
    EXPECT_EQ(context.Binding(), eContext::CUSTOM_TARGET);
    EXPECT_EQ(record.renderTargets.size(), 2u);
    context.SetupDefaultTarget(false);  // state 2: bound again
    EXPECT_EQ(record.renderTargets.size(), 3u);
    target->Release();
}

TEST_F(ContextTest, ClearOperationClearsToTheBackgroundOrTheHaze)
{
    eContext context;
    context.Add(eOperationId("clear"), OP_NONE);
    context.BackGroundColor(eRGBAColor(10, 20, 30, 255));
    const auto& record = headless.Device().Record();
    eContext::Push(&context);
    context.Render();
    // haze is global, so its switch is saved and put back for the tests that expect it as it was.
    const bool hazeWas = haze.Enable();
    haze.Enable(true);
    haze.Color(eRGBAColor(200, 100, 50, 255));
    context.Render();
    haze.Enable(hazeWas);
    context.ClearTarget(D3DCLEAR_ZBUFFER, xColors::BLACK, 0.5f, 2.9f);
    eContext::Pop();

    ASSERT_EQ(record.clears.size(), 3u);
    EXPECT_EQ(record.clears[0].flags, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER);
    // The background 10, 20, 30 is 0A, 14, 1E in hex behind a full alpha. The haze colour 200,
    // 100, 50 gives C8, 64, 32 the same way.
    EXPECT_EQ(record.clears[0].color, 0xFF0A141Eu);
    EXPECT_EQ(record.clears[0].z, 1.0f);
    EXPECT_EQ(record.clears[0].stencil, 0u);
    EXPECT_EQ(record.clears[1].color, 0xFFC86432u);
    // The stencil value is passed as a float and loses its fraction, so 2.9 becomes 2.
    EXPECT_EQ(record.clears[2].stencil, 2u);
    // Three clears but two binds: the direct ClearTarget call clears whatever is bound and binds
    // nothing itself.
    EXPECT_EQ(record.renderTargets.size(), 2u);  // bound by each clear, forced
}

// A layer draws its id's queue when something waits there and drops it
// when cleared.
TEST_F(ContextTest, LayerDrawsAndClearsItsQueue)
{
    eContext context;
    context.Add(L_DEBUG, OP_NONE);
    eContext::Push(&context);
    eLayer* layer = L_DEBUG(nullptr);
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->NeedRender());
    auto* primitive = new ePrimitive;
    primitive->layer = L_DEBUG;
    primitive->Insert();
    EXPECT_TRUE(layer->NeedRender());
    // Clearing the context reaches the layer, which empties its queue without drawing it.
    // NeedRender follows the queue, so it turns false again.
    context.Clear();
    EXPECT_FALSE(layer->NeedRender());
    eContext::Pop();
}

}  // namespace
