// Views as the GL back end draws them through the scene's paint: a
// skinned poly view, a billboard sprite and a ground sprite; the same unit
// wearing its red variant; a halo seen, then hidden behind a wall by the
// device's occlusion queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/global_module.h"
#include "io/repository.h"
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/operation_id.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/effect/occlusion.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/mesh/poly_mesh.h"
#include "render/sprite/sprite.h"
#include "render/bitmap/bitmap.h"
#include "render/surface/surface.h"
#include "render/sprite/sprite_mesh.h"
#include "render/surface/texture.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/view/view_halo.h"
#include "scene/view/view_halo_layer.h"
#include "scene/view/view_poly.h"
#include "scene/view/view_sprite.h"
#include "scene/view/view_texmod.h"
#include "support/poly_mesh_body.h"
#include "support/temp_folder.h"
#include "test_paths.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/library_shaders.h"
#include "tests/support/screen_compare.h"
#include "tests/support/sdl_text.h"
#include "tests/support/setting_guard.h"

namespace {

using namespace xRender;
using xTest::Near;

constexpr uint32_t kSize = 256;
constexpr D3DCOLOR kSky = 0xFF304050u;
constexpr uint32_t kBlue = 0xFF3060D0u, kRed = 0xFFD03020u, kWhite = 0xFFF0F0F0u, kGold = 0xFFE0B020u,
                   kGrass = 0xFF40A040u, kStone = 0xFF808078u;

// A 32-bit TGA, side x side, from the texel of each column and row (top
// row first).
template <class Texel>
std::string Tga(int side, Texel texel)
{
    std::string tga(18, '\0');
    tga[2] = 2;
    tga[12] = tga[14] = char(side);
    tga[16] = 32;
    for (int y = side - 1; y >= 0; --y)
        for (int x = 0; x < side; ++x) {
            const uint32_t c = texel(x, y);
            tga.append(reinterpret_cast<const char*>(&c), 4);
        }
    return tga;
}

uint32_t Checker(int x, int y, uint32_t a, uint32_t b) { return ((x / 4 + y / 4) & 1) ? b : a; }

// Each channel within 2.
bool Close(uint32_t texel, uint32_t color)
{
    for (const int shift : {16, 8, 0})
        if (std::abs(int(texel >> shift & 0xFF) - int(color >> shift & 0xFF)) > 2)
            return false;
    return true;
}

// The pixels of a picture near a colour: how many, and their bounds.
struct eSpot {
    int count = 0;
    uint32_t left = UINT32_MAX, top = UINT32_MAX, right = 0, bottom = 0;
    int Width() const { return count ? int(right - left) + 1 : 0; }
    int Height() const { return count ? int(bottom - top) + 1 : 0; }
};

eSpot Spot(const xTest::eScreen& shot, uint32_t color)
{
    eSpot spot;
    for (uint32_t y = 0; y < shot.height; ++y)
        for (uint32_t x = 0; x < shot.width; ++x)
            if (Close(shot.At(x, y), color)) {
                ++spot.count;
                spot.left = std::min(spot.left, x);
                spot.right = std::max(spot.right, x);
                spot.top = std::min(spot.top, y);
                spot.bottom = std::max(spot.bottom, y);
            }
    return spot;
}

// A material of the library's kind "simple" wearing the texture.
xMaterial::eMaterial* Simple(const char* texture)
{
    xMaterial::eMaterial* material = xMaterial::Create("simple");
    if (texture)
        material->Texture(eTexture(xIo::eResourceName(texture), eSurfaceFormat{ST_MANAGED_TEXTURE, 1}), 0);
    return material;
}

// A vertex of a strip: position, the weight of the first bone, both
// bones' slots and the texture coordinates.
struct eStripVertex {
    Vec3 position;
    float weight;
    uint8_t bones[4];
    float u, v;
};

// A strip 2 wide and 6 high standing in the plane y = 0, its lower half on
// the skin bone "Hip", its upper half on "Neck", blended across the middle;
// textured twice over its height.
xPolyMesh::ePolyMesh* Strip(const char* texture)
{
    constexpr int kRings = 13;
    const uint16_t format = VF_POSITION | (1u << 9) | (1u << VF_TEXCOORDS.shift);
    xTest::eBody body;
    std::vector<uint16_t> indices;
    std::string vertices;
    for (int i = 0; i < kRings; ++i) {
        const float z = 6.0f * float(i) / float(kRings - 1);
        const float w = std::fmin(std::fmax((3.5f - z) / 1.0f, 0.0f), 1.0f);
        for (const float x : {-1.0f, 1.0f}) {
            const eStripVertex v{Vec3(x, 0, z), w, {1, 2, 0, 0}, (x + 1) / 2, z / 3};
            vertices.append(reinterpret_cast<const char*>(&v), sizeof v);
        }
        if (i + 1 < kRings)
            for (const int k : {0, 3, 1, 0, 2, 3})
                indices.push_back(uint16_t(2 * i + k));
    }
    body.Bounds(Vec3(-1, 0, 0), Vec3(1, 0, 6))
        .Skin({"Hip", "Neck"})
        .Sub(format, 0, uint16_t(indices.size() / 3), 0, uint16_t(2 * kRings), 0, "unit");
    body.Word(xMesh::ChunkId("VERT")).Word(2 * kRings).Half(sizeof(eStripVertex)).Half(0);
    body.bytes += vertices;
    body.Indices(indices);
    xPolyMesh::ePolyMesh* mesh = body.Made();
    for (xPolyMesh::eSubMesh& sub : mesh->SubMeshes()) {
        xMaterial::eMaterial* material = Simple(texture);
        material->GeometryType(sub.material->GeometryType());
        ReleaseReference(sub.material);
        sub.material = material;
    }
    return mesh;
}

// A box of the half sizes standing on z = 0, its faces in vertex colours.
xPolyMesh::ePolyMesh* Wall(const Vec3& half)
{
    struct eColored {
        Vec3 position;
        D3DCOLOR color;
    };
    const float x = half.x, y = half.y, t = 2 * half.z;
    const Vec3 corners[8] = {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0},
                             {-x, -y, t}, {x, -y, t}, {x, y, t}, {-x, y, t}};
    const int faces[6][4] = {{4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {0, 3, 2, 1}};
    std::string vertices;
    std::vector<uint16_t> indices;
    for (int f = 0; f < 6; ++f) {
        const D3DCOLOR shade = f == 0 ? 0xFFA0A090u : f == 1 ? kStone : 0xFF606058u;
        for (const int c : faces[f]) {
            const eColored v{corners[c], shade};
            vertices.append(reinterpret_cast<const char*>(&v), sizeof v);
        }
        for (const int k : {0, 1, 2, 0, 2, 3})
            indices.push_back(uint16_t(4 * f + k));
    }
    xTest::eBody body;
    body.Bounds(Vec3(-x, -y, 0), Vec3(x, y, t)).Sub(VF_POSITION | VF_COLOR1, 0, 12, 0, 24, 0, "wall");
    body.Word(xMesh::ChunkId("VERT")).Word(24).Half(sizeof(eColored)).Half(0);
    body.bytes += vertices;
    body.Indices(indices);
    xPolyMesh::ePolyMesh* mesh = body.Made();
    ReleaseReference(mesh->SubMeshes()[0].material);
    mesh->SubMeshes()[0].material = Simple(nullptr);
    return mesh;
}

// A view read from its block.
template <class View>
View* Read(const std::string& block)
{
    xTest::eTextReader r(block);
    auto* view = new View;
    view->Load(r.reader);
    return view;
}

class ViewsScreen : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_GL(gl_.Factory() != nullptr);
        ASSERT_TRUE(gl_.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
        shaders_ = std::make_unique<xTest::eLibraryShaders>();
        const struct {
            const char* name;
            std::string bytes;
        } files[] = {
            {"unit.tga", Tga(16, [](int x, int y) { return Checker(x, y, kBlue, kWhite); })},
            {"unit#red.tga", Tga(16, [](int x, int y) { return Checker(x, y, kRed, kWhite); })},
            {"glow.tga", Tga(64,
                             [](int x, int y) {
                                 const int dx = 2 * x - 63, dy = 2 * y - 63;
                                 return dx * dx + dy * dy <= 63 * 63 ? kGold : 0x00000000u;
                             })},
            {"ring.tga", Tga(64,
                             [](int x, int y) {
                                 const bool edge = x < 6 || y < 6 || x > 57 || y > 57;
                                 return edge ? kWhite : kGrass;
                             })},
        };
        for (const auto& f : files) {
            WriteFileBytes(temp_ / f.name, f.bytes);
            xIo::xRepository::Mount(xIo::eFileName(temp_ / f.name), xIo::eResourceName(string("/tex/") + f.name), 0);
        }
        camera_ = *cameraPerspective;
        parallel_ = *cameraParallel;
        // As the device's start-up sizes both cameras to the screen.
        cameraParallel->ViewPortSize(Vec2(kSize, kSize));
        eCamera& camera = *cameraPerspective;
        camera = eCamera();
        camera.DisableUpdate(true);
        camera.WideScreenCorrect(false);
        camera.NearZOverride(0);
        camera.FarZOverride(0);
        camera.FOV(1.0f);
        camera.ViewPortSize(Vec2(kSize, kSize));
        camera.Position(Vec3(0, 0, 2));
        camera.Distance(30);
        camera.YawAngle(0);
        camera.ViewAngle(0.6f);
        camera.MinHeight(0);
        camera.MaxHeight(10);
        camera.DisableUpdate(false);
        camera.Update(nullptr);
        xOcclusion::CreateDeviceObjects();
        for (const eOperationId& layer : {L_ONGROUNDSTATIC, L_OPAQUE, L_ENTITY, L_OCCLUSIONTEST, L_HALO})
            context_.Add(layer, eOperationId());
        context_.Add(eOperationId("sprite.mesh"), OP_NONE);
        scene_.Create();
        opened_ = true;
    }
    void TearDown() override
    {
        if (!opened_)
            return;
        scene_.Destroy();
        context_.Clear();
        ClearLayers();
        xSprite::MeshRelease();
        xOcclusion::ReleaseDeviceObjects();
        xView::xTexMod::ClearRegistry();
        *cameraPerspective = camera_;
        *cameraParallel = parallel_;
        shaders_.reset();
        xIo::xRepository::Clear();
        // The bitmap cache and the quality presets the textures made.
        GlobalDestroy("mod");
        GlobalDestroy("app");
    }

