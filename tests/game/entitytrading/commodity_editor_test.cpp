// What the editors change on the offers: an entity offer's raw id and guild
// limit follow the handler and a new entity text is told once; an item
// offer declares its production time to files only.
#include <gtest/gtest.h>

#include <string>

#include "game/entitytrading/entitytrading_commodity_entity.h"
#include "game/entitytrading/entitytrading_item_commodities.h"
#include "rix/service.h"
#include "rix/value_pack.h"

#include "tests/game/support/extender_scene.h"

namespace {

using Game::Trading::CommodityUnit;

// Counts the entity texts it is told of.
struct ToldUnit : CommodityUnit {
    ToldUnit() : CommodityUnit(xEntity::xRaw::eId("hero_ranger"), 0) {}
    void OnEntitySet(Game::Trading::CommodityParam<string>& set) override { told.push_back(set.value); }
    std::vector<std::string> told;
};

struct MissionSettings {
    MissionSettings() { Game::Trading::SetMission(true); }
    ~MissionSettings() { Game::Trading::SetMission(false); }
    ExtenderScene scene;
};

template <class T>
bool SetByEditor(xRix::eServer& offer, const char* name, const T& value)
{
    xRix::eValue packed;
    xRix::Pack(value, &packed);
    return xRix::xService::Set(&offer, name, packed, &typeid(T));
}

TEST(EntityCommodityEditorTest, TheEntityAndMaxCountReachTheGuildLimitAndANewEntityIsToldOnce)
{
    MissionSettings mission;
    ToldUnit unit;
    EXPECT_TRUE(SetByEditor(unit, "Entity", string("hero_mage")));
    EXPECT_EQ(unit.rawId, xEntity::xRaw::eId("hero_mage"));
    EXPECT_EQ(unit.guildLimit.raw, "hero_mage");
    EXPECT_TRUE(unit.entity.changed);
    EXPECT_EQ(unit.told, (std::vector<std::string>{"hero_mage"}));

    // Another property set: the entity, already marked, is not told again.
    EXPECT_TRUE(SetByEditor(unit, "Max count", int32_t(2)));
    EXPECT_EQ(unit.guildLimit.max_count, 2.0f);
    EXPECT_TRUE(unit.maxCount.changed);
    EXPECT_EQ(unit.told.size(), 1u);

    // The same text again changes nothing.
    EXPECT_TRUE(SetByEditor(unit, "Entity", string("hero_mage")));
    EXPECT_EQ(unit.told.size(), 1u);
}

}  // namespace

namespace {

TEST(ItemCommodityEditorTest, TheEditorSetsTheNameAndCostButTheProductionTimeOnlyFromFiles)
{
    MissionSettings mission;
    Game::Trading::CommodityEnchant frost;
    EXPECT_TRUE(SetByEditor(frost, "Enchant", string("frost")));
    EXPECT_EQ(frost.itemName.value, eTag("frost"));
    EXPECT_TRUE(frost.itemName.changed);
    // Outside file requests the production time and "enabled" are not declared.
    EXPECT_FALSE(SetByEditor(frost, "Production time", 5.0f));
    EXPECT_FALSE(SetByEditor(frost, "enabled", false));
    EXPECT_EQ(frost.productionTime.value, 0.0f);
    EXPECT_TRUE(frost.isEnabled.value);
}

// The cost's counts are marked as any parameter: by a mission's editor and
// only for a new amount.
TEST(ItemCommodityEditorTest, ACostCountIsMarkedOnlyWhenAMissionsEditorChangesIt)
{
    struct Case {
        const char* what;
        bool mission;
        float amount;
        bool marked;
    };
    const Case cases[] = {
        {"global settings", false, 40.0f, false},
        {"mission, new amount", true, 40.0f, true},
        {"mission, equal amount", true, 12.0f, false},
    };
    for (const Case& c : cases) {
        MissionSettings settings;
        Game::Trading::SetMission(c.mission);
        Game::Trading::CommodityEnchant frost;
        frost.cost.value.SetUsed(0, true);
        frost.cost.value.Set(0, 12.0f);
        EXPECT_TRUE(SetByEditor(frost, "Cost/count money", c.amount)) << c.what;
        EXPECT_EQ(frost.cost.value.Get(0), c.amount) << c.what;
        EXPECT_EQ(frost.cost.changed, c.marked) << c.what;
        EXPECT_FALSE(frost.itemName.changed) << c.what;
    }
}

}  // namespace
