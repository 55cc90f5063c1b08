// Group meshes as the GL back end draws them: a forest of a hundred trees
// of one material, baked into one pool and drawn in a single primitive,
// looks as the same trees drawn one by one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/context/paint_targets.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/material/render_flags.h"
#include "render/mesh/group_mesh.h"
#include "render/mesh/poly_mesh.h"
#include "support/poly_mesh_body.h"
#include "test_paths.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/screen_compare.h"

namespace {

using namespace xRender;

constexpr uint32_t kSize = 256;
constexpr uint32_t kBackground = 0xFF30384Au;
// The view: screen x from world x, screen y from height and row.
constexpr float kAcross = 0.38f, kRowRise = 0.28f, kUp = 0.3f, kLow = -0.85f;

// The pixel a world point lands on.
uint32_t At(const xTest::eScreen& shot, const Vec3& p)
{
    const float x = kAcross * p.x, y = kRowRise * p.y + kUp * p.z + kLow;
    return shot.At(uint32_t((x + 1) / 2 * kSize), uint32_t((1 - y) / 2 * kSize));
}

// The placement's rows from c13, the view's from c9.
constexpr const char* kVertexShader = R"(out vec3 vNormal;
void main()
{
    vec4 p = vec4(iPosition.xyz, 1.0);
    vec4 world = vec4(dot(p, vc[13]), dot(p, vc[14]), dot(p, vc[15]), 1.0);
    gl_Position = vec4(dot(world, vc[9]), dot(world, vc[10]), dot(world, vc[11]), dot(world, vc[12]));
    vec4 n = vec4(iNormal, 0.0);
    vNormal = vec3(dot(n, vc[13]), dot(n, vc[14]), dot(n, vc[15]));
}
)";
// Green lit from the viewer's side, above and a little left.
constexpr const char* kPixelShader = R"(in vec3 vNormal;
void main()
{
    float d = max(dot(normalize(vNormal), normalize(vec3(-0.3, -0.6, 0.75))), 0.0);
    oColor = vec4(vec3(0.15, 0.55, 0.2) * (0.3 + 0.7 * d), 1.0);
}
)";

// Draws with the test shaders, depth-tested; its instances are of its kind.
class eLeafMaterial : public xMaterial::eMaterial {
public:
    explicit eLeafMaterial(const xTest::eGlRenderDevice& gl) : gl_(gl) {}
    eResource* NewObject(unsigned long) const override { return new eLeafMaterial(gl_); }

protected:
    void OnRenderBegin(uint32_t) override
    {
        dev->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
        dev->SetRenderState(D3DRS_ZWRITEENABLE, 1);
        dev->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
        dev->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    }
    void OnRenderEnd(uint32_t) override {}
    void OnPassBegin(int, const ePrimitive& p) override
    {
        dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        dev->SetVertexShader(reinterpret_cast<uintptr_t>(gl_.VertexShader()));
        dev->SetPixelShader(reinterpret_cast<uintptr_t>(gl_.PixelShader()));
        // Seen from the front and above: x across, z up, farther rows higher.
        const float view[16] = {kAcross, 0, 0, 0, 0, kRowRise, kUp, kLow, 0, 0.05f, 0, 0.4f, 0, 0, 0, 1};
        dev->SetVertexShaderConstant(9, view, 4);
        SetupWorldTransform(p.transform);
    }
    void OnPassEnd(int, const ePrimitive&) override {}

private:
    const xTest::eGlRenderDevice& gl_;
};

