/*
 * Checks that reloading walks from entities through their bones, views and materials to the
 * bitmaps, and reloads each bitmap once however often it is drawn. Counting bitmaps stand in the
 * texture slots, and the tests compare the counts in the order a, b, c, common. The later tests
 * reach the same reload through the texture quality option, which needs a living scene to find any
 * entities.
 */
#include "scene/scene/scene_bitmap_quality.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "io/repository.h"
#include "render/bitmap/bitmap.h"
#include "render/bitmap/bitmap_quality.h"
#include "render/material/material.h"
#include "render/device/render_device.h"
#include "render/surface/surface.h"
#include "render/surface/texture.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/view/view.h"
#include "support/console_capture.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"

namespace {

using xRender::xBitmap::eBitmap;

// A bitmap that counts its reloads: each one is asked for a new surface.
class eCounted : public eBitmap {
public:
    explicit eCounted(const char* name) : eBitmap(name) {}
    xRender::eSurface* MakeSurface(const xRender::eSurfaceFormat&) override
    {
        ++reloads;
        // No new surface is handed over; the first test checks that the bitmap still holds the old
        // one afterwards.
        return nullptr;
    }
    int reloads = 0;
};

// The bitmaps of each material of a view, slot by slot.
using eSlots = std::vector<std::vector<eBitmap*>>;

// A view drawing with materials, each of the bitmaps given.
class eDrawn : public eView {
public:
    // The outer list gives the materials and the place in an inner list the texture slot, so {{a,
    // b}, {a}} is two materials, the first with a in slot 0 and b in slot 1.
    explicit eDrawn(const eSlots& materials)
    {
        for (const auto& bitmaps : materials) {
            materials_.push_back(std::make_unique<xRender::xMaterial::eMaterial>());
            for (size_t slot = 0; slot < bitmaps.size(); ++slot)
                materials_.back()->Texture(xRender::eTexture(bitmaps[slot]), int(slot));
        }
    }
    int MaterialCount() const override { return int(materials_.size()); }
    xRender::xMaterial::eMaterial* Material(int index) const override { return materials_[size_t(index)].get(); }

private:
    // The view owns its materials; the pointers from Material are good only while it lives.
    std::vector<std::unique_ptr<xRender::xMaterial::eMaterial>> materials_;
};

// Bitmaps with surfaces on the headless device; the last one is part of a
// group's common texture.
class ReloadBitmapsTest : public testing::Test {
protected:
    ReloadBitmapsTest()
    {
        // All four bitmaps share this one surface, and the fixture keeps its own reference until
        // the destructor.
        surface = new xRender::eSurface({4, 4}, {xRender::ST_MANAGED_TEXTURE, xRender::SF_ALPHA});
        for (const char* name : {"/texture/a.tga", "/texture/b.tga", "/texture/c.tga", "/texture/Common.tga"}) {
            bitmaps.push_back(new eCounted(name));
            bitmaps.back()->SetSurface(surface, surface->Format());
        }
        // After the loop the last bitmap is Common.tga, so it alone gets the flag.
        bitmaps.back()->Flags(eBitmap::kCommon);
    }
    ~ReloadBitmapsTest() override
    {
        // The entities go first, since their materials were built over the bitmaps, then the
        // bitmaps, and the surface under them last.
        entities.clear();
        for (eCounted* bitmap : bitmaps)
            ReleaseReference(bitmap);
        surface->Release();
    }
    std::vector<int> Reloads() const
    {
        std::vector<int> counts;
        for (const eCounted* bitmap : bitmaps)
            counts.push_back(bitmap->reloads);
        return counts;
    }
    // An entity whose root bone and a child bone draw with the views given.
    xEntity::eEntity* Entity(eView* root, eView* child)
    {
        // The fixture owns the entity; the pointer returned is only borrowed.
        entities.push_back(std::make_unique<xEntity::eEntity>());
        xEntity::eEntity* entity = entities.back().get();
        entity->CreateSkeleton();
        entity->Skeleton()->AddView(root);
        auto* bone = new xBone::eBone;
        bone->LinkTo(entity->Skeleton());
        bone->AddView(child);
        return entity;
    }

