// A stretch of cached setter calls played from its tape leaves the cache as
// the calls would, whatever the cache held before.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render_recorder.h"
#include "render/device/internal/primitive_block.h"
#include "render/device/internal/state_tape.h"
#include "render/device/render_device.h"
#include "render/internal/shader_constants.h"
#include "support/setting_guard.h"
#include "support/throwing_handler.h"

namespace {

using xRender::dev;

// What reached the device, kind by kind in its order, as text.
std::vector<std::string> Sent(const xPlatform::eDeviceRecord& r)
{
    std::vector<std::string> sent;
    for (const auto& s : r.renderStates)
        sent.push_back("rs" + std::to_string(s.state) + "=" + std::to_string(s.value));
    for (const auto& s : r.samplerStates)
        sent.push_back("ss" + std::to_string(s.stage) + "." + std::to_string(s.state) + "=" + std::to_string(s.value));
    for (const auto& t : r.textures)
        sent.push_back("tx" + std::to_string(t.stage) + "=" + std::to_string(reinterpret_cast<uintptr_t>(t.texture)));
    for (const auto* list : {&r.vertexConstants, &r.pixelConstants})
        for (const auto& c : *list) {
            std::string text = (list == &r.vertexConstants ? "vc" : "pc") + std::to_string(c.firstRegister);
            for (const float v : c.values)
                text += " " + std::to_string(v);
            sent.push_back(text);
        }
    for (const auto& p : r.primitives)
        sent.push_back("draw " + std::to_string(p.vertexShader) + " " + std::to_string(p.pixelShader));
    return sent;
}

struct eStretch {
    const char* name;
    std::function<void()> calls;
};

const float kOnes[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
const float kTwos[16] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
const auto* const kTexture = reinterpret_cast<const IDirect3DTexture9*>(uintptr_t{0x40});

// Stretches whose order of first changes, last values, constant ranges
// and overwritten block parts all show in what is sent.
const eStretch kStretches[] = {
    {"states set again and back",
     [] {
         dev->SetRenderState(D3DRS_ALPHAREF, 3);
         dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
         dev->SetRenderState(D3DRS_ALPHAREF, 4);
         dev->SetRenderState(D3DRS_FOGENABLE, 1);
         dev->SetRenderState(D3DRS_FOGENABLE, 0);
     }},
    {"sampler states of two stages",
     [] {
         dev->SetSamplerState(1, D3DSAMP_MINFILTER, 2);
         dev->SetSamplerState(0, D3DSAMP_ADDRESSU, 3);
         dev->SetSamplerState(1, D3DSAMP_MAGFILTER, 2);
         dev->SetSamplerState(0, D3DSAMP_ADDRESSU, 1);
     }},
    {"textures and shaders",
     [] {
         dev->SetTexture(1, kTexture);
         dev->SetTexture(0, nullptr);
         dev->SetVertexShader(7);
         dev->SetPixelShader(8);
         dev->SetVertexShader(9);
     }},
    {"constants overlapping, and the block's registers",
     [] {
         dev->SetPixelShaderConstant(1, kOnes, 4);
         dev->SetPixelShaderConstant(2, kTwos, 1);
         dev->SetPixelShaderConstant(xRender::xInternal::ePrimitiveBlock::kLuminosityRegister, kTwos, 1);
         dev->SetVertexShaderConstant(xRender::xInternal::ePrimitiveBlock::kWorldRegister, kTwos, 3);
         dev->SetVertexShaderConstant(40, kOnes, 2);
     }},
};

// What the device holds before the stretch, and what waits.
const eStretch kBefore[] = {
    {"nothing", [] {}},
    {"the stretch's values held", [] {
         for (const eStretch& s : kStretches)
             s.calls();
         dev->SetVertexShader(1);
         dev->SetPixelShader(1);
         dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1);
     }},
    {"other values waiting, in another order", [] {
         dev->SetRenderState(D3DRS_FOGENABLE, 1);
         dev->SetRenderState(D3DRS_ALPHAREF, 9);
         dev->SetSamplerState(0, D3DSAMP_ADDRESSU, 2);
         dev->SetTexture(0, kTexture);
         dev->SetPixelShaderConstant(3, kTwos, 2);
         dev->SetVertexShaderConstant(39, kTwos, 1);
     }},
};

// The whole-block placement and luminosity, so that an overwritten part
// shows as a block sent again.
xRender::xInternal::ePrimitiveBlock Block()
{
    xRender::xInternal::ePrimitiveBlock block;
    block.texture = kTexture;
    block.owner = &block;
    block.luminosity[0] = 5;
    return block;
}

TEST(StateTape, PlayedItSendsWhatTheCallsSend)
{
    xTest::eThrowingHandlerGuard guard;
    xRender::eHeadlessDevice headless;
    for (const eStretch& stretch : kStretches) {
        // Made from a device in another state than either.
        xRender::xInternal::eStateTape tape;
        dev->Clear();
        dev->SetRenderState(D3DRS_ALPHAREF, 100);
        dev->Record(&tape);
        stretch.calls();
        dev->Record(nullptr);
        ASSERT_FALSE(tape.spoiled) << stretch.name;
        for (const eStretch& before : kBefore) {
            std::vector<std::string> sent[2];
            uint32_t writes[2] = {};
            for (int played = 0; played < 2; ++played) {
                dev->Clear();
                dev->ApplyChanges();
                dev->SetPrimitiveBlock(Block());
                before.calls();
                headless.Device().ClearRecord();
                const uint32_t from = dev->StateWrites();
                if (played == 1)
                    EXPECT_TRUE(dev->Play(tape));
                else
                    stretch.calls();
                writes[played] = dev->StateWrites() - from;
                // The block again: only the parts the stretch overwrote go.
                dev->SetPrimitiveBlock(Block());
                dev->SetVertexShader(1);
                dev->SetPixelShader(1);
                dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1);
                sent[played] = Sent(headless.Device().Record());
            }
            EXPECT_EQ(sent[1], sent[0]) << stretch.name << ", before: " << before.name;
            EXPECT_EQ(writes[1], writes[0]) << stretch.name << ", before: " << before.name;
        }
    }
}