    // A live entity of the scene at the position whose skeleton shows the
    // views; built is called with the skeleton before the entity spawns.
    xEntity::eEntity* Spawn(const Vec3& position, const std::vector<eView*>& views,
                            void (*built)(eSkeleton*) = nullptr)
    {
        static const xEntity::eEntity* const prototype = new xEntity::eEntity;
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        entity->ConstrainMode(xEntity::eEntity::eCM_None);
        entity->InitPlacement(position, Vec3(1, 0, 0),
                              xEntity::eEntity::eIP_Position | xEntity::eEntity::eIP_Direction);
        entity->CreateSkeleton();
        eSkeleton* skeleton = entity->Skeleton();
        for (eView* view : views) {
            view->Flag(eView::F_ACTIVE, true);
            skeleton->AddView(view);
        }
        if (built)
            built(skeleton);
        xScene::eScene::the->RegisterEntity(entity, true);
        entity->Spawn();
        // Their textures, as the scene's preparation loads them.
        for (eView* view : views)
            view->Preload();
        return entity;
    }

    // The unit: the strip on a hip bone with a neck bone above it, bound
    // upright, then the neck turned 40 degrees towards +x.
    xEntity::eEntity* Unit(const Vec3& position)
    {
        auto* poly = new ePolyView;
        poly->Mesh(Strip("/tex/unit"));
        return Spawn(position, {poly}, [](eSkeleton* skeleton) {
            auto* hip = new xBone::eBone;
            hip->Name(eTag("Hip"));
            hip->LinkTo(skeleton);
            auto* neck = new xBone::eBone;
            neck->Name(eTag("Neck"));
            neck->LinkTo(hip);
            Matrix34 up = Matrix34::ID;
            up.Position() = Vec3(0, 0, 3);
            neck->MatrixBase(up);
            auto* view = static_cast<ePolyView*>(skeleton->Views().front());
            view->InitSkinMatrices(skeleton);
            const float a = 40.0f * 3.14159265f / 180.0f;
            const float turn[9] = {std::cos(a), 0, -std::sin(a), 0, 1, 0, std::sin(a), 0, std::cos(a)};
            for (int i = 0; i < 9; ++i)
                up.e[i] = turn[i];
            neck->MatrixBase(up);
        });
    }

