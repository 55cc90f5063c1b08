// Morphing materials: single-texture materials become "morph" materials
// that double their texture, morph materials take or drop their second
// texture, and a material of another texture count is warned about.
#include <gtest/gtest.h>

#include <vector>

#include "base/debug.h"
#include "entity_rix_support.h"
#include "entity_support.h"
#include "render/bitmap/bitmap.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/mesh/poly_mesh.h"
#include "render/material/render_flags.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/internal/entity_api_rix.h"
#include "scene/view/view_poly.h"
#include "support/console_capture.h"
#include "support/poly_mesh_body.h"

using namespace xEntity;
using xRender::xMaterial::eMaterial;

namespace {

// Holds the material slots that the tests hand to MorphMaterials. Each slot owns a reference, and
// a call may replace the object in it, so tests read materials back through the slots afterwards.
class MorphMaterials : public testing::Test {
protected:
    MorphMaterials()
        : level_(xDebug::dbg_warning_level), errorLevel_(xDebug::dbg_warningErrorLevel),
          bitmap(new xRender::xBitmap::eBitmap(xIo::eResourceName("/texture/banner.tga"))),
          other(new xRender::xBitmap::eBitmap(xIo::eResourceName("/texture/cloth.tga")))
    {
        xDebug::dbg_warning_level = 0;
        xDebug::dbg_warningErrorLevel = -1;
        entity.Instance(0x1f);
        entity.RawId(xRaw::eId("knight"));
    }
    ~MorphMaterials() override
    {
        // This releases whatever the slots hold at the end, including morph materials put there by
        // a call. Empty slots are allowed. The fixture's own references to the bitmaps are
        // released separately.
        for (eMaterial*& slot : slots)
            ReleaseReference(slot);
        ReleaseReference(bitmap);
        ReleaseReference(other);
        xDebug::dbg_warning_level = level_;
        xDebug::dbg_warningErrorLevel = errorLevel_;
    }

    // A plain material with the bitmaps in its slots.
    eMaterial* Plain(std::vector<xRender::xBitmap::eBitmap*> textures)
    {
        auto* material = new eMaterial;
        // Texture i goes into slot i. An empty list gives a material without a first bitmap, which
        // morphing passes over.
        for (size_t i = 0; i < textures.size(); ++i)
            material->Texture(xRender::eTexture(textures[i]), static_cast<int>(i));
        return material;
    }
    // The render library's "morph" class.
    static bool IsMorph(const eMaterial* material)
    {
        // Comparing the addresses of the class descriptions works because a class has one such
        // object. It tests for exactly this class.
        return &material->IR_Info() == xRender::xMaterial::eStaticInfo::Find("morph");
    }

