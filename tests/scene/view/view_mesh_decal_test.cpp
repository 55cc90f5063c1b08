// Decals on meshes: ids, views by material and ordering value, the faces
// covered and their fade, removal until the next paint, the vertex limit,
// and placements or positions that give nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "render/context/paint_targets.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/mesh/mesh_vertices.h"
#include "render/sprite/sprite.h"
#include "scene/bone/bone.h"
#include "scene/view/view_mesh_decal.h"
#include "tests/support/console_capture.h"
#include "tests/support/poly_mesh_body.h"
#include "tests/support/setting_guard.h"
#include "tests/support/throwing_handler.h"

namespace {

using namespace xView::xMeshDecal;
using xRender::xSprite::eSprite;

// A flat ground of columns x rows quads from x -10 to 10 (and as high as
// the columns' width makes the rows), wound counter-clockwise from above,
// every vertex with the normal given.
xRender::xPolyMesh::ePolyMesh* Grid(int columns, int rows, const Vec3& normal = Vec3(0, 0, 1))
{
    // Vertices are stored row by row, side to a row, so the corner one row up from vertex a is a +
    // side. With 2 columns side is 3: the first quad has the corners 0, 1, 3 and 4 and is cut into
    // the faces 0 1 3 and 3 1 4.
    const int side = columns + 1;
    const float cell = 20.0f / columns;
    std::vector<uint16_t> indices;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            // Indices, face count and vertex count are cast to 16 bits. The largest grid here, 100
            // x 100, has 10201 vertices and 20000 faces and fits; a much finer one would wrap
            // without a word.
            const uint16_t a = uint16_t(y * side + x), b = uint16_t(a + 1), c = uint16_t(a + side), d = uint16_t(c + 1);
            indices.insert(indices.end(), {a, b, c, c, b, d});
        }
    const int count = side * (rows + 1);
    xTest::eBody body;
    body.Bounds(Vec3(-10, -10, 0), Vec3(10, 10, 0))
        .Sub(23, 0, uint16_t(indices.size() / 3), 0, uint16_t(count), 0, "g");
    // A vertex takes 36 bytes: six floats of position and normal, four bytes of colour, two floats
    // of texture coordinates. Count and stride must agree with what the loop below writes.
    body.Word(xRender::xMesh::ChunkId("VERT")).Word(uint32_t(count)).Half(36).Half(0);
    // The rows lie evenly about y = 0: a 2 x 2 grid has them at -10, 0 and 10, a strip of 100 x 1
    // at -0.1 and 0.1.
    for (int y = 0; y <= rows; ++y)
        for (int x = 0; x < side; ++x)
            body.Floats({-10 + cell * x, cell * (y - rows / 2.0f), 0, normal.x, normal.y, normal.z})
                .Word(0xFFFFFFFF)
                .Floats({0, 0});
    return body.Indices(indices).Made();
}
xRender::xPolyMesh::ePolyMesh* Grid(int cells, const Vec3& normal = Vec3(0, 0, 1)) { return Grid(cells, cells, normal); }

// Members are destroyed in reverse order, so the bone and its views go while the headless device
// and the handler guard still exist; keep the bone declared after them.
class MeshDecal : public ::testing::Test {
protected:
    MeshDecal()
    {
        xRender::paintTargets = xRender::PT_SCENE;
        auto* ground = new ePolyView;
        ground->Mesh(Grid(2));
        bone_.AddView(ground);
    }
    ~MeshDecal() override
    {
        // The queues are emptied before the sprites are released and the bone goes, so no queued
        // primitive outlasts what it was painted from.
        xRender::ClearLayers();
        xRender::paintTargets = 0;
        for (eSprite* sprite : sprites_)
            ReleaseReference(sprite);
    }
    // An 8 x 8 sprite of its own material.
    eSprite* Sprite()
    {
        auto* sprite = new eSprite;
        sprite->Create({8, 8}, xRender::xSprite::eFormat{{xRender::ST_MANAGED_TEXTURE, xRender::SF_ALPHA}, 0});
        // The list holds the reference that the destructor gives back, so a test may use one
        // sprite for many decals and must not release it itself.
        sprites_.push_back(sprite);
        return sprite;
    }
    // The placement that centres the sprite over (x, y) of the ground.
    static Matrix34 Over(float x, float y)
    {
        // With unit axes the 8 x 8 sprite covers 8 x 8 units, so Over(0, 0) reaches from -4 to 4
        // in x and y, well inside the ground.
        Matrix34 m = Matrix34::ID;
        m.Position() = Vec3(x, y, 1);
        return m;
    }
    eMeshDecalViewPool& Pool() { return *xView::xMeshDecal::Pool(&bone_); }

    xTest::eThrowingHandlerGuard guard_;
    xRender::eHeadlessDevice device_;
    xBone::eBone bone_;
    std::vector<eSprite*> sprites_;
};

