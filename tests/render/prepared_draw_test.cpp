// The layers' draws of a primitive that asks for what the last one asked
// for: the calls that reach the device are those of the whole pass.
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>
#include <utility>
#include <string>
#include <vector>

#include "base/set.h"
#include "platform/render_recorder.h"
#include "render/context/context.h"
#include "render/context/internal/pass_tapes.h"
#include "render/context/internal/prepared_draw.h"
#include "render/context/internal/run_tapes.h"
#include "render/context/layer.h"
#include "render/context/primitive.h"
#include "render/device/internal/primitive_block.h"
#include "render/device/internal/state_tape.h"
#include "render/device/render_device.h"
#include "render/effect/haze.h"
#include "render/light/light.h"
#include "render/light/light_local.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/mesh/mesh.h"
#include "render/surface/surface.h"
#include "render/surface/texture.h"
#include "support/library_shaders.h"
#include "support/setting_guard.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;

// A mesh whose draw also loads the ambient register, as a mesh with
// registers of its own would.
class eRegisterMesh : public xMesh::eMesh {
public:
    eRegisterMesh() : eMesh(false, false) {}
    void Draw(const ePrimitive& primitive) override
    {
        const float values[4] = {9, 9, 9, 9};
        dev->SetPixelShaderConstant(1, values, 1);
        eMesh::Draw(primitive);
    }
};

// Every call the device kept, as text.
std::vector<std::string> Calls(const xPlatform::eDeviceRecord& r)
{
    std::vector<std::string> calls;
    for (const auto* list : {&r.vertexConstants, &r.pixelConstants})
        for (const auto& c : *list) {
            std::string text = (list == &r.vertexConstants ? "vc" : "pc") + std::to_string(c.firstRegister);
            for (const float v : c.values)
                text += " " + std::to_string(v);
            calls.push_back(text);
        }
    for (const auto& s : r.renderStates)
        calls.push_back("rs" + std::to_string(s.state) + "=" + std::to_string(s.value));
    for (const auto& s : r.samplerStates)
        calls.push_back("ss" + std::to_string(s.stage) + "." + std::to_string(s.state) + "=" + std::to_string(s.value));
    for (const auto& t : r.textures)
        calls.push_back("tx" + std::to_string(t.stage) + (t.texture != nullptr ? " set" : " none"));
    for (const auto& p : r.primitives)
        calls.push_back("draw " + std::to_string(p.primitiveCount) + " " + std::to_string(p.vertexShader) + " " +
                        std::to_string(p.pixelShader) + " " + std::to_string(p.vertexFormat) + " " +
                        std::to_string(reinterpret_cast<uintptr_t>(p.declaration)) + " " +
                        std::to_string(reinterpret_cast<uintptr_t>(p.vertices)) + " " + std::to_string(p.stride) +
                        " " + std::to_string(reinterpret_cast<uintptr_t>(p.indices)) + " " +
                        std::to_string(p.baseVertex) + " " + std::to_string(p.vertexCount) + " " +
                        std::to_string(p.minIndex) + " " + std::to_string(p.startIndex));
    return calls;
}

class PreparedDraw : public testing::Test {
protected:
    PreparedDraw()
    {
        dev->Init();
        context.Add(L_OPAQUE, OP_NONE);
        eContext::Push(&context);
        for (xMaterial::eMaterial*& m : materials)
            m = xMaterial::Create("simple");
        materials[1]->Filtering(false);
        materials[2]->Texture(eTexture(texture), 0);
        materials[2]->Luminosity(eRGBAColor(1, 2, 3, 4));
        materials[3]->AlphaRef(5);
        mesh->Create(VF_POSITION | (1u << 4), 4, 6);
        registerMesh->Create(VF_POSITION | (1u << 4), 4, 6);
        light = *xLight::Get(xLight::LIGHT_HIGHLIGHT);
        xLight::Get(xLight::LIGHT_HIGHLIGHT)->intensity = 0.5f;
        xLight::Get(xLight::LIGHT_HIGHLIGHT)->diffuse[0] = 1;
    }
    ~PreparedDraw() override
    {
        *xLight::Get(xLight::LIGHT_HIGHLIGHT) = light;
        eContext::Pop();
        for (xMaterial::eMaterial* m : materials)
            ReleaseReference(m);
        ReleaseReference(mesh);
        ReleaseReference(registerMesh);
        texture->Release();
    }

    // A primitive of the first material on the plain mesh.
    ePrimitive Base() const
    {
        ePrimitive p;
        p.layer = L_OPAQUE;
        p.Material(materials[0], false);
        p.Mesh(mesh);
        p.vertexFormat = mesh->VertexFormat();
        p.faceCount = 2;
        return p;
    }

