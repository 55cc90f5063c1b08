// Sprites on the recorder: N sprites of T textures (N 1k, 10k, 16k; T 1,
// 8, 64) through "sprite.batching", each item writing the four vertices of
// its sprite's quad moved to its point, one frame a quant with the pool's
// frame end, beside a floor that writes the same four 36-byte vertices per
// sprite into one array (target: at most 2.5 times the floor); the same
// sprites drawn one by one through eSprite::Draw (reported); and the
// chunks' own work alone, each batch's Start and End with no item written,
// beside the same floor (reported: the share of the ratio that 1k sprites
// over 64 textures spend on their 64 primitives).
#include <benchmark/benchmark.h>

#include <vector>

#include "quant_beside_floor.h"
#include "render/context/context.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_batch.h"
#include "render/sprite/sprite_mesh.h"

namespace {

using namespace xRender;
using namespace xRender::xSprite;

// One batch per texture: an item is a point; its vertices are the
// sprite's quad moved there.
class ePoints : public xSprite::eBatch {
public:
    explicit ePoints(eSprite* sprite) : eBatch(0, sprite, L_ENTITY) { sprite->UpdateVertices(quad_, nullptr); }
    void Add(const void* item) const override
    {
        const Vec3& at = *static_cast<const Vec3*>(item);
        // Held locally: the colour bytes written could alias the buffer.
        eVertex* const out = buffer;
        for (int i = 0; i < 4; ++i) {
            out[i] = quad_[i];
            out[i].position += at;
        }
        eBatch::Add(item);
    }
    const eVertex* Quad() const { return quad_; }

private:
    eVertex quad_[4];
};

struct eScene {
    eScene(int sprites, int textures)
    {
        context.Add(eOperationId("sprite.batching"), OP_NONE);
        context.Add(eOperationId("sprite.mesh"), OP_NONE);
        for (int t = 0; t < textures; ++t) {
            auto* sprite = new eSprite;
            sprite->Create({16, 16}, eFormat{{ST_MANAGED_TEXTURE, SF_ALPHA}, 0});
            sprite->Axis({8, 8});
            batches.emplace_back(new ePoints(sprite));
        }
        for (int i = 0; i < sprites; ++i)
            points.emplace_back(float(i % 200), float(i / 200), 0);
    }
    ~eScene()
    {
        ClearLayers();
        MeshRelease();
        for (ePoints* batch : batches)
            delete batch;
    }
    const ePoints& BatchOf(size_t i) const { return *batches[i % batches.size()]; }
    // The primitives of the frame before are let go, untimed.
    void Prepare() { ClearLayers(); }

    eHeadlessDevice device;
    eContext context;
    std::vector<ePoints*> batches;
    std::vector<Vec3> points;
};

// A frame: every point handed to its texture's batch, the batching written,
// the pool's frame ended.
struct eBatchedFrame : eScene {
    using eScene::eScene;
    void Quant()
    {
        context.Push();
        for (size_t i = 0; i < points.size(); ++i)
            AddBatching(&BatchOf(i), &points[i]);
        eContext::Pop();
        context.Operation(eOperationId("sprite.batching"))->Process();
        context.Operation(eOperationId("sprite.mesh"))->Process();
    }
};

// A frame: every sprite drawn on its own at its point.
struct eDrawnFrame : eScene {
    using eScene::eScene;
    void Quant()
    {
        for (size_t i = 0; i < points.size(); ++i)
            BatchOf(i).sprite->Draw(L_ENTITY, points[i]);
        context.Operation(eOperationId("sprite.mesh"))->Process();
    }
};

// A frame of the chunks alone: each batch takes its share of the sprites
// in one Start and closes it with End, no item written.
struct eChunkFrame : eScene {
    using eScene::eScene;
    void Quant()
    {
        const int each = int(points.size() / batches.size());
        for (const ePoints* batch : batches)
            if (batch->Start(each) > 0)
                batch->End();
        context.Operation(eOperationId("sprite.mesh"))->Process();
    }
};

// The floor: the same four vertices a sprite written into one array.
struct eFloor {
    eFloor(const eScene& scene) : scene(scene), out(scene.points.size() * 4) {}
    void Quant()
    {
        eVertex* at = out.data();
        for (size_t i = 0; i < scene.points.size(); ++i, at += 4) {
            const eVertex* quad = scene.BatchOf(i).Quad();
            for (int k = 0; k < 4; ++k) {
                at[k] = quad[k];
                at[k].position += scene.points[i];
            }
        }
        benchmark::DoNotOptimize(out.data());
    }
    const eScene& scene;
    std::vector<eVertex> out;
};

template <class Frame>
void SpritesBesideFloor(benchmark::State& state)
{
    Frame frame(int(state.range(0)), int(state.range(1)));
    eFloor floor(frame);
    xBench::QuantBesideFloor(state, frame, floor, int(state.range(0)), "sprite");
}

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int sprites : {1000, 10000, 16000})
        for (int textures : {1, 8, 64})
            b->Args({sprites, textures});
}

void SpriteBatching(benchmark::State& state) { SpritesBesideFloor<eBatchedFrame>(state); }
void SpriteDraw(benchmark::State& state) { SpritesBesideFloor<eDrawnFrame>(state); }

void SpriteChunks(benchmark::State& state) { SpritesBesideFloor<eChunkFrame>(state); }

BENCHMARK(SpriteBatching)->Apply(Sizes);
BENCHMARK(SpriteDraw)->Apply(Sizes);
BENCHMARK(SpriteChunks)->Args({1000, 64})->Args({1000, 8});

// ---- The FX animator's Update of 10k sprites with 1 to 6 functionals:
// measured beside these in render_sprite_fx.cpp.

}  // namespace
