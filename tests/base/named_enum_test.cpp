/*
 * Checks lookups in a table of names and values, by value, by name and through the table tied to
 * an enumeration.
 */
#include "base/named_enum.h"

#include <gtest/gtest.h>

using xEnumWithNames::eItem;
using xEnumWithNames::Find;

namespace {

enum class eSide { FRONT, TOP, LEFT };

// The entry with a null name ends the table. Value 1 has two names: both are found by name, but
// the value gives "top", which comes first.
const eItem Sides[] = {{"front", 0}, {"top", 1}, {"Left", 2}, {"upper", 1}, {nullptr, 0}};

}  // namespace

template <>
const eItem* xEnumWithNames::eDef<eSide>::Get()
{
    return Sides;
}

TEST(NamedEnum, FindByValueTakesTheFirst)
{
    ASSERT_NE(Find(Sides, 1), nullptr);
    EXPECT_STREQ(Find(Sides, 1)->name, "top");
    EXPECT_STREQ(Find(Sides, 2)->name, "Left");
    EXPECT_EQ(Find(Sides, 7), nullptr);
    EXPECT_EQ(Find(static_cast<const eItem*>(nullptr), 0), nullptr);
}

TEST(NamedEnum, FindByNameIgnoresCase)
{
    const struct {
        const char* name;
        const char* found;
    } cases[] = {
        {"top", "top"}, {"TOP", "top"}, {"left", "Left"}, {"UPPER", "upper"},
        {"lef", nullptr}, {"lefts", nullptr}, {"", nullptr}, {nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const eItem* item = Find(Sides, c.name);
        // EXPECT_STREQ takes two null pointers as equal, which covers the names that are not
        // found.
        EXPECT_STREQ(item ? item->name : nullptr, c.found) << (c.name ? c.name : "null");
    }
}

TEST(NamedEnum, TableOfAnEnumeration)
{
    const eItem* item = Find(xEnumWithNames::eDef<eSide>::Get(), "left");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(static_cast<eSide>(item->value), eSide::LEFT);
}
