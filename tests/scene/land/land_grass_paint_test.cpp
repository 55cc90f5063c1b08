/*
 * Paints small grass fields on a headless device and checks what is recorded: how many triangles,
 * in which layer and order, and with which material state. The fixture points the camera at (50,
 * 50) with a reach of 10; Field fills the cells, and Frame clears the record, paints, draws one
 * layer and copies the primitives. With one-triangle models a triangle count is a count of cells,
 * which Near works out independently. Settings are changed through scoped eSetting objects and
 * must be in place before the Create or Paint that reads them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/set.h"
#include "land_grass_support.h"
#include "land_heightmap_support.h"
#include "tests/support/setting_guard.h"
#include "loombase/options.h"
#include "render/context/camera.h"
#include "render/mesh/mesh.h"
#include "render/context/operation_id.h"
#include "render/context/primitive.h"
#include "render/material/render_flags.h"
#include "render/device/render_device.h"
#include "render/context/render_queue.h"
#include "render/surface/surface_iterator.h"
#include "render/device/vertex_declaration.h"
#include "render/effect/wind.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/land/land_grass_material.h"
#include "support/console_capture.h"

namespace {

using namespace xGrassTest;
using ::testing::HasSubstr;
using Primitive = xPlatform::eDeviceRecord::ePrimitive;

using xTest::eSetting;

// Sets the option by its path, as a packed bool, and returns whether the service took it. The
// eOptions object is gone on return, yet the tests rely on the change lasting, so the value is not
// held in that object.
bool GrassOption(bool on)
{
    eOptions options;
    xRix::eValue value;
    xRix::Pack(on, &value);
    return xRix::xService::Set(&options, "video/grass", value, &typeid(bool));
}

// The alpha of every texel of a level: the one value, or -1 when mixed.
int LevelAlpha(IDirect3DTexture9& texture, uint32_t level, uint32_t fill, bool write)
{
    IDirect3DSurface9* surface = nullptr;
    if (!texture.GetSurfaceLevel(level, &surface))
        return -2;
    xRender::eSurface* wrapped = xRender::eSurface::FromDXSurface(surface, 0);
    int alpha = -3;
    {
        // The block ends the iterator's life before the surface it walks is released.
        xRender::eSurfaceIterator it(wrapped);
        for (int y = 0; y < wrapped->Size().y; ++y) {
            it(0, y);
            for (int x = 0; x < wrapped->Size().x; ++x, ++it) {
                if (write)
                    it.RGBA(fill);
                const int a = int(it.RGBA() >> 24);
                // -3 stands for no texel seen yet. Texels 255, 255, 0 give 255, 255, -1, and -1
                // then stays, because an alpha lies in 0 to 255 and can never equal it.
                alpha = alpha == -3 || alpha == a ? a : -1;
            }
        }
    }
    wrapped->Release();
    return alpha;
}

class LandGrassPaint : public eGrassScene {
protected:
    LandGrassPaint() { xLandTest::eLookDown::Look(Vec3(50, 50, 0)); }
    // Runs before the base class lets go of the scene and the texture, so no queued primitive
    // outlives what it was made from.
    ~LandGrassPaint() override { xRender::ClearLayers(); }

    // A field of w x h cells from the origin, every cell grass of pattern 0.
    eManager& Field(int w, int h)
    {
        // Create has to come first, since it makes the cells that are written here. No Update
        // follows, so building the clusters is left to the next Paint.
        eManager& grass = Grass();
        grass.Create(Box(0, 0, float(w), float(h)), 1);
        for (eCell& cell : grass.Cells().All())
            cell.word = eCell::Make(0, 0, 0);
        return grass;
    }
    // Paints and draws the grass layer; the primitives the device saw.
    std::vector<Primitive> Frame(const xRender::eLayerId& layer = xRender::L_ALPHA)
    {
        headless.Device().ClearRecord();
        Grass().Paint();
        xRender::DrawLayer(layer);
        // The record is copied out because the next Frame clears it, and tests compare results of
        // several frames.
        const auto& drawn = headless.Device().Record().primitives;
        return {drawn.begin(), drawn.end()};
    }
    // Sums over the primitives, as the cells in reach are spread over several clusters and each
    // cluster is drawn on its own.
    static int Triangles(const auto& primitives)
    {
        int n = 0;
        for (const Primitive& p : primitives)
            n += int(p.primitiveCount);
        return n;
    }
    // Cells whose centre lies nearer than reach to the look-at point.
    static int Near(int w, int h, const Vec2& at, float reach)
    {
        // Squares are compared, so no root is needed. Seen from (50, 50) with reach 10, cell (59,
        // 50) has its centre 9.5 and 0.5 away, 90.5 < 100, and counts; cell (60, 50) gives 110.5
        // and does not.
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float dx = float(x) + 0.5f - at.x, dy = float(y) + 0.5f - at.y;
                n += dx * dx + dy * dy < reach * reach;
            }
        return n;
    }
    eSetting<float> reach_{"r_grassDistance", 10.0f};
    xLandTest::eLookDown camera_{Vec3(50, 50, 0)};
};

TEST_F(LandGrassPaint, CellsBelongToClustersByFloor)
{
    // A cluster is 20 cells wide. Plain integer division rounds towards zero and would put cells
    // -1 and 19 both into cluster 0; flooring gives -1 and 0. The two extremes also catch
    // arithmetic that overflows before it divides.
    const struct {
        int cell, cluster;
    } cases[] = {{-1, -1}, {-20, -1}, {-21, -2}, {0, 0}, {19, 0}, {20, 1}, {39, 1}, {40, 2},
                 {INT32_MIN, INT32_MIN / 20 - 1}, {INT32_MAX, INT32_MAX / 20}};
    for (const auto& c : cases)
        EXPECT_EQ(xScene::xLand::xGrass::ClusterOf(c.cell), c.cluster) << c.cell;
}

TEST_F(LandGrassPaint, TransparentLevelsFollowTheSetting)
{
    Patterns({{"A", 1}});
    IDirect3DTexture9& texture = *Texture()->Texture();
    const uint32_t levels = texture.GetLevelCount();
    ASSERT_EQ(levels, 7u);  // 64 down to 1
    const struct {
        int mip;
        uint32_t firstClear;  // levels from here on end with alpha 0
    } cases[] = {{4, 4}, {6, 6}, {0, 0}, {-3, 0}, {7, 7}, {50, 7}};
    // Every case starts from opaque levels, because clearing changes the texture itself: after the
    // case of 4, levels 4 and 5 would still be clear when the case of 6 expects them opaque. A
    // setting below 0 acts as 0, and one past the last level clears nothing.
    for (const auto& c : cases) {
        for (uint32_t l = 0; l < levels; ++l)
            LevelAlpha(texture, l, 0xFF336699, true);
        // Must stand before Create, which is where the levels are cleared.
        eSetting<int32_t> mip("r_grassTransparentMIP", c.mip);
        Grass().Create(Box(0, 0, 4, 4), 0);
        ASSERT_NE(Grass().Material(), nullptr);
        for (uint32_t l = 0; l < levels; ++l)
            EXPECT_EQ(LevelAlpha(texture, l, 0, false), l >= c.firstClear ? 0 : 0xFF) << c.mip << " level " << l;
    }
    // The default is 4.
    for (uint32_t l = 0; l < levels; ++l)
        LevelAlpha(texture, l, 0xFF336699, true);
    // The last case set 50, so seeing the default here also depends on eSetting having put the old
    // value back at the end of its scope.
    Grass().Initialize();
    EXPECT_EQ(LevelAlpha(texture, 3, 0, false), 0xFF);
    EXPECT_EQ(LevelAlpha(texture, 4, 0, false), 0);
    EXPECT_EQ(LevelAlpha(texture, 6, 0, false), 0);
}

TEST_F(LandGrassPaint, WithoutPatternsOrTextureNothingIsDrawn)
{
    xTest::eConsoleCapture capture;
    Patterns({});
    Field(4, 4);
    EXPECT_THAT(capture.Text(), HasSubstr("Grass Manager: pattern map is empty"));
    EXPECT_EQ(Grass().Material(), nullptr);
    EXPECT_TRUE(Frame().empty());

    Patterns({{"A", 1}});
    // The pattern map is filled by now, which leaves the texture as the one thing missing. Field
    // calls Create again, and that repeats the look-up.
    xRender::xBitmap::GroupClear();
    Field(4, 4);
    EXPECT_THAT(capture.Text(), HasSubstr("Grass Manager: common texture not found. Grass will not be painted."));
    EXPECT_EQ(Grass().Material(), nullptr);
    EXPECT_TRUE(Frame().empty());
}

TEST_F(LandGrassPaint, TheMaterialFiltersLinearlyAndLoadsTheWind)
{
    Patterns({{"A", 1}});
    Field(10, 10);
    xLandTest::eLookDown::Look(Vec3(5, 5, 0));
    // Reaches past the whole field, so all 100 cells are drawn; they lie in one cluster of 20 by
    // 20 and so make one primitive.
    eSetting<float> reach("r_grassDistance", 100.0f);
    // A wind that blows, so that its constant differs from none.
    const float calm = xRender::windAmplitude;
    xRender::windAmplitude = 20.0f;
    const std::vector<Primitive> drawn = Frame();
    // Put back before the first assertion, as a failing ASSERT leaves the test at once and would
    // leave the wind blowing for later tests.
    xRender::windAmplitude = calm;
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].declaration, xRender::eVertexDeclarations::Get(39));
    EXPECT_EQ(drawn[0].texture0, Texture()->Texture());
    EXPECT_EQ(drawn[0].primitiveCount, 100u);
    const xPlatform::eRecordingDevice& device = headless.Device();
    for (D3DSAMPLERSTATETYPE state : {D3DSAMP_MAGFILTER, D3DSAMP_MINFILTER, D3DSAMP_MIPFILTER})
        EXPECT_EQ(device.GetSamplerState(0, state), 2u) << state;
    // The wind waits in the cache for a shader to draw with.
    xRender::dev->SetVertexShader(1);
    xRender::dev->ApplyChanges();
    int wind = 0;
    // A register holds four floats, so a write covers firstRegister up to firstRegister + size /
    // 4, the end excluded. Twelve floats from register 14 cover 14, 15 and 16 and would count.
    // Exactly one write may reach register 16.
    for (const auto& constants : device.Record().vertexConstants)
        if (constants.firstRegister <= 16 && 16 < constants.firstRegister + constants.values.size() / 4)
            ++wind;
    EXPECT_EQ(wind, 1);
    EXPECT_NE(device.VertexConstant(16)[0], 0.0f);
    EXPECT_EQ(Grass().Material()->BlendMode(), xRender::xMaterial::BLEND);
}

TEST_F(LandGrassPaint, ClustersKeepTheirIndicesWithinSixteenBits)
{
    // 30000 vertices a model: two fit a cluster, the third is cleared.
    Patterns({{"Heavy", 1}, {"Dense", 1}});
    ePattern::eModel& heavy = ePatterns::Get()->List()[0].models[0];
    // Only the vertices grow; the model keeps its single triangle, so this pattern can run into
    // the vertex limit alone. Two models make 60000 vertices, a third would make 90000, past the
    // 65535 checked below.
    heavy.vertices.resize(30000, heavy.vertices[0]);
    // 30000 triangles over three vertices.
    ePattern::eModel& dense = ePatterns::Get()->List()[1].models[0];
    // The counterpart: few vertices but 90000 / 3 = 30000 triangles a model, so here the triangle
    // count alone exceeds the limit. The triangles field is kept in step with the index list by
    // hand.
    dense.indices.assign(90000, 0);
    dense.triangles = 30000;
    for (int pattern : {0, 1}) {
        // Made anew for each pattern, so that the count of warnings below starts from nothing.
        xTest::eConsoleCapture capture;
        eManager& grass = Grass();
        grass.Create(Box(0, 0, 20, 20), 1);
        for (int x = 0; x < 4; ++x)
            grass.Cells().At(x, 0).word = eCell::Make(pattern, 0, 0);
        grass.Cells().At(0, 1).word = eCell::Make(pattern, 0, 0);
        grass.Update();
        const eManager::eCluster* cluster = grass.Cluster(0, 0);
        ASSERT_NE(cluster, nullptr);
        ASSERT_NE(cluster->mesh, nullptr);
        EXPECT_EQ(cluster->entries.size(), 2u) << pattern;
        EXPECT_LE(cluster->mesh->VertexCount(), 65535);
        EXPECT_LE(int(cluster->indices.size()) / 3, 65535);
        // Row by row: the first two of row 0 stay, the rest are emptied for good.
        EXPECT_TRUE(grass.Cells().At(1, 0).Grass());
        EXPECT_FALSE(grass.Cells().At(2, 0).Grass());
        EXPECT_FALSE(grass.Cells().At(0, 1).Grass());
        const strings lines = capture.Lines();
        // Three of the five cells are cleared, (2, 0), (3, 0) and (0, 1), but the cluster warns
        // once.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const string& l) { return l.find("Too many polygons in grass cluster. Some cells were cleared.") != string::npos; }),
                  1);
    }
}

TEST_F(LandGrassPaint, AFramesPrimitivesFollowTheMovingCamera)
{
    Patterns({{"A", 1}});
    Field(100, 100);
    // The stops near (95, 5) and (3, 3) let part of the circle fall outside the field. With whole
    // or half coordinates a squared distance to a cell centre ends in .5 or .25, so none equals
    // 100 exactly and the rim is never in doubt.
    const Vec2 stops[] = {{50, 50}, {20, 80}, {95, 5}, {3, 3}, {60.5f, 10}};
    for (const Vec2& at : stops) {
        xLandTest::eLookDown::Look(Vec3(at.x, at.y, 0));
        const std::vector<Primitive> drawn = Frame();
        EXPECT_EQ(Triangles(drawn), Near(100, 100, at, 10)) << at.x << "," << at.y;
        for (const Primitive& p : drawn) {
            EXPECT_EQ(p.declaration, xRender::eVertexDeclarations::Get(39));
            EXPECT_GT(p.primitiveCount, 0u);
        }
        // A second paint of the same camera frame reuses the preparation.
        EXPECT_EQ(Triangles(Frame()), Near(100, 100, at, 10));
    }
    // A cell 10.5 away is not drawn though its cluster is.
    eManager& grass = Grass();
    // A word of 0 is a cell without grass, whereas Make(0, 0, 0) gives grass of pattern 0. The
    // words are written behind the manager's back, so Update has to follow to rebuild the
    // clusters.
    for (eCell& cell : grass.Cells().All())
        cell.word = 0;
    grass.Cells().At(59, 50).word = eCell::Make(0, 0, 0);  // centre (59.5, 50.5), 10.5 away
    grass.Cells().At(50, 50).word = eCell::Make(0, 0, 0);
    grass.Update();
    // From (49, 50.5) the cell (50, 50) is 1.5 away and the cell (59, 50) is 10.5. Both belong to
    // cluster (2, 2), since 50 / 20 and 59 / 20 are both 2, so the cluster is visible but gives
    // one triangle.
    xLandTest::eLookDown::Look(Vec3(49, 50.5f, 0));
    EXPECT_EQ(Triangles(Frame()), 1);
    ASSERT_EQ(grass.Visible().size(), 1u);
    EXPECT_EQ(grass.Visible()[0], grass.Cluster(2, 2));
}

TEST_F(LandGrassPaint, BlendingOrdersCellsAndChoosesTheLayer)
{
    Patterns({{"A", 1}});
    Field(20, 20);
    for (int blend : {1, 0}) {
        eSetting<int32_t> mode("r_grassBlend", blend);
        xLandTest::eLookDown::Look(Vec3(5, 5, 0));
        const std::vector<Primitive> drawn = Frame(blend ? xRender::L_ALPHA : xRender::L_ENTITY);
        ASSERT_EQ(drawn.size(), 1u) << blend;
        EXPECT_EQ(Grass().Material()->BlendMode(), blend ? 3 : 2);
        // The rewritten indices, cell after cell: distances in order.
        const eManager::eCluster& cluster = *Grass().Cluster(0, 0);
        const uint16_t* indices = cluster.mesh->LockIndices(xRender::LOCK_READONLY, 0, 0);
        const auto* vertices = static_cast<const xScene::xLand::xGrass::eGrassVertex*>(
            cluster.mesh->LockVertices(xRender::LOCK_READONLY, 0, 0));
        // Starts beyond any distance in the field when they must fall, and below zero when they
        // must rise, so the first triangle passes either way.
        float last = blend ? 1e9f : -1;
        // Blended grass goes from far to near, unblended from near to far. From (5, 5) the cell
        // (0, 0) has a squared distance of 40.5 and the cell (5, 5) one of 0.5, so the first
        // precedes the second only when blending. drawTriangles limits the walk to what this frame
        // draws.
        for (int t = 0; t < cluster.drawTriangles; ++t) {
            // Triangle() lists the tip third, at x = y = 0 of the model, so turning the model does
            // not move it off the centre.
            const Vec3& p = vertices[indices[t * 3 + 2]].position;  // the tip, over the cell centre
            const float d = (p.x - 5) * (p.x - 5) + (p.y - 5) * (p.y - 5);
            if (blend)
                EXPECT_LE(d, last + 1e-3f);
            else
                EXPECT_GE(d, last - 1e-3f);
            last = d;
        }
        cluster.mesh->UnlockVertices();
        cluster.mesh->UnlockIndices();
    }
}

TEST_F(LandGrassPaint, TheOptionSwitchesDrawingAndKeepsTheClusters)
{
    Patterns({{"A", 1}});
    Field(10, 10);
    xLandTest::eLookDown::Look(Vec3(5, 5, 0));
    EXPECT_EQ(Frame().size(), 1u);
    ASSERT_TRUE(GrassOption(false));
    EXPECT_TRUE(Frame().empty());
    EXPECT_NE(Grass().Cluster(0, 0)->mesh, nullptr);
    // Besides showing that drawing resumes, this leaves the option on for the tests that follow.
    ASSERT_TRUE(GrassOption(true));
    EXPECT_EQ(Frame().size(), 1u);
}

TEST_F(LandGrassPaint, AMissingModelEmptiesItsPatternOnceAndPaintingGoesOn)
{
    Patterns({{"Good", 1}, {"Gone", 1}});
    ePattern::eModel& gone = ePatterns::Get()->List()[1].models[0];
    gone.name = "nowhere/missing";
    // Models from Patterns count as flattened and are used as given. Taking the flag back makes
    // painting flatten this one, which fails at the look-up of its name.
    gone.flattened = false;
    eManager& grass = Field(10, 10);
    for (int x = 0; x < 10; ++x)
        grass.Cells().At(x, 3).word = eCell::Make(1, 0, 0);
    eSetting<float> reach("r_grassDistance", 100.0f);
    xLandTest::eLookDown::Look(Vec3(5, 5, 0));
    xTest::eConsoleCapture capture;
    // Of the 100 cells, the 10 in row 3 hold the missing model.
    EXPECT_EQ(Triangles(Frame()), 90);
    const strings lines = capture.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const string& l) {
                                return l.find("ePattern::eModel::Skeleton(): cannot spawn entity 'nowhere/missing'!") !=
                                       string::npos;
                            }),
              1);
    for (int x = 0; x < 10; ++x)
        EXPECT_FALSE(grass.Cells().At(x, 3).Grass());
    capture.Clear();
    // Looking away and back changes the camera between the two paints, so that the second is not
    // merely the first one's preparation reused. No new message shows that the emptied cells no
    // longer ask for the model.
    xLandTest::eLookDown::Look(Vec3(4, 5, 0));
    xLandTest::eLookDown::Look(Vec3(5, 5, 0));
    EXPECT_EQ(Triangles(Frame()), 90);
    EXPECT_EQ(capture.Text().find("cannot spawn"), string::npos);
}

}  // namespace

namespace {

// The values "r_mipbias" was announced with.
std::vector<float> announced;
// The callback reads the setting through this pointer and so records the value at the moment of
// each announcement. It must be set before the callback is registered.
xSet::eSet<float>* announcer = nullptr;
void Announced(void*) { announced.push_back(announcer->Value()); }

TEST_F(LandGrassPaint, TheHighlightDrawsEveryCellInViewRedWithTheMipBiasLowered)
{
    // The render library's mip bias.
    auto* setting = static_cast<xSet::eSet<float>*>(xSet::Search("r_mipbias", &typeid(float)));
    ASSERT_NE(setting, nullptr);
    xSet::eSet<float>& bias = *setting;
    // Assigned before the callback is added, so the list below holds just the changes that
    // highlighting makes.
    bias = 0.5f;
    announcer = &bias;
    announced.clear();
    bias.NotifyAdd(&announced, &Announced);
    Patterns({{"A", 1}});
    Field(100, 100);
    {
        eSetting<bool> highlight("r_grassHighlight", true);
        xLandTest::eLookDown::Look(Vec3(50, 50, 0));
        headless.Device().ClearRecord();
        Grass().Paint();
        // The primitives are examined between Paint and DrawLayer, while they wait in the queue.
        const std::vector<xRender::ePrimitive*>& queued = xRender::LayerQueue(xRender::L_ALPHA);
        ASSERT_FALSE(queued.empty());
        for (const xRender::ePrimitive* p : queued) {
            EXPECT_NE(p->Material() & xRender::P_TFACTOR, 0u);
            EXPECT_EQ(p->colorFactor, xColors::RED);
            EXPECT_NE(p->Material() & xRender::P_VCOLOR, 0u);
            EXPECT_EQ(p->flags, 8u);
        }
        xRender::DrawLayer(xRender::L_ALPHA);
        // Every cell in view, whatever the distance.
        EXPECT_EQ(Triangles(headless.Device().Record().primitives), 100 * 100);
    }
    // Exactly two announcements: the bias goes down to -10 and then back to the 0.5 it had, not to
    // some fixed default.
    EXPECT_EQ(announced, (std::vector<float>{-10.0f, 0.5f}));
    EXPECT_FLOAT_EQ(bias.Value(), 0.5f);
    // Culling adds its flag.
    eSetting<int32_t> cull("r_grassCull", 1);
    // The camera has not moved since the last paint, so the prepared primitives must be dropped
    // for the new cull setting to show in their flags: 8 becomes 9.
    Grass().Invalidate();
    Grass().Paint();
    for (const xRender::ePrimitive* p : xRender::LayerQueue(xRender::L_ALPHA))
        EXPECT_EQ(p->flags, 9u);
    xRender::ClearLayers();
    // The callback goes first: the assignment after it would otherwise be announced, and once
    // announcer is null any announcement would read through a null pointer. The address of
    // announced is the key it was added under.
    bias.NotifyRemove(&announced);
    bias = 0.0f;
    announcer = nullptr;
}

}  // namespace