// A call the tape cannot stand for spoils it, and a spoiled tape sets
// nothing; so does the cache switched off.
TEST(StateTape, ACallPastTheCacheSpoilsIt)
{
    xTest::eThrowingHandlerGuard guard;
    xRender::eHeadlessDevice headless;
    const eStretch spoilers[] = {
        {"a draw", [] { dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1); }},
        {"the raw device", [] { dev->Device()->SetRenderState(D3DRS_ALPHAREF, 1); }},
        {"a layout", [] { dev->SetVertexFormat(0); }},
        {"a block", [] { dev->SetPrimitiveBlock(Block()); }},
        {"a depth bias", [] { dev->SetDepthBias(1); }},
        {"a sampler state past the table", [] { dev->SetSamplerState(0, D3DSAMPLERSTATETYPE(20), 1); }},
        {"too many constants", [] {
             for (int k = 0; k < 10; ++k)
                 dev->SetVertexShaderConstant(0, kOnes, 4);
         }},
    };
    for (const eStretch& spoiler : spoilers) {
        xRender::xInternal::eStateTape tape;
        dev->Record(&tape);
        dev->SetRenderState(D3DRS_ALPHAREF, 7);
        spoiler.calls();
        dev->Record(nullptr);
        EXPECT_TRUE(tape.spoiled) << spoiler.name;
        dev->Clear();
        dev->ApplyChanges();
        headless.Device().ClearRecord();
        EXPECT_FALSE(dev->Play(tape)) << spoiler.name;
        dev->ApplyChanges();
        EXPECT_TRUE(headless.Device().Record().renderStates.empty()) << spoiler.name;
    }
    xRender::xInternal::eStateTape tape;
    {
        xTest::eSetting<bool> off("r_stateOptimize", false);
        dev->Record(&tape);
        dev->Record(nullptr);
        EXPECT_TRUE(tape.spoiled);
    }
    dev->Record(&tape);
    dev->SetRenderState(D3DRS_ALPHAREF, 7);
    dev->Record(nullptr);
    ASSERT_FALSE(tape.spoiled);
    xTest::eSetting<bool> off("r_stateOptimize", false);
    EXPECT_FALSE(dev->Play(tape));
}

}  // namespace

namespace {

// A run change's two stretches with the block between, and what the
// device holds or waits for before them.
void FirstStretch()
{
    dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
    dev->SetSamplerState(0, D3DSAMP_ADDRESSU, 3);
    dev->SetTexture(0, nullptr);
    dev->SetRenderState(D3DRS_ALPHAREF, 4);
    dev->SetSamplerState(1, D3DSAMP_MINFILTER, 2);
    dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    dev->SetVertexShaderConstant(4, kOnes, 1);
    dev->SetVertexShader(0);
}

void SecondStretch()
{
    dev->SetRenderState(D3DRS_ALPHAREF, 5);
    dev->SetSamplerState(0, D3DSAMP_MAGFILTER, 1);
    dev->SetPixelShaderConstant(1, kTwos, 1);
    dev->SetTexture(0, kTexture);
    dev->SetVertexShader(7);
    dev->SetPixelShader(8);
}

}  // namespace

