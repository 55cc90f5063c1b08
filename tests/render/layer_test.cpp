#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "render/context/context.h"
#include "render/context/internal/block_pool.h"
#include "render/context/layer.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "support/setting_guard.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;

// What the layers asked of the materials, in order.
std::vector<std::string> calls;

// Logs its runs and the tag (the primitive's spare value) of each draw.
class eProbe : public xMaterial::eMaterial {
protected:
    void OnRenderBegin(uint32_t params) override { calls.push_back("begin " + std::to_string(params)); }
    void OnRenderEnd(uint32_t params) override { calls.push_back("end " + std::to_string(params)); }
    void OnPassBegin(int, const ePrimitive& p) override { calls.push_back(std::to_string(p.extra)); }
    void OnPassEnd(int, const ePrimitive&) override {}
};

class LayerTest : public testing::Test {
protected:
    LayerTest()
    {
        calls.clear();
        for (const eLayerId* id : {&L_INFO, &L_DIALOG, &L_OPAQUE, &L_ALPHA, &L_DEBUG})
            context.Add(*id, OP_NONE);
        eContext::Push(&context);
        headless.Device().ClearRecord();
    }
    ~LayerTest() override
    {
        context.Clear();
        eContext::Pop();
        ReleaseReference(first);
        ReleaseReference(second);
    }

    // Queues a primitive of the material with a tag, depth and bits.
    void Queue(const eLayerId& layer, xMaterial::eMaterial* material, int tag, float depth = 1,
               uint32_t params = 0, uint32_t flags = 0)
    {
        auto* p = new ePrimitive;
        p->layer = layer;
        p->Material(material, false);
        p->extra = static_cast<uint16_t>(tag);
        p->depth = depth;
        p->flags = flags;
        p->Insert();
        // The material fills the bits when queued; the case's own win.
        p->params = params;
    }
    uint32_t State(D3DRENDERSTATETYPE state)
    {
        dev->ApplyChanges();
        return headless.Device().GetRenderState(state);
    }

    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    // The back buffer and a depth surface, before the context takes them.
    const bool initialised = (dev->Init(), true);
    eContext context;
    xMaterial::eMaterial* first = new eProbe;
    xMaterial::eMaterial* second = new eProbe;
};

// Alike neighbours share one run; other bits or another material's flags
// open a new one, which ends the open one first.
TEST_F(LayerTest, OneRunPerMaterialKeyAndBits)
{
    second->Filtering(false);
    Queue(L_DEBUG, first, 1);
    Queue(L_DEBUG, first, 2);
    Queue(L_DEBUG, first, 3, 1, 4);
    Queue(L_DEBUG, second, 4, 1, 4);
    L_DEBUG(nullptr)->Process();
    EXPECT_EQ(calls, (std::vector<std::string>{"begin 0", "1", "2", "end 0", "begin 4", "3", "end 4", "begin 4",
                                               "4", "end 4"}));
    EXPECT_EQ(first->ReferenceCount(), 4);  // the queued three and the test's
}

TEST_F(LayerTest, CullingFollowsTheFirstTwoFlagBits)
{
    const struct {
        uint32_t flags;
        uint32_t cull;
    } cases[] = {{0, D3DCULL_NONE}, {1, D3DCULL_CCW}, {2, D3DCULL_CW}, {3, D3DCULL_CCW}, {4, D3DCULL_NONE}};
    for (const auto& c : cases) {
        Queue(L_DEBUG, first, 0, 1, 0, c.flags);
        L_DEBUG(nullptr)->Process();
        EXPECT_EQ(State(D3DRS_CULLMODE), c.cull) << c.flags;
        context.Clear();
    }
}

// The farthest first; equal depths in the order they came.
TEST_F(LayerTest, AlphaDrawsBackToFrontAndKeepsTies)
{
    const float depths[] = {10, 30, 20, 30, 10, 20};
    for (int i = 0; i < 6; ++i)
        Queue(L_ALPHA, first, i, depths[i]);
    // Enough for the merging half of the sort as well.
    for (int i = 6; i < 70; ++i)
        Queue(L_ALPHA, first, i, 5);
    context.Render();
    ASSERT_EQ(calls.size(), 72u);
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 1, calls.begin() + 8),
              (std::vector<std::string>{"1", "3", "2", "5", "0", "4", "6"}));
    EXPECT_EQ(calls[70], "69");
    EXPECT_EQ(State(D3DRS_ZWRITEENABLE), 0u);
    EXPECT_EQ(State(D3DRS_ZENABLE), 1u);
}