    // Draws the primitives as the layer does, from a device that holds
    // nothing known, and gives the calls made; between two primitives the
    // case's call, if any, is made (a run then takes one primitive at a
    // time). How many went in runs after a replay, and how many passes
    // were set from a tape, if asked.
    std::vector<std::string> Draw(const std::vector<ePrimitive>& primitives, bool enabled,
                                  const std::function<void(size_t)>& between, uint32_t* replayed,
                                  size_t* inRuns = nullptr, uint32_t* played = nullptr)
    {
        dev->Clear();
        dev->ApplyChanges();
        headless.Device().ClearRecord();
        eLayer* layer = L_OPAQUE(nullptr);
        std::vector<ePrimitive*> drawn;
        for (const ePrimitive& p : primitives) {
            drawn.push_back(new ePrimitive(p));
            if (drawn.back()->GetMaterial() != nullptr)
                drawn.back()->GetMaterial()->SetupPrimitive(*drawn.back());
        }
        const uint32_t playedBefore = tapes.Played();
        const uint32_t runsBefore = runChanges.Played();
        runChanges.Begin();
        xInternal::ePreparedDraw prepared(enabled, enabled ? &tapes : nullptr);
        // As the layer draws: in a scene, whose shader version the haze
        // reads.
        if (runTapes)
            dev->BeginScene();
        layer->RenderBefore();
        bool afterReplay = false;
        size_t runs = 0;
        for (size_t i = 0; i < drawn.size();) {
            if (between)
                between(i);
            if (afterReplay) {
                const size_t run = prepared.ReplayRun(drawn.data() + i, between ? 1 : drawn.size() - i);
                runs += run;
                i += run;
                if (run != 0)
                    continue;
            }
            afterReplay = prepared.Replay(*drawn[i]);
            if (!afterReplay && enabled && runTapes && asLayer) {
                // Given a call between primitives, the queue ends at this
                // one, so that the call is made before the next.
                const size_t end = between ? i + 1 : drawn.size();
                const std::vector<ePrimitive*> upTo(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(end));
                const size_t run = runChanges.DrawRun(*layer, prepared, upTo, i);
                runs += run;
                i += 1 + run;
                continue;
            }
            if (!afterReplay && enabled && runTapes)
                afterReplay = runChanges.Draw(*layer, *drawn[i], prepared);
            else if (!afterReplay) {
                layer->RenderPrepare(drawn[i]);
                afterReplay = prepared.Execute(*drawn[i]);
            }
            ++i;
        }
        if (inRuns != nullptr)
            *inRuns = runs;
        if (played != nullptr)
            *played = tapes.Played() - playedBefore;
        runsPlayed = runChanges.Played() - runsBefore;
        layer->RenderAfter();
        if (runTapes)
            dev->EndScene();
        for (ePrimitive* p : drawn)
            delete p;
        *replayed = prepared.Replayed();
        return Calls(headless.Device().Record());
    }

    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    // Shaders built, so that the registers reach the device.
    xTest::eLibraryShaders shaders;
    eContext context;
    xMaterial::eMaterial* materials[4] = {};
    eSurface* texture = new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    xMesh::eMesh* mesh = new xMesh::eMesh(false, false);
    xMesh::eMesh* registerMesh = new eRegisterMesh;
    xLight::eDesc light;
    xInternal::ePassTapes tapes;
    // With runTapes, a primitive drawn the whole way goes as the layer
    // draws it, its run change from a tape where it can; how many were.
    bool runTapes = false;
    // With asLayer too, the run after a run change follows it in the same
    // call, as the layer makes them, and goes on through the changes it
    // can make itself; nothing is called between them (with a call between
    // primitives, each is drawn alone).
    bool asLayer = false;
    xInternal::eRunTapes runChanges;
    uint32_t runsPlayed = 0;
};

// Each case gives the second primitive of a pair one change from the first
// (or makes a call between them); the calls are the whole pass's, and the
// second goes without its pass only where nothing it asks for changed.
TEST_F(PreparedDraw, TheCallsAreTheWholePassesAndFollowEveryChange)
{
    const float other[4] = {3, 3, 3, 3};
    const struct {
        const char* name;
        std::function<void(ePrimitive&)> change;
        std::function<void()> between;
        uint32_t replayed;
    } cases[] = {
        {"nothing", [](ePrimitive&) {}, nullptr, 1},
        {"the placement", [](ePrimitive& p) { p.transform.Position() = Vec3(4, 5, 6); }, nullptr, 1},
        {"the draw range", [](ePrimitive& p) { p.faceCount = 1; }, nullptr, 1},
        {"the global light", [](ePrimitive& p) { p.globalLight = xLight::LIGHT_HIGHLIGHT; }, nullptr, 0},
        {"the material's flags", [this](ePrimitive& p) { p.Material(materials[1], false); }, nullptr, 0},
        {"the material's alpha reference", [this](ePrimitive& p) { p.Material(materials[3], false); }, nullptr, 0},
        // Its own texture, luminosity and texture transform go in its block.
        {"a material alike", [this](ePrimitive& p) { p.Material(materials[2], false); }, nullptr, 1},
        {"the bits", [](ePrimitive& p) { p.params |= P_TFACTOR; }, nullptr, 0},
        {"the culling", [](ePrimitive& p) { p.flags = ePrimitive::CULL_CW; }, nullptr, 0},
        {"the vertex format", [](ePrimitive& p) { p.vertexFormat |= VF_NORMAL; }, nullptr, 0},
        {"two passes", [](ePrimitive& p) { p.passCount = 2; }, nullptr, 0},
        // The pass is the same; the register the mesh set sends the third
        // the whole way.
        {"a mesh that sets a register", [this](ePrimitive& p) { p.Mesh(registerMesh); }, nullptr, 1},
        {"a register set between", [](ePrimitive&) {}, [&] { dev->SetPixelShaderConstant(1, other, 1); }, 0},
        {"a state set between", [](ePrimitive&) {}, [] { dev->SetRenderState(D3DRS_ALPHAREF, 3); }, 0},
    };
    for (const auto& c : cases) {
        std::vector<ePrimitive> pair{Base(), Base()};
        c.change(pair[1]);
        // The changed one once more: it goes without its pass unless it
        // has two or its mesh's draw changed what its pass set.
        pair.push_back(pair[1]);
        const auto between = [&](size_t i) {
            if (i == 1 && c.between)
                c.between();
        };
        uint32_t replayed = 0, none = 0;
        const std::vector<std::string> whole = Draw(pair, false, between, &none);
        EXPECT_EQ(Draw(pair, true, between, &replayed), whole) << c.name;
        EXPECT_EQ(none, 0u);
        EXPECT_EQ(headless.Device().Record().primitives.back().pixelShader != 0, true) << c.name;
        const bool settles = pair[1].Mesh() == mesh && pair[1].passCount == 1;
        EXPECT_EQ(replayed, c.replayed + (settles ? 1u : 0u)) << c.name;
    }
}

