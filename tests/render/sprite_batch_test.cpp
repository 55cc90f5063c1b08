#include "render/sprite/sprite_batch.h"

#include <gtest/gtest.h>

#include <vector>

#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/context/render_queue.h"

namespace {

using namespace xRender;
using xSprite::eVertex;

// A batch whose items are x positions: each item's four vertices stand at
// its x; it counts its frames.
class eMarks : public xSprite::eBatch {
public:
    eMarks(const eLayerId& layer, int kept) : eBatch(7, nullptr, layer, 1.0f), kept(kept) {}
    int Start(int count) const override
    {
        ++starts;
        return kept < 0 ? count : kept;
    }
    void Fill(eVertex*& out, const void* item) const override
    {
        for (int i = 0; i < 4; ++i)
            (out++)->position = Vec3(*static_cast<const float*>(item), float(i), 0);
    }
    void End() const override { ++ends; }

    int kept;
    mutable int starts = 0, ends = 0;
};

TEST(SpriteBatch, EachBatchOfTheFrameBecomesOnePrimitiveOfFourVerticesAnItem)
{
    eHeadlessDevice device;
    const float xs[] = {1, 2, 3};
    eMarks entities(L_ENTITY, -1), debug(L_DEBUG, 1);
    xSprite::AddBatching(&entities, &xs[0]);
    xSprite::AddBatching(&debug, &xs[1]);
    xSprite::AddBatching(&entities, &xs[2]);
    xSprite::AddBatching(&debug, &xs[2]);  // beyond what Start keeps
    xSprite::BatchingPaint();
    EXPECT_EQ(entities.starts, 1);
    EXPECT_EQ(debug.ends, 1);
    ASSERT_EQ(LayerQueue(L_ENTITY).size(), 1u);
    EXPECT_EQ(LayerQueue(L_ENTITY)[0]->vertexCount, 8);
    ASSERT_EQ(LayerQueue(L_DEBUG).size(), 1u);
    EXPECT_EQ(LayerQueue(L_DEBUG)[0]->vertexCount, 4);
    DrawLayer(L_ENTITY);
    DrawLayer(L_DEBUG);
    const auto& drawn = device.Device().Record().primitives;
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].vertexCount, 8u);
    EXPECT_EQ(drawn[0].primitiveCount, 4u);
    EXPECT_EQ(drawn[1].vertexCount, 4u);
    // The frame's batches are forgotten once drawn.
    xSprite::BatchingPaint();
    EXPECT_EQ(entities.starts, 1);
    EXPECT_TRUE(LayerQueue(L_ENTITY).empty());
}

}  // namespace
