/*
 * Checks how vectors pass through SDL text: written as plain numbers, read back through a reader
 * or its item iterator, and stored or loaded by way of the type registry. The text carries no type
 * or count, so the reading side must ask for the same types in the same order as they were
 * written. Reading too few numbers is an error here.
 */
#include <gtest/gtest.h>

#include "geometry/text_form.h"
#include "geometry/vec_sdl.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "rix/registered_type.h"
#include "rix/value.h"
#include "rix/value_info.h"
#include "rix/value_pack.h"
#include "support/throwing_handler.h"
#include "tests/support/sdl_text.h"

namespace {

using xIo::xSdl::eReaderIterator;
using xIo::xSdl::eWriter;
using xTest::Written;

TEST(VecSdl, WrittenAsPlainNumbers)
{
    EXPECT_EQ(Written([](eWriter& w) { w << Vec3(1, -2.5f, 0.125f); }), "1 -2.5 0.125");
    EXPECT_EQ(Written([](eWriter& w) { w << Vec2(3, 1e-7f); }), "3 1e-07");
    // On a named item's line, as entity values are stored.
    EXPECT_EQ(Written([](eWriter& w) { w["position"] << Vec3(1, 2, 0.5f); }), "{position 1 2 0.5}\r\n");
    // One space separates the two vectors, just as it does the numbers within one, so nothing
    // marks where the first ends.
    EXPECT_EQ(Written([](eWriter& w) { w << Vec2(1, 2) << Vec3(3, 4, 5); }), "1 2 3 4 5");
}

// The items of a block read through the iterator, as loaders take a key's
// values; every item read whole, so the strict walk reports nothing.
TEST(VecSdl, ReadThroughTheItemIterator)
{
    xTest::eThrowingHandlerGuard guard;
    xTest::eTextReader r("{center 1 2 3} {extent 0.5 0.25 -4e1} {offset 7 8} {normal 0 0 1}");
    Vec3 center(ZERO_VALUE), extent(ZERO_VALUE), normal(ZERO_VALUE);
    Vec2 offset(ZERO_VALUE);
    // The iterator walks r.reader itself, so an item's numbers can be taken through either one.
    // The last branch reads from the reader directly and must leave the walk at the same place as
    // the others do.
    for (eReaderIterator it = r.reader.begin(); it != r.reader.end(); ++it) {
        if (it.IsKey("center"))
            it >> center;
        else if (it.IsKey("extent"))
            it >> extent;
        else if (it.IsKey("offset"))
            it >> offset;
        else if (it.IsKey("normal"))
            r.reader >> normal;
    }
    EXPECT_EQ(center, Vec3(1, 2, 3));
    EXPECT_EQ(extent, Vec3(0.5f, 0.25f, -40));
    EXPECT_EQ(offset, Vec2(7, 8));
    EXPECT_EQ(normal, Vec3::K);
}

TEST(VecSdl, WhatIsWrittenReadsBack)
{
    // Values that need many digits or lie near the ends of float's range. The comparison has no
    // tolerance, so the writer must put out enough digits to bring back the same float, for
    // instance for 1.0f / 3.
    const Vec3 cases[] = {{0, 0, 0}, {1e-30f, -3.4e38f, 0.1f}, {-0.0f, 123456.789f, 1.0f / 3}};
    for (const Vec3& v : cases) {
        xTest::eTextReader r(Written([&](eWriter& w) { w << v << v.V2(); }));
        Vec3 back(ZERO_VALUE);
        Vec2 flat(ZERO_VALUE);
        // Five numbers stand in one row; the first read must take exactly three and leave two for
        // the next.
        r.reader >> back >> flat;
        EXPECT_EQ(back, v) << ToString(v);
        EXPECT_EQ(flat, v.V2()) << ToString(v);
    }
    const Vec4 rectangle(-50, -50.5f, 200, 1e-7f);
    xTest::eTextReader r(Written([&](eWriter& w) { w << rectangle; }));
    Vec4 back(ZERO_VALUE);
    r.reader >> back;
    EXPECT_EQ(back, rectangle);
}

TEST(VecSdl, TooFewNumbersAreAnError)
{
    // The text ends early, holds a quoted 3, or holds a word. A quoted number does not count as a
    // number.
    const char* texts[] = {"1 2", "1 2 \"3\"", "1 x 3"};
    for (const char* text : texts) {
        xTest::eTextReader r(text);
        Vec3 v(ZERO_VALUE);
        // Looks for a part of the message only, so the text around it may change freely.
        EXPECT_NE(xTest::ErrorTextOf([&] { r.reader >> v; }).find("SDL: number expected"), string::npos) << text;
    }
}

// The reflected types store and load through the same forms.
TEST(VecSdl, ReflectedVectorsStoreTheSameNumbers)
{
    const xRix::xRegisteredType::eInfo* vec3 = xRix::xRegisteredType::Find(&typeid(Vec3));
    ASSERT_NE(vec3, nullptr);
    xRix::eValue value;
    xRix::Pack(Vec3(1, 2.5f, -3), &value);
    // Calls the registered store function, which knows the type only through the eValue, and
    // expects the same text as writing a Vec3 directly.
    const string text = Written([&](eWriter& w) { vec3->store(value, w, xRix::eValueInfo::ZERO); });
    EXPECT_EQ(text, "1 2.5 -3");
    xTest::eTextReader r(text);
    // Loading goes into a fresh eValue, so the vector unpacked below comes from the text and not
    // from the value packed above.
    xRix::eValue loaded;
    vec3->load(&loaded, r.reader, xRix::eValueInfo::ZERO);
    Vec3 out(ZERO_VALUE);
    xRix::Unpack(&out, loaded);
    EXPECT_EQ(out, Vec3(1, 2.5f, -3));
}

}  // namespace