// A four-sided spire, each side flat-shaded.
xPolyMesh::ePolyMesh* Spire()
{
    const Vec3 top(0, 0, 0.7f);
    const Vec3 base[4] = {Vec3(-0.2f, -0.2f, 0), Vec3(0.2f, -0.2f, 0), Vec3(0.2f, 0.2f, 0), Vec3(-0.2f, 0.2f, 0)};
    xTest::eBody body;
    body.Bounds(Vec3(-0.2f, -0.2f, 0), Vec3(0.2f, 0.2f, 0.7f))
        .Sub(VF_POSITION | VF_NORMAL, 0, 4, 0, 12, xPolyMesh::eSMInfo::TWO_SIDED, "leaves");
    body.Word(xMesh::ChunkId("VERT")).Word(12).Half(24).Half(0);
    std::vector<uint16_t> indices;
    for (int s = 0; s < 4; ++s) {
        const Vec3& a = base[s];
        const Vec3& b = base[(s + 1) % 4];
        const Vec3 u = b - a, v = top - a;
        Vec3 n;
        n.SetCross(u, v);
        n.Unify();
        for (const Vec3& p : {a, b, top})
            body.Floats({p.x, p.y, p.z, n.x, n.y, n.z});
        for (int k = 0; k < 3; ++k)
            indices.push_back(uint16_t(3 * s + k));
    }
    body.Indices(indices);
    return body.Made();
}

class GroupMeshScreen : public testing::Test {
protected:
    GroupMeshScreen() { paintTargets = PT_SCENE; }
    ~GroupMeshScreen() override
    {
        ClearLayers();
        xGroupMesh::Clear();
        for (xPolyMesh::ePolyMesh*& tree : trees_)
            ReleaseReference(tree);
        ReleaseReference(leaves_);
        paintTargets = 0;
    }

    // A hundred spires on a ten by ten grid, each with the one material.
    void Plant()
    {
        leaves_ = new eLeafMaterial(gl_);
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 10; ++column) {
                xPolyMesh::ePolyMesh* tree = Spire();
                xPolyMesh::eSubMesh& sub = tree->SubMeshes()[0];
                ReleaseReference(sub.material);
                leaves_->AddReference();
                sub.material = leaves_;
                trees_.push_back(tree);
                Matrix34 place = Matrix34::ID;
                place.Position() = Vec3(-2.25f + 0.5f * float(column), 0.5f * float(row), 0);
                places_.push_back(place);
            }
    }
    void Clear() { dev->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kBackground, 1, 0); }

    xTest::eGlRenderDevice gl_;
    eLeafMaterial* leaves_ = nullptr;
    std::vector<xPolyMesh::ePolyMesh*> trees_;
    std::vector<Matrix34> places_;
};

TEST_F(GroupMeshScreen, Forest)
{
    REQUIRE_GL(gl_.Factory() != nullptr);
    ASSERT_TRUE(gl_.Open(kSize, kVertexShader, kPixelShader));
    Plant();

    Clear();
    for (size_t i = 0; i < trees_.size(); ++i) {
        xPolyMesh::eRenderParameters parameters;
        parameters.transform = &places_[i];
        trees_[i]->Render(parameters);
    }
    ASSERT_EQ(LayerQueue(L_OPAQUE).size(), 100u);
    DrawLayer(L_OPAQUE);
    const xTest::eScreen apart = xTest::BackBufferShot(gl_.Device());

    xGroupMesh::eParameters entered;
    entered.color = 0xFFFFFFFFu;
    for (size_t i = 0; i < trees_.size(); ++i) {
        entered.transform = places_[i];
        GroupMeshUpdate(trees_[i], GMU_ADD, entered);
        xGroupMesh::Paint(trees_[i], PT_SCENE, 0.5f);
    }
    xGroupMesh::Paint();
    EXPECT_LE(LayerQueue(L_OPAQUE).size(), 2u);
    Clear();
    DrawLayer(L_OPAQUE);
    const xTest::eScreen grouped = xTest::BackBufferShot(gl_.Device());

    EXPECT_TRUE(xTest::Compare(grouped, apart).Matches());
    EXPECT_EQ(grouped.At(2, 2), kBackground);
    // The front of the nearest row's fifth spire, lit; the gap beside it.
    EXPECT_NE(At(grouped, Vec3(-0.25f, -0.1f, 0.2f)), kBackground);
    EXPECT_EQ(At(grouped, Vec3(-0.5f, -0.2f, 0.05f)), kBackground);
    EXPECT_TRUE(xTest::MatchesScreen(grouped, std::string(VARN_TEST_DATA) + "/screens/group_mesh_forest.png",
                                     "group_mesh_forest"));
}

}  // namespace
