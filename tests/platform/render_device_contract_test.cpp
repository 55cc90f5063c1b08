// What both back ends of the render device answer alike: textures written
// through a lock read back as written, clears land on the target within
// the viewport whatever the write masks and the scissor, queries answer.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/render_factory.h"
#include "platform/render_buffer.h"
#include "platform/render_held.h"
#include "tests/support/gl_required.h"

namespace {

using xPlatform::eHeld;

// Each test gets a fresh fixture, and with it a factory and a 64 x 64 windowed device from the
// back end named by the parameter. States, targets and viewports left behind by one test therefore
// do not reach the next.
class RenderDeviceContract : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        factory_.reset(xPlatform::CreateRenderFactory(GetParam(), 512u << 20));
        if (std::string(GetParam()) == "gl")
            REQUIRE_GL(factory_ != nullptr);
        ASSERT_NE(factory_, nullptr);
        D3DPRESENT_PARAMETERS parameters;
        parameters.BackBufferWidth = 64;
        parameters.BackBufferHeight = 64;
        parameters.BackBufferFormat = D3DFMT_X8R8G8B8;
        parameters.Windowed = 1;
        IDirect3DDevice9* device = nullptr;
        ASSERT_EQ(factory_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr,
                                         D3DCREATE_HARDWARE_VERTEXPROCESSING, &parameters, &device),
                  D3D_OK);
        device_.reset(device);
    }

    // The target's texels, read back through a system-memory surface.
    std::vector<uint32_t> ReadBack(IDirect3DSurface9* target)
    {
        D3DSURFACE_DESC desc;
        target->GetDesc(&desc);
        eHeld<IDirect3DSurface9> copy(
            device_->CreateOffscreenPlainSurface(desc.Width, desc.Height, desc.Format, D3DPOOL_SYSTEMMEM));
        EXPECT_EQ(device_->GetRenderTargetData(target, copy.get()), D3D_OK);
        D3DLOCKED_RECT locked;
        EXPECT_TRUE(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY));
        // The result is packed without padding, so texel (x, y) is at y * Width + x. Rows are
        // copied one by one because the surface's pitch may be larger than Width * 4. Four bytes a
        // texel are assumed, so 16-bit targets need a reader of their own.
        std::vector<uint32_t> texels(size_t(desc.Width) * desc.Height);
        for (uint32_t y = 0; y < desc.Height; ++y)
            std::memcpy(texels.data() + size_t(y) * desc.Width, static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch,
                        desc.Width * 4);
        copy->UnlockRect();
        return texels;
    }

    // Members are destroyed in reverse order, so the device goes before the factory that made it.
    // Keep this order.
    eHeld<IDirect3D9> factory_;
    eHeld<IDirect3DDevice9> device_;
};

