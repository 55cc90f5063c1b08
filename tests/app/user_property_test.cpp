// User properties: names and paths, finding by path, command ids and
// running, the registry through copies, and the reflection levels of a
// property's path.
#include <gtest/gtest.h>

#include <vector>

#include "app/user_property.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/server.h"
#include "rix/service.h"

namespace {

using xUserProperty::eUserProperty;

TEST(UserProperty, GetNameIsTheLastComponent)
{
    struct eCase {
        const char* path;
        const char* name;
    };
    for (const eCase& test : {eCase{"a/b", "b"}, eCase{"a/", ""}, eCase{"", ""}, eCase{"a", "a"}})
        EXPECT_STREQ(xUserProperty::GetName(test.path), test.name) << test.path;
    const char* path = "x/y";
    EXPECT_EQ(xUserProperty::GetName(path), path + 2);
}

TEST(UserProperty, APathTextGivesItsNodesAndFolderFlag)
{
    struct eCase {
        const char* path;
        size_t nodes;
        bool folder;
    };
    for (const eCase& test : {eCase{"a/b", 2, false}, eCase{"a/b/", 2, true}, eCase{"", 0, true}}) {
        const eUserProperty property(xUserProperty::UPT_SCENE(), test.path, 7);
        EXPECT_EQ(property.Name().Size(), test.nodes) << test.path;
        EXPECT_EQ(property.Name().IsOpen(), test.folder) << test.path;
        for (size_t i = 0; i < property.Name().Size(); ++i)
            EXPECT_EQ(property.Name()[i].index, -1);
    }
}

TEST(UserProperty, FindMatchesPrefixesNodeByNode)
{
    eUserProperty property(xUserProperty::UPT_SCENE(), "a/b", 7);
    struct eCase {
        const char* path;
        bool matches;
    };
    for (const eCase& test : {eCase{"a", true}, eCase{"a/b/c", true}, eCase{"a/c", false}, eCase{"", true},
                              eCase{"A", false}}) {
        xUserProperty::ePFind find(test.path);
        EXPECT_EQ(find(property), test.matches) << test.path;
        EXPECT_EQ(find.result, test.matches ? &property : nullptr);
    }
    eUserProperty other(xUserProperty::UPT_SCENE(), "a/x", 7);
    xUserProperty::ePFind find("a");
    EXPECT_EQ(xUserProperty::Walk(xUserProperty::UPT_ALL(), 0, find, true), &property);
}

class eNotedProperty : public eUserProperty {
public:
    using eUserProperty::eUserProperty;
    void Process(int command) override { processed.push_back(command); }
    std::vector<int> processed;
};

TEST(UserProperty, KeyedCommandsTakeIdsInCallOrderAcrossPropertiesAndRun)
{
    eNotedProperty first(xUserProperty::UPT_SETTINGS(), "ids/first", 7);
    eNotedProperty second(xUserProperty::UPT_SETTINGS(), "ids/second", 7);
    int ran = 0;
    first.AddCommand([&ran] { ++ran; }, 0x10);
    second.AddCommand({}, 0x11);
    first.AddCommand([&ran] { ran += 10; }, 0);
    second.AddCommand([&ran] { ran += 100; }, 0x12);
    const int base = first.Commands()[0].id;
    EXPECT_EQ(second.Commands()[0].id, base + 1);
    EXPECT_EQ(first.Commands()[1].id, -1);
    EXPECT_EQ(second.Commands()[1].id, base + 2);

    // An empty function still tells the property.
    EXPECT_TRUE(xUserProperty::ePCommand(base + 1)(second));
    EXPECT_EQ(second.processed, std::vector<int>{base + 1});
    EXPECT_FALSE(xUserProperty::ePCommand(base + 1)(first));
    xUserProperty::Walk(xUserProperty::UPT_ALL(), 7, xUserProperty::ePCommand(base + 2));
    EXPECT_EQ(ran, 100);
    // An id nobody has runs nothing.
    xUserProperty::Walk(xUserProperty::UPT_ALL(), 7, xUserProperty::ePCommand(base + 50));
    EXPECT_EQ(ran, 100);
    EXPECT_TRUE(first.processed.empty());
}

std::vector<const eUserProperty*> Registered()
{
    std::vector<const eUserProperty*> list;
    for (const eUserProperty& property : eUserProperty::Instances())
        list.push_back(&property);
    return list;
}

TEST(UserProperty, ACopyIsNotRegisteredAndItsEndLeavesTheRegistryWhole)
{
    const auto before = Registered();
    eUserProperty original(xUserProperty::UPT_SCENE(), "copied", 2);
    {
        const eUserProperty copy(original);
        EXPECT_EQ(copy.Name().Text(), "copied");
        EXPECT_EQ(Registered().size(), before.size() + 1);
    }
    eUserProperty later(xUserProperty::UPT_SCENE(), "later", 2);
    auto expected = before;
    expected.push_back(&original);
    expected.push_back(&later);
    EXPECT_EQ(Registered(), expected);
}

TEST(UserProperty, WalksFilterByTypeAndPlaceMask)
{
    eUserProperty scene(xUserProperty::UPT_SCENE(), "walk/scene", 3);
    eUserProperty selection(xUserProperty::UPT_SELECTION(), "walk/selection", 7);
    std::vector<const eUserProperty*> seen;
    auto note = [&seen](eUserProperty& property) {
        if (property.Name()[0].name == "walk")
            seen.push_back(&property);
        return false;
    };
    xUserProperty::Walk(xUserProperty::UPT_ALL(), 3, note);
    EXPECT_EQ(seen, (std::vector<const eUserProperty*>{&scene, &selection}));
    seen.clear();
    xUserProperty::Walk(xUserProperty::UPT_SCENE(), 4, note);
    EXPECT_TRUE(seen.empty());
    xUserProperty::Walk(xUserProperty::UPT_SELECTION(), 4, note);
    EXPECT_EQ(seen, std::vector<const eUserProperty*>{&selection});
}

TEST(UserProperty, TheChangeCounterCounts)
{
    const uint16_t before = xUserProperty::SyncFrame();
    xUserProperty::Changed();
    EXPECT_EQ(xUserProperty::SyncFrame(), uint16_t(before + 1));
}

// A property with one value, reached through the levels of its path.
class eValued : public eUserProperty {
public:
    using eUserProperty::eUserProperty;
    void RIX_Handle() override { xRix::Param("value", value); }
    int value = 3;
};

class eReach : public xRix::eServer {
public:
    explicit eReach(eUserProperty& property) : property_(property) {}
    void RIX_Handle() override { xUserProperty::ePRIXHandle()(property_); }

private:
    eUserProperty& property_;
};

TEST(UserProperty, ThePathsLevelsLeadToItsValues)
{
    struct eCase {
        const char* path;
        const char* reached;
    };
    for (const eCase& test : {eCase{"shutter", "value"}, eCase{"a/b", "a/value"}, eCase{"a/", "a/value"},
                              eCase{"a/b/", "a/b/value"}, eCase{"", "value"}}) {
        eValued property(xUserProperty::UPT_SETTINGS(), test.path, 7);
        eReach server(property);
        xRix::eValue value;
        EXPECT_TRUE(xRix::xService::Get(&server, test.reached, &value, &typeid(int))) << test.path;
    }
}

}  // namespace