// Played straight where nothing waits in the render and sampler state
// tables, a run change's tape sends at once what the draw after its calls
// would send of those, and leaves the cache as the calls would; where
// something waits it is played into the cache. Either way the device
// receives the same, and so it does at the next draw after.
TEST(StateTape, ARunChangePlayedStraightSendsWhatItsCallsSend)
{
    xTest::eThrowingHandlerGuard guard;
    xRender::eHeadlessDevice headless;
    xRender::xInternal::eStateTape tape;
    dev->Clear();
    dev->Record(&tape);
    FirstStretch();
    dev->Record(nullptr);
    dev->SetPrimitiveBlock(Block());
    dev->RecordMore(&tape);
    SecondStretch();
    dev->Record(nullptr);
    ASSERT_FALSE(tape.spoiled);
    const struct {
        const char* name;
        std::function<void()> before;
        // Whether states reach the device at the play: played straight,
        // those that differ from what it holds.
        bool sentAtThePlay;
    } starts[] = {
        {"nothing waits", [] { dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1); }, true},
        {"nothing waits, the tape's values held", [] {
             FirstStretch();
             SecondStretch();
             dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1);
         }, false},
        // Sent after the tape's when played straight: its first change
        // came before theirs.
        {"a render state waits", [] { dev->SetRenderState(D3DRS_ALPHAREF, 9); }, false},
        {"a sampler state of a higher stage waits", [] { dev->SetSamplerState(2, D3DSAMP_MAGFILTER, 2); }, false},
        {"textures and constants wait", [] {
             dev->SetTexture(0, kTexture);
             dev->SetVertexShaderConstant(4, kTwos, 1);
         }, true},
    };
    // The next draw's states, so that what the device holds after shows.
    const auto probe = [] {
        dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
        dev->SetRenderState(D3DRS_ALPHAREF, 1);
        dev->SetSamplerState(0, D3DSAMP_ADDRESSU, 3);
        dev->SetSamplerState(1, D3DSAMP_MINFILTER, 1);
        dev->SetSamplerState(2, D3DSAMP_MAGFILTER, 2);
        dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1);
    };
    for (const auto& start : starts) {
        std::vector<std::string> sent[2];
        uint32_t writes[2] = {};
        for (int played = 0; played < 2; ++played) {
            dev->Clear();
            dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
            dev->SetSamplerState(0, D3DSAMP_MAGFILTER, 2);
            dev->ApplyChanges();
            start.before();
            headless.Device().ClearRecord();
            const uint32_t from = dev->StateWrites();
            if (played == 1) {
                ASSERT_TRUE(dev->Play(tape, xRender::eRenderDevice::eTapeStates::kStraight));
                const xPlatform::eDeviceRecord& now = headless.Device().Record();
                EXPECT_EQ(!now.renderStates.empty() || !now.samplerStates.empty(), start.sentAtThePlay) << start.name;
            } else
                FirstStretch();
            dev->SetPrimitiveBlock(Block());
            if (played == 1)
                dev->PlayRest(tape);
            else
                SecondStretch();
            writes[played] = dev->StateWrites() - from;
            dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1);
            probe();
            sent[played] = Sent(headless.Device().Record());
        }
        EXPECT_EQ(sent[1], sent[0]) << start.name;
        EXPECT_EQ(writes[1], writes[0]) << start.name;
    }
}

namespace {

// The rest of a run change's tape alone: its first stretch is empty.
void RecordRest(xRender::xInternal::eStateTape& tape, const std::function<void()>& calls)
{
    dev->Record(&tape);
    dev->RecordMore(&tape);
    calls();
    dev->Record(nullptr);
}

}  // namespace

