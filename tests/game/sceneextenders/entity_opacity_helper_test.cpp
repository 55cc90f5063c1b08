// The opacity repair: units left transparent by the fog's fades outside the
// fog are made opaque again, on its period and while it is enabled.
#include <gtest/gtest.h>

#include "game/ai/ai_load_time_settings.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_fog_manager.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/sceneextenders/sceneextenders_entity_opacity_helper.h"
#include "game/units/units_units_observer.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_opacity.h"
#include "support/console_capture.h"
#include "tests/game/support/fog_world.h"

namespace {

using Game::EntityOpacityHelper;

// Puts units with a chosen fade into a fog world, runs the helper's Quant and reads the fade back
// from the fog manager. The constructor reveals a disc of radius 5 around (10, 10) for the north,
// so units near that point are outside the fog and a far one is in it. Time passes only where a
// test moves eQuantImpl::current, which lets the period be checked to its last step.
class EntityOpacityHelperTest : public FogWorld {
protected:
    EntityOpacityHelperTest() { kingdoms.FindByName("north")->Fogmap().RevealDisc(10, 10, 5); }
    // The switch is static and outlives the fixture, so it is put back on even when a test stops
    // halfway.
    ~EntityOpacityHelperTest() override { EntityOpacityHelper::enabled = true; }
    // A listed unit of the wild at the point, the fog manager's request on
    // it at opacity.
    xEntity::eEntity* Unit(float x, float y, float opacity)
    {
        xEntity::eEntity* unit = scene.Entity({"test_unit", "test_nationality"}, false);
        unit->InitPlacement(Vec3(x, y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        auto* nation = Game::Extender<Game::EntityNationality>(unit);
        nation->SetKingdom(K("wild"));
        nation->SetFatherLand(K("wild"));
        unit->Spawn();
        const Game::eEntityNumber data(unit, 0);
        // The spawn event is sent by hand, after the nationality is set, so that the unit gets
        // listed with its kingdom known.
        eEvent(Game::UnitsObserver::kUnitSpawned, &data).Send();
        *xEntity::xOpacity::Get(Game::FogManager::Get(), unit) = opacity;
        return unit;
    }
    static float Fade(xEntity::eEntity* unit) { return Game::FogManager::Get()->OpacityOf(unit); }
};

TEST_F(EntityOpacityHelperTest, TransparentUnitsOutsideTheFogAreMadeOpaqueAndTheVanishedOnesWarnedOf)
{
    xEntity::eEntity* faint = Unit(10, 10, 0.05f);
    xEntity::eEntity* gone = Unit(11, 10, 0.0f);
    // Also outside the fog, but 0.5 is left as it is while 0.05 is repaired: a half fade does not
    // count as transparent.
    xEntity::eEntity* half = Unit(10, 11, 0.5f);
    xEntity::eEntity* hidden = Unit(300, 300, 0.0f);  // in the fog
    xTest::eConsoleCapture console;
    // The first call repairs at once, with no period to wait for.
    EntityOpacityHelper::Get()->Quant();
    EXPECT_FLOAT_EQ(Fade(faint), 1.0f);
    EXPECT_FLOAT_EQ(Fade(gone), 1.0f);
    EXPECT_FLOAT_EQ(Fade(half), 0.5f);
    EXPECT_FLOAT_EQ(Fade(hidden), 0.0f);
    const std::string text = console.Text();
    const std::string line = "Entity " + Utility::DescribeEntity(gone) +
                             " in position {11, 10, 0}  not in fog of war but its opacity == 1!!!";
    EXPECT_NE(text.find(line), std::string::npos) << text;
    // The faint unit is repaired silently; the warning is for the one at exactly 0.
    EXPECT_EQ(text.find("Entity " + Utility::DescribeEntity(faint)), std::string::npos) << text;
}

TEST_F(EntityOpacityHelperTest, TheRepairComesEachPeriodAndRestsWhileDisabled)
{
    xEntity::eEntity* unit = Unit(10, 10, 0.05f);
    EntityOpacityHelper& helper = *EntityOpacityHelper::Get();
    // Uses up the immediate first repair and starts the period; the unit is then faded again by
    // hand.
    helper.Quant();
    *xEntity::xOpacity::Get(Game::FogManager::Get(), unit) = 0.05f;
    // One step short of the period: a setting of 2 would move the clock by 1999.
    eQuantImpl::current += uint32_t(Game::AI::LoadTimeSettings::entityOpacityHelperUpdateTime * 1000.0f) - 1;
    helper.Quant();
    EXPECT_FLOAT_EQ(Fade(unit), 0.05f);
    // Now the period is complete, so the switch alone holds the repair back.
    eQuantImpl::current += 1;
    EntityOpacityHelper::enabled = false;
    helper.Quant();
    EXPECT_FLOAT_EQ(Fade(unit), 0.05f);
    EntityOpacityHelper::enabled = true;
    // A whole period more, so the repair is due whether or not the disabled call started a new
    // one.
    eQuantImpl::current += uint32_t(Game::AI::LoadTimeSettings::entityOpacityHelperUpdateTime * 1000.0f);
    helper.Quant();
    EXPECT_FLOAT_EQ(Fade(unit), 1.0f);
}

}  // namespace
