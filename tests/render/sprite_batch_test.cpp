// The sprite mesh pool, sprite batching through the context's
// "sprite.batching" and "sprite.mesh" operations, and sprite collections.
#include "render/sprite/sprite_batch.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/set.h"
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/material/render_flags.h"
#include "render/device/render_device.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_collections.h"
#include "render/sprite/sprite_mesh.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;
using namespace xRender::xSprite;
using xSprite::eBatch;

// A batch whose items are x positions written into their four vertices.
class eMarks : public eBatch {
public:
    // Holds a reference of its own to the sprite.
    eMarks(int kind, eSprite* sprite, const eLayerId& layer) : eBatch(kind, sprite, layer) { sprite->AddReference(); }
    int Start(int count) const override
    {
        ++starts;
        return eBatch::Start(count);
    }
    void Add(const void* item) const override
    {
        for (int i = 0; i < 4; ++i)
            buffer[i].position = Vec3(*static_cast<const float*>(item), float(i), 0);
        eBatch::Add(item);
    }
    mutable int starts = 0;
};

xSet::eSet<int>& Setting(const char* name) { return *static_cast<xSet::eSet<int>*>(xSet::Search(name, &typeid(int))); }

// A headless device and a context with the batching and the pool's
// operations; its items are queued while it is current and written after,
// so that the primitives wait in the library's layer queues.
class SpriteBatch : public ::testing::Test {
protected:
    SpriteBatch()
    {
        context_.Add(eOperationId("sprite.batching"), OP_NONE);
        context_.Add(eOperationId("sprite.mesh"), OP_NONE);
    }
    ~SpriteBatch() override
    {
        ClearLayers();
        MeshRelease();
        for (eSprite* sprite : sprites_)
            ReleaseReference(sprite);
    }
    eSprite* Textured()
    {
        auto* sprite = new eSprite;
        sprite->Create({8, 8}, eFormat{{ST_MANAGED_TEXTURE, SF_ALPHA}, 0});
        sprites_.push_back(sprite);
        return sprite;
    }
    void Queue(const eBatch& batch, const float* items, size_t count)
    {
        context_.Push();
        for (size_t i = 0; i < count; ++i)
            AddBatching(&batch, &items[i]);
        eContext::Pop();
    }
    eOperation& Op(const char* name) { return *context_.Operation(eOperationId(name)); }
    void Batch() { Op("sprite.batching").Process(); }
    // The vertex counts queued in the layer.
    static std::vector<int> Counts(const eLayerId& layer)
    {
        std::vector<int> counts;
        for (const ePrimitive* p : LayerQueue(layer))
            counts.push_back(p->vertexCount / 4);
        return counts;
    }

    xTest::eThrowingHandlerGuard guard_;
    eHeadlessDevice device_;
    eContext context_;
    std::vector<eSprite*> sprites_;
};

// Ending with nothing allocated queues nothing; the primitive handed over
// goes back to the pool, whose next primitive takes its slot.
TEST_F(SpriteBatch, EndingWithoutAnAllocationLetsThePrimitiveGo)
{
    auto* handed = new ePrimitive;
    const auto slot = reinterpret_cast<uintptr_t>(handed);
    MeshEnd(handed, -1, true);
    auto* next = new ePrimitive;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(next), slot);
    delete next;
    ePrimitive kept;
    MeshEnd(&kept, -1, false);
    EXPECT_EQ(kept.Mesh(), nullptr);
}

TEST_F(SpriteBatch, ThePoolRefusesMoreThanOneMeshAndSkipsToTheNextMeshWhenFull)
{
    xTest::eConsoleCapture capture;
    EXPECT_EQ(MeshAlloc(1025), nullptr);
    EXPECT_NE(capture.Text().find("Trying to allocate too many sprites at once 1025 (max size 1024"), string::npos)
        << capture.Text();
    // A whole mesh fits an empty pool: it starts the first mesh.
    ePrimitive whole;
    ASSERT_NE(MeshAlloc(1024), nullptr);
    MeshEnd(&whole, -1, false);
    EXPECT_EQ(whole.firstVertex, 0);
    EXPECT_EQ(whole.vertexCount, 4096);
    const xMesh::eMesh* first = whole.Mesh();
    EXPECT_EQ(MeshAvailableCount(), 1024);  // full: a whole mesh is on offer
    Op("sprite.mesh").Process();
    EXPECT_EQ(MeshStatistics(), "1x1024, 1024 (100%)");
    // 1000 used leave 24; 100 more go to the next mesh.
    ePrimitive used, next;
    ASSERT_NE(MeshAlloc(1000), nullptr);
    MeshEnd(&used, -1, false);
    EXPECT_EQ(MeshAvailableCount(), 24);
    ASSERT_NE(MeshAlloc(100), nullptr);
    MeshEnd(&next, -1, false);
    EXPECT_EQ(used.Mesh(), first);
    EXPECT_NE(next.Mesh(), first);
    EXPECT_EQ(next.firstVertex, 0);
    EXPECT_EQ(next.faceCount, 200);
    // After the frame's processing the whole mesh is free again.
    Op("sprite.mesh").Process();
    EXPECT_EQ(MeshAvailableCount(), 1024);
    EXPECT_EQ(MeshStatistics(), "2x1024, 1100 (97%,9%)");
}

