// A run of bound draws of one block's owner: each draw's placement and
// bound draw, in order, or nothing where the block is not in force.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "example_bindings.h"
#include "platform/render_recorder.h"
#include "render/device/internal/primitive_block.h"
#include "render/device/render_device.h"
#include "render/device/vertex_declaration.h"
#include "support/setting_guard.h"

namespace {

using xRender::dev;

// The vertex constants and the draws a device kept, as numbers (the
// layout, made anew for each device, as whether there is one).
std::vector<double> Sent(const xPlatform::eDeviceRecord& r)
{
    // Flattened to one list so that two passes compare with a single ==. Entries are grouped by
    // kind, and order is kept within a kind, not between kinds.
    std::vector<double> sent;
    for (const auto& c : r.vertexConstants) {
        sent.push_back(c.firstRegister);
        sent.insert(sent.end(), c.values.begin(), c.values.end());
    }
    for (const auto& c : r.pixelConstants) {
        // Pixel registers become negative to stay apart from vertex registers; the extra 1 is for
        // register 0, which becomes -1 where plain negation would leave it equal to vertex
        // register 0.
        sent.push_back(-double(c.firstRegister) - 1);
        sent.insert(sent.end(), c.values.begin(), c.values.end());
    }
    for (const auto& state : r.renderStates)
        sent.insert(sent.end(), {-1000.0 - double(state.state), double(state.value)});
    // The offsets keep the kinds apart: sampler stage 1 is written as -2001, below the render
    // states, which start from -1000.
    for (const auto& state : r.samplerStates)
        sent.insert(sent.end(), {-2000.0 - double(state.stage), double(state.state), double(state.value)});
    for (const auto& p : r.primitives)
        for (const uint64_t n :
             {uint64_t(p.type), uint64_t(uint32_t(p.baseVertex)), uint64_t(p.minIndex), uint64_t(p.vertexCount),
              uint64_t(p.startIndex), uint64_t(p.primitiveCount), uint64_t(p.vertexShader), uint64_t(p.pixelShader),
              uint64_t(p.declaration != nullptr), uint64_t(reinterpret_cast<uintptr_t>(p.indices)),
              uint64_t(reinterpret_cast<uintptr_t>(p.vertices)), uint64_t(p.stride)})
            sent.push_back(double(n));
    return sent;
}

TEST(eRenderDeviceBoundRun, EachDrawIsItsPlacementAndItsBoundDraw)
{
    const float other[4] = {9, 9, 9, 9};
    // Only the addresses are used, as identities to compare with the block's owner.
    int owner = 0, stranger = 0;
    // Lives outside the cases because the setting must outlast the lambda that makes it and stay
    // off while the draws are made.
    std::optional<xTest::eSetting<bool>> off;
    const struct {
        const char* name;
        std::function<void()> before;
        const void* asking;
        bool taken;
    } cases[] = {
        {"the owner's block in force", [] {}, &owner, true},
        // The first draw sends what waits; the rest find it on the device.
        {"a state waiting", [] { dev->SetRenderState(D3DRS_ZENABLE, 0); }, &owner, true},
        {"a sampler state waiting", [] { dev->SetSamplerState(1, D3DSAMP_MAGFILTER, 2); }, &owner, true},
        {"constants waiting", [&] {
             dev->SetPixelShaderConstant(2, other, 1);
             dev->SetVertexShaderConstant(40, other, 1);
         }, &owner, true},
        {"other shaders drawn", [] {
             dev->SetVertexShader(0x11);
             dev->SetPixelShader(0x21);
             dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1);
         }, &owner, true},
        {"another owner", [] {}, &stranger, false},
        {"no owner", [] {}, nullptr, false},
        {"a texture set", [] { dev->SetTexture(0, reinterpret_cast<const IDirect3DTexture9*>(0x80)); }, &owner, false},
        {"the cache off", [&] { off.emplace("r_stateOptimize", false); }, &owner, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        xRender::xInternal::ePrimitiveBlock block;
        block.owner = &owner;
        for (int i = 0; i < 12; ++i)
            block.world.e[i] = float(i + 1);
        // Differs from the block's own placement in one element, 4 becoming 30. The sequence below
        // covers a change, a repeat, a return to the block's placement and another change.
        Matrix34 moved = block.world;
        moved.e[3] = 30;
        const Matrix34* worlds[] = {&moved, &moved, &block.world, &moved};
        std::vector<xRender::eBoundDraw> draws;
        // The numbers vary by draw so that a mixed-up field or draw shows: draw 2 has base vertex
        // 2, minimum index 2, 5 vertices and start index 6.
        for (int i = 0; i < 4; ++i)
            draws.push_back({worlds[i], i, D3DPT_TRIANGLELIST, uint32_t(i), uint32_t(3 + i), uint32_t(3 * i), 1});
        std::vector<double> sent[2];
        // The first pass makes the draws one by one as the reference, the second as a run. Each
        // has a fresh device, so no state carries over.
        for (const bool run : {false, true}) {
            xRender::eHeadlessDevice headless;
            auto& d = headless.Device();
            xRender::eDrawBindings b = xTest::ExampleBindings();
            dev->SetVertexShader(0x10);
            dev->SetPixelShader(0x20);
            dev->SetPrimitiveBlock(block);
            // This draw puts the block and its bindings on the device; the case then disturbs that
            // state.
            dev->DrawBound(b, D3DPT_TRIANGLELIST, 0, 3, 0, 1);
            c.before();
            // Drops what the setup sent, including the draw some cases make, so the record holds
            // only what the compared draws cause.
            d.ClearRecord();
            if (run) {
                EXPECT_EQ(dev->DrawBoundRun(c.asking, b, draws.data(), draws.size()), c.taken);
            } else {
                for (const xRender::eBoundDraw& draw : draws) {
                    // A refused placement ends the pass before its draw, matching a run that
                    // returns false.
                    if (!dev->SetPrimitivePlacement(c.asking, *draw.world))
                        break;
                    b.baseVertex = draw.baseVertex;
                    dev->DrawBound(b, draw.type, draw.minIndex, draw.vertexCount, draw.startIndex,
                                   draw.primitiveCount);
                }
            }
            // Restores the setting before the next pass, whose setup must run with the cache on.
            off.reset();
            sent[run] = Sent(d.Record());
        }
        EXPECT_EQ(sent[1], sent[0]);
        if (!c.taken) {
            // Equality alone would also accept two equally wrong records; a refusal must send
            // nothing at all.
            EXPECT_TRUE(sent[1].empty());
        }
    }
    xRender::eVertexDeclarations::ReleaseAll();
}

}  // namespace
