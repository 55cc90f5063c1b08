// Child look-ups of registry nodes, small and large: a node with many
// children finds them through its index, which must answer exactly as the
// one-by-one search does (any ASCII spelling, the first of equal names,
// nothing after a removal).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/registry.h"

namespace {

using eNode = eRegistry::eNode;

string Numbered(const char* prefix, int i) { return string(prefix) + std::to_string(i).c_str(); }

// A node with count children "Child_0".. in order, each valued with its
// position.
std::unique_ptr<eNode> Filled(int count)
{
    auto node = std::make_unique<eNode>("parent");
    for (int i = 0; i < count; ++i)
        node->CreateChild(Numbered("Child_", i), true)->value = std::to_string(i).c_str();
    return node;
}

string Order(const eNode& node)
{
    string names;
    for (const auto& child : node.children)
        names += (names.empty() ? "" : ",") + child->name;
    return names;
}

class RegistryIndexTest : public ::testing::TestWithParam<int> {};

TEST_P(RegistryIndexTest, FindsEveryChildByAnySpelling)
{
    const int count = GetParam();
    auto node = Filled(count);
    node->CreateChild("ABCDEFGHIJKLMNOPQRSTUVWXYZ@[`{", false)->value = "letters";
    ASSERT_EQ(int(node->children.size()), count + 1);
    for (int i = 0; i < count; ++i) {
        const eNode* child = node->GetChild(Numbered("cHILD_", i));
        ASSERT_NE(child, nullptr) << i;
        EXPECT_EQ(child->value, std::to_string(i).c_str());
    }
    ASSERT_NE(node->GetChild("abcdefghijklmnopqrstuvwxyz@[`{"), nullptr);
    EXPECT_EQ(node->GetChild("abcdefghijklmnopqrstuvwxyz@[`{")->value, "letters");
    // Only ASCII letters fold: '@' is not '`', '[' is not '{', and bytes
    // above 127 stay apart.
    EXPECT_EQ(node->GetChild("abcdefghijklmnopqrstuvwxyz`{`{"), nullptr);
    EXPECT_EQ(node->GetChild("abcdefghijklmnopqrstuvwxyz@[@["), nullptr);
    node->CreateChild("\xC4hre", false);
    EXPECT_EQ(node->GetChild("\xE4hre"), nullptr);
    EXPECT_NE(node->GetChild("\xC4HRE"), nullptr);
    EXPECT_EQ(node->GetChild(Numbered("Child_", count)), nullptr);
    EXPECT_EQ(node->GetChild("Child_"), nullptr);
}

TEST_P(RegistryIndexTest, EqualNamesAnswerTheFirstUntilAllAreRemoved)
{
    const int count = GetParam();
    auto node = Filled(count);
    node->CreateChild("twin", false)->value = "first";
    node->CreateChild("TWIN", false)->value = "second";
    EXPECT_EQ(node->GetChild("Twin")->value, "first");
    EXPECT_EQ(node->CreateChild("twin", true)->value, "first");

    node->RemoveChild("tWiN");
    EXPECT_EQ(node->GetChild("twin"), nullptr);
    EXPECT_EQ(int(node->children.size()), count);
    if (count > 0) {
        node->RemoveChild("child_0");
        EXPECT_EQ(node->GetChild("Child_0"), nullptr);
    }
    for (int i = 1; i < count; ++i)
        ASSERT_EQ(node->GetChild(Numbered("Child_", i))->value, std::to_string(i).c_str()) << i;

    // A name made again after its removal is a new child at the end.
    node->CreateChild("twin", true)->value = "again";
    EXPECT_EQ(node->GetChild("TWIN")->value, "again");
    EXPECT_EQ(node->children.back()->name, "twin");
}

TEST_P(RegistryIndexTest, CopiesAndClearedNodesLookUpTheirOwnChildren)
{
    const int count = GetParam();
    auto source = Filled(count);
    eNode target("target");
    target.CreateChild("Child_1", false)->value = "kept place";
    target.CreateChild("extra", false);
    source->CopyTo(&target, false);
    // The matched child keeps its place and takes the source's value; the
    // others are appended in the source's order.
    string expected = "Child_1,extra";
    for (int i = 0; i < count; ++i)
        if (i != 1)
            expected += "," + Numbered("Child_", i);
    EXPECT_EQ(Order(target), expected);
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(target.GetChild(Numbered("child_", i))->value, std::to_string(i).c_str()) << i;

    // Copying a node onto itself works from a snapshot of it.
    source->CopyTo(source.get(), true);
    EXPECT_EQ(int(source->children.size()), count);
    for (int i = 0; i < count; ++i)
        ASSERT_NE(source->GetChild(Numbered("CHILD_", i)), nullptr) << i;

    target.Clear();
    EXPECT_TRUE(target.children.empty());
    EXPECT_EQ(target.GetChild("Child_1"), nullptr);
    EXPECT_EQ(target.GetChild("extra"), nullptr);
}

TEST_P(RegistryIndexTest, ChildrenAddedToTheListDirectlyAreFound)
{
    const int count = GetParam();
    auto node = Filled(count);
    node->children.push_back(std::make_unique<eNode>("Outsider"));
    EXPECT_EQ(node->GetChild("outsider"), node->children.back().get());
    // Made through the node again, the index catches up with the list.
    node->CreateChild("later", false);
    EXPECT_EQ(node->GetChild("OUTSIDER"), node->children[size_t(count)].get());
    EXPECT_EQ(node->GetChild("Later"), node->children.back().get());
}

// Names of every length up to five words, so that every way the index reads
// the bytes past the last whole word is taken, each found by its other-case
// spelling and told apart from a name one byte different.
TEST(RegistryIndex, NamesOfEveryLengthAreFoundByAnySpelling)
{
    eNode node("parent");
    string name;
    for (int length = 1; length <= 40; ++length) {
        name += char(length % 2 ? 'a' + length % 26 : 'A' + length % 26);
        node.CreateChild(name, false)->value = std::to_string(length).c_str();
    }
    string other;
    for (int length = 1; length <= 40; ++length) {
        other += char(length % 2 ? 'A' + length % 26 : 'a' + length % 26);
        const eNode* child = node.GetChild(other);
        ASSERT_NE(child, nullptr) << length;
        EXPECT_EQ(child->value, std::to_string(length).c_str());
        string last = other;
        last.back() = '_';
        EXPECT_EQ(node.GetChild(last), nullptr) << length;
        string first = other;
        first.front() = '_';
        EXPECT_EQ(node.GetChild(first), nullptr) << length;
    }
}

// Below, at and above the size where a node starts indexing its children.
INSTANTIATE_TEST_SUITE_P(Sizes, RegistryIndexTest, ::testing::Values(0, 3, 7, 8, 9, 300));

}  // namespace
