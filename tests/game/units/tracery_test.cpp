// Tracery chosen when a unit spawns: one variant per "tracery_" texture
// from the free generator, textures without variants and others left
// alone, "nrandomizetracery" keeping the template, and extenders made
// after the spawn choosing when they are told of it again.
#include <gtest/gtest.h>

#include <algorithm>

#include "../support/extender_scene.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_vh_tex_mod_manager.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_extender_of.h"
#include "scene/entity/entity_respawn.h"
#include "scene/view/view_texmod.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::VhTexModManager;
using xView::xTexMod::eIds;

// Gives units a texture modifier that points at three fixture textures, lets a "vhtexmodmanager"
// extender act on it, and reads the choice back from the modifier's Multi() list. Only arms has
// both the prefix and variants, so a unit ends up with one entry or none. The manager has to be
// attached, and loaded if need be, before Spawn(); made later, it chooses only through Respawn().
class TraceryTest : public testing::Test {
protected:
    TraceryTest()
    {
        arms.base = "tracery_arms";
        arms.variants = {eTag("gold"), eTag("silver"), eTag("bronze")};
        bare.base = "tracery_bare";
        cape.base = "cape";
        // Has variants, one of them an empty tag, but no prefix, so an entry for it would show
        // that the base name went unchecked.
        cape.variants = {eTag(), eTag("red")};
    }

    // An unspawned unit whose modifier has the three textures.
    xEntity::eEntity* Unit()
    {
        xEntity::eEntity* unit = scene.Entity({"texmod"}, false);
        Mods(unit)->Textures() = {&arms, &bare, &cape};
        return unit;
    }
    static xEntity::eTexModder* Mods(xEntity::eEntity* unit)
    {
        return static_cast<xEntity::eTexModder*>(unit->ExtenderFind(xEntity::eTexModder::FastId()));
    }

    ExtenderScene scene;
    eIds arms, bare, cape;
};

TEST_F(TraceryTest, EachTraceryTextureWithVariantsGetsOneFromTheFreeGenerator)
{
    const uint32_t syncedDraws = xRnd::synced.count;
    bool seen[3] = {};
    // With three equally likely variants, 40 units miss one with a chance of about 3 * (2/3)^40,
    // or 3 in 10 million, so the check on seen is stable although the draws are random.
    for (int i = 0; i < 40; ++i) {
        xEntity::eEntity* unit = Unit();
        unit->ExtenderCreate("vhtexmodmanager");
        unit->Spawn();
        const auto& values = Mods(unit)->Multi();
        ASSERT_EQ(values.size(), 1u);
        EXPECT_EQ(values[0].texture, &arms);
        EXPECT_TRUE(values[0].perTexture);
        const auto found = std::find(arms.variants.begin(), arms.variants.end(), values[0].variant);
        ASSERT_NE(found, arms.variants.end());
        seen[found - arms.variants.begin()] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    // The counter of the synced generator must stand still: a draw taken from it here would shift
    // the values its later users get.
    EXPECT_EQ(xRnd::synced.count, syncedDraws);
}

TEST_F(TraceryTest, AnEntityMarkedNotToRandomizeKeepsTheTemplateTextures)
{
    xEntity::eEntity* unit = Unit();
    auto* manager = static_cast<VhTexModManager*>(unit->ExtenderCreate("vhtexmodmanager"));
    xTest::eTextReader in("{nrandomizetracery}");
    // The flag has to be read before Spawn(), which is when the choice is made.
    manager->Load(in.reader);
    EXPECT_FALSE(manager->randomize);
    unit->Spawn();
    EXPECT_TRUE(Mods(unit)->Multi().empty());
    EXPECT_EQ(xTest::Written([&](auto& w) { manager->Store(w, nullptr); }), "");
}

TEST_F(TraceryTest, AnExtenderMadeAfterTheSpawnChoosesWhenToldOfItAgain)
{
    xEntity::eEntity* unit = Unit();
    unit->Spawn();
    xEntity::eExtender* manager = unit->ExtenderCreate("vhtexmodmanager");
    // Creating the extender on a spawned unit adds nothing by itself.
    EXPECT_TRUE(Mods(unit)->Multi().empty());
    xEntity::Respawn(unit, {manager});
    EXPECT_EQ(Mods(unit)->Multi().size(), 1u);

    // An entity that has not spawned is not told.
    xEntity::eEntity* waiting = Unit();
    xEntity::eExtender* other = waiting->ExtenderCreate("vhtexmodmanager");
    xEntity::Respawn(waiting, {other, nullptr});
    EXPECT_TRUE(Mods(waiting)->Multi().empty());
}

}  // namespace