// A colour factor in use is part of what a primitive asks for.
TEST_F(PreparedDraw, TheColourFactorOfTheBitsThatUseIt)
{
    std::vector<ePrimitive> three{Base(), Base(), Base()};
    for (ePrimitive& p : three)
        p.params |= P_TFACTOR;
    three[1].colorFactor = eRGBAColor(10, 20, 30, 40);
    uint32_t replayed = 0, none = 0;
    const std::vector<std::string> whole = Draw(three, false, nullptr, &none);
    EXPECT_EQ(Draw(three, true, nullptr, &replayed), whole);
    EXPECT_EQ(replayed, 0u);
}

// The luminosity's registers follow the material's colour from one draw to
// the next, however it was changed.
TEST_F(PreparedDraw, TheLuminosityFollowsItsColour)
{
    const eRGBAColor colours[] = {eRGBAColor(10, 20, 30, 40), eRGBAColor(10, 20, 30, 41), xColors::BLACK};
    for (const eRGBAColor& colour : colours) {
        materials[0]->Luminosity(colour);
        uint32_t replayed = 0;
        Draw({Base(), Base()}, true, nullptr, &replayed);
        const float* held = headless.Device().PixelConstant(13);
        EXPECT_EQ(held[0], float(colour.r) / 255.0f);
        EXPECT_EQ(held[3], float(colour.a) / 255.0f) << int(colour.a);
    }
}

// Primitives replayed one after another each draw with their own mesh's
// buffers, stride and vertex count, or their own count where they give
// one; a mesh of another class draws itself, also after the base mesh.
TEST_F(PreparedDraw, EachReplayedPrimitiveDrawsItsOwnMesh)
{
    xMesh::eMesh* other = new xMesh::eMesh(false, false);
    other->Create(VF_POSITION | (1u << 4), 7, 9);
    const struct {
        const char* name;
        std::function<void(ePrimitive&)> change;
    } cases[] = {
        {"another mesh of the class", [&](ePrimitive& p) { p.Mesh(other); }},
        {"its own vertex count", [](ePrimitive& p) { p.vertexCount = 3; }},
        {"its own base vertex and range", [](ePrimitive& p) {
             p.baseVertex = 1;
             p.firstVertex = 1;
             p.firstFace = 1;
             p.faceCount = 1;
         }},
        {"a mesh of another class", [this](ePrimitive& p) { p.Mesh(registerMesh); }},
    };
    for (const auto& c : cases) {
        // Two alike first, so that the changed one follows a replay.
        std::vector<ePrimitive> row{Base(), Base(), Base(), Base()};
        c.change(row[2]);
        uint32_t replayed = 0, none = 0;
        const std::vector<std::string> whole = Draw(row, false, nullptr, &none);
        EXPECT_EQ(Draw(row, true, nullptr, &replayed), whole) << c.name;
        EXPECT_GE(replayed, 2u) << c.name;
    }
    ReleaseReference(other);
}

// After a replay, or a primitive drawn the whole way on a base mesh with
// nothing set after it, the primitives that follow go in one run while they
// ask for the same with the block's material and the last mesh; a material
// alike whose textures are loaded is drawn with its own block and the run
// goes on with it; a run stops at the first that does not, and the calls
// stay the whole passes'.
TEST_F(PreparedDraw, ARunTakesWhatTheLastReplayHoldsAndStopsAtAnyChange)
{
    xMesh::eMesh* other = new xMesh::eMesh(false, false);
    other->Create(VF_POSITION | (1u << 4), 7, 9);
    const auto stateBeforeTheFourth = [](size_t i) {
        if (i == 3)
            dev->SetRenderState(D3DRS_ALPHAREF, 3);
    };
    const auto unloadFirst = [this](size_t i) {
        if (i == 0)
            materials[2]->UnloadTextures();
    };
    const auto stateBeforeTheFifth = [](size_t i) {
        if (i == 4)
            dev->SetRenderState(D3DRS_ALPHAREF, 3);
    };
    // Another material's block, which writes no state.
    const auto blockBeforeTheFifth = [this](size_t i) {
        if (i == 4)
            materials[2]->SetupPrimitiveBlock(Base());
    };
    const struct {
        const char* name;
        std::function<void(ePrimitive&)> change;
        // Called before each primitive (a run then takes one at a time).
        std::function<void(size_t)> between;
        size_t inRuns;
    } cases[] = {
        // The first is drawn the whole way, the rest in the run from it.
        {"nothing", [](ePrimitive&) {}, nullptr, 4},
        {"the placement", [](ePrimitive& p) { p.transform.Position() = Vec3(4, 5, 6); }, nullptr, 4},
        {"its own base vertex and range", [](ePrimitive& p) {
             p.baseVertex = 1;
             p.firstVertex = 1;
             p.firstFace = 1;
             p.faceCount = 1;
         }, nullptr, 4},
        {"its own vertex count", [](ePrimitive& p) { p.vertexCount = 3; }, nullptr, 4},
        // Its textures loaded by the whole passes before: drawn in the run
        // with its own block, the last after it with that block.
        {"a material alike", [this](ePrimitive& p) { p.Material(materials[2], false); }, nullptr, 4},
        {"a material alike, its placement moved", [this](ePrimitive& p) {
             p.Material(materials[2], false);
             p.transform.Position() = Vec3(1, 2, 3);
         }, nullptr, 4},
        // Replayed with its own block, then a run again.
        {"a material alike, another mesh of the class", [&](ePrimitive& p) {
             p.Material(materials[2], false);
             p.Mesh(other);
         }, nullptr, 3},
        // Drawn the whole way; the last goes in a run from it.
        {"a material alike, the bits", [this](ePrimitive& p) {
             p.Material(materials[2], false);
             p.params |= P_TFACTOR;
         }, nullptr, 3},
        // Its textures to load: the run stops, Replay loads them and a run
        // follows it again.
        {"a material alike, its textures not loaded", [this](ePrimitive& p) { p.Material(materials[2], false); },
         unloadFirst, 3},
        // Drawn the whole way; the last goes in a run from it.
        {"a material of other flags", [this](ePrimitive& p) { p.Material(materials[1], false); }, nullptr, 3},
        {"a material of another alpha word", [this](ePrimitive& p) { p.Material(materials[3], false); }, nullptr,
         3},
        // Replayed: a run follows it again.
        {"another mesh of the class", [&](ePrimitive& p) { p.Mesh(other); }, nullptr, 3},
        // Replayed by its own draw, which sets a register: the last goes
        // the whole way, by that draw again.
        {"a mesh of another class", [this](ePrimitive& p) { p.Mesh(registerMesh); }, nullptr, 2},
        // Drawn the whole way; the last goes in a run from it.
        {"the bits", [](ePrimitive& p) { p.params |= P_TFACTOR; }, nullptr, 3},
        {"a state set before it", [](ePrimitive&) {}, stateBeforeTheFourth, 3},
        // Drawn the whole way, but not as a replay draws: no run from it,
        // and the last goes the whole way too.
        {"the bits, a mesh of another class", [this](ePrimitive& p) {
             p.params |= P_TFACTOR;
             p.Mesh(registerMesh);
         }, nullptr, 2},
        {"the bits, two passes", [](ePrimitive& p) {
             p.params |= P_TFACTOR;
             p.passCount = 2;
         }, nullptr, 2},
        // Drawn the whole way, then something between it and the last:
        // no run from it.
        {"the bits, a state set after it", [](ePrimitive& p) { p.params |= P_TFACTOR; }, stateBeforeTheFifth, 2},
        {"the bits, another block after it", [](ePrimitive& p) { p.params |= P_TFACTOR; }, blockBeforeTheFifth, 2},
    };
    for (const auto& c : cases) {
        std::vector<ePrimitive> row{Base(), Base(), Base(), Base(), Base()};
        c.change(row[3]);
        row[4] = row[3];
        uint32_t replayed = 0, none = 0;
        size_t inRuns = 0;
        const std::vector<std::string> whole = Draw(row, false, c.between, &none);
        EXPECT_EQ(Draw(row, true, c.between, &replayed, &inRuns), whole) << c.name;
        EXPECT_EQ(inRuns, c.inRuns) << c.name;
    }
    ReleaseReference(other);
}

