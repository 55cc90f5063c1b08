// A numbered plate as the GL back end draws it through the scene's paint:
// the enumerator takes 42 from the scene's default group at spawn and its
// digit bone's mesh shows the units' digit texture on its first part, the
// tens' on its second; the digits are seven-segment pictures written at
// test time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "chassis_fixture.h"
#include "features/enumerator.h"
#include "base/global_module.h"
#include "io/repository.h"
#include "render/bitmap/bitmap.h"
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "platform/render_recorder.h"
#include "render/mesh/poly_mesh.h"
#include "render/surface/surface.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene.h"
#include "scene/view/view_poly.h"
#include "support/poly_mesh_body.h"
#include "support/temp_folder.h"
#include "test_paths.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/library_shaders.h"
#include "tests/support/screen_compare.h"

namespace {

using namespace xRender;

constexpr uint32_t kSize = 256;
constexpr uint32_t kPlate = 0xFF283040u, kLit = 0xFFF0D040u;

// Segments a to g of each digit, a bit each from a.
constexpr uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Whether the texel (of 16 x 16, top row 0) lies on a lit segment.
bool Lit(int digit, int x, int y)
{
    const uint8_t s = kSegments[digit];
    const bool left = x >= 3 && x <= 4, right = x >= 11 && x <= 12, across = x >= 3 && x <= 12;
    const bool upper = y >= 2 && y <= 8, lower = y >= 7 && y <= 13;
    return ((s & 1) && across && y >= 2 && y <= 3) || ((s & 2) && right && upper) || ((s & 4) && right && lower) ||
           ((s & 8) && across && y >= 12 && y <= 13) || ((s & 16) && left && lower) || ((s & 32) && left && upper) ||
           ((s & 64) && across && y >= 7 && y <= 8);
}

// A 32-bit TGA of 16 x 16 showing the digit.
std::string DigitTga(int digit)
{
    std::string tga(18, '\0');
    tga[2] = 2;
    tga[12] = tga[14] = 16;
    tga[16] = 32;
    for (int y = 15; y >= 0; --y)
        for (int x = 0; x < 16; ++x) {
            const uint32_t c = Lit(digit, x, y) ? kLit : kPlate;
            tga.append(reinterpret_cast<const char*>(&c), 4);
        }
    return tga;
}

struct ePlateVertex {
    Vec3 position;
    float u, v;
};

// A plate of two squares standing in the plane y = 0: the first part on the
// right, the second on the left, each a "simple" material.
xPolyMesh::ePolyMesh* Plate()
{
    const uint16_t format = VF_POSITION | (1u << VF_TEXCOORDS.shift);
    std::string vertices;
    std::vector<uint16_t> indices;
    for (const float left : {0.0f, -2.0f}) {
        const uint16_t first = uint16_t(vertices.size() / sizeof(ePlateVertex));
        const ePlateVertex corners[4] = {{Vec3(left, 0, 0), 0, 1}, {Vec3(left + 2, 0, 0), 1, 1},
                                         {Vec3(left + 2, 0, 2), 1, 0}, {Vec3(left, 0, 2), 0, 0}};
        vertices.append(reinterpret_cast<const char*>(corners), sizeof corners);
        for (const int k : {0, 2, 1, 0, 3, 2})
            indices.push_back(uint16_t(first + k));
    }
    xTest::eBody body;
    body.Bounds(Vec3(-2, 0, 0), Vec3(2, 0, 2))
        .Sub(format, 0, 2, 0, 4, 0, "units")
        .Sub(format, 2, 2, 4, 4, 0, "tens");
    body.Word(xMesh::ChunkId("VERT")).Word(8).Half(sizeof(ePlateVertex)).Half(0);
    body.bytes += vertices;
    body.Indices(indices);
    xPolyMesh::ePolyMesh* mesh = body.Made();
    for (xPolyMesh::eSubMesh& sub : mesh->SubMeshes()) {
        xMaterial::eMaterial* material = xMaterial::Create("simple");
        material->GeometryType(sub.material->GeometryType());
        ReleaseReference(sub.material);
        sub.material = material;
    }
    return mesh;
}

// The digits mounted, the camera before the plate, a scene with the plate
// numbered 42 painted into a context of the opaque and entity layers; what
// the test looks at is done in between.
class ePlateFrame {
public:
    ePlateFrame() : saved_(*cameraPerspective)
    {
        for (const int digit : {2, 4}) {
            const std::string name = std::to_string(digit) + ".tga";
            WriteFileBytes(temp_ / name, DigitTga(digit));
            xIo::xRepository::Mount(xIo::eFileName(temp_ / name),
                                    xIo::eResourceName("/texture/common/model/enumerator/" + name), 0);
        }
        eCamera& camera = *cameraPerspective;
        camera = eCamera();
        camera.DisableUpdate(true);
        camera.WideScreenCorrect(false);
        camera.FOV(0.6f);
        camera.ViewPortSize(Vec2(kSize, kSize));
        camera.Position(Vec3(0, 0, 1));
        camera.Distance(10);
        camera.YawAngle(0);
        camera.ViewAngle(0.0f);
        camera.MinHeight(0);
        camera.MaxHeight(10);
        camera.DisableUpdate(false);
        camera.Update(nullptr);
        scene_.Create();
        for (const eOperationId& layer : {L_OPAQUE, L_ENTITY})
            context_.Add(layer, eOperationId());
        static const xEntity::eEntity* const prototype = new xEntity::eEntity;
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        entity->ConstrainMode(xEntity::eEntity::eCM_None);
        entity->InitPlacement(Vec3(0, 0, 0), Vec3(1, 0, 0),
                              xEntity::eEntity::eIP_Position | xEntity::eEntity::eIP_Direction);
        entity->CreateSkeleton();
        auto* bone = new xBone::eBone;
        bone->Name(eTag("enumerator_plate"));
        bone->LinkTo(entity->Skeleton());
        view_ = new ePolyView;
        view_->Mesh(Plate());
        view_->Flag(eView::F_ACTIVE, true);
        bone->AddView(view_);
        enumerator_ = static_cast<xEntity::eEnumeratorExtender*>(entity->ExtenderCreate("enumerator"));
        enumerator_->number = 42;
        scene_.RegisterEntity(entity, true);
        entity->Spawn();
    }
    ~ePlateFrame()
    {
        scene_.Destroy();
        context_.Clear();
        *cameraPerspective = saved_;
        xIo::xRepository::Clear();
        // The bitmap cache and the quality presets the digits made.
        GlobalDestroy("mod");
        GlobalDestroy("app");
    }
    ePlateFrame(const ePlateFrame&) = delete;
    ePlateFrame& operator=(const ePlateFrame&) = delete;

