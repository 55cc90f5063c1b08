/*
 * Exercises named, typed settings that can be looked up by name while they exist, tell listeners
 * about changes and keep a record of who is using them. The fixture builds one int setting,
 * "test_speed", for each test, and the tests reach it directly or through xSet::Search and
 * xSet::Find. Listeners append to one shared text, so a single comparison shows which of them ran
 * and in what order. Failures are compared as complete messages, taken from the error handler by
 * ErrorTextOf or from the console by eConsoleCapture.
 */
#include "base/set.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "base/debug.h"
#include "tests/support/console_capture.h"
#include "tests/support/throwing_handler.h"

namespace {

// Empty types that serve only through typeid: their names, with the anonymous namespace, appear in
// the expected lock messages.
struct eRenderer {};
struct eLoader {};

// Listeners are plain functions with no object of their own, so what they record has to live at
// namespace scope.
string calls;
void First() { calls += "first;"; }
void Second() { calls += "second;"; }
// The data pointer must lead to null-terminated text, because it is read as a C string.
void WithData(void* data) { calls += static_cast<const char*>(data) + string(";"); }

class SetTest : public ::testing::Test {
protected:
    // The text outlives the fixture object, so without this a test would start with the calls of
    // the one before it.
    void SetUp() override { calls.clear(); }
    xSet::eSet<int> set_{"test_speed", 3};
};

TEST_F(SetTest, TheErrorChannelValuesArePublished)
{
    struct Case {
        const char* name;
        int32_t* value;
        int32_t initial;
    };
    // The pointers lead to the live global values. The loop writes 5 through the set, reads it
    // back through the pointer and then restores the initial value, so that later tests in the
    // same process still find the defaults.
    const Case cases[] = {{"dbg_exceptions", &xDebug::dbg_exceptions, 0},
                          {"dbg_warning_level", &xDebug::dbg_warning_level, 0},
                          {"dbg_warningErrorLevel", &xDebug::dbg_warningErrorLevel, -1}};
    for (const Case& c : cases) {
        // The downcast relies on Search having compared the requested type with the set's own
        // type.
        auto* set = static_cast<xSet::eSet<int32_t>*>(xSet::Search(c.name, &typeid(int)));
        // An assertion rather than an expectation, since the following lines dereference the
        // pointer.
        ASSERT_NE(set, nullptr) << c.name;
        EXPECT_STREQ(set->Name(), c.name);
        EXPECT_EQ(set->Value(), c.initial);
        // The set is the error channel's own value.
        *set = 5;
        EXPECT_EQ(*c.value, 5);
        *set = c.initial;
    }
}

TEST_F(SetTest, SearchErrors)
{
    EXPECT_EQ(xTest::ErrorTextOf([] { xSet::Search("dbg_warning_level", &typeid(float)); }),
              "\"dbg_warning_level\": set type missmatch, requested type float, actual int (set, 105)\n");
    // Names are compared with case: "Test_speed" does not find "test_speed".
    EXPECT_EQ(xTest::ErrorTextOf([] { xSet::Search("Test_speed", &typeid(int)); }),
              "Test_speed : uknown set (set, 103)\n");
    // A null type is no wildcard. It counts as a mismatch and is printed as empty text.
    EXPECT_EQ(xTest::ErrorTextOf([] { xSet::Search("test_speed", nullptr); }),
              "\"test_speed\": set type missmatch, requested type , actual int (set, 105)\n");
    EXPECT_EQ(xSet::Search("test_speed", &typeid(int)), &set_);
}

TEST_F(SetTest, ANullNameIsAnUnknownSet)
{
    xSet::eSet<int> nameless(nullptr, 1);  // never found, and in nobody's way
    EXPECT_EQ(xTest::ErrorTextOf([] { xSet::Search(nullptr, &typeid(int)); }), " : uknown set (set, 103)\n");
    // A search that walks past the nameless set.
    EXPECT_EQ(xTest::ErrorTextOf([] { xSet::Search("test_absent", &typeid(int)); }),
              "test_absent : uknown set (set, 103)\n");
}

TEST_F(SetTest, ASetLeavesTheListWithItsLife)
{
    {
        // The inner scope ends the set's life, after which the same search reports an unknown name
        // instead of returning a dangling pointer.
        xSet::eSet<string> title("test_title", "none");
        EXPECT_EQ(xSet::Search("test_title", &typeid(string)), &title);
    }
    EXPECT_EQ(xTest::ErrorTextOf([] { xSet::Search("test_title", &typeid(string)); }),
              "test_title : uknown set (set, 103)\n");
}

TEST_F(SetTest, ListenersAreKeptOnceAndInOrder)
{
    // Writable arrays, because a string literal does not convert to void*. Their distinct
    // addresses make the two WithData items differ.
    char a[] = "a", b[] = "b";
    set_.NotifyAdd(&First);
    set_.NotifyAdd(a, &WithData);
    set_.NotifyAdd(&Second);
    set_.NotifyAdd(a, &WithData);  // equal: not added again
    set_.NotifyAdd(&First);
    // The same function with other data is a new item, so equality covers both the function and
    // its data pointer.
    set_.NotifyAdd(b, &WithData);
    set_.OnChanged();
    EXPECT_EQ(calls, "first;a;second;b;");

    calls.clear();
    // Removal by data pointer drops the item added with a, while First and the item holding b keep
    // their order.
    set_.NotifyRemove(static_cast<void*>(a));
    set_.NotifyRemove(&Second);
    set_.OnChanged();
    EXPECT_EQ(calls, "first;b;");

    calls.clear();
    set_.NotifyRemove(static_cast<void*>(b));
    set_.NotifyRemove(&First);
    set_.NotifyRemove(static_cast<void*>(a));  // nothing left to remove
    set_.OnChanged();
    EXPECT_EQ(calls, "");
}

TEST_F(SetTest, ChangingALockedSetWarnsAndStillNotifies)
{
    eRenderer renderer;
    eLoader loader;
    // The listener shows that the warning does not stop the notification: "first;" is still
    // recorded while two users hold the set.
    set_.NotifyAdd(&First);
    set_.UseAdd(&renderer, &typeid(eRenderer), "r_mode");
    set_.UseAdd(&loader, &typeid(eLoader), "init");

    xTest::eConsoleCapture console;
    set_.OnChanged();
    EXPECT_EQ(console.Text(), "test_speed: changing has no effect, value already used: "
                              "r_mode by (anonymous namespace)::eRenderer, init by (anonymous namespace)::eLoader "
                              "(set, 62)\n");
    EXPECT_EQ(calls, "first;");

    // Emptied so that the last check sees just the output of the second OnChanged, made after both
    // users have let go.
    console.Clear();
    set_.UseRemove(&renderer, &typeid(eRenderer));
    set_.UseRemove(&loader, &typeid(eLoader));
    set_.OnChanged();
    EXPECT_EQ(console.Text(), "");
}

TEST_F(SetTest, LockErrors)
{
    eRenderer renderer;
    set_.UseAdd(&renderer, &typeid(eRenderer), nullptr);
    // A lock is identified by owner address and type together. The differing text "again" does not
    // make it a new one.
    EXPECT_EQ(xTest::ErrorTextOf([&] { set_.UseAdd(&renderer, &typeid(eRenderer), "again"); }),
              "test_speed: already locked by (anonymous namespace)::eRenderer (set, 83)\n");
    // The same owner may lock under another type.
    set_.UseAdd(&renderer, &typeid(eLoader), "other");
    // The type is locked but the address is not that of the owner, so the removal is refused and
    // the real lock stays for the next line to release.
    EXPECT_EQ(xTest::ErrorTextOf([&] { set_.UseRemove(&set_, &typeid(eRenderer)); }),
              "test_speed: set was not locked by (anonymous namespace)::eRenderer (set, 93)\n");
    set_.UseRemove(&renderer, &typeid(eRenderer));
    EXPECT_EQ(xTest::ErrorTextOf([&] { set_.UseRemove(&renderer, &typeid(eRenderer)); }),
              "test_speed: set was not locked by (anonymous namespace)::eRenderer (set, 93)\n");
    // The lock under eLoader is still there after the one under eRenderer was removed.
    set_.UseRemove(&renderer, &typeid(eLoader));
}

TEST_F(SetTest, FindAnswersNullForAnUnknownName)
{
    struct eCase {
        const char* name;
        const xSet::eAbstract* found;
    };
    // Unlike Search, Find reports no error for an unknown or null name, it just returns null.
    const eCase cases[] = {{"test_speed", &set_}, {"Test_speed", nullptr}, {"test_absent", nullptr}, {nullptr, nullptr}};
    for (const eCase& c : cases)
        EXPECT_EQ(xSet::Find(c.name, &typeid(int)), c.found) << (c.name ? c.name : "null");
    // A known name of another type is still the caller's mistake.
    EXPECT_EQ(xTest::ErrorTextOf([] { xSet::Find("test_speed", &typeid(float)); }),
              "\"test_speed\": set type missmatch, requested type float, actual int (set, 105)\n");
}

TEST_F(SetTest, AListenerItemIsAddedDirectly)
{
    char a[] = "a";
    // An item built by hand equals one that NotifyAdd makes from the same function, which is why
    // the third call adds nothing.
    set_.NotifyAdd(xSet::eAbstract::eItem(&First));
    set_.NotifyAdd(xSet::eAbstract::eItem(a, &WithData));
    set_.NotifyAdd(&First);  // equal to the first item: not added again
    set_.OnChanged();
    EXPECT_EQ(calls, "first;a;");
}

}  // namespace
