#include <gtest/gtest.h>

#include "base/debug.h"
#include "base/set.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/mesh/mesh.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/render_flags.h"
#include "render/context/render_queue.h"
#include "render/surface/surface.h"
#include "render/device/vertex_declaration.h"
#include "support/setting_guard.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;

class PrimitiveTest : public testing::Test {
protected:
    PrimitiveTest()
    {
        mesh->Create(VF_POSITION | (1u << 4), 4, 6);
        material->Texture(eTexture(surface), 0);
    }
    ~PrimitiveTest() override
    {
        ClearLayers();
        ReleaseReference(mesh);
        ReleaseReference(material);
        surface->Release();
    }

    ePrimitive* Made(const eLayerId& layer)
    {
        auto* p = new ePrimitive;
        p->layer = layer;
        p->Mesh(mesh);
        p->Material(material, false);
        p->vertexFormat = mesh->VertexFormat();
        p->baseVertex = 1;
        p->firstFace = 1;
        p->faceCount = 1;
        return p;
    }

    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    xMesh::eMesh* mesh = new xMesh::eMesh(false, false);
    xMaterial::eMaterial* material = xMaterial::Create("simple");
    eSurface* surface = new eSurface({4, 4}, {ST_MANAGED_TEXTURE, SF_ALPHA});
};

// What the draw sent: the mesh's buffers, the range, the vertex format and
// the material's texture, with the material's run around it; the queue
// deletes the primitive and lets go of its references.
TEST_F(PrimitiveTest, InsertedPrimitiveIsDrawnFromItsLayer)
{
    ePrimitive* p = Made(L_OPAQUE);
    p->flags = ePrimitive::CULL_CW;
    EXPECT_EQ(mesh->ReferenceCount(), 2);
    p->Insert();
    ASSERT_EQ(LayerQueue(L_OPAQUE).size(), 1u);
    EXPECT_TRUE(LayerQueue(L_ENTITY).empty());
    EXPECT_EQ(P_TEX_COORDS.Get(p->params), 1u);  // prepared by the material when queued

    DrawLayer(L_OPAQUE);
    const auto& r = headless.Device().Record();
    ASSERT_EQ(r.primitives.size(), 1u);
    const auto& drawn = r.primitives[0];
    EXPECT_EQ(drawn.type, D3DPT_TRIANGLELIST);
    EXPECT_EQ(drawn.baseVertex, 1);
    EXPECT_EQ(drawn.vertexCount, 4u);
    EXPECT_EQ(drawn.startIndex, 3u);
    EXPECT_EQ(drawn.primitiveCount, 1u);
    EXPECT_EQ(drawn.vertices, mesh->VertexBuffer());
    EXPECT_EQ(drawn.indices, mesh->IndexBuffer());
    EXPECT_EQ(drawn.stride, 20u);
    EXPECT_EQ(drawn.declaration, eVertexDeclarations::Get(mesh->VertexFormat()));
    EXPECT_EQ(drawn.texture0, surface->Texture());
    EXPECT_EQ(headless.Device().GetRenderState(D3DRS_CULLMODE), D3DCULL_CW);
    // Reset after the draw and the run: the next draw goes without them.
    dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 0, 0);
    ASSERT_EQ(r.primitives.size(), 2u);
    EXPECT_EQ(r.primitives[1].vertices, nullptr);
    EXPECT_EQ(r.primitives[1].indices, nullptr);
    EXPECT_EQ(r.primitives[1].declaration, eVertexDeclarations::Get(0));
    EXPECT_EQ(r.primitives[1].texture0, nullptr);
    EXPECT_TRUE(LayerQueue(L_OPAQUE).empty());
    EXPECT_EQ(mesh->ReferenceCount(), 1);  // the test's alone
}

// Passes by count: none draws nothing, three draw three times.
TEST_F(PrimitiveTest, EachPassDrawsTheMesh)
{
    for (const int passes : {0, 1, 3}) {
        headless.Device().ClearRecord();
        ePrimitive* p = Made(L_ALPHA);
        p->passCount = static_cast<uint16_t>(passes);
        p->Insert();
        DrawLayer(L_ALPHA);
        EXPECT_EQ(headless.Device().Record().primitives.size(), size_t(passes));
    }
    // Skipping pass 0 leaves a one-pass primitive drawn. The setting is
    // there since the first execute.
    auto& skip = *static_cast<xSet::eSet<bool>*>(xSet::Find("r_skipPass0", &typeid(bool)));
    skip = true;
    for (const int passes : {1, 2}) {
        headless.Device().ClearRecord();
        ePrimitive* p = Made(L_ALPHA);
        p->passCount = static_cast<uint16_t>(passes);
        p->Insert();
        DrawLayer(L_ALPHA);
        EXPECT_EQ(headless.Device().Record().primitives.size(), 1u) << passes;
    }
    skip = false;
}

