/*
 * Checks the random generator and a parameter made of a centre and a spread, from which Value
 * draws a number. The parameter has two text forms: ToString and _FromString use minimum and
 * maximum, whereas Store and Load use centre and spread. Known generator states make the drawn
 * values predictable, and counting draws shows when none was made.
 */
#include "loombase/random_parameter.h"

#include <gtest/gtest.h>

#include <vector>

#include "io/sdl_iterator.h"
#include "tests/support/sdl_text.h"
#include "tests/support/throwing_handler.h"

namespace {

TEST(Randomizer, SequenceFromAKnownState)
{
    xRnd::eRandomizer generator;
    // The state starts at 0, so the first step leaves just the added constant; the result is its
    // upper 24 bits.
    EXPECT_EQ(generator.Next(), 715136305u >> 8);
    EXPECT_EQ(generator.state, 715136305u);
    EXPECT_EQ(generator.count, 1u);
    // The unsigned product wraps modulo 2^32, which is part of the sequence.
    const uint32_t second = 715136305u * 2147001325u + 715136305u;
    EXPECT_EQ(generator.Next(), second >> 8);
    EXPECT_EQ(generator.state, second);
    EXPECT_EQ(generator.count, 2u);
}

TEST(Randomizer, StdIsInForceAtLoad)
{
    EXPECT_EQ(xRnd::randomizer, &xRnd::std);
    EXPECT_NE(&xRnd::std, &xRnd::synced);
}

TEST(RandomParameter, ValueDrawsOnceInsideTheRange)
{
    xRnd::eRandomizer generator;
    const eRandomParameter parameter(10, 2);
    // The upper 24 bits are 2793501, so the fraction is (2793501 - 8388608 + 0.5) / 8388608, about
    // -0.667, and 10 + 2 * -0.667 gives about 8.666.
    EXPECT_FLOAT_EQ(parameter.Value(generator), 8.666023f);
    EXPECT_EQ(generator.state, 715136305u);
    const float second = parameter.Value(generator);
    // Subtracting 2^23 centres the 24-bit number on zero, and the added half keeps the fraction
    // strictly between -1 and 1.
    EXPECT_FLOAT_EQ(second, 10 + 2 * ((float(generator.state >> 8) - 8388608 + 0.5f) / 8388608));
    // A fixed value draws nothing.
    const uint32_t before = generator.count;
    EXPECT_EQ(eRandomParameter(4, 0).Value(generator), 4.0f);
    EXPECT_EQ(generator.count, before);
}

TEST(RandomParameter, RangeAndComparison)
{
    eRandomParameter parameter;
    EXPECT_TRUE(parameter.Empty());
    parameter.SetMinMax(2, 4);
    EXPECT_EQ(parameter, eRandomParameter(3, 1));
    EXPECT_EQ(parameter.MinValue(), 2.0f);
    EXPECT_EQ(parameter.MaxValue(), 4.0f);
    EXPECT_NE(parameter, eRandomParameter(3, 1.5f));
    // A zero centre alone does not make a parameter empty.
    EXPECT_FALSE(eRandomParameter(0, 1).Empty());
}

TEST(RandomParameter, TextForm)
{
    const struct {
        const char* text;
        // The text gives the ends of the range: "2 4" has its centre at 3 and a spread of 1. A
        // single number is a fixed value with no spread.
        eRandomParameter parameter;
        const char* written;
    } cases[] = {
        {"2 4", {3, 1}, "2 4"},
        {"5", {5, 0}, "5"},
        {"-1.5 0.5", {-0.5f, 1}, "-1.5 0.5"},
        {"0.1 0.3", {0.2f, 0.1f}, "0.1 0.3"},
        {"1000.25 1000.75", {1000.5f, 0.25f}, "1000.25 1000.75"},
        {"", {0, 0}, "0"},
    };
    for (const auto& c : cases) {
        // Starting from 7 and 7 shows that even an empty text overwrites both fields.
        eRandomParameter parsed(7, 7);
        _FromString(&parsed, c.text);
        EXPECT_FLOAT_EQ(parsed.centre, c.parameter.centre) << c.text;
        EXPECT_FLOAT_EQ(parsed.spread, c.parameter.spread) << c.text;
        EXPECT_EQ(ToString(parsed), c.written) << c.text;
    }
}

eRandomParameter Loaded(const string& text)
{
    eRandomParameter parameter(7, 7);
    xTest::eTextReader r(text);
    Load(r.reader, &parameter);
    return parameter;
}

TEST(RandomParameter, StoredForm)
{
    const struct {
        eRandomParameter parameter;
        // The spread is written with a fraction or an exponent, "10 2.0" rather than "10 2", and
        // is left out when it is zero.
        const char* written;
    } cases[] = {
        {{5, 0}, "5"},
        {{10, 2}, "10 2.0"},
        {{3, 1}, "3 1.0"},
        {{0.5f, 0.25f}, "0.5 0.25"},
        {{1, 3e10f}, "1 3e+10"},
    };
    for (const auto& c : cases) {
        const string text = xTest::Written([&](xIo::xSdl::eWriter& w) { Store(w, c.parameter); });
        EXPECT_EQ(text, c.written);
        EXPECT_EQ(Loaded(text), c.parameter) << text;
    }
}

TEST(RandomParameter, LoadTakesAnyNumberAsTheSpread)
{
    const struct {
        const char* text;
        // Unquoted numbers are centre and spread, but a quoted string is read as minimum and
        // maximum: "2 4" in quotes becomes centre 3 and spread 1.
        eRandomParameter parameter;
    } cases[] = {
        {"5 1", {5, 1}},
        {"5 1.0", {5, 1}},
        {"5 0", {5, 0}},
        {"-2 0x10", {-2, 16}},
        {"5.5", {5.5f, 0}},
        {"5 \"x\"", {5, 0}},  // a string after the centre is no spread
        {"\"2 4\"", {3, 1}},
        {"\"6\"", {6, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Loaded(c.text), c.parameter) << c.text;

    // Both numbers are taken: what follows is the next value.
    xTest::eTextReader r("5 1 \"next\"");
    eRandomParameter parameter;
    Load(r.reader, &parameter);
    EXPECT_EQ(parameter, eRandomParameter(5, 1));
    // Had the spread stayed unread, this call would meet the number 1 instead of the string.
    EXPECT_EQ(r.reader.GetString(), "next");
}

// As the loaders of effects and views read a delay: each item is walked
// strictly, so a number left unread would be a fatal error.
TEST(RandomParameter, ItemsWithAnIntegerSpreadLoadWhole)
{
    // The guard is set before walking, so an error raised by the iterator surfaces as an exception
    // and fails the test.
    xTest::eThrowingHandlerGuard guard;
    xTest::eTextReader r("{delay 5 1} {delay 2.5} {delay \"2 4\"} {delay 3 0.5}");
    std::vector<eRandomParameter> delays;
    for (xIo::xSdl::eReaderIterator it = r.reader.begin(); it != r.reader.end(); ++it)
        if (it.IsKey("delay"))
            Load(it.Reader(), &delays.emplace_back());
    // In the second item the block ends after the centre, so its spread is 0 and nothing is taken
    // from the next item.
    const std::vector<eRandomParameter> expected = {{5, 1}, {2.5f, 0}, {3, 1}, {3, 0.5f}};
    EXPECT_EQ(delays, expected);
    // What is stored keeps the fraction on the spread.
    EXPECT_EQ(xTest::Written([&](xIo::xSdl::eWriter& w) { Store(w, delays[0]); }), "5 1.0");
}

}  // namespace