TEST_P(RenderDeviceContract, TexelsWrittenThroughALockReadBack)
{
    const struct {
        D3DFORMAT format;
        uint32_t level;
        uint32_t mask;  // the bits that must come back
    } cases[] = {
        {D3DFMT_A8R8G8B8, 0, 0xFFFFFFFFu},
        {D3DFMT_A8R8G8B8, 2, 0xFFFFFFFFu},
        {D3DFMT_X8R8G8B8, 0, 0x00FFFFFFu},
        {D3DFMT_R32F, 1, 0xFFFFFFFFu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " level " << c.level);
        eHeld<IDirect3DTexture9> texture(device_->CreateTexture(16, 8, 0, 0, c.format, D3DPOOL_MANAGED));
        ASSERT_NE(texture, nullptr);
        // Asking for 0 levels gives the full chain: 16 x 8, 8 x 4, 4 x 2, 2 x 1 and 1 x 1.
        EXPECT_EQ(texture->GetLevelCount(), 5u);
        IDirect3DSurface9* raw = nullptr;
        ASSERT_TRUE(texture->GetSurfaceLevel(c.level, &raw));
        eHeld<IDirect3DSurface9> level(raw);
        D3DSURFACE_DESC desc;
        level->GetDesc(&desc);
        EXPECT_EQ(desc.Width, 16u >> c.level);
        // The value depends on the position, so a shifted or swapped row or column shows up as a
        // mismatch.
        const auto texel = [&](uint32_t x, uint32_t y) {
            if (c.format == D3DFMT_R32F) {
                // Quarter steps are exact in a float, so the bits can be compared directly: (3, 2)
                // gives 0.75 - 2 = -1.25.
                const float value = float(x) * 0.25f - float(y);
                uint32_t bits;
                std::memcpy(&bits, &value, 4);
                return bits;
            }
            // At most x is 15 and y is 7, so 195 and 203 stay within their bytes. (3, 2) gives
            // 0x80273A01.
            return 0x80000000u | (x * 13) << 16 | (y * 29) << 8 | (x ^ y);
        };
        D3DLOCKED_RECT locked;
        ASSERT_TRUE(level->LockRect(&locked, nullptr, 0));
        // A surface takes one lock at a time. The loop below goes on using locked after this
        // refusal, so the refused call must leave the first lock's pointer and pitch usable.
        EXPECT_FALSE(level->LockRect(&locked, nullptr, 0));
        for (uint32_t y = 0; y < desc.Height; ++y)
            for (uint32_t x = 0; x < desc.Width; ++x)
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch)[x] = texel(x, y);
        ASSERT_TRUE(level->UnlockRect());
        // An unlock without a lock is refused as well.
        EXPECT_FALSE(level->UnlockRect());

        ASSERT_TRUE(level->LockRect(&locked, nullptr, D3DLOCK_READONLY));
        for (uint32_t y = 0; y < desc.Height; ++y)
            for (uint32_t x = 0; x < desc.Width; ++x)
                ASSERT_EQ(reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch)[x] &
                              c.mask,
                          texel(x, y) & c.mask)
                    << x << ", " << y;
        level->UnlockRect();
    }
}

// The 16-bit colour formats: two bytes a texel, rows rounded up to four
// bytes, and 16-bit texels written through a lock read back as written
// (X1R5G5B5's unused bit excepted).
TEST_P(RenderDeviceContract, SixteenBitTexelsTakeTwoBytes)
{
    const struct {
        D3DFORMAT format;
        uint16_t mask;  // the bits that must come back
    } formats[] = {
        {D3DFMT_R5G6B5, 0xFFFF},
        {D3DFMT_X1R5G5B5, 0x7FFF},
        {D3DFMT_A1R5G5B5, 0xFFFF},
        {D3DFMT_A4R4G4B4, 0xFFFF},
    };
    const struct {
        uint32_t width, height;
        // The expected pitch is width * 2 rounded up to a multiple of four: 3 texels take 6 bytes
        // and get 8, 1 texel takes 2 and gets 4.
        int32_t pitch;
    } sizes[] = {{2, 2, 4}, {3, 5, 8}, {16, 8, 32}, {1, 1, 4}};
    for (const auto& f : formats)
        for (const auto& size : sizes) {
            SCOPED_TRACE(testing::Message() << "format " << f.format << " " << size.width << " x " << size.height);
            eHeld<IDirect3DTexture9> texture(
                device_->CreateTexture(size.width, size.height, 1, 0, f.format, D3DPOOL_MANAGED));
            ASSERT_NE(texture, nullptr);
            IDirect3DSurface9* raw = nullptr;
            ASSERT_TRUE(texture->GetSurfaceLevel(0, &raw));
            eHeld<IDirect3DSurface9> level(raw);
            // The top bit is set in every value, which is the bit the X1R5G5B5 mask drops. (3, 2)
            // gives 0x1833 ^ 0x3806 = 0x2035, and 0xA035 with the top bit.
            const auto texel = [](uint32_t x, uint32_t y) {
                return uint16_t(0x8000u | ((x * 0x0811u) ^ (y * 0x1C03u)));
            };
            D3DLOCKED_RECT locked;
            ASSERT_TRUE(level->LockRect(&locked, nullptr, 0));
            EXPECT_EQ(locked.Pitch, size.pitch);
            // The whole memory of the lock is the caller's: pitch x height.
            std::memset(locked.pBits, 0xA5, size_t(locked.Pitch) * size.height);
            // The texels go on top of the filler, while row padding keeps 0xA5. At width 3, bytes
            // 6 and 7 of a row are padding, so a back end that packs rows tightly would read
            // filler as texels.
            for (uint32_t y = 0; y < size.height; ++y)
                for (uint32_t x = 0; x < size.width; ++x) {
                    const uint16_t t = texel(x, y);
                    std::memcpy(static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch + x * 2, &t, 2);
                }
            ASSERT_TRUE(level->UnlockRect());

            ASSERT_TRUE(level->LockRect(&locked, nullptr, D3DLOCK_READONLY));
            // Reading must see the same row layout as writing did.
            EXPECT_EQ(locked.Pitch, size.pitch);
            for (uint32_t y = 0; y < size.height; ++y)
                for (uint32_t x = 0; x < size.width; ++x) {
                    uint16_t t;
                    std::memcpy(&t, static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch + x * 2, 2);
                    ASSERT_EQ(t & f.mask, texel(x, y) & f.mask) << x << ", " << y;
                }
            level->UnlockRect();
        }
}

