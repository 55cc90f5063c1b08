#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "example_bindings.h"
#include "platform/render_buffer.h"
#include "platform/render_recorder.h"
#include "render/device/internal/primitive_block.h"
#include "render/device/render_device.h"
#include "render/device/vertex_declaration.h"
#include "support/setting_guard.h"
#include "support/throwing_handler.h"

namespace {

using xRender::dev;

std::vector<float> Registers(uint32_t count, float value) { return std::vector<float>(4 * size_t{count}, value); }

void Draw() { dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1); }

// A state changed and changed back before a draw reaches the device as
// nothing, whatever table it is kept in.
TEST(eRenderDeviceCache, AStateSetAndSetBackSendsNothing)
{
    xRender::eHeadlessDevice headless;
    const auto& record = headless.Device().Record();
    dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
    dev->SetSamplerState(4, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    Draw();
    ASSERT_EQ(record.renderStates.size(), 1u);
    ASSERT_EQ(record.samplerStates.size(), 1u);

    IDirect3DTexture9* texture = headless.Device().CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED);
    dev->SetTexture(2, texture);
    Draw();
    headless.Device().ClearRecord();

    dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
    dev->SetSamplerState(4, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
    dev->SetSamplerState(4, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    dev->SetTexture(2, nullptr);
    dev->SetTexture(2, texture);
    Draw();
    EXPECT_TRUE(record.renderStates.empty());
    EXPECT_TRUE(record.samplerStates.empty());
    EXPECT_TRUE(record.textures.empty());
    ASSERT_EQ(record.primitives.size(), 1u);

    // A real change goes, once, with the draw and not before.
    dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    EXPECT_TRUE(record.renderStates.empty());
    Draw();
    ASSERT_EQ(record.renderStates.size(), 1u);
    EXPECT_EQ(record.renderStates[0].value, D3DCULL_NONE);
    texture->Release();
}

// Changed registers go as one range from the lowest to the highest; a
// register set to what it holds does not widen it.
TEST(eRenderDeviceCache, ConstantsGoAsOneRange)
{
    xRender::eHeadlessDevice headless;
    const auto& record = headless.Device().Record();
    dev->SetVertexShader(0x10);
    dev->SetPixelShader(0x20);
    const std::vector<float> ones = Registers(1, 1.0f), zeros = Registers(1, 0.0f);
    dev->SetVertexShaderConstant(10, ones.data(), 1);
    dev->SetVertexShaderConstant(200, ones.data(), 1);
    dev->SetVertexShaderConstant(250, zeros.data(), 1);  // already zero
    dev->SetPixelShaderConstant(3, ones.data(), 1);
    Draw();
    ASSERT_EQ(record.vertexConstants.size(), 1u);
    EXPECT_EQ(record.vertexConstants[0].firstRegister, 10u);
    EXPECT_EQ(record.vertexConstants[0].values.size(), 191u * 4);
    EXPECT_EQ(record.vertexConstants[0].values[0], 1.0f);
    EXPECT_EQ(record.vertexConstants[0].values[4], 0.0f);
    EXPECT_EQ(record.vertexConstants[0].values[190 * 4], 1.0f);
    ASSERT_EQ(record.pixelConstants.size(), 1u);
    EXPECT_EQ(record.pixelConstants[0].firstRegister, 3u);

    // Nothing changed: nothing goes.
    dev->SetVertexShaderConstant(10, ones.data(), 1);
    Draw();
    EXPECT_EQ(record.vertexConstants.size(), 1u);
}

// A register is the same as what it holds only bit for bit, each of its
// four floats: one changed in its last float, a zero turned negative go
// to the device; a NaN of the same bits does not.
TEST(eRenderDeviceCache, ARegisterIsTheSameOnlyBitForBit)
{
    const float nan = std::bit_cast<float>(0x7FC01234u);
    struct eCase {
        const char* name;
        uint32_t at;  // float index in the set, or kNone
        float value;
        uint32_t sentFrom;  // register of the set sent from, or kNone
    };
    constexpr uint32_t kNone = ~0u;
    const eCase cases[] = {
        {"the same set", kNone, 0.0f, kNone},
        {"the last register's last float", 4 * 3 + 3, std::nextafter(4.0f, 5.0f), 3},
        {"the first register's last float", 3, std::nextafter(1.0f, 2.0f), 0},
        {"a middle register's third float", 4 * 2 + 2, 0.5f, 2},
        {"a zero turned negative", 4 * 1 + 3, -0.0f, 1},
        {"a zero turned negative in the first float", 4 * 2, -0.0f, 2},
        {"the same NaN", 4 * 1 + 1, nan, kNone},
    };
    for (const bool pixel : {false, true})
        for (const eCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (pixel ? " (pixel)" : " (vertex)"));
            xRender::eHeadlessDevice headless;
            const auto& record = headless.Device().Record();
            dev->SetVertexShader(0x10);
            dev->SetPixelShader(0x20);
            const auto set = [pixel](const std::vector<float>& v) {
                if (pixel)
                    dev->SetPixelShaderConstant(4, v.data(), 4);
                else
                    dev->SetVertexShaderConstant(4, v.data(), 4);
            };
            const auto& sent = pixel ? record.pixelConstants : record.vertexConstants;
            std::vector<float> held = {1, 2, 3, 1, 5, nan, 7, 0, 9, 10, 0, 0, 13, 14, 15, 4};
            held[4 * 2 + 0] = 0.0f;
            set(held);
            Draw();
            ASSERT_EQ(sent.size(), 1u);
            std::vector<float> next = held;
            if (c.at != kNone)
                next[c.at] = c.value;
            set(next);
            Draw();
            if (c.sentFrom == kNone) {
                EXPECT_EQ(sent.size(), 1u);
                continue;
            }
            ASSERT_EQ(sent.size(), 2u);
            EXPECT_EQ(sent[1].firstRegister, 4 + c.sentFrom);
            ASSERT_EQ(sent[1].values.size(), 4u);
            for (uint32_t k = 0; k < 4; ++k)
                EXPECT_EQ(std::bit_cast<uint32_t>(sent[1].values[k]),
                          std::bit_cast<uint32_t>(next[4 * c.sentFrom + k]));
        }
}

// A block whose outer registers hold their values already widens the
// range over the inner ones only; a block equal to what is held, over
// none.
TEST(eRenderDeviceCache, ABlockSendsOnlyTheRegistersItChanged)
{
    xRender::eHeadlessDevice headless;
    const auto& record = headless.Device().Record();
    dev->SetVertexShader(0x10);
    dev->SetPixelShader(0x20);
    std::vector<float> block = Registers(5, 0.0f);
    block[4 * 1 + 2] = 2.0f;
    block[4 * 3] = 3.0f;
    dev->SetVertexShaderConstant(40, block.data(), 5);
    dev->SetPixelShaderConstant(0, block.data(), 5);
    Draw();
    ASSERT_EQ(record.vertexConstants.size(), 1u);
    EXPECT_EQ(record.vertexConstants[0].firstRegister, 41u);
    EXPECT_EQ(record.vertexConstants[0].values,
              (std::vector<float>{0, 0, 2, 0, 0, 0, 0, 0, 3, 0, 0, 0}));
    ASSERT_EQ(record.pixelConstants.size(), 1u);
    EXPECT_EQ(record.pixelConstants[0].firstRegister, 1u);
    EXPECT_EQ(record.pixelConstants[0].values.size(), 3u * 4);

    dev->SetVertexShaderConstant(40, block.data(), 5);
    block[4 * 4 + 3] = 4.0f;
    dev->SetPixelShaderConstant(0, block.data(), 5);
    Draw();
    EXPECT_EQ(record.vertexConstants.size(), 1u);
    ASSERT_EQ(record.pixelConstants.size(), 2u);
    EXPECT_EQ(record.pixelConstants[1].firstRegister, 4u);
    EXPECT_EQ(record.pixelConstants[1].values, (std::vector<float>{0, 0, 0, 4}));
}

// Without a vertex shader the constants wait; the first draw with one
// sends them with the later changes, as one range.
TEST(eRenderDeviceCache, ConstantsWaitForAVertexShader)
{
    xRender::eHeadlessDevice headless;
    const auto& record = headless.Device().Record();
    const std::vector<float> values = Registers(2, 3.0f);
    dev->SetVertexShaderConstant(20, values.data(), 2);
    Draw();
    EXPECT_TRUE(record.vertexConstants.empty());
    dev->SetVertexShaderConstant(7, values.data(), 1);
    dev->SetVertexShader(0x10);
    Draw();
    ASSERT_EQ(record.vertexConstants.size(), 1u);
    EXPECT_EQ(record.vertexConstants[0].firstRegister, 7u);
    EXPECT_EQ(record.vertexConstants[0].values.size(), 15u * 4);
}

// Whatever setter changed the cache after a draw that sent everything,
// the next draw sends that change: the block's parts and a placement as
// well as the plain setters, and pixel constants set while no pixel shader
// was bound once one is.
TEST(eRenderDeviceCache, EveryChangeAfterADrawGoesWithTheNext)
{
    using Record = xPlatform::eDeviceRecord;
    const float values[4] = {1, 2, 3, 4};
    const auto* texture = reinterpret_cast<const IDirect3DTexture9*>(0x50);
    const auto block = [&values](const IDirect3DTexture9* t, float luminosity, float x) {
        xRender::xInternal::ePrimitiveBlock b;
        b.texture = t;
        b.luminosity[0] = luminosity;
        b.world.Position() = Vec3(x, 0, 0);
        b.owner = values;
        dev->SetPrimitiveBlock(b);
    };
    const auto placement = [&values](float x) {
        Matrix34 world = Matrix34::ID;
        world.Position() = Vec3(x, 0, 0);
        EXPECT_TRUE(dev->SetPrimitivePlacement(values, world));
    };
    const struct {
        const char* name;
        std::function<void()> change;
        std::function<size_t(const Record&)> sent;
    } cases[] = {
        {"a state", [] { dev->SetRenderState(D3DRS_ZENABLE, 0); },
         [](const Record& r) { return r.renderStates.size(); }},
        {"a texture", [&] { dev->SetTexture(3, texture); }, [](const Record& r) { return r.textures.size(); }},
        {"vertex constants", [&] { dev->SetVertexShaderConstant(30, values, 1); },
         [](const Record& r) { return r.vertexConstants.size(); }},
        {"pixel constants", [&] { dev->SetPixelShaderConstant(3, values, 1); },
         [](const Record& r) { return r.pixelConstants.size(); }},
        {"the block's texture", [&] { block(texture, 0, 0); }, [](const Record& r) { return r.textures.size(); }},
        {"the block's luminosity", [&] { block(nullptr, 7, 0); },
         [](const Record& r) { return r.pixelConstants.size(); }},
        {"the block's placement", [&] { block(nullptr, 0, 9); },
         [](const Record& r) { return r.vertexConstants.size(); }},
        {"a placement alone", [&] { placement(9); }, [](const Record& r) { return r.vertexConstants.size(); }},
        {"pixel constants waiting for a pixel shader",
         [&] {
             dev->SetPixelShader(0);
             dev->SetPixelShaderConstant(3, values, 1);
             Draw();
             dev->SetPixelShader(0x20);
         },
         [](const Record& r) { return r.pixelConstants.size(); }},
    };
    for (const auto& c : cases) {
        xRender::eHeadlessDevice headless;
        dev->SetVertexShader(0x10);
        dev->SetPixelShader(0x20);
        block(nullptr, 0, 0);
        Draw();
        headless.Device().ClearRecord();
        c.change();
        Draw();
        EXPECT_EQ(c.sent(headless.Device().Record()), 1u) << c.name;
    }
}

// An empty second stream is not sent again while the device holds it
// empty; any way the device may hold a buffer there makes the next draw
// send it empty again: a draw that sent one, a straight set while the
// cache is off, and a raw change the cache was cleared for.
TEST(eRenderDeviceCache, AnEmptySecondStreamReachesTheDeviceWheneverItHeldABuffer)
{
    const auto* buffer = reinterpret_cast<const IDirect3DVertexBuffer9*>(0x60);
    const struct {
        const char* name;
        std::function<void(xPlatform::eRecordingDevice&)> fill;
    } cases[] = {
        {"a draw with one",
         [&](xPlatform::eRecordingDevice&) {
             dev->SetVertices(buffer, 8, 1);
             Draw();
             dev->SetVertices(nullptr, 0, 1);
         }},
        {"set while the cache is off",
         [&](xPlatform::eRecordingDevice&) {
             xTest::eSetting<bool> off("r_stateOptimize", false);
             dev->SetVertices(buffer, 8, 1);
         }},
        {"a raw change and a clear",
         [&](xPlatform::eRecordingDevice& d) {
             d.SetStreamSource(1, buffer, 0, 8);
             dev->Clear();
         }},
    };
    for (const auto& c : cases) {
        xRender::eHeadlessDevice headless;
        auto& d = headless.Device();
        // The device holds it empty, known so.
        Draw();
        Draw();
        c.fill(d);
        Draw();
        ASSERT_FALSE(d.Record().primitives.empty());
        EXPECT_EQ(d.Record().primitives.back().vertices1, nullptr) << c.name;
        EXPECT_EQ(d.Record().primitives.back().stride1, 0u) << c.name;
    }
}

// Ranges outside the register files are a caller's fault: debug builds
// stop on it; others drop what lies outside.
TEST(eRenderDeviceCache, ConstantsOutsideTheRegistersAreDropped)
{
    xRender::eHeadlessDevice headless;
    const auto& record = headless.Device().Record();
    const std::vector<float> values = Registers(4, 2.0f);
    dev->SetPixelShader(0x20);
    EXPECT_DEBUG_DEATH(dev->SetPixelShaderConstant(30, values.data(), 4), "");
    EXPECT_DEBUG_DEATH(dev->SetPixelShaderConstant(40, values.data(), 1), "");
    Draw();
#ifdef NDEBUG
    ASSERT_EQ(record.pixelConstants.size(), 1u);
    EXPECT_EQ(record.pixelConstants[0].firstRegister, 30u);
    EXPECT_EQ(record.pixelConstants[0].values.size(), 2u * 4);
#else
    EXPECT_TRUE(record.pixelConstants.empty());
#endif
}

// Switching the cache off while it holds state makes the next draw start
// over once (Init: the fixed stages off, every constant zero).
TEST(eRenderDeviceCache, SwitchingTheCacheOffStartsOverOnce)
{
    xRender::eHeadlessDevice headless;
    const auto& record = headless.Device().Record();
    dev->SetVertexShader(0x10);
    {
        xTest::eSetting<bool> off("r_stateOptimize", false);
        Draw();
        EXPECT_EQ(record.stageStates.size(), 2u);
        ASSERT_EQ(record.vertexConstants.size(), 1u);
        EXPECT_EQ(record.vertexConstants[0].values.size(), 256u * 4);
        Draw();
        EXPECT_EQ(record.stageStates.size(), 2u);
        // Uncached, a state goes at once.
        dev->SetRenderState(D3DRS_ZENABLE, 1);
        EXPECT_EQ(record.renderStates.back().state, D3DRS_ZENABLE);
    }
}

// After a primitive's draw the bindings go back to none in one call, as
// the five setters would leave them, with the cache on and off.
TEST(eRenderDeviceCache, ResettingTheBindingsLeavesNone)
{
    for (const bool caching : {true, false}) {
        SCOPED_TRACE(caching);
        xRender::eHeadlessDevice headless;
        const auto& d = headless.Device();
        xTest::eSetting<bool> setting("r_stateOptimize", caching);
        dev->SetVertexShader(0x10);
        dev->SetPixelShader(0x20);
        dev->SetVertices(reinterpret_cast<const IDirect3DVertexBuffer9*>(0x30), 12);
        dev->SetIndices(reinterpret_cast<const IDirect3DIndexBuffer9*>(0x40), 5);
        dev->SetVertexFormat(0x3);
        dev->ApplyChanges();
        dev->ResetBindings();
        dev->ApplyChanges();
        EXPECT_EQ(d.VertexShader(), 0u);
        EXPECT_EQ(d.PixelShader(), 0u);
        EXPECT_EQ(d.VertexDeclaration(), xRender::eVertexDeclarations::Get(0));
        Draw();
        ASSERT_FALSE(d.Record().primitives.empty());
        const auto& drawn = d.Record().primitives.back();
        EXPECT_EQ(drawn.vertices, nullptr);
        EXPECT_EQ(drawn.indices, nullptr);
        EXPECT_EQ(drawn.baseVertex, 0);
        xRender::eVertexDeclarations::ReleaseAll();
    }
}

TEST(eRenderDeviceCache, VertexSizeByFormat)
{
    const struct {
        uint32_t format;
        int size;
    } cases[] = {{0x3, 24}, {0x23, 40}, {0x601, 28}, {0x100, 16}, {0x7FF, 12 + 12 + 4 + 4 + 15 * 8 + 16 + 16}};
    for (const auto& c : cases)
        EXPECT_EQ(xRender::VertexSizeByFormat(c.format), c.size) << std::hex << c.format;
}

// Elements follow the memory order; their offsets add up to the size.
TEST(eRenderDeviceCache, DeclarationsFollowTheVertexLayout)
{
    const std::vector<D3DVERTEXELEMENT9> elements = xRender::VertexElementsByFormat(0x223);
    const uint8_t usages[] = {D3DDECLUSAGE_POSITION, D3DDECLUSAGE_BLENDWEIGHT, D3DDECLUSAGE_BLENDINDICES,
                              D3DDECLUSAGE_NORMAL, D3DDECLUSAGE_TEXCOORD, D3DDECLUSAGE_TEXCOORD};
    const uint16_t offsets[] = {0, 12, 16, 20, 32, 40};
    ASSERT_EQ(elements.size(), 7u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(elements[i].Usage, usages[i]) << i;
        EXPECT_EQ(elements[i].Offset, offsets[i]) << i;
    }
    EXPECT_EQ(elements[1].Type, D3DDECLTYPE_FLOAT1);
    EXPECT_EQ(elements[5].UsageIndex, 1u);
    EXPECT_EQ(elements[6].Stream, 0xFF);
    EXPECT_EQ(xRender::VertexSizeByFormat(0x223), 48);

    xRender::eHeadlessDevice headless;
    dev->SetVertexFormat(0x223);
    Draw();
    const IDirect3DVertexDeclaration9* declaration = headless.Device().VertexDeclaration();
    ASSERT_NE(declaration, nullptr);
    EXPECT_EQ(declaration, xRender::eVertexDeclarations::Get(0x223));
    EXPECT_EQ(declaration->ElementCount(), 6u);
    xRender::eVertexDeclarations::ReleaseAll();
    EXPECT_EQ(xTest::ErrorTextOf([] { xRender::eVertexDeclarations::Get(2048); }),
              "Invalid vertex declaration (vertex_declaration, 52)\n");
}

// A texture allowed to fail answers false without a report; one that may
// not fail is tried again after an eviction, and reported when that fails.
TEST(eRenderDeviceCache, TextureCreationRetriesAndReports)
{
    xTest::eThrowingHandlerGuard guard;
    xRender::eHeadlessDevice headless;
    const auto& record = headless.Device().Record();
    IDirect3DTexture9* texture = nullptr;
    headless.Device().FailCreations(1);
    EXPECT_FALSE(dev->CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, true));
    EXPECT_EQ(texture, nullptr);
    EXPECT_EQ(record.evictions, 0u);

    headless.Device().FailCreations(1);
    EXPECT_TRUE(dev->CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &texture, true));
    EXPECT_EQ(record.evictions, 1u);
    texture->Release();

    headless.Device().FailCreations(2);
    EXPECT_EQ(xTest::ErrorTextOf([&] {
                  dev->CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, false);
              }),
              "CreateTexture: D3DERR_OUTOFVIDEOMEMORY (render_device_create, 40)\n");
    EXPECT_EQ(record.evictions, 3u);
}