// After a z pass the opaque layer only tests depth and keeps its order;
// without one it writes depth and groups by material, then nearest first.
TEST_F(LayerTest, OpaqueDepthAndOrderFollowTheZPass)
{
    second->Filtering(false);  // a smaller flags word: its group comes first
    ASSERT_LT(second->Flags(), first->Flags());
    for (const bool zPass : {true, false}) {
        xTest::eSetting<bool> setting("r_useZPassLayer", zPass);
        calls.clear();
        Queue(L_OPAQUE, first, 1, 1);
        Queue(L_OPAQUE, second, 2, 5);
        Queue(L_OPAQUE, second, 3, 2);
        context.Render();
        std::vector<std::string> order;
        for (const std::string& call : calls)
            if (call.find(' ') == std::string::npos)
                order.push_back(call);
        EXPECT_EQ(order, zPass ? (std::vector<std::string>{"1", "2", "3"}) : (std::vector<std::string>{"3", "2", "1"}))
            << zPass;
        EXPECT_EQ(State(D3DRS_ZENABLE), 1u);
        EXPECT_EQ(State(D3DRS_ZWRITEENABLE), zPass ? 0u : 1u);
        context.Clear();
    }
}

// Without a z pass: material flags, then parameter bits, then nearest
// first, with both zeros one depth and negative depths before them; equal
// keys keep the order they came in. Forty groups of bits outgrow the
// sort's first index of groups.
TEST_F(LayerTest, OpaqueGroupsByFlagsAndBitsThenDepthAndKeepsTies)
{
    xTest::eSetting<bool> setting("r_useZPassLayer", false);
    second->Filtering(false);
    const struct {
        xMaterial::eMaterial* material;
        float depth;
        uint32_t params;
    } queued[] = {{first, 3, 1},  {first, -2, 1}, {second, 7, 9}, {first, 0.0f, 1}, {first, -0.0f, 1},
                  {first, 3, 0},  {second, 7, 9}, {first, -2, 1}, {first, 1e30f, 0}, {second, -7, 9}};
    for (int i = 0; i < 10; ++i)
        Queue(L_OPAQUE, queued[i].material, i, queued[i].depth, queued[i].params);
    for (int i = 10; i < 50; ++i)
        Queue(L_OPAQUE, first, i, float(100 - i), uint32_t(1000 - i));
    context.Render();
    std::vector<std::string> order;
    for (const std::string& call : calls)
        if (call.find(' ') == std::string::npos)
            order.push_back(call);
    ASSERT_EQ(order.size(), 50u);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 11),
              (std::vector<std::string>{"9", "2", "6", "5", "8", "1", "7", "3", "4", "0", "49"}));
    EXPECT_EQ(order.back(), "10");
}

// Depths and bits that differ only in bits that no byte boundary lines up
// with, many of them equal, come out as a stable sort on the same keys
// puts them.
TEST_F(LayerTest, BothOrdersMatchAStableSortOfTheirKeys)
{
    xTest::eSetting<bool> setting("r_useZPassLayer", false);
    struct eQueued {
        int tag;
        float depth;
        uint32_t params;
    };
    std::vector<eQueued> alpha, opaque;
    for (int i = 0; i < 600; ++i) {
        // 1024 to 1042 in halves: only mantissa bits 12 to 18 vary.
        const float depth = 1024.0f + 0.5f * float((i * 29) % 37);
        alpha.push_back({i, depth, 0});
        opaque.push_back({600 + i, depth, uint32_t((i * 7) % 3) << 9});
    }
    for (const eQueued& q : alpha)
        Queue(L_ALPHA, first, q.tag, q.depth, q.params);
    for (const eQueued& q : opaque)
        Queue(L_OPAQUE, first, q.tag, q.depth, q.params);
    context.Render();
    std::stable_sort(alpha.begin(), alpha.end(), [](const eQueued& a, const eQueued& b) { return a.depth > b.depth; });
    std::stable_sort(opaque.begin(), opaque.end(), [](const eQueued& a, const eQueued& b) {
        return a.params != b.params ? a.params < b.params : a.depth < b.depth;
    });
    std::vector<std::string> expected;
    for (const auto* list : {&opaque, &alpha})
        for (const eQueued& q : *list)
            expected.push_back(std::to_string(q.tag));
    std::vector<std::string> order;
    for (const std::string& call : calls)
        if (call.find(' ') == std::string::npos)
            order.push_back(call);
    EXPECT_EQ(order, expected);
}

