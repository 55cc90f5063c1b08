// Poly meshes as the GL back end draws them through their own Render and
// Draw: a lit box of two sub-meshes read from a container written at run
// time, and a bar skinned to two bones, its right half bent up. Both draw
// with a test material whose shader lights by the normal and blends the
// bone slots the mesh uploads from register 13.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "io/buffer_stream.h"
#include "io/repository.h"
#include "render/context/paint_targets.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/mesh/mesh_container.h"
#include "render/mesh/mesh_skin.h"
#include "render/mesh/poly_mesh.h"
#include "support/poly_mesh_body.h"
#include "support/temp_folder.h"
#include "test_paths.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/screen_compare.h"

namespace {

using namespace xRender;
using xMesh::ChunkId;

constexpr uint32_t kSize = 256;
constexpr uint32_t kSkinnedFlag = 100;  // vc[100].x: 1 when the bone slots blend

// Each vertex through the bone slots its indices name (slot 0 the world),
// its two weights blended; a rigid draw uses slot 0 alone.
constexpr const char* kVertexShader = R"(out vec3 vNormal;
out float vWeight;
vec3 Slot(int s, vec4 p) { return vec3(dot(p, vc[13 + 3 * s]), dot(p, vc[14 + 3 * s]), dot(p, vc[15 + 3 * s])); }
void main()
{
    vec4 p = vec4(iPosition.xyz, 1.0);
    vec4 n = vec4(iNormal, 0.0);
    int a = 0, b = 0;
    float w = 1.0;
    if (vc[100].x > 0.5) {
        a = int(iBlendIndices.x + 0.5);
        b = int(iBlendIndices.y + 0.5);
        w = iBlendWeight.x;
    }
    vec4 world = vec4(w * Slot(a, p) + (1.0 - w) * Slot(b, p), 1.0);
    gl_Position = vec4(dot(world, vc[9]), dot(world, vc[10]), dot(world, vc[11]), dot(world, vc[12]));
    vNormal = w * Slot(a, n) + (1.0 - w) * Slot(b, n);
    vWeight = w;
}
)";
// The material's colour (c0) lit from the front, above and a little left; the second
// bone's part a shade darker.
constexpr const char* kPixelShader = R"(in vec3 vNormal;
in float vWeight;
void main()
{
    float d = max(dot(normalize(vNormal), normalize(vec3(-0.2, -0.8, 0.55))), 0.0);
    oColor = vec4(pc[0].rgb * (0.25 + 0.75 * d) * (0.7 + 0.3 * vWeight), 1.0);
}
)";

// Draws with the test shaders in its colour, depth-tested, both sides, seen
// along +y: screen x is world x, screen y world z.
class eLitMaterial : public xMaterial::eMaterial {
public:
    eLitMaterial(const xTest::eGlRenderDevice& gl, const eRGBAColor& color) : gl_(gl), color_(color) {}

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
        const float view[16] = {0.4f, 0, 0, 0, 0, 0, 0.4f, 0, 0, 0.1f, 0, 0.5f, 0, 0, 0, 1};
        dev->SetVertexShaderConstant(9, view, 4);
        const float skinned[4] = {VF_WEIGHTS.Get(p.vertexFormat) != 0 ? 1.0f : 0.0f, 0, 0, 0};
        dev->SetVertexShaderConstant(kSkinnedFlag, skinned, 1);
        SetupWorldTransform(p.transform);
        const float color[4] = {color_.r / 255.0f, color_.g / 255.0f, color_.b / 255.0f, 1};
        dev->SetPixelShaderConstant(0, color, 1);
    }
    void OnPassEnd(int, const ePrimitive&) override {}

private:
    const xTest::eGlRenderDevice& gl_;
    eRGBAColor color_;
};

// Vertices of position, optional weight and bone bytes, and normal.
struct eVertex {
    Vec3 position;
    Vec3 normal;
    float weight = 0;
    uint8_t bones[4] = {0, 0, 0, 0};
};

void WriteVertices(xTest::eBody& body, const std::vector<eVertex>& vertices, bool skinned)
{
    const uint16_t size = skinned ? 32 : 24;
    body.Word(ChunkId("VERT")).Word(uint32_t(vertices.size())).Half(size).Half(0);
    for (const eVertex& v : vertices) {
        body.Floats({v.position.x, v.position.y, v.position.z});
        if (skinned)
            body.Floats({v.weight}).Bytes(v.bones, 4);
        body.Floats({v.normal.x, v.normal.y, v.normal.z});
    }
}

// A mesh whose body is given bytes, for writing containers.
class eWritten : public xMesh::eMesh {
public:
    explicit eWritten(std::string body) : eMesh(false, false), body_(std::move(body)) {}
    void Save(xIo::eStream& stream) const override { stream.Write(body_.data(), int(body_.size())); }

private:
    std::string body_;
};

