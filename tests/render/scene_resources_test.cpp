/*
 * Checks the collecting of resources for preloading, on a headless device, and the wind parameters
 * computed for a placement. The preload tests hand buffers and a texture to Preload around
 * PreloadStart and PreloadEnd, then read reference and preload counts to see what was held and
 * what was loaded. The wind test fixes the global time and amplitude itself, so its expected
 * vectors are plain numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "loombase/quant.h"
#include "render/mesh/mesh.h"
#include "render/draw/preload.h"
#include "render/device/render_device.h"
#include "render/material/render_flags.h"
#include "render/surface/surface.h"
#include "render/effect/wind.h"
#include "support/setting_guard.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;

// Each resource is collected once however often it is handed in, held
// while collected, and preloaded and let go at the end.
TEST(Preload, CollectsEachResourceOnceUntilTheEnd)
{
    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    xMesh::eMesh* mesh = new xMesh::eMesh(false, false);
    mesh->Create(VF_POSITION, 3, 3);
    eSurface* surface = new eSurface({4, 4}, {ST_MANAGED_TEXTURE, SF_ALPHA});

    Preload(mesh->VertexBuffer());  // not collecting yet
    PreloadStart();
    for (int i = 0; i < 2; ++i) {
        Preload(mesh->VertexBuffer());
        Preload(mesh->IndexBuffer());
        PreloadTexture(surface);
    }
    Preload(static_cast<IDirect3DVertexBuffer9*>(nullptr));
    // Two references are the owner's and the collector's. The loop handed the buffer in twice, so
    // a collector that kept duplicates would show 3.
    EXPECT_EQ(mesh->VertexBuffer()->References(), 2u);
    EXPECT_EQ(surface->Texture()->References(), 2u);
    PreloadEnd();
    EXPECT_EQ(mesh->VertexBuffer()->References(), 1u);
    EXPECT_EQ(mesh->VertexBuffer()->PreLoads(), 1u);
    EXPECT_EQ(mesh->IndexBuffer()->PreLoads(), 1u);
    EXPECT_EQ(surface->Texture()->PreLoads(), 1u);
    EXPECT_EQ(surface->Texture()->References(), 1u);

    // The count stays at the 1 from the first round, and a PreloadEnd without a start loads
    // nothing.
    Preload(mesh->IndexBuffer());  // collecting is off again
    PreloadEnd();
    EXPECT_EQ(mesh->IndexBuffer()->PreLoads(), 1u);
    ReleaseReference(mesh);
    surface->Release();
}

TEST(Preload, DisabledCollectsNothing)
{
    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    xTest::eSetting<bool> disabled("r_disablePreload", true);
    xMesh::eMesh* mesh = new xMesh::eMesh(false, false);
    mesh->Create(VF_POSITION, 3, 3);
    PreloadStart();
    Preload(mesh->VertexBuffer());
    Preload(mesh->IndexBuffer());
    // The mesh's own reference alone, although collecting was started.
    EXPECT_EQ(mesh->VertexBuffer()->References(), 1u);
    PreloadEnd();
    EXPECT_EQ(mesh->VertexBuffer()->PreLoads(), 0u);
    EXPECT_EQ(mesh->IndexBuffer()->PreLoads(), 0u);
    ReleaseReference(mesh);
}

struct eWindCase {
    const char* what;
    float turn;  // about z, radians
    Vec3 position;
    bool global;
    Vec4 expected;
};

TEST(Wind, ParametersOfAPlacement)
{
    // Both globals are put back at the end. The loop uses EXPECT, since a failing ASSERT would
    // return before that.
    const uint32_t quant = eQuantImpl::current;
    const float amplitude = windAmplitude;
    eQuantImpl::current = 1000;  // a quarter turn of the wind's cycle
    windAmplitude = 2;
    const float quarter = 6.2831855f * 0.25f;
    // Local wind is a tenth as strong as global and has w = 1. Being 100 away from (500, 500) adds
    // sin(1) = 0.841 turns to the phase: (0.25 + 0.841) * 6.2831855 is about 6.858. The turned
    // case maps (0.004, 0.0091) to (0.0091, -0.004).
    const eWindCase cases[] = {
        {"global", 0, Vec3(7, 9, 0), true, Vec4(0.04f, 0.091f, quarter, 0)},
        {"local at the phase origin", 0, Vec3(500, 500, 3), false, Vec4(0.004f, 0.0091f, quarter, 1)},
        {"local 100 away", 0, Vec3(400, 500, 0), false, Vec4(0.004f, 0.0091f, (0.25f + std::sin(1.0f)) * 6.2831855f, 1)},
        // Turned a quarter left, the world's wind comes from the object's
        // right.
        {"turned", 1.5707964f, Vec3(500, 500, 0), false, Vec4(0.0091f, -0.004f, quarter, 1)},
    };
    for (const eWindCase& c : cases) {
        Matrix34 world = Matrix34::ID;
        world.Rotation().SetRotateZ(c.turn);
        world.Position() = c.position;
        const Vec4 wind = CalculateWindParameters(world, c.global);
        EXPECT_NEAR(wind.x, c.expected.x, 1e-5) << c.what;
        EXPECT_NEAR(wind.y, c.expected.y, 1e-5) << c.what;
        EXPECT_NEAR(wind.z, c.expected.z, 1e-4) << c.what;
        EXPECT_EQ(wind.w, c.expected.w) << c.what;
    }
    eQuantImpl::current = quant;
    windAmplitude = amplitude;
}

}  // namespace
