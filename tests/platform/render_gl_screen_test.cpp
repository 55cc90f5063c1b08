// Pictures the GL back end draws, read back top row first and compared
// with reference images, and the states that decide which pixels a draw
// reaches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/render_buffer.h"
#include "platform/render_factory.h"
#include "platform/render_held.h"
#include "test_paths.h"
#include "tests/support/gl_required.h"
#include "tests/support/gl_screen.h"
#include "tests/support/screen_compare.h"

namespace {

using xPlatform::eHeld;

// Full alpha, because the shots it is compared with have theirs forced to 255.
constexpr D3DCOLOR kClear = 0xFF204060u;  // (32, 64, 96)
// The device's pictures stand with the render library's (tests/render/data).
const std::string kReferences =
    (std::filesystem::path(VARN_TEST_DATA).parent_path().parent_path() / "render/data/screens/").string();

// iPosition, iColor0 and vc are not declared in the source, so the device has to supply them. The
// position is scaled by vertex register 0: left at zero it would fold every triangle into one
// point, which is why Draw loads it with ones.
constexpr const char* kVertexShader = R"(out vec4 vColor;
void main()
{
    gl_Position = vec4(iPosition.xyz * vc[0].xyz, 1.0);
    vColor = iColor0;
}
)";
// Multiplies by pixel register 0, so a draw shows its vertex colours unchanged only after ones
// have been loaded there.
constexpr const char* kPixelShader = R"(in vec4 vColor;
void main() { oColor = vColor * pc[0]; }
)";

// A vertex of the engine's format 0x5: a position and a colour.
struct eVertex {
    // 12 bytes of position and 4 of colour make the 16-byte stride that the draws pass as
    // sizeof(eVertex); a member added here would no longer fit format 0x5.
    float x, y, z;
    D3DCOLOR color;
};

// Open makes the factory, the device and the two default shaders, Draw puts triangles on the back
// buffer, and Shot reads it back. A test may put another shader into pixelShader_ before it calls
// Draw, which binds whatever the members hold.
class GlScreen : public ::testing::Test {
protected:
    // A device on a back buffer of that size, with a depth surface.
    void Open(uint32_t size)
    {
        factory_.reset(xPlatform::CreateRenderFactory("gl", 512u << 20));
        // This and the assertions below leave Open alone, not the test that called it. That is why
        // callers ask IsSkipped() || HasFatalFailure() right after Open and return themselves.
        REQUIRE_GL(factory_ != nullptr);
        // The parameters stay in the fixture because Resize changes their two sizes and hands the
        // same set to Reset.
        device_.reset(xTest::OpenGlDevice(factory_.get(), size, &parameters_));
        ASSERT_NE(device_.get(), nullptr);
        IDirect3DVertexShader9* vs = nullptr;
        IDirect3DPixelShader9* ps = nullptr;
        ASSERT_EQ(device_->CreateVertexShader(kVertexShader, &vs), D3D_OK);
        ASSERT_EQ(device_->CreatePixelShader(kPixelShader, &ps), D3D_OK);
        // The creations write plain pointers; from here the holders own the shaders.
        vertexShader_.reset(vs);
        pixelShader_.reset(ps);
    }

    void Resize(uint32_t size)
    {
        // Back buffers are square in these tests, so one number sets both sides.
        parameters_.BackBufferWidth = parameters_.BackBufferHeight = size;
        ASSERT_EQ(device_->Reset(&parameters_), D3D_OK);
    }

    // Draws the triangles through the test shaders, from a vertex buffer
    // with indices.
    void Draw(const std::vector<eVertex>& vertices)
    {
        // The list is read as whole triangles, three vertices apiece. For kTriangle that is 48
        // bytes of vertices, 6 bytes of indices and one primitive.
        const auto bytes = uint32_t(vertices.size() * sizeof(eVertex));
        eHeld<IDirect3DVertexBuffer9> buffer(device_->CreateVertexBuffer(bytes, D3DUSAGE_WRITEONLY, 0x5, D3DPOOL_MANAGED));
        eHeld<IDirect3DIndexBuffer9> indices(device_->CreateIndexBuffer(uint32_t(vertices.size() * 2), 0, D3DFMT_INDEX16,
                                                                        D3DPOOL_MANAGED));
        void* data = nullptr;
        // An offset and size of zero lock the whole buffer.
        ASSERT_TRUE(buffer->Lock(0, 0, &data, 0));
        std::memcpy(data, vertices.data(), bytes);
        buffer->Unlock();
        ASSERT_TRUE(indices->Lock(0, 0, &data, 0));
        // The indices simply count 0, 1, 2 and so on, so the vertices are drawn in their given
        // order. At 16 bits they reach 65536 vertices at most.
        for (size_t i = 0; i < vertices.size(); ++i)
            static_cast<uint16_t*>(data)[i] = uint16_t(i);
        indices->Unlock();
        // Register 0 of both stages is overwritten on each call. A test that needs a constant of
        // its own must use another register, as the volume test does with register 1.
        const float ones[4] = {1, 1, 1, 1};
        device_->SetVertexShaderConstantF(0, ones, 1);
        device_->SetPixelShaderConstantF(0, ones, 1);
        device_->SetVertexShader(vertexShader_.get());
        device_->SetPixelShader(pixelShader_.get());
        device_->SetFVF(0x5);
        device_->SetStreamSource(0, buffer.get(), 0, sizeof(eVertex));
        device_->SetIndices(indices.get());
        // Base vertex, lowest index and first index are all 0; the count at the end is of
        // triangles, not vertices.
        ASSERT_EQ(device_->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, uint32_t(vertices.size()), 0,
                                                uint32_t(vertices.size() / 3)),
                  D3D_OK);
        // The device holds what is bound to it, so both buffers are unbound before their holders
        // let go at the end of this function.
        device_->SetStreamSource(0, nullptr, 0, 0);
        device_->SetIndices(nullptr);
    }

    // The back buffer, alpha forced to 255.
    xTest::eScreen Shot() { return xTest::BackBufferShot(device_.get()); }

    // Members are destroyed from the last to the first, so the shaders go before the device and
    // the device before the factory that made it.
    eHeld<IDirect3D9> factory_;
    eHeld<IDirect3DDevice9> device_;
    eHeld<IDirect3DVertexShader9> vertexShader_;
    eHeld<IDirect3DPixelShader9> pixelShader_;
    D3DPRESENT_PARAMETERS parameters_;
};

