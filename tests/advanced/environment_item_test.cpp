// Environment items: registration by path, owned and registered children.
#include <gtest/gtest.h>

#include "advanced/environment_item.h"

namespace {

// An item that registers others under itself.
struct eOwnerItem : eEnvironmentItem {
    using eEnvironmentItem::Env_Register;
};

// The last part of a path becomes the item's name and the part before it selects the parent, so
// "env_test_a" must be registered before "env_test_a/b" for b to hang under this a.
TEST(EnvironmentItem, APathNamesTheItemAndHangsItUnderItsParent)
{
    eEnvironmentItem a, b;
    a.Env_Register("env_test_a");
    b.Env_Register("env_test_a/b");
    EXPECT_EQ(a.Parent(), eEnvironmentItem::Root());
    EXPECT_EQ(eEnvironmentItem::Root()->Find("env_test_a"), &a);
    EXPECT_EQ(b.Name(), "b");
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(a.Find("b"), &b);
    EXPECT_FALSE(b.Owned());
}

TEST(EnvironmentItem, ADestroyedItemLeavesItsParent)
{
    eEnvironmentItem a;
    a.Env_Register("env_test_a");
    {
        eEnvironmentItem b;
        b.Env_Register("env_test_a/b");
        EXPECT_EQ(a.Size(), 1);
    }
    // Leaving the inner scope destroys b, which must take itself out of a's list, or a would keep
    // a pointer to a dead object.
    EXPECT_EQ(a.Size(), 0);
    EXPECT_EQ(a.Find("b"), nullptr);
}

TEST(EnvironmentItem, AMissingLeadingPartIsMadeAsAnOwnedItem)
{
    eEnvironmentItem* root = eEnvironmentItem::Root();
    // The root is shared by the whole process, so the test compares its size with the one found at
    // the start, not with a fixed number.
    const int before = root->Size();
    {
        eEnvironmentItem c;
        c.Env_Register("env_test_missing/c");
        auto* made = root->Find("env_test_missing");
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(made->Owned());
        EXPECT_EQ(c.Parent(), made);
        // Deleting the made item lets the registered one go, alive.
        root->Items().erase(root->Items().begin() + root->Item_Find("env_test_missing"));
        // From here made is a dangling pointer. c lives on the stack and is not owned, so it must
        // be detached, not deleted.
        root->Item_Delete(made);
        EXPECT_EQ(c.Parent(), nullptr);
    }
    EXPECT_EQ(root->Size(), before);
}

TEST(EnvironmentItem, OwnedChildrenAreDeletedAndRegisteredOnesLetGo)
{
    eOwnerItem parent;
    // Item_Get makes the missing child on the heap and the parent owns it, in contrast to items
    // that register themselves.
    auto* owned = static_cast<eEnvironmentItem*>(parent.Item_Get("made"));
    ASSERT_NE(owned, nullptr);
    EXPECT_TRUE(owned->Owned());
    EXPECT_EQ(owned->Parent(), &parent);
    EXPECT_EQ(owned->Name(), "made");

    // A grandchild registered under the owned child shows when that one is
    // destroyed: it is let go.
    eOwnerItem grandchild;
    grandchild.Env_Register("g", owned);
    eOwnerItem registered;
    registered.Env_Register("kept", &parent);
    EXPECT_EQ(parent.Size(), 2);

    // After this, owned points to a deleted object, so the checks go through grandchild and
    // registered, which are still alive.
    parent.Clear();
    EXPECT_EQ(parent.Size(), 0);
    EXPECT_EQ(grandchild.Parent(), nullptr);
    EXPECT_EQ(registered.Parent(), nullptr);
    EXPECT_EQ(registered.Name(), "kept");
}

TEST(EnvironmentItem, ARegisteredItemOutlivingItsParentIsSafe)
{
    // Declared outside the inner scope so that the parent dies first; the child's own destructor
    // then has no parent to leave.
    eOwnerItem child;
    {
        eOwnerItem parent;
        child.Env_Register("c", &parent);
    }
    EXPECT_EQ(child.Parent(), nullptr);
}

TEST(EnvironmentItem, RegisteringAgainMovesTheItemWithItsChildren)
{
    eOwnerItem first, second, item, child;
    item.Env_Register("item", &first);
    child.Env_Register("child", &item);
    // Registering under a new parent first takes the item out of the old one. The name changes
    // with it, while the item's own children stay attached.
    item.Env_Register("moved", &second);
    EXPECT_EQ(first.Size(), 0);
    EXPECT_EQ(second.Find("moved"), &item);
    EXPECT_EQ(item.Find("child"), &child);
}

}  // namespace
