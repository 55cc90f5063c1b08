/*
 * Follows the sky from its files to the device: loading the dome from a mesh container, taking
 * over the sky parameter, placing the dome around the camera and drawing it in the background
 * layer. Helper functions build containers byte by byte, so damaged ones can be made as easily as
 * good ones. The sky loads its mesh when eSky::Get() first creates it, so a test writes its
 * container and starts the scene before that call. Setup() then decides whether the sky is
 * enabled, Paint() queues primitives, and DrawLayer() sends them to a headless device whose record
 * is inspected.
 */
#include "scene/env/env_sky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "env_support.h"
#include "render/context/camera.h"
#include "render/light/light.h"
#include "render/context/paint_targets.h"
#include "render/mesh/mesh.h"
#include "render/mesh/mesh_container.h"
#include "render/mesh/mesh_vertices.h"
#include "render/mesh/poly_mesh.h"
#include "render/device/render_device.h"
#include "render/material/render_flags.h"
#include "render/context/render_queue.h"
#include "render/context/primitive.h"
#include "render/surface/texture.h"
#include "scene/env/env_parameter_sky.h"
#include "scene/env/env_sky_material.h"
#include "support/console_capture.h"
#include "support/poly_mesh_body.h"
#include "support/throwing_handler.h"

namespace {

using namespace xScene::xEnvironment;
using xRender::xMesh::eMesh;

// A mesh container: the table of the entries' names and their records'
// offsets, then the records, each "MESH", the kind and the body.
std::string Container(const std::vector<std::pair<std::string, std::string>>& records)
{
    // Appends the four bytes of the value in the machine's own order.
    const auto word = [](std::string& out, uint32_t value) { out.append(reinterpret_cast<const char*>(&value), 4); };
    std::string bytes = "PMSHMTBL";
    word(bytes, uint32_t(records.size()));
    std::string body;
    for (const auto& [name, record] : records) {
        // One byte holds the length, so a name can have at most 255 characters.
        bytes.push_back(char(name.size()));
        bytes += name;
        // The offset counts from the start of the records, not of the file, and is taken before
        // the record is added: two records of 8 bytes get 0 and 8. With the single entry "Sky" the
        // table is 8 + 4 + 1 + 3 + 4 = 20 bytes long.
        word(bytes, uint32_t(body.size()));
        body += record;
    }
    return bytes + body;
}

// A dome of three vertices from z = -5 to z = 5.
eMesh* Dome()
{
    // The caller receives a reference of its own and has to release it.
    auto* mesh = new eMesh(false, false);
    mesh->Create(xRender::VF_POSITION, 3, 3);
    {
        // The inner block ends the vertex access before the index buffer is locked.
        xRender::xMesh::eVertices v = mesh->Vertices(0);
        v[0].Position() = Vec3(-1, 0, -5);
        v[1].Position() = Vec3(1, 0, -5);
        v[2].Position() = Vec3(0, 1, 5);
    }
    uint16_t* i = mesh->LockIndices(xRender::LOCK_WRITE, 0, 0);
    i[0] = 0;
    i[1] = 1;
    i[2] = 2;
    mesh->UnlockIndices();
    return mesh;
}

// A container of the poly mesh "sky": two pieces of one face each, boxed
// from z = -4 to z = 6.
std::string PolySky()
{
    xTest::eBody body;
    // Both pieces use the same three vertices. They start at faces 0 and 1, and the second face
    // lists the corners backwards, which turns it the other way round.
    body.Bounds(Vec3(-1, -1, -4), Vec3(1, 1, 6))
        .Sub(xRender::VF_POSITION, 0, 1, 0, 3, 0, "dome")
        .Sub(xRender::VF_POSITION, 1, 1, 0, 3, 0, "rim")
        .Vertices({Vec3(-1, 0, -4), Vec3(1, 0, -4), Vec3(0, 1, 6)})
        .Indices({0, 1, 2, 2, 1, 0});
    return Container({{"Sky", "MESHPM01" + body.bytes}});
}

// The render library keeps the container it read last by its name: reading
// another (here one that is not there) makes the next load read the sky's
// file as the test wrote it.
void ForgetLastContainer()
{
    // The missing container is reported and refused, and the one kept goes.
    xTest::eConsoleCapture quiet;
    eMesh* none = xRender::xMesh::Load(xIo::eResourceName("/no/container/here"));
    ReleaseReference(none);
}

class SkyTest : public xTest::eEnvironmentFixture {
protected:
    // The scene is not started here, because the container a test writes has to exist before the
    // sky is created.
    SkyTest()
    {
        ForgetLastContainer();
        File("Texture/Sky/Dusk.TEX", "{bitmap}");
    }
    ~SkyTest() override
    {
        // Queued primitives and the environment bitmap are held in globals. They are let go here,
        // while the headless device, a member, is still alive.
        xRender::ClearLayers();
        xRender::global_env_map.Release();
    }