    // One frame: the scene's paint into the context, its sprites put into
    // the mesh pool, every layer drawn in the context's order and emptied,
    // the picture read back before it is presented.
    xTest::eScreen Frame(bool shot = true)
    {
        dev->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kSky, 1, 0);
        context_.Push();
        scene_.Paint();
        eContext::Pop();
        context_.Operation(eOperationId("sprite.mesh"))->Process();
        context_.Render();
        context_.Clear();
        xTest::eScreen picture = shot ? xTest::BackBufferShot(gl_.Device()) : xTest::eScreen();
        gl_.Device()->Present();
        return picture;
    }

    // The column a world point lands on.
    static float ScreenX(const Vec3& world) { return (cameraPerspective->Xform(world).x + 1) / 2 * kSize; }

    static std::string Reference(const char* name) { return std::string(VARN_TEST_DATA) + "/screens/" + name + ".png"; }

    xTest::eGlRenderDevice gl_;
    std::unique_ptr<xTest::eLibraryShaders> shaders_;
    TempFolder temp_;
    eCamera camera_;
    eCamera parallel_;
    eContext context_;
    xScene::eScene scene_;
    bool opened_ = false;
};

// The unit's strip stands on the left, its upper half bent aside by the
// neck bone; a gold disc faces the camera on the right; a grass tile with a
// white edge lies flat on the ground in the middle.
TEST_F(ViewsScreen, ASceneOfAPolyViewABillboardAndAGroundSprite)
{
    Unit(Vec3(-6, 0, 0));
    Spawn(Vec3(6, 0, 4), {Read<eSpriteView>("{sprite \"/tex/glow\"}")});
    Spawn(Vec3(0, -4, 0), {Read<eSpriteView>("{sprite \"/tex/ring\"} {ground 1}")});
    const xTest::eScreen shot = Frame();

    EXPECT_TRUE(Near(shot.At(2, 2), 0x30, 0x40, 0x50));
    // Upright the strip would be as wide as at its foot; the bend makes it
    // wider.
    const eSpot unit = Spot(shot, kBlue);
    ASSERT_GT(unit.count, 0);
    EXPECT_EQ(Spot(shot, kRed).count, 0);
    const float foot = ScreenX(Vec3(-5, 0, 0)) - ScreenX(Vec3(-7, 0, 0));
    EXPECT_GT(float(unit.Width()), 1.5f * std::fabs(foot));
    // The billboard is round on the screen, the ground tile flattened.
    const eSpot disc = Spot(shot, kGold), tile = Spot(shot, kGrass);
    ASSERT_GT(disc.count, 0);
    ASSERT_GT(tile.count, 0);
    EXPECT_NEAR(disc.Width(), disc.Height(), 2);
    EXPECT_LT(tile.Height(), 0.75f * float(tile.Width()));
    EXPECT_TRUE(xTest::MatchesScreen(shot, Reference("views_scene"), "views_scene"));
}

