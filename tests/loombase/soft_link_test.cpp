#include "loombase/soft_link.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct eBase {
    virtual ~eBase() = default;
    int pad = 0;
};

// Soft-linkable as a second base, so that its address differs from the
// object's.
struct eUnit : eBase, eSoftLinkable {
    int hp = 10;
};

TEST(SoftLink, LinksBecomeNullWhenTheTargetGoes)
{
    auto unit = std::make_unique<eUnit>();
    eSoftLink<eUnit> a(unit.get()), b, c;
    b = unit.get();
    c = a;
    EXPECT_EQ(a.Get(), unit.get());
    EXPECT_EQ(c->hp, 10);
    unit.reset();
    for (const eSoftLink<eUnit>* link : {&a, &b, &c})
        EXPECT_EQ(link->Get(), nullptr);
}

TEST(SoftLink, RepointingAndDestroyingALinkLeaveTheOldList)
{
    eUnit first, second;
    {
        eSoftLink<eUnit> link(&first);
        eSoftLink<eUnit> other(&first);
        link = &second;
        EXPECT_EQ(link.Get(), &second);
        link = nullptr;
        EXPECT_EQ(link.Get(), nullptr);
        link = &second;
    }
    // Neither object holds a dangling link: destroying them touches none.
    eSoftLink<eUnit> late(&first);
    EXPECT_EQ(late.Get(), &first);
}

TEST(SoftLink, RemoveLinkNullsALinkThatIsNotInTheList)
{
    eUnit owner, stranger;
    eSoftLink<eUnit> link(&owner);
    stranger.RemoveLink(&link);
    EXPECT_EQ(link.Get(), nullptr);
    // The owner still lists it until the owner is unhooked from it.
    owner.RemoveLink(&link);
    eSoftLink<eUnit> after(&owner);
    EXPECT_EQ(after.Get(), &owner);
}

TEST(SoftLink, CopiedTargetHasNoLinks)
{
    auto original = std::make_unique<eUnit>();
    eSoftLink<eUnit> link(original.get());
    {
        eUnit copy(*original);
        copy = *original;
    }
    EXPECT_EQ(link.Get(), original.get());
    original.reset();
    EXPECT_EQ(link.Get(), nullptr);
}

}  // namespace