    int32_t level_, errorLevel_;

protected:
    xRender::xBitmap::eBitmap* bitmap;
    xRender::xBitmap::eBitmap* other;
    std::vector<eMaterial*> slots;
    xTest::eOpenEntity entity;
};

TEST_F(MorphMaterials, OnThenOffLeavesMorphMaterialsWithoutSecondTexture)
{
    eMaterial* single = Plain({bitmap});
    // These settings differ from one another in kind, and each is checked after the switch: the
    // new morph material must take them over from the one it replaces.
    single->BlendMode(xRender::xMaterial::TEST);
    single->Filtering(false);
    single->GeometryType(2);
    slots = {single, nullptr, Plain({})};

    xInternal::MorphMaterials(&entity, slots, true);
    ASSERT_TRUE(IsMorph(slots[0]));
    EXPECT_EQ(slots[0]->TexCount(), 2);
    // Doubling means that both slots show the same bitmap, so the look does not change until
    // something sets another second texture.
    EXPECT_EQ(slots[0]->Bitmap(0), bitmap);
    EXPECT_EQ(slots[0]->Bitmap(1), bitmap);
    EXPECT_EQ(slots[0]->BlendMode(), xRender::xMaterial::TEST);
    EXPECT_FALSE(slots[0]->Filtering());
    EXPECT_EQ(slots[0]->GeometryType(), 2);
    EXPECT_EQ(slots[1], nullptr);
    EXPECT_FALSE(IsMorph(slots[2]));  // no first bitmap: left alone

    eMaterial* morph = slots[0];
    xInternal::MorphMaterials(&entity, slots, false);
    // Switching off keeps the morph object and drops just its second texture. Switching on again
    // fills that slot from the first one, without making a new material.
    EXPECT_EQ(slots[0], morph);
    EXPECT_EQ(slots[0]->Bitmap(0), bitmap);
    EXPECT_EQ(slots[0]->Bitmap(1), nullptr);
    xInternal::MorphMaterials(&entity, slots, true);
    EXPECT_EQ(slots[0], morph);
    EXPECT_EQ(slots[0]->Bitmap(1), bitmap);
}

TEST_F(MorphMaterials, AMaterialOfAnotherTextureCountIsWarnedAndLeftAlone)
{
    xTest::eConsoleCapture console;
    // The unsuitable material comes first on purpose: the second one can only change if the walk
    // goes on after the warning.
    slots = {Plain({bitmap, other}), Plain({bitmap})};
    eMaterial* pair = slots[0];
    xInternal::MorphMaterials(&entity, slots, true);
    EXPECT_NE(console.Text().find("Can't morph textures for entity \"knight{0x1f}\""), string::npos) << console.Text();
    EXPECT_EQ(slots[0], pair);
    EXPECT_TRUE(IsMorph(slots[1]));  // the walk went on

    // Switching off touches plain materials not at all, and warns of none.
    console.Clear();
    // The pair is still a plain material here, so there is nothing to switch off. The console was
    // cleared before, so empty text means that this call itself gave no warning.
    xInternal::MorphMaterials(&entity, slots, false);
    EXPECT_EQ(slots[0], pair);
    EXPECT_EQ(console.Text(), "");
}

TEST_F(MorphMaterials, TheFunctionWalksTheEntitysViewsByName)
{
    entity.CreateSkeleton();
    // A skeleton without views gives the function nothing to switch, and the second entity has had
    // no skeleton created at all. The call must succeed for both.
    EXPECT_TRUE(xTest::RixCall(entity, "view/materials/Morphing", {xTest::Boxed(true)}));
    xTest::eOpenEntity bare;
    EXPECT_TRUE(xTest::RixCall(bare, "view/materials/Morphing", {xTest::Boxed(false)}));
}

// Through the function: the sub-mesh materials of the poly views on the
// skeleton are the slots switched; a replaced material redraws the mesh.
TEST_F(MorphMaterials, TheFunctionSwitchesThePolyViewsSubMeshMaterials)
{
    xTest::eConsoleCapture console;
    entity.CreateSkeleton();
    xTest::eBody body;
    body.Sub(xRender::VF_POSITION, 0, 0, 0, 0, 0, "single").Sub(xRender::VF_POSITION, 0, 0, 0, 0, 0, "pair");
    auto* view = new ePolyView;
    view->Mesh(body.Made());
    entity.Skeleton()->AddView(view);
    auto& subs = view->Mesh()->SubMeshes();
    // The sub-meshes own their materials, so the ones the mesh came with are released before the
    // pointers are overwritten.
    for (auto& sub : subs)
        ReleaseReference(sub.material);
    subs[0].material = Plain({bitmap});
    subs[1].material = Plain({bitmap, other});
    // Moving the frame counter far ahead separates the change stamp from any set while the mesh
    // was built. A stamp equal to the new frame can then only come from the switch.
    xRender::renderFrame += 1000;

    EXPECT_TRUE(xTest::RixCall(entity, "view/materials/Morphing", {xTest::Boxed(true)}));
    ASSERT_EQ(view->MaterialCount(), 2);
    EXPECT_TRUE(IsMorph(view->Material(0)));
    EXPECT_EQ(view->Material(0)->Bitmap(1), bitmap);
    // The material with two different textures stays plain and causes the warning, while its
    // neighbour in the same mesh is switched.
    EXPECT_FALSE(IsMorph(view->Material(1)));
    EXPECT_NE(console.Text().find("Can't morph textures for entity \"knight{0x1f}\""), string::npos);
    EXPECT_EQ(view->Mesh()->ChangeStamp(), xRender::renderFrame);

    EXPECT_TRUE(xTest::RixCall(entity, "view/materials/Morphing", {xTest::Boxed(false)}));
    EXPECT_TRUE(IsMorph(view->Material(0)));
    EXPECT_EQ(view->Material(0)->Bitmap(1), nullptr);
    // The counter is global, so the shift is taken back for the tests that follow.
    xRender::renderFrame -= 1000;
}

}  // namespace
