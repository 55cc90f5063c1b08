/*
 * Checks a stack of checkpoints that mixes plain text entries with pointers to informers, which
 * supply a title, a brief, a context and an active flag. Unwind() lists the whole stack and may
 * add one context, while UnwindFile() joins titles into a single line. Entries are normally popped
 * from the top, but an informer can also be removed from the middle by its address. The fixture
 * works on its own stack, and the last test uses the one that eStack::Get() keeps for each thread.
 */
#include "base/check_point.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using xDebug::xCheckPoint::eInformer;
using xDebug::xCheckPoint::eStack;

class eFile : public eInformer {
public:
    eFile(const char* title, const char* brief, const char* context = "", bool active = true)
        : title_(title), brief_(brief), context_(context), active_(active)
    {
    }
    string DebugStack_GetTitle() override { return title_; }
    string DebugStack_GetBrief() override { return brief_; }
    string DebugStack_GetContext() override { return context_; }
    bool DebugStack_IsActive() override { return active_; }

private:
    string title_, brief_, context_;
    bool active_;
};

// A stack of its own, emptied again at the end.
class CheckPoints : public ::testing::Test {
protected:
    void TearDown() override
    {
        while (!stack.Empty())
            stack.Pop();
    }
    eStack stack;
};

TEST_F(CheckPoints, UnwindListsEveryEntryWithShrinkingPrefixes)
{
    EXPECT_EQ(stack.Unwind(), "");
    stack.Push("a");
    stack.Push("b");
    stack.Push("c");
    // An entry's prefix has one mark for itself and one for each entry above it: with three
    // entries, "a" gets three and the topmost "c" gets one.
    EXPECT_EQ(stack.Unwind(), ">>> a\n>> b\n> c\n");
}

TEST_F(CheckPoints, UnwindEndsWithTheContextOfTheTopmostActiveInformer)
{
    eFile outer("\"a.set\"", ", 3", "outer context\n");
    eFile inner("\"b.def\"", ", 12", "inner context\n");
    eFile idle("\"c.mdl\"", ", 1", "idle context\n", false);
    stack.Push(&outer);
    stack.Push(&inner);
    stack.Push(&idle);
    stack.Push("checking");
    // The inactive informer is still listed, but its context is passed over for that of the next
    // active one below; the outer context is left out.
    EXPECT_EQ(stack.Unwind(), ">>>> \"a.set\"\n>>> \"b.def\"\n>> \"c.mdl\"\n> checking\n\ninner context\n");
}

TEST_F(CheckPoints, UnwindFileChainsTheActiveTitles)
{
    // An empty title adds nothing to the chain, yet its brief still replaces the one before, as in
    // "a.set", 99. With no title at all the result is empty, brief included. A title that begins
    // with ">" drops the chain built so far.
    eFile set("\"a.set\"", ", 3"), def("\"b.def\"", ", 12"), untitled("", ", 99");
    eFile restart(">\"c.con\"", ", 5"), idle("\"d.mdl\"", ", 1", "", false);
    struct {
        std::vector<eInformer*> informers;
        const char* expected;
    } const cases[] = {
        {{}, ""},
        {{&idle}, ""},
        {{&untitled}, ""},
        {{&set}, "\"a.set\", 3"},
        {{&set, &def}, "\"a.set\">\"b.def\", 12"},
        {{&set, &untitled}, "\"a.set\", 99"},
        {{&set, &def, &idle}, "\"a.set\">\"b.def\", 12"},
        {{&set, &restart, &def}, ">\"c.con\">\"b.def\", 12"},
    };
    for (const auto& c : cases) {
        stack.Push("text entries have no title");
        for (eInformer* informer : c.informers)
            stack.Push(informer);
        EXPECT_EQ(stack.UnwindFile(), c.expected);
        // The cases share one stack, so it is emptied by hand between them; the fixture's own call
        // at the end then finds nothing to pop.
        TearDown();
    }
}

TEST_F(CheckPoints, PopOfAnEmptyStackDoesNothing)
{
    stack.Pop();
    EXPECT_TRUE(stack.Empty());
    stack.Push("x");
    EXPECT_FALSE(stack.Empty());
    stack.Pop();
    stack.Pop();
    EXPECT_TRUE(stack.Empty());
}

// Informers that end in another order than they began each take away their
// own entry; text entries and other informers stay where they are.
TEST_F(CheckPoints, RemoveTakesTheInformersOwnEntry)
{
    eFile a("\"a.set\"", ", 1"), b("\"b.set\"", ", 2"), c("\"c.set\"", ", 3");
    stack.Push(&a);
    stack.Push("loading");
    stack.Push(&b);
    stack.Push(&c);
    stack.Remove(&b);
    // An active informer with an empty context still brings the blank line after the list; once
    // only text is left, the second newline is gone.
    EXPECT_EQ(stack.Unwind(), ">>> \"a.set\"\n>> loading\n> \"c.set\"\n\n");
    stack.Remove(&b);  // no longer there: nothing changes
    stack.Remove(nullptr);
    EXPECT_EQ(stack.UnwindFile(), "\"a.set\">\"c.set\", 3");
    stack.Remove(&a);
    EXPECT_EQ(stack.Unwind(), ">> loading\n> \"c.set\"\n\n");
    stack.Remove(&c);
    EXPECT_EQ(stack.Unwind(), "> loading\n");

    // One informer pushed twice: the topmost entry goes first.
    stack.Push(&a);
    stack.Push(&b);
    stack.Push(&a);
    stack.Remove(&a);
    // Had the lower entry been taken instead, the chain would read "b.set">"a.set", 1.
    EXPECT_EQ(stack.UnwindFile(), "\"a.set\">\"b.set\", 2");
}

TEST(CheckPointStack, EachThreadHasItsOwn)
{
    eStack& mine = eStack::Get();
    EXPECT_EQ(&mine, &eStack::Get());
    mine.Push("main thread");
    eStack* theirs = nullptr;
    bool theirsEmpty = false;
    // The join ends the worker before its results are read; from then on its stack pointer is only
    // compared, not followed.
    std::thread([&] {
        theirs = &eStack::Get();
        theirsEmpty = theirs->Empty();
        theirs->Push("worker");
    }).join();
    EXPECT_NE(theirs, &mine);
    EXPECT_TRUE(theirsEmpty);
    EXPECT_EQ(mine.Unwind(), "> main thread\n");
    mine.Pop();
}

} // namespace