// A run that goes back and forth between two materials alike gives the
// whole passes' calls, where the second's block is the first's but for
// the placement (the block in force is handed over) as where its
// luminosity or texture differs, with each placement its own or all the
// same.
TEST_F(PreparedDraw, ARunBackAndForthBetweenMaterialsAlikeGivesTheWholePassesCalls)
{
    xMaterial::eMaterial* twin = xMaterial::Create("simple");
    xMaterial::eMaterial* brighter = xMaterial::Create("simple");
    brighter->Luminosity(eRGBAColor(9, 8, 7, 6));
    const struct {
        const char* name;
        xMaterial::eMaterial* other;
    } cases[] = {
        {"the same block", twin},
        {"another luminosity", brighter},
        {"another texture and luminosity", materials[2]},
    };
    for (const auto& c : cases)
        for (const bool moved : {false, true}) {
            std::vector<ePrimitive> row;
            for (int i = 0; i < 7; ++i) {
                row.push_back(Base());
                if (i % 2 == 1)
                    row.back().Material(c.other, false);
                if (moved)
                    row.back().transform.Position() = Vec3(float(i), 0, 0);
            }
            uint32_t replayed = 0, none = 0;
            size_t inRuns = 0;
            const std::vector<std::string> whole = Draw(row, false, nullptr, &none);
            EXPECT_EQ(Draw(row, true, nullptr, &replayed, &inRuns), whole) << c.name << (moved ? ", moved" : "");
            EXPECT_EQ(inRuns, row.size() - 1) << c.name << (moved ? ", moved" : "");
        }
    ReleaseReference(twin);
    ReleaseReference(brighter);
}

}  // namespace

namespace {

// A state set before each primitive but the first, so that each goes the
// whole way.
void StateBetween(size_t i)
{
    if (i > 0)
        dev->SetRenderState(D3DRS_ZENABLE, static_cast<uint32_t>(i));
}

}  // namespace

// Two primitives drawn the whole way, the second with one input of its
// pass's states changed: it sets them from the first one's tape only where
// nothing changed, and the calls are the whole passes' either way.
TEST_F(PreparedDraw, APassSetsItsStatesFromTheTapeOfTheSameInputsOnly)
{
    xLight::eEffectives* none = new xLight::eEffectives;
    const float held[4] = {7, 7, 7, 7};
    const struct {
        const char* name;
        std::function<void(ePrimitive&)> change;
        std::function<void()> before;
        uint32_t played;
    } cases[] = {
        {"nothing", [](ePrimitive&) {}, nullptr, 1},
        // The tape holds what the calls leave, not what they found.
        {"the placement", [](ePrimitive& p) { p.transform.Position() = Vec3(4, 5, 6); }, nullptr, 1},
        {"the light's registers set before it", [](ePrimitive&) {},
         [&] { dev->SetPixelShaderConstant(14, held, 1); }, 1},
        {"the ambient register set before it", [](ePrimitive&) {},
         [&] { dev->SetPixelShaderConstant(1, held, 1); }, 1},
        {"the shaders set before it", [](ePrimitive&) {}, [] {
             dev->SetVertexShader(0x99);
             dev->SetPixelShader(0x98);
         }, 1},
        // Its own texture and luminosity go in its block.
        {"a material alike", [this](ePrimitive& p) { p.Material(materials[2], false); }, nullptr, 1},
        {"the material's flags", [this](ePrimitive& p) { p.Material(materials[1], false); }, nullptr, 0},
        {"the material's alpha word", [this](ePrimitive& p) { p.Material(materials[3], false); }, nullptr, 0},
        {"the bits", [](ePrimitive& p) { p.params |= P_TFACTOR; }, nullptr, 0},
        {"the global light", [](ePrimitive& p) { p.globalLight = xLight::LIGHT_HIGHLIGHT; }, nullptr, 0},
        {"the local lights", [&](ePrimitive& p) { p.EffectiveLights(none); }, nullptr, 0},
        {"the layer", [](ePrimitive& p) { p.layer = L_BACKGROUND; }, nullptr, 0},
        {"a layer alike", [](ePrimitive& p) { p.layer = L_ENTITY; }, nullptr, 0},
    };
    for (const auto& c : cases) {
        std::vector<ePrimitive> pair{Base(), Base()};
        c.change(pair[1]);
        const auto between = [&](size_t i) {
            StateBetween(i);
            if (i == 1 && c.before)
                c.before();
        };
        uint32_t replayed = 0, none0 = 0, played = 0;
        const std::vector<std::string> whole = Draw(pair, false, between, &none0);
        EXPECT_EQ(Draw(pair, true, between, &replayed, nullptr, &played), whole) << c.name;
        EXPECT_EQ(replayed, 0u) << c.name;
        EXPECT_EQ(played, c.played) << c.name;
    }
    none->Release();
}

