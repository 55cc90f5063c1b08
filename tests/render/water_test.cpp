// Water: what reaches the reflection and how it is turned round.
#include <gtest/gtest.h>

#include "loombase/resource.h"
#include "render/context/context.h"
#include "render/context/layer.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/effect/internal/water_state.h"
#include "render/effect/water.h"
#include "render/sprite/target.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;

class Water : public testing::Test {
protected:
    Water()
    {
        for (const eLayerId* id : {&L_WATER_REFLECTION, &L_OPAQUE, &L_DEBUG, &L_DIALOG})
            context.Add(*id, OP_NONE);
        eContext::Push(&context);
        xWater::reflection_type = xWater::REFLECTION_REAL;
        xWater::thereAreReflectors = true;
        // An empty target stands for the one the device start-up makes.
        xInternal::xWaterState::target = new eTarget;
    }
    ~Water() override
    {
        context.Clear();
        eContext::Pop();
        ReleaseReference(xInternal::xWaterState::target);
        xWater::reflection_type = xWater::REFLECTION_NONE;
        xWater::thereAreReflectors = false;
    }
    const std::vector<ePrimitive*>& Reflected() { return L_WATER_REFLECTION(nullptr)->Primitives(); }
    static ePrimitive Primitive(const eLayerId& layer, uint32_t flags = 0)
    {
        ePrimitive p;
        p.layer = layer;
        p.flags = flags;
        return p;
    }

    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    eContext context;
};

TEST_F(Water, TheReflectionTurnsTheCullingRound)
{
    const struct {
        uint32_t flags, mirrored;
    } cases[] = {
        {ePrimitive::CULL_CCW, ePrimitive::CULL_CW},
        {ePrimitive::CULL_CW, ePrimitive::CULL_CCW},
        {ePrimitive::CULL_CCW | ePrimitive::CULL_CW, ePrimitive::CULL_CW},
        {0, 0},
        {0x10 | ePrimitive::CULL_CCW, 0x10 | ePrimitive::CULL_CW},
    };
    for (const auto& c : cases) {
        const ePrimitive original = Primitive(L_OPAQUE, c.flags);
        xWater::AddPrimitive(&original);
        ASSERT_FALSE(Reflected().empty());
        EXPECT_EQ(Reflected().back()->flags, c.mirrored) << c.flags;
        EXPECT_EQ(original.flags, c.flags);
        // The copy keeps its own layer for its state in the reflection.
        EXPECT_TRUE(Reflected().back()->layer == L_OPAQUE);
    }
    EXPECT_EQ(Reflected().size(), std::size(cases));
}

TEST_F(Water, OnlyReflectingLayersAndRealReflectionsQueue)
{
    const ePrimitive debug = Primitive(L_DEBUG), dialog = Primitive(L_DIALOG), opaque = Primitive(L_OPAQUE);
    xWater::AddPrimitive(&debug);
    xWater::AddPrimitive(&dialog);
    EXPECT_TRUE(Reflected().empty());

    xWater::reflection_type = xWater::REFLECTION_FAKE;
    xWater::AddPrimitive(&opaque);
    xWater::reflection_type = -1;
    xWater::AddPrimitive(&opaque);
    xWater::reflection_type = xWater::REFLECTION_REAL;
    xWater::thereAreReflectors = false;
    xWater::AddPrimitive(&opaque);
    EXPECT_TRUE(Reflected().empty());

    xWater::thereAreReflectors = true;
    ReleaseReference(xInternal::xWaterState::target);
    xWater::AddPrimitive(&opaque);
    EXPECT_TRUE(Reflected().empty());
}

}  // namespace
