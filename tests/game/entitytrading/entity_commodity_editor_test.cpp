// What the editors change on an entity offer: the raw id and the guild
// limit follow the handler, and a new entity text is told once.
#include <gtest/gtest.h>

#include <string>

#include "game/entitytrading/entitytrading_commodity_entity.h"
#include "rix/service.h"
#include "rix/value_pack.h"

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
