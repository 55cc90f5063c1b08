// Compounds load their members by recursion, once per level: a compound
// nested deeper than the reader allows is the reader's error, not a stack
// overflow.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "geometry/bounding_object.h"
#include "geometry/compound.h"
#include "support/throwing_handler.h"
#include "tests/io/sdl_fixture.h"

namespace {

using namespace xGeometry;

// "{shape compound_area {m compound_area ... {m circle2 {radius 1}}}}": the
// circle's radius block lies compounds + 2 levels deep.
std::unique_ptr<eBoundingObject> LoadNested(int compounds)
{
    xTest::eTextReader r(
        "{shape compound_area " + xTest::Nested("{m compound_area ", compounds - 1, "{m circle2 {radius 1}}") + "}");
    std::unique_ptr<eBoundingObject> object;
    for (auto it = r.reader.begin(); it != r.reader.end(); ++it) {
        it.IsKey("shape");
        object.reset(eBoundingObject::Load(r.reader));
    }
    return object;
}

TEST(BoundingDepth, NestedCompoundsStopAtTheReadersLimit)
{
    xTest::eThrowingHandlerGuard guard;
    const std::unique_ptr<eBoundingObject> loaded = LoadNested(998);
    ASSERT_NE(loaded, nullptr);
    const eBoundingObject* at = loaded.get();
    int compounds = 0;
    while (at->Shape().second == &eBoundingTemplate<eCompound<Vec2>>::Type()) {
        const auto& compound = *static_cast<const eBoundingTemplate<eCompound<Vec2>>*>(at);
        ASSERT_EQ(compound.children.size(), 1u) << compounds;
        EXPECT_EQ(compound.bound.radius, 1) << compounds;
        at = compound.children.front().get();
        ++compounds;
    }
    EXPECT_EQ(compounds, 998);
    EXPECT_EQ(at->Shape().second, &eBoundingTemplate<eCircle2>::Type());

    for (int depth : {999, 36000})
        EXPECT_THAT(xTest::ErrorTextOf([&] { LoadNested(depth); }),
                    testing::StartsWith("SDL: blocks nested deeper than the 1000 levels g_sdlMaxNesting allows "
                                        "(sdl_reader, 165)\n"))
            << depth;
}

}  // namespace
