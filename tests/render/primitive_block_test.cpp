#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "render/device/internal/primitive_block.h"
#include "render/device/render_device.h"
#include "render/internal/shader_constants.h"
#include "support/setting_guard.h"

namespace {

using xRender::dev;
using xRender::xInternal::ePrimitiveBlock;

std::vector<float> Floats(const float* first, uint32_t registers) { return {first, first + 4 * registers}; }

const IDirect3DTexture9* FakeTexture(uintptr_t n) { return reinterpret_cast<const IDirect3DTexture9*>(n); }

// A block with a turned and moved placement, a shifted texture transform,
// a texture and a luminosity.
ePrimitiveBlock Block()
{
    ePrimitiveBlock block;
    for (int i = 0; i < 12; ++i)
        block.world.e[i] = float(i + 1);
    block.uv.e[12] = 0.5f;
    block.texture = FakeTexture(0x40);
    block.luminosity[0] = 0.25f;
    block.luminosity[3] = 1;
    return block;
}

// What the block's parts leave on the device.
void ExpectOnDevice(const xPlatform::eRecordingDevice& d, const ePrimitiveBlock& block)
{
    EXPECT_EQ(Floats(d.VertexConstant(7), 2), (std::vector<float>{1, 0, 0, block.uv.e[12], 0, 1, 0, 0}));
    EXPECT_EQ(Floats(d.VertexConstant(13), 3), (std::vector<float>{1, 4, 7, 10, 2, 5, 8, 11, 3, 6, 9, 12}));
    EXPECT_EQ(d.GetTexture(0), block.texture);
    EXPECT_EQ(Floats(d.PixelConstant(13), 1), Floats(block.luminosity, 1));
}

// The block sent and applied with both shaders bound, so that its
// registers reach the device.
void SendWithShaders(const ePrimitiveBlock& block)
{
    dev->SetVertexShader(0x10);
    dev->SetPixelShader(0x20);
    dev->SetPrimitiveBlock(block);
    dev->ApplyChanges();
}

// A block again after someone else wrote one of its parts sends that part
// again, so the device never keeps the intruder's value; an equal block
// with nothing written between sends nothing at all.
TEST(ePrimitiveBlock, APartWrittenByOthersIsSentAgain)
{
    const std::vector<float> other(4 * 3, 9.0f);
    struct eCase {
        const char* name;
        void (*intrude)(const float* values);
    };
    const eCase cases[] = {
        {"texture transform", [](const float* v) { dev->SetVertexShaderConstant(8, v, 1); }},
        {"placement", [](const float* v) { dev->SetVertexShaderConstant(12, v, 2); }},
        {"texture", [](const float*) { dev->SetTexture(0, FakeTexture(0x80)); }},
        {"luminosity", [](const float* v) { dev->SetPixelShaderConstant(11, v, 3); }},
        {"clear", [](const float*) { dev->Clear(); }},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.name);
        xRender::eHeadlessDevice headless;
        auto& d = headless.Device();
        const ePrimitiveBlock block = Block();
        dev->SetVertexShader(0x10);
        dev->SetPixelShader(0x20);
        dev->SetPrimitiveBlock(block);
        dev->ApplyChanges();
        ExpectOnDevice(d, block);
        d.ClearRecord();
        dev->SetPrimitiveBlock(block);
        dev->ApplyChanges();
        EXPECT_TRUE(d.Record().vertexConstants.empty());
        EXPECT_TRUE(d.Record().pixelConstants.empty());
        EXPECT_TRUE(d.Record().textures.empty());

        c.intrude(other.data());
        dev->SetVertexShader(0x10);
        dev->SetPixelShader(0x20);
        dev->ApplyChanges();
        dev->SetPrimitiveBlock(block);
        dev->ApplyChanges();
        ExpectOnDevice(d, block);
    }
}