TEST_F(SpriteBatch, AnExclusiveRunSharesNoMeshWithWhatComesBeforeOrAfter)
{
    ePrimitive before, inside, after;
    ASSERT_NE(MeshAlloc(10), nullptr);
    MeshEnd(&before, -1, false);
    ASSERT_TRUE(MeshBeginExclusive());
    ASSERT_NE(MeshAlloc(5), nullptr);
    MeshEnd(&inside, -1, false);
    MeshEndExclusive();
    ASSERT_NE(MeshAlloc(1), nullptr);
    MeshEnd(&after, -1, false);
    EXPECT_NE(inside.Mesh(), before.Mesh());
    EXPECT_NE(after.Mesh(), inside.Mesh());
    EXPECT_NE(after.Mesh(), before.Mesh());
    EXPECT_EQ(inside.firstVertex, 0);
}

TEST_F(SpriteBatch, ThePoolKeepsOneMeshOfOneSpriteAtTheLowestSettings)
{
    // Both set below their range: the clamps keep one mesh of one sprite.
    xSet::eSet<int>& size = Setting("r_spriteMeshSize");
    xSet::eSet<int>& most = Setting("spriteMeshMaxCount");
    size = 0;
    size.OnChanged();
    most = -1;
    most.OnChanged();
    ePrimitive one;
    EXPECT_NE(MeshAlloc(1), nullptr);
    MeshEnd(&one, -1, false);
    xTest::eConsoleCapture capture;
    EXPECT_EQ(MeshAlloc(1), nullptr);
    EXPECT_NE(capture.Text().find("Trying to allocate more than 1 sprite meshes"), string::npos) << capture.Text();
    size = 1024;
    most = 16;
}

TEST_F(SpriteBatch, AGroupLargerThanAMeshIsWrittenInChunksThatFit)
{
    eMarks marks(3, Textured(), L_ENTITY);
    std::vector<float> xs(1500);
    for (size_t i = 0; i < xs.size(); ++i)
        xs[i] = float(i);
    Queue(marks, xs.data(), xs.size());
    Batch();
    EXPECT_EQ(Counts(L_ENTITY), (std::vector<int>{1024, 476}));
    EXPECT_EQ(marks.starts, 2);
    const ePrimitive& second = *LayerQueue(L_ENTITY)[1];
    EXPECT_EQ(second.firstVertex, 0);
    EXPECT_NE(second.params & P_VCOLOR, 0u);
    EXPECT_EQ(second.GetMaterial(), marks.sprite->Material());
    EXPECT_NE(second.flags & 0x8, 0u);  // the sprite's material is lit
    // The items' vertices went where their chunk's primitive points.
    DrawLayer(L_ENTITY);
    const auto& drawn = device_.Device().Record().primitives;
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].primitiveCount, 2048u);
    EXPECT_EQ(drawn[1].primitiveCount, 952u);
    // The groups are empty once written.
    Batch();
    EXPECT_EQ(marks.starts, 2);
}

