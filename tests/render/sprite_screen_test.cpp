// Sprites as the GL back end draws them: 64 sprites of two bitmaps
// batched through "sprite.batching" into the sprite mesh pool and drawn
// from it with the sprite shaders, compared with their picture and probed
// where the bitmaps fix the colour; the shaders' world variants compile.
#include <gtest/gtest.h>

#include <string>

#include "io/repository.h"
#include "render/context/context.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/material/shader.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_batch.h"
#include "render/sprite/sprite_mesh.h"
#include "render/surface/surface.h"
#include "render/surface/surface_iterator.h"
#include "test_paths.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/screen_compare.h"
#include "tests/support/setting_guard.h"
#include "tests/support/throwing_handler.h"

namespace {

using namespace xRender;
using namespace xRender::xSprite;

constexpr uint32_t kSize = 256;
constexpr D3DCOLOR kBackground = 0xFF203040u;
constexpr uint32_t kRed = 0xFFD03020u, kWhite = 0xFFF0F0F0u, kGold = 0xFFE0B020u;

// An item: where the sprite's axis goes, in pixels.
struct ePoint {
    float x, y;
};

// Writes the sprite's quad moved to the item's point.
class eAt : public xSprite::eBatch {
public:
    explicit eAt(eSprite* sprite) : eBatch(0, sprite, L_DIALOG)
    {
        sprite->AddReference();
        sprite->UpdateVertices(quad_, nullptr);
    }
    void Add(const void* item) const override
    {
        const ePoint& at = *static_cast<const ePoint*>(item);
        eVertex* const out = buffer;
        for (int i = 0; i < 4; ++i) {
            out[i] = quad_[i];
            out[i].position += Vec3(at.x, at.y, 0);
        }
        eBatch::Add(item);
    }

private:
    eVertex quad_[4];
};

// A 16 x 16 sprite around its middle, its texels from the function.
template <class Texel>
eSprite* Painted(Texel texel)
{
    auto* sprite = new eSprite;
    sprite->Create({16, 16}, eFormat{{ST_MANAGED_TEXTURE, SF_ALPHA}, 0});
    sprite->Material()->Filtering(false);
    {
        eSurfaceIterator it(sprite->Surface());
        for (int y = 0; y < 16; ++y) {
            it(0, y);
            for (int x = 0; x < 16; ++x, ++it)
                it.RGBA(texel(x, y));
        }
    }
    sprite->CenterAxis();
    return sprite;
}

testing::AssertionResult Near(uint32_t texel, uint32_t wanted)
{
    for (int shift : {16, 8, 0})
        if (std::abs(int((texel >> shift) & 0xFF) - int((wanted >> shift) & 0xFF)) > 2)
            return testing::AssertionFailure() << std::hex << texel << " instead of " << wanted;
    return testing::AssertionSuccess();
}

class SpriteScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_GL(gl_.Factory() != nullptr);
        ASSERT_TRUE(gl_.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
        xIo::xRepository::Mount(xIo::eFileName(VARN_SHADER_DIR), "/shader/", 0);
        xShader::Init();
        opened_ = true;
    }
    void TearDown() override
    {
        if (!opened_)
            return;
        ClearLayers();
        MeshRelease();
        xShader::Release();
        xMaterial::eStaticInfo::ReleaseShaders(true);
        xIo::xRepository::Unmount("/shader/");
    }

    xTest::eGlRenderDevice gl_;
    xTest::eSetting<int> psVersion_{"r_psVersion", 0};
    bool opened_ = false;
};

TEST_F(SpriteScreen, SixtyFourBatchedSpritesOfTwoBitmaps)
{
    // A red and white checker, and a gold disc whose corners the alpha
    // test leaves out.
    eSprite* checker = Painted([](int x, int y) { return ((x / 4 + y / 4) & 1) ? kWhite : kRed; });
    eSprite* disc = Painted([](int x, int y) {
        const int dx = 2 * x - 15, dy = 2 * y - 15;
        return dx * dx + dy * dy <= 15 * 15 ? kGold : 0x00000000u;
    });
    const eAt checkers(checker), discs(disc);
    ReleaseReference(checker);
    ReleaseReference(disc);
    ePoint points[64];
    eContext context;
    context.Add(eOperationId("sprite.batching"), OP_NONE);
    context.Add(eOperationId("sprite.mesh"), OP_NONE);
    context.Push();
    for (int i = 0; i < 64; ++i) {
        points[i] = {float(24 + 30 * (i % 8)), float(24 + 30 * (i / 8))};
        AddBatching(((i % 8) + (i / 8)) % 2 ? &discs : &checkers, &points[i]);
    }
    eContext::Pop();
    context.Operation(eOperationId("sprite.batching"))->Process();
    // Two textures: two primitives of 32 sprites.
    ASSERT_EQ(LayerQueue(L_DIALOG).size(), 2u);
    EXPECT_EQ(LayerQueue(L_DIALOG)[0]->vertexCount, 128);
    context.Operation(eOperationId("sprite.mesh"))->Process();

    dev->Clear(0, nullptr, D3DCLEAR_TARGET, kBackground, 1.0f, 0);
    dev->SetRenderState(D3DRS_ZENABLE, 0);
    // Pixels to the viewport: x right, y down.
    const float pixels[16] = {2.0f / kSize, 0, 0, -1, 0, -2.0f / kSize, 0, 1, 0, 0, 0, 0.5f, 0, 0, 0, 1};
    dev->SetVertexShaderConstant(9, pixels, 4);
    DrawLayer(L_DIALOG);
    const xTest::eScreen shot = xTest::BackBufferShot(gl_.Device());

    // The first checker's top-left square is red, the one right of it
    // white; the disc beside it is gold in its middle and leaves its
    // corner to the background.
    EXPECT_TRUE(Near(shot.At(18, 18), kRed));
    EXPECT_TRUE(Near(shot.At(22, 18), kWhite));
    EXPECT_TRUE(Near(shot.At(54, 24), kGold));
    EXPECT_TRUE(Near(shot.At(47, 17), kBackground));
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/sprites_batched.png",
                                     "sprites_batched"));
}

TEST_F(SpriteScreen, WorldSpriteShadersCompileWithTheirDefines)
{
    xTest::eThrowingHandlerGuard guard;
    eSprite* sprite = Painted([](int, int) { return kWhite; });
    const struct {
        bool haze;
        uint32_t fog;
    } cases[] = {{false, 0}, {true, 0}, {false, 1}, {true, 1}};
    for (const auto& c : cases) {
        ePrimitive p;
        p.vertexFormat = kVertexFormat;
        p.params = P_VCOLOR | (c.haze ? P_BOUNDARY_HAZE : 0u);
        P_FOGOFWAR_TYPE.Set(p.params, c.fog);
        sprite->Material()->SetupPrimitive(p);
        const eShader& shader = sprite->Material()->ShaderGet(p, 0);
        EXPECT_NE(shader.vs, nullptr) << c.haze << c.fog;
        EXPECT_NE(shader.ps, nullptr) << c.haze << c.fog;
    }
    ReleaseReference(sprite);
}

}  // namespace