// Clockwise on the screen: red at the lower left, green on top, blue at the
// lower right.
const std::vector<eVertex> kTriangle = {
    {-0.8f, -0.8f, 0.5f, 0xFFFF0000u}, {0.0f, 0.8f, 0.5f, 0xFF00FF00u}, {0.8f, -0.8f, 0.5f, 0xFF0000FFu}};

// Works on a shot of any size, since its probes are fractions of the width and height. The probes
// lie well inside or well outside the triangle, so edge rasterization does not matter.
void ExpectTriangle(const xTest::eScreen& shot)
{
    // The triangle stops at 0.8 of the way to each border, so opposite corners of the picture
    // still show the clear colour.
    EXPECT_EQ(shot.At(0, 0), kClear);
    EXPECT_EQ(shot.At(shot.width - 1, shot.height - 1), kClear);
    // The centroid mixes the three corners evenly: (0, -0.8 / 3) lies at
    // 19/30 of the height.
    const uint32_t c = shot.At(shot.width / 2, shot.height * 19 / 30);
    // An even mix gives 255 / 3 = 85 in each channel. The slack of 8 takes up the probe's rounding
    // to a whole pixel: at 256 pixels 162.1 becomes row 162.
    for (int shift : {0, 8, 16})
        EXPECT_NEAR(int(c >> shift & 0xFF), 85, 8) << std::hex << c;
    // Red below left, green above, blue below right: rows are top first.
    const uint32_t red = shot.At(shot.width / 5, shot.height * 17 / 20);
    // At 256 pixels this is (128, 51), where green weighs about 0.87. In a picture stored bottom
    // row first the same place would hold mostly red and blue, and the comparison of green with
    // red would fail.
    const uint32_t green = shot.At(shot.width / 2, shot.height / 5);
    // Red against blue catches a left-right mirror, which would swap these two corners.
    EXPECT_GT(red >> 16 & 0xFF, red & 0xFF);
    EXPECT_GT(green >> 8 & 0xFF, green >> 16 & 0xFF);
}

// Runs the same picture through two devices, with and without the clip control path, and through a
// shrink and a growth of the back buffer on each. Both must give the same image, so the two ways
// of mapping depth and rows have to agree.
TEST_F(GlScreen, TriangleOfThreeCornersMatchesItsPictureAcrossResets)
{
    for (const bool clipControl : {true, false}) {
        SCOPED_TRACE(clipControl ? "with clip control" : "without clip control");
        if (!clipControl)
            setenv("VARN_GL_NO_CLIP_CONTROL", "1", 1);
        Open(256);
        // Unset before the check for a skip or failure, so that an early return cannot leave the
        // variable set for later tests in this process.
        unsetenv("VARN_GL_NO_CLIP_CONTROL");
        if (IsSkipped() || HasFatalFailure())
            return;
        // The first size is the one the device was opened with and needs no reset. The next two go
        // down to 128 and back up to 256, so each device is reset twice.
        for (const uint32_t size : {256u, 128u, 256u}) {
            SCOPED_TRACE(size);
            if (size != Shot().width)
                Resize(size);
            // Needed after each reset, as a new back buffer and depth surface hold nothing to rely
            // on. The triangle's depth of 0.5 lies in front of the 1.0 set here.
            ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kClear, 1.0f, 0), D3D_OK);
            Draw(kTriangle);
            const xTest::eScreen shot = Shot();
            // The size is asserted first because the probes and the image comparison rest on it.
            ASSERT_EQ(shot.width, size);
            ExpectTriangle(shot);
            // The reference image is used at 256 alone; at 128 the probes are the whole check.
            if (size == 256) {
                EXPECT_TRUE(xTest::MatchesScreen(shot, kReferences + "device_triangle.png", "device_triangle"));
            }
            // Presented after the shot was taken, since a back buffer need not keep its contents
            // across a present.
            EXPECT_EQ(device_->Present(), D3D_OK);
        }
    }
}