TEST_F(SpriteBatch, ItemsGroupByKindLayerAndTexture)
{
    eSprite* grass = Textured();
    eSprite* stone = Textured();
    const float xs[] = {1, 2, 3, 4, 5};
    eMarks a(3, grass, L_ENTITY), sameAsA(3, grass, L_ENTITY), otherTexture(3, stone, L_ENTITY),
        otherKind(4, grass, L_ENTITY), otherLayer(3, grass, L_DEBUG);
    Queue(a, &xs[0], 1);
    Queue(otherTexture, &xs[1], 1);
    Queue(sameAsA, &xs[2], 1);
    Queue(otherKind, &xs[3], 1);
    Queue(otherLayer, &xs[4], 1);
    Batch();
    // a and sameAsA in one primitive; the others each their own.
    EXPECT_EQ(Counts(L_ENTITY), (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(Counts(L_DEBUG), (std::vector<int>{1}));
    EXPECT_EQ(a.starts, 1);
    EXPECT_EQ(sameAsA.starts, 0);
}

TEST_F(SpriteBatch, ManyTexturesGroupInTheOrderOfTheirFirstItemsEachFrame)
{
    // More groups than the lookup first has room for, their items
    // interleaved; the next frame meets them in the other order.
    std::vector<std::unique_ptr<eMarks>> marks;
    for (int t = 0; t < 100; ++t)
        marks.push_back(std::make_unique<eMarks>(3, Textured(), L_ENTITY));
    const float x = 1;
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        ClearLayers();
        for (int round = 0; round < 3; ++round)
            for (size_t t = 0; t < marks.size(); ++t)
                Queue(*marks[reversed ? marks.size() - 1 - t : t], &x, 1);
        Batch();
        EXPECT_EQ(Counts(L_ENTITY), std::vector<int>(marks.size(), 3));
        const auto& queue = LayerQueue(L_ENTITY);
        ASSERT_EQ(queue.size(), marks.size());
        for (size_t t = 0; t < marks.size(); ++t)
            EXPECT_EQ(queue[t]->GetMaterial(), marks[reversed ? marks.size() - 1 - t : t]->sprite->Material()) << t;
        Op("sprite.mesh").Process();
    }
}

// Hands each of its items on to another batch as it writes it.
class eEcho : public eMarks {
public:
    eEcho(int kind, eSprite* sprite, const eLayerId& layer, const eBatch& to) : eMarks(kind, sprite, layer), to_(to) {}
    void Add(const void* item) const override
    {
        eMarks::Add(item);
        AddBatching(&to_, item);
    }

private:
    const eBatch& to_;
};

TEST_F(SpriteBatch, ItemsAddedWhileTheBatchingWritesWaitForTheNextFrame)
{
    context_.Add(L_DEBUG, OP_NONE);
    eMarks second(4, Textured(), L_DEBUG);
    eEcho first(3, Textured(), L_DEBUG, second);
    const float xs[] = {1, 2, 3};
    Queue(first, xs, 3);
    context_.Push();
    Batch();
    EXPECT_EQ(first.starts, 1);
    EXPECT_EQ(second.starts, 0);
    Batch();
    eContext::Pop();
    EXPECT_EQ(first.starts, 1);
    EXPECT_EQ(second.starts, 1);
}

TEST_F(SpriteBatch, WithoutABatchingToTakeThemItemsAreDropped)
{
    eMarks marks(3, Textured(), L_ENTITY);
    const float x = 1;
    AddBatching(&marks, &x);  // no context
    Op("sprite.batching").Disable(true);
    Queue(marks, &x, 1);
    Op("sprite.batching").Disable(false);
    eContext bare;
    bare.Push();
    xTest::eConsoleCapture capture;
    AddBatching(&marks, &x);  // no batching, no warning
    eContext::Pop();
    EXPECT_EQ(capture.Text(), "");
    Batch();
    EXPECT_TRUE(LayerQueue(L_ENTITY).empty());
}

TEST_F(SpriteBatch, ACollectionKeepsOneEntryASpriteAndPaintsOnTheDialogLayer)
{
    // Cameras that change nothing: the anchor is the screen point.
    const eCamera saved = *cameraPerspective;
    const eCamera savedParallel = *cameraParallel;
    cameraPerspective->SetXform(Matrix44::ID);
    cameraParallel->SetXform(Matrix44::ID);
    eSprite* a = Textured();
    eSprite* b = Textured();
    int key = 0;
    CollectionInsert(&key, a, Vec3(1, 2, 0));
    CollectionInsert(&key, b, Vec3(5, 5, 0));
    CollectionInsert(&key, a, Vec3(3, 4, 0));  // moves it
    CollectionsPaint();
    const auto& queue = LayerQueue(L_DIALOG);
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0]->transform.Position(), Vec3(3, 4, 0));
    EXPECT_EQ(queue[0]->GetMaterial(), a->Material());
    EXPECT_EQ(queue[1]->GetMaterial(), b->Material());
    ClearLayers();
    CollectionRemove(&key, a);
    CollectionRemove(&key, a);  // not there any more
    CollectionsPaint();
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0]->GetMaterial(), b->Material());
    CollectionRemove(&key, b);
    *cameraPerspective = saved;
    *cameraParallel = savedParallel;
}

}  // namespace
