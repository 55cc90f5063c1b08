#pragma once
// Shader constants wait in the device cache until a draw with shaders
// sends them; this draws once so that a test reads them on the recorder.
//
//     xRender::eHeadlessDevice headless;
//     ...                                   // set constants
//     const float* c6 = xTest::Drawn(headless).VertexConstant(6);
#include "render/device/render_device.h"

namespace xTest {

inline const xPlatform::eRecordingDevice& Drawn(xRender::eHeadlessDevice& headless)
{
    xRender::dev->SetVertexShader(1);
    xRender::dev->SetPixelShader(1);
    xRender::dev->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1);
    return headless.Device();
}

}  // namespace xTest