// Draws one covering triangle per case under a few changed states and reads the centre pixel. The
// device is shared by the cases, so each one must leave the states as it found them.
TEST_F(GlScreen, StatesDecideWhichPixelsADrawReaches)
{
    Open(64);
    if (IsSkipped() || HasFatalFailure())
        return;
    // A triangle over the whole target in either winding, in one colour.
    const auto cover = [](D3DCOLOR color, bool clockwise, float z = 0.5f) {
        // The corners (-1, -1), (-1, 3) and (3, -1) reach beyond the target: the long edge runs
        // through (1, 1), so a single triangle covers every pixel. In this order, lower left, up,
        // right, it is clockwise on the screen; exchanging the last two corners turns it round
        // without changing the area.
        std::vector<eVertex> v = {{-1, -1, z, color}, {-1, 3, z, color}, {3, -1, z, color}};
        if (!clockwise)
            std::swap(v[1], v[2]);
        return v;
    };
    // The expected colours follow from kClear, which is (32, 64, 96). With blending, white at
    // alpha 0x80 gives red 128 + 32 * 127 / 255 = 143.9, listed as 0x8F, or 143. With the red-only
    // mask, green and blue keep the 0x40 and 0x60 of the clear. In the alpha test 0x40 is not
    // above 0x80, while 0xC0 is.
    const struct {
        const char* name;
        std::vector<std::pair<D3DRENDERSTATETYPE, uint32_t>> states;
        std::vector<eVertex> triangle;
        uint32_t expected;  // at the centre
    } cases[] = {
        {"counter-clockwise culling keeps a clockwise face", {{D3DRS_CULLMODE, D3DCULL_CCW}}, cover(0xFFFFFFFF, true), 0xFFFFFFFF},
        {"counter-clockwise culling drops a counter-clockwise face", {{D3DRS_CULLMODE, D3DCULL_CCW}}, cover(0xFFFFFFFF, false), kClear},
        {"clockwise culling drops a clockwise face", {{D3DRS_CULLMODE, D3DCULL_CW}}, cover(0xFFFFFFFF, true), kClear},
        {"clockwise culling keeps a counter-clockwise face", {{D3DRS_CULLMODE, D3DCULL_CW}}, cover(0xFFFFFFFF, false), 0xFFFFFFFF},
        {"no culling keeps both", {{D3DRS_CULLMODE, D3DCULL_NONE}}, cover(0xFFFFFFFF, false), 0xFFFFFFFF},
        {"alpha test refuses a low alpha",
         {{D3DRS_ALPHATESTENABLE, 1}, {D3DRS_ALPHAFUNC, D3DCMP_GREATER}, {D3DRS_ALPHAREF, 0x80}}, cover(0x40FFFFFF, true), kClear},
        {"alpha test passes a high alpha",
         {{D3DRS_ALPHATESTENABLE, 1}, {D3DRS_ALPHAFUNC, D3DCMP_GREATER}, {D3DRS_ALPHAREF, 0x80}}, cover(0xC0FFFFFF, true), 0xFFFFFFFF},
        {"blending mixes by alpha",
         {{D3DRS_ALPHABLENDENABLE, 1}, {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA}, {D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA}},
         cover(0x80FFFFFF, true), 0xFF8F9FAF},
        {"colour writes only red", {{D3DRS_COLORWRITEENABLE, D3DCOLORWRITEENABLE_RED}}, cover(0xFFFFFFFF, true), 0xFFFF4060},
        {"depth test refuses what lies behind",
         {{D3DRS_ZENABLE, 1}, {D3DRS_ZFUNC, D3DCMP_LESS}}, cover(0xFFFFFFFF, true, 0.75f), kClear},
        {"depth test passes what lies in front",
         {{D3DRS_ZENABLE, 1}, {D3DRS_ZFUNC, D3DCMP_LESS}}, cover(0xFFFFFFFF, true, 0.25f), 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Depth is cleared to 0.5, the default depth of cover: 0.75 then lies behind it and 0.25
        // in front. The cases that leave the depth function alone draw at exactly 0.5, which
        // D3DCMP_LESSEQUAL lets through.
        ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kClear, 0.5f, 0), D3D_OK);
        for (const auto& [state, value] : c.states)
            device_->SetRenderState(state, value);
        Draw(c.triangle);
        const uint32_t got = Shot().At(32, 32);
        // Red, green and blue may be off by one step, as blending can round either way. Alpha is
        // left out because the shot forces it to 255.
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(int(got >> shift & 0xFF), int(c.expected >> shift & 0xFF), 1) << std::hex << got;
        // Back to the states every case starts from.
        const std::pair<D3DRENDERSTATETYPE, uint32_t> defaults[] = {
            {D3DRS_CULLMODE, D3DCULL_CCW},     {D3DRS_ALPHATESTENABLE, 0}, {D3DRS_ALPHABLENDENABLE, 0},
            {D3DRS_SRCBLEND, D3DBLEND_ONE},    {D3DRS_DESTBLEND, D3DBLEND_ZERO}, {D3DRS_COLORWRITEENABLE, 0xF},
            {D3DRS_ZFUNC, D3DCMP_LESSEQUAL}};
        // States stay on the device until changed, so a forgotten one would leak into the next
        // case. The alpha function and reference are not put back; they have no effect while the
        // alpha test is off.
        for (const auto& [state, value] : defaults)
            device_->SetRenderState(state, value);
    }
}

