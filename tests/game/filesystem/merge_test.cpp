#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/filesystem/filesystem_merge.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"

namespace {

std::vector<std::string> AttrTexts(const DXML::Node& node)
{
    std::vector<std::string> texts;
    for (const DXML::Attribute& attribute : node.Attributes())
        texts.push_back(attribute.name + "=" + attribute.value);
    return texts;
}

// The merge one item at a time through the node's own by-name calls: the
// first attribute or value of the name is set, else one is appended.
void MergeOneByOne(DXML::Node& destination, const DXML::Node& source)
{
    for (const DXML::Attribute& attribute : source.Attributes())
        destination.SetOrAddAttr(attribute.name.c_str(), attribute.value);
    for (const DXML::Value& value : source.Values())
        destination.SetValue(value);
    for (int i = 0; i < source.GetNodeCount(); ++i)
        destination.AddNode(new DXML::Node(source.GetNode(i)));
}

// A node of items named from a small pool, so that names repeat within it
// and meet the other node's: a name that differs only in case, one holding
// a zero byte and, for values, the empty name. A value's type follows its
// name, but for the clash asked for at one place.
std::unique_ptr<DXML::Node> PoolNode(unsigned seed, int items, int clashAt = -1)
{
    static const std::string pool[] = {"hp", "HP", "mana", std::string("hp\0x", 4), "speed", "armor", "", "gold"};
    std::mt19937 random(seed);
    auto node = std::make_unique<DXML::Node>("Root");
    for (int i = 0; i < items; ++i) {
        const std::string& name = pool[random() % std::size(pool)];
        const std::string text = std::to_string(seed) + "." + std::to_string(i);
        if (!name.empty())
            node->AddAttrString(name, text);
        DXML::Value value;
        value.SetName(name);
        if ((name.size() % 2 == 0) != (i == clashAt))
            value.SetInt(int32_t(i));
        else
            value.SetString(text);
        node->SetValue(-1, value);
    }
    node->AddNode("Child").AddInt("seed", int32_t(seed));
    return node;
}

TEST(MergeXMLNode, RepeatedNamesMergeAsOneAtATime)
{
    struct Case {
        const char* what;
        unsigned destination, source;
        int clashAt; // a source value whose type differs from the destination's
    };
    const Case cases[] = {
        {"repeats on both sides", 1, 2, -1},
        {"another mix", 7, 3, -1},
        {"a type clash halfway", 4, 5, 150},
    };
    for (const Case& c : cases) {
        std::unique_ptr<DXML::Node> merged = PoolNode(c.destination, 300), reference = PoolNode(c.destination, 300);
        const std::unique_ptr<DXML::Node> source = PoolNode(c.source, 300, c.clashAt);
        bool referenceThrew = false, mergeThrew = false;
        try {
            MergeOneByOne(*reference, *source);
        } catch (const DXML::EInvalidType&) {
            referenceThrew = true;
        }
        try {
            FileSystem::MergeXMLNode(*merged, *source);
        } catch (const DXML::EInvalidType&) {
            mergeThrew = true;
        }
        EXPECT_EQ(mergeThrew, referenceThrew) << c.what;
        EXPECT_EQ(mergeThrew, c.clashAt >= 0) << c.what;
        EXPECT_EQ(AttrTexts(*merged), AttrTexts(*reference)) << c.what;
        EXPECT_EQ(merged->Values(), reference->Values()) << c.what;
        ASSERT_EQ(merged->GetNodeCount(), reference->GetNodeCount()) << c.what;
        for (int i = 0; i < merged->GetNodeCount(); ++i)
            EXPECT_EQ(merged->GetNode(i).Values(), reference->GetNode(i).Values()) << c.what;
    }
}

TEST(MergeXMLNode, AnEmptyAttributeNameStopsTheMergeAsSettingItWould)
{
    DXML::Node destination("Root"), source("Root");
    destination.AddInt("kept", 1);
    source.AddAttrString("a", "1");
    source.AddAttrString(std::string("\0b", 2), "2");
    source.AddInt("kept", 2);
    try {
        FileSystem::MergeXMLNode(destination, source);
        ADD_FAILURE() << "no error";
    } catch (const DXML::EInvalidArgument& e) {
        EXPECT_STREQ(e.what(), "DXML::Node(Root)->SetOrAddAttr(): non-empty name expected while set attribute");
    }
    EXPECT_EQ(AttrTexts(destination), (std::vector<std::string>{"a=1"}));
    EXPECT_EQ(destination.GetInt("kept"), 1);
}

// Two versions of a root of many attributes and values: the second
// overrides the later half of the first's names (the first's own repeat of
// a name keeps its text) and appends as many new ones, in its order.
TEST(MergeXMLNode, ManyRootItemsKeepTheirOrderAndTakeTheLaterText)
{
    constexpr int kItems = 25000;
    DXML::Node destination("Root"), source("Root");
    for (int i = 0; i < kItems; ++i) {
        destination.AddAttrString("a" + std::to_string(i), "old" + std::to_string(i));
        destination.AddInt("v" + std::to_string(i), i);
    }
    destination.AddAttrString("a" + std::to_string(kItems - 1), "repeat");
    destination.AddInt("v" + std::to_string(kItems - 1), -1);
    for (int i = kItems / 2; i < kItems + kItems / 2; ++i) {
        source.AddAttrString("a" + std::to_string(i), "new" + std::to_string(i));
        source.AddInt("v" + std::to_string(i), -i);
    }

    FileSystem::MergeXMLNode(destination, source);
    ASSERT_EQ(destination.GetAttrCount(), kItems + 1 + kItems / 2);
    ASSERT_EQ(destination.ValueCount(), kItems + 1 + kItems / 2);
    for (int at = 0; at < destination.GetAttrCount(); ++at) {
        // The destination's items, its repeat, then the new names.
        const int i = at < kItems ? at : at == kItems ? kItems - 1 : at - 1;
        const bool overridden = at != kItems && i >= kItems / 2;
        const std::string text = at == kItems ? "repeat" : (overridden ? "new" : "old") + std::to_string(i);
        ASSERT_EQ(destination.GetAttrName(at), "a" + std::to_string(i)) << at;
        ASSERT_EQ(destination.GetAttrString(at), text) << at;
        ASSERT_EQ(destination.GetValueName(at), "v" + std::to_string(i)) << at;
        ASSERT_EQ(destination.GetInt(at), at == kItems ? -1 : overridden ? -i : i) << at;
    }
}

} // namespace