    static eParameterSky Parameter(const char* bitmap, float luminosity = 0.5f, bool space = false)
    {
        eParameterSky parameter;
        parameter.enable = true;
        parameter.globalEnvironment = bitmap;
        parameter.luminosity = luminosity;
        parameter.space = space;
        return parameter;
    }

    // The scene's sky with the dome of three vertices.
    static eSky& SkyWithDome()
    {
        eSky& sky = *eSky::Get();
        eMesh* dome = Dome();
        sky.Mesh(dome);
        // The sky keeps a reference of its own, so dropping this one leaves the dome alive in the
        // sky's hands.
        ReleaseReference(dome);
        return sky;
    }

    // Meshes keep their buffers on it.
    xRender::eHeadlessDevice headless;
};

TEST_F(SkyTest, WithoutItsFolderTheSkyHasNoMeshAndNeverDraws)
{
    Start();
    eSky& sky = *eSky::Get();
    EXPECT_EQ(sky.Mesh(), nullptr);
    // Enabled flag and bitmap are both in order, so the missing mesh alone keeps the sky off.
    sky.Setup(Parameter("/texture/sky/dusk"));
    EXPECT_FALSE(sky.Enabled());
    sky.Paint();
    EXPECT_TRUE(xRender::LayerQueue(xRender::L_BACKGROUND).empty());
}

TEST_F(SkyTest, AContainerWithoutTheSkyIsReportedAndTheSkyNeverDraws)
{
    File("Interface/Scene/Sky/.MESH", Container({{"Moon", "MESHMESH"}}));
    Start();
    // Has to be opened before Get(), since the report is written while the sky is being created.
    xTest::eConsoleCapture capture;
    eSky& sky = *eSky::Get();
    EXPECT_NE(capture.Text().find("Can't load sky mesh from /interface/scene/sky/"), string::npos) << capture.Text();
    EXPECT_EQ(sky.Mesh(), nullptr);
    sky.Setup(Parameter("/texture/sky/dusk"));
    EXPECT_FALSE(sky.Enabled());
}

// The container's own checks refuse a damaged file (reported with the
// file) before the sky sees it; the sky reports that it has no mesh and
// goes on without one.
TEST_F(SkyTest, DamagedContainersAreReportsNotCrashes)
{
    const std::string good = Container({{"Sky", "MESHMESH"}});
    std::string longCount = good;
    // Byte 8, right after the eight letters, is the low byte of the entry count: 1 becomes 0x7F,
    // the 127 of the expected message.
    longCount[8] = char(0x7F);
    // From top to bottom: a file cut inside its signature; a wrong first letter, with the length
    // given because the string contains zero bytes; a count too large for the file; a table cut
    // after 16 bytes, of which 12 are signature and count and 4 remain; a record without its kind;
    // an unknown kind; and a poly mesh with a broken body, for which just the common beginning of
    // the report is expected.
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"PMSH", "Invalid mesh file format!"},
        {std::string("XMSHMTBL\1\0\0\0", 12), "Invalid mesh file format!"},
        {longCount, "Mesh table corrupt: 127 entries in"},
        {good.substr(0, 16), "Mesh table corrupt: 1 entries in 4 bytes"},
        {Container({{"sky", "MESH"}}), "Mesh header corrupt"},
        {Container({{"sky", "MESHZZ01"}}), "Unknown mesh type"},
        {Container({{"sky", "MESHPM01VERT"}}), ""},
    };
    File("Interface/Scene/Sky/.mesh", good);
    Start();
    for (const auto& test : cases) {
        // Without this the container of the previous round would be answered from memory and the
        // new bytes would not be read.
        ForgetLastContainer();
        File("Interface/Scene/Sky/.mesh", test.bytes);
        xTest::eConsoleCapture capture;
        eMesh* mesh = xRender::xMesh::Load(xIo::eResourceName(std::string(eSky::kFolder) + "sky"));
        EXPECT_EQ(mesh, nullptr);
        ReleaseReference(mesh);
        EXPECT_NE(capture.Text().find("mesh 'sky' in \"/interface/scene/sky/.mesh\": " + test.text), string::npos)
            << capture.Text();
    }
    // The sky itself reports that it has no mesh and goes on without one.
    ForgetLastContainer();
    xTest::eConsoleCapture capture;
    // The sky is first created here, with the last damaged container still in place.
    const eSky& sky = *eSky::Get();
    EXPECT_NE(capture.Text().find("Can't load sky mesh from /interface/scene/sky/"), string::npos) << capture.Text();
    EXPECT_EQ(sky.Mesh(), nullptr);
}

