// The silhouette and highlight layers on the recording device: the calls
// each primitive's draw makes, the white copy the silhouette hands on, the
// alpha test a blending material's texture brings and the shader variants.
#include "features/silhouette_layers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chassis_fixture.h"
#include "platform/render_recorder.h"
#include "render/context/context.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/effect/haze.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/mesh/mesh.h"
#include "render/surface/surface.h"
#include "tests/support/library_shaders.h"
#include "tests/support/throwing_handler.h"

namespace {

using namespace xRender;
using xPlatform::eDeviceRecord;

// Each test queues a primitive for a named layer, renders the context on a recording device and
// reads back the draws, shaders, constants and render states. Queue fills in a two-triangle
// primitive and inserts it into the context the constructor pushed, so the context must be pushed
// before anything is queued. Frame clears the record, renders and empties the context, which makes
// each record cover one frame. The haze is global state and the tests switch it, so the fixture
// saves it at construction and puts it back at the end.
class SilhouetteLayers : public ::testing::Test {
protected:
    SilhouetteLayers()
    {
        xFeaturesTest::StartModulesOnce();
        dev->Init();
        mesh_ = new xMesh::eMesh(false, false);
        // Four vertices and six indices make two triangles, the faceCount that Queue gives its
        // primitives.
        mesh_->Create(VF_POSITION | (1u << 4), 4, 6);
        // The opaque layer is added by its constant and the others by name. The comparison goes
        // through std::string because two char pointers would compare addresses.
        for (const char* name : {"opaque", "silhouette", "silhouette.render", "highlight"})
            context.Add(name == std::string("opaque") ? eOperationId(L_OPAQUE) : eOperationId(name), OP_NONE);
        eContext::Push(&context);
    }
    ~SilhouetteLayers() override
    {
        // The context is a member and is destroyed after this body, so it has to leave the stack
        // first.
        eContext::Pop();
        ReleaseReference(mesh_);
        haze = savedHaze_;
    }

    static eLayerId Layer(const char* name)
    {
        // Find gives the general operation description, and the cast is right only for a name that
        // belongs to a layer.
        return eLayerId(static_cast<eLayerDescription*>(eOperationDescription::Find(name)));
    }
    // A primitive of the material's, in the colour, queued for the layer.
    void Queue(const char* layer, xMaterial::eMaterial* material, eRGBAColor color)
    {
        auto* p = new ePrimitive;
        p->layer = Layer(layer);
        p->Material(material, false);
        p->Mesh(mesh_);
        p->vertexFormat = mesh_->VertexFormat();
        p->faceCount = 2;
        p->colorFactor = color;
        p->Insert();
    }
    // Returns the device's own record and no copy, so what a test holds from one frame is
    // overwritten by the next.
    const eDeviceRecord& Frame()
    {
        headless.Device().ClearRecord();
        context.Render();
        context.Clear();
        return headless.Device().Record();
    }
    // The last value the frame gave the state; -1 when it gave none.
    static int64_t State(const eDeviceRecord& record, D3DRENDERSTATETYPE state)
    {
        int64_t value = -1;
        for (const auto& r : record.renderStates)
            if (r.state == state)
                value = r.value;
        return value;
    }
    // Every colour pixel register 2 was given, in order.
    static std::vector<std::vector<float>> Colors(const eDeviceRecord& record)
    {
        std::vector<std::vector<float>> colors;
        // Only writes that start at register 2 count, and the first four floats of each are its
        // colour.
        for (const auto& c : record.pixelConstants)
            if (c.firstRegister == 2)
                colors.push_back(std::vector<float>(c.values.begin(), c.values.begin() + 4));
        return colors;
    }