// A 16-bit target clears to its own texel, reads back in its own format and
// takes a copy of a 32-bit target narrowed to the nearest of its values.
TEST_P(RenderDeviceContract, SixteenBitTargetsClearAndCopyInTheirOwnFormat)
{
    constexpr D3DCOLOR kColor = 0xFF204060u;  // (32, 64, 96)
    eHeld<IDirect3DSurface9> wide(device_->CreateRenderTarget(4, 4, D3DFMT_A8R8G8B8));
    ASSERT_NE(wide, nullptr);
    ASSERT_EQ(device_->SetRenderTarget(0, wide.get()), D3D_OK);
    // Cleared once, before the loop; it stays the source of the copy in every case below.
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFFFF8000u, 1.0f, 0), D3D_OK);
    const struct {
        D3DFORMAT format;
        uint16_t cleared;  // kColor narrowed
        uint16_t copied;   // 0xFFFF8000 narrowed
    } cases[] = {
        {D3DFMT_R5G6B5, 4 << 11 | 16 << 5 | 12, 31 << 11 | 32 << 5},
        {D3DFMT_A1R5G5B5, 0x8000 | 4 << 10 | 8 << 5 | 12, 0x8000 | 31 << 10 | 16 << 5},
        {D3DFMT_A4R4G4B4, 0xF000 | 2 << 8 | 4 << 4 | 6, 0xF000 | 15 << 8 | 8 << 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format);
        eHeld<IDirect3DSurface9> target(device_->CreateRenderTarget(4, 4, c.format));
        ASSERT_NE(target, nullptr);
        ASSERT_EQ(device_->SetRenderTarget(0, target.get()), D3D_OK);
        // Clears stop at the viewport, so it is set to the whole 4 x 4 target first.
        const D3DVIEWPORT9 whole{0, 0, 4, 4, 0, 1};
        device_->SetViewport(&whole);
        ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, kColor, 1.0f, 0), D3D_OK);
        // Reads a 4 x 4 surface through a system-memory copy of the same format, so the 16-bit
        // values arrive without a further conversion.
        const auto texelsOf = [&](IDirect3DSurface9* surface) {
            eHeld<IDirect3DSurface9> copy(device_->CreateOffscreenPlainSurface(4, 4, c.format, D3DPOOL_SYSTEMMEM));
            EXPECT_EQ(device_->GetRenderTargetData(surface, copy.get()), D3D_OK);
            D3DLOCKED_RECT locked;
            EXPECT_TRUE(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY));
            // Four texels of two bytes fill the row exactly, with no padding.
            EXPECT_EQ(locked.Pitch, 8);
            std::vector<uint16_t> texels(16);
            for (uint32_t y = 0; y < 4; ++y)
                std::memcpy(texels.data() + y * 4, static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch, 8);
            copy->UnlockRect();
            return texels;
        };
        for (uint16_t t : texelsOf(target.get()))
            ASSERT_EQ(t, c.cleared) << std::hex << t;
        // Source and destination are the same size, so the copy converts the format but does not
        // scale.
        const RECT corner{0, 0, 2, 2};
        ASSERT_EQ(device_->StretchRect(wide.get(), &corner, target.get(), &corner, D3DTEXF_POINT), D3D_OK);
        const std::vector<uint16_t> copied = texelsOf(target.get());
        // Index is y * 4 + x: 0 and 5 are (0, 0) and (1, 1), inside the copied corner; 2 and 15
        // are (2, 0) and (3, 3), outside it, and must keep the clear colour.
        EXPECT_EQ(copied[0], c.copied) << std::hex << copied[0];
        EXPECT_EQ(copied[5], c.copied) << std::hex << copied[5];
        EXPECT_EQ(copied[2], c.cleared) << std::hex << copied[2];
        EXPECT_EQ(copied[15], c.cleared) << std::hex << copied[15];
    }
}