// The bias is (2 - level) x scale / 65535, straight to the device, and
// only while depth bias is on.
TEST(eRenderDeviceCache, DepthBias)
{
    xRender::eHeadlessDevice headless;
    const xPlatform::eRecordingDevice& device = headless.Device();
    dev->SetDepthBias(0);
    EXPECT_TRUE(device.Record().renderStates.empty());
    xTest::eSetting<bool> on("r_useDepthBias", true);
    const struct {
        int level;
        float scale;
        float bias;
    } cases[] = {{2, 1.0f, 0.0f}, {0, 1.0f, 2 * 1.5259022e-05f}, {1, 4.0f, 4 * 1.5259022e-05f}};
    for (const auto& c : cases) {
        xTest::eSetting<float> scale("r_scaleBias", c.scale);
        dev->SetDepthBias(c.level);
        EXPECT_EQ(std::bit_cast<float>(device.GetRenderState(D3DRS_DEPTHBIAS)), c.bias) << c.level;
    }
}

// Software vertex processing makes the next draw send shaders and layout
// again, though they did not change.
TEST(eRenderDeviceCache, SoftwareVertexProcessingSendsShadersAgain)
{
    xRender::eHeadlessDevice headless;
    dev->SetVertexShader(0x10);
    dev->SetPixelShader(0x20);
    Draw();
    headless.Device().SetVertexShader(uintptr_t{0});
    dev->SetSoftwareVertexProcessing(true);
    Draw();
    EXPECT_EQ(headless.Device().VertexShader(), 0x10u);
    EXPECT_EQ(headless.Device().Record().softwareVertexProcessing, std::vector<bool>{true});
}