    xTest::eThrowingHandlerGuard errors;
    eHeadlessDevice headless;
    xTest::eLibraryShaders shaders;
    eContext context;

private:
    xMesh::eMesh* mesh_ = nullptr;
    // Initialised before the constructor's body runs, so it holds the haze as it was before the
    // test.
    const eHaze savedHaze_ = haze;
};

TEST_F(SilhouetteLayers, TheSilhouetteDrawsBehindInItsColourAndAWhiteCopyThroughTheRenderLayer)
{
    xMaterial::eMaterial* simple = xMaterial::Create("simple");
    Queue("silhouette", simple, eRGBAColor(255, 0, 0, 102));
    headless.Device().ClearRecord();
    // Rendered by hand and not through Frame, which would empty the context before the copy in the
    // render layer could be looked at.
    context.Render();
    // The copy went to the render layer white, its alpha kept, its
    // material the primitive's own.
    const eLayer* render = Layer("silhouette.render")(&context);
    ASSERT_NE(render, nullptr);
    ASSERT_EQ(render->Primitives().size(), 1u);
    const ePrimitive& copy = *render->Primitives()[0];
    EXPECT_EQ(copy.colorFactor, eRGBAColor(255, 255, 255, 102));
    EXPECT_EQ(copy.GetMaterial(), simple);
    context.Clear();
    const eDeviceRecord& record = headless.Device().Record();
    // The silhouette's own draw comes first, with the flat shader. The second is the white copy,
    // drawn with a shader other than the flat one.
    ASSERT_EQ(record.primitives.size(), 2u);
    const uintptr_t flat = reinterpret_cast<uintptr_t>(xMaterial::eSilhouette::PixelShader(0));
    EXPECT_NE(flat, 0u);
    EXPECT_EQ(record.primitives[0].pixelShader, flat);
    EXPECT_NE(record.primitives[1].pixelShader, flat);
    const auto colors = Colors(record);
    ASSERT_FALSE(colors.empty());
    // The colour reaches the shader as floats, each byte times 1/255, so the alpha of 102 arrives
    // as about 0.4.
    EXPECT_EQ(colors.front(), (std::vector<float>{1.0f, 0.0f, 0.0f, 102 * 0.003921569f}));
    // The depth test of the silhouette is "greater"; the render layer's own
    // comes after it.
    bool greater = false;
    // "Greater" passes only where something nearer is already in the depth buffer, which limits
    // the silhouette to the hidden part. The whole record is searched because State would give
    // only the last value, the render layer's.
    for (const auto& r : record.renderStates)
        greater = greater || (r.state == D3DRS_ZFUNC && r.value == D3DCMP_GREATER);
    EXPECT_TRUE(greater);
    EXPECT_EQ(State(record, D3DRS_ZFUNC), D3DCMP_LESSEQUAL);
    // The material is opaque, so no alpha test may be left on.
    EXPECT_EQ(headless.Device().GetRenderState(D3DRS_ALPHATESTENABLE), 0u);
    ReleaseReference(simple);
}

TEST_F(SilhouetteLayers, TheHighlightDrawsOnceInItsColourAtTheLayersDepth)
{
    xMaterial::eMaterial* simple = xMaterial::Create("simple");
    Queue("highlight", simple, eRGBAColor(0, 255, 0, 255));
    const eDeviceRecord& record = Frame();
    ASSERT_EQ(record.primitives.size(), 1u);
    EXPECT_EQ(record.primitives[0].pixelShader, reinterpret_cast<uintptr_t>(xMaterial::eSilhouette::PixelShader(0)));
    EXPECT_EQ(Colors(record).front(), (std::vector<float>{0.0f, 1.0f, 0.0f, 1.0f}));
    // With "greater" the highlight would show only behind other things, so no write in the frame
    // may set it.
    for (const auto& r : record.renderStates)
        EXPECT_FALSE(r.state == D3DRS_ZFUNC && r.value == D3DCMP_GREATER);
    ReleaseReference(simple);
}

TEST_F(SilhouetteLayers, ABlendingMaterialsTextureIsAlphaTestedAndTheHazeNeedsBothFlags)
{
    auto* surface = new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    // The variant is a sum: 1 for haze and 2 for an alpha-tested texture, so a hazed, textured
    // blend is 3. The texture counts only when the material also blends or tests alpha: an opaque
    // material with a texture and a blended one without both give 0.
    const struct {
        const char* what;
        uint16_t blend;
        bool textured;
        bool haze;
        int variant;
    } cases[] = {
        {"opaque and textured: untextured", xMaterial::NONE, true, false, 0},
        {"alpha-tested", xMaterial::TEST, true, false, 2},
        {"blended", xMaterial::BLEND, true, false, 2},
        {"blended without a texture", xMaterial::BLEND, false, false, 0},
        {"hazed", xMaterial::NONE, false, true, 1},
        {"textured and hazed", xMaterial::BLEND, true, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for each case, since the haze left by the case before would change the variant.
        haze.Enable(c.haze);
        xMaterial::eMaterial* material = xMaterial::Create("simple");
        material->BlendMode(c.blend);
        if (c.textured)
            material->Texture(eTexture(surface), 0);
        Queue("highlight", material, eRGBAColor(10, 20, 30, 255));
        const eDeviceRecord& record = Frame();
        ASSERT_EQ(record.primitives.size(), 1u);
        EXPECT_EQ(record.primitives[0].pixelShader,
                  reinterpret_cast<uintptr_t>(xMaterial::eSilhouette::PixelShader(c.variant)));
        // The variants 2 and 3 are the ones that read the texture.
        const bool tested = c.variant >= 2;
        // The state in force after the last layer: the device's cache
        // sends only what changed.
        const auto& device = headless.Device();
        EXPECT_EQ(device.GetRenderState(D3DRS_ALPHATESTENABLE), tested ? 1u : 0u);
        // The texture is bound only when it is tested, so an opaque material's texture stays off
        // the device.
        EXPECT_EQ(record.primitives[0].texture0 != nullptr, tested);
        if (tested) {
            EXPECT_EQ(device.GetRenderState(D3DRS_ALPHAFUNC), uint32_t(D3DCMP_GREATER));
            // Together with "greater" this lets an alpha of 128 and above through and drops 127
            // and below.
            EXPECT_EQ(device.GetRenderState(D3DRS_ALPHAREF), 127u);
        }
        ReleaseReference(material);
    }
    surface->Release();
}

TEST_F(SilhouetteLayers, TheFourVariantsAreDistinct)
{
    std::vector<uintptr_t> seen;
    for (int i = 0; i < 4; ++i) {
        const uintptr_t shader = reinterpret_cast<uintptr_t>(xMaterial::eSilhouette::PixelShader(i));
        EXPECT_NE(shader, 0u) << i;
        // Counted before the shader is added to the list, so each one is compared with those
        // before it and every pair is covered.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), shader), 0) << i;
        seen.push_back(shader);
    }
}

}  // namespace