TEST_P(RenderDeviceContract, ClearsFillTheTargetWithinTheViewport)
{
    constexpr uint32_t kBefore = 0xFF101010u, kColor = 0xFF204060u;
    const struct {
        const char* name;
        // Left, top, right, bottom, with right and bottom exclusive: {4, 8, 12, 10} reaches (11,
        // 9) but neither (12, 9) nor (4, 10).
        std::vector<D3DRECT> rects;
        // Position, then size, then depth range: {8, 4, 8, 8, 0, 1} covers x 8 to 15 and y 4 to
        // 11.
        D3DVIEWPORT9 viewport;
        bool masksOff;  // colour writes off and a scissor set: the clear ignores both
        // Probes: x, y, whether the clear reached it.
        std::vector<std::array<int, 3>> probes;
    } cases[] = {
        {"whole", {}, {0, 0, 32, 32, 0, 1}, false, {{0, 0, 1}, {31, 31, 1}, {16, 5, 1}}},
        {"one rect", {{4, 8, 12, 10}}, {0, 0, 32, 32, 0, 1}, false, {{4, 8, 1}, {11, 9, 1}, {12, 9, 0}, {4, 10, 0}, {3, 8, 0}}},
        {"two rects", {{0, 0, 2, 2}, {30, 30, 32, 32}}, {0, 0, 32, 32, 0, 1}, false, {{1, 1, 1}, {31, 31, 1}, {16, 16, 0}}},
        {"viewport bounds", {}, {8, 4, 8, 8, 0, 1}, false, {{8, 4, 1}, {15, 11, 1}, {7, 4, 0}, {16, 11, 0}, {8, 12, 0}}},
        {"rect cut by viewport", {{0, 0, 32, 32}}, {20, 20, 4, 4, 0, 1}, false, {{20, 20, 1}, {23, 23, 1}, {19, 20, 0}, {24, 24, 0}}},
        {"masks and scissor ignored", {}, {0, 0, 32, 32, 0, 1}, true, {{0, 0, 1}, {31, 31, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eHeld<IDirect3DSurface9> target(device_->CreateRenderTarget(32, 32, D3DFMT_A8R8G8B8));
        ASSERT_NE(target, nullptr);
        ASSERT_EQ(device_->SetRenderTarget(0, target.get()), D3D_OK);
        // An earlier case may have left a small viewport. This clear still has to fill the whole
        // target, and relies on SetRenderTarget putting the viewport back to the full surface, as
        // Direct3D 9 does. Without that, probes outside the viewport would not find kBefore.
        ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, kBefore, 1.0f, 0), D3D_OK);
        device_->SetViewport(&c.viewport);
        // The scissor leaves a single texel and the mask leaves no channel, so (31, 31) would keep
        // kBefore if the clear obeyed either of them.
        if (c.masksOff) {
            device_->SetRenderState(D3DRS_COLORWRITEENABLE, 0);
            device_->SetRenderState(D3DRS_SCISSORTESTENABLE, 1);
            const RECT scissor{0, 0, 1, 1};
            device_->SetScissorRect(&scissor);
        }
        // No rectangles, with a null pointer, means the whole viewport.
        ASSERT_EQ(device_->Clear(uint32_t(c.rects.size()), c.rects.empty() ? nullptr : c.rects.data(),
                                 D3DCLEAR_TARGET, kColor, 1.0f, 0),
                  D3D_OK);
        const std::vector<uint32_t> texels = ReadBack(target.get());
        for (const auto& [x, y, reached] : c.probes)
            EXPECT_EQ(texels[size_t(y) * 32 + size_t(x)], reached != 0 ? kColor : kBefore) << x << ", " << y;
        // The device is shared by all the cases, so the states are put back for whichever comes
        // next.
        device_->SetRenderState(D3DRS_COLORWRITEENABLE, D3DCOLORWRITEENABLE_ALL);
        device_->SetRenderState(D3DRS_SCISSORTESTENABLE, 0);
    }
}

TEST_P(RenderDeviceContract, QueriesAnswerOnceIssued)
{
    IDirect3DQuery9* raw = nullptr;
    ASSERT_EQ(device_->CreateQuery(D3DQUERYTYPE_EVENT, &raw), D3D_OK);
    eHeld<IDirect3DQuery9> event(raw);
    EXPECT_EQ(event->GetType(), D3DQUERYTYPE_EVENT);
    // Failure codes are negative while S_FALSE is positive, so a query that was not issued has to
    // fail, not merely report that it is still pending.
    EXPECT_LT(event->GetData(nullptr, 0, D3DGETDATA_FLUSH), 0) << "not issued yet";
    ASSERT_EQ(event->Issue(D3DISSUE_END), D3D_OK);
    // The answer comes once the device has worked through the commands
    // before it; a busy machine may take its time, so the polls wait.
    const auto poll = [](IDirect3DQuery9* query, void* data, uint32_t size) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        D3DRESULT answer = query->GetData(data, size, D3DGETDATA_FLUSH);
        // S_FALSE means not ready yet. Any other result, an error included, ends the wait at once;
        // after 30 seconds S_FALSE itself is returned and the caller's check fails.
        while (answer == S_FALSE && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            answer = query->GetData(data, size, D3DGETDATA_FLUSH);
        }
        return answer;
    };
    EXPECT_EQ(poll(event.get(), nullptr, 0), S_OK);

    // The event query is already held by its own holder, so raw can be reused.
    ASSERT_EQ(device_->CreateQuery(D3DQUERYTYPE_OCCLUSION, &raw), D3D_OK);
    eHeld<IDirect3DQuery9> occlusion(raw);
    ASSERT_EQ(occlusion->Issue(D3DISSUE_BEGIN), D3D_OK);
    ASSERT_EQ(occlusion->Issue(D3DISSUE_END), D3D_OK);
    // Starts at a value other than 0, so that the 0 expected below must have been written by the
    // query.
    uint32_t samples = 99;
    EXPECT_EQ(poll(occlusion.get(), &samples, sizeof(samples)), S_OK);
    EXPECT_EQ(samples, 0u) << "nothing was drawn";
}