// The rotations about the z and x axes, as placements.
Matrix34 Turn(float aboutZ, float aboutX)
{
    const float cz = std::cos(aboutZ), sz = std::sin(aboutZ), cx = std::cos(aboutX), sx = std::sin(aboutX);
    Matrix34 z = Matrix34::ID, x = Matrix34::ID;
    const float zr[9] = {cz, sz, 0, -sz, cz, 0, 0, 0, 1};
    const float xr[9] = {1, 0, 0, 0, cx, sx, 0, -sx, cx};
    for (int i = 0; i < 9; ++i) {
        z.e[i] = zr[i];
        x.e[i] = xr[i];
    }
    Matrix34 both;
    return both.SetMultiply(z, x);
}

class PolyMeshScreen : public testing::Test {
protected:
    PolyMeshScreen() { paintTargets = PT_SCENE; }
    ~PolyMeshScreen() override
    {
        ClearLayers();
        paintTargets = 0;
        xIo::xRepository::Clear();
    }

    // Each sub-mesh draws with a lit material of its colour.
    void Paint(xPolyMesh::ePolyMesh& mesh, const std::vector<eRGBAColor>& colors)
    {
        for (size_t s = 0; s < mesh.SubMeshes().size(); ++s) {
            xPolyMesh::eSubMesh& sub = mesh.SubMeshes()[s];
            ReleaseReference(sub.material);
            sub.material = new eLitMaterial(gl_, colors[s]);
        }
    }
    xTest::eScreen Drawn(xPolyMesh::ePolyMesh& mesh, const xPolyMesh::eRenderParameters& parameters)
    {
        dev->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF202830u, 1, 0);
        mesh.Render(parameters);
        DrawLayer(L_OPAQUE);
        return xTest::BackBufferShot(gl_.Device());
    }
    // The pixel a world point lands on.
    static uint32_t At(const xTest::eScreen& shot, float x, float z)
    {
        return shot.At(uint32_t((0.4f * x + 1) / 2 * kSize), uint32_t((1 - 0.4f * z) / 2 * kSize));
    }

    xTest::eGlRenderDevice gl_;
    TempFolder temp_;
};

// A box, its top, front and right sides one sub-mesh, the other three
// another, written into a container with its material library and read back
// by name.
TEST_F(PolyMeshScreen, TwoMaterials)
{
    REQUIRE_GL(gl_.Factory() != nullptr);
    ASSERT_TRUE(gl_.Open(kSize, kVertexShader, kPixelShader));
    const Vec3 normals[6] = {{0, 0, 1}, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}};
    std::vector<eVertex> vertices;
    std::vector<uint16_t> indices;
    for (const Vec3& n : normals) {
        // Two axes across the face.
        const Vec3 u = std::fabs(n.z) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
        const Vec3 v(n.y * u.z - n.z * u.y, n.z * u.x - n.x * u.z, n.x * u.y - n.y * u.x);
        const auto first = uint16_t(vertices.size());
        for (const float a : {-1.0f, 1.0f})
            for (const float b : {-1.0f, 1.0f})
                vertices.push_back({Vec3(n.x + u.x * a + v.x * b, n.y + u.y * a + v.y * b, n.z + u.z * a + v.z * b), n});
        for (const int i : {0, 1, 3, 0, 3, 2})
            indices.push_back(uint16_t(first + i));
    }
    xTest::eBody body;
    body.Bounds(Vec3(-1, -1, -1), Vec3(1, 1, 1))
        .Sub(VF_POSITION | VF_NORMAL, 0, 6, 0, 12, 0, "Paint")
        .Sub(VF_POSITION | VF_NORMAL, 6, 6, 12, 12, 0, "TRIM");
    WriteVertices(body, vertices, false);
    body.Indices(indices);
    xIo::eMemoryStream out;
    const eWritten written(body.bytes);
    xMesh::Store(out, ChunkId("PM01"), eTag("Crate"), written);
    std::string container(static_cast<size_t>(out.Size()), '\0');
    out.Reset();
    out.Read(container.data(), out.Size());
    WriteFileBytes(temp_ / "models/crate/.mesh", container);
    WriteFileBytes(temp_ / "models/crate/.material", "{simple \"paint\" {blend none}}\n{simple \"trim\" {blend none}}\n");
    for (const char* file : {"/models/crate/.mesh", "/models/crate/.material"})
        xIo::xRepository::Mount(xIo::eFileName(temp_ / (file + 1)), xIo::eResourceName(file), 0);

    auto* mesh = dynamic_cast<xPolyMesh::ePolyMesh*>(xMesh::Load("/models/crate/Crate"));
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->SubMeshes().size(), 2u);
    for (const xPolyMesh::eSubMesh& sub : mesh->SubMeshes())
        EXPECT_STREQ(sub.material->IR_Info().name, "simple");  // from the library
    Paint(*mesh, {eRGBAColor(230, 150, 40, 255), eRGBAColor(40, 170, 190, 255)});
    Matrix34 world = Turn(0.6f, 0.45f);
    world.Position() = Vec3(0, 0, 0);
    xPolyMesh::eRenderParameters parameters;
    parameters.transform = &world;
    const xTest::eScreen shot = Drawn(*mesh, parameters);
    ReleaseReference(mesh);

    // The top and the right side in view are the first sub-mesh's orange at
    // two lights, the left side the second's teal; around, the background.
    const uint32_t top = At(shot, 0.1f, 1.3f), left = At(shot, -0.8f, -0.3f), right = At(shot, 0.8f, -0.3f);
    for (const uint32_t c : {top, right})
        EXPECT_GT(int(c >> 16 & 0xFF), int(c & 0xFF) + 60) << std::hex << c;
    EXPECT_GT(int(left & 0xFF), int(left >> 16 & 0xFF) + 60) << std::hex << left;
    EXPECT_NE(top, right);
    EXPECT_EQ(shot.At(4, 4), 0xFF202830u);
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/polymesh_two_materials.png",
                                     "polymesh_two_materials"));
}

