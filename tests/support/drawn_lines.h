#pragma once
// The segments line drawers handed on, read back from what the device was
// told to draw: the line pool's frame step runs, the library's layer
// queues (no context current) are drawn in layer order, and each line
// list drawn is read, from the caller's memory or from the bound buffer.
// Made before the drawing it watches and gone after it, it leaves the pool
// and the queues empty for whatever comes next. Header only: the support
// library does not link render, the tests that use this do.
//
//     xRender::eHeadlessDevice headless;
//     xTest::eDrawnLines drawn(headless.Device());
//     ...paint...
//     const std::vector<xTest::eSegment> lines = drawn();   // drawn by this call
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/render_buffer.h"
#include "platform/render_recorder.h"
#include "render/context/render_queue.h"
#include "render/draw/line_mesh.h"

namespace xTest {

struct eSegment {
    float from[3];
    float to[3];
    uint32_t color;  // 0xAARRGGBB
    int32_t layer;   // the layer's operation index
};

class eDrawnLines {
public:
    explicit eDrawnLines(xPlatform::eRecordingDevice& device) : device_(device) { Reset(); }
    ~eDrawnLines() { Reset(); }
    eDrawnLines(const eDrawnLines&) = delete;
    eDrawnLines& operator=(const eDrawnLines&) = delete;

    // The segments drawn now, layer by layer in layer order, each layer's
    // in the order they were added.
    std::vector<eSegment> operator()()
    {
        frame_.PreProcess();
        std::vector<eSegment> lines;
        for (const xRender::eLayerId* layer : Layers()) {
            if (xRender::LayerQueue(*layer).empty())
                continue;
            const size_t first = device_.Record().draws.size();
            xRender::DrawLayer(*layer);
            const auto& draws = device_.Record().draws;
            for (size_t i = first; i < draws.size(); ++i)
                Read(draws[i], layer->Description()->index, lines);
        }
        return lines;
    }

private:
    static std::vector<const xRender::eLayerId*> Layers()
    {
        using namespace xRender;
        std::vector<const eLayerId*> layers = {
            &L_SHADOW, &L_SHADOWCASTER, &L_WATER_REFLECTION, &L_WATERSCISSOR, &L_WATER, &L_OCCLUSIONTEST,
            &L_INFO, &L_DIALOG, &L_BACKGROUND, &L_OPAQUE, &L_OPAQUE_BIASED, &L_GROUND, &L_ENTITY,
            &L_ONGROUNDSTATIC, &L_ONGROUNDDYNAMIC, &L_GROUNDDECAL, &L_ALPHA, &L_ALPHAZWRITE, &L_DEBUG};
        std::stable_sort(layers.begin(), layers.end(), [](const eLayerId* a, const eLayerId* b) {
            return a->Description()->index < b->Description()->index;
        });
        return layers;
    }

    static void Read(const xPlatform::eDeviceRecord::eDraw& draw, int32_t layer, std::vector<eSegment>& lines)
    {
        if (draw.type != D3DPT_LINELIST || draw.stride != sizeof(xRender::xLine::eVertex))
            return;
        const uint8_t* bytes = draw.userBytes.empty()
                                   ? (draw.vertices ? draw.vertices->Bytes() + size_t(draw.startVertex) * draw.stride
                                                    : nullptr)
                                   : draw.userBytes.data();
        if (bytes == nullptr)
            return;
        for (uint32_t i = 0; i < draw.primitiveCount; ++i) {
            eSegment line{};
            const uint8_t* at = bytes + size_t(i) * 2 * draw.stride;
            std::memcpy(line.from, at, sizeof line.from);
            std::memcpy(line.to, at + draw.stride, sizeof line.to);
            std::memcpy(&line.color, at + 12, sizeof line.color);
            line.layer = layer;
            lines.push_back(line);
        }
    }

    // The pool's leftovers become primitives and go with the queues; the
    // meshes are let go, so none outlives the device it was made on.
    void Reset()
    {
        frame_.PreProcess();
        xRender::ClearLayers();
        frame_.DeviceLost();
    }

    xPlatform::eRecordingDevice& device_;
    xRender::xLine::eOp_LineMesh frame_;
};

}  // namespace xTest