// A user clip plane in clip space keeps the side its normal faces, only
// while its enable bit is set; the device offers six.
TEST_F(GlScreen, UserClipPlaneKeepsTheSideItFaces)
{
    Open(64);
    if (IsSkipped() || HasFatalFailure())
        return;
    D3DCAPS9 caps;
    ASSERT_EQ(device_->GetDeviceCaps(&caps), D3D_OK);
    EXPECT_EQ(caps.MaxUserClipPlanes, 6u);
    device_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    const std::vector<eVertex> cover = {{-1, -1, 0.5f, 0xFFFFFFFF}, {-1, 3, 0.5f, 0xFFFFFFFF}, {3, -1, 0.5f, 0xFFFFFFFF}};
    // A point is kept where its dot product with the plane is not negative. The first plane keeps
    // x >= 0, the second -y >= 0, the lower half. Pixel (8, 40) has its centre at x = -0.73, y =
    // -0.27, so plane 0 drops it and plane 2 keeps it.
    const float keepRight[4] = {1, 0, 0, 0};
    const float keepBelowMiddle[4] = {0, -1, 0, 0};
    device_->SetClipPlane(0, keepRight);
    // Slot 1 is left out on purpose of the mask: 5 is bits 0 and 2, so the last case holds only if
    // bit n enables plane n, not the n-th plane that was set.
    device_->SetClipPlane(2, keepBelowMiddle);
    const struct {
        const char* name;
        uint32_t enabled;
        uint32_t left, right, top;  // at (8, 40), (56, 40), (56, 8)
    } cases[] = {
        {"no plane enabled", 0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
        {"plane 0 drops the left half", 1, kClear, 0xFFFFFFFF, 0xFFFFFFFF},
        {"planes 0 and 2 keep the lower right quarter", 5, kClear, 0xFFFFFFFF, kClear},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // From the second case on, the clear runs with the earlier case's planes still enabled.
        // Clip planes cut primitives, not clears, so the whole target is reset.
        ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kClear, 1.0f, 0), D3D_OK);
        device_->SetRenderState(D3DRS_CLIPPLANEENABLE, c.enabled);
        Draw(cover);
        const xTest::eScreen shot = Shot();
        EXPECT_EQ(shot.At(8, 40) | 0xFF000000u, c.left);
        EXPECT_EQ(shot.At(56, 40) | 0xFF000000u, c.right);
        EXPECT_EQ(shot.At(56, 8) | 0xFF000000u, c.top);
    }
    device_->SetRenderState(D3DRS_CLIPPLANEENABLE, 0);
}

TEST_F(GlScreen, ScissorKeepsDrawsInside)
{
    Open(64);
    if (IsSkipped() || HasFatalFailure())
        return;
    // Cleared before the scissor test is switched on: GL cuts clears by the scissor rectangle too,
    // and the probes outside it expect kClear.
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kClear, 1.0f, 0), D3D_OK);
    // Left, top, right, bottom, with right and bottom exclusive: columns 8 to 23 and rows 16 to
    // 19, counted from the top. Counted from the bottom, those rows would be 44 to 47 and the
    // probe at (8, 16) would miss.
    const RECT inside{8, 16, 24, 20};
    device_->SetScissorRect(&inside);
    device_->SetRenderState(D3DRS_SCISSORTESTENABLE, 1);
    Draw({{-1, -1, 0.5f, 0xFFFFFFFF}, {-1, 3, 0.5f, 0xFFFFFFFF}, {3, -1, 0.5f, 0xFFFFFFFF}});
    const xTest::eScreen shot = Shot();
    // Two opposite corner pixels inside, then the nearest pixels beyond the left, right, top and
    // bottom edges, so a rectangle off by one on any side fails.
    const struct {
        uint32_t x, y;
        D3DCOLOR expected;
    } probes[] = {{8, 16, 0xFFFFFFFF}, {23, 19, 0xFFFFFFFF}, {7, 16, kClear}, {24, 19, kClear}, {8, 15, kClear}, {8, 20, kClear}};
    for (const auto& p : probes)
        EXPECT_EQ(shot.At(p.x, p.y), p.expected) << p.x << ", " << p.y;
}

}  // namespace