    // Members are destroyed after the destructor's body and in reverse order, so the device
    // outlives the bitmaps and the surface released there.
    xTest::eThrowingHandlerGuard guard;
    xRender::eHeadlessDevice headless;
    xRender::eSurface* surface;
    std::vector<eCounted*> bitmaps;
    std::vector<std::unique_ptr<xEntity::eEntity>> entities;
};

TEST_F(ReloadBitmapsTest, EveryBitmapIsReloadedOnceAndCommonOnesAreSkipped)
{
    eCounted *a = bitmaps[0], *b = bitmaps[1], *common = bitmaps[3];
    // Here a sits in three materials and b in two, yet each counts one reload. The common bitmap
    // hangs only on child bones, so its message shows that the walk goes below the root. The null
    // entry must be passed over, and c, drawn nowhere, stays at 0.
    std::vector<xEntity::eEntity*> list = {
        Entity(new eDrawn(eSlots{{a, b}, {a}}), new eDrawn(eSlots{{common}})),
        Entity(new eDrawn(eSlots{{b}}), new eDrawn(eSlots{{a, common}})),
        nullptr,
    };
    // Without a skeleton nothing is collected.
    entities.push_back(std::make_unique<xEntity::eEntity>());
    list.push_back(entities.back().get());
    xTest::eConsoleCapture capture;
    xScene::ReloadBitmaps(list);
    EXPECT_EQ(Reloads(), (std::vector<int>{1, 1, 0, 0}));
    // Two entities draw the common bitmap but the text holds one message, with the name in lower
    // case.
    EXPECT_EQ(capture.Text(), "Skipped reloading of common bitmap '/texture/common.tga' (scene_stuff, 60)\n");
    // The surface object stays the one everyone holds.
    EXPECT_EQ(a->Surface(), surface);
    EXPECT_EQ(common->Surface(), surface);
}

TEST_F(ReloadBitmapsTest, NoEntitiesReloadNothing)
{
    xScene::ReloadBitmaps({});
    EXPECT_EQ(Reloads(), (std::vector<int>{0, 0, 0, 0}));
}

// The option, over a presets file of the repository.
class TextureQualityTest : public ReloadBitmapsTest {
protected:
    TextureQualityTest()
    {
        xIo::xRepository::Clear();
        // The presets are written to a real file and then mounted under the path of the
        // repository; the cleared repository keeps other mounts out.
        WriteFileBytes(folder / "quality.set", "{low {default 2}}\n{high {default 0}}\n");
        xIo::xRepository::Mount(xIo::eFileName(folder / "quality.set"), "/texture/quality.set", 0);
    }
    ~TextureQualityTest() override
    {
        // This body runs before the base's destructor, so the repository is emptied while the
        // bitmaps still exist.
        GlobalDestroy("app");
        xIo::xRepository::Clear();
    }
    // Sets the option through the options server.
    bool Choose(const string& name)
    {
        // The value travels packed, with its type beside it, as the server takes options of
        // different types. The result tells whether the option was set.
        eOptions options;
        xRix::eValue value;
        xRix::Pack(name, &value);
        return xRix::xService::Set(&options, "video/texture_quality", value, &typeid(string));
    }
    const string& Current() const { return xRender::xBitmap::eQualityPresets::Get()->Current()->name; }

    TempFolder folder;
};

TEST_F(TextureQualityTest, WithoutASceneOnlyTheQualityChanges)
{
    // A scene left over from another test would bring its own entities into the reload, so its
    // absence is checked first.
    ASSERT_EQ(xScene::eScene::the, nullptr);
    EXPECT_EQ(Current(), "high");
    ASSERT_TRUE(Choose("low"));
    EXPECT_EQ(Current(), "low");
    EXPECT_EQ(Reloads(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(TextureQualityTest, WithASceneItsBitmapsAreReloaded)
{
    auto* scene = new xScene::eScene;
    scene->Create();
    ASSERT_EQ(xScene::eScene::the, scene);
    // Static, so that the prototype outlives the entity made from it.
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    auto* entity = new xEntity::eEntity;
    entity->MakeInstance(prototype, 0);
    entity->CreateSkeleton();
    // Slot 0 holds c and slot 1 holds a, so the first and third counts rise while b stays at 0.
    entity->Skeleton()->AddView(new eDrawn(eSlots{{bitmaps[2], bitmaps[0]}}));
    scene->RegisterEntity(entity, true);
    ASSERT_TRUE(Choose("low"));
    EXPECT_EQ(Current(), "low");
    EXPECT_EQ(Reloads(), (std::vector<int>{1, 0, 1, 0}));
    // The same value again is written again: the bitmaps are drawn anew.
    ASSERT_TRUE(Choose("low"));
    // Equal values are not filtered out: the second "low" takes both counts from 1 to 2.
    EXPECT_EQ(Reloads(), (std::vector<int>{2, 0, 2, 0}));
    scene->Destroy();
    delete scene;
}

}  // namespace
