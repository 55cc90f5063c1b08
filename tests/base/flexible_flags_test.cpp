/*
 * Checks flag sets whose bits are handed out by name. Each set type has one definition for the
 * whole program, which gives a new name the next unused bit; an eId2 made from a name looks it up
 * there or adds it, and a set object stores just the bits. Since definitions outlive a test, tests
 * that add names work on set types of their own, and load-time constants have taken their bits
 * before the tests start.
 */
#include "base/flexible_flags.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/throwing_handler.h"

// Flag set types as the libraries declare them: a tag and a storage.
namespace xFlagsTest {
// The tags need no definition; they only make the set types distinct. The view, volume and other
// sets share one storage type, so the tag alone keeps their names apart.
class eView;
class eParticle;
class eVolume;
class eCollider;
class eObstacle;
class eOther;

using eViewFlags = xFlexibleFlags::eFlexibleFlags<eView, xFlexibleFlags::eSolidStorage<uint32_t, int>>;
using eParticleFlags = xFlexibleFlags::eFlexibleFlags<eParticle, xFlexibleFlags::eSolidStorage<uint16_t, int>>;
using eVolumeAbles = xFlexibleFlags::eFlexibleFlags<eVolume, xFlexibleFlags::eSolidStorage<uint32_t, int>>;
using eColliderIds = xFlexibleFlags::eFlexibleFlags<eCollider, xFlexibleFlags::eSolidStorage<uint64_t, uint8_t>>;
using eObstacleFlags = xFlexibleFlags::eFlexibleFlags<eObstacle, xFlexibleFlags::eSolidStorage<uint16_t, int>>;
using eOtherFlags = xFlexibleFlags::eFlexibleFlags<eOther, xFlexibleFlags::eSolidStorage<uint32_t, int>>;
}  // namespace xFlagsTest

using namespace xFlagsTest;

FLEXIBLE_FLAGS_DECLARE(, eViewFlags);
FLEXIBLE_FLAGS(, eViewFlags);
FLEXIBLE_FLAGS(, eParticleFlags);
FLEXIBLE_FLAGS(, eVolumeAbles);
FLEXIBLE_FLAGS(, eColliderIds);
FLEXIBLE_FLAGS(, eObstacleFlags);
FLEXIBLE_FLAGS(, eOtherFlags);

