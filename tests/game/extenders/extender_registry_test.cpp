// The game's extenders by their registration names: made by name without
// regard to case, found again by the exact name, each with its own fast id;
// the start-up tables that register them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "../support/extender_scene.h"
#include "base/set.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_mana.h"
#include "loombase/console_script.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_extender_registry.h"
#include "script/base.h"

namespace {

TEST(ExtenderRegistryTest, EachNameMakesAnExtenderFoundByItAndItsFastId)
{
    ExtenderScene scene;
    std::set<int> ids;
    for (const char* name : {"SoftDeleter", "health", "mana", "level", "zone_linker", "guard_point", "entityprimecost",
                             "smart_spawn", "vhparticle"}) {
        xEntity::eEntity* entity = scene.Entity({});
        xEntity::eExtender* made = entity->ExtenderCreate(name);
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(entity->ExtenderFind(name), made) << name;
        EXPECT_STREQ(made->Name(), name);
        EXPECT_STREQ(made->FullName(), name);
        EXPECT_EQ(entity->ExtenderFind(made->GetFastId()), made) << name;
        EXPECT_TRUE(ids.insert(made->GetFastId()).second) << name;
        EXPECT_EQ(entity->ExtenderCreate(name), made) << name;  // one of a kind
    }
    std::unique_ptr<xEntity::eExtender> upper(xEntity::eExtender::Create("HEALTH"));
    ASSERT_NE(upper, nullptr);
    EXPECT_STREQ(upper->Name(), "health");
}

}  // namespace

namespace {

// The start-up function ran before the tests; running it again adds
// nothing twice, and the console variables read and write the extenders'
// shares.
TEST(ExtenderRegistryTest, TheStartUpTablesRegisterEachNameOnce)
{
    Game::RegisterAll();
    int healths = 0;
    for (const xEntity::eFactoryEntry& entry : xEntity::eFactoryEntry::Instances())
        healths += std::string(entry.name) == "health";
    EXPECT_EQ(healths, 1);
    for (const auto& [name, share] : {std::pair{"vhHealth_MinPercent", &Game::Health::minPercent},
                                      std::pair{"vhMana_MinPercent", &Game::Mana::minPercent}}) {
        auto* setting = static_cast<xSet::eSet<float>*>(xSet::Find(name, &typeid(float)));
        ASSERT_NE(setting, nullptr) << name;
        EXPECT_EQ(setting->Value(), 30.0f) << name;
        *setting = 45.0f;
        EXPECT_EQ(*share, 45.0f) << name;
        *setting = 30.0f;
    }
    EXPECT_NE(xConsole::StaticBase().AtomFind("vhGlobalHealthLock"), nullptr);
}

}  // namespace