TEST_F(MeshDecal, IdsCountFromOneAndWrapPastTheLastToOne)
{
    eSprite* sprite = Sprite();
    EXPECT_EQ(Add(&bone_, sprite, Over(0, 0), 0, false).Get(), 1u);
    EXPECT_EQ(Add(&bone_, sprite, Over(1, 0), 0, false).Get(), 2u);
    EXPECT_EQ(Add(&bone_, sprite, Over(2, 0), 0, false).Get(), 3u);
    // Moves the counter to the last 32-bit value. The id after it is 1 and not 0, because 0 is
    // what Add answers when nothing was added.
    Pool().NextId(0xFFFFFFFFu);
    EXPECT_EQ(Add(&bone_, sprite, Over(0, 1), 0, false).Get(), 0xFFFFFFFFu);
    EXPECT_EQ(Add(&bone_, sprite, Over(0, 2), 0, false).Get(), 1u);
}

TEST_F(MeshDecal, ViewsGoByMaterialAndOrderingValueAndPaintInThatOrder)
{
    eSprite* first = Sprite();
    eSprite* second = Sprite();
    // Same material and same value 5, so both marks become entries of one view. The same material
    // with 9 further down makes a view of its own.
    Add(&bone_, first, Over(0, 0), 5, false);
    Add(&bone_, first, Over(1, 1), 5, false);
    ASSERT_EQ(Pool().Views().size(), 1u);
    EXPECT_EQ(Pool().Views()[0]->Entries().size(), 2u);
    Add(&bone_, second, Over(0, 0), 1, false);  // a smaller value goes first
    Add(&bone_, first, Over(0, 0), 9, false);
    ASSERT_EQ(Pool().Views().size(), 3u);
    EXPECT_EQ(Pool().Views()[0]->Order(), 1);
    EXPECT_EQ(Pool().Views()[1]->Order(), 5);
    EXPECT_EQ(Pool().Views()[2]->Order(), 9);
    // The pool is painted directly and not through the bone, so the ground is not painted with it.
    // The view of value 1 was made second, yet its material has to come first in the queue.
    Pool().Paint(Matrix34::ID);
    const auto& queue = xRender::LayerQueue(xRender::L_GROUNDDECAL);
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[0]->GetMaterial(), second->Material());
    EXPECT_EQ(queue[1]->GetMaterial(), first->Material());
}

TEST_F(MeshDecal, ARemovedMarkShowsUntilTheNextPaint)
{
    eSprite* sprite = Sprite();
    const eDecalId a = Add(&bone_, sprite, Over(0, 0), 0, false);
    const eDecalId b = Add(&bone_, sprite, Over(2, 2), 0, false);
    eMeshDecalView& view = *Pool().Views()[0];
    const uint32_t before = view.DecalMesh()->verticesUsed;
    const uint32_t second = view.Entries()[1].vertexCount;
    // Removal only marks the view dirty; the entry and its vertices stay until the view paints.
    // Then the other mark moves down to vertex 0 and the face count shrinks to its own.
    Remove(&bone_, a);
    EXPECT_EQ(view.Entries().size(), 2u);
    EXPECT_TRUE(view.Dirty());
    EXPECT_EQ(view.DecalMesh()->verticesUsed, before);
    view.Paint(Matrix34::ID);
    ASSERT_EQ(view.Entries().size(), 1u);
    EXPECT_EQ(view.Entries()[0].id, b.Get());
    EXPECT_EQ(view.Entries()[0].firstVertex, 0u);
    EXPECT_EQ(view.DecalMesh()->verticesUsed, second);
    EXPECT_EQ(view.DecalMesh()->SubMeshes()[0].Record().faceCount, view.Entries()[0].indexCount / 3);

    // A bone that never had decals gets an empty pool.
    xBone::eBone bare;
    Remove(&bare, eDecalId(7));
    ASSERT_EQ(bare.Views().size(), 1u);
    EXPECT_EQ(bare.Views()[0]->Type(), eMeshDecalViewPool::static_type);
    EXPECT_TRUE(static_cast<eMeshDecalViewPool*>(bare.Views()[0])->Views().empty());
}

