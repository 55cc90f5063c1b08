// The forms of the debug interface that later libraries call: the reference
// form of StaticChecker and the opaque debug-information collector.
#include <gtest/gtest.h>

#include <typeinfo>

#include "base/debug.h"
#include "tests/support/throwing_handler.h"

namespace xStaticCheckerTest {
struct eByReference {};
struct eMixed {};
}  // namespace xStaticCheckerTest

namespace {

using xTest::ErrorTextOf;

TEST(StaticChecker, TheReferenceFormSharesTheListOfThePointerForm)
{
    StaticChecker(typeid(xStaticCheckerTest::eByReference));
    EXPECT_EQ(ErrorTextOf([] { StaticChecker(typeid(xStaticCheckerTest::eByReference)); }),
              "Multiply static registration of xStaticCheckerTest::eByReference (static_checker, 17)\n");
    StaticChecker(&typeid(xStaticCheckerTest::eMixed));
    EXPECT_EQ(ErrorTextOf([] { StaticChecker(typeid(xStaticCheckerTest::eMixed)); }),
              "Multiply static registration of xStaticCheckerTest::eMixed (static_checker, 17)\n");
}

// An object whose debug information is collected the way entities and scene
// extenders hand it on: by the collector's address only.
class eCollected {
public:
    virtual ~eCollected() = default;
    virtual void GetDebugInfo(xDebug::eProcess* process) { last = process; }
    xDebug::eProcess* last = nullptr;
};

TEST(DebugProcess, IsHandedOnByAddress)
{
    eCollected object;
    xDebug::eProcess* process = reinterpret_cast<xDebug::eProcess*>(&object);
    object.GetDebugInfo(process);
    EXPECT_EQ(object.last, process);
    object.GetDebugInfo(nullptr);
    EXPECT_EQ(object.last, nullptr);
}

}  // namespace