// The same material changed between two passes (its own members): the
// second goes through the hooks.
TEST_F(PreparedDraw, APassOfAMaterialChangedSinceGoesThroughTheHooks)
{
    const struct {
        const char* name;
        std::function<void(xMaterial::eMaterial&)> change;
        uint32_t played;
    } cases[] = {
        {"nothing", [](xMaterial::eMaterial&) {}, 1},
        {"its blend mode", [](xMaterial::eMaterial& m) { m.BlendMode(xMaterial::TEST); }, 0},
        {"its alpha reference", [](xMaterial::eMaterial& m) { m.AlphaRef(9); }, 0},
    };
    for (const auto& c : cases) {
        xMaterial::eMaterial* saved = xMaterial::Create("simple");
        saved->Create(materials[0]);
        saved->AlphaRef(materials[0]->AlphaRef());
        const auto restore = [&] {
            materials[0]->Create(saved);
            materials[0]->AlphaRef(saved->AlphaRef());
        };
        const std::vector<ePrimitive> pair{Base(), Base()};
        const auto between = [&](size_t i) {
            StateBetween(i);
            if (i == 1)
                c.change(*materials[0]);
        };
        uint32_t replayed = 0, none = 0, played = 0;
        const std::vector<std::string> whole = Draw(pair, false, between, &none);
        restore();
        EXPECT_EQ(Draw(pair, true, between, &replayed, nullptr, &played), whole) << c.name;
        EXPECT_EQ(played, c.played) << c.name;
        restore();
        ReleaseReference(saved);
    }
}

// The colour factor the bits use is an input of the pass's states.
TEST_F(PreparedDraw, TheColourFactorIsAnInputOfThePassStates)
{
    std::vector<ePrimitive> three{Base(), Base(), Base()};
    for (ePrimitive& p : three)
        p.params |= P_TFACTOR;
    three[1].colorFactor = eRGBAColor(10, 20, 30, 40);
    uint32_t replayed = 0, none = 0, played = 0;
    const std::vector<std::string> whole = Draw(three, false, StateBetween, &none);
    EXPECT_EQ(Draw(three, true, StateBetween, &replayed, nullptr, &played), whole);
    // The third one's inputs are the first one's.
    EXPECT_EQ(played, 1u);
}

// Tapes live for one layer's draw: what the set-up reads besides its
// inputs (here a light's description) may change between two.
TEST_F(PreparedDraw, TheTapesOfALayersDrawAreForgottenAtTheNext)
{
    std::vector<ePrimitive> two{Base(), Base()};
    for (ePrimitive& p : two)
        p.globalLight = xLight::LIGHT_HIGHLIGHT;
    uint32_t replayed = 0, none = 0, played = 0;
    // Drawn the whole way first: a shader built on first use spoils a tape.
    const std::vector<std::string> first = Draw(two, false, StateBetween, &none);
    EXPECT_EQ(Draw(two, true, StateBetween, &replayed, nullptr, &played), first);
    EXPECT_EQ(played, 1u);
    xLight::Get(xLight::LIGHT_HIGHLIGHT)->intensity = 0.25f;
    std::vector<ePrimitive> again{two[0]};
    const std::vector<std::string> whole = Draw(again, false, nullptr, &none);
    EXPECT_EQ(Draw(again, true, nullptr, &replayed, nullptr, &played), whole);
    EXPECT_EQ(played, 0u);
}

namespace {

// A material of the base class's words whose run end is its own: it sets
// another value each time.
class eOwnRunEnd : public xMaterial::eMaterial {
public:
    uint32_t ends = 0;

protected:
    void OnRenderEnd(uint32_t flags) override
    {
        eMaterial::OnRenderEnd(flags);
        dev->SetRenderState(D3DRS_ZENABLE, ++ends);
    }
};

// A mesh whose draw sets a state of the run change's before it draws.
class eCullingMesh : public xMesh::eMesh {
public:
    eCullingMesh() : eMesh(false, false) {}
    void Draw(const ePrimitive& primitive) override
    {
        dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
        eMesh::Draw(primitive);
    }
};

}  // namespace