namespace {

// Follows a small texture from locked memory through a draw to the back buffer, then through a
// scaled copy, and ends with a draw that has no shaders bound.
TEST_F(GlScreen, TexturesSampleTopRowFirstFromTheCallersVertices)
{
    Open(64);
    if (IsSkipped() || HasFatalFailure())
        return;
    eHeld<IDirect3DTexture9> texture(device_->CreateTexture(2, 2, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED));
    IDirect3DSurface9* raw = nullptr;
    ASSERT_TRUE(texture->GetSurfaceLevel(0, &raw));
    // The holder takes over the reference that GetSurfaceLevel handed out, separate from the
    // texture's own.
    eHeld<IDirect3DSurface9> level(raw);
    D3DLOCKED_RECT locked;
    ASSERT_TRUE(level->LockRect(&locked, nullptr, 0));
    const uint32_t texels[2][2] = {{0xFFFF0000u, 0xFF00FF00u}, {0xFF0000FFu, 0xFFFFFFFFu}};
    // Rows are copied one by one because the pitch may be larger than the 8 bytes that two texels
    // take.
    for (int y = 0; y < 2; ++y)
        std::memcpy(static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch, texels[y], 8);
    level->UnlockRect();
    IDirect3DVertexShader9* vs = nullptr;
    IDirect3DPixelShader9* ps = nullptr;
    ASSERT_EQ(device_->CreateVertexShader("out vec2 vUV;\nvoid main() { gl_Position = vec4(iPosition.xyz, 1.0); "
                                          "vUV = iTexCoord0.xy; }\n",
                                          &vs),
              D3D_OK);
    ASSERT_EQ(device_->CreatePixelShader("in vec2 vUV;\nvoid main() { oColor = tex2D(s0, vUV); }\n", &ps), D3D_OK);
    eHeld<IDirect3DVertexShader9> vertexShader(vs);
    eHeld<IDirect3DPixelShader9> pixelShader(ps);
    // The variable still holds the good shader's address, now owned by pixelShader. The null check
    // below thus shows that a failed compile overwrites the output and does not leave the old
    // pointer in it.
    EXPECT_EQ(device_->CreatePixelShader("void main() { oColor = undeclared; }\n", &ps), D3DERR_INVALIDCALL);
    EXPECT_EQ(ps, nullptr);

    // A position, a colour and one set of texture coordinates (format 0x15).
    struct {
        // 24 bytes a vertex: the 16 of eVertex and two floats more. The strip runs top left, top
        // right, bottom left, bottom right, with v = 0 at the top, so the texture's first row
        // belongs in the upper half.
        float x, y, z;
        D3DCOLOR color;
        float u, v;
    } const strip[] = {{-1, 1, 0.5f, 0xFFFFFFFF, 0, 0}, {1, 1, 0.5f, 0xFFFFFFFF, 1, 0},
                       {-1, -1, 0.5f, 0xFFFFFFFF, 0, 1}, {1, -1, 0.5f, 0xFFFFFFFF, 1, 1}};
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kClear, 1.0f, 0), D3D_OK);
    device_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    device_->SetVertexShader(vertexShader.get());
    device_->SetPixelShader(pixelShader.get());
    device_->SetTexture(0, texture.get());
    device_->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    device_->SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    device_->SetFVF(0x15);
    // Two triangles of a strip take four vertices, read straight from the array; no vertex buffer
    // is bound.
    ASSERT_EQ(device_->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, strip, sizeof(strip[0])), D3D_OK);
    xTest::eScreen shot = Shot();
    // The probes sit near the middle of each quarter. Pixel 16 has u = 16.5 / 64 = 0.26, inside
    // the first texel, and pixel 48 has 0.76, inside the second, so each probe must show one texel
    // unmixed.
    EXPECT_EQ(shot.At(16, 16), 0xFFFF0000u);
    EXPECT_EQ(shot.At(48, 16), 0xFF00FF00u);
    EXPECT_EQ(shot.At(16, 48), 0xFF0000FFu);
    EXPECT_EQ(shot.At(48, 48), 0xFFFFFFFFu);

    // The picture copied into a target of half the size keeps its corners.
    eHeld<IDirect3DSurface9> half(device_->CreateRenderTarget(32, 32, D3DFMT_A8R8G8B8));
    IDirect3DSurface9* back = nullptr;
    ASSERT_EQ(device_->GetBackBuffer(0, 0, &back), D3D_OK);
    eHeld<IDirect3DSurface9> backBuffer(back);
    // Null rectangles take both surfaces whole, so 64 x 64 shrinks to 32 x 32 and the probe at (8,
    // 8) falls in the quarter that (16, 16) showed above. Point filtering keeps the colours exact.
    ASSERT_EQ(device_->StretchRect(back, nullptr, half.get(), nullptr, D3DTEXF_POINT), D3D_OK);
    ASSERT_TRUE(half->LockRect(&locked, nullptr, D3DLOCK_READONLY));
    // Reads through the locked pointer, so it may be called only until UnlockRect. Alpha is filled
    // in here because this surface is read directly, not through Shot.
    const auto at = [&](int x, int y) {
        return reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch)[x] | 0xFF000000u;
    };
    EXPECT_EQ(at(8, 8), 0xFFFF0000u);
    EXPECT_EQ(at(24, 24), 0xFFFFFFFFu);
    half->UnlockRect();

    // Without shaders of its own a draw shows its vertices' colour.
    device_->SetVertexShader(static_cast<IDirect3DVertexShader9*>(nullptr));
    device_->SetPixelShader(static_cast<IDirect3DPixelShader9*>(nullptr));
    // Back to the 16-byte format: the vertices below carry no texture coordinates. The texture is
    // still bound to stage 0, yet the pure green expected is that of the vertices alone.
    device_->SetFVF(0x5);
    const eVertex green[] = {{-1, -1, 0.5f, 0xFF00FF00u}, {-1, 3, 0.5f, 0xFF00FF00u}, {3, -1, 0.5f, 0xFF00FF00u}};
    ASSERT_EQ(device_->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, green, sizeof(eVertex)), D3D_OK);
    EXPECT_EQ(Shot().At(32, 32), 0xFF00FF00u);
}

