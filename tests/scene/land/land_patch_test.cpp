// Land patches by themselves: the family's names and fast id, the keys
// they read and write, and what an instance takes from its prototype.
#include <gtest/gtest.h>

#include "base/global_module.h"
#include "scene/land/land_patch_kinds.h"
#include "tests/support/sdl_text.h"

using namespace xScene::xLand;

namespace {

TEST(LandPatchKeys, NamesKeysAndInstances)
{
    EXPECT_EQ(xEntity::eLandExtender::MakeFullName(""), "land_patch");
    EXPECT_EQ(xEntity::eLandExtender::MakeFullName("height"), "land_patch.height");
    eExtenderPatchHeight height;
    eExtenderPatchCut cut;
    EXPECT_STREQ(height.Name(), "land_patch");
    EXPECT_STREQ(height.FullName(), "land_patch.height");
    EXPECT_STREQ(cut.FullName(), "land_patch.cut");
    EXPECT_EQ(height.GetFastId(), cut.GetFastId());
    EXPECT_EQ(height.GetFastId(), xEntity::eLandExtender::FastId());

    xTest::eTextReader r("{on 0} {updateentities 0} {randomrotate} {nonormals} {always_mesh_align}"
                         "{terraintype \"ground\" \"water\"}");
    for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
        height.LoadIt(it);
    EXPECT_FALSE(height.On());
    EXPECT_FALSE(height.UpdateEntities());
    EXPECT_TRUE(height.PatchFlag(eExtenderPatch::PF_RandomRotate));
    EXPECT_TRUE(height.PatchFlag(eExtenderPatch::PF_NoNormals));
    EXPECT_TRUE(height.MeshFlag(eExtenderPatch::MF_AlwaysMeshAlign));
    EXPECT_EQ(height.TerrainType(), eType(PP_Ground, II_Water));

    eExtenderPatchHeight instance;
    instance.MakeInstance(&height, 0);
    EXPECT_FALSE(instance.On());
    EXPECT_EQ(instance.PatchFlags(), height.PatchFlags());
    EXPECT_EQ(instance.TerrainType(), height.TerrainType());
    EXPECT_EQ(xTest::Written([&](auto& w) { instance.Store(w, &height); }), "");
    instance.PatchFlag(eExtenderPatch::PF_AlignEnabled, true);
    instance.On(true);
    EXPECT_EQ(xTest::Written([&](auto& w) { instance.Store(w, &height); }), "{on 1}\r\n{alignenabled 1}\r\n");
    // The class names were looked up in the land-type tables, made for it.
    GlobalDestroy("scene");
}

}  // namespace
