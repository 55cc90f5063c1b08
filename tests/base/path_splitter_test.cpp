/*
 * Checks a splitter that leads a caller from its current path to a target one level at a time, and
 * the generic path it is built on. SetPath names the target, Equal tells when to stop, and
 * Increase chooses between PushLevel and PopLevel. The path tests cover order, equality, flags and
 * reading from a text. Paths are written as texts with "/" between components and turned into
 * objects and back by the helpers.
 */
#include <gtest/gtest.h>

#include "base/path_splitter.h"

namespace {

using Path = ePathSplitter::ePath;

// Builds the path by Push alone, so that it can serve as the measure for the constructor that
// reads a text. Empty components are dropped: "//a//b/" gives a and b.
Path MakePath(const char* text)
{
    Path path;
    string item;
    for (const char* p = text;; ++p) {
        // The closing zero ends a component just as a slash does, so the last one is pushed before
        // the loop is left.
        if (*p == '/' || !*p) {
            if (!item.empty())
                path.Push(item);
            item.clear();
            if (!*p)
                break;
        } else {
            item += *p;
        }
    }
    return path;
}

string Text(const Path& path)
{
    string text;
    for (size_t i = 0; i < path.Size(); ++i)
        text += (i ? "/" : "") + path[i];
    return text;
}

// Runs the caller's loop and records "+level" for every level entered and
// "-level" for every level left.
string Walk(ePathSplitter& splitter, const char* target)
{
    splitter.SetPath(MakePath(target));
    string steps;
    // Equal has to be asked first, because Increase is true for an empty current path even when
    // the target is empty too. The guard turns a walk that does not arrive into a failure instead
    // of an endless loop.
    for (int guard = 0; !splitter.Equal() && guard < 100; ++guard) {
        if (!steps.empty())
            steps += ' ';
        if (splitter.Increase()) {
            steps += "+" + splitter.PushLevel();
        } else {
            // The name has to be taken before PopLevel removes it from the path.
            string left = splitter.Root().Back();
            EXPECT_TRUE(splitter.PopLevel());
            steps += "-" + left;
        }
    }
    EXPECT_TRUE(splitter.Equal());
    return steps;
}

TEST(PathSplitter, WalksBetweenPaths)
{
    struct Case {
        const char* current;
        const char* target;
        // From a/b/c to a/d, Increase is false at c and at b, which are left; at a, the common
        // part, it turns true and d is entered.
        const char* steps;
    } cases[] = {
        {"a/b/c", "a/d", "-c -b +d"},
        {"", "a/b", "+a +b"},
        {"x/y", "x/y/z", "+z"},
        {"", "", ""},
        {"a/b", "a/b", ""},
        {"a/b", "", "-b -a"},
        {"a", "b", "-a +b"},
        {"a/b", "a", "-b"},
        {"Block", "block", "-Block +block"},  // components compare case-sensitively
        {"a/b/c", "b/c", "-c -b -a +b +c"},
    };
    for (const Case& c : cases) {
        ePathSplitter splitter(MakePath(c.current));
        EXPECT_EQ(Walk(splitter, c.target), c.steps) << c.current << " -> " << c.target;
        EXPECT_EQ(Text(splitter.Root()), Text(MakePath(c.target)));
    }
}

TEST(PathSplitter, KeepsItsPlaceAcrossTargets)
{
    // SetPath changes only the target, so each walk starts where the last one ended and keeps the
    // shared levels.
    ePathSplitter splitter;
    EXPECT_EQ(Walk(splitter, "set/units/archer"), "+set +units +archer");
    EXPECT_EQ(Walk(splitter, "set/units/knight"), "-archer +knight");
    EXPECT_EQ(Walk(splitter, "set/towns"), "-knight -units +towns");
    EXPECT_EQ(Walk(splitter, ""), "-towns -set");
    EXPECT_TRUE(splitter.Empty());
}

TEST(PathSplitter, IncreaseOnlyTowardsALongerTargetBelowTheCurrentPath)
{
    struct Case {
        const char* current;
        const char* target;
        bool increase;
    } cases[] = {
        {"", "", true},  // an empty current path always increases
        {"", "a", true},
        {"x/y", "x/y/z", true},
        {"x/y", "x/y", false},
        {"x/y", "x", false},
        {"x/y", "x/q/z", false},
    };
    for (const Case& c : cases) {
        ePathSplitter splitter(MakePath(c.current));
        splitter.SetPath(MakePath(c.target));
        EXPECT_EQ(splitter.Increase(), c.increase) << c.current << " -> " << c.target;
    }
}

TEST(PathSplitter, PushAndPopMarkTheCurrentPath)
{
    ePathSplitter empty;
    EXPECT_TRUE(empty.Empty());
    EXPECT_EQ(empty.Root().Flags(), 1u);
    EXPECT_FALSE(empty.PopLevel());
    EXPECT_TRUE(empty.Root().Empty());

    Path start = MakePath("x/y");
    // Leaves Changed unset, so that finding it later proves that the push or the pop set it.
    start.SetFlags(Path::Carried);
    ePathSplitter splitter(start);
    EXPECT_EQ(splitter.Root().Flags(), Path::Carried);  // a copy keeps the flags it had

    splitter.SetPath(MakePath("x/y/z"));
    EXPECT_TRUE(splitter.Increase());
    EXPECT_EQ(splitter.PushLevel(), "z");
    EXPECT_TRUE(splitter.Equal());
    EXPECT_EQ(splitter.Root().Flags(), Path::Changed | Path::Carried);

    // start is still x/y here, as the first splitter worked on its own copy.
    ePathSplitter popper(start);
    EXPECT_TRUE(popper.PopLevel());
    EXPECT_EQ(Text(popper.Root()), "x");
    EXPECT_EQ(popper.Root().Flags(), Path::Changed | Path::Carried);
}

TEST(PathSplitter, PushBeyondTheTargetChangesNothing)
{
    ePathSplitter splitter(MakePath("a/b"));
    // The target is shorter than the current path, so there is no component to enter and the
    // answer is an empty text.
    splitter.SetPath(MakePath("a"));
    EXPECT_EQ(splitter.PushLevel(), "");
    EXPECT_EQ(Text(splitter.Root()), "a/b");
}

TEST(GenericPath, OrdersComponentByComponentShorterPrefixFirst)
{
    struct Case {
        const char* a;
        const char* b;
        bool less;
        bool equal;
    } cases[] = {
        {"a/b", "a/c", true, false},
        {"a/c", "a/b", false, false},
        {"a", "a/b", true, false},
        {"a/b", "a", false, false},
        {"", "a", true, false},
        {"a/b", "a/b", false, true},
        {"B", "a", true, false},  // case-sensitive: 'B' < 'a'
        {"a", "A", false, false},
        {"ab", "a/z", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakePath(c.a) < MakePath(c.b), c.less) << c.a << " < " << c.b;
        EXPECT_EQ(MakePath(c.a) == MakePath(c.b), c.equal) << c.a << " == " << c.b;
    }
}

TEST(GenericPath, EqualityIgnoresFlagsAndCopiesKeepBothBits)
{
    Path a = MakePath("a/b");
    Path b = MakePath("a/b");
    a.SetFlags(0);
    b.SetFlags(Path::Changed | Path::Carried);
    EXPECT_TRUE(a == b);

    Path copy(b);
    EXPECT_EQ(copy.Flags(), Path::Changed | Path::Carried);
    EXPECT_TRUE(copy == b);
    // One bit is set beforehand to show that assignment replaces the flags and does not add to
    // them.
    copy.SetFlags(Path::Changed);
    copy = a;
    EXPECT_EQ(copy.Flags(), 0u);
    copy = b;
    EXPECT_EQ(copy.Flags(), Path::Changed | Path::Carried);
    EXPECT_EQ(Path().Flags(), Path::Changed);
}

// A node of a tree path, as the ui makes it from a part of a text: a name
// and an order index, -1 for none.
struct eNode {
    explicit eNode(const string& text) : name(text) {}
    string name;
    int index = -1;
};

// Orders nodes by name alone; the index has no say.
struct eNodeLess {
    bool operator()(const eNode& a, const eNode& b) const { return a.name < b.name; }
};

// A text that is empty or ends in a slash names a folder: "Edit/" and "Edit" have the same
// component but differ in the flag.
TEST(GenericPath, ReadFromATextWithTheFolderMarkInBitZero)
{
    struct Case {
        const char* text;
        const char* components;
        bool folder;
    } const cases[] = {
        {"", "", true},
        {"/", "", true},
        {"Edit/", "Edit", true},
        {"Edit/Copy", "Edit/Copy", false},
        {"//a//b/", "a/b", true},
        {"a//b", "a/b", false},
        {"Options/Video Mode", "Options/Video Mode", false},
    };
    for (const Case& c : cases) {
        const Path path{string(c.text)};
        EXPECT_EQ(Text(path), c.components) << c.text;
        EXPECT_EQ(path.Flags(), c.folder ? Path::Folder : 0u) << c.text;
        // Holds whatever the flags are, since equality looks at the components only.
        EXPECT_TRUE(path == MakePath(c.text)) << c.text;

        const eGenericPath<eNode, eNodeLess> tree{string(c.text)};
        ASSERT_EQ(tree.Size(), path.Size()) << c.text;
        for (size_t i = 0; i < tree.Size(); ++i) {
            EXPECT_EQ(tree[i].name, path[i]);
            EXPECT_EQ(tree[i].index, -1);
        }
        // The outer parentheses keep the comma between the template arguments from splitting the
        // macro's argument.
        EXPECT_EQ((eGenericPath<eNode, eNodeLess>(tree).Flags()), path.Flags()) << c.text;
    }
}

}  // namespace
