// A variable atom keeps where it found its local variable: these tests read
// through one atom again after variables and calls came and went, on other
// stacks and on a stack made in the memory of one destroyed, and check
// that it reads what a fresh search would.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rix/value_pack.h"
#include "script/error_marker.h"
#include "script_fixture.h"
#include "tests/support/sdl_text.h"
#include "support/console_capture.h"

using namespace xScript;
using xTest::Log;

namespace {

class VarSlots : public xTest::ScriptFixture {
protected:
    // The variable atom of that name, compiled once.
    const eAtom* VarAtom(const string& name)
    {
        const eAtom* atom = Compile("{add " + name + "}");
        while (atom && atom->Name() != name)
            atom = atom->Children().empty() ? nullptr : atom->Children()[0];
        EXPECT_TRUE(atom) << name;
        return atom;
    }
    // What the atom reads on the stack: the int, -1 for the error marker,
    // -2 for an empty value.
    static int Read(eStack* s, const eAtom* atom)
    {
        s->SetCode(atom);
        s->Exec();
        if (IsErr(s->Result()))
            return -1;
        if (s->Result().Empty())
            return -2;
        int n = -999;
        xRix::Unpack(&n, s->Result());
        return n;
    }
    static xRix::eValue Int(int n)
    {
        xRix::eValue v;
        xRix::Pack(n, &v);
        return v;
    }
};

TEST_F(VarSlots, ChangesOfVariablesAndCallsBetweenTwoReads)
{
    xTest::eConsoleCapture capture;
    instance->Globals().push_back({"x", Int(7), false});
    eStack* s = eStack::Create(instance.get());
    const eAtom* x = VarAtom("x");
    const eAtom* y = VarAtom("y");
    s->VarPush("x", Int(1), true);
    EXPECT_EQ(Read(s, x), 1);
    // Declared after the atom found the first.
    const int second = s->VarPush("x", Int(2), true);
    EXPECT_EQ(Read(s, x), 2);
    // A call sees none of its caller's variables: the global.
    s->CallPush();
    EXPECT_EQ(Read(s, x), 7);
    s->VarPush("x", Int(3), true);
    EXPECT_EQ(Read(s, x), 3);
    EXPECT_TRUE(s->CallPop());
    EXPECT_EQ(Read(s, x), 2);
    s->VarHide(second);
    EXPECT_EQ(Read(s, x), 1);
    // Not found, then declared.
    EXPECT_EQ(Read(s, y), -1);
    s->VarPush("y", Int(4), true);
    EXPECT_EQ(Read(s, y), 4);
    EXPECT_EQ(std::string(capture.Text()), "var 'y' not found\n");
    // Declared without a value: the older one is read until the next value
    // pushed becomes the newer one's.
    s->VarPush("x", xRix::eValue(), false);
    EXPECT_EQ(Read(s, x), 1);
    s->VarPush("z", Int(5), true);
    EXPECT_EQ(Read(s, x), 5);
    while (s->Variables().size() > 0)
        s->VarHide(s->Variables().back().id);
    EXPECT_EQ(Read(s, x), 7);
    s->Destroy();
}

TEST_F(VarSlots, OneAtomOnManyStacks)
{
    const eAtom* x = VarAtom("x");
    eStack* one = eStack::Create(instance.get());
    eStack* two = eStack::Create(instance.get());
    one->VarPush("x", Int(1), true);
    two->VarPush("w", Int(0), true);
    two->VarPush("x", Int(2), true);
    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_EQ(Read(one, x), 1);
        EXPECT_EQ(Read(two, x), 2);
    }
    one->Destroy();
    two->Destroy();
    // Stacks made one after another, perhaps in the same memory, with the
    // variable elsewhere on each.
    for (int n = 0; n < 4; ++n) {
        eStack* s = eStack::Create(instance.get());
        for (int k = 0; k < n; ++k)
            s->VarPush("w" + std::to_string(k), Int(0), true);
        s->VarPush("x", Int(10 + n), true);
        for (int k = 0; k < 4 - n; ++k)
            s->VarPush("v" + std::to_string(k), Int(0), true);
        EXPECT_EQ(Read(s, x), 10 + n);
        while (s->Variables().size() > 0)
            s->VarHide(s->Variables().back().id);
        s->Destroy();
    }
}

TEST_F(VarSlots, AThreadStoredAndResumedReadsItsOwnVariables)
{
    // The same atoms read before the store, on the original to its end,
    // and on the loaded copy.
    const eAtom* code = Compile("{let w 0}{let n 40}{log n}{pause}{assign n {add n w 2}}{log n}{pause}{log n}");
    instance->Execute(StackFor(code), false, nullptr);
    const string stored = xTest::Written([&](xIo::xSdl::eWriter& w) { instance->Store(w); });
    while (!executor.Items().empty())
        executor.Execute();
    EXPECT_THAT(Log(), testing::ElementsAre("40", "42", "42"));

    Log().clear();
    eInstance fresh(&collection, &executor, nullptr);
    xTest::eTextReader in(stored);
    fresh.Load(in.reader);
    ASSERT_EQ(fresh.ThreadsCount(), 1);
    while (!executor.Items().empty())
        executor.Execute();
    EXPECT_THAT(Log(), testing::ElementsAre("42", "42"));
}

}  // namespace
