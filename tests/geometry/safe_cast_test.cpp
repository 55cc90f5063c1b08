/*
 * Checks that SafeCast hands back the same object when its kind matches, reports an error naming
 * both kinds when it does not, and passes null through. The objects are made from text by Made,
 * and each eObject owns its shape, so the cast pointers are valid only while it lives.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/safe_cast.h"
#include "support/throwing_handler.h"
#include "tests/geometry/shape_text.h"

namespace {

using namespace xGeometry;

using xTest::eObject;
using xTest::Made;

// A polygonal area's outline, taken from the last point to the first.
TEST(SafeCast, PolygonalAreaGivesItsOutline)
{
    const eObject area = Made("polygon2 {vertex 0 0} {vertex 4 0} {vertex 4 3}");
    const eBoundingTemplate<ePolygon2>* polygon = SafeCast<ePolygon2>(area.get());
    // The cast must neither copy nor move the object, so the address has to stay the same.
    ASSERT_EQ(polygon, area.get());
    std::vector<Vec2> outline;
    for (int i = polygon->count - 1; i >= 0; --i)
        outline.push_back(polygon->Vertex(i));
    EXPECT_EQ(outline, (std::vector<Vec2>{{4, 3}, {4, 0}, {0, 0}}));
    // The same object through the writable form.
    eBoundingTemplate<ePolygon2>* writable = SafeCast<ePolygon2>(area.get());
    writable->radius = 2;
    EXPECT_EQ(polygon->radius, 2);
}

TEST(SafeCast, OtherKindsAreAnError)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"circle2 {radius 1}", "xGeometry::SafeCast: Can't cast eCircle2 to ePolygon2 (safe_cast, 18)\n"},
        {"obb2 {extent 1 1}", "xGeometry::SafeCast: Can't cast eObb2 to ePolygon2 (safe_cast, 18)\n"},
        {"compound_area {m polygon2 {vertex 0 0} {vertex 1 0} {vertex 0 1}}",
         "xGeometry::SafeCast: Can't cast eCompoundArea to ePolygon2 (safe_cast, 18)\n"},
        {"lozenge3 {length 1}", "xGeometry::SafeCast: Can't cast eLozenge3 to ePolygon2 (safe_cast, 18)\n"},
    };
    for (const auto& c : cases) {
        const eObject area = Made(c.text);
        // Without an object the cast below would get null and report nothing, which would look
        // like a missing error rather than a bad text.
        ASSERT_NE(area, nullptr) << c.text;
        // The whole message is compared, including the part in brackets and the line end, so a
        // change to any of it has to be repeated here.
        EXPECT_EQ(xTest::ErrorTextOf([&] { SafeCast<ePolygon2>(area.get()); }), c.error);
    }
    const eObject circle = Made("circle2 {radius 1}");
    EXPECT_EQ(xTest::ErrorTextOf([&] { SafeCast<eBox3>(circle.get()); }),
              "xGeometry::SafeCast: Can't cast eCircle2 to eBox3 (safe_cast, 18)\n");
    EXPECT_EQ(SafeCast<eCircle2>(circle.get()), circle.get());
}

TEST(SafeCast, NothingStaysNothing)
{
    xTest::eThrowingHandlerGuard guard;
    // The two casts choose the writable and the const form in turn; a bare nullptr would not say
    // which is meant.
    EXPECT_EQ(SafeCast<ePolygon2>(static_cast<eBoundingObject*>(nullptr)), nullptr);
    EXPECT_EQ(SafeCast<ePolygon2>(static_cast<const eBoundingObject*>(nullptr)), nullptr);
}

}  // namespace