// Four primitives of two runs, A B A B, drawn the whole way: the last run
// change is made from the tape of the second where its inputs are the
// same, whether nothing waits before it (played straight) or a state does;
// the calls are the whole passes' either way.
TEST_F(PreparedDraw, ARunChangeIsMadeFromTheTapeOfTheSameInputsOnly)
{
    runTapes = true;
    xLight::eEffectives* none = new xLight::eEffectives;
    xMaterial::eMaterial* tested = xMaterial::Create("simple");
    tested->BlendMode(xMaterial::TEST);
    xMaterial::eMaterial* alphaOnly = xMaterial::Create("simple");
    alphaOnly->Filtering(false);
    alphaOnly->WriteAlphaOnly(true);
    xMaterial::eMaterial* otherReference = xMaterial::Create("simple");
    otherReference->Filtering(false);
    otherReference->AlphaRef(9);
    xMaterial::eMaterial* clamped = xMaterial::Create("simple");
    clamped->GeometryType(GT_SPRITE);
    const struct {
        const char* name;
        // To both Bs, then to the last B or the second A alone.
        std::function<void(ePrimitive&)> both;
        std::function<void(ePrimitive&)> lastB;
        std::function<void(ePrimitive&)> secondA;
        uint32_t played;
    } cases[] = {
        {"nothing", nullptr, nullptr, nullptr, 1},
        // The tape holds what the calls leave, not the block's.
        {"the placement", nullptr, [](ePrimitive& p) { p.transform.Position() = Vec3(4, 5, 6); }, nullptr, 1},
        {"a material alike", nullptr, [this](ePrimitive& p) { p.Material(materials[2], false); }, nullptr, 1},
        {"the next material's flags", nullptr, [&](ePrimitive& p) { p.Material(tested, false); }, nullptr, 0},
        {"the next material's alpha word", nullptr, [this](ePrimitive& p) { p.Material(materials[3], false); },
         nullptr, 0},
        // Its geometry (wrapped or clamped) where the bits do not tell.
        {"the next material's own bits",
         [](ePrimitive& p) { P_GEOMETRY_TYPE.Set(p.params, GT_SPRITE); },
         [&](ePrimitive& p) { p.Material(clamped, false); }, nullptr, 0},
        {"the bits", nullptr, [](ePrimitive& p) { p.params |= P_TFACTOR; }, nullptr, 0},
        {"the culling", nullptr, [](ePrimitive& p) { p.flags = ePrimitive::CULL_CW; }, nullptr, 0},
        // Its normal goes in the bits; the layout is set by its own call.
        {"the vertex format", nullptr, [](ePrimitive& p) { p.vertexFormat |= VF_NORMAL; }, nullptr, 0},
        {"the global light", nullptr, [](ePrimitive& p) { p.globalLight = xLight::LIGHT_HIGHLIGHT; }, nullptr, 0},
        {"the local lights", nullptr, [&](ePrimitive& p) { p.EffectiveLights(none); }, nullptr, 0},
        {"the layer", nullptr, [](ePrimitive& p) { p.layer = L_BACKGROUND; }, nullptr, 0},
        {"the colour factor", [](ePrimitive& p) { p.params |= P_TFACTOR; },
         [](ePrimitive& p) { p.colorFactor = eRGBAColor(10, 20, 30, 40); }, nullptr, 0},
        {"the open material's flags", nullptr, nullptr, [&](ePrimitive& p) { p.Material(alphaOnly, false); }, 0},
        // Its run end does not read it.
        {"the open material's alpha word", nullptr, nullptr,
         [&](ePrimitive& p) { p.Material(otherReference, false); }, 1},
        {"the bits it was opened with", nullptr, nullptr, [](ePrimitive& p) { p.params |= P_TFACTOR; }, 0},
    };
    for (const auto& c : cases)
        for (const bool waiting : {false, true}) {
            ePrimitive a = Base();
            a.Material(materials[1], false);
            ePrimitive b = Base();
            if (c.both)
                c.both(b);
            std::vector<ePrimitive> four{a, b, a, b};
            if (c.lastB)
                c.lastB(four[3]);
            if (c.secondA)
                c.secondA(four[2]);
            const std::function<void(size_t)> between = waiting ? StateBetween : std::function<void(size_t)>();
            uint32_t replayed = 0, none0 = 0;
            const std::vector<std::string> whole = Draw(four, false, between, &none0);
            EXPECT_EQ(Draw(four, true, between, &replayed), whole) << c.name << (waiting ? ", waiting" : "");
            EXPECT_EQ(replayed, 0u) << c.name;
            EXPECT_EQ(runsPlayed, c.played) << c.name << (waiting ? ", waiting" : "");
        }
    for (xMaterial::eMaterial* m : {tested, alphaOnly, otherReference, clamped})
        ReleaseReference(m);
    none->Release();
}

// What decides whether a run change is taped or played straight besides
// its inputs: the open material's own run end, the fog of war's map read
// at its start, a mesh whose draw sets states before it draws. The calls
// stay the whole passes'.
TEST_F(PreparedDraw, ARunChangeIsTapedOnlyWhereTheTapeStandsForIt)
{
    runTapes = true;
    auto* ownEnd = new eOwnRunEnd;
    xMesh::eMesh* culling = new eCullingMesh;
    culling->Create(VF_POSITION | (1u << 4), 4, 6);
    // Given back when the test ends.
    xTest::eSetting<float> amount("r_fogAmount", 0.5f);
    float& fogAmount = static_cast<xSet::eSet<float>*>(xSet::Search("r_fogAmount", &typeid(float)))->Value();
    const struct {
        const char* name;
        std::function<void(ePrimitive&)> a;
        std::function<void(ePrimitive&)> b;
        std::function<void(size_t)> between;
        uint32_t played;
    } cases[] = {
        {"an open material of its own run end",
         [&](ePrimitive& p) {
             p.Material(ownEnd, false);
             p.params = 1;
         },
         nullptr,
         [&](size_t i) {
             if (i == 0)
                 ownEnd->ends = 0;
         },
         0},
        {"the fog of war, its amount changed",
         [](ePrimitive& p) { P_FOGOFWAR_TYPE.Set(p.params, 1); }, [](ePrimitive& p) { P_FOGOFWAR_TYPE.Set(p.params, 1); },
         [&](size_t i) { fogAmount = i == 3 ? 0.25f : 0.5f; },
         0},
        // Its passes through the hooks.
        {"a primitive of two passes", nullptr, [](ePrimitive& p) { p.passCount = 2; }, nullptr, 0},
        // Played into the cache: the mesh's state, the one the device
        // held, merges with the tape's; its draw finds the layout set.
        {"a mesh that sets a state of the tape's", [](ePrimitive& p) { p.flags = ePrimitive::CULL_CW; },
         [&](ePrimitive& p) { p.Mesh(culling); }, nullptr, 1},
    };
    for (const auto& c : cases) {
        ePrimitive a = Base();
        a.Material(materials[1], false);
        if (c.a)
            c.a(a);
        ePrimitive b = Base();
        if (c.b)
            c.b(b);
        const std::vector<ePrimitive> four{a, b, a, b};
        uint32_t replayed = 0, none = 0;
        const std::vector<std::string> whole = Draw(four, false, c.between, &none);
        EXPECT_EQ(Draw(four, true, c.between, &replayed), whole) << c.name;
        EXPECT_EQ(runsPlayed, c.played) << c.name;
    }
    xMaterial::eMaterial* material = ownEnd;
    ReleaseReference(material);
    ReleaseReference(culling);
}