// A second stretch whose sets found every register holding their values
// is not looked at again while no register changes: what reaches the
// device, and whether the block is still in force after it, stay the
// calls', whatever comes between the block and the stretch.
TEST(StateTape, ARestThatSetNoRegisterGoesAsItsCallsAfterAnyChange)
{
    using xRender::xInternal::ePrimitiveBlock;
    xTest::eThrowingHandlerGuard guard;
    xRender::eHeadlessDevice headless;
    const ePrimitiveBlock block = Block();
    const eStretch rests[] = {
        {"sets of both kinds and a texture",
         [] {
             dev->SetPixelShaderConstant(1, kTwos, 1);
             dev->SetVertexShaderConstant(40, kOnes, 2);
             dev->SetTexture(1, kTexture);
         }},
        // Each play sets a register the other set.
        {"a pixel set alone", [] { dev->SetPixelShaderConstant(1, kTwos, 1); }},
        {"a vertex set alone", [] { dev->SetVertexShaderConstant(40, kOnes, 2); }},
        {"overlapping sets",
         [] {
             dev->SetPixelShaderConstant(1, kOnes, 4);
             dev->SetPixelShaderConstant(2, kTwos, 1);
         }},
        {"the block's luminosity register as the block holds it",
         [&] { dev->SetPixelShaderConstant(ePrimitiveBlock::kLuminosityRegister, block.luminosity, 1); }},
        {"the block's placement registers as the block holds them",
         [&] {
             float rows[12];
             xRender::xInternal::TransposeRows(block.world, rows);
             dev->SetVertexShaderConstant(ePrimitiveBlock::kWorldRegister, rows, 3);
         }},
    };
    const eStretch between[] = {
        {"nothing", [] {}},
        {"registers it sets changed",
         [] {
             dev->SetPixelShaderConstant(1, kOnes, 1);
             dev->SetVertexShaderConstant(40, kTwos, 1);
             dev->SetPixelShaderConstant(ePrimitiveBlock::kLuminosityRegister, kTwos, 1);
             dev->SetVertexShaderConstant(ePrimitiveBlock::kWorldRegister, kTwos, 1);
         }},
        {"a draw", [] { dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1); }},
        {"the cache cleared",
         [] {
             dev->Clear();
             dev->ApplyChanges();
         }},
    };
    for (const eStretch& rest : rests) {
        xRender::xInternal::eStateTape tape;
        dev->Clear();
        RecordRest(tape, rest.calls);
        ASSERT_FALSE(tape.spoiled) << rest.name;
        for (const eStretch& b : between) {
            std::vector<std::string> sent[2];
            std::vector<bool> inForce[2];
            for (int played = 0; played < 2; ++played) {
                dev->Clear();
                dev->ApplyChanges();
                headless.Device().ClearRecord();
                for (int i = 0; i < 3; ++i) {
                    dev->SetPrimitiveBlock(block);
                    if (i != 0)
                        b.calls();
                    if (played == 1)
                        dev->PlayRest(tape);
                    else
                        rest.calls();
                    inForce[played].push_back(dev->SetPrimitivePlacement(block.owner, block.world));
                    dev->SetVertexShader(1);
                    dev->SetPixelShader(1);
                    dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1);
                }
                sent[played] = Sent(headless.Device().Record());
            }
            EXPECT_EQ(sent[1], sent[0]) << rest.name << ", between: " << b.name;
            EXPECT_EQ(inForce[1], inForce[0]) << rest.name << ", between: " << b.name;
        }
    }
}

// A tape made again is played as its new calls, also where its old ones
// set no register and none changed since.
TEST(StateTape, ARestMadeAgainGoesAsItsNewCalls)
{
    using xRender::xInternal::ePrimitiveBlock;
    xTest::eThrowingHandlerGuard guard;
    xRender::eHeadlessDevice headless;
    const ePrimitiveBlock block = Block();
    xRender::xInternal::eStateTape tape;
    dev->Clear();
    dev->SetPixelShaderConstant(1, kTwos, 1);
    dev->SetPrimitiveBlock(block);
    // The luminosity register set to what it holds: no register changes.
    RecordRest(tape, [&] { dev->SetPixelShaderConstant(ePrimitiveBlock::kLuminosityRegister, block.luminosity, 1); });
    for (int i = 0; i < 2; ++i) {
        dev->SetPrimitiveBlock(block);
        dev->PlayRest(tape);
        EXPECT_FALSE(dev->SetPrimitivePlacement(block.owner, block.world));
    }
    // Now one that leaves the block alone.
    RecordRest(tape, [] { dev->SetPixelShaderConstant(1, kTwos, 1); });
    for (int i = 0; i < 2; ++i) {
        dev->SetPrimitiveBlock(block);
        dev->PlayRest(tape);
        EXPECT_TRUE(dev->SetPrimitivePlacement(block.owner, block.world));
    }
}
