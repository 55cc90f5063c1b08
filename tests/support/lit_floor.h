#pragma once
// A grey floor seen straight down and lit on the CPU by the frame's ground
// lights and the main light, drawn with the "simple" material on the
// current device; and the texel under one of its points.
//
//     xTest::eLookDown look(Vec3(0, 0, 0));
//     xView::eActiveLights::Get()->Quant();   // the frame's lights
//     xTest::DrawLitFloor();
//     const xTest::eScreen shot = xTest::BackBufferShot(gl.Device());
//     xTest::UnderFloor(shot, -40, -25);     // the texel under (-40, -25)
#include <cstdint>
#include <utility>
#include <vector>

#include "geometry/matrix44.h"
#include "render/context/camera.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/light/light.h"
#include "render/light/light_local.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "tests/support/screen_compare.h"

namespace xTest {

// The floor's squares along each side, its half side (it spans -100..100 in
// x and y), its own grey and the side of the screen it is drawn on.
constexpr int kFloorCells = 64;
constexpr float kFloorHalf = 100.0f;
constexpr uint8_t kFloorGrey = 200;
constexpr uint32_t kFloorScreen = 256;

struct eFloorVertex {
    float x, y, z;
    D3DCOLOR color;
};

// The floor's vertex at grid point (i, j), lit by the frame's ground lights.
inline eFloorVertex LitFloorVertex(int i, int j)
{
    const Vec3 p(-kFloorHalf + 2 * kFloorHalf * float(i) / kFloorCells,
                 -kFloorHalf + 2 * kFloorHalf * float(j) / kFloorCells, 0);
    eRGBAColor c(kFloorGrey, kFloorGrey, kFloorGrey, 255);
    xRender::xLight::Illuminate(c, p, Vec3(0, 0, 1), true, true);
    return {p.x, p.y, p.z, D3DCOLOR(c.a) << 24 | D3DCOLOR(c.r) << 16 | D3DCOLOR(c.g) << 8 | c.b};
}

// Clears the targets to black and draws the floor, a row of squares a draw.
inline void DrawLitFloor()
{
    using namespace xRender;
    std::vector<eFloorVertex> floor;
    for (int j = 0; j < kFloorCells; ++j)
        for (int i = 0; i < kFloorCells; ++i)
            for (const auto& [di, dj] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}})
                floor.push_back(LitFloorVertex(i + di, j + dj));

    dev->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000u, 1.0f, 0);
    dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    dev->SetRenderState(D3DRS_ZENABLE, 0);
    xMaterial::eMaterial* m = xMaterial::Create("simple");
    ePrimitive p;
    p.vertexFormat = VF_POSITION | VF_COLOR1;
    p.params = P_VCOLOR;
    m->SetupPrimitive(p);
    p.params &= ~P_HAZE;
    m->RenderBegin(p.params);
    m->PassBegin(0, p);
    const Matrix44 toScreen = Matrix44().SetXpose(cameraPerspective->XFormMatrix());
    dev->SetVertexShaderConstant(9, toScreen.e, 4);
    dev->SetVertexFormat(p.vertexFormat);
    const size_t row = size_t(kFloorCells) * 6;
    for (size_t first = 0; first < floor.size(); first += row)
        dev->DrawPrimitiveUP(D3DPT_TRIANGLELIST, uint32_t(row / 3), &floor[first], sizeof(eFloorVertex));
    m->PassEnd(0, p);
    m->RenderEnd(p.params);
    ReleaseReference(m);
}

// The texel under the floor's point (x, y) as the camera sees it.
inline uint32_t UnderFloor(const eScreen& shot, float x, float y)
{
    Vec3 screen = Vec3(x, y, 0);
    screen.Xform(xRender::cameraPerspective->XFormMatrix());
    const int px = int((screen.x + 1) * 0.5f * kFloorScreen);
    const int py = int((1 - screen.y) * 0.5f * kFloorScreen);
    return shot.At(uint32_t(px), uint32_t(py));
}

}  // namespace xTest
