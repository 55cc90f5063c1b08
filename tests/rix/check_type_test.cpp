/*
 * Checks the type comparison made when reflected values are read, and the mapping between types
 * and names that its messages use. What a mismatch does depends on the top of a stack of error
 * actions shared by the tests, so each test has to leave the stack as it found it. IsError tells
 * of the latest check only.
 */
#include <gtest/gtest.h>

#include "base/color.h"
#include "base/point2.h"
#include "io/name.h"
#include "rix/check_type.h"
#include "rix/type_name.h"
#include "rix/value.h"
#include "rix/value_pack.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"

namespace xCheckType = xRix::xCheckType;

namespace {

// Stops before the closing part in parentheses, which differs between the error and the warning.
const char* const mismatch = "Type mismatch when get property \"a\"\nRequired type: <int>\nEncounted type: <float>";

TEST(CheckType, MismatchUnderTheDefaultActionIsAnError)
{
    EXPECT_EQ(xCheckType::ErrorAction(), xCheckType::eError);
    EXPECT_EQ(xTest::ErrorTextOf([] { xCheckType::IsEqual("get property", "a", &typeid(int), &typeid(float)); }),
              string(mismatch) + " (check, 77)\n");
}

TEST(CheckType, SilentActionSetsTheFailureFlagUntilTheNextCheck)
{
    xTest::eThrowingHandlerGuard guard;
    {
        xCheckType::eActionScope silent(xCheckType::eSilent);
        EXPECT_FALSE(xCheckType::IsEqual("get property", "a", &typeid(int), &typeid(float)));
        EXPECT_TRUE(xCheckType::IsError());
        // A matching check clears the flag, so a caller has to read IsError before it checks
        // anything else.
        EXPECT_TRUE(xCheckType::IsEqual("get property", "a", &typeid(int), &typeid(int)));
        EXPECT_FALSE(xCheckType::IsError());
        EXPECT_FALSE(xCheckType::IsEqual("x", nullptr, &typeid(int)));
        EXPECT_TRUE(xCheckType::IsError());
    }
    EXPECT_EQ(xCheckType::ErrorAction(), xCheckType::eError);
}

TEST(CheckType, WarningActionWritesTheTextAndGoesOn)
{
    xTest::eThrowingHandlerGuard guard;
    xTest::eConsoleCapture capture;
    {
        xCheckType::eActionScope warn(xCheckType::eWarning);
        EXPECT_FALSE(xCheckType::IsEqual("get property", "a", &typeid(int), &typeid(float)));
        // A warning leaves the flag clear, so only the false result tells the caller of the
        // mismatch.
        EXPECT_FALSE(xCheckType::IsError());
    }
    EXPECT_EQ(capture.Text(), string(mismatch) + " (check, 80)\n");
}

TEST(CheckType, UnpackOfAnotherTypeLeavesTheTargetAndReports)
{
    xTest::eThrowingHandlerGuard guard;
    xRix::eValue v;
    xRix::Pack(2.5f, &v);
    int n = 7;
    xCheckType::eActionScope silent(xCheckType::eSilent);
    // The types are compared before anything is written, so n keeps its 7 and isn't given a
    // converted 2.5.
    xRix::Unpack(&n, v);
    EXPECT_TRUE(xCheckType::IsError());
    EXPECT_EQ(n, 7);
    // Here the required type is the one the value holds, float, and the encountered one is the
    // target's, int.
    EXPECT_EQ(xTest::ErrorTextOf([&] {
                  xCheckType::ErrorActionPush(xCheckType::eError);
                  // Pops in a destructor so that it also happens when the error leaves Unpack as
                  // an exception. Otherwise the end of the silent scope would pop eError instead
                  // and leave eSilent in force for later tests.
                  struct ePop {
                      ~ePop() { xCheckType::ErrorActionPop(); }
                  } pop;
                  xRix::Unpack(&n, v);
              }),
              "Type mismatch when Unpack\nRequired type: <float>\nEncounted type: <int> (check, 77)\n");
}

TEST(CheckType, PoppingNeverRemovesTheFirstEntry)
{
    // A pop without a push is ignored at the bottom of the stack, so there is an action to read at
    // any time.
    xCheckType::ErrorActionPop();
    EXPECT_EQ(xCheckType::ErrorAction(), xCheckType::eError);
}

// Has no short name of its own, so Typename gives the full one with its namespace, unlike
// xIo::eFileName, which loses it.
class eProbe {};

TEST(TypeName, NamesOfTypes)
{
    struct eCase {
        const std::type_info* type;
        const char* name;
    };
    const eCase cases[] = {
        {nullptr, "unknown"},
        {&typeid(bool), "bool"},
        {&typeid(int), "int"},
        {&typeid(float), "float"},
        {&typeid(string), "string"},
        {&typeid(xIo::eResourceName), "eResourceName"},
        {&typeid(xIo::eFileName), "eFileName"},
        {&typeid(ePoint2Generic<int>), "ePoint2"},
        {&typeid(eRGBAColor), "eRGBAColor"},
        {&typeid(strings), "strings"},
        {&typeid(eProbe), "(anonymous namespace)::eProbe"},
    };
    for (const eCase& c : cases)
        EXPECT_EQ(xRix::Typename(c.type), c.name);
}

TEST(TypeName, TypesOfNames)
{
    // Not a full inverse of Typename: "int" is a name it gives but finds no type here. The case of
    // letters counts, as "EPoint2" shows.
    EXPECT_EQ(xRix::Typeid("int"), nullptr);
    EXPECT_EQ(xRix::Typeid(nullptr), nullptr);
    EXPECT_EQ(xRix::Typeid("EPoint2"), nullptr);
    // Stops the test on null, as the next line dereferences the result.
    ASSERT_NE(xRix::Typeid("ePoint2"), nullptr);
    // Compares the type_info objects, not their addresses, which the language doesn't promise to
    // be the same for one type.
    EXPECT_EQ(*xRix::Typeid("ePoint2"), typeid(ePoint2Generic<int>));
}

}  // namespace
