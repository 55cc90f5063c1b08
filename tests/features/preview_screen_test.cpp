// A preview as the GL back end draws it: "preview_dummy" renders an entity
// (a two-coloured slab under its camera's look-at point) into a 128 x 128
// target, which is then shown twice its size on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chassis_fixture.h"
#include "features/preview.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/mesh/mesh.h"
#include "render/mesh/mesh_vertices.h"
#include "render/sprite/target.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_raw_id.h"
#include "test_paths.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/library_shaders.h"
#include "tests/support/screen_compare.h"
#include "tests/support/throwing_handler.h"

namespace {

using namespace xRender;

// Side of the screen in pixels, twice kTarget, so each texel of the preview covers a whole block
// of 2 x 2 pixels when shown.
constexpr uint32_t kSize = 256;
constexpr int kTarget = 128;

// A slab of 8 x 8 under the dummy's look-at point, facing up: warm on the
// left half, cool on the right.
xMesh::eMesh* Slab()
{
    // The same format is used to create the mesh and to view its vertices; the two have to agree.
    const uint32_t format = VF_POSITION | VF_NORMAL | VF_COLOR1;
    auto* mesh = new xMesh::eMesh(false, false);
    mesh->Create(format, 8, 12);
    {
        // The enclosing block ends this vertex view before the indices are locked.
        xMesh::eVertices v = mesh->Vertices(format);
        // Left, middle and right edge. The halves meet at 6.8 and are 4 wide each, which with y
        // from -6 to 2 gives the 8 x 8 slab.
        const float x[3] = {2.8f, 6.8f, 10.8f};
        for (int half = 0; half < 2; ++half)
            for (int k = 0; k < 4; ++k) {
                // Each half has four vertices of its own, even along the shared edge, so the two
                // colours meet sharply instead of blending.
                const int i = half * 4 + k;
                // Corners run around the half: k = 0 is left and near, 1 right and near, 2 right
                // and far, 3 left and far. For the right half, k = 1 reads x[2] = 10.8 and y = -6.
                v[i].Position() = Vec3(x[half + (k == 1 || k == 2)], k < 2 ? -6.0f : 2.0f, 1.5f);
                v[i].Normal() = Vec3(0, 0, 1);
                v[i].Color() = half == 0 ? eRGBAColor(230, 150, 60, 255) : eRGBAColor(70, 140, 230, 255);
            }
    }
    uint16_t* index = mesh->LockIndices(LOCK_WRITE, 0, 0);
    // Two triangles for each half, the second half's indices being the first's plus 4.
    const uint16_t order[12] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    std::copy(order, order + 12, index);
    mesh->UnlockIndices();
    return mesh;
}

// A bone that draws the slab when its skeleton renders.
class eSlabBone : public xBone::eBone {
public:
    // Holds a reference to the mesh and one to the material for the bone's lifetime; the
    // destructor gives both back.
    eSlabBone() : mesh_(Slab()), material_(xMaterial::Create("simple")) {}
    ~eSlabBone() override
    {
        ReleaseReference(material_);
        ReleaseReference(mesh_);
    }
    void Render() override
    {
        // A new primitive for each draw. It is not deleted here, and nothing in this method
        // touches it after Insert.
        auto* p = new ePrimitive;
        p->layer = L_OPAQUE;
        p->Mesh(mesh_);
        p->Material(material_, false);
        p->vertexFormat = mesh_->VertexFormat();
        p->params = P_VCOLOR;
        // Must match the index list of the slab: 12 indices make 4 triangles.
        p->faceCount = 4;
        p->Insert();
    }

private:
    xMesh::eMesh* mesh_;
    xMaterial::eMaterial* material_;
};

// The target's texture drawn through its material onto the screen, scaled.
void Show(eTarget& target, const Matrix34& placement)
{
    // This primitive is not inserted anywhere; it carries the format, flags and pass count between
    // the material's calls.
    ePrimitive p;
    p.vertexFormat = xSprite::kVertexFormat;
    p.params = P_VCOLOR;
    xMaterial::eMaterial* m = target.Material();
    m->SetupPrimitive(p);
    // Cleared after SetupPrimitive, which may change the flags, and before RenderBegin reads them,
    // so that the picture is shown without haze over it.
    p.params &= ~P_HAZE;
    xSprite::eVertex quad[4];
    target.UpdateVertices(quad, &placement);
    dev->BeginScene();
    m->RenderBegin(p.params);
    // Draws at least once, even when the material reports no passes.
    for (int pass = 0; pass < std::max<int>(p.passCount, 1); ++pass) {
        m->PassBegin(pass, p);
        dev->SetVertexFormat(p.vertexFormat);
        // A strip of 2 triangles uses the 4 vertices of the quad.
        dev->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(xSprite::eVertex));
        m->PassEnd(pass, p);
    }
    m->RenderEnd(p.params);
    dev->EndScene();
}