// Writes beside the parts (the view-projection in c9-c12, lights from
// pixel c14, other texture stages) leave the block's mark alone; a changed
// part of a block goes, the others stay unsent.
TEST(ePrimitiveBlock, OnlyWhatDiffersGoes)
{
    xRender::eHeadlessDevice headless;
    auto& d = headless.Device();
    ePrimitiveBlock block = Block();
    SendWithShaders(block);
    EXPECT_TRUE(ePrimitiveBlock::TouchesVertexPart(6, 2));
    EXPECT_FALSE(ePrimitiveBlock::TouchesVertexPart(9, 4));
    EXPECT_FALSE(ePrimitiveBlock::TouchesVertexPart(16, 4));
    EXPECT_TRUE(ePrimitiveBlock::TouchesVertexPart(0, 256));
    EXPECT_FALSE(ePrimitiveBlock::TouchesPixelPart(14, 16));
    EXPECT_FALSE(ePrimitiveBlock::TouchesPixelPart(1, 12));
    d.ClearRecord();
    block.luminosity[1] = 0.5f;
    dev->SetPrimitiveBlock(block);
    dev->ApplyChanges();
    EXPECT_TRUE(d.Record().vertexConstants.empty());
    EXPECT_TRUE(d.Record().textures.empty());
    ASSERT_EQ(d.Record().pixelConstants.size(), 1u);
    EXPECT_EQ(d.Record().pixelConstants[0].firstRegister, 13u);
    ExpectOnDevice(d, block);
}

// A block whose texture transform, placement or both differ from the one
// in force sends the registers that differ (here the first row of each)
// and no others.
TEST(ePrimitiveBlock, ATransformThatDiffersGoesAlone)
{
    struct eCase {
        const char* name;
        void (*change)(ePrimitiveBlock& block);
        uint32_t firstRegister;
        uint32_t registers;
    };
    const eCase cases[] = {
        {"texture transform", [](ePrimitiveBlock& b) { b.uv.e[12] = 0.75f; }, 7, 1},
        {"placement", [](ePrimitiveBlock& b) { b.world.e[9] = 20; }, 13, 1},
        {"both", [](ePrimitiveBlock& b) {
             b.uv.e[12] = 0.75f;
             b.world.e[9] = 20;
         }, 7, 7},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.name);
        xRender::eHeadlessDevice headless;
        auto& d = headless.Device();
        ePrimitiveBlock block = Block();
        SendWithShaders(block);
        d.ClearRecord();
        c.change(block);
        dev->SetPrimitiveBlock(block);
        dev->ApplyChanges();
        ASSERT_EQ(d.Record().vertexConstants.size(), 1u);
        EXPECT_EQ(d.Record().vertexConstants[0].firstRegister, c.firstRegister);
        EXPECT_EQ(d.Record().vertexConstants[0].values.size(), 4u * c.registers);
        EXPECT_TRUE(d.Record().pixelConstants.empty());
        EXPECT_TRUE(d.Record().textures.empty());
        EXPECT_EQ(Floats(d.VertexConstant(7), 2), (std::vector<float>{1, 0, 0, block.uv.e[12], 0, 1, 0, 0}));
        std::vector<float> rows(12);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 4; ++k)
                rows[4 * r + k] = block.world.e[3 * k + r];
        EXPECT_EQ(Floats(d.VertexConstant(13), 3), rows);
    }
}