// A preload is counted per request and leaves what was written, whether it
// comes before the resource is first filled or after.
TEST_P(RenderDeviceContract, PreloadsAreCountedAndKeepTheContents)
{
    eHeld<IDirect3DTexture9> texture(device_->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED));
    eHeld<IDirect3DVertexBuffer9> buffer(device_->CreateVertexBuffer(16, 0, 0, D3DPOOL_MANAGED));
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(buffer, nullptr);
    // First request, before either resource has been filled.
    texture->PreLoad();
    buffer->PreLoad();
    IDirect3DSurface9* raw = nullptr;
    ASSERT_TRUE(texture->GetSurfaceLevel(0, &raw));
    eHeld<IDirect3DSurface9> level(raw);
    D3DLOCKED_RECT locked;
    ASSERT_TRUE(level->LockRect(&locked, nullptr, 0));
    static_cast<uint32_t*>(locked.pBits)[0] = 0xFF102030u;
    level->UnlockRect();
    void* bytes = nullptr;
    ASSERT_TRUE(buffer->Lock(0, 0, &bytes, 0));
    static_cast<uint8_t*>(bytes)[3] = 7;
    buffer->Unlock();
    // Second request, now that both hold data; it must neither reset the count nor disturb the
    // contents.
    texture->PreLoad();
    buffer->PreLoad();
    EXPECT_EQ(texture->PreLoads(), 2u);
    EXPECT_EQ(buffer->PreLoads(), 2u);
    // Looks at the stored byte directly, without a lock that might itself refresh the contents.
    EXPECT_EQ(buffer->Bytes()[3], 7);
    ASSERT_TRUE(level->LockRect(&locked, nullptr, D3DLOCK_READONLY));
    EXPECT_EQ(static_cast<const uint32_t*>(locked.pBits)[0], 0xFF102030u);
    level->UnlockRect();
}

