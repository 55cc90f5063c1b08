/*
 * Checks the text eWriter produces, both byte by byte and by reading it back. Most cases pass a
 * lambda to the fixture's Written, which returns the text of whatever the lambda streamed into a
 * writer, and compare that with a literal or with a computed text. The read-back cases hand the
 * text to an eTextReader and take the values in the order they were written, since nothing else
 * ties a value to its text. The last cases use a null stream, a file stream that cannot open, a
 * file and a mounted resource; they check the result after the writer's scope has ended, because
 * its destructor is what delivers the text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <random>

#include "io/buffer_stream.h"
#include "io/file_stream.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "sdl_fixture.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"
#include "tests/support/temp_folder.h"

using namespace xIo::xSdl;

namespace {

using xTest::Written;

TEST(SdlWriter, ExactBytes)
{
    struct eCase {
        // The lambdas capture nothing, so they convert to this plain function pointer and the
        // table can stay a constant array.
        void (*write)(eWriter&);
        const char* bytes;
    };
    // hex holds for one number: hex, 255, 255 gives "0xff 255", and a dec before the number
    // cancels it. A block closed with nothing written since its stateof vanishes together with the
    // space before it, so a, the dropped block and 1 give "a 1". An unsigned long is written as a
    // signed 32-bit number, 4294967295 becoming -1, and characters go out as numbers. Tabs are
    // written with the next value, not with endl, so a text ending in endl has no trailing tabs.
    const eCase cases[] = {
        {[](eWriter& w) { w << begb << ident("speed") << 4.5f << endb; }, "{speed 4.5}"},
        {[](eWriter& w) { w << hex << 255 << 255; }, "0xff 255"},
        {[](eWriter& w) { w << hex << -1 << dec << hex << dec << 16; }, "0xffffffff 16"},
        {[](eWriter& w) { w << begb << ident("opt") << stateof << endb; }, ""},
        {[](eWriter& w) { w << ident("a") << begb << ident("opt") << stateof << endb << 1; }, "a 1"},
        {[](eWriter& w) { w << begb << ident("opt") << stateof << 0 << endb; }, "{opt 0}"},
        {[](eWriter& w) { w << "line\nfeed \"q\" \\ \t\r"; }, "\"line\\nfeed \\\"q\\\" \\\\ \\t\\r\""},
        {[](eWriter& w) { w << static_cast<const char*>(nullptr) << string("s"); }, "\"\" \"s\""},
        {[](eWriter& w) { w << begb << grate("") << ident("x") << endb; }, "{x}"},
        {[](eWriter& w) { w << begb << grate("menu") << ident("x") << endb; }, "{#menu x}"},
        {[](eWriter& w) { w << 4294967295ul << (unsigned short)65535 << (short)-2 << 'A' << (char)-3
                            << (unsigned char)200 << true << false; },
         "-1 65535 -2 65 -3 200 1 0"},
        {[](eWriter& w) { w << begb << ident("unit") << "Guard"; w["hp"] << 120; w << endb << endl; },
         "{unit \"Guard\" {hp 120}\r\n}\r\n"},
        {[](eWriter& w) { w << begb << ident("a") << endl << begb << ident("b") << endl << 1 << endbl << endbl; },
         "{a\r\n\t {b\r\n\t\t 1}\r\n}\r\n"},
        {[](eWriter& w) { w << endl << ident("x") << endl; }, "x\r\n"},
        {[](eWriter& w) { w << 0.1f << 100.0f << -2.5f << 1e-5f << 3e9f << 16777216.0f; },
         "0.1 100 -2.5 1e-05 3e+09 16777216"},
    };
    // A lambda has no readable form in a failure message, so the index tells which row failed.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Written(cases[i].write), cases[i].bytes) << "case " << i;
}

// A block taken back by its mark leaves the values around it apart, as
// they were before it began; a block marked more than once counts its
// first mark.
TEST(SdlWriter, StateOfTakesBackTheEmptyBlockOnly)
{
    struct eCase {
        void (*write)(eWriter&);
        const char* bytes;
    };
    // What stands before the mark goes with the block, even a finished inner one: x, {y}, stateof
    // leaves nothing. In "{a 5}" the second stateof does not move the first; if it did, nothing
    // would follow the mark and the block would be lost. In the row that gives "7" the inner block
    // is taken back first, which leaves nothing after the first mark of o, so the outer block goes
    // too. A line break written before a dropped block stays.
    const eCase cases[] = {
        {[](eWriter& w) { w << ident("x") << begb << stateof << endb << 5; }, "x 5"},
        {[](eWriter& w) { w << ident("p") << begb << ident("x") << begb << ident("y") << endb << stateof << endb
                            << ident("q"); },
         "p q"},
        {[](eWriter& w) { w << 1 << begb << stateof << begb << stateof << endb << endb << 2; }, "1 2"},
        {[](eWriter& w) { w << ident("p") << endl << begb << ident("a") << stateof << endb << ident("q"); },
         "p\r\n q"},
        {[](eWriter& w) { w << begb << ident("a") << stateof << stateof << endb; }, ""},
        {[](eWriter& w) { w << begb << ident("a") << stateof << 5 << stateof << endb; }, "{a 5}"},
        {[](eWriter& w) { w << begb << ident("o") << begb << ident("a") << stateof << stateof << endb << endb; },
         "{o}"},
        {[](eWriter& w) { w << begb << ident("o") << stateof << begb << ident("a") << stateof << stateof << endb
                            << stateof << endb << 7; },
         "7"},
        // Outside any block a mark has nothing to take back.
        {[](eWriter& w) { w << stateof << 1 << begb << ident("a") << endb; }, "1 {a}"},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Written(cases[i].write), cases[i].bytes) << "case " << i;
}

TEST(SdlWriter, InvalidNumbersAreWrittenAsZero)
{
    // The capture has to exist before the write, since the report goes to the console while the
    // value is converted.
    xTest::eConsoleCapture capture;
    EXPECT_EQ(Written([](eWriter& w) { w << INFINITY << NAN; }), "0 0");
    EXPECT_NE(capture.Text().find("Saving invalid floating number inf. It was truncated to 0"), string::npos)
        << capture.Text();
}

// Every float written reads back to the same value.
TEST(SdlWriter, FloatsReadBackExactly)
{
    xTest::eThrowingHandlerGuard guard;
    // Hand-picked edges: the largest finite values, the smallest normal one, subnormals down to
    // 1e-45, 16777217 which float rounds to 16777216, and 2147483648, the first value past the
    // signed 32-bit range.
    std::vector<float> values = {0.1f, 1.0f / 3, 123456792.0f, 2147483648.0f, 4294967296.0f, 1.2345679e10f,
                                 FLT_MAX, -FLT_MAX, FLT_MIN, 1e-45f, 16777217.0f, 0.0f, 7e-39f};
    // A fixed seed, so that a failure comes back with the same values on the next run.
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> bits;
    while (values.size() < 20000) {
        // Random bits rather than random values spread the samples over the whole range of
        // exponents. About one pattern in 256 is an infinity or a NaN; those are dropped, since
        // the writer turns them into 0.
        const uint32_t b = bits(random);
        float f;
        std::memcpy(&f, &b, sizeof f);
        if (std::isfinite(f))
            values.push_back(f);
    }
    const string text = Written([&](eWriter& w) {
        for (float f : values)
            w << f;
    });
    xTest::eTextReader r(text);
    // Stops at the first mismatch. The comparison takes 0 and -0 as equal, so the sign of zero is
    // pinned by the text "-0" in FloatTexts instead.
    for (float f : values)
        ASSERT_EQ(r.reader.GetFloat(), f);
}

// Floats are written in the shortest text that reads back; the scientific
// form where an integer text would pass the 32-bit range, nine digits where
// reading through double would round the shorter text the other way.
TEST(SdlWriter, FloatTexts)
{
    struct eCase {
        float value;
        const char* text;
    };
    // Hexadecimal literals fix the exact bits, with no decimal rounding in between. The plain form
    // wins a tie in length, so 0.001 stays while 0.0001 becomes the shorter "1e-04".
    // 0x1.fffffep+30 is 2147483520, the largest float below 2^31, and is still written as an
    // integer; the next float, 2^31, turns to "2.1474836e+09". 7.03853069e-26 is a case that needs
    // nine digits.
    const eCase cases[] = {
        {0x1.418938p-3f, "0.157"},
        {-0x1.3ba9p+10f, "-1262.6406"},
        {0x1.a36e2ep-14f, "1e-04"},
        {0x1.02e4b6p-13f, "0.00012345"},
        {0x1.0624dep-10f, "0.001"},
        {0x1.f75104p-17f, "1.5e-05"},
        {0x1.333334p-2f, "0.3"},
        {0x1.2d687p+20f, "1234567"},
        {0x1p+25f, "33554432"},
        {0x1.fffffep+30f, "2147483520"},
        {0x1p+31f, "2.1474836e+09"},
        {0x1p+32f, "4.2949673e+09"},
        {0x1.cbe992p+36f, "1.2345679e+11"},
        {0x1.2a05f2p+33f, "1e+10"},
        {0x1.fffffep+127f, "3.4028235e+38"},
        {-0x1p-126f, "-1.1754944e-38"},
        {0x1.b38fb8p-127f, "1e-38"},
        {0x1p-149f, "1e-45"},
        {0x1.5c87fap-84f, "7.03853069e-26"},
        {0.0f, "0"},
        {-0.0f, "-0"},
    };
    for (const eCase& c : cases)
        EXPECT_EQ(Written([&](eWriter& w) { w << c.value; }), c.text) << c.text;
}

// Across the range of floats the text is the shortest one, the standard
// library's, wherever the reader reads that back to the value.
TEST(SdlWriter, FloatsAreTheShortestTextThatReadsBack)
{
    xTest::eThrowingHandlerGuard guard;
    std::vector<float> values;
    // Steps of 65537 = 2^16 + 1 give 65536 patterns whose upper and lower halves are equal, from 0
    // to 0xffffffff, so sign, exponent and mantissa all vary. The counter has 64 bits because the
    // bound 2^32 does not fit in 32, where the loop would wrap and never end.
    for (uint64_t b = 0; b < (uint64_t(1) << 32); b += 65537) {
        const auto bits = static_cast<uint32_t>(b);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (std::isfinite(f))
            values.push_back(f);
    }
    std::vector<string> shortest;
    string joined;
    for (float f : values) {
        char text[32];
        // to_chars without a format gives the shortest text that identifies the float. It adds no
        // terminating zero, so the string is built from the start and the returned end pointer; 32
        // characters hold the longest float text.
        shortest.emplace_back(text, std::to_chars(text, text + sizeof text, f).ptr);
        joined += shortest.back() + " ";
    }
    std::vector<bool> readsBack;
    {
        // The reader itself decides which of the library's texts come back to the value. The
        // answers are kept by index, to be used once the writer's own text is there.
        xTest::eTextReader r(joined);
        for (float f : values)
            readsBack.push_back(r.reader.GetFloat() == f);
    }
    const string written = Written(
        [&](eWriter& w) {
            for (float f : values)
                w << f;
        },
        1 << 20);
    size_t from = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        // No space follows the last text, so find gives npos there and min turns it into the end
        // of the string.
        const size_t to = std::min(written.find(' ', from), written.size());
        const string text = written.substr(from, to - from);
        from = to + 1;
        // Where the reader would miss the value, the writer must leave the library's text. Here
        // just the scientific form is asked for; that such texts read back is checked by
        // FloatsReadBackExactly.
        if (readsBack[i])
            ASSERT_EQ(text, shortest[i]) << i;
        else
            ASSERT_NE(text.find('e'), string::npos) << text;
    }
}

// Each line starts with one tab per open block, however deep.
TEST(SdlWriter, IndentationAtAnyDepth)
{
    const auto tabs = [](int n) { return string(static_cast<size_t>(n), '\t'); };
    for (int depth : {2, 14, 15, 16, 30}) {
        // For depth 2 this builds "{b", then a line with one tab and " {b", a line with two tabs
        // and " 1}", and a line with "}". The closing loop starts at depth - 2 because the
        // innermost brace stands right after the 1.
        string expected = "{b";
        for (int i = 1; i < depth; ++i)
            expected += "\r\n" + tabs(i) + " {b";
        expected += "\r\n" + tabs(depth) + " 1}";
        for (int i = depth - 2; i >= 0; --i)
            expected += "\r\n" + tabs(i) + "}";
        expected += "\r\n";
        const string written = Written([&](eWriter& w) {
            for (int i = 0; i < depth; ++i)
                w << begb << ident("b") << endl;
            w << 1;
            for (int i = 0; i < depth; ++i)
                w << endbl;
        });
        EXPECT_EQ(written, expected) << depth;
    }
}

TEST(SdlWriter, RoundTrip)
{
    xTest::eThrowingHandlerGuard guard;
    const string text = Written([](eWriter& w) {
        w << begb << ident("units");
        w << endl;
        {
            // The block stays open until this inner scope ends, so the scope must close before the
            // endb below, which is meant for units.
            eWriter::eBlock unit(w, "unit");
            w << "Guard \"Captain\"\n";
            w["hp"] << 120;
            w["speed"] << 4.75f;
            w << begb << grate("menu") << ident("tags") << ident("a") << ident("b") << endbl;
            // Nothing follows the mark, so this block is not written and the reader finds four
            // items in unit, not five.
            w << begb << ident("empty") << stateof << endbl;
            w["mask"] << hex << 0xdeadbeefu;
        }
        w << endb << endl;
    });
    xTest::eTextReader r(text);
    r.reader.CheckEOF(true);
    r.reader.CheckSign("units");
    int items = 0;
    for (auto it = r.reader.begin(); it != r.reader.end(); ++it) {
        ASSERT_TRUE(it.IsKey("unit"));
        EXPECT_EQ(r.reader.GetString(), "Guard \"Captain\"\n");
        for (auto in = r.reader.begin(); in != r.reader.end(); ++in, ++items) {
            if (in.IsKey("hp")) {
                EXPECT_EQ(r.reader.GetInt(), 120);
            } else if (in.IsKey("speed")) {
                EXPECT_EQ(r.reader.GetFloat(), 4.75f);
            } else if (in.IsKey("tags")) {
                // The grate stands before the key in the text, "{#menu tags a b}", and can still
                // be asked for after the key has matched.
                EXPECT_EQ(r.reader.Grate().tag, "menu");
                in.GetIdent();
                in.GetIdent();
            } else if (in.IsKey("mask")) {
                unsigned int mask = 0;
                in >> mask;
                // 0xdeadbeef lies above the signed 32-bit range, so it is read into an unsigned
                // variable.
                EXPECT_EQ(mask, 0xdeadbeefu);
            }
        }
    }
    EXPECT_EQ(items, 4);
}

TEST(SdlWriter, TargetsThatFailReportTheLoss)
{
    xTest::eConsoleCapture capture;
    {
        // A null stream is accepted: the writer is not open, yet takes values. The single byte
        // lost is the text "1".
        eWriter w(static_cast<xIo::eStream*>(nullptr));
        EXPECT_FALSE(w.Opened());
        w << 1;
    }
    EXPECT_NE(capture.Text().find("SDL: 1 bytes could not be written"), string::npos) << capture.Text();

    // The second part expects the same message, so the first one must be cleared or it would
    // satisfy both checks.
    capture.Clear();
    TempFolder folder;
    xIo::eFileStream file;
    // The folders missing/dir do not exist, so this stream cannot open and the writer's Open must
    // refuse it.
    file.Open(xIo::eName<xIo::eFileNameTag>(folder / "missing/dir/x.set"), 6, 0x8000);
    {
        eWriter w;
        EXPECT_FALSE(w.Open(&file));
        w << ident("x");
    }
    EXPECT_NE(capture.Text().find("SDL: 1 bytes could not be written"), string::npos) << capture.Text();
}

TEST(SdlWriter, FileIsWrittenWhenTheWriterGoes)
{
    xTest::eThrowingHandlerGuard guard;
    TempFolder folder;
    const xIo::eName<xIo::eFileNameTag> file(folder.Path() + "out.set");
    {
        eWriter w;
        ASSERT_TRUE(w.Open(file));
        w["speed"] << 2.5f;
        // The text is held back while the writer lives, so not even an empty file may appear yet.
        EXPECT_FALSE(FileExists(folder / "out.set"));
    }
    EXPECT_EQ(ReadFileBytes(folder / "out.set"), "{speed 2.5}\r\n");
}

TEST(SdlWriter, ResourceIsUntouchedUntilTheWriterGoes)
{
    xTest::eThrowingHandlerGuard guard;
    TempFolder folder;
    WriteFileBytes(folder / "x.set", "old");
    // Makes the temporary folder visible as "/sdlout/", so the resource "/sdlout/x.set" is the
    // file x.set written above.
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(folder.Path()), "/sdlout/", 0);
    {
        eWriter w(xIo::eName<xIo::eResourceNameTag>("/sdlout/x.set"));
        EXPECT_TRUE(w.Opened());
        w["a"] << 1;
        // Opening and writing must not truncate the target: the old content stays whole until the
        // writer goes.
        EXPECT_EQ(ReadFileBytes(folder / "x.set"), "old");
    }
    EXPECT_EQ(ReadFileBytes(folder / "x.set"), "{a 1}\r\n");
    // Mounts are shared by the whole program, so this one would otherwise stay for later tests.
    xIo::xRepository::Unmount("/sdlout/");
}

}  // namespace
