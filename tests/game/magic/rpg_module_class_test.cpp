// The class bonuses a hero draws: four draws of the generator in force, in
// the order agility, strength, stamina, intellect, each bounded below by
// the type's attribute.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/magic/magic_rpg_module.h"
#include "loombase/randomizer.h"

namespace {

TEST(RpgModuleClassTest, BonusesComeFromTheGeneratorInOrderAndKeepTheTypeAttributeAtLeastOne)
{
    Game::EffectorValues type;
    type.agility = 7.0f;    // bound -6: every draw stands
    type.strength = 1.0f;   // bound 0
    type.stamina = 3.5f;    // bound -2 (toward zero from -2.5)
    type.intellect = 0.0f;  // bound 1
    for (const uint32_t seed : {1u, 89u, 12345u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(seed);
        Game::RPGModule module;
        module.row = &type;
        const xRnd::eSeeded seeded(seed);
        module.RandomizeClass();
        EXPECT_EQ(xRnd::randomizer->count, 4u);
        uint32_t state = seed;
        const float bounds[] = {-6.0f, 0.0f, -2.0f, 1.0f};
        const float drawn[] = {module.classRandomization.agility, module.classRandomization.strength,
                               module.classRandomization.stamina, module.classRandomization.intellect};
        for (int i = 0; i < 4; ++i) {
            state = state * 0x7FF8A3EDu + 0x2AA01D31u;
            const float r = float(int32_t((state >> 8) % 11u) - 5);
            EXPECT_EQ(drawn[i], std::max(r, bounds[i])) << i;
        }
        EXPECT_GE(module.classRandomization.strength + type.strength, 1.0f);
        EXPECT_GE(module.classRandomization.intellect + type.intellect, 1.0f);
        // The other values of the row of bonuses stay as constructed.
        EXPECT_EQ(module.classRandomization.maxhealth, 0.0f);
        EXPECT_EQ(module.classRandomization.movement, 1.0f);
    }
    // Without a row of its type the module bounds by a constructed row.
    Game::RPGModule module;
    const xRnd::eSeeded seeded(1u);
    module.RandomizeClass();
    EXPECT_GE(module.classRandomization.agility, 1.0f);
}

}  // namespace
