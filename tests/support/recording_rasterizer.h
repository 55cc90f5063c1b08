#pragma once
// A rasterizer that keeps every segment handed to it, for tests of drawn
// shapes. Header only: the support library does not link geometry, the
// tests that use this do.
//
//     xTest::eRecordingRasterizer recorder;
//     xGeometry::xRasterizing::Box(&recorder, Vec3(1, 1, 1), Matrix34::ID, colour);
//     EXPECT_EQ(recorder.lines.size(), 12u);
#include <vector>

#include "base/color.h"
#include "geometry/rasterizing.h"
#include "geometry/vec3.h"

namespace xTest {

class eRecordingRasterizer : public xGeometry::xRasterizing::eRasterizer {
public:
    struct eLine {
        Vec3 a;
        Vec3 b;
        eRGBAColor colour;
    };

    void Line(const Vec3& a, const Vec3& b, const eRGBAColor& colour) override { lines.push_back({a, b, colour}); }

    // In the order received.
    std::vector<eLine> lines;
};

}  // namespace xTest