// The haze switched as the run change's calls leave it, also where
// something switched it off since the tape was made.
TEST_F(PreparedDraw, ARunChangeFromATapeLeavesTheHazeSwitchedAsItsCalls)
{
    runTapes = true;
    const eHaze saved = haze;
    haze.Enable(true);
    haze.MinStart(100);
    haze.MinEnd(400);
    ePrimitive a = Base();
    a.Material(materials[1], false);
    const std::vector<ePrimitive> four{a, Base(), a, Base()};
    const auto offBeforeTheLast = [](size_t i) {
        if (i == 3)
            haze.Off();
    };
    uint32_t replayed = 0, none = 0;
    const std::vector<std::string> whole = Draw(four, false, offBeforeTheLast, &none);
    ASSERT_TRUE(haze.On());
    haze.Off();
    EXPECT_EQ(Draw(four, true, offBeforeTheLast, &replayed), whole);
    EXPECT_EQ(runsPlayed, 1u);
    EXPECT_TRUE(haze.On());
    haze = saved;
}

// Made as the layer makes them, a run change and the run after it give
// the calls, the replays and the runs they give one after the other: a
// change from a tape begins the run, which goes on as after any other.
TEST_F(PreparedDraw, ARunChangeFromATapeBeginsTheRunAfterIt)
{
    runTapes = true;
    xMesh::eMesh* culling = new eCullingMesh;
    culling->Create(VF_POSITION | (1u << 4), 4, 6);
    ePrimitive a = Base();
    a.Material(materials[1], false);
    const ePrimitive b = Base();
    ePrimitive moved = Base();
    moved.transform.Position() = Vec3(4, 5, 6);
    ePrimitive alike = Base();
    alike.Material(materials[2], false);
    ePrimitive culled = a;
    culled.flags = ePrimitive::CULL_CW;
    ePrimitive onCulling = Base();
    onCulling.Mesh(culling);
    const struct {
        const char* name;
        std::vector<ePrimitive> drawn;
        uint32_t played;
        size_t inRuns;
    } cases[] = {
        {"alone, the last", {a, b, a, b}, 1, 0},
        {"a run of its own material", {a, b, a, b, moved, b}, 1, 2},
        {"a material alike after a run", {alike, a, b, a, b, alike}, 2, 1},
        {"on a mesh drawn its own way", {culled, onCulling, culled, onCulling, onCulling}, 1, 0},
        {"a change drawn the whole way", {a, b, b}, 0, 1},
    };
    for (const auto& c : cases) {
        uint32_t none = 0, replayed = 0, replayedAsLayer = 0;
        size_t inRuns = 0, inRunsAsLayer = 0;
        const std::vector<std::string> whole = Draw(c.drawn, false, nullptr, &none);
        asLayer = false;
        EXPECT_EQ(Draw(c.drawn, true, nullptr, &replayed, &inRuns), whole) << c.name;
        asLayer = true;
        EXPECT_EQ(Draw(c.drawn, true, nullptr, &replayedAsLayer, &inRunsAsLayer), whole) << c.name;
        EXPECT_EQ(runsPlayed, c.played) << c.name;
        EXPECT_EQ(inRunsAsLayer, c.inRuns) << c.name;
        EXPECT_EQ(inRuns, c.inRuns) << c.name;
        EXPECT_EQ(replayedAsLayer, replayed) << c.name;
    }
    asLayer = false;
    ReleaseReference(culling);
}

// A change played from a tape again in the same draw (the sixth
// primitive's, A B A B A B) keeps from the earlier play only what the mesh
// and the vertex format decide: another mesh or layout, a material alike
// or a material's block changed since all give the whole passes' calls.
TEST_F(PreparedDraw, AChangePlayedAgainFollowsWhatChangedSinceItsLastPlay)
{
    runTapes = true;
    asLayer = true;
    xMesh::eMesh* otherMesh = new xMesh::eMesh(false, false);
    otherMesh->Create(VF_POSITION | (1u << 4), 4, 6);
    xMesh::eMesh* culling = new eCullingMesh;
    culling->Create(VF_POSITION | (1u << 4), 4, 6);
    xMaterial::eMaterial* ownEnd = new eOwnRunEnd;
    const struct {
        const char* name;
        // To the last B, and to the Bs' material before it is drawn.
        std::function<void(ePrimitive&)> lastB;
        std::function<void(xMaterial::eMaterial&)> before;
        uint32_t played;
    } cases[] = {
        {"nothing", nullptr, nullptr, 3},
        {"another mesh", [&](ePrimitive& p) { p.Mesh(otherMesh); }, nullptr, 3},
        {"a mesh drawn its own way", [&](ePrimitive& p) { p.Mesh(culling); }, nullptr, 3},
        // A colour is not in the bits: only the layout differs.
        {"a vertex format of the same bits", [](ePrimitive& p) { p.vertexFormat |= VF_COLOR1; }, nullptr, 3},
        {"a material alike", [this](ePrimitive& p) { p.Material(materials[2], false); }, nullptr, 3},
        // Not of the prepared draws, whatever the key.
        {"two passes", [](ePrimitive& p) { p.passCount = 2; }, nullptr, 2},
        {"a material of its own hooks", [&](ePrimitive& p) { p.Material(ownEnd, false); }, nullptr, 2},
        {"its texture", nullptr, [this](xMaterial::eMaterial& m) { m.Texture(eTexture(texture), 0); }, 3},
        {"its luminosity", nullptr, [](xMaterial::eMaterial& m) { m.Luminosity(eRGBAColor(5, 6, 7, 8)); }, 3},
    };
    for (const auto& c : cases) {
        const auto draw = [&](bool enabled) {
            xMaterial::eMaterial* material = xMaterial::Create("simple");
            ePrimitive a = Base();
            a.Material(materials[1], false);
            ePrimitive b = Base();
            b.Material(material, false);
            std::vector<ePrimitive> six{a, b, a, b, a, b};
            if (c.lastB)
                c.lastB(six[5]);
            const auto between = [&](size_t i) {
                if (i == 5 && c.before)
                    c.before(*material);
            };
            uint32_t replayed = 0;
            std::vector<std::string> calls = Draw(six, enabled, between, &replayed);
            ReleaseReference(material);
            return calls;
        };
        const std::vector<std::string> whole = draw(false);
        EXPECT_EQ(draw(true), whole) << c.name;
        EXPECT_EQ(runsPlayed, c.played) << c.name;
    }
    asLayer = false;
    ReleaseReference(otherMesh);
    ReleaseReference(culling);
    ReleaseReference(ownEnd);
}