// The unit wears "red": its texture is the variant's file, the rest of the
// picture as before.
TEST_F(ViewsScreen, TheUnitWearingItsRedVariant)
{
    xEntity::eEntity* unit = Unit(Vec3(-6, 0, 0));
    auto* mods = static_cast<xEntity::eTexModder*>(unit->ExtenderCreate("texmod"));
    ASSERT_NE(mods, nullptr);
    mods->Init();
    mods->Single(eTag("red"));
    EXPECT_EQ(unit->Skeleton()->Views().front()->Material(0)->Bitmap(0)->Name(), "/tex/unit#red");
    Spawn(Vec3(6, 0, 4), {Read<eSpriteView>("{sprite \"/tex/glow\"}")});
    Spawn(Vec3(0, -4, 0), {Read<eSpriteView>("{sprite \"/tex/ring\"} {ground 1}")});
    const xTest::eScreen shot = Frame();

    EXPECT_GT(Spot(shot, kRed).count, 0);
    EXPECT_EQ(Spot(shot, kBlue).count, 0);
    EXPECT_GT(Spot(shot, kGold).count, 0);
    EXPECT_TRUE(xTest::MatchesScreen(shot, Reference("views_texmod_red"), "views_texmod_red"));
}

// A halo on the camera's side of a wall shows once its queries answer; put
// behind the wall it fades out and is drawn no more.
TEST_F(ViewsScreen, AHaloSeenThenHiddenBehindAWall)
{
    ASSERT_TRUE(xOcclusion::cullingAvailable);
    auto* wall = new ePolyView;
    wall->Mesh(Wall(Vec3(3, 3, 4)));
    Spawn(Vec3(0, 0, 0), {wall});
    auto* halo = Read<eHaloView>("{sprite \"/tex/glow\"}");
    Vec3 toCamera = cameraPerspective->Origin();
    toCamera.z = 0;
    toCamera.Unify();
    const Vec3 front(6 * toCamera.x, 6 * toCamera.y, 2.5f), behind(-5 * toCamera.x, -5 * toCamera.y, 2.5f);
    xEntity::eEntity* light = Spawn(front, {halo});
    std::vector<float> rising;
    for (int frame = 0; frame < 5; ++frame) {
        Frame(false);
        rising.push_back(halo->Intensity());
    }
    const xTest::eScreen seen = Frame();
    EXPECT_GT(Spot(seen, kGold).count, 0);
    EXPECT_TRUE(xTest::MatchesScreen(seen, Reference("halo_visible"), "halo_visible"));

    Matrix34 moved = Matrix34::ID;
    moved.Position() = behind;
    light->SetPlacementMatrix(moved, nullptr);
    // The answers still on their way keep it a frame or two (as many as the
    // device takes), then it fades by the same steps.
    std::vector<float> fading;
    for (int frame = 0; frame < 30 && halo->Intensity() > 0; ++frame) {
        Frame(false);
        fading.push_back(halo->Intensity());
    }
    const xTest::eScreen hidden = Frame();
    EXPECT_EQ(Spot(hidden, kGold).count, 0);
    EXPECT_TRUE(xTest::MatchesScreen(hidden, Reference("halo_hidden"), "halo_hidden"));
    // Rising by 0.3 a frame to full.
    const std::vector<float> risen = {0.3f, 0.6f, 0.9f, 1, 1};
    for (size_t i = 0; i < risen.size(); ++i)
        EXPECT_NEAR(rising[i], risen[i], 1e-5f) << i;
    auto fade = std::find_if(fading.begin(), fading.end(), [](float f) { return f < 1; });
    ASSERT_EQ(fading.end() - fade, 4);
    for (const float step : {0.7f, 0.4f, 0.1f, 0.0f})
        EXPECT_NEAR(*fade++, step, 1e-5f);
    EXPECT_EQ(halo->Intensity(), 0.0f);
}

}  // namespace