    void Paint()
    {
        dev->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF102030u, 1, 0);
        context_.Push();
        scene_.Paint();
        eContext::Pop();
        context_.Render();
        context_.Clear();
    }
    int32_t Number() const { return enumerator_->number; }
    // The device texture the part's material wears.
    const IDirect3DTexture9* PartTexture(size_t part) const
    {
        const eSurface* surface = view_->Mesh()->SubMeshes()[part].material->Surface(0);
        return surface ? surface->Texture() : nullptr;
    }

private:
    const eCamera saved_;
    TempFolder temp_;
    xScene::eScene scene_;
    eContext context_;
    ePolyView* view_ = nullptr;
    xEntity::eEnumeratorExtender* enumerator_ = nullptr;
};

TEST(EnumeratorScreen, ANumberedPlateShows42)
{
    xFeaturesTest::StartModulesOnce();
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    const xTest::eThrowingHandlerGuard guard;
    xTest::eScreen shot;
    {
        ePlateFrame plate;
        EXPECT_EQ(plate.Number(), 42);
        plate.Paint();
        shot = xTest::BackBufferShot(gl.Device());
    }
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/features_enumerator.png",
                                     "features_enumerator"));
}

// On the recording device: one draw a part, each with its digit's texture.
TEST(EnumeratorScreen, OnTheRecorderEachPartDrawsWithItsDigitsTexture)
{
    xFeaturesTest::StartModulesOnce();
    const xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    dev->Init();
    const xTest::eLibraryShaders shaders;
    ePlateFrame plate;
    headless.Device().ClearRecord();
    plate.Paint();
    const auto& draws = headless.Device().Record().primitives;
    ASSERT_EQ(draws.size(), 2u);
    ASSERT_NE(plate.PartTexture(0), nullptr);
    ASSERT_NE(plate.PartTexture(1), nullptr);
    EXPECT_NE(plate.PartTexture(0), plate.PartTexture(1));
    std::vector<const IDirect3DTexture9*> bound{draws[0].texture0, draws[1].texture0};
    std::sort(bound.begin(), bound.end());
    std::vector<const IDirect3DTexture9*> parts{plate.PartTexture(0), plate.PartTexture(1)};
    std::sort(parts.begin(), parts.end());
    EXPECT_EQ(bound, parts);
}

}  // namespace