TEST(PreviewScreen, TheDummyRendersAnEntityIntoATarget)
{
    xFeaturesTest::StartModulesOnce();
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    const xTest::eThrowingHandlerGuard guard;
    dev->Init();
    // Fetched before the preview switches render targets. GetRenderTarget adds a reference, which
    // the Release at the end of the test returns.
    IDirect3DSurface9* screen = nullptr;
    gl.Device()->GetRenderTarget(0, &screen);
    {
        xFeaturesTest::eOpenEntity entity;
        auto* skeleton = new eSkeleton;
        (new eSlabBone)->LinkTo(skeleton);
        entity.Skeleton(skeleton, xEntity::xRaw::eId());
        auto* target = new eTarget;
        target->Create({kTarget, kTarget}, eTarget::T_COLOR | eTarget::T_DEPTH);
        // The colour is looked for again in the corner of the screen shot, where the slab does not
        // reach.
        target->Clear(eRGBAColor(30, 30, 60, 255), 1.0f, 0);
        // False although a picture is drawn: the entity has no "portrait" of its own, and the last
        // argument allows the default view in its place.
        EXPECT_FALSE(xEntity::xPreview::Render(&entity, target, "portrait", true));

        dev->SetRenderTarget(screen, nullptr);
        const D3DVIEWPORT9 whole{0, 0, kSize, kSize, 0.0f, 1.0f};
        dev->SetViewport(&whole);
        dev->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0);
        const float half = kSize / 2.0f;
        // Maps pixels to clip space, one row to a register: x / 128 - 1 and 1 - y / 128. Pixel (0,
        // 0) goes to (-1, 1) and (256, 256) to (1, -1), with y turned over because screen rows run
        // downwards.
        const float camera[16] = {1 / half, 0, 0, -1, 0, -1 / half, 0, 1, 0, 0, 1, 0.5f, 0, 0, 0, 1};
        dev->SetVertexShaderConstant(9, camera, 4);
        Matrix34 scaled = Matrix34::ID;
        scaled.AxisX() = Vec3(2, 0, 0);
        scaled.AxisY() = Vec3(0, 2, 0);
        // Direct3D 9 has pixel centres at whole coordinates, so the quad moves back by half a
        // pixel to line texels up with pixels.
        scaled.Position() = Vec3(-0.5f, -0.5f, 0);
        Show(*target, scaled);
        ReleaseReference(target);
    }
    const xTest::eScreen shot = xTest::BackBufferShot(gl.Device());
    // The slab covers the middle of the picture, the cleared target its corners.
    EXPECT_TRUE(xTest::Near(shot.At(4, 4), 30, 30, 60));
    // Catches an empty render, where the clear colour would fill the middle too, before the
    // comparison with the stored picture.
    EXPECT_FALSE(xTest::Near(shot.At(kSize / 2, kSize / 2), 30, 30, 60));
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/features_preview.png",
                                     "features_preview"));
    dev->Done();
    screen->Release();
}

}  // namespace