TEST_F(LayerTest, WireframeTurnsOnlyTheThreeDimensionalLayers)
{
    xTest::eSetting<bool> wireframe("r_wireframe", true);
    const struct {
        const eLayerId* layer;
        uint32_t fill;
    } cases[] = {{&L_DEBUG, D3DFILL_WIREFRAME}, {&L_INFO, D3DFILL_SOLID}, {&L_ALPHA, D3DFILL_WIREFRAME}};
    for (const auto& c : cases) {
        Queue(*c.layer, first, 0);
        (*c.layer)(nullptr)->Process();
        EXPECT_EQ(State(D3DRS_FILLMODE), c.fill) << (*c.layer)->name;
    }
}

// An empty layer begins no scene; the dialog layer binds the context's
// targets again even when they are bound, the others do not.
TEST_F(LayerTest, ScenesAndTargets)
{
    const auto& record = headless.Device().Record();
    context.Render();
    EXPECT_EQ(record.scenesBegun, 0u);

    context.SetupDefaultTarget(false);
    const size_t bound = record.renderTargets.size();
    Queue(L_INFO, first, 0);
    L_INFO(nullptr)->Process();
    EXPECT_EQ(record.renderTargets.size(), bound);
    Queue(L_DIALOG, first, 0);
    L_DIALOG(nullptr)->Process();
    EXPECT_EQ(record.renderTargets.size(), bound + 1);
    EXPECT_EQ(record.scenesBegun, 2u);
    EXPECT_EQ(record.scenesEnded, 2u);
}

// The z pass draws the opaque queue, sorted, into depth alone with a
// material of its own, and gives each primitive back its layer and
// material; then the opaque layer draws them once more.
TEST_F(LayerTest, TheZPassLaysDownTheOpaqueDepthFirst)
{
    xTest::eSetting<bool> zPass("r_useZPassLayer", true);
    context.Add(eOperationId("zpass"), L_OPAQUE);
    Queue(L_OPAQUE, first, 1, 9);
    Queue(L_OPAQUE, first, 2, 3);
    context.Render();
    EXPECT_EQ(calls, (std::vector<std::string>{"begin 0", "2", "1", "end 0"}));
    EXPECT_EQ(headless.Device().Record().scenesBegun, 2u);
    for (const ePrimitive* p : L_OPAQUE(nullptr)->Primitives()) {
        EXPECT_EQ(p->layer.Description(), L_OPAQUE.Description());
        EXPECT_EQ(p->GetMaterial(), first);
    }
    EXPECT_EQ(first->ReferenceCount(), 3);
}

// A copy draws primitives of its own: the original's stay where they are.
TEST_F(LayerTest, ACopyHoldsItsOwnPrimitives)
{
    Queue(L_ALPHA, first, 1, 3);
    Queue(L_ALPHA, first, 2, 4);
    eLayer* alpha = L_ALPHA(nullptr);
    alpha->Disable(true);
    {
        const eLayer copy(*alpha);
        EXPECT_TRUE(copy.Disabled());
        EXPECT_EQ(copy.Camera(), alpha->Camera());
        ASSERT_EQ(copy.Primitives().size(), 2u);
        EXPECT_NE(copy.Primitives()[0], alpha->Primitives()[0]);
        EXPECT_EQ(copy.Primitives()[1]->depth, 4);
        EXPECT_EQ(first->ReferenceCount(), 5);
    }
    EXPECT_EQ(first->ReferenceCount(), 3);
    EXPECT_EQ(alpha->Primitives().size(), 2u);
    alpha->Disable(false);
}

// Blocks of 512; the slot freed last is handed out first.
TEST(PrimitivePool, GrowsByBlocksAndReusesTheLastFreedSlot)
{
    xInternal::eBlockPool<ePrimitive, 512> pool;
    std::vector<void*> slots;
    for (int i = 0; i < 513; ++i)
        slots.push_back(pool.Allocate());
    EXPECT_EQ(pool.Blocks(), 2u);
    pool.Free(slots[3]);
    pool.Free(slots[512]);
    EXPECT_EQ(pool.Allocate(), slots[512]);
    EXPECT_EQ(pool.Allocate(), slots[3]);
    EXPECT_EQ(pool.Blocks(), 2u);
    pool.Free(nullptr);
}

}  // namespace
