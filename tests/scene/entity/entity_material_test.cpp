// Materials by name, their properties by exact class name, and the physics
// defaults.
#include <gtest/gtest.h>

#include "scene/entity/entity_material.h"
#include "support/throwing_handler.h"
#include "tests/support/sdl_text.h"

using namespace xEntity;

namespace {

// A table of its own for each test, read from the text.
struct eLoaded {
    explicit eLoaded(const char* text)
    {
        xTest::eTextReader r(text);
        materials.Load(r.reader);
    }
    eMaterialTable materials;
};

TEST(Materials, AreFoundByNameWithThePhysicsTheyGiveOrTheDefaults)
{
    eLoaded file("{wood {physics {friction 0.6} {restitution 0.1}}}"
                 "{Stone {physics {restitution 0.05} {hardness 9}}}"
                 "{ice}"
                 "{wood {physics {friction 0.9}}}");
    struct eCase {
        const char* name;
        float friction, restitution;
    };
    for (const eCase& c : {eCase{"wood", 0.6f, 0.1f}, eCase{"stone", 1.0f, 0.05f}, eCase{"ice", 1.0f, 0.3f},
                           eCase{"lava", 1.0f, 0.3f}}) {
        const eMP_Physics& physics = eMP_Physics::Get(file.materials.Get(eTag(c.name)));
        EXPECT_FLOAT_EQ(physics.friction, c.friction) << c.name;
        EXPECT_FLOAT_EQ(physics.restitution, c.restitution) << c.name;
    }
    // File order, a second material of a name kept behind the first.
    ASSERT_EQ(file.materials.Materials().size(), 4u);
    EXPECT_EQ(file.materials.Materials()[3]->Name(), eTag("wood"));
    EXPECT_EQ(file.materials.Find(eTag("wood")), file.materials.Materials()[0].get());

    EXPECT_EQ(file.materials.Find(eTag("lava")), nullptr);
    EXPECT_EQ(file.materials.Get(eTag("lava")), eMaterialTable::Dummy());
    EXPECT_TRUE(eMaterialTable::Dummy()->Name().empty());
    EXPECT_TRUE(eMaterialTable::Dummy()->E_Objects().empty());
    EXPECT_EQ(&eMP_Physics::Get(eMaterialTable::Dummy()), &eMP_Physics::dummy);
    EXPECT_EQ(&eMP_Physics::Get(nullptr), &eMP_Physics::dummy);
}

TEST(Materials, ASecondPhysicsItemLoadsIntoTheSameProperty)
{
    eLoaded file("{oak {physics {friction 0.5} {restitution 0.2}} {physics {restitution 0.7}}}");
    const eMaterial* oak = file.materials.Find(eTag("oak"));
    ASSERT_NE(oak, nullptr);
    EXPECT_EQ(oak->E_Objects().size(), static_cast<size_t>(eMP_Physics::ir_info.id) + 1);
    const eMP_Physics& physics = eMP_Physics::Get(oak);
    EXPECT_FLOAT_EQ(physics.friction, 0.5f);
    EXPECT_FLOAT_EQ(physics.restitution, 0.7f);
}

TEST(Materials, APropertyNameIsMatchedExactly)
{
    // A quoted item name keeps its case; a bare one is read lower-cased.
    for (const char* name : {"Physics", "PHYSICS", "phys", "sound"}) {
        eMaterialTable materials;
        const std::string text = xTest::ErrorTextOf([&] {
            xTest::eTextReader r(string("{clay {physics {friction 0.2}}} {mud {\"") + name + "\" {friction 0.2}}}");
            materials.Load(r.reader);
        });
        EXPECT_EQ(text.rfind(string(name) + ": Unknown entity material property (entity_material, ", 0), 0u)
            << text;
        // The materials read before stay; the bad one is not kept.
        ASSERT_EQ(materials.Materials().size(), 1u) << name;
        EXPECT_FLOAT_EQ(eMP_Physics::Get(materials.Find(eTag("clay"))).friction, 0.2f);
    }
}

TEST(Materials, WithoutTheFileThereAreNone)
{
    // No repository holds "/set/materials.set" here.
    eMaterials& materials = eMaterials::Get();
    EXPECT_EQ(eMaterials::GM_Find(), &materials);
    EXPECT_TRUE(materials.Materials().empty());
    EXPECT_EQ(materials.Get(eTag("wood")), eMaterialTable::Dummy());
    GlobalDestroy("scene");
    EXPECT_EQ(eMaterials::GM_Find(), nullptr);
    eLoaded file("{wood} {iron}");
    file.materials.Clear();
    EXPECT_TRUE(file.materials.Materials().empty());
}

}  // namespace