TEST_F(SkyTest, APolyMeshSkyIsDrawnPieceByPieceWithTheSkyMaterial)
{
    File("Interface/Scene/Sky/.mesh", PolySky());
    Start();
    eSky& sky = *eSky::Get();
    // The cast gives null for another kind of mesh, so the assertion below also checks that the
    // "PM01" record became a poly mesh.
    auto* poly = dynamic_cast<xRender::xPolyMesh::ePolyMesh*>(sky.Mesh());
    ASSERT_NE(poly, nullptr);
    ASSERT_EQ(poly->SubMeshes().size(), 2u);
    for (const auto& sub : poly->SubMeshes())
        EXPECT_EQ(sub.material, sky.Material());
    // Half of the box's height, not of the vertices'.
    EXPECT_EQ(SkyHalfHeight(*poly), 5.0f);

    xRender::xLight::Direction(Vec3(1, 0, -1));
    sky.Setup(Parameter("/texture/sky/dusk", 1));
    ASSERT_TRUE(sky.Enabled());
    EXPECT_EQ(sky.Material()->Bitmap(0), xRender::global_env_map.Bitmap());
    sky.Paint();
    // Paint() leaves the global target mask at 0; the targets the sky drew for are asked of the
    // sky itself.
    EXPECT_EQ(xRender::paintTargets, 0u);
    EXPECT_EQ(sky.Targets(), uint32_t(xRender::PT_SCENE | xRender::PT_REFLECTION));
    const auto& queue = xRender::LayerQueue(xRender::L_BACKGROUND);
    ASSERT_EQ(queue.size(), 2u);
    const Matrix34 expected = SkyPlacement(xRender::xLight::Direction(), xRender::cameraPerspective->Origin(), 0, 5, false);
    for (size_t i = 0; i < 2; ++i) {
        const xRender::ePrimitive& primitive = *queue[i];
        EXPECT_EQ(primitive.Mesh(), poly);
        EXPECT_EQ(primitive.subMesh, i);
        EXPECT_EQ(primitive.firstFace, int(i));
        EXPECT_EQ(primitive.faceCount, 1);
        EXPECT_EQ(primitive.GetMaterial(), sky.Material());
        EXPECT_EQ(primitive.transform.Position(), expected.Position());
        // The scale is 2700 divided by the half height, here 2700 / 5 = 540. The minus sign comes
        // from the sun standing at positive x. The tolerance allows for rounding at this size.
        EXPECT_TRUE(primitive.transform.AxisX().IsEqual(Vec3(-540, 0, 0), 1e-3f));
    }

    // Drawn, both pieces reach the device with the sky's shaders.
    xRender::DrawLayer(xRender::L_BACKGROUND);
    const auto& record = headless.Device().Record();
    ASSERT_EQ(record.primitives.size(), 2u);
    for (const auto& drawn : record.primitives) {
        EXPECT_EQ(drawn.vertexShader, xRender::eMaterialSky::VertexShader());
        EXPECT_EQ(drawn.pixelShader, xRender::eMaterialSky::PixelShader());
    }
}

TEST_F(SkyTest, TheSkyEntryIsFoundWithoutRegardToCase)
{
    // The sky's entry comes second and in capitals, so both the search past "Moon" and the
    // comparison of names are exercised.
    File("Interface/Scene/Sky/.mesh", Container({{"Moon", "MESHMESH"}, {"SKY", "MESHMESH"}}));
    Start();
    eSky& sky = *eSky::Get();
    ASSERT_NE(sky.Mesh(), nullptr);
    // A body without vertices is a flat dome: enabled, but nothing to draw.
    sky.Setup(Parameter("/texture/sky/dusk"));
    EXPECT_TRUE(sky.Enabled());
    sky.Paint();
    EXPECT_TRUE(xRender::LayerQueue(xRender::L_BACKGROUND).empty());
}