// A 2 x 2 texture of each 16-bit format, drawn over the whole window,
// shows its texels' channels widened to 8 bits, alpha too (drawn as grey in
// a second pass).
TEST_F(GlScreen, SixteenBitTexturesShowTheirChannels)
{
    Open(64);
    if (IsSkipped() || HasFatalFailure())
        return;
    IDirect3DVertexShader9* vs = nullptr;
    IDirect3DPixelShader9* ps = nullptr;
    ASSERT_EQ(device_->CreateVertexShader("out vec2 vUV;\nvoid main() { gl_Position = vec4(iPosition.xyz, 1.0); "
                                          "vUV = iTexCoord0.xy; }\n",
                                          &vs),
              D3D_OK);
    // Pixel register 0 picks the pass: above 0.5 the shader writes the texel's alpha as grey,
    // otherwise its colour.
    ASSERT_EQ(device_->CreatePixelShader("in vec2 vUV;\nvoid main() { vec4 t = tex2D(s0, vUV); "
                                         "oColor = pc[0].x > 0.5 ? vec4(t.aaa, 1.0) : t; }\n",
                                         &ps),
              D3D_OK);
    eHeld<IDirect3DVertexShader9> vertexShader(vs);
    eHeld<IDirect3DPixelShader9> pixelShader(ps);
    struct {
        float x, y, z;
        D3DCOLOR color;
        float u, v;
    } const strip[] = {{-1, 1, 0.5f, 0xFFFFFFFF, 0, 0}, {1, 1, 0.5f, 0xFFFFFFFF, 1, 0},
                       {-1, -1, 0.5f, 0xFFFFFFFF, 0, 1}, {1, -1, 0.5f, 0xFFFFFFFF, 1, 1}};

    // Channels of v bits widen to round(value * 255 / (2^v - 1)): 16 of 31
    // gives 132, 32 of 63 gives 130, n of 15 gives n * 17.
    const struct {
        // In D3DFMT_R5G6B5, 0x8410 splits into 16, 32 and 16 and so shows (0x84, 0x82, 0x84). In
        // D3DFMT_A4R4G4B4, 0x1234 has the digits 1, 2, 3, 4 and becomes 0x11223344. The
        // D3DFMT_X1R5G5B5 texels have their top bit clear and still expect alpha 0xFF, as that bit
        // is not an alpha.
        D3DFORMAT format;
        uint16_t texels[4];     // top left, top right, bottom left, bottom right
        D3DCOLOR expected[4];   // 0xAARRGGBB
    } cases[] = {
        {D3DFMT_R5G6B5, {0xF800, 0x07E0, 0x001F, 0x8410},
         {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF848284u}},
        {D3DFMT_X1R5G5B5, {0x7C00, 0x03E0, 0x001F, 0x4210},
         {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF848484u}},
        {D3DFMT_A1R5G5B5, {0xFC00, 0x03E0, 0x801F, 0x4210},
         {0xFFFF0000u, 0x0000FF00u, 0xFF0000FFu, 0x00848484u}},
        {D3DFMT_A4R4G4B4, {0xFF00, 0x80F0, 0x400F, 0x1234},
         {0xFFFF0000u, 0x8800FF00u, 0x440000FFu, 0x11223344u}},
    };
    device_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    device_->SetVertexShader(vertexShader.get());
    device_->SetPixelShader(pixelShader.get());
    device_->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    device_->SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    device_->SetFVF(0x15);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format);
        eHeld<IDirect3DTexture9> texture(device_->CreateTexture(2, 2, 1, 0, c.format, D3DPOOL_MANAGED));
        ASSERT_NE(texture, nullptr);
        IDirect3DSurface9* raw = nullptr;
        ASSERT_TRUE(texture->GetSurfaceLevel(0, &raw));
        eHeld<IDirect3DSurface9> level(raw);
        D3DLOCKED_RECT locked;
        ASSERT_TRUE(level->LockRect(&locked, nullptr, 0));
        // A row is two texels of two bytes, so 4 bytes are copied from texel 2 * y on.
        for (int y = 0; y < 2; ++y)
            std::memcpy(static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch, c.texels + 2 * y, 4);
        level->UnlockRect();
        device_->SetTexture(0, texture.get());
        // Alpha needs a pass of its own: the shot forces it to 255, so a wrong alpha in the
        // texture would not show in the colour pass.
        for (const bool alpha : {false, true}) {
            const float select[4] = {alpha ? 1.0f : 0.0f, 0, 0, 0};
            device_->SetPixelShaderConstantF(0, select, 1);
            ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kClear, 1.0f, 0), D3D_OK);
            ASSERT_EQ(device_->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, strip, sizeof(strip[0])), D3D_OK);
            const xTest::eScreen shot = Shot();
            // In the order of the texels and the expected colours: top left, top right, bottom
            // left, bottom right.
            const int probes[4][2] = {{16, 16}, {48, 16}, {16, 48}, {48, 48}};
            for (int i = 0; i < 4; ++i) {
                const uint32_t a = c.expected[i] >> 24;
                // For 0x8800FF00 the alpha pass wants 0xFF888888 and the colour pass 0xFF00FF00.
                const uint32_t want = alpha ? 0xFF000000u | a << 16 | a << 8 | a : c.expected[i] | 0xFF000000u;
                EXPECT_EQ(shot.At(probes[i][0], probes[i][1]), want)
                    << (alpha ? "alpha " : "colour ") << i << std::hex << " " << shot.At(probes[i][0], probes[i][1]);
            }
        }
    }
    // Takes the last round's texture off the stage; earlier ones were replaced when the next was
    // set.
    device_->SetTexture(0, nullptr);
}

