#include "base/extensible_enum.h"

#include <gtest/gtest.h>

#include "tests/support/throwing_handler.h"

// Families as the libraries declare them.
namespace xEnumTest {
class eExtender;
class eChangeTag;
class eChange;
}  // namespace xEnumTest

EXTENSIBLE_ENUM_DECLARE(, xEnumTest::eExtender, 0);
EXTENSIBLE_ENUM(, xEnumTest::eExtender, 0);
EXTENSIBLE_ENUM(, xEnumTest::eChangeTag, 1);
EXTENSIBLE_ENUM(, xEnumTest::eChange, 0);

namespace {

using xTest::ErrorTextOf;

// Change kinds allocated at load, one after the other.
const eEnum<xEnumTest::eChange, 0> changeProps;
const eEnum<xEnumTest::eChange, 0> changeHealth;

TEST(ExtensibleEnum, MembersTakeConsecutiveValuesFromTheStart)
{
    EXPECT_EQ(changeProps.Value(), 0);
    EXPECT_EQ(changeHealth.Value(), 1);
    EXPECT_EQ((eEnum<xEnumTest::eChange, 0>::eDef::Get()), 2);

    const eEnum<xEnumTest::eChangeTag, 1> groupMesh, shadow;
    EXPECT_EQ(groupMesh.Value(), 1);
    EXPECT_EQ(shadow.Value(), 2);

    // A copy is the same member; a new member is another.
    const eEnum<xEnumTest::eChange, 0> copy = changeHealth;
    EXPECT_TRUE(copy == changeHealth);
    EXPECT_FALSE(copy == changeProps);
    EXPECT_EQ((eEnum<xEnumTest::eChange, 0>().Value()), 2);
}

// A class that draws its fast id on first use, as extender classes do.
int FastId()
{
    static const int id = eEnum<xEnumTest::eExtender, 0>::eDef::Get()++;
    return id;
}

TEST(ExtensibleEnum, FastIdsAreDrawnOnceOnFirstUse)
{
    const int first = eEnum<xEnumTest::eExtender, 0>::eDef::Get();
    EXPECT_EQ(FastId(), first);
    EXPECT_EQ(FastId(), first);
    EXPECT_EQ((eEnum<xEnumTest::eExtender, 0>::eDef::Get()), first + 1);
}

TEST(ExtensibleEnum, ACounterDefinedTwiceIsReported)
{
    // The first use has registered the family; a second definition of the
    // same counter, in another library, would register it again.
    (void)eEnum<xEnumTest::eExtender, 0>::eDef::Get();
    EXPECT_EQ(ErrorTextOf([] { StaticChecker(typeid(eEnum<xEnumTest::eExtender, 0>)); }),
              "Multiply static registration of eEnum<xEnumTest::eExtender, 0> (static_checker, 17)\n");
}

}  // namespace
