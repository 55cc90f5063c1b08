/*
 * Checks that Separate spawns one entity for each grass cell, row by row, at the cell's centre and
 * on the land's surface. The test loads a map, gives the shared pattern list one entry naming a
 * real entity, fills six cells, and finds the new entities by comparing the scene with a copy of
 * its list taken before.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "scene/entity/entity.h"
#include "scene/land/land_grass.h"
#include "scene/land/land_grass_patterns.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene.h"
#include "support/console_capture.h"
#include "land_support.h"

namespace {

using xScene::xLand::xGrass::eManager;
using xScene::xLand::xGrass::ePattern;
using xScene::xLand::xGrass::ePatterns;

class LandGrassSeparate : public xTest::eLandMap {
protected:
    // The pattern list is shared by the whole process, so it is emptied for the tests that follow.
    ~LandGrassSeparate() override { ePatterns::Get()->List().clear(); }
};

TEST_F(LandGrassSeparate, EveryGrassCellBecomesAnEntityRowByRow)
{
    Load();
    std::vector<ePattern>& list = ePatterns::Get()->List();
    list.assign(1, ePattern());
    list[0].name = "peasants";
    list[0].models.resize(1);
    list[0].models[0].name = "peasant";
    eManager& grass = *eManager::Get();
    {
        xTest::eConsoleCapture quiet;  // no "grass" texture group here
        // The upper corner is excluded: columns 1 to 3 and rows 1 and 2 make six cells.
        grass.Create({Vec2(1, 1), Vec2(4, 3)}, 1);
    }
    ASSERT_EQ(grass.Cells().Bound(), (eRect{1, 1, 4, 3}));
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 4; ++x)
            grass.Cells().At(x, y).word = eManager::eCell::Make(0, 0, x == 2 ? 64 : 0);
    const auto before = xScene::eScene::the->Entities();
    grass.Separate();
    // The new entities, in the order of their ids.
    std::vector<const xEntity::eEntity*> spawned;
    // The scene's list can hold null entries, which are passed over.
    for (const xEntity::eEntity* entity : xScene::eScene::the->Entities())
        if (entity && std::find(before.begin(), before.end(), entity) == before.end())
            spawned.push_back(entity);
    ASSERT_EQ(spawned.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        // Entity 4 is in column 1 + 4 % 3 = 2 and row 1 + 4 / 3 = 2, so it stands at (2.5, 2.5).
        const float x = float(1 + int(i) % 3) + 0.5f, y = float(1 + int(i) / 3) + 0.5f;
        EXPECT_FLOAT_EQ(spawned[i]->Position().x, x) << i;
        EXPECT_FLOAT_EQ(spawned[i]->Position().y, y) << i;
        EXPECT_FLOAT_EQ(spawned[i]->Position().z, xScene::LandAltitude(Vec2(x, y))) << i;
    }
    // The cells keep their grass.
    EXPECT_FALSE(grass.Empty());
}

}  // namespace