// What the device has bound it holds: a texture or a buffer its maker
// released while bound still draws, and resources made one after another,
// often where the last one stood, each draw as themselves.
TEST_F(GlScreen, BoundResourcesDrawAsThemselvesAfterTheirMakersLetGo)
{
    Open(32);
    if (IsSkipped() || HasFatalFailure())
        return;
    IDirect3DVertexShader9* vs = nullptr;
    ASSERT_EQ(device_->CreateVertexShader("void main() { gl_Position = vec4(iPosition.xyz, 1.0); }\n", &vs), D3D_OK);
    eHeld<IDirect3DVertexShader9> vertexShader(vs);
    device_->SetVertexShader(vertexShader.get());
    device_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    device_->SetFVF(0x5);
    // The colours stay 0, since the vertex shader reads the position alone.
    const eVertex whole[] = {{-1, -1, 0.5f, 0}, {-1, 3, 0.5f, 0}, {3, -1, 0.5f, 0}};
    for (uint32_t round = 0; round < 5; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // Red comes from the texture and green from the shader, and both change from round to
        // round. A stale texture would thus show as a wrong red, a stale shader as a wrong green.
        const uint32_t red = 40 * round;
        const uint32_t green = 51 * (round + 1);  // round(0.2 * (round + 1) * 255)
        IDirect3DPixelShader9* ps = nullptr;
        // The texture is a single texel, so one fixed coordinate reads it. In round 2 the constant
        // is 0.6, the texel's red is 80 and the pixel must be 0xFF509900.
        const std::string source = "void main() { oColor = tex2D(s0, vec2(0.5)) + vec4(0.0, " +
                                   std::to_string(0.2 * (round + 1)) + ", 0.0, 0.0); }\n";
        ASSERT_EQ(device_->CreatePixelShader(source.c_str(), &ps), D3D_OK);
        // The shader, unlike the texture and the buffer, is released after the draw. It stays
        // bound until the next round sets another.
        device_->SetPixelShader(ps);
        IDirect3DTexture9* texture = device_->CreateTexture(1, 1, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED);
        ASSERT_NE(texture, nullptr);
        IDirect3DSurface9* level = nullptr;
        ASSERT_TRUE(texture->GetSurfaceLevel(0, &level));
        D3DLOCKED_RECT locked;
        ASSERT_TRUE(level->LockRect(&locked, nullptr, 0));
        *static_cast<uint32_t*>(locked.pBits) = 0xFF000000u | red << 16;
        level->UnlockRect();
        level->Release();
        device_->SetTexture(0, texture);
        // From here the device's binding alone keeps the texture alive. The next round's
        // SetTexture ends that, and the memory can be used again, so anything remembered by
        // address must not take a new texture for the old one.
        texture->Release();

        IDirect3DVertexBuffer9* buffer = device_->CreateVertexBuffer(sizeof(whole), D3DUSAGE_WRITEONLY, 0x5,
                                                                     D3DPOOL_MANAGED);
        ASSERT_NE(buffer, nullptr);
        void* data = nullptr;
        ASSERT_TRUE(buffer->Lock(0, 0, &data, 0));
        std::memcpy(data, whole, sizeof(whole));
        buffer->Unlock();
        device_->SetStreamSource(0, buffer, 0, sizeof(eVertex));
        // The same for the vertex buffer: released before the draw that reads it.
        buffer->Release();

        ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kClear, 1.0f, 0), D3D_OK);
        // Without indices, straight from stream 0.
        ASSERT_EQ(device_->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), D3D_OK);
        EXPECT_EQ(Shot().At(16, 16), 0xFF000000u | red << 16 | green << 8);
        ps->Release();
    }
}

}  // namespace

