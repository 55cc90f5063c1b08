#include "base/registry.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/throwing_handler.h"

namespace {

// Every test starts and ends with an empty tree.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { eRegistry(true).Clear(); }
    void TearDown() override { eRegistry(true).Clear(); }

    static string Names(const eRegistry& node)
    {
        string names;
        for (auto it = node.begin(); it != node.end(); ++it)
            names += (names.empty() ? "" : ",") + it->Name() + "=" + it->Value();
        return names;
    }

    // A whole subtree: name=value, then the children in parentheses.
    static string Tree(const eRegistry::eNode& node)
    {
        string text = node.name + "=" + node.value;
        string children;
        for (const auto& child : node.children)
            children += (children.empty() ? "" : ",") + Tree(*child);
        return children.empty() ? text : text + "(" + children + ")";
    }

    static string Tree(const char* key) { return Tree(*eRegistry(key).Reader()); }

    // s = top, with a = 1 and b = 2, which holds c = 3.
    static void MakeSource()
    {
        eRegistry("s") = "top";
        eRegistry("s/a") = 1;
        eRegistry("s/b") = 2;
        eRegistry("s/b/c") = 3;
    }
};

TEST_F(RegistryTest, PathsAreReadBackWithoutRegardToCase)
{
    eRegistry("Game/Speed") = 5;
    EXPECT_TRUE(eRegistry("game").Exist());
    EXPECT_EQ(int(eRegistry("game/SPEED")), 5);
    EXPECT_EQ(eRegistry("GAME/speed").Name(), "Speed");
    EXPECT_TRUE(eRegistry("game/speed") == eRegistry("Game/Speed"));
    EXPECT_EQ(eRegistry("game").size(), 1);
}

TEST_F(RegistryTest, ValuesConvert)
{
    struct Case {
        const char* text;
        int asInt;
        bool asBool;
    };
    const Case cases[] = {{"0x1F", 31, false}, {"0X1f", 31, false}, {"12abc", 12, true}, {"0", 0, false},
                          {"", 0, false},     {"00", 0, false},   {"no", 0, true},     {"-3", -3, true}};
    eRegistry value("value");
    for (const Case& c : cases) {
        value = c.text;
        EXPECT_EQ(int(value), c.asInt) << c.text;
        EXPECT_EQ(bool(value), c.asBool) << c.text;
    }
    value = 2.5f;
    EXPECT_EQ(value.Value(), "2.5");
    EXPECT_FLOAT_EQ(float(value), 2.5f);
    value = true;
    EXPECT_EQ(value.Value(), "1");
    value = -12;
    EXPECT_STREQ(static_cast<const char*>(value), "-12");
    value = static_cast<const char*>(nullptr);
    EXPECT_EQ(value.Value(), "");
}