TEST_F(MeshDecal, PassingEitherLimitDropsTheOldestFirst)
{
    // The strip has 202 vertices and 600 indices, about 3 indices a vertex; the square has 10201
    // and 60000, nearly 6. That ratio decides which limit is met first.
    const struct {
        const char* name;
        int columns, rows;
    } grounds[] = {
        {"a strip: the vertices run out first", 100, 1},
        {"a square: the indices run out first", 100, 100},
    };
    eSprite* sprite = Sprite();
    Matrix34 wide = Matrix34::ID;
    wide.Position() = Vec3(0, 0, 1);
    wide.AxisX() = Vec3(4, 0, 0);  // the sprite covers 32 x 32 units
    wide.AxisY() = Vec3(0, 4, 0);
    for (const auto& g : grounds) {
        SCOPED_TRACE(g.name);
        // A fresh bone for each ground has a fresh pool, so the ids start from 1 again.
        xBone::eBone bone;
        auto* ground = new ePolyView;
        ground->Mesh(Grid(g.columns, g.rows));
        bone.AddView(ground);
        ASSERT_EQ(Add(&bone, sprite, wide, 0, false).Get(), 1u);
        eMeshDecalView& view = *xView::xMeshDecal::Pool(&bone)->Views()[0];
        const uint32_t vertices = view.Entries()[0].vertexCount, indices = view.Entries()[0].indexCount;
        // The decals are all alike, so the smaller of the two whole quotients is the number that
        // fits.
        const uint32_t fit = std::min(eMeshDecalView::kMaxVertices / vertices, eMeshDecalView::kMaxIndices / indices);
        // With room for just one decal, front and back would be the same entry and the order of
        // dropping would not show.
        ASSERT_GE(fit, 2u);
        for (uint32_t i = 1; i < fit; ++i)
            Add(&bone, sprite, wide, 0, false);
        ASSERT_EQ(view.Entries().size(), fit);
        // One decal too many: id 1 goes and the ids left run from 2 to fit + 1. Unlike Remove,
        // this makes room at once, so the view is not left dirty.
        Add(&bone, sprite, wide, 0, false);
        ASSERT_EQ(view.Entries().size(), fit);
        EXPECT_EQ(view.Entries().front().id, 2u);
        EXPECT_EQ(view.Entries().back().id, fit + 1);
        EXPECT_LE(view.DecalMesh()->verticesUsed, eMeshDecalView::kMaxVertices);
        EXPECT_LE(view.DecalMesh()->indicesUsed, eMeshDecalView::kMaxIndices);
        EXPECT_FALSE(view.Dirty());
    }
}

TEST_F(MeshDecal, FacesCountAboveTheNormalThresholdAndFadeTowardsIt)
{
    const struct {
        float threshold;
        bool covered;
    } thresholds[] = {{1.0f, false}, {0.9999f, true}};  // a flat face's normal z is 1
    for (const auto& c : thresholds) {
        xBone::eBone bone;
        auto* ground = new ePolyView;
        ground->Mesh(Grid(2));
        bone.AddView(ground);
        // The setting must be back at its former value before the tilted ground below, whose
        // normal z of 0.505 would pass neither of these thresholds.
        const xTest::eSetting<float> normal("r_meshDecalNormalThreshold", c.threshold);
        EXPECT_EQ(Add(&bone, Sprite(), Over(0, 0), 0, false).Get() != 0, c.covered) << c.threshold;
    }
    xBone::eBone bone;
    auto* ground = new ePolyView;
    // The x part, about 0.863, keeps the normal at length one. The positions still lie flat, so
    // the tilt, and with it the fade, can come only from the vertex normals.
    const float z = 0.505f;
    ground->Mesh(Grid(2, Vec3(std::sqrt(1 - z * z), 0, z)));
    bone.AddView(ground);
    const xTest::eSetting<float> fade("r_meshDecalFadeThreshold", 0.01f);
    ASSERT_EQ(Add(&bone, Sprite(), Over(0, 0), 0, false).Get(), 1u);
    eMeshDecalMesh* mesh = xView::xMeshDecal::Pool(&bone)->Views()[0]->DecalMesh();
    const xRender::xMesh::eVertices vertices = mesh->Vertices(0);
    // Without this an empty mesh would pass the loop unchecked. Every vertex has the same normal,
    // so all fade to the same alpha, about a quarter of 255.
    ASSERT_GT(mesh->verticesUsed, 0u);
    for (uint32_t i = 0; i < mesh->verticesUsed; ++i)
        EXPECT_EQ(vertices[int(i)].Color().a, 63) << i;
}

TEST_F(MeshDecal, NothingAddedLeavesNoNewView)
{
    xTest::eConsoleCapture capture;
    Matrix34 flat = Matrix34::ID;
    // An axis of length zero makes the determinant zero. The message gives the bone's name in
    // lower case, though it is set as "Arm".
    flat.AxisZ() = Vec3(0, 0, 0);  // cannot be inverted
    bone_.Name(eTag("Arm"));
    EXPECT_EQ(Add(&bone_, Sprite(), flat, 0, false).Get(), 0u);
    EXPECT_NE(capture.Text().find("Invalid mesh decal matrix, casting on bone 'arm'"), std::string::npos)
        << capture.Text();
    EXPECT_EQ(Add(&bone_, Sprite(), Over(50, 50), 0, false).Get(), 0u);  // off the mesh: no seed face
    EXPECT_TRUE(Pool().Views().empty());
    // Neither failed call used up an id, so the next decal would still be number 1.
    EXPECT_EQ(Pool().NextId(), 1u);
}

}  // namespace
