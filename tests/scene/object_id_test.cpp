/*
 * Checks ids of several widths, each family having its own value that means none: a default id and
 * a reset one hold that value, and any other value is valid.
 */
#include "scene/object_id.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using eEntityId = eObjectId<unsigned short, 65535, 1>;
using eActorId = eObjectId<unsigned short, 0, 0>;
using ePlayerId = eObjectId<unsigned char, 255, 0>;
using eWideId = eObjectId<uint32_t, -1, 0>;

TEST(ObjectId, StartsAsNoneOfItsFamily)
{
    EXPECT_EQ(eEntityId().Get(), 0xFFFF);
    EXPECT_EQ(eActorId().Get(), 0);
    EXPECT_EQ(ePlayerId().Get(), 255);
    // The -1 given for none reads back as 0xFFFFFFFF in the unsigned 32-bit type.
    EXPECT_EQ(eWideId().Get(), 0xFFFFFFFFu);
    EXPECT_TRUE(eEntityId().IsNone());
    EXPECT_FALSE(eActorId().IsValid());
    // 0 is a valid entity id but no actor.
    EXPECT_TRUE(eEntityId(0).IsValid());
    EXPECT_FALSE(eActorId(0).IsValid());
    EXPECT_TRUE(ePlayerId(17).IsValid());
}

TEST(ObjectId, ComparesAndResets)
{
    ePlayerId a(3), b(4);
    EXPECT_LT(a, b);
    EXPECT_EQ(a, ePlayerId(3));
    EXPECT_EQ(a, 3);
    // Reset brings b from 4 back to 255, the value of a default id.
    b.Reset();
    EXPECT_EQ(b, ePlayerId());
    // An id takes no more room than its underlying integer.
    static_assert(sizeof(eEntityId) == 2 && sizeof(ePlayerId) == 1 && sizeof(eWideId) == 4);
}

}  // namespace