TEST_F(RegistryTest, ErrorsNameTheirPlace)
{
    eRegistry("a") = 1;
    struct Case {
        const char* what;
        std::function<void()> run;
        const char* text;
    };
    const Case cases[] = {
        {"empty key", [] { eRegistry empty{string()}; }, "registry key is empty (registry, 53)\n"},
        {"missing", [] { eRegistry("nope/x").Value(); }, "Registry node 'nope/x' not found (registry, 96)\n"},
        {"missing parent", [] { eRegistry("nope")["x"]; }, "Registry node 'nope' not found (registry, 96)\n"},
        {"doubled slash", [] { eRegistry("b//c") = 1; },
         "creating registry node with empty name (registry_node, 85)\n"},
        {"trailing slash", [] { eRegistry("a/"); }, "looking for registry node with empty name (registry_node, 40)\n"},
        {"empty child", [] { eRegistry(true).Writer()->GetChild(""); },
         "looking for registry node with empty name (registry_node, 55)\n"},
        {"create empty child", [] { eRegistry(true).Writer()->CreateChild("", true); },
         "creating registry node with empty name (registry_node, 70)\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(xTest::ErrorTextOf(c.run), c.text) << c.what;
}

TEST_F(RegistryTest, IndexedAccessors)
{
    eRegistry list("list");
    list.Create();
    for (const char* name : {"one", "two", "three"})
        list[name] = name;
    EXPECT_EQ(list[1].Value(), "two");
    EXPECT_EQ(list[2].Name(), "three");
    for (int index : {-1, 3, 7}) {
        eRegistry outside = list[index];
        EXPECT_FALSE(outside.Exist()) << index;
        EXPECT_EQ(xTest::ErrorTextOf([&] { outside = 1; }), "Can't write to indexed node (registry, 106)\n");
    }
    EXPECT_FALSE(eRegistry("nope")[0].Exist());
    // An indexed accessor knows its path: children below it can be created.
    eRegistry second = list[1];
    second["deep"] = 4;
    EXPECT_EQ(int(eRegistry("list/two/deep")), 4);
}

TEST_F(RegistryTest, IterationWalksChildrenInOrderOfCreation)
{
    eRegistry node("node");
    node.Create();
    EXPECT_TRUE(node.begin() == node.end());
    EXPECT_TRUE(node.empty());
    node["b"] = 2;
    node["a"] = 1;
    node.Writer()->CreateChild("B", false)->value = "3";  // a second child of that name
    EXPECT_EQ(Names(node), "b=2,a=1,B=3");
    EXPECT_EQ(int(node["b"]), 2);  // look-ups take the first
    node.Remove("B");
    EXPECT_EQ(Names(node), "a=1");
    node.Clear();
    EXPECT_TRUE(node.empty());
    EXPECT_TRUE(node.Exist());
}

TEST_F(RegistryTest, RootChildrenHavePlainPaths)
{
    eRegistry root(true);
    root["audio"] = 1;
    EXPECT_EQ(int(eRegistry("audio")), 1);
    eRegistry("video").Create();
    root["video"]["mode"] = 3;
    EXPECT_EQ(int(eRegistry("video/mode")), 3);
    EXPECT_EQ(root[1]["mode"].Value(), "3");
    EXPECT_EQ(Names(root), "audio=1,video=");
}

TEST_F(RegistryTest, DefaultNodeIsCopiedOnFirstAccess)
{
    eRegistry defaults("defaults/ui");
    defaults.Create();
    defaults["x"] = 1;
    defaults["y"] = 2;
    defaults = "value";

    eRegistry profile("profile/ui");
    profile.DefaultNode("defaults/ui");
    EXPECT_TRUE(profile.Exist());
    EXPECT_EQ(Names(eRegistry("profile/ui")), "x=1,y=2");
    EXPECT_EQ(eRegistry("profile/ui").Value(), "value");

    defaults["x"] = 10;
    defaults["z"] = 3;
    EXPECT_EQ(Names(profile), "x=1,y=2");

    // Children inherit the default path.
    eRegistry other("other");
    other.Create();
    other.DefaultNode("defaults");
    eRegistry child = other["ui"];
    EXPECT_EQ(child.DefaultNode(), "defaults/ui");
    EXPECT_EQ(Names(child), "x=10,y=2,z=3");

    // Without the default node there is nothing to copy.
    eRegistry lost("lost");
    lost.DefaultNode("nowhere");
    EXPECT_FALSE(lost.Exist());
    EXPECT_TRUE(lost.empty());
}

TEST_F(RegistryTest, CopyToKeepsOrClearsTheTarget)
{
    eRegistry source("source");
    source.Create();
    source["a"] = 1;
    source["B"] = 2;
    for (bool clear : {false, true}) {
        eRegistry target("target");
        target.Create().Clear();
        target["b"] = 20;
        target["c"] = 30;
        target["b"]["deep"] = 5;
        source.CopyTo(target, clear);
        EXPECT_EQ(Names(target), clear ? "a=1,B=2" : "B=2,c=30,a=1") << clear;
        EXPECT_EQ(eRegistry("target/b").Exist(), true);
        EXPECT_EQ(eRegistry("target/b")["deep"].Exist(), !clear);
    }
    eRegistry missing("missing");
    eRegistry target("untouched");
    missing.CopyTo(target, true);
    EXPECT_FALSE(eRegistry("untouched").Exist());
}

TEST_F(RegistryTest, CopyToOverlappingNodesCopiesTheSourceAsItWas)
{
    struct Case {
        const char* source;
        const char* target;
        bool clear;
        const char* tree;
    };
    const Case cases[] = {
        {"s", "s", false, "s=top(a=1,b=2(c=3))"},
        {"s", "s", true, "s=top(a=1,b=2(c=3))"},
        {"s", "s/b", false, "s=top(a=1,b=top(c=3,a=1,b=2(c=3)))"},
        {"s", "s/b", true, "s=top(a=1,b=top(a=1,b=2(c=3)))"},
        {"s", "s/b/c", true, "s=top(a=1,b=2(c=top(a=1,b=2(c=3))))"},
        {"s/b", "s", false, "s=2(a=1,b=2(c=3),c=3)"},
        {"s/b", "s", true, "s=2(c=3)"},
    };
    for (const Case& c : cases) {
        eRegistry(true).Clear();
        MakeSource();
        eRegistry target(c.target);
        eRegistry(c.source).CopyTo(target, c.clear);
        EXPECT_EQ(Tree("s"), c.tree) << c.source << " onto " << c.target << (c.clear ? " clearing" : "");
    }
}

TEST_F(RegistryTest, DefaultNodeAboveOrBelowItsAccessor)
{
    MakeSource();
    eRegistry below("s/n");
    below.DefaultNode("s");
    EXPECT_TRUE(below.Exist());
    EXPECT_EQ(Tree("s"), "s=top(a=1,b=2(c=3),n=top(a=1,b=2(c=3),n=))");

    eRegistry(true).Clear();
    eRegistry above("s");  // made while s is missing
    MakeSource();
    above.DefaultNode("s/b");
    EXPECT_TRUE(above.Exist());
    EXPECT_EQ(Tree("s"), "s=2(a=1,b=2(c=3),c=3)");
}

}  // namespace