TEST_F(SkyTest, TheParameterSetsTheEnvironmentMapAndTheMaterial)
{
    Start();
    eSky& sky = SkyWithDome();
    // The channel is luminosity * 255 with the fraction cut off, so 0.5 gives 127 and not 128.
    // Values outside 0 to 1 are limited: 2 gives 255 and -1 gives 0. The glow is on just for a
    // luminosity above 0.
    const struct {
        float luminosity;
        uint8_t channel;
        bool glow;
    } cases[] = {{0.5f, 127, true}, {2, 255, true}, {0, 0, false}, {-1, 0, false}};
    for (const auto& test : cases) {
        sky.Setup(Parameter("/texture/sky/dusk", test.luminosity, true));
        ASSERT_TRUE(sky.Enabled());
        EXPECT_TRUE(sky.Space());
        ASSERT_NE(xRender::global_env_map.Bitmap(), nullptr);
        EXPECT_EQ(sky.Material()->Bitmap(0), xRender::global_env_map.Bitmap());
        EXPECT_EQ(sky.Material()->Color(), eRGBAColor(test.channel, test.channel, test.channel, 255))
            << test.luminosity;
        EXPECT_EQ(sky.Material()->LuminosityGlow(), test.glow);
        EXPECT_TRUE(sky.Material()->Space());
    }

    // Disabled, or without a bitmap, the sky is off.
    eParameterSky off = Parameter("/texture/sky/dusk");
    off.enable = false;
    sky.Setup(off);
    EXPECT_FALSE(sky.Enabled());
    sky.Setup(Parameter(""));
    EXPECT_FALSE(sky.Enabled());
    // Setting up without a bitmap also empties the global map that the earlier rounds had filled.
    EXPECT_EQ(xRender::global_env_map.Bitmap(), nullptr);
}

TEST_F(SkyTest, AMissingBitmapIsWarnedAboutAndLeavesNoMap)
{
    Start();
    eSky& sky = SkyWithDome();
    // The sky is switched on first, so that the failed lookup below has a map and an enabled state
    // to take away.
    sky.Setup(Parameter("/texture/sky/dusk"));
    ASSERT_TRUE(sky.Enabled());
    xTest::eConsoleCapture capture;
    eParameterSky parameter = Parameter("");
    parameter.globalEnvironment = "/texture/sky/none";
    // Apply() is given no sky and finds the scene's own, so the path from a preset is covered and
    // not just a direct Setup().
    parameter.Apply();
    EXPECT_NE(capture.Text().find("Environment bitmap \"/texture/sky/none\" not found"), std::string::npos)
        << capture.Text();
    EXPECT_FALSE(sky.Enabled());
    EXPECT_EQ(xRender::global_env_map.Bitmap(), nullptr);
}

TEST(SkyPlacement, TheDomeTurnsAwayFromTheSunAndReachesThreeThousand)
{
    // The x axis points against the sun's horizontal part, and its length is 2700 / 10 = 270
    // whatever the sun's height. Seen with z up, y makes a mirrored set with it: x = -270 along X
    // goes with y = +270 along Y. The position takes x and y from the camera; z is the given -2,
    // but in space the camera's own 9.
    const struct {
        Vec3 sun;
        bool space;
        Vec3 x, y, position;
    } cases[] = {
        {{1, 0, -1}, false, {-270, 0, 0}, {0, 270, 0}, {7, 8, -2}},
        {{0, 1, -1}, false, {0, -270, 0}, {-270, 0, 0}, {7, 8, -2}},
        {{-1, 0, -1}, true, {270, 0, 0}, {0, -270, 0}, {7, 8, 9}},
    };
    for (const auto& test : cases) {
        const Matrix34 m = SkyPlacement(test.sun, Vec3(7, 8, 9), -2, 10, test.space);
        EXPECT_TRUE(m.AxisX().IsEqual(test.x, 1e-3f)) << m.AxisX().x << " " << m.AxisX().y;
        EXPECT_TRUE(m.AxisY().IsEqual(test.y, 1e-3f)) << m.AxisY().x << " " << m.AxisY().y;
        EXPECT_EQ(m.AxisZ(), Vec3(0, 0, 270));
        EXPECT_EQ(m.Position(), test.position);
    }
}

