// The scene's table of entities by id: ids at the edges of its pages, and
// an id given up only by the entity it stands for.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "scene/scene/scene_id_table.h"

namespace {

// Stand-ins: the table keeps and compares the pointers only.
xEntity::eEntity* Fake(int n) { return reinterpret_cast<xEntity::eEntity*>(uintptr_t(0x1000 + 16 * n)); }

TEST(SceneIdTable, IdsAtPageEdgesStandApartAndGoOnlyForTheirOwnEntity)
{
    xScene::eIdTable table;
    constexpr std::array<uint16_t, 6> ids = {0, 1, 255, 256, 0xFFFE, 0xFFFF};
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(table.Find(ids[i]), nullptr) << ids[i];
        table.Set(ids[i], Fake(int(i)));
    }
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(table.Find(ids[i]), Fake(int(i))) << ids[i];
    EXPECT_EQ(table.Find(2), nullptr);
    EXPECT_EQ(table.Find(0x8000), nullptr);

    // Another entity, or an id of a page never made, gives nothing up.
    EXPECT_FALSE(table.Erase(255, Fake(0)));
    EXPECT_FALSE(table.Erase(0x8000, Fake(0)));
    EXPECT_FALSE(table.Erase(255, nullptr));
    EXPECT_EQ(table.Find(255), Fake(2));
    EXPECT_TRUE(table.Erase(255, Fake(2)));
    EXPECT_EQ(table.Find(255), nullptr);
    EXPECT_EQ(table.Find(256), Fake(3));
    EXPECT_FALSE(table.Erase(255, Fake(2)));

    // Set again, an id stands for the newer entity.
    table.Set(0xFFFF, Fake(9));
    EXPECT_EQ(table.Find(0xFFFF), Fake(9));
    EXPECT_EQ(table.Find(0xFFFE), Fake(4));
}

}  // namespace