// A part is the same only bit for bit: a change in any lane of it (here
// the last float of each part among them), or a zero turned negative,
// goes to the device; a NaN of the same bits does not.
TEST(ePrimitiveBlock, APartIsTheSameOnlyBitForBit)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct eCase {
        const char* name;
        void (*before)(ePrimitiveBlock& block);
        void (*after)(ePrimitiveBlock& block);
        bool vertex, pixel;
    };
    const auto none = [](ePrimitiveBlock&) {};
    const eCase cases[] = {
        {"placement, first lane", none, [](ePrimitiveBlock& b) { b.world.e[1] = 20; }, true, false},
        {"placement, second lane", none, [](ePrimitiveBlock& b) { b.world.e[6] = 20; }, true, false},
        {"placement, its last float", none, [](ePrimitiveBlock& b) { b.world.e[11] = 20; }, true, false},
        {"placement, zero to negative zero", [](ePrimitiveBlock& b) { b.world.e[11] = 0; },
         [](ePrimitiveBlock& b) { b.world.e[11] = -0.0f; }, true, false},
        {"placement, the same NaN", [](ePrimitiveBlock& b) { b.world.e[11] = std::numeric_limits<float>::quiet_NaN(); },
         none, false, false},
        {"texture transform, first lane", none, [](ePrimitiveBlock& b) { b.uv.e[1] = 0.5f; }, true, false},
        {"texture transform, second lane", none, [](ePrimitiveBlock& b) { b.uv.e[5] = 0.5f; }, true, false},
        {"texture transform, third lane", none, [](ePrimitiveBlock& b) { b.uv.e[9] = 0.5f; }, true, false},
        {"texture transform, zero to negative zero", none, [](ePrimitiveBlock& b) { b.uv.e[13] = -0.0f; }, true,
         false},
        {"luminosity, its last float", none, [](ePrimitiveBlock& b) { b.luminosity[3] = 0.5f; }, false, true},
        {"luminosity, zero to negative zero", none, [](ePrimitiveBlock& b) { b.luminosity[2] = -0.0f; }, false,
         true},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.name);
        xRender::eHeadlessDevice headless;
        auto& d = headless.Device();
        ePrimitiveBlock block = Block();
        c.before(block);
        SendWithShaders(block);
        d.ClearRecord();
        c.after(block);
        dev->SetPrimitiveBlock(block);
        dev->ApplyChanges();
        EXPECT_EQ(!d.Record().vertexConstants.empty(), c.vertex);
        EXPECT_EQ(!d.Record().pixelConstants.empty(), c.pixel);
        // The device holds the block's bits.
        float rows[12];
        xRender::xInternal::TransposeRows(block.uv, 2, rows);
        EXPECT_EQ(std::memcmp(d.VertexConstant(7), rows, 8 * sizeof(float)), 0);
        xRender::xInternal::TransposeRows(block.world, rows);
        EXPECT_EQ(std::memcmp(d.VertexConstant(13), rows, sizeof rows), 0);
        EXPECT_EQ(std::memcmp(d.PixelConstant(13), block.luminosity, sizeof block.luminosity), 0);
    }
    // A placement alone goes by the same rule.
    xRender::eHeadlessDevice headless;
    auto& d = headless.Device();
    int owner = 0;
    ePrimitiveBlock block = Block();
    block.owner = &owner;
    block.world.e[11] = 0;
    SendWithShaders(block);
    for (const float last : {-0.0f, nan, nan, 0.0f}) {
        d.ClearRecord();
        Matrix34 moved = block.world;
        moved.e[11] = last;
        const bool same = std::memcmp(&last, &block.world.e[11], sizeof last) == 0;
        ASSERT_TRUE(dev->SetPrimitivePlacement(&owner, moved));
        dev->ApplyChanges();
        EXPECT_EQ(d.Record().vertexConstants.empty(), same) << last;
        block.world = moved;
    }
}

// With the cache off the block goes straight through, every part, every
// time.
TEST(ePrimitiveBlock, UncachedItGoesStraightThrough)
{
    xRender::eHeadlessDevice headless;
    auto& d = headless.Device();
    xTest::eSetting<bool> off("r_stateOptimize", false);
    const ePrimitiveBlock block = Block();
    for (int time = 0; time < 2; ++time) {
        d.ClearRecord();
        dev->SetPrimitiveBlock(block);
        EXPECT_EQ(d.Record().vertexConstants.size(), 2u);
        EXPECT_EQ(d.Record().pixelConstants.size(), 1u);
        EXPECT_EQ(d.Record().textures.size(), 1u);
        ExpectOnDevice(d, block);
    }
}


