#pragma once
// Checks of GUI quads: an axis-aligned box by its edges.
//
//     GuiTest::ExpectBox(frame, 0.005f, 0.01f, 0.995f, 0.99f);
#include <gtest/gtest.h>

#include "game/guikit/guikit_gui_records.h"

namespace GuiTest {

// p0 top-left, p1 top-right, p2 bottom-left, p3 bottom-right of the edges.
inline void ExpectBox(const GUI::Quad& quad, float left, float top, float right, float bottom)
{
    EXPECT_FLOAT_EQ(quad.p0.x, left);
    EXPECT_FLOAT_EQ(quad.p0.y, top);
    EXPECT_FLOAT_EQ(quad.p1.x, right);
    EXPECT_FLOAT_EQ(quad.p1.y, top);
    EXPECT_FLOAT_EQ(quad.p2.x, left);
    EXPECT_FLOAT_EQ(quad.p2.y, bottom);
    EXPECT_FLOAT_EQ(quad.p3.x, right);
    EXPECT_FLOAT_EQ(quad.p3.y, bottom);
}

}  // namespace GuiTest