// A buffer locked every frame keeps only its latest locks, in order.
TEST_P(RenderDeviceContract, ABufferLockedEveryFrameKeepsItsLatestLocks)
{
    eHeld<IDirect3DIndexBuffer9> buffer(device_->CreateIndexBuffer(64, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED));
    ASSERT_NE(buffer, nullptr);
    void* bytes = nullptr;
    // Ten times the limit, so old entries must have been dropped by the end. The offset wraps at
    // 32, which keeps the two locked bytes well inside the 64-byte buffer.
    for (uint32_t frame = 0; frame < 10 * xPlatform::eDeviceBuffer::kKeptLocks; ++frame) {
        ASSERT_TRUE(buffer->Lock(frame % 32, 2, &bytes, 0));
        ASSERT_TRUE(buffer->Unlock());
    }
    const auto& locks = buffer->Locks();
    // A lock and its unlock are separate entries, so one pass of the loop adds two.
    ASSERT_LE(locks.size(), xPlatform::eDeviceBuffer::kKeptLocks);
    ASSERT_GE(locks.size(), 2u);
    EXPECT_TRUE(locks.back().unlock);
    // The newest entry is the unlock and its lock comes just before. The check for at least two
    // entries keeps this index from wrapping below zero.
    const xPlatform::eBufferLock& last = locks[locks.size() - 2];
    EXPECT_FALSE(last.unlock);
    // The offset of the last pass, which shows that the oldest entries were dropped and not the
    // newest.
    EXPECT_EQ(last.offset, (10 * xPlatform::eDeviceBuffer::kKeptLocks - 1) % 32);
    EXPECT_EQ(last.size, 2u);
}

TEST_P(RenderDeviceContract, RefusesWhatItCannotMake)
{
    // Creators that return the resource itself report a refusal as null. CreateQuery returns a
    // failure code instead and must leave its out pointer null.
    EXPECT_EQ(device_->CreateTexture(0, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED), nullptr);
    EXPECT_EQ(device_->CreateTexture(8, 8, 1, 0, static_cast<D3DFORMAT>(12345), D3DPOOL_MANAGED), nullptr);
    EXPECT_EQ(device_->CreateVertexBuffer(0, 0, 0, D3DPOOL_MANAGED), nullptr);
    // A valid format, but not one for indices.
    EXPECT_EQ(device_->CreateIndexBuffer(64, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED), nullptr);
    IDirect3DQuery9* query = nullptr;
    EXPECT_TRUE(FAILED(device_->CreateQuery(static_cast<D3DQUERYTYPE>(3), &query)));
    EXPECT_EQ(query, nullptr);
}