// A flat bar along x facing the viewer, its left half bound to the first
// bone, its right half to the second, blended across the middle; the second
// bone turns 50 degrees about the view axis.
TEST_F(PolyMeshScreen, Skinned)
{
    REQUIRE_GL(gl_.Factory() != nullptr);
    ASSERT_TRUE(gl_.Open(kSize, kVertexShader, kPixelShader));
    constexpr int kRings = 13;
    const uint16_t format = VF_POSITION | VF_NORMAL | (1u << 9);
    std::vector<eVertex> vertices;
    std::vector<uint16_t> indices;
    for (int i = 0; i < kRings; ++i) {
        const float x = -1.5f + 3.0f * float(i) / float(kRings - 1);
        const float w = std::clamp((0.3f - x) / 0.6f, 0.0f, 1.0f);
        for (const float z : {-0.2f, 0.2f}) {
            eVertex v{Vec3(x, 0, z), Vec3(0, -1, 0), w};
            v.bones[0] = 1;  // slot 1: bone 0
            v.bones[1] = 2;  // slot 2: bone 1
            vertices.push_back(v);
        }
        if (i + 1 < kRings)
            for (const int k : {0, 1, 3, 0, 3, 2})
                indices.push_back(uint16_t(2 * i + k));
    }
    xTest::eBody body;
    body.Bounds(Vec3(-1.5f, 0, -0.2f), Vec3(1.5f, 0, 0.2f))
        .Skin({"Upper", "Lower"})
        .Sub(format, 0, uint16_t(indices.size() / 3), 0, uint16_t(vertices.size()), 0, "bar");
    WriteVertices(body, vertices, true);
    body.Indices(indices);
    xPolyMesh::ePolyMesh* mesh = body.Made();
    ASSERT_EQ(mesh->VertexSize(), 32);
    Paint(*mesh, {eRGBAColor(200, 210, 90, 255)});
    for (int bone = 0; bone < 2; ++bone)
        mesh->InitSkinBone(bone, Matrix34::ID, Matrix34::ID);

    // Both bones shifted left and down; the second turned first, about the
    // middle of the bar.
    auto* skin = new xMesh::eSkinMatrixArray;
    Matrix34 shift = Matrix34::ID;
    shift.Position() = Vec3(-0.4f, 0, -0.6f);
    const float a = 50.0f * 3.14159265f / 180.0f;
    Matrix34 turn = Matrix34::ID;
    const float ry[9] = {std::cos(a), 0, std::sin(a), 0, 1, 0, -std::sin(a), 0, std::cos(a)};
    for (int i = 0; i < 9; ++i)
        turn.e[i] = ry[i];
    (*skin)[0] = shift;
    (*skin)[1].SetMultiply(turn, shift);
    xPolyMesh::eRenderParameters parameters;
    parameters.skin = skin;
    const xTest::eScreen shot = Drawn(*mesh, parameters);
    skin->Release();
    ReleaseReference(mesh);

    // The left end lies flat; the right end has risen along the turn; the
    // right end's old place is empty.
    EXPECT_NE(At(shot, -1.7f, -0.6f), 0xFF202830u);
    const Vec3 end(1.4f * std::cos(a) - 0.4f, 0, 1.4f * std::sin(a) - 0.6f);
    EXPECT_NE(At(shot, end.x, end.z), 0xFF202830u);
    EXPECT_EQ(At(shot, 0.9f, -0.6f), 0xFF202830u);
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/polymesh_skinned.png",
                                     "polymesh_skinned"));
}

}  // namespace
