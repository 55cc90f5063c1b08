// The demo data set as the tool makes it: the same bytes every run, and
// every file read back by the engine's own readers out of the package.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "demo_data_fixture.h"
#include "io/repository.h"
#include "io/stream.h"
#include "render/device/render_device.h"
#include "render/mesh/mesh_container.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/mesh/poly_mesh.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw.h"
#include "scene/land/land_heightmap.h"
#include "scene/scene/scene_manager.h"
#include "tests/support/temp_folder.h"
#include "tools/demo_data/demo_data_build.h"

namespace {

struct TypeRow {
    const char* name;
    const char* description;
    bool unit;
};

const TypeRow kTypes[] = {
    {"castle_demo", "/entity/buildings/castle_demo.def", false},
    {"guild_demo", "/entity/buildings/guild_demo.def", false},
    {"house_demo", "/entity/buildings/house_demo.def", false},
    {"lair_demo", "/entity/buildings/lair_demo.def", false},
    {"hero_demo", "/entity/units/hero_demo.def", true},
    {"monster_demo", "/entity/units/monster_demo.def", true},
    {"tree_demo", "/entity/trees/tree_demo.def", false},
};

// The skeleton's bones below and with the root.
int CountBones(const xBone::eBone& bone)
{
    int count = 1;
    for (const xBone::eBone* child : bone.Childs())
        count += CountBones(*child);
    return count;
}

class DemoDataTool : public DemoDataSet {};

TEST_F(DemoDataTool, TwoRunsGiveTheSameBytes)
{
    Build(temp / "a");
    Build(temp / "b");
    for (const char* file : {DemoData::kPackagePath, DemoData::kSplashPath}) {
        const std::string first = ReadFileBytes(temp / "a/" + file);
        EXPECT_GT(first.size(), 1000u) << file;
        // Compared whole; a difference is not printed.
        EXPECT_TRUE(first == ReadFileBytes(temp / "b/" + file)) << file;
    }
    // The package is enciphered: no zip record shows.
    EXPECT_NE(ReadFileBytes(temp / "a/" + DemoData::kPackagePath).substr(0, 2), std::string("PK"));
    // Nothing is left of the work.
    EXPECT_EQ(FolderTree(temp / "a"),
              (std::vector<std::string>{"localization", "localization/texts", "localization/texts/Trellis",
                                        "localization/texts/Trellis/Textures",
                                        "localization/texts/Trellis/Textures/splashscreen.bmp", "resource",
                                        "resource/resource.pak"}));
}

class DemoDataPack : public DemoDataSet {
protected:
    DemoDataPack()
    {
        Build(temp / "bin");
        MountPackage(temp / "bin");
    }
    xRender::eHeadlessDevice headless;
};

// Each type's description, prototype, mesh (a unit's skinned, its skin on
// the skeleton's bones) and texture read back.
TEST_F(DemoDataPack, EveryTypeReadsBackThroughTheEngine)
{
    for (const TypeRow& type : kTypes) {
        SCOPED_TRACE(type.name);
        EXPECT_TRUE(xIo::xRepository::Exist(xIo::eResourceName(type.description)));
        xEntity::eEntity* prototype = xEntity::xRaw::eId(type.name).Entity();
        ASSERT_NE(prototype, nullptr);
        ASSERT_NE(prototype->Skeleton(), nullptr);
        const std::string model = std::string("/models/demo/") + type.name + "/";
        std::unique_ptr<xRender::xMesh::eMesh, void (*)(xRender::xMesh::eMesh*)> mesh(
            xRender::xMesh::Load(xIo::eResourceName((model + type.name).c_str())),
            [](xRender::xMesh::eMesh* m) { ReleaseReference(m); });
        auto* poly = dynamic_cast<xRender::xPolyMesh::ePolyMesh*>(mesh.get());
        ASSERT_NE(poly, nullptr);
        EXPECT_GT(poly->VertexCount(), 0);
        EXPECT_GT(poly->IndexCount(), 0);
        ASSERT_EQ(poly->SubMeshes().size(), 1u);
        EXPECT_STREQ(poly->SubMeshes()[0].material->IR_Info().name, "simple");
        EXPECT_EQ(poly->SkinDefinition() != nullptr, type.unit);
        if (type.unit) {
            EXPECT_LE(CountBones(*prototype->Skeleton()), 16);
            for (const auto& bone : poly->SkinDefinition()->bones)
                EXPECT_NE(prototype->Skeleton()->Find(bone.name), nullptr) << bone.name.str();
        }
        EXPECT_TRUE(xIo::xRepository::Exist(xIo::eResourceName(("/textures/demo/" + std::string(type.name) + ".tga").c_str())));
    }
}

TEST_F(DemoDataPack, TheHeightmapIsTheLandsLayout)
{
    xScene::xLand::eHeightmap map;
    map.Load(xIo::eResourceName("/map/demo/.heightmap"));
    EXPECT_EQ(map.Size().x, 64);
    EXPECT_EQ(map.Size().y, 64);
    // Flat at the castle, the hill's top north-east of the middle.
    EXPECT_EQ(map.Altitude(Vec2(30, 30)), 0.0f);
    EXPECT_NEAR(map.Altitude(Vec2(84, 84)), 4.0f, 0.05f);
}

TEST_F(DemoDataPack, TheMapAndMissionLoadThroughTheSceneManager)
{
    xScene::eManager(xScene::eManager::M_LOAD | xScene::eManager::M_CLOSE_FIRST)
        .Prepare(xScene::eLocation("demo:demo"))
        .Process();
    const xEntity::eEntity* castle = xEntity::Find(xEntity::eEntityId(1));
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->RawId(), xEntity::xRaw::eId("castle_demo"));
    int heroes = 0;
    for (uint16_t id = 1; id <= 17; ++id) {
        const xEntity::eEntity* entity = xEntity::Find(xEntity::eEntityId(id));
        ASSERT_NE(entity, nullptr) << id;
        heroes += entity->RawId() == xEntity::xRaw::eId("hero_demo");
    }
    EXPECT_EQ(heroes, 3);
}

}  // namespace