namespace {

// Samples stage 2's volume at the depth the vertex colour's red gives and
// tints it by a vertex register, which the pixel stage reads too.
constexpr const char* kVolumePixelShader = R"(in vec4 vColor;
void main() { oColor = texture(sVolume2, vec3(0.5, 0.5, vColor.r)) * vc[1]; }
)";

}  // namespace

// A stage holding a volume is read by its volume sampler: three strips,
// each at the depth of one slice, show the slices' colours, green halved
// by the vertex register the pixel shader reads.
TEST_F(GlScreen, AVolumeIsSampledSliceBySliceWithTheVertexRegistersInReach)
{
    Open(64);
    if (IsSkipped() || HasFatalFailure())
        return;
    D3DCAPS9 caps;
    ASSERT_EQ(device_->GetDeviceCaps(&caps), D3D_OK);
    // The pixel shader here reads vc, a vertex register, so it depends on this capability.
    EXPECT_EQ(caps.PixelReadsVertexConstants, 1u);
    IDirect3DPixelShader9* ps = nullptr;
    ASSERT_EQ(device_->CreatePixelShader(kVolumePixelShader, &ps), D3D_OK);
    // Replaces the fixture's pixel shader, which Draw then binds. The default vertex shader stays
    // and passes the colour through, whose red serves as the depth coordinate.
    pixelShader_.reset(ps);
    IDirect3DTexture9* raw = nullptr;
    ASSERT_EQ(device_->CreateVolumeTexture(1, 1, 3, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &raw), D3D_OK);
    eHeld<IDirect3DTexture9> volume(raw);
    constexpr uint32_t kSlices[3] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};
    {
        IDirect3DSurface9* surface = nullptr;
        // For a volume, face 0 and level 0 give one surface with the slices stacked in it. The
        // block around it ends both the lock and this reference before the draw.
        ASSERT_TRUE(volume->GetCubeMapSurface(0, 0, &surface));
        eHeld<IDirect3DSurface9> slices(surface);
        D3DLOCKED_RECT locked;
        ASSERT_TRUE(slices->LockRect(&locked, nullptr, 0));
        // A volume's slices lie one under the other, a row each here.
        for (uint32_t slice = 0; slice < 3; ++slice)
            *reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked.pBits) + slice * locked.Pitch) = kSlices[slice];
        slices->UnlockRect();
    }
    device_->SetTexture(2, volume.get());
    const float tint[4] = {1, 0.5f, 1, 1};
    // Register 1, because Draw loads register 0 with ones.
    device_->SetVertexShaderConstantF(1, tint, 1);
    // The corners below run lower left, lower right, upper right, which is counter-clockwise on
    // the screen; the usual culling would drop all the strips.
    device_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kClear, 1.0f, 0), D3D_OK);
    std::vector<eVertex> strips;
    for (int slice = 0; slice < 3; ++slice) {
        // The red channel at the slice's middle depth.
        const auto depth = D3DCOLOR(uint32_t((float(slice) + 0.5f) / 3 * 255 + 0.5f) << 16 | 0xFF000000u);
        // Each strip is a third of the width: left edges at -1, -1/3 and 1/3, which are about
        // pixels 0, 21 and 43. The probes at 10, 32 and 54 fall near their middles. The reds made
        // above are 43, 128 and 213, or depths of 0.17, 0.50 and 0.84, close to the slices'
        // middles.
        const float left = -1 + float(slice) * 2 / 3, right = left + 2.0f / 3;
        const eVertex corners[4] = {{left, -1, 0.5f, depth}, {right, -1, 0.5f, depth}, {right, 1, 0.5f, depth},
                                    {left, 1, 0.5f, depth}};
        // Two triangles to a strip, as Draw takes a plain triangle list: 18 vertices for the
        // three.
        strips.insert(strips.end(), {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
    }
    Draw(strips);
    const xTest::eScreen shot = Shot();
    EXPECT_EQ(shot.At(10, 32), 0xFFFF0000u);
    // 255 * 0.5 is 127.5, which may round to either side. Red and blue must be exactly zero, so no
    // neighbouring slice is mixed in.
    EXPECT_NEAR(int(shot.At(32, 32) >> 8 & 0xFF), 128, 1) << std::hex << shot.At(32, 32);
    EXPECT_EQ(shot.At(32, 32) & 0xFF00FFu, 0u);
    EXPECT_EQ(shot.At(54, 32), 0xFF0000FFu);
    device_->SetTexture(2, nullptr);
}