// Clear forgets the cache: what was applied goes again at the next change.
TEST(eRenderDeviceCache, ClearUploadsZeroConstantsAndForgetsStates)
{
    xRender::eHeadlessDevice headless;
    const auto& record = headless.Device().Record();
    dev->SetRenderState(D3DRS_ZENABLE, 1);
    Draw();
    dev->Clear();
    ASSERT_EQ(record.vertexConstants.size(), 1u);
    EXPECT_EQ(record.vertexConstants[0].values, Registers(256, 0.0f));
    ASSERT_EQ(record.pixelConstants.size(), 1u);
    EXPECT_EQ(record.pixelConstants[0].values.size(), 32u * 4);
    dev->SetRenderState(D3DRS_ZENABLE, 1);
    Draw();
    EXPECT_EQ(record.renderStates.size(), 2u);
}

// Every call a record holds, as numbers in the order of its lists.
std::vector<uint64_t> Calls(const xPlatform::eDeviceRecord& record)
{
    std::vector<uint64_t> calls;
    const auto add = [&calls](auto... values) { (calls.push_back(uint64_t(values)), ...); };
    for (const auto& p : record.primitives)
        add(p.type, p.baseVertex, p.vertexCount, p.startIndex, p.primitiveCount, p.vertexShader, p.pixelShader,
            p.minIndex, uintptr_t(p.vertices), p.stride, uintptr_t(p.indices), p.vertexFormat, uintptr_t(p.texture0),
            uintptr_t(p.declaration), uintptr_t(p.vertices1), p.stride1);
    for (const auto* list : {&record.vertexConstants, &record.pixelConstants}) {
        add(0xC0);
        for (const auto& c : *list) {
            add(c.firstRegister);
            for (const float v : c.values)
                add(std::bit_cast<uint32_t>(v));
        }
    }
    for (const auto& r : record.renderStates)
        add(r.state, r.value);
    for (const auto& s : record.samplerStates)
        add(s.stage, s.state, s.value);
    for (const auto& t : record.textures)
        add(t.stage, uintptr_t(t.texture));
    return calls;
}

