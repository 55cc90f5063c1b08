#include <gtest/gtest.h>

#include <cfloat>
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
#include "temp_folder.h"

using namespace xIo::xSdl;

namespace {

// What a writing function leaves in a memory stream once the writer is gone.
template <class F>
string Written(F&& write)
{
    xIo::eMemoryStream stream;
    {
        eWriter w(&stream);
        write(w);
    }
    return string(reinterpret_cast<const char*>(stream.Buffer()), static_cast<size_t>(stream.Size()));
}

TEST(SdlWriter, ExactBytes)
{
    struct eCase {
        void (*write)(eWriter&);
        const char* bytes;
    };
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
    xTest::eConsoleCapture capture;
    EXPECT_EQ(Written([](eWriter& w) { w << INFINITY << NAN; }), "0 0");
    EXPECT_NE(capture.Text().find("Saving invalid floating number inf. It was truncated to 0"), string::npos)
        << capture.Text();
}

// Every float written reads back to the same value.
TEST(SdlWriter, FloatsReadBackExactly)
{
    xTest::eThrowingHandlerGuard guard;
    std::vector<float> values = {0.1f, 1.0f / 3, 123456792.0f, 2147483648.0f, 4294967296.0f, 1.2345679e10f,
                                 FLT_MAX, -FLT_MAX, FLT_MIN, 1e-45f, 16777217.0f, 0.0f, 7e-39f};
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> bits;
    while (values.size() < 20000) {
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
    for (float f : values)
        ASSERT_EQ(r.reader.GetFloat(), f);
}

TEST(SdlWriter, RoundTrip)
{
    xTest::eThrowingHandlerGuard guard;
    const string text = Written([](eWriter& w) {
        w << begb << ident("units");
        w << endl;
        {
            eWriter::eBlock unit(w, "unit");
            w << "Guard \"Captain\"\n";
            w["hp"] << 120;
            w["speed"] << 4.75f;
            w << begb << grate("menu") << ident("tags") << ident("a") << ident("b") << endbl;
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
                EXPECT_EQ(r.reader.Grate().tag, "menu");
                in.GetIdent();
                in.GetIdent();
            } else if (in.IsKey("mask")) {
                unsigned int mask = 0;
                in >> mask;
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
        eWriter w(static_cast<xIo::eStream*>(nullptr));
        EXPECT_FALSE(w.Opened());
        w << 1;
    }
    EXPECT_NE(capture.Text().find("SDL: 1 bytes could not be written"), string::npos) << capture.Text();

    capture.Clear();
    TempFolder folder;
    xIo::eFileStream file;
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
        EXPECT_FALSE(FileExists(folder / "out.set"));
    }
    EXPECT_EQ(ReadFileBytes(folder / "out.set"), "{speed 2.5}\r\n");
}

TEST(SdlWriter, ResourceIsUntouchedUntilTheWriterGoes)
{
    xTest::eThrowingHandlerGuard guard;
    TempFolder folder;
    WriteFileBytes(folder / "x.set", "old");
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(folder.Path()), "/sdlout/", 0);
    {
        eWriter w(xIo::eName<xIo::eResourceNameTag>("/sdlout/x.set"));
        EXPECT_TRUE(w.Opened());
        w["a"] << 1;
        EXPECT_EQ(ReadFileBytes(folder / "x.set"), "old");
    }
    EXPECT_EQ(ReadFileBytes(folder / "x.set"), "{a 1}\r\n");
    xIo::xRepository::Unmount("/sdlout/");
}

}  // namespace