TEST_F(SkyTest, TheDomeIsDrawnInTheBackgroundAndInTheReflectionUnlessInSpace)
{
    Start();
    eSky& sky = SkyWithDome();
    EXPECT_EQ(SkyHalfHeight(*sky.Mesh()), 5.0f);
    xRender::xLight::Direction(Vec3(1, 0, -1));
    for (const bool space : {false, true}) {
        sky.Setup(Parameter("/texture/sky/dusk", 1, space));
        sky.Paint();
        EXPECT_EQ(xRender::paintTargets, 0u);
        // The casts give both branches the same type. In space the reflection target is left out
        // and the scene target remains.
        EXPECT_EQ(sky.Targets(), space ? uint32_t(xRender::PT_SCENE) : uint32_t(xRender::PT_SCENE | xRender::PT_REFLECTION));
        const auto& queue = xRender::LayerQueue(xRender::L_BACKGROUND);
        ASSERT_EQ(queue.size(), 1u);
        const xRender::ePrimitive& primitive = *queue.front();
        EXPECT_EQ(primitive.Mesh(), sky.Mesh());
        EXPECT_EQ(primitive.GetMaterial(), sky.Material());
        EXPECT_EQ(primitive.faceCount, 1);
        const Vec3 origin = xRender::cameraPerspective->Origin();
        const Matrix34 expected = SkyPlacement(xRender::xLight::Direction(), origin, 0, 5, space);
        EXPECT_EQ(primitive.transform.Position(), expected.Position());
        EXPECT_TRUE(primitive.transform.AxisX().IsEqual(Vec3(-540, 0, 0), 1e-3f));
        // The dome's vertices hold positions and no texture coordinates, so the primitive has to
        // ask for coordinates made from the position.
        EXPECT_NE(primitive.params & xRender::P_UV_FROM_POSITION, 0u);
        // Nothing is drawn in this test, so the queue is emptied by hand; otherwise the second
        // round would find two primitives.
        xRender::ClearLayers();
    }
}

TEST_F(SkyTest, TheSkyMaterialClampsItsTextureAndSetsItsShaders)
{
    Start();
    eSky& sky = SkyWithDome();
    sky.Setup(Parameter("/texture/sky/dusk", 1));
    sky.Paint();
    xRender::DrawLayer(xRender::L_BACKGROUND);
    const auto& record = headless.Device().Record();
    ASSERT_EQ(record.primitives.size(), 1u);
    EXPECT_EQ(record.primitives[0].vertexShader, xRender::eMaterialSky::VertexShader());
    EXPECT_EQ(record.primitives[0].pixelShader, xRender::eMaterialSky::PixelShader());
    // Counts clamp settings for U, V and W on texture stage 0. The check is "at least 3" because
    // the same state may be recorded more than once.
    int clamped = 0;
    for (const auto& s : record.samplerStates)
        if (s.stage == 0 && s.value == D3DTADDRESS_CLAMP &&
            (s.state == D3DSAMP_ADDRESSU || s.state == D3DSAMP_ADDRESSV || s.state == D3DSAMP_ADDRESSW))
            ++clamped;
    EXPECT_GE(clamped, 3);
    // The constants went with the draw, in the ranges the cache sends.
    auto covers = [](const auto& sent, uint32_t first, uint32_t count) {
        // One upload has to contain the whole range. A register is four floats, so an upload of 32
        // values starting at register 0 covers registers 0 to 7: first 5 with count 3 fits, as 5 +
        // 3 = 8, while first 6 does not.
        for (const auto& c : sent)
            if (c.firstRegister <= first && first + count <= c.firstRegister + c.values.size() / 4)
                return true;
        return false;
    };
    EXPECT_TRUE(covers(record.vertexConstants, xRender::eMaterialSky::kOriginRegister, 3));
    EXPECT_TRUE(covers(record.pixelConstants, xRender::eMaterialSky::kColorRegister, 1));
    // Luminosity 1 arrives at the pixel shader as 1.0 in the first component of the colour.
    EXPECT_EQ(headless.Device().PixelConstant(xRender::eMaterialSky::kColorRegister)[0], 1.0f);
}

}  // namespace