// A draw of the bindings, bound or by their setters, the draw and the
// bindings' reset.
void DrawWith(const xRender::eDrawBindings& b, bool bound)
{
    if (bound) {
        dev->DrawBound(b, D3DPT_TRIANGLELIST, 1, 3, 6, 1);
        return;
    }
    dev->SetVertexDeclaration(b.declaration);
    dev->SetVertexShader(b.vertexShader);
    dev->SetPixelShader(b.pixelShader);
    dev->SetIndices(b.indices, b.baseVertex);
    dev->SetVertices(b.vertices, b.stride);
    dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 1, 3, 6, 1);
    dev->ResetBindings();
}

// A draw with its bindings sends, and leaves for the next draw, what its
// setters, the draw and the bindings' reset would, whatever waits in the
// cache before it, with the cache on or off.
TEST(eRenderDeviceCache, ABoundDrawIsItsSettersTheDrawAndTheReset)
{
    const float values[4 * 3] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const struct {
        const char* name;
        std::function<void()> waiting;
    } cases[] = {
        {"nothing", [] {}},
        {"states, a sampler state and a texture",
         [] {
             dev->SetRenderState(D3DRS_ZENABLE, 0);
             dev->SetSamplerState(1, D3DSAMP_MAGFILTER, 2);
             dev->SetTexture(0, reinterpret_cast<const IDirect3DTexture9*>(0x50));
         }},
        {"constants",
         [&] {
             dev->SetVertexShaderConstant(13, values, 3);
             dev->SetPixelShaderConstant(2, values, 1);
         }},
        {"a second stream", [] { dev->SetVertices(reinterpret_cast<const IDirect3DVertexBuffer9*>(0x60), 8, 1); }},
        {"the same shaders sent", [] {
             dev->SetVertexShader(0x10);
             dev->SetPixelShader(0x20);
             Draw();
         }},
    };
    for (const bool caching : {true, false}) {
        xRender::eHeadlessDevice headless;
        auto& d = headless.Device();
        xTest::eSetting<bool> setting("r_stateOptimize", caching);
        xRender::eDrawBindings b = xTest::ExampleBindings();
        b.baseVertex = 5;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (caching ? ", cached" : ", straight"));
            std::vector<uint64_t> sent[2];
            for (const bool bound : {false, true}) {
                dev->Clear();
                dev->SetVertexShader(0x11);
                dev->SetPixelShader(0x21);
                dev->SetVertexFormat(0x3);
                Draw();
                d.ClearRecord();
                c.waiting();
                DrawWith(b, bound);
                // What the draw left shows in the next one.
                dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
                Draw();
                sent[bound] = Calls(d.Record());
            }
            EXPECT_EQ(sent[1], sent[0]);
            EXPECT_GE(d.Record().primitives.size(), 2u);
        }
    }
    xRender::eVertexDeclarations::ReleaseAll();
}

