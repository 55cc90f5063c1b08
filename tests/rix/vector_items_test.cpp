// Every request by path that a property or function of a vector's item
// answers reaches the item, as scripts address them ("items/sword/damage").
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rix/param.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/service.h"
#include "rix/vector_templates.h"
#include "tests/support/sdl_text.h"
#include "support/throwing_handler.h"

using namespace xRix;
using namespace xRix::xRequest;
using testing::ElementsAre;

namespace {

// The item type of the vector under test, with two properties and one function, all answered from
// the same RIX_Handle. Which of them a run touches depends on the request in force, so the handler
// has to be safe to run for listings and queries too.
struct eWeapon : eServer {
    const char* RIX_Name() const override { return "eWeapon"; }
    void RIX_Handle() override
    {
        Param("damage", damage);
        Param("weight", weight);
        eContext call(nullptr, true);
        switch (FunctionEx("Sharpen", &typeid(int), call)) {
        // Listing the arguments and making the call share this branch, so that "by" is declared in
        // one place for both. PopForCall holds back the body: with damage 8, listing the arguments
        // of Sharpen leaves 8, and a call with 3 then gives 11.
        case eFunctionArgs:
        case eFunctionCall: {
            int by = 1;
            Param("by", by);
            if (call.PopForCall()) {
                damage += by;
                // The cast is unchecked and holds only after PopForCall has returned true, when
                // the current request is the call that waits for a result.
                Pack(damage, static_cast<eCall*>(eContext::current->request)->result);
            }
            break;
        }
        // An object call lands here without arguments. Setting 0 instead of adding lets the test
        // tell it from an ordinary call.
        case eFunctionRunObject:
            damage = 0;
            break;
        default:
            break;
        }
    }
    string name;
    int damage = 5;
    float weight = 2;
};

struct eHero : eServer {
    eHero()
    {
        items.Item_Get("sword");
        items.Item_Get("axe");
        // The sword's 8 differs from the default 5 the axe keeps, so an answer from the wrong item
        // shows in the value.
        Sword().damage = 8;
    }
    void RIX_Handle() override
    {
        Param("hp", hp);
        if (SublevelBegin("items")) {
            items.RIX_Handle();
            SublevelEnd();
        }
    }
    // Dereferences the lookup unchecked, relying on the constructor having made both items.
    eWeapon& Sword() { return *items.Find("sword"); }
    eWeapon& Axe() { return *items.Find("axe"); }
    int hp = 30;
    eNamedVector<eWeapon> items;
};

class VectorItems : public testing::Test {
protected:
    // Declared before the hero, so it is in place while the hero is built and until it is
    // destroyed.
    xTest::eThrowingHandlerGuard guard;
    eHero hero;
};

strings Texts(const eNames& names)
{
    strings texts;
    for (const eName& name : names)
        texts.push_back(name.Text());
    return texts;
}

TEST_F(VectorItems, TypeQueryOfAnItemsProperty)
{
    struct eCase {
        const char* path;
        const std::type_info* type;  // null: not answered
    };
    const eCase cases[] = {
        {"items/sword/damage", &typeid(int)},
        {"items/axe/weight", &typeid(float)},
        {"items/spear/damage", nullptr},
        {"items/sword/edge", nullptr},
    };
    for (const eCase& c : cases) {
        // RIX_Handle takes no arguments and finds the request through eContext::current, so the
        // query must exist before the hero is handled.
        eTypeQuery query(c.path);
        hero.RIX_Handle();
        EXPECT_EQ(query.Done(), c.type != nullptr) << c.path;
        EXPECT_EQ(query.type, c.type) << c.path;
    }
}

TEST_F(VectorItems, GetAndSetOfTheSamePath)
{
    eValue value;
    ASSERT_TRUE(xService::Get(&hero, "items/sword/damage", &value, &typeid(int)));
    EXPECT_STREQ(ValueToString(value), "8");
    Pack(12, &value);
    EXPECT_TRUE(xService::Set(&hero, "items/sword/damage", value, &typeid(int)));
    EXPECT_EQ(hero.Sword().damage, 12);
    EXPECT_EQ(hero.Axe().damage, 5);
}

TEST_F(VectorItems, StorePartOfOnePropertyOrAWholeItem)
{
    auto stored = [&](const char* path, bool withName) {
        return xTest::Written([&](xIo::xSdl::eWriter& w) {
            eStorePart request(path, w, withName);
            hero.RIX_Handle();
        });
    };
    // The item's block is a level on the way, as any level's is.
    EXPECT_EQ(stored("items/sword/damage", true), "{items\r\n\t {sword\r\n\t\t {damage 8}\r\n\t}\r\n}\r\n");
    // Without the name the bare value is written, with no braces and no levels around it.
    EXPECT_EQ(stored("items/sword/damage", false), "8");
    EXPECT_EQ(stored("items/axe/", true), "{items\r\n\t {axe\r\n\t\t {damage 5}\r\n\t\t{weight 2}\r\n\t}\r\n}\r\n");
    // A missing item writes nothing at all, not even the opening of the "items" level.
    EXPECT_EQ(stored("items/spear/damage", true), "");
}

TEST_F(VectorItems, NameListingsNameEveryItemsPropertiesAndFunctions)
{
    eNames names;
    {
        eNameList list(names);
        hero.RIX_Handle();
    }
    // The axe comes first although the sword was created first. Functions are absent here, and
    // properties are absent from the function listing below.
    EXPECT_THAT(Texts(names), ElementsAre("hp", "items/axe/damage", "items/axe/weight", "items/sword/damage",
                                          "items/sword/weight"));
    names.clear();
    {
        eNameList list(names, eKindFunctionNameList);
        hero.RIX_Handle();
    }
    EXPECT_THAT(Texts(names), ElementsAre("items/axe/Sharpen", "items/sword/Sharpen"));
}

TEST_F(VectorItems, CallsReachOnlyTheAddressedItem)
{
    eProperties arguments;
    ASSERT_TRUE(xService::GetCallArgs(&hero, "items/sword/Sharpen", &arguments));
    ASSERT_EQ(arguments.size(), 1u);
    EXPECT_EQ(arguments[0].name.Text(), "by");

    eValue result;
    eArgs args(1);
    Pack(3, &args[0].value);
    ASSERT_TRUE(xService::Call(&hero, "items/sword/Sharpen", &result, &args, &typeid(int)));
    EXPECT_STREQ(ValueToString(result), "11");
    EXPECT_EQ(hero.Sword().damage, 11);
    EXPECT_EQ(hero.Axe().damage, 5);
    // No item answers for the spear, so the call reports failure.
    EXPECT_FALSE(xService::Call(&hero, "items/spear/Sharpen", &result, &args, nullptr));

    {
        eCallObject object("items/axe/Sharpen", nullptr);
        object.target.SetOpen(false);
        hero.RIX_Handle();
        EXPECT_TRUE(object.Done());
    }
    EXPECT_EQ(hero.Axe().damage, 0);
    EXPECT_EQ(hero.Sword().damage, 11);
    // Each request above has ended by now and must have taken its context with it, or the next
    // RIX_Handle would answer a stale one.
    EXPECT_EQ(eContext::current, nullptr);
}

}  // namespace
