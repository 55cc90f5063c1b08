/*
 * Checks how script bases chain to a parent: a lookup asks the base itself first and then its
 * ancestors up to StaticBase(), so a child can shadow a name without changing the root. The tests
 * register factories and constants in local child bases, leaving the shared root as it was for the
 * tests that follow. They also cover duplicate names, copying, and value conversion at the root.
 */
#include <gtest/gtest.h>

#include "rix/server.h"
#include "rix/value_pack.h"
#include "script/atom_values.h"
#include "script/base.h"
#include "support/throwing_handler.h"

using namespace xScript;

namespace {

// Its own type lets a dynamic_cast tell an atom made by a test's factory from the root's atom of
// the same name.
class eMarked : public eAtom {
public:
    explicit eMarked(int m) : mark(m) {}
    int mark;
};

xRix::eServer theObject;

TEST(Bases, ChildShadowsTheRootAndFallsBackToIt)
{
    eBase child(&StaticBase(), nullptr);
    child.AtomRegister("<error_atom>", []() -> eAtom* { return new eMarked(7); });
    // The caller owns the created atom. The factory sets no name, so the one checked below comes
    // from AtomCreate.
    const std::unique_ptr<eAtom> shadowed(child.AtomCreate("<error_atom>"));
    ASSERT_NE(dynamic_cast<eMarked*>(shadowed.get()), nullptr);
    EXPECT_EQ(shadowed->Name(), "<error_atom>");

    // Registers nothing itself, so it must find the nearest ancestor's entry, the child's, before
    // the root's.
    eBase grandchild(&child, nullptr);
    EXPECT_EQ(grandchild.AtomFind("<error_atom>"), child.AtomFind("<error_atom>"));
    EXPECT_NE(StaticBase().AtomFind("<error_atom>"), child.AtomFind("<error_atom>"));
    EXPECT_NE(grandchild.ObjectFind("this"), nullptr);
    EXPECT_EQ(grandchild.AtomFind("nothing"), nullptr);
    EXPECT_EQ(grandchild.AtomCreate("nothing"), nullptr);
    EXPECT_EQ(grandchild.AtomFind(nullptr), nullptr);
    EXPECT_EQ(StaticBase().BaseId(0), 0);
    // Two levels below the root, 3 becomes 3 + 2 = 5.
    EXPECT_EQ(grandchild.BaseId(3), 5);
}

TEST(Bases, RegisteringANameTwiceInOneBaseIsAnError)
{
    eBase child(&StaticBase(), nullptr);
    child.ObjectRegister("pos", []() -> xRix::eServer* { return &theObject; });
    EXPECT_EQ(xTest::ErrorTextOf([&] { child.ObjectRegister("pos", nullptr); }),
              "pos: Object already registered (base, 61)\n");
    xRix::eValue five;
    xRix::Pack(5, &five);
    child.ConstantRegister("five", five);
    EXPECT_EQ(xTest::ErrorTextOf([&] { child.ConstantRegister("five", five); }),
              "five: Object already registered (base, 61)\n");
    // The refused second registration, with its null factory, has not replaced the first.
    EXPECT_EQ(child.ObjectExtract("pos"), &theObject);
    ASSERT_NE(child.ConstantFind("five"), nullptr);
    EXPECT_EQ(*child.ConstantFind("five"), five);
    // Names compare exactly.
    EXPECT_EQ(child.ObjectFind("Pos"), nullptr);
}

TEST(Bases, CopyKeepsTheMapsAndTheParent)
{
    eBase child(&StaticBase(), nullptr);
    child.AtomRegister("x", []() -> eAtom* { return new eMarked(1); });
    const eBase copy(child);
    EXPECT_EQ(copy.Parent(), &StaticBase());
    // Counts the copy's own map alone; the parent's atoms are not included.
    EXPECT_EQ(copy.Get<eAtomFactory>().size(), 1u);
    EXPECT_NE(copy.AtomFind("x"), nullptr);
}

TEST(Bases, TheRootConvertsToPlainTypesOnly)
{
    struct eCase {
        const std::type_info* target;
        bool converts;
    };
    xRix::eValue source;
    xRix::Pack(2.9f, &source);
    for (const eCase& c : {eCase{&typeid(int), true}, eCase{&typeid(bool), true}, eCase{&typeid(float), true},
                           eCase{&typeid(string), false}}) {
        xRix::eValue out;
        EXPECT_EQ(StaticBase().AssignWithConversion(&out, c.target, source), c.converts) << c.target->name();
        if (c.converts) {
            EXPECT_EQ(*out.Type(), *c.target);
        }
    }
    xRix::eValue out;
    ASSERT_TRUE(StaticBase().AssignWithConversion(&out, &typeid(int), source));
    int n = 0;
    xRix::Unpack(&n, out);
    // The fraction is cut off, not rounded: 2.9 gives 2.
    EXPECT_EQ(n, 2);
    EXPECT_EQ(StaticBase().TimerCreate(), nullptr);
}

}  // namespace