// A bound draw after one of the same bindings, where the device holds them
// and its setters would send nothing, still sends and leaves what its
// setters would: whatever waits in a table, constants a shader of their
// kind takes, another layout or shader, a second stream, and other
// buffers, or the cache switched off. Constants set while the draw's
// shader of their kind is none wait for the next draw that has one.
TEST(eRenderDeviceCache, ABoundDrawAfterTheSameSendsWhatWaits)
{
    const float values[4 * 3] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const auto* texture = reinterpret_cast<const IDirect3DTexture9*>(0x50);
    // The second stream a case sets, which the draw must hold.
    const IDirect3DVertexBuffer9* second = nullptr;
    std::optional<xTest::eSetting<bool>> off;
    const struct {
        const char* name;
        uintptr_t vertexShader, pixelShader;
        std::function<void(xRender::eDrawBindings&)> waiting;
    } cases[] = {
        {"nothing", 0x10, 0x20, [](auto&) {}},
        {"a state", 0x10, 0x20, [](auto&) { dev->SetRenderState(D3DRS_ZENABLE, 0); }},
        {"a sampler state", 0x10, 0x20, [](auto&) { dev->SetSamplerState(1, D3DSAMP_MAGFILTER, 2); }},
        {"a texture", 0x10, 0x20, [&](auto&) { dev->SetTexture(2, texture); }},
        {"vertex constants", 0x10, 0x20, [&](auto&) { dev->SetVertexShaderConstant(13, values, 3); }},
        {"pixel constants", 0x10, 0x20, [&](auto&) { dev->SetPixelShaderConstant(2, values, 1); }},
        {"vertex constants without a vertex shader", 0, 0x20,
         [&](auto&) { dev->SetVertexShaderConstant(13, values, 3); }},
        {"pixel constants without a pixel shader", 0x10, 0,
         [&](auto&) { dev->SetPixelShaderConstant(2, values, 1); }},
        {"another layout", 0x10, 0x20, [](auto& b) { b.declaration = xRender::eVertexDeclarations::Get(0x3); }},
        {"another vertex shader", 0x10, 0x20, [](auto& b) { b.vertexShader = 0x11; }},
        {"another pixel shader", 0x10, 0x20, [](auto& b) { b.pixelShader = 0x21; }},
        {"a second stream", 0x10, 0x20,
         [&](auto&) {
             second = reinterpret_cast<const IDirect3DVertexBuffer9*>(0x60);
             dev->SetVertices(second, 8, 1);
         }},
        {"a second stream of the stride the device holds", 0x10, 0x20,
         [&](auto&) {
             second = reinterpret_cast<const IDirect3DVertexBuffer9*>(0x60);
             dev->SetVertices(second, 0, 1);
         }},
        {"the cache switched off", 0x10, 0x20, [&](auto&) { off.emplace("r_stateOptimize", false); }},
        {"other buffers", 0x10, 0x20,
         [](auto& b) {
             b.indices = reinterpret_cast<const IDirect3DIndexBuffer9*>(0x41);
             b.vertices = reinterpret_cast<const IDirect3DVertexBuffer9*>(0x31);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        xRender::eHeadlessDevice headless;
        auto& d = headless.Device();
        std::vector<uint64_t> sent[2];
        size_t draws[2] = {};
        for (const bool bound : {false, true}) {
            // The device as the cache takes it to be after a clear.
            d.SetVertexShader(uintptr_t{0});
            d.SetPixelShader(uintptr_t{0});
            d.SetVertexDeclaration(nullptr);
            d.SetFVF(0);
            dev->Clear();
            xRender::eDrawBindings b = xTest::ExampleBindings(c.vertexShader, c.pixelShader);
            dev->DrawBound(b, D3DPT_TRIANGLELIST, 0, 3, 0, 1);
            d.ClearRecord();
            second = nullptr;
            c.waiting(b);
            DrawWith(b, bound);
            ASSERT_EQ(d.Record().primitives.size(), 1u);
            EXPECT_EQ(d.Record().primitives[0].vertices1, second);
            // What the draw sent, then what waits still or what the draw
            // left, as a draw with both shaders shows it.
            sent[bound] = Calls(d.Record());
            dev->SetVertexShader(0x12);
            dev->SetPixelShader(0x22);
            Draw();
            const std::vector<uint64_t> after = Calls(d.Record());
            sent[bound].insert(sent[bound].end(), after.begin(), after.end());
            draws[bound] = d.Record().primitives.size();
            off.reset();
        }
        EXPECT_EQ(sent[1], sent[0]);
        EXPECT_EQ(draws[1], 2u);
    }
    xRender::eVertexDeclarations::ReleaseAll();
}

// A texture set to what the device holds leaves a bound draw nothing to
// send, yet keeps its place among the stages changed before the draw:
// changed again, it goes in the order of its first set. A draw between
// drops it, and what changes after that draw goes in the order it changes
// from then on.
TEST(eRenderDeviceCache, ATextureSetToWhatTheDeviceHoldsKeepsItsPlaceUntilADraw)
{
    const auto* a = reinterpret_cast<const IDirect3DTexture9*>(0x50);
    const auto* b = reinterpret_cast<const IDirect3DTexture9*>(0x51);
    const auto* c = reinterpret_cast<const IDirect3DTexture9*>(0x52);
    using Stage = std::pair<uint32_t, const IDirect3DTexture9*>;
    for (const bool drawBetween : {false, true}) {
        SCOPED_TRACE(drawBetween ? "a draw between" : "no draw between");
        xRender::eHeadlessDevice headless;
        auto& d = headless.Device();
        const xRender::eDrawBindings bindings = xTest::ExampleBindings();
        dev->SetTexture(0, a);
        dev->SetTexture(1, a);
        dev->DrawBound(bindings, D3DPT_TRIANGLELIST, 0, 3, 0, 1);
        d.ClearRecord();
        dev->SetTexture(0, a);
        if (drawBetween) {
            dev->DrawBound(bindings, D3DPT_TRIANGLELIST, 0, 3, 0, 1);
            EXPECT_TRUE(d.Record().textures.empty());
        }
        dev->SetTexture(1, b);
        dev->SetTexture(0, c);
        dev->DrawBound(bindings, D3DPT_TRIANGLELIST, 0, 3, 0, 1);
        std::vector<Stage> sent;
        for (const auto& t : d.Record().textures)
            sent.emplace_back(t.stage, t.texture);
        // The stages go from the last first changed to the first.
        const std::vector<Stage> expected =
            drawBetween ? std::vector<Stage>{{0, c}, {1, b}} : std::vector<Stage>{{1, b}, {0, c}};
        EXPECT_EQ(sent, expected);
    }
    xRender::eVertexDeclarations::ReleaseAll();
}

// A bound draw sends its index buffer and stream 0 unless the device holds
// them from the last bound draw. Other buffers, or anything that may have
// put other buffers on the device or made a buffer at the address of one
// freed, make the next bound draw send them again. Where the cache is told
// of no change of its own, the case first changes the device behind its
// back, so that a draw that sent nothing shows the other buffers.
TEST(eRenderDeviceCache, ABoundDrawSendsItsBuffersUnlessTheDeviceHoldsThem)
{
    const auto* otherIndices = reinterpret_cast<const IDirect3DIndexBuffer9*>(0x70);
    const auto* otherVertices = reinterpret_cast<const IDirect3DVertexBuffer9*>(0x80);
    const float memory[9] = {};
    const struct {
        const char* name;
        std::function<void(xPlatform::eRecordingDevice&, xRender::eDrawBindings&)> between;
    } cases[] = {
        {"another index buffer", [&](auto&, auto& b) { b.indices = otherIndices; }},
        {"another vertex buffer", [&](auto&, auto& b) { b.vertices = otherVertices; }},
        {"another stride", [](auto&, auto& b) { b.stride = 44; }},
        {"an indexed draw of other buffers",
         [&](auto&, auto&) {
             dev->SetIndices(otherIndices, 0);
             dev->SetVertices(otherVertices, 20);
             Draw();
         }},
        {"a draw of another vertex buffer",
         [&](auto&, auto&) {
             dev->SetVertices(otherVertices, 20);
             dev->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1);
         }},
        {"another index buffer set while the cache is off",
         [&](auto&, auto&) {
             xTest::eSetting<bool> off("r_stateOptimize", false);
             dev->SetIndices(otherIndices, 0);
         }},
        {"another vertex buffer set while the cache is off",
         [&](auto&, auto&) {
             xTest::eSetting<bool> off("r_stateOptimize", false);
             dev->SetVertices(otherVertices, 20);
         }},
        {"a raw change and a clear",
         [&](auto& d, auto&) {
             d.SetIndices(otherIndices);
             d.SetStreamSource(0, otherVertices, 0, 20);
             dev->Clear();
         }},
        {"an index buffer made",
         [&](auto& d, auto&) {
             d.SetIndices(otherIndices);
             IDirect3DIndexBuffer9* made = nullptr;
             dev->CreateIndexBuffer(16, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &made);
             made->Release();
         }},
        {"a vertex buffer made",
         [&](auto& d, auto&) {
             d.SetStreamSource(0, otherVertices, 0, 20);
             IDirect3DVertexBuffer9* made = nullptr;
             dev->CreateVertexBuffer(64, 0, 0, D3DPOOL_MANAGED, &made);
             made->Release();
         }},
        {"a draw from memory",
         [&](auto& d, auto&) {
             d.SetStreamSource(0, otherVertices, 0, 20);
             dev->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, memory, 12);
         }},
        {"software vertex processing",
         [&](auto& d, auto&) {
             d.SetIndices(otherIndices);
             dev->SetSoftwareVertexProcessing(false);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        xRender::eHeadlessDevice headless;
        auto& d = headless.Device();
        xRender::eDrawBindings b = xTest::ExampleBindings();
        dev->DrawBound(b, D3DPT_TRIANGLELIST, 0, 3, 0, 1);
        c.between(d, b);
        dev->DrawBound(b, D3DPT_TRIANGLELIST, 0, 3, 0, 1);
        ASSERT_FALSE(d.Record().primitives.empty());
        const auto& drawn = d.Record().primitives.back();
        EXPECT_EQ(drawn.indices, b.indices);
        EXPECT_EQ(drawn.vertices, b.vertices);
        EXPECT_EQ(drawn.stride, b.stride);
    }
    // Held, they are not sent again: a change behind the cache's back,
    // which callers must follow with Clear, shows in the next bound draw.
    {
        xRender::eHeadlessDevice headless;
        auto& d = headless.Device();
        xRender::eDrawBindings b = xTest::ExampleBindings(0, 0);
        dev->DrawBound(b, D3DPT_TRIANGLELIST, 0, 3, 0, 1);
        d.SetIndices(otherIndices);
        d.SetStreamSource(0, otherVertices, 0, 20);
        dev->DrawBound(b, D3DPT_TRIANGLELIST, 0, 3, 0, 1);
        ASSERT_EQ(d.Record().primitives.size(), 2u);
        EXPECT_EQ(d.Record().primitives[1].indices, otherIndices);
        EXPECT_EQ(d.Record().primitives[1].vertices, otherVertices);
    }
    xRender::eVertexDeclarations::ReleaseAll();
}

}  // namespace