namespace {

using xTest::ErrorTextOf;

// Registered while the test program loads, as the libraries do.
const eViewFlags::eId2 viewActive("active");
const eViewFlags::eId2 viewVisible("visible");
// Constants of one file are initialised from top to bottom, so "active" gets bit 0 and "visible"
// bit 1 before this repeated name is looked up.
const eViewFlags::eId2 viewActiveAgain("active");

TEST(FlexibleFlags, NamesTakeTheNextBitAndANameDefinedAgainKeepsIt)
{
    EXPECT_EQ(static_cast<int>(viewActive), 0);
    EXPECT_EQ(static_cast<int>(viewVisible), 1);
    EXPECT_EQ(static_cast<int>(viewActiveAgain), 0);
    EXPECT_EQ(eViewFlags::eDef::Get().Names(), (strings{"active", "visible"}));
    EXPECT_EQ(eViewFlags::eDef::Get().Find("visible"), 1);
    EXPECT_EQ(eViewFlags::eDef::Get().Find("Visible"), eViewFlags::None);  // exact comparison

    eViewFlags flags;
    flags.Flag(viewVisible, true);
    EXPECT_TRUE(flags.Flag(viewVisible));
    EXPECT_FALSE(flags.Flag(viewActive));
    EXPECT_EQ(flags.Bits(), 2u);
    flags.Flag(viewActive, true);
    flags.Flag(viewVisible, false);
    EXPECT_EQ(flags.Bits(), 1u);
}

TEST(FlexibleFlags, IdsWithoutABitTestFalseAndChangeNothing)
{
    // Bits 0 and 63 are set, the two ends of the storage. The id type is uint8_t, so ids 64 to 255
    // can be expressed without having a bit, and 255 is None itself.
    eColliderIds colliders(0x8000000000000001u);
    EXPECT_EQ(colliders.None, 255);
    struct Case {
        int id;
        bool has;
    } const cases[] = {{0, true}, {63, true}, {64, false}, {200, false}, {255, false}};
    for (const Case& c : cases) {
        const auto id = static_cast<eColliderIds::eId>(c.id);
        EXPECT_EQ(eColliderIds::HasBit(id), c.has) << c.id;
        eColliderIds changed = colliders;
        // Flips the flag: id 63 reads true and is cleared, so the set changes; id 64 reads false
        // and setting it must be ignored, so the copy stays equal.
        changed.Flag(id, !changed.Flag(id));
        EXPECT_EQ(changed == colliders, !c.has) << c.id;
    }

    eViewFlags view;
    // Shifting a 32-bit value by 32 or 40 is undefined in C++ and on x86 usually wraps to bits 0
    // and 8, so the final check of Bits() would show a missing range test.
    for (int id : {-1, 32, 40}) {
        view.Flag(id, true);
        EXPECT_FALSE(view.Flag(id)) << id;
    }
    EXPECT_EQ(view.Bits(), 0u);
}

// Fills a set's definition to its capacity, then asks for one name more.
template <class Set>
string OverflowText()
{
    // Add must return i for name number i, so the definition has to be empty when this starts.
    for (int i = 0; i < Set::Capacity; ++i)
        EXPECT_EQ(Set::eDef::Get().Add(("flag" + std::to_string(i)).c_str()), static_cast<typename Set::eId>(i));
    const string text = ErrorTextOf([] { typename Set::eId2 extra("one_too_many"); });
    EXPECT_EQ(Set::eDef::Get().Size(), static_cast<size_t>(Set::Capacity));
    EXPECT_EQ(Set::eDef::Get().Find("one_too_many"), Set::None);
    // A name already known is still found when the set is full.
    EXPECT_EQ(Set::eDef::Get().Add("flag3"), 3);
    return text;
}

TEST(FlexibleFlags, TheCapacityIsTheStorageBitCount)
{
    EXPECT_EQ(OverflowText<eParticleFlags>(),
              "Max id count (16) was reached for xFlexibleFlags::eFlexibleFlags<xFlagsTest::eParticle, "
              "xFlexibleFlags::eSolidStorage<unsigned short, int> > (flexibleflags, 58)\n");
    EXPECT_EQ(OverflowText<eVolumeAbles>(),
              "Max id count (32) was reached for xFlexibleFlags::eFlexibleFlags<xFlagsTest::eVolume, "
              "xFlexibleFlags::eSolidStorage<unsigned int, int> > (flexibleflags, 58)\n");
    EXPECT_EQ(OverflowText<eColliderIds>(),
              "Max id count (64) was reached for xFlexibleFlags::eFlexibleFlags<xFlagsTest::eCollider, "
              "xFlexibleFlags::eSolidStorage<unsigned long, unsigned char> > (flexibleflags, 58)\n");
}

TEST(FlexibleFlags, ANullNameIsTheEmptyName)
{
    eOtherFlags::eDefinition& definition = eOtherFlags::eDef::Get();
    EXPECT_EQ(definition.Add(nullptr), 0);
    EXPECT_EQ(definition.Add(""), 0);
    EXPECT_EQ(definition.Find(nullptr), 0);
    EXPECT_EQ(definition.Names(), strings{""});
}

// The obstacle flags as the path planner keeps them: one name registered at
// load, further ones when first read.
const eObstacleFlags::eId OF_DAMAGE = eObstacleFlags::eId2("damage");

TEST(FlexibleFlags, FlagsReadByNameJoinTheLoadTimeOnes)
{
    // "damage" already holds bit 0 from loading; "water" takes bit 1 on its first reading and
    // finds it again on the second: 1 + 2 = 3.
    eObstacleFlags blockers;
    for (const char* name : {"water", "damage", "water"})
        blockers.Flag(eObstacleFlags::eId2(name), true);
    EXPECT_EQ(OF_DAMAGE, 0);
    EXPECT_EQ(blockers.Bits(), 3u);
    EXPECT_EQ(eObstacleFlags::eDef::Get().Names(), (strings{"damage", "water"}));
}

}  // namespace
