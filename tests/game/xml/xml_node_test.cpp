/*
 * Exercises DXML::Node in memory, without reading or writing files: typed names, child and
 * attribute look-ups, adding and detaching children, copying and clearing. Look-ups come in kinds
 * that differ on a miss: some return null or -1, some throw with a message naming the node and the
 * operation, and one answers with a shared empty node. Nodes own their children, so the tests that
 * move a node between a tree and a unique_ptr depend on the order of release and add.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"
#include "tests/game/xml/xml_fixture.h"

namespace {

using DXML::Node;
using xmlTest::Thrown;

TEST(XmlNode, TypePrefixesAreScannedInCodeOrder)
{
    // A name without a known prefix gets type 4 and stays whole, as with "unit". The prefix needs
    // its underscore ("i" alone is a plain name) and its exact case ("I_hp" is not split). "r_"
    // shows that the part after the prefix may be empty.
    struct Case {
        const char* name;
        int type;
        const char* bare;
    } cases[] = {
        {"ip2_pos", 5, "pos"}, {"i_hp", 0, "hp"},   {"sz_box", 10, "box"}, {"s_kind", 2, "kind"},
        {"p3_at", 7, "at"},    {"c_tint", 8, "tint"}, {"unit", 4, "unit"}, {"i", 4, "i"},
        {"I_hp", 4, "I_hp"},   {"r_", 11, ""},
    };
    for (const Case& c : cases) {
        // No case expects -2, so a call that left the type unset would fail the comparison.
        int type = -2;
        string bare;
        DXML::SplitTypedName(c.name, type, bare);
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(bare, c.bare) << c.name;
    }
    EXPECT_EQ(DXML::GetTypeFromPrefix(nullptr, 3), 4);
    // With a length of 0 the prefix is not looked at, and the answer is the same type 4 that null
    // gets.
    EXPECT_EQ(DXML::GetTypeFromPrefix("i_x", 0), 4);
    EXPECT_STREQ(DXML::GetValueTypeName(-1), "<undefined>");
    // 12 lies just past 11, the highest type in the table above.
    EXPECT_STREQ(DXML::GetValueTypeName(12), "<invalid type>");
    EXPECT_STREQ(DXML::GetValueTypeName(9), "ByteArray");
    EXPECT_STREQ(DXML::GetValueParsingData(8)->components[3].name, "a");
}

TEST(XmlNode, ChildLookUpsAnswerTheFirstExactMatch)
{
    Node root("Root");
    Node& first = root.AddNode("Unit");
    first.AddInt("n", 1);
    root.AddNode("Unit").AddInt("n", 2);
    EXPECT_EQ(root.GetNodeCount(), 2);
    // Addresses are compared, since both children have the same name and equal names would prove
    // nothing. GetOrAddNode finds the first one too and adds no third.
    EXPECT_EQ(&root.GetNode("Unit"), &first);
    EXPECT_EQ(&root.GetOrAddNode("Unit"), &first);
    EXPECT_FALSE(root.HasNode("unit"));
    EXPECT_EQ(root.FindNode("unit"), nullptr);
    EXPECT_EQ(root.FindNodeIndex(""), -1);
    // The index equals the count, so it is one past the end. FindNode answers null there, while
    // GetNode with a bad index throws.
    EXPECT_EQ(root.FindNode(2), nullptr);
    EXPECT_EQ(&root.GetNode(1), root.FindNode(1));
    EXPECT_EQ(first.GetParent(), &root);
}

TEST(XmlNode, AMissingChildIsTheSharedEmptyNodeClearedAtEveryUse)
{
    Node root("Root");
    // The by-name GetNode does not throw on a miss. What is written into its answer is lost at the
    // next miss, so nothing should be stored through this reference.
    Node& missing = root.GetNode("Nothing");
    EXPECT_EQ(missing.GetName(), "Empty");
    missing.AddNode("Stray");
    missing.AddInt("i", 1);
    missing.SetOrAddAttr("a", "b");
    Node& again = root.GetNode("Other");
    EXPECT_EQ(&again, &missing);
    EXPECT_EQ(again.GetNodeCount(), 0);
    EXPECT_EQ(again.ValueCount(), 0);
    EXPECT_EQ(again.GetAttrCount(), 0);
}

TEST(XmlNode, ErrorsNameTheNodeTheOperationAndTheItem)
{
    Node root("Root");
    // The same call is tried with no child and with one, because the message carries the count as
    // well as the index.
    EXPECT_EQ(Thrown<DXML::EInvalidArgument>([&] { root.GetNode(5); }),
              "DXML::Node(Root)->GetNode(): Invalid index 5 (container.count=0)");
    root.AddNode("A");
    EXPECT_EQ(Thrown<DXML::EInvalidArgument>([&] { root.GetNode(-1); }),
              "DXML::Node(Root)->GetNode(): Invalid index -1 (container.count=1)");
    EXPECT_EQ(Thrown<DXML::EInvalidArgument>([&] { root.GetExistingNode(""); }),
              "DXML::Node(Root)->GetExistingNode(): node name must be non-empty string");
    EXPECT_EQ(Thrown<DXML::ENodeNotFound>([&] { root.GetExistingNode("B"); }),
              "DXML::Node(Root)->GetExistingNode(): cannot find node 'B'");
    EXPECT_EQ(Thrown<DXML::EInvalidArgument>([&] { root.AddNode(""); }),
              "DXML::Node(Root)->AddNode(): node name must be non-empty string");
    // The cast picks the overload that takes a C string. A null name is treated like an empty one.
    EXPECT_EQ(Thrown<DXML::EInvalidArgument>([&] { root.GetOrAddNode(static_cast<const char*>(nullptr)); }),
              "DXML::Node(Root)->GetOrAddNode(): node name must be non-empty string");
    EXPECT_EQ(Thrown<DXML::ESyntaxError>([] { Node nameless(""); }),
              "DXML::Node - non-empty name expected while create node");
    // The exception is built by hand, because a failed CheckName ends the process instead of
    // throwing.
    EXPECT_EQ(DXML::ENodeNameCheckFailed(root, "Other").what(),
              std::string("DXML::Node(Root): node name is 'Root' but 'Other' required"));
    // Only the valid AddNode("A") left a child; the refused calls added nothing.
    EXPECT_EQ(root.GetNodeCount(), 1);
}

TEST(XmlNode, AttributeSearchTellsCaseByTheFlag)
{
    Node root("Root");
    root.AddNode("Plain").SetOrAddAttr("id", "Knight");
    Node& archer = root.AddNode("Unit");
    archer.AddAttrString("id", "Footman");
    archer.AddAttrString("id", "ARCHER"); // a second attribute of the name matches too
    // With the flag false, "Archer" matches "ARCHER", and it does so through the second id
    // attribute, the first being "Footman". With the flag true the same search fails.
    EXPECT_EQ(&root.FindExistingNode("id", "Archer", false), &archer);
    EXPECT_EQ(Thrown<DXML::ENodeNotFound>([&] { root.FindExistingNode("id", "Archer", true); }),
              "DXML::Node(Root)->FindExistingNode(): cannot find node 'with [id]=[Archer]'");
    EXPECT_EQ(root.FindNodeIndexWithAttr("id", "ARCHER", true), 1);
    // An empty attribute name or a null value is answered with -1 and not with an exception.
    EXPECT_EQ(root.FindNodeIndexWithAttr("", "ARCHER", true), -1);
    EXPECT_EQ(root.FindNodeIndexWithAttr("id", nullptr, true), -1);
}

TEST(XmlNode, AddingANodeRefusesWhatWouldBreakTheTree)
{
    Node root("Root");
    Node& child = root.AddNode("Child");
    Node& grandchild = child.AddNode("Grandchild");
    // A refused add returns false and leaves both counts as they were, which the two checks after
    // this group confirm.
    EXPECT_FALSE(root.AddNode(&child));      // already a child
    EXPECT_FALSE(root.AddNode(&grandchild)); // has a parent
    EXPECT_FALSE(child.AddNode(&child));     // itself
    EXPECT_FALSE(grandchild.AddNode(&root)); // an ancestor
    EXPECT_FALSE(root.AddNode(&Node::Empty()));
    EXPECT_FALSE(root.AddNode(static_cast<Node*>(nullptr)));
    EXPECT_EQ(root.GetNodeCount(), 1);
    EXPECT_EQ(child.GetNodeCount(), 1);

    auto loose = std::make_unique<Node>("Loose");
    // On success the parent owns the node, so the unique_ptr gives it up only afterwards. If the
    // add failed, the assertion would leave the test with the pointer still owning the node.
    ASSERT_TRUE(grandchild.AddNode(loose.get()));
    loose.release();
    EXPECT_EQ(grandchild.GetNode(0).GetName(), "Loose");

    ASSERT_TRUE(root.DetachNode("Child"));
    // Detaching does not destroy the node: the reference taken at the start is still good, and the
    // caller now has to own it. The later add hands it back to the root.
    std::unique_ptr<Node> detached(&child);
    EXPECT_EQ(detached->GetParent(), nullptr);
    EXPECT_EQ(root.GetNodeCount(), 0);
    EXPECT_TRUE(root.AddNode(detached.release()));
    // The grandchild is in the tree, but RemoveNode takes direct children only.
    EXPECT_FALSE(root.RemoveNode(&grandchild));
    EXPECT_TRUE(root.RemoveNode(&root.GetNode(0)));
    EXPECT_EQ(root.GetNodeCount(), 0);
}

TEST(XmlNode, CopiesAreDeepAndClearKeepsTheName)
{
    Node root("Root");
    root.SetOrAddAttr("a", "1");
    root.AddString("s", "text");
    root.AddNode("Child").AddByteArray("bytes", DXML::ByteArray{1, 2, 3});
    Node copy(root);
    // The source is changed after the copy was made, so a copy that shared its children would lose
    // the bytes checked below.
    root.GetNode("Child").Clear();
    EXPECT_EQ(copy.GetAttrString(0), "1");
    EXPECT_EQ(copy.GetString("s"), "text");
    EXPECT_EQ(copy.GetNode("Child").GetByteArray(0), (DXML::ByteArray{1, 2, 3}));
    // The copied child must point to the new root and not to the one it was copied from.
    EXPECT_EQ(copy.GetNode("Child").GetParent(), &copy);
    copy.Clear();
    EXPECT_EQ(copy.GetName(), "Root");
    EXPECT_EQ(copy.GetNodeCount() + copy.ValueCount() + copy.GetAttrCount(), 0);
}

TEST(XmlNodeDeathTest, ACheckOfTheWrongNameStopsTheProgram)
{
    // In this style the test program is started again for the death check, rather than going on
    // from a fork of the running process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Node root("Root");
    EXPECT_TRUE(root.CheckName("Root"));
    EXPECT_FALSE(root.IsName(nullptr));
    // A wrong name makes the process exit with code 1. The check runs in a child process, so the
    // tests go on, and the empty pattern accepts whatever was printed.
    EXPECT_EXIT(root.CheckName("Other"), testing::ExitedWithCode(1), "");
}

} // namespace