// A run goes on through a change whose tape differs from the tape of the
// change in force in its render and sampler states alone (the filtering),
// playing only those that differ; a change of anything else (a constant,
// the vertex layout, the block) ends the run there. The calls are the
// whole passes' either way.
TEST_F(PreparedDraw, ARunGoesOnThroughAChangeOfItsStatesAlone)
{
    runTapes = true;
    asLayer = true;
    ePrimitive a = Base();
    a.Material(materials[1], false);
    const ePrimitive b = Base();
    ePrimitive moved = Base();
    moved.transform.Position() = Vec3(4, 5, 6);
    ePrimitive tinted = Base();
    tinted.params |= P_TFACTOR;
    tinted.colorFactor = eRGBAColor(10, 20, 30, 40);
    ePrimitive coloured = Base();
    coloured.params |= P_VCOLOR;
    coloured.vertexFormat |= VF_COLOR1;
    ePrimitive textured = Base();
    textured.Material(materials[2], false);
    const struct {
        const char* name;
        std::vector<ePrimitive> drawn;
        size_t inRuns;
    } cases[] = {
        // The first change is made through the calls, the next two are
        // recorded and the next two played the whole way; the sixth
        // primitive's begins a run of the seventh and eighth.
        {"the filtering", {a, b, a, b, a, b, a, b}, 2},
        {"the filtering and the placement", {a, b, a, moved, a, b, a, moved}, 2},
        {"a constant", {a, tinted, a, tinted, a, tinted, a, tinted}, 0},
        {"the vertex colour", {a, coloured, a, coloured, a, coloured, a, coloured}, 0},
        {"the block", {a, textured, a, textured, a, textured, a, textured}, 0},
    };
    for (const auto& c : cases) {
        uint32_t none = 0, replayed = 0;
        size_t inRuns = 0;
        const std::vector<std::string> whole = Draw(c.drawn, false, nullptr, &none);
        EXPECT_EQ(Draw(c.drawn, true, nullptr, &replayed, &inRuns), whole) << c.name;
        EXPECT_EQ(inRuns, c.inRuns) << c.name;
        EXPECT_EQ(runsPlayed, 5u) << c.name;
    }
    // A state both tapes set, set otherwise and sent between two
    // primitives, is set again by the next change.
    const auto between = [](size_t i) {
        if (i > 0) {
            dev->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_MIRROR);
            dev->ApplyChanges();
        }
    };
    uint32_t none = 0, replayed = 0;
    const std::vector<ePrimitive> drawn{a, b, a, b, a, b, a, b};
    const std::vector<std::string> whole = Draw(drawn, false, between, &none);
    EXPECT_EQ(Draw(drawn, true, between, &replayed), whole);
    asLayer = false;
}

// A played change whose second stretch overwrites a part of its block
// (here the luminosity register) begins no run: its primitive is drawn
// alone, and the rest go as after Execute.
TEST_F(PreparedDraw, APlayedChangeThatOverwritesItsBlockIsDrawnAlone)
{
    xInternal::eStateTape tape;
    dev->Record(&tape);
    dev->Record(nullptr);
    dev->RecordMore(&tape);
    const float luminosity[4] = {1, 2, 3, 4};
    dev->SetPixelShaderConstant(xInternal::ePrimitiveBlock::kLuminosityRegister, luminosity, 1);
    dev->Record(nullptr);
    ASSERT_FALSE(tape.spoiled);
    ePrimitive moved = Base();
    moved.transform.Position() = Vec3(4, 5, 6);
    const auto draw = [&](bool asOne) {
        dev->Clear();
        dev->ApplyChanges();
        headless.Device().ClearRecord();
        std::vector<ePrimitive*> drawn;
        for (const ePrimitive& p : {Base(), moved, Base()}) {
            drawn.push_back(new ePrimitive(p));
            drawn.back()->GetMaterial()->SetupPrimitive(*drawn.back());
        }
        xInternal::ePreparedDraw prepared(true);
        size_t rest = 0;
        if (asOne)
            rest = prepared.ExecuteRun(tape, drawn.data(), drawn.size());
        else if (prepared.Execute(*drawn[0], &tape, xInternal::ePreparedDraw::eRunTape::kPlayed))
            rest = prepared.ReplayRun(drawn.data() + 1, drawn.size() - 1);
        for (ePrimitive* p : drawn)
            delete p;
        return std::make_pair(Calls(headless.Device().Record()), rest);
    };
    const auto asOne = draw(true);
    EXPECT_EQ(asOne, draw(false));
    EXPECT_EQ(headless.Device().Record().primitives.size(), 1u);
    EXPECT_EQ(asOne.second, 0u);
}