// A primitive's draw leaves no shader, stream, indices or declaration
// bound for the next one, whatever was bound before it.
TEST_F(PrimitiveTest, ExecuteLeavesNothingBound)
{
    ePrimitive* p = Made(L_OPAQUE);
    dev->SetVertexShader(0x1234);
    dev->SetPixelShader(0x5678);
    p->Execute();
    delete p;
    dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 0, 0);
    const auto& r = headless.Device().Record();
    ASSERT_EQ(r.primitives.size(), 2u);
    // The material's pass binds its own pair (none here: no sources).
    EXPECT_EQ(r.primitives[0].vertexShader, 0u);
    const auto& after = r.primitives[1];
    EXPECT_EQ(after.vertexShader, 0u);
    EXPECT_EQ(after.pixelShader, 0u);
    EXPECT_EQ(after.vertices, nullptr);
    EXPECT_EQ(after.indices, nullptr);
    EXPECT_EQ(after.declaration, eVertexDeclarations::Get(0));
}

// One run per material and flags: two primitives alike share it.
TEST_F(PrimitiveTest, ARunBeginsWhenTheMaterialChanges)
{
    // Every call as made, to count them.
    xTest::eSetting<bool> uncached("r_stateOptimize", false);
    xMaterial::eMaterial* other = xMaterial::Create("simple");
    other->BlendMode(xMaterial::ADD);
    other->Texture(eTexture(surface), 0);
    Made(L_ALPHA)->Insert();
    Made(L_ALPHA)->Insert();
    ePrimitive* last = Made(L_ALPHA);
    last->Material(other, false);
    last->Insert();
    ReleaseReference(other);
    DrawLayer(L_ALPHA);
    int unbinds = 0;
    for (const auto& t : headless.Device().Record().textures)
        if (t.texture == nullptr)
            ++unbinds;
    EXPECT_EQ(unbinds, 2);  // each run ends by unbinding stage 0
    EXPECT_EQ(headless.Device().GetRenderState(D3DRS_DESTBLEND), D3DBLEND_INVSRCCOLOR);
}

// Without alpha tests, alpha-tested entities are queued as opaque ones and
// the test modes neither test nor blend.
TEST_F(PrimitiveTest, NoAlphaTestMakesEntitiesOpaque)
{
    auto& noAlphaTest = *static_cast<xSet::eSet<bool>*>(xSet::Search("r_noAlphaTest", &typeid(bool)));
    for (const bool off : {false, true}) {
        noAlphaTest = off;
        Made(L_ENTITY)->Insert();
        EXPECT_EQ(LayerQueue(L_OPAQUE).size(), off ? 1u : 0u);
        EXPECT_EQ(LayerQueue(L_ENTITY).size(), off ? 0u : 1u);
        ClearLayers();
        xMaterial::eMaterial tested;
        tested.BlendMode(xMaterial::TEST);
        tested.RenderBegin(0);
        dev->ApplyChanges();
        EXPECT_EQ(headless.Device().GetRenderState(D3DRS_ALPHATESTENABLE), off ? 0u : 1u);
        EXPECT_EQ(headless.Device().GetRenderState(D3DRS_ALPHABLENDENABLE), 0u);
    }
    noAlphaTest = false;
}

// A material that reports an error while drawing.
class eFailing : public xMaterial::eMaterial {
protected:
    void OnPassBegin(int, const ePrimitive&) override { xDebug::Error("failing_material", 1, "cannot draw"); }
};

// A draw that fails still deletes the layer's primitives and their holds.
TEST_F(PrimitiveTest, AFailedDrawLosesNoPrimitive)
{
    auto* failing = new eFailing;
    for (int i = 0; i < 2; ++i) {
        ePrimitive* p = Made(L_ALPHA);
        p->Material(failing, false);
        p->Insert();
    }
    ReleaseReference(failing);
    EXPECT_EQ(mesh->ReferenceCount(), 3);
    EXPECT_EQ(xTest::ErrorTextOf([] { DrawLayer(L_ALPHA); }).rfind("cannot draw", 0), 0u);
    EXPECT_TRUE(LayerQueue(L_ALPHA).empty());
    EXPECT_EQ(mesh->ReferenceCount(), 1);
}

// Copies take their own references; the pool reuses the slot freed last.
TEST_F(PrimitiveTest, CopiesHoldReferencesAndSlotsAreReused)
{
    ePrimitive* p = Made(L_OPAQUE);
    ePrimitive* copy = new ePrimitive(*p);
    EXPECT_EQ(mesh->ReferenceCount(), 3);
    EXPECT_EQ(copy->firstFace, 1);
    delete p;
    ePrimitive* again = new ePrimitive;
    EXPECT_EQ(again, p);
    delete again;
    delete copy;
    EXPECT_EQ(mesh->ReferenceCount(), 1);
    ePrimitive::operator delete(nullptr);
}

}  // namespace
