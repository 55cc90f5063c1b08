// The summon of the unit actions: at most three units in one application,
// two steps before the target on the ground line from the summoner, none
// without a summoner or a unit of the name.
#include <gtest/gtest.h>

#include <memory>

#include "../support/extender_scene.h"
#include "base/global_module.h"
#include "game/inventoryitems/inventoryitems_action_effects_applier.h"
#include "game/inventoryitems/inventoryitems_action_static_data.h"
#include "game/inventoryitems/inventoryitems_hit_info.h"
#include "io/repository.h"
#include "scene/entity/entity.h"
#include "tests/support/repository_fixture.h"

namespace {

using Game::HitInfo;
using Game::UnitActions::ActionLogicEffectsApplier;

// The test unit is kept on the ground.
void ExpectOnGroundAt(const xEntity::eEntity* pet, float x, float y)
{
    EXPECT_NEAR(pet->Position().x, x, 1e-5f);
    EXPECT_NEAR(pet->Position().y, y, 1e-5f);
    EXPECT_EQ(pet->Position().z, 0.0f);
}

class SummonTest : public RepositoryTest {
protected:
    SummonTest()
    {
        GlobalDestroy("mod");
        Write("d/entity/units/test_imp.def", "{entity {constrain zero}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        Game::UnitActions::ActionLogicEffectsApplier::Init();
        scene = std::make_unique<ExtenderScene>();
        summoner = scene->Entity({});
        const Vec3 at(4.0f, 5.0f, 1.0f);
        summoner->SetPlacement(&at, nullptr);
    }
    HitInfo Summon(xEntity::eEntity* target) const
    {
        HitInfo hit;
        hit.archer = summoner;
        hit.target = target;
        hit.effects.TryPushBack({eTag("test_imp"), 0.0f, 0, false, Game::UnitActions::LogicEffectKind::Summon});
        return hit;
    }

    std::unique_ptr<ExtenderScene> scene;
    xEntity::eEntity* summoner = nullptr;
};

TEST_F(SummonTest, ThreeUnitsComeBeforeTheTargetOnTheGroundLineAndAFourthDoesNot)
{
    xEntity::eEntity* target = scene->Entity({});
    // Three along x and four along y from the summoner, one higher.
    const Vec3 at(7.0f, 9.0f, 2.0f);
    target->SetPlacement(&at, nullptr);
    Game::SummonList summons;
    Game::HitRecords hits;
    for (int i = 0; i < 4; ++i)
        hits.TryPushBack(Summon(target));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ActionLogicEffectsApplier::ApplyHit(hits[i], summons)) << i;
    EXPECT_FALSE(ActionLogicEffectsApplier::ApplyHit(hits[3], summons));
    ASSERT_EQ(summons.size(), 3u);
    for (xEntity::eEntity* pet : summons) {
        ASSERT_NE(pet, nullptr);
        ExpectOnGroundAt(pet, 7.0f - 1.2f, 9.0f - 1.6f);
    }
    // One list for the hits of one application.
    Game::SummonList more;
    EXPECT_TRUE(ActionLogicEffectsApplier::ApplyHits(hits, more));
    EXPECT_EQ(more.size(), 3u);
    EXPECT_FALSE(ActionLogicEffectsApplier::ApplyHit(Summon(nullptr), more));
}

TEST_F(SummonTest, OnItsSummonerItStaysOnTheGroundAndWithoutASummonerThereIsNone)
{
    Game::SummonList summons;
    EXPECT_TRUE(ActionLogicEffectsApplier::ApplyHit(Summon(summoner), summons));
    ASSERT_EQ(summons.size(), 1u);
    ExpectOnGroundAt(summons[0], 4.0f, 3.0f);
    HitInfo alone = Summon(summoner);
    alone.archer = nullptr;
    EXPECT_FALSE(ActionLogicEffectsApplier::ApplyHit(alone, summons));
    HitInfo unknown = Summon(summoner);
    unknown.effects[0].name = eTag("no_such_imp");
    EXPECT_FALSE(ActionLogicEffectsApplier::ApplyHit(unknown, summons));
    EXPECT_EQ(summons.size(), 1u);
}

}  // namespace
