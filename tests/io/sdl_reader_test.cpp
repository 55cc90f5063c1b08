/*
 * Checks the reader on short texts held in memory, from single typed reads up to walks over whole
 * items. A test either pulls values itself, with block marks and typed reads, or lets Walk turn
 * the items into one string such as "a 1, b 2" to compare. Errors are provoked inside a lambda
 * under ErrorTextOf, and a part of the message is looked for. The list of loading mods is shared
 * between readers, so the test that fills it has to empty it again.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "base/color.h"
#include "io/sdl_reader.h"
#include "sdl_fixture.h"
#include "support/throwing_handler.h"

using namespace xIo::xSdl;
using xTest::eTextReader;
using xTest::ErrorTextOf;
using xTest::Walk;

namespace {

// The error that reading the whole text item by item raises.
string WalkError(const string& text)
{
    return ErrorTextOf([&] { Walk(text); });
}

::testing::AssertionResult Contains(const string& text, const string& part)
{
    // A part is enough, so a case need not spell out the title and source lines that a report adds
    // to its message.
    if (text.find(part) != string::npos)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << part << "\" not in \"" << text << "\"";
}

TEST(SdlReader, TaggedBlocks)
{
    xTest::eThrowingHandlerGuard guard;
    const string text = "{n 1} {#x m {y 2}} {##off z {w 3}} {k 4}";
    // A block marked # is read like a plain one, here under its name m, while the one marked ## is
    // passed over with everything in it.
    EXPECT_EQ(Walk(text), "n 1, m {y 2}, k 4");

    eTextReader r(text);
    // The text is the same as before, so the flag alone brings back the ## block z.
    r.reader.Grate().flags.push_back(1);
    string out;
    Walk(r.reader, out);
    EXPECT_EQ(out, "n 1, m {y 2}, z {w 3}, k 4");
    // The untagged blocks {w 3} and {k 4} come after the last tagged block start. The first moves
    // its tag to prevTag and the second pushes it out, which leaves both empty.
    EXPECT_EQ(r.reader.Grate().tag, "");
    EXPECT_EQ(r.reader.Grate().prevTag, "");
}

TEST(SdlReader, TagState)
{
    xTest::eThrowingHandlerGuard guard;
    eTextReader r("{#menu a} {b}");
    r.reader >> begb;
    EXPECT_EQ(r.reader.Grate().tag, "menu");
    r.reader.GetIdent(true);
    r.reader >> endb;
    // Neither the end of a block nor a look at the next one changes the tag. It moves when begb
    // takes the block start.
    EXPECT_TRUE(r.reader.Start());
    EXPECT_EQ(r.reader.Grate().tag, "menu");
    r.reader >> begb;
    EXPECT_EQ(r.reader.Grate().tag, "");
    EXPECT_EQ(r.reader.Grate().prevTag, "menu");
}

// Each block start moves the tag to the previous one, through runs of
// untagged blocks before and after a tagged one.
TEST(SdlReader, TagStateAcrossUntaggedBlocks)
{
    xTest::eThrowingHandlerGuard guard;
    eTextReader r("{a} {b} {#t c} {d} {e} {f}");
    // The state expected after each of the six block starts: t is the tag at the third, the
    // previous tag at the fourth and gone at the fifth.
    const std::pair<const char*, const char*> tags[] = {{"", ""}, {"", ""}, {"t", ""},
                                                        {"", "t"}, {"", ""}, {"", ""}};
    for (const auto& [tag, prevTag] : tags) {
        r.reader >> begb;
        EXPECT_EQ(r.reader.Grate().tag, tag);
        EXPECT_EQ(r.reader.Grate().prevTag, prevTag);
        // The name has to be read first, since endb accepts nothing but the block's end.
        r.reader.GetIdent(true);
        r.reader >> endb;
    }
}

// Item names are lower-cased wherever their capitals stand, and names
// without one are compared as they are.
TEST(SdlReader, ItemNamesWithCapitalsAnywhere)
{
    xTest::eThrowingHandlerGuard guard;
    eTextReader r("{Ab 1} {aB 2} {ab_9Z 3} {abcdefghijklmnopqrsT 4} {plain_name 5} {ABC 6}");
    const char* const keys[] = {"ab", "ab", "ab_9z", "abcdefghijklmnopqrst", "plain_name", "abc"};
    int n = 0;
    for (auto it = r.reader.begin(); it != r.reader.end(); ++it) {
        // Stops the test before an extra item could index past the end of keys.
        ASSERT_LT(n, 6);
        EXPECT_TRUE(it.IsKey(keys[n])) << keys[n];
        // The values count up from 1, so the increment gives the expected value here and the index
        // of the next key for the following round. Reading the value also leaves the item
        // finished, as the step to the next one requires.
        EXPECT_EQ(r.reader.GetInt(), ++n);
    }
    EXPECT_EQ(n, 6);
}

TEST(SdlReader, Arithmetic)
{
    xTest::eThrowingHandlerGuard guard;
    struct eCase {
        const char* text;
        eLexType kind;
        int32_t integer;
        float number;
    };
    // Integer division drops the fraction towards zero, so -7 / 2 gives -3, and a lone operand is
    // returned as it is, so (- 10) stays 10. One fractional operand makes the result fractional: 1
    // / 4.0 is 0.25, with 0 as its integer. Integer sums and products wrap at 32 bits: 2147483647
    // + 1 becomes INT_MIN, and 65536 * 65536, which is 2 to the power 32, becomes 0. A product too
    // large for a float becomes infinite, and its integer is INT_MIN.
    const eCase cases[] = {
        {"(+ 1 2 3)", lexInt, 6, 6},
        {"(* 2 1.5)", lexFloat, 3, 3},
        {"(/ 7 2)", lexInt, 3, 3},
        {"(/ -7 2)", lexInt, -3, -3},
        {"(- 10)", lexInt, 10, 10},
        {"(- 10 3 2)", lexInt, 5, 5},
        {"(-= 10 4)", lexInt, 6, 6},
        {"(+ 1 (* 2 (- 5 2)))", lexInt, 7, 7},
        {"(/ 1 4.0)", lexFloat, 0, 0.25f},
        {"(% 5)", lexInt, 5, 5},
        {"(+ 2147483647 1)", lexInt, INT_MIN, -2147483648.0f},
        {"(* 65536 65536)", lexInt, 0, 0},
        {"(* 1e30 1e30)", lexFloat, INT_MIN, INFINITY},
    };
    for (const eCase& c : cases) {
        eTextReader r(c.text);
        // Asking for lexEos puts no demand on the kind, so whatever token comes next is returned.
        const eToken& token = r.reader.GetToken(lexEos);
        EXPECT_EQ(token.kind, c.kind) << c.text;
        EXPECT_EQ(token.integer, c.integer) << c.text;
        EXPECT_EQ(token.number, c.number) << c.text;
    }

    // Stepping back from a result returns to before its "(".
    eTextReader r("{v (+ 1 2)} x");
    r.reader >> begb;
    r.reader.GetIdent(true);
    // Test leaves the token unread, so GetInt works out the same sum again from its "(".
    EXPECT_TRUE(r.reader.Test(lexInt));
    EXPECT_EQ(r.reader.GetInt(), 3);
    EXPECT_EQ(r.reader.Token().text, "3");
    // This passes only if the reads used up the whole expression with its ")".
    r.reader >> endb;
    EXPECT_EQ(r.reader.GetIdent(false), "x");
    // A computed result gets a text of its own, here 2.5 for 2 * 1.25.
    eTextReader f("(* 2 1.25)");
    EXPECT_EQ(f.reader.GetToken(lexFloat).text, "2.5");
}

TEST(SdlReader, ArithmeticErrors)
{
    struct eCase {
        const char* text;
        const char* error;
    };
    // Dividing -2147483648 by -1 would give 2147483648, one more than INT_MAX, and is refused,
    // where a sum that overflows wraps. In (/ 8 (- 2 2)) the divisor is known to be zero only
    // after the inner block has been worked out.
    const eCase cases[] = {
        {"(% 1 2)", "SDL: Unsupported operation (sdl_reader, 434)"},
        {"(& 1 2)", "SDL: Unsupported operation (sdl_reader, 434)"},
        {"(== 1 2)", "SDL: Unsupported operation (sdl_reader, 434)"},
        {"(/ 1 0)", "SDL: division by zero"},
        {"(/ 1.5 0)", "SDL: division by zero"},
        {"(/ 8 (- 2 2))", "SDL: division by zero"},
        {"(/ -2147483648 -1)", "SDL: integer division overflow"},
        {"(+ 1 x)", "SDL: number expected (sdl_reader, 296)"},
        {"(+)", "SDL: number expected (sdl_reader, 296)"},
        {"(+ 1", "SDL: number expected (sdl_reader, 296)"},
        {"(5 1)", "SDL: invalid control block (sdl_reader, 494)"},
        {"(", "SDL: invalid control block (sdl_reader, 494)"},
        {"(sum 1 2)", "SDL: unknown control block (sdl_reader, 492)"},
        {"a )", "SDL: unexpected \")\" (sdl_reader, 220)"},
    };
    for (const eCase& c : cases) {
        const string error = ErrorTextOf([&] {
            eTextReader r(c.text);
            // One read would not do for "a )", whose first token is valid; its error comes with
            // the second.
            for (int i = 0; i < 3; ++i)
                r.reader.GetToken(lexEos);
        });
        EXPECT_TRUE(Contains(error, c.error)) << c.text;
    }
    // Nesting is bounded.
    string deep;
    // Each block is the second operand of the one before and none is closed. The depth limit must
    // therefore stop the reader before it reaches the end of the text, where the error would be
    // "number expected", as for "(+ 1".
    for (int i = 0; i < 1000; ++i)
        deep += "(+ 1 ";
    EXPECT_TRUE(Contains(ErrorTextOf([&] {
                             eTextReader r(deep);
                             r.reader.GetToken(lexEos);
                         }),
                         "SDL: control blocks nested too deeply"));
}

TEST(SdlReader, Defines)
{
    xTest::eThrowingHandlerGuard guard;
    // Plain values are numbered from 0 in the order given, so %0% becomes 4 and %1% becomes 5. The
    // next case names its parameters instead, as pairs of name and value in parentheses.
    EXPECT_EQ(Walk("(define \"pt\" {x %0%} {y %1%}) (\"pt\" 4 5)"), "x 4, y 5");
    EXPECT_EQ(Walk("(define \"pt\" {x %0%} {y %1%}) (\"pt\" (0 4) (1 \"q\"))"), "x 4, y q");
    // A body may be a single value as well as blocks, and can be invoked more than once within an
    // item.
    EXPECT_EQ(Walk("(define \"v\" 4) {a (\"v\") (\"v\")}"), "a 4 4");
    // A nested define invocation and a parameter that is itself a control block.
    EXPECT_EQ(Walk("(define \"in\" {i %0%}) (define \"out\" {o (\"in\" %1%)}) (\"out\" 0 (+ 1 2))"),
              "o {i 3}");
    // String parameters keep their escapes.
    eTextReader r("(define \"s\" {s %0% %1%}) (\"s\" \"a\\\"b\" \"c\\\\n\")");
    r.reader >> begb;
    r.reader.GetIdent(true);
    EXPECT_EQ(r.reader.GetString(), "a\"b");
    // The text has two backslashes before the n. The read makes one of them and leaves the n a
    // letter, so the result is c, a backslash and n. Had the escapes been resolved already when
    // the parameter was put into the body, the read would have met a single backslash before the
    // n.
    EXPECT_EQ(r.reader.GetString(), "c\\n");
    // The body is taken as written, with its own parentheses; a later define
    // replaces an earlier one.
    EXPECT_EQ(Walk("(define \"b\" {x (+ 1 (* 2 2))}) (define \"b\" {y (- 9 (+ 1 1))}) (\"b\")"), "y 7");
}

TEST(SdlReader, DefineErrors)
{
    EXPECT_TRUE(Contains(WalkError("(\"nothing\")"), "SDL: define not found (sdl_reader, 407)"));
    // The body of d is still being read when it invokes d again; without this check the expansion
    // would never end.
    EXPECT_TRUE(Contains(WalkError("(define \"d\" {a 1} (\"d\")) (\"d\")"), "SDL: define 'd' invokes itself"));
    // The loop may run through another define: a invokes b, and b invokes a while a is still open,
    // so the error names a.
    EXPECT_TRUE(Contains(WalkError("(define \"a\" (\"b\")) (define \"b\" {x (\"a\")}) (\"a\")"),
                         "SDL: define 'a' invokes itself"));
    EXPECT_TRUE(Contains(WalkError("(define \"d\" {a 1}"), "SDL: block terminator expected (sdl_reader, 466)"));
    // A comma is an error token to the parser, so it ends the body before its ")" is found.
    EXPECT_TRUE(Contains(WalkError("(define \"d\" {a, 1})"), "SDL: block terminator expected (sdl_reader, 466)"));
    EXPECT_TRUE(Contains(WalkError("(define d)"), "SDL: string expected (sdl_reader, 324)"));
    // From here on the define is well formed and the invocation is what fails. In this case a
    // block stands where the name of a parameter belongs.
    EXPECT_TRUE(Contains(WalkError("(define \"d\" 1) (\"d\" ({} 1))"),
                         "SDL: invalid parameters syntax (<name> <value)> (sdl_reader, 534)"));
    EXPECT_TRUE(Contains(WalkError("(define \"d\" 1) (\"d\" (a 1) b)"),
                         "SDL: invalid parameters syntax, missed \")\" (sdl_reader, 562)"));
    EXPECT_TRUE(Contains(WalkError("(define \"d\" 1) (\"d\" 1 , 2)"),
                         "SDL: invalid parameters syntax, missed \")\" (sdl_reader, 562)"));
    EXPECT_TRUE(Contains(WalkError("(define \"d\" 1) (\"d\" (a 1 ,))"),
                         "SDL: invalid parameters syntax, missed \")\" (sdl_reader, 562)"));
    EXPECT_TRUE(Contains(WalkError("(define \"d\" 1) (\"d\" 1 2"),
                         "SDL: invalid parameters syntax, missed \")\" (sdl_reader, 562)"));
    // A control block that begins in a define's body and ends outside it.
    EXPECT_TRUE(Contains(WalkError("(define \"half\" (+ 1) {a (\"half\" 2)}"), "SDL:"));
    // The error names the define and the line in it.
    const string inBody = WalkError("(define \"d\" {a\n (% 1 2)}) (\"d\")");
    EXPECT_TRUE(Contains(inBody, "> \"define 'd'\"\n"));
    EXPECT_TRUE(Contains(inBody, "\n2:\t (% 1 2\xAB)}"));
}

TEST(SdlReader, ModSections)
{
    xTest::eThrowingHandlerGuard guard;
    // No mod is loading yet, so the plain section is passed over and the one with "not" is read.
    EXPECT_EQ(Walk("(mod \"addon\" {a 1}) {b 2}"), "b 2");
    EXPECT_EQ(Walk("(mod not \"addon\" {a 1}) {b 2}"), "a 1, b 2");
    eReader::LoadingMods().push_back("addon");
    EXPECT_EQ(Walk("(mod \"addon\" {a 1} {c 3}) {b 2}"), "a 1, c 3, b 2");
    // The word is recognised in capitals too. With addon loading the condition is false, and the
    // parentheses inside the passed-over block do not end the section early.
    EXPECT_EQ(Walk("(mod NOT \"addon\" {a (+ 1 2)}) {b 2}"), "b 2");
    // The list outlives this test's readers, so an entry left here would change what later tests
    // read. It also means that addon is not loading in the error cases below, which shows that a
    // section passed over must still have matching braces and its ")".
    eReader::LoadingMods().clear();
    EXPECT_TRUE(Contains(WalkError("(mod maybe \"addon\" {a 1})"), "SDL: unexpected token (sdl_reader, 478)"));
    EXPECT_TRUE(Contains(WalkError("(mod \"addon\" {a 1} }"), "SDL: expected \")\" (sdl_reader, 489)"));
    EXPECT_TRUE(Contains(WalkError("(mod \"addon\" {a 1}"), "SDL: block terminator expected (sdl_reader, 276)"));
}

TEST(SdlReader, TypedReads)
{
    xTest::eThrowingHandlerGuard guard;
    eTextReader r("{visible} {visible 0} 5 'q' 7 2.5 ABC \"s\"");
    r.reader >> begb;
    r.reader.GetIdent(true);
    // An item without a value reads as true, and its "}" stays unread for End to see and endb to
    // take.
    EXPECT_TRUE(r.reader.GetBool());
    EXPECT_TRUE(r.reader.End());
    r.reader >> endb >> begb;
    r.reader.GetIdent(true);
    EXPECT_FALSE(r.reader.GetBool());
    r.reader >> endb;
    // Check takes a token that fits, where Test leaves it: the 5 is gone after this and 'q' is
    // next.
    EXPECT_TRUE(r.reader.Check(lexFloat));  // an integer is a number too
    EXPECT_EQ(r.reader.GetString1(), "q");
    EXPECT_EQ(r.reader.GetFloat(), 7.0f);
    EXPECT_EQ(r.reader.GetFloat(), 2.5f);
    EXPECT_EQ(r.reader.GetIdent(true), "abc");
    string s;
    r.reader >> s;
    EXPECT_EQ(s, "s");
    // The end of the text comes back as a token of its own kind, not as an error.
    EXPECT_EQ(r.reader.GetToken(lexEos).kind, lexEos);
}

// A negative zero, written "-0", reads back with its sign, in every form a
// number is read; the integer it gives is 0.
TEST(SdlReader, NegativeZeroKeepsItsSign)
{
    eTextReader r("-0 -0 0 -0.0");
    for (float expected : {-0.0f, -0.0f, 0.0f, -0.0f}) {
        const float read = r.reader.GetFloat();
        // -0.0f and 0.0f compare equal, so the sign has to be checked apart from the value.
        EXPECT_EQ(std::signbit(read), std::signbit(expected));
        EXPECT_EQ(read, 0.0f);
    }
    eTextReader i("-0");
    EXPECT_EQ(i.reader.GetInt(), 0);
}

// A step back returns to the text as written: an identifier lower-cased as
// it was read is read again with its capitals.
TEST(SdlReader, BackRestoresALowerCasedIdentifier)
{
    xTest::eThrowingHandlerGuard guard;
    eTextReader r("Abc {Unit 1} Def");
    EXPECT_EQ(r.reader.GetIdent(true), "abc");
    r.reader.Back();
    EXPECT_EQ(r.reader.GetIdent(false), "Abc");
    auto it = r.reader.begin();
    EXPECT_TRUE(it.IsKey("unit"));
    // begin has read the "{" and the name. One step back returns to before the name and not before
    // the "{", so the rest of the block can be read by hand down to its endb.
    r.reader.Back();
    EXPECT_EQ(r.reader.GetIdent(false), "Unit");
    EXPECT_EQ(r.reader.GetInt(), 1);
    r.reader >> endb;
    EXPECT_EQ(r.reader.GetIdent(true), "def");
    r.reader.Back();
    // GetToken does not lower-case, so the capital shows that the step back restored the written
    // text.
    EXPECT_EQ(r.reader.GetToken(lexIdent).text, "Def");
}

TEST(SdlReader, Colours)
{
    xTest::eThrowingHandlerGuard guard;
    eTextReader r("0x80102030 Red \"255 0 0\" 'ff8000'");
    // The hexadecimal number holds alpha in its top byte: 0x80102030 gives alpha 0x80 and then red
    // 0x10, green 0x20 and blue 0x30. The two strings give no alpha and get 255. In 'ff8000' each
    // pair of digits is one channel, so 80 is 128.
    const eRGBAColor expected[] = {{0x10, 0x20, 0x30, 0x80}, xColors::RED, {255, 0, 0, 255}, {255, 128, 0, 255}};
    for (const eRGBAColor& e : expected) {
        eRGBAColor c;
        r.reader >> c;
        EXPECT_TRUE(c == e);
    }
}

TEST(SdlReader, ReadErrors)
{
    struct eCase {
        const char* text;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*read)(eReader&);
        const char* error;
    };
    // GetInt refuses 1.5 and does not cut it down to 1. In the last two cases the error comes from
    // passing over a ## block while looking for the next token: in "{##x {a}" the one "}" closes
    // {a} and leaves the outer block open.
    const eCase cases[] = {
        {"x", [](eReader& r) { r.GetInt(); }, "SDL: integer expected (sdl_reader, 305)"},
        {"1.5", [](eReader& r) { r.GetInt(); }, "SDL: integer expected (sdl_reader, 305)"},
        {"x", [](eReader& r) { r.GetFloat(); }, "SDL: number expected (sdl_reader, 296)"},
        {"x", [](eReader& r) { r.GetString(); }, "SDL: string expected (sdl_reader, 324)"},
        {"\"x\"", [](eReader& r) { r.GetString1(); }, "SDL: single-quoted string expected (sdl_reader, 332)"},
        {"1", [](eReader& r) { r.GetIdent(true); }, "SDL: ident expected (sdl_reader, 340)"},
        {"1", [](eReader& r) { r.GetToken(lexIdent); }, "SDL: unexpected token (sdl_reader, 581)"},
        {"1", [](eReader& r) { r >> begb; }, "SDL: block start expected (sdl_reader, 686)"},
        {"1", [](eReader& r) { r >> endb; }, "SDL: block terminator expected (sdl_reader, 678)"},
        {"{##x {a}", [](eReader& r) { r.GetToken(lexEos); }, "SDL: block terminator expected (sdl_reader, 276)"},
        {"{##x ,}", [](eReader& r) { r.GetToken(lexEos); }, "SDL: block terminator expected (sdl_reader, 276)"},
    };
    for (const eCase& c : cases) {
        const string error = ErrorTextOf([&] {
            eTextReader r(c.text);
            c.read(r.reader);
        });
        EXPECT_TRUE(Contains(error, c.error)) << c.text;
    }
}

TEST(SdlReader, ItemErrors)
{
    // A loader that reads one value of a two-value item.
    EXPECT_TRUE(Contains(ErrorTextOf([] {
                             // The loader takes the 1, and the step to the next item then meets
                             // the 2 where "}" should be.
                             eTextReader r("{speed 1 2}");
                             float speed = 0;
                             for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
                                 if (it.IsKey("speed"))
                                     it >> speed;
                         }),
                         "SDL: block terminator expected (sdl_reader, 678)"));
    // An item that no key claims.
    EXPECT_TRUE(Contains(ErrorTextOf([] {
                             // The misspelt sped matches no key, so the walk cannot step past it;
                             // the reader does not drop it silently.
                             eTextReader r("{speed 1}\n{sped 2}");
                             float speed = 0;
                             for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
                                 if (it.IsKey("speed"))
                                     it >> speed;
                         }),
                         "SDL: unexpected token (sdl_reader, 625)"));
    // An item name must be an identifier or a string.
    EXPECT_TRUE(Contains(ErrorTextOf([] {
                             // The name is read by begin itself, so the loop needs no body to
                             // raise the error.
                             eTextReader r("{5}");
                             for (auto it = r.reader.begin(); it != r.reader.end(); ++it) {
                             }
                         }),
                         "SDL: unexpected token (sdl_reader, 581)"));
    EXPECT_TRUE(Contains(ErrorTextOf([] {
                             eTextReader r("{a b}");
                             auto it = r.reader.begin();
                             // The value b is an identifier, as asked for, but no IsKey has
                             // claimed the item. In the next test the same call succeeds after
                             // IsKey has matched.
                             it.GetIdent();
                         }),
                         "SDL: unexpected token (sdl_reader, 662)"));
}

TEST(SdlReader, IteratorNamesAndKeys)
{
    xTest::eThrowingHandlerGuard guard;
    // The last "}" has no block of its own; it is there to end the walk.
    eTextReader r("{Unit guard} {\"Long Name\" 2} }");
    auto it = r.reader.begin();
    EXPECT_TRUE(it.IsKey("unit"));
    EXPECT_FALSE(it.Flags() & eReaderIterator::nameIsString);
    it.GetIdent();
    EXPECT_EQ(r.reader.Token().text, "guard");
    ++it;
    EXPECT_TRUE(it.Flags() & eReaderIterator::nameIsString);
    // A quoted name is compared with its capitals as written, where the bare Unit above matched in
    // lower case.
    EXPECT_TRUE(it.IsKey("Long Name"));
    int value = 0;
    it >> value;
    EXPECT_EQ(value, 2);
    ++it;
    EXPECT_TRUE(it == r.reader.end());
    // The token that ended the walk stays unread.
    EXPECT_EQ(r.reader.GetToken(lexEos).kind, lexBlockEnd);
}

TEST(SdlReader, ManyItemsInOneBlock)
{
    xTest::eThrowingHandlerGuard guard;
    string text;
    // The blocks stand side by side, so this is a long walk and not a deep one.
    for (int i = 0; i < 40000; ++i)
        text += "{a 1}";
    eTextReader r(text);
    int count = 0;
    for (auto it = r.reader.begin(); it != r.reader.end(); ++it) {
        // An assertion that stops the test keeps one failure from being repeated for thousands of
        // items.
        ASSERT_TRUE(it.IsKey("a"));
        int v = 0;
        it >> v;
        count += v;
    }
    EXPECT_EQ(count, 40000);
}

TEST(SdlReader, Signature)
{
    xTest::eThrowingHandlerGuard guard;
    {
        eTextReader r("{Units {a 1}}");
        r.reader.CheckEOF(true);
        // The signature matches although the text has a capital U. The reader then stands inside
        // the outer block, so the walk shows its items alone.
        r.reader.CheckSign("units");
        string out;
        Walk(r.reader, out);
        EXPECT_EQ(out, "a 1");
    }  // the closing "}" is read here
    EXPECT_TRUE(Contains(ErrorTextOf([] {
                             eTextReader r("{maps {a 1}}");
                             r.reader.CheckSign("units");
                         }),
                         "SDL: file signature mismatch (read 'maps' instead of 'units') (sdl_reader, 115)"));
    EXPECT_TRUE(Contains(ErrorTextOf([] {
                             // Without a "{" before it even the right word is no signature, and
                             // the error differs from the one for a wrong name.
                             eTextReader r("units");
                             r.reader.CheckSign("units");
                         }),
                         "SDL: invalid file (sdl_reader, 113)"));
    // The missing closing "}" is found when the reader goes.
    EXPECT_TRUE(Contains(ErrorTextOf([] {
                             // The "}" in this text closes {a 1}, and the walk accepts the end of
                             // the text after it. The error comes from the reader's destructor, so
                             // the reader has to live inside the lambda for ErrorTextOf to see it.
                             eTextReader r("{units {a 1}");
                             r.reader.CheckEOF(true);
                             r.reader.CheckSign("units");
                             string out;
                             Walk(r.reader, out);
                         }),
                         "SDL: block terminator expected (sdl_reader, 678)"));
    // While an error unwinds, the reader does not raise a second one.
    EXPECT_TRUE(Contains(ErrorTextOf([] {
                             eTextReader r("{units {a x}");
                             r.reader.CheckEOF(true);
                             r.reader.CheckSign("units");
                             r.reader >> begb;
                             r.reader.GetIdent(true);
                             // The x raises the error here, while the outer "}" is missing as
                             // well. In C++ an exception that leaves a destructor during unwinding
                             // ends the program, so the check at the reader's end must stay silent
                             // and let the first error through.
                             r.reader.GetInt();
                         }),
                         "SDL: integer expected"));
}

}  // namespace