// Every face of a cube and every slice of a volume is a texture of its
// own: all are written first, then each reads back as written (a back end
// sending a face or slice to the wrong place fails here).
TEST_P(RenderDeviceContract, CubeFacesAndVolumeSlicesReadBackAsWritten)
{
    const auto texel = [](uint32_t layer, uint32_t level, uint32_t x, uint32_t row) {
        // Each coordinate has bits of its own, so a wrong value tells where it came from: layer 5,
        // level 1, row 2, x 3 gives 0xFF510203.
        return 0xFF000000u | layer << 20 | level << 16 | row << 8 | x;
    };
    // Writes (or checks) the surface's texels; rows count a volume's slices.
    const auto visit = [&](IDirect3DSurface9* surface, uint32_t layer, uint32_t level, bool write) {
        D3DSURFACE_DESC desc;
        surface->GetDesc(&desc);
        D3DLOCKED_RECT locked;
        // In a lambda, a failed ASSERT leaves only the lambda; the test itself goes on with the
        // next surface.
        ASSERT_TRUE(surface->LockRect(&locked, nullptr, write ? 0 : D3DLOCK_READONLY));
        for (uint32_t row = 0; row < desc.Height; ++row) {
            auto* line = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked.pBits) + row * locked.Pitch);
            for (uint32_t x = 0; x < desc.Width; ++x) {
                if (write)
                    line[x] = texel(layer, level, x, row);
                else
                    EXPECT_EQ(line[x], texel(layer, level, x, row)) << layer << " " << level << " " << x << ", " << row;
            }
        }
        surface->UnlockRect();
    };
    IDirect3DTexture9* raw = nullptr;
    ASSERT_EQ(device_->CreateCubeTexture(8, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &raw), D3D_OK);
    eHeld<IDirect3DTexture9> cube(raw);
    EXPECT_EQ(cube->GetType(), D3DRTYPE_CUBETEXTURE);
    // 8, 4, 2 and 1 texels a side.
    ASSERT_EQ(cube->GetLevelCount(), 4u);
    for (const bool write : {true, false}) {
        for (uint32_t face = 0; face < 6; ++face) {
            for (uint32_t level = 0; level < 4; ++level) {
                IDirect3DSurface9* surface = nullptr;
                ASSERT_TRUE(cube->GetCubeMapSurface(face, level, &surface));
                eHeld<IDirect3DSurface9> held(surface);
                D3DSURFACE_DESC desc;
                held->GetDesc(&desc);
                EXPECT_EQ(desc.Width, 8u >> level);
                EXPECT_EQ(desc.Height, 8u >> level);
                visit(held.get(), face, level, write);
            }
        }
    }
    IDirect3DSurface9* none = nullptr;
    // Faces run from 0 to 5, so 6 is the first one refused.
    EXPECT_FALSE(cube->GetCubeMapSurface(6, 0, &none));
    EXPECT_EQ(none, nullptr);

    ASSERT_EQ(device_->CreateVolumeTexture(4, 2, 3, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &raw), D3D_OK);
    eHeld<IDirect3DTexture9> volume(raw);
    EXPECT_EQ(volume->GetType(), D3DRTYPE_VOLUMETEXTURE);
    // 4 x 2 x 3, 2 x 1 x 1, 1 x 1 x 1.
    ASSERT_EQ(volume->GetLevelCount(), 3u);
    // Depth halves and rounds down like the other sides, but not below 1: 3 becomes 1, then stays
    // 1.
    const uint32_t depths[] = {3, 1, 1}, heights[] = {2, 1, 1};
    for (const bool write : {true, false}) {
        for (uint32_t level = 0; level < 3; ++level) {
            EXPECT_EQ(volume->GetLevelDepth(level), depths[level]);
            IDirect3DSurface9* surface = nullptr;
            ASSERT_TRUE(volume->GetSurfaceLevel(level, &surface));
            eHeld<IDirect3DSurface9> held(surface);
            D3DSURFACE_DESC desc;
            held->GetDesc(&desc);
            // A volume level is locked as one surface with its slices stacked, so level 0 has 2 *
            // 3 = 6 rows.
            EXPECT_EQ(desc.Height, heights[level] * depths[level]);
            // No cube face has layer 7, so texels left over from the cube cannot pass for the
            // volume's.
            visit(held.get(), 7, level, write);
        }
    }
    // A volume has no faces to hand out.
    EXPECT_FALSE(volume->GetCubeMapSurface(1, 0, &none));
}

TEST_P(RenderDeviceContract, RefusesCubesAndVolumesItCannotMake)
{
    IDirect3DTexture9* texture = nullptr;
    EXPECT_EQ(device_->CreateCubeTexture(0, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture), D3DERR_INVALIDCALL);
    // A depth and stencil format is refused for a cube.
    EXPECT_EQ(device_->CreateCubeTexture(8, 1, 0, D3DFMT_D24S8, D3DPOOL_MANAGED, &texture), D3DERR_INVALIDCALL);
    EXPECT_EQ(device_->CreateVolumeTexture(8, 8, 0, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture),
              D3DERR_INVALIDCALL);
    // Volumes take no blocks.
    EXPECT_EQ(device_->CreateVolumeTexture(8, 8, 2, 1, 0, D3DFMT_DXT1, D3DPOOL_MANAGED, &texture), D3DERR_INVALIDCALL);
    // One pointer serves all four calls. It starts null, so this single check shows that none of
    // the refusals wrote to it.
    EXPECT_EQ(texture, nullptr);
}

// The string picks the back end in SetUp and also becomes the suffix of the test's name, which may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BackEnds, RenderDeviceContract, ::testing::Values("headless", "gl"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
