/*
 * Feeds short texts of numbers through a buffer stream and a reader into shapes, then checks the
 * volume, bounding box and point list that Load leaves behind. Each item owns its text, stream and
 * reader together. A word where a number belongs must raise an error, compared by its first line.
 */
#include <gtest/gtest.h>

#include <memory>

#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "support/throwing_handler.h"
#include "traceable/box.h"
#include "traceable/cylinder.h"
#include "traceable/sphere.h"

namespace {

using namespace xTraceable;

// Reads the values of one item from a text.
struct eItemText {
    // Members are built in declaration order, and the stream is given the buffer of the member
    // text, so text must stay declared before source, and source before reader.
    explicit eItemText(const char* text) : text(text), source(this->text.data(), this->text.size()), reader(&source) {}
    string text;
    xIo::eBufferStream source;
    xIo::xSdl::eReader reader;
};

TEST(TraceableLoad, ShapesReadTheirNumbers)
{
    struct eCase {
        const char* name;
        const char* values;
        float volume;
        Vec3 bboxMax;
    };
    const eCase cases[] = {
        {"box", "2 4 6", 48, Vec3(1, 2, 3)},
        {"sphere", "2.0", 8 * 3.14159265f, Vec3(2, 2, 2)},
        {"cylinder", "1 2", 2 * 3.14159265f, Vec3(1, 1, 1)},
    };
    for (const eCase& c : cases) {
        std::unique_ptr<eObject> shape(Create(c.name));
        // Three stale points go in first, so the empty list afterwards proves that Load drops
        // them.
        shape->randomPoints.assign(3, Vec3(ZERO_VALUE));
        eItemText item(c.values);
        shape->Load(item.reader);
        EXPECT_NEAR(shape->volume, c.volume, 1e-4) << c.name;
        EXPECT_EQ(shape->bboxMax, c.bboxMax) << c.name;
        EXPECT_TRUE(shape->randomPoints.empty()) << c.name;
    }
    std::unique_ptr<eObject> box(Create("box"));
    eItemText item("2 4 6");
    box->Load(item.reader);
    EXPECT_EQ(static_cast<eBox&>(*box).Ext(), eBox(Vec3(2, 4, 6)).Ext());
}

TEST(TraceableLoad, AWordInPlaceOfANumberIsAnError)
{
    eSphere sphere;
    eItemText item("big");
    const string error = xTest::ErrorTextOf([&] { sphere.Load(item.reader); });
    EXPECT_EQ(error.substr(0, error.find('\n')), "SDL: number expected (sdl_reader, 296)");
}

}  // namespace