// Another placement for the last block: sent as the whole block would be
// while that block is its owner's and all of it is in force, refused (and
// nothing set) once another owner's block or any write to one of its
// parts came between, and with the cache off.
TEST(ePrimitiveBlock, APlacementAloneOnlyForTheOwnersBlockInForce)
{
    const float other[4 * 3] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    int owner = 0, stranger = 0;
    std::optional<xTest::eSetting<bool>> off;
    const struct {
        const char* name;
        std::function<void()> between;
        const void* asking;
        bool taken;
    } cases[] = {
        {"nothing between", [] {}, &owner, true},
        {"another owner", [] {}, &stranger, false},
        {"no owner", [] {}, nullptr, false},
        {"texture transform", [&] { dev->SetVertexShaderConstant(8, other, 1); }, &owner, false},
        {"placement", [&] { dev->SetVertexShaderConstant(14, other, 1); }, &owner, false},
        {"texture", [] { dev->SetTexture(0, FakeTexture(0x80)); }, &owner, false},
        {"luminosity", [&] { dev->SetPixelShaderConstant(13, other, 1); }, &owner, false},
        {"clear", [] { dev->Clear(); }, &owner, false},
        {"another owner's block", [&] {
             ePrimitiveBlock block = Block();
             block.owner = &stranger;
             dev->SetPrimitiveBlock(block);
         }, &owner, false},
        {"the cache off", [&] { off.emplace("r_stateOptimize", false); }, &owner, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ePrimitiveBlock block = Block();
        block.owner = &owner;
        Matrix34 moved = block.world;
        moved.e[10] = 40;
        // The same draws with the whole block on a device of its own.
        std::vector<std::vector<float>> sent[2];
        for (const bool alone : {false, true}) {
            xRender::eHeadlessDevice headless;
            auto& d = headless.Device();
            dev->SetVertexShader(0x10);
            dev->SetPixelShader(0x20);
            dev->SetPrimitiveBlock(block);
            dev->ApplyChanges();
            c.between();
            dev->ApplyChanges();
            d.ClearRecord();
            if (!alone)
                off.reset();
            if (alone) {
                EXPECT_EQ(dev->SetPrimitivePlacement(c.asking, moved), c.taken);
                off.reset();
                dev->ApplyChanges();
                if (!c.taken) {
                    EXPECT_TRUE(d.Record().vertexConstants.empty());
                }
            } else if (c.taken) {
                ePrimitiveBlock again = block;
                again.world = moved;
                dev->SetPrimitiveBlock(again);
                dev->ApplyChanges();
            }
            for (const auto& constants : d.Record().vertexConstants)
                sent[alone].push_back(constants.values);
        }
        if (c.taken) {
            EXPECT_EQ(sent[1], sent[0]);
            EXPECT_EQ(sent[1].size(), 1u);
        }
    }
}

// Placements one after another each reach the device, one moved back to
// an earlier place too; the texture transform stays as the block sent it.
TEST(ePrimitiveBlock, PlacementsInARowEachReachTheDevice)
{
    xRender::eHeadlessDevice headless;
    const auto& d = headless.Device();
    int owner = 0;
    ePrimitiveBlock block = Block();
    block.owner = &owner;
    dev->SetVertexShader(0x10);
    dev->SetPixelShader(0x20);
    dev->SetPrimitiveBlock(block);
    dev->ApplyChanges();
    Matrix34 moved = block.world;
    moved.e[3] = 30;
    for (const Matrix34* world : {&moved, &block.world, &moved, &moved, &block.world}) {
        ASSERT_TRUE(dev->SetPrimitivePlacement(&owner, *world));
        dev->ApplyChanges();
        ePrimitiveBlock expected = block;
        expected.world = *world;
        if (world == &moved) {
            EXPECT_EQ(Floats(d.VertexConstant(13), 1), (std::vector<float>{1, 30, 7, 10}));
        } else {
            ExpectOnDevice(d, expected);
        }
        EXPECT_EQ(Floats(d.VertexConstant(7), 2), (std::vector<float>{1, 0, 0, block.uv.e[12], 0, 1, 0, 0}));
    }
}

}  // namespace
