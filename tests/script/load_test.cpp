/*
 * Checks how script text becomes a tree of atoms: which class an atom gets from its spelling and
 * from the registered names, how errors come back, and how atoms are numbered. The loader takes
 * neither names nor a collection as arguments, so the tests set both for a scope with
 * eChangeCollection before they load. Failed loads are compared with the atom count taken
 * beforehand, since they must leave the collection as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "rix/server.h"
#include "rix/value_pack.h"
#include "script/atom_calls.h"
#include "script/atom_values.h"
#include "script/load.h"
#include "script_fixture.h"
#include "tests/io/sdl_fixture.h"

using namespace xScript;

namespace {

xRix::eServer posObject;

class Loading : public xTest::ScriptFixture {
protected:
    // Registers "pos" both as a constant and as an object, so that a test can tell which of the
    // two the loader prefers.
    Loading()
    {
        xRix::eValue seven;
        xRix::Pack(7, &seven);
        names.ConstantRegister("seven", seven);
        names.ConstantRegister("pos", seven);
        names.ObjectRegister("pos", []() -> xRix::eServer* { return &posObject; });
    }
    eBase names{&xTest::TestBase(), nullptr};
};

// Also true for a class derived from T, and false for a null atom.
template <class T>
bool Is(const eAtom* atom)
{
    return dynamic_cast<const T*>(atom) != nullptr;
}

TEST_F(Loading, KeywordsObjectsConstantsAndVariables)
{
    eChangeCollection scope(&collection, &names);
    // Starts with text in it, so that the empty string expected below proves a successful load
    // clears it.
    string error = "stale";
    const std::unique_ptr<eAtom> root(
        LoadAtom("{add seven 2 x}\n{\"log\" pos 'a.b' \"text\" 1.5}\n{'obj.f' 1}{missing 0x10}", &error));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(error, "");
    const auto& atoms = root->Children();
    // Blocks need no space between them: the last two touch and still count as two.
    ASSERT_EQ(atoms.size(), 4u);
    EXPECT_EQ(atoms[0]->Name(), "add");
    const auto& sum = atoms[0]->Children();
    ASSERT_EQ(sum.size(), 3u);
    ASSERT_TRUE(Is<eAtomValueConstant>(sum[0]));
    // The registered name is replaced by its value while loading, so the atom's name is 7 and no
    // longer seven.
    EXPECT_EQ(sum[0]->Name(), "7");
    EXPECT_EQ(sum[1]->Name(), "2");
    // An unregistered word in an argument's place is a variable, not an error.
    EXPECT_TRUE(Is<eAtomValueVar>(sum[2]));
    EXPECT_EQ(sum[2]->Name(), "x");

    // A double-quoted keyword is the keyword; an object wins over a constant.
    EXPECT_EQ(atoms[1]->Name(), "log");
    const auto& logged = atoms[1]->Children();
    ASSERT_EQ(logged.size(), 4u);
    EXPECT_TRUE(Is<eAtomGlobalObject>(logged[0]));
    // Single quotes make a property path of 'a.b', while the double quotes of the next argument
    // make a plain string.
    EXPECT_TRUE(Is<eAtomValueFixedRIX>(logged[1]));
    EXPECT_EQ(*static_cast<const eAtomValueConstant*>(logged[2])->ValueType(), typeid(string));
    EXPECT_EQ(*static_cast<const eAtomValueConstant*>(logged[3])->ValueType(), typeid(float));

    // The same holds at the head of a block: a quoted path is a call into an object, an unknown
    // bare word is a call of a script function. That missing does not exist is no error at load
    // time.
    EXPECT_TRUE(Is<eAtomCallRIX>(atoms[2]));
    ASSERT_TRUE(Is<eAtomCallScript>(atoms[3]));
    EXPECT_EQ(atoms[3]->Name(), "missing");
    // Hexadecimal digits are read as a number: 0x10 is 16.
    EXPECT_EQ(static_cast<const eAtomValueConstant*>(atoms[3]->Children()[0])->Name(), "16");
    // Text read from memory has no source position.
    EXPECT_FALSE(atoms[0]->position.Known());
}

TEST_F(Loading, TextWithoutBlocksIsAnEmptyRoot)
{
    for (const char* text : {"", "  \n", "\t"}) {
        string error = "stale";
        const std::unique_ptr<eAtom> root(LoadAtom(text, &error));
        ASSERT_NE(root, nullptr) << text << error;
        EXPECT_TRUE(root->Children().empty()) << text;
        EXPECT_EQ(error, "") << text;
    }
}

// A syntax error goes to the error text and nothing is kept; the handler in
// force before is in force again afterwards.
TEST_F(Loading, SyntaxErrorsAreReportedInTheErrorText)
{
    struct eCase {
        const char* text;
        const char* first;
    };
    // In order: a number where a keyword belongs, a block left open, a value after the last block,
    // one closing brace too many, and a block in place of a keyword. The open block is compared
    // without the place in the message.
    for (const eCase& c : {eCase{"{5 1}", "SDL: unexpected token (atom_generic, 602)\n"},
                           eCase{"{add 1 2", "SDL: unexpected token"},
                           eCase{"{add 1} 5", "SDL: unexpected token (atom_generic, 602)\n"},
                           eCase{"{add }}", "SDL: unexpected token (atom_generic, 602)\n"},
                           eCase{"{{add}}", "SDL: unexpected token (atom_generic, 602)\n"}}) {
        eChangeCollection scope(&collection, nullptr);
        const int atomsBefore = collection.AtomCount();
        string error;
        EXPECT_EQ(LoadAtom(c.text, &error), nullptr) << c.text;
        EXPECT_THAT(error, testing::StartsWith(c.first)) << c.text;
        // Some of these texts fail after a complete {add 1}, so the atoms made before the error
        // must leave the collection again.
        EXPECT_EQ(collection.AtomCount(), atomsBefore) << c.text;
    }
    // Without a string to fill, the error goes to the handler in force, where ErrorTextOf picks it
    // up.
    EXPECT_THAT(xTest::ErrorTextOf([] { LoadAtom("{5}", nullptr); }),
                testing::StartsWith("SDL: unexpected token (atom_generic, 602)\n"));
}

TEST_F(Loading, ValuesWhereAValueIsExpected)
{
    struct eCase {
        const char* text;
        const std::type_info* type;  // of the constant, null for no constant
    };
    // The bare word seven gives an int through the registered constant; name is registered
    // nowhere, so it still gives an atom, but not a constant.
    for (const eCase& c : {eCase{"5", &typeid(int)}, eCase{"-3", &typeid(int)}, eCase{"2.5", &typeid(float)},
                           eCase{"\"s\"", &typeid(string)}, eCase{"seven", &typeid(int)}, eCase{"name", nullptr}}) {
        eChangeCollection scope(&collection, &names);
        const string text = c.text;
        xIo::eBufferStream source(text.c_str(), static_cast<unsigned long>(text.size() + 1));
        xIo::xSdl::eReader reader(&source);
        const std::unique_ptr<eAtom> atom(LoadValue(reader));
        ASSERT_NE(atom, nullptr) << c.text;
        const auto* constant = dynamic_cast<const eAtomValueConstant*>(atom.get());
        if (c.type) {
            ASSERT_NE(constant, nullptr) << c.text;
            EXPECT_EQ(*constant->ValueType(), *c.type) << c.text;
        } else {
            EXPECT_EQ(constant, nullptr) << c.text;
        }
    }
    // A closing brace, an operator and the end of the text start no value, and the result is null.
    for (const char* text : {"}", "+", ""}) {
        const string t = text;
        xIo::eBufferStream source(t.c_str(), static_cast<unsigned long>(t.size() + 1));
        xIo::xSdl::eReader reader(&source);
        EXPECT_EQ(LoadValue(reader), nullptr) << text;
    }
}

TEST_F(Loading, AtomsAreNumberedInTheCurrentCollection)
{
    // The fixture may have numbered atoms already, so the test counts from here and not from zero.
    const int before = collection.AtomCount();
    const eAtom* root = Compile("{add 1 {add 2 3}}");
    // The root, the two sums and three constants.
    EXPECT_EQ(collection.AtomCount(), before + 6);
    EXPECT_EQ(collection.AtomFind(uint32_t(root->Id())), root);
    const eAtom* inner = root->Children()[0]->Children()[1];
    EXPECT_EQ(collection.AtomFind(uint32_t(inner->Id())), inner);
    // Ids stay below the count, so the count itself is the first one that finds nothing.
    EXPECT_EQ(collection.AtomFind(uint32_t(collection.AtomCount())), nullptr);
    // Without a current collection nothing is numbered.
    const std::unique_ptr<eAtom> free(LoadAtom("{add 1}", nullptr));
    EXPECT_EQ(free->Id(), -1);
}

// Each level of a script is one recursion of the loader: a text nested
// deeper than the reader allows is the reader's error, not a stack overflow.
TEST_F(Loading, NestingStopsAtTheReadersLimit)
{
    eChangeCollection scope(&collection, nullptr);
    string error = "stale";
    const std::unique_ptr<eAtom> root(LoadAtom(xTest::Nested("{add ", 1000, "1"), &error));
    ASSERT_NE(root, nullptr) << error;
    EXPECT_EQ(error, "");
    // Follows the first child down from the root: 1000 sums, then the constant as step 1001, where
    // the walk ends for lack of children.
    int levels = 0;
    for (const eAtom* atom = root.get(); !atom->Children().empty(); atom = atom->Children()[0])
        ++levels;
    EXPECT_EQ(levels, 1001);  // the sums and the constant

    const int atomsBefore = collection.AtomCount();
    // The first depth is just one past the limit. The second is deep enough to show that the
    // reader stops early instead of following the text down.
    for (int depth : {1001, 36000}) {
        EXPECT_EQ(LoadAtom(xTest::Nested("{add ", depth, "1"), &error), nullptr) << depth;
        EXPECT_THAT(error, testing::StartsWith("SDL: blocks nested deeper than the 1000 levels "
                                               "g_sdlMaxNesting allows (sdl_reader, 165)\n"))
            << depth;
        EXPECT_EQ(collection.AtomCount(), atomsBefore) << depth;
    }
}

}  // namespace
