// The FX animator: Update of 10,000 sprites a frame, each under its own
// seed as sprites draw them, with animators of 1 to 6 functionals (curves
// of visibility, turn, scale, shift, light and a spread shift). Reported
// in ns per sprite; beside it the same sprites' vertices rebuilt through
// the sprite (UpdateVertices: animator, quad and corners).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "loombase/randomizer.h"
#include "render/device/render_device.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_animator.h"

namespace {

using namespace xRender::xSprite;

constexpr int kSprites = 10000;

// The animator of the first count functionals, none of them constant.
eFXAnimator* MakeAnimator(int count)
{
    // One row of the table below; spread widens only min, as max and pow are always given a spread
    // of 0.
    struct eCurve {
        int channel;
        eFunctional::eKind kind;
        float min, max, pow, spread;
    };
    // Order matters: a count of n takes the first n rows, so each step up adds one functional to
    // the same set. Only the last row has a nonzero spread, so it enters at count 6 alone.
    static constexpr eCurve kCurves[] = {
        {FX_VISIBILITY, eFunctional::LINEAR, 0, 255, 0, 0}, {FX_TURN, eFunctional::LINEAR, 0, 6.28f, 0, 0},
        {FX_SCALE, eFunctional::PEAK, 0.5f, 1.5f, 0, 0},    {FX_SHIFTX, eFunctional::NPOWER, 0, 10, 2, 0},
        {FX_LIGHT, eFunctional::LINEAR, 0.2f, 1, 0, 0},     {FX_SHIFTY, eFunctional::LINEAR, -5, 5, 0, 1},
    };
    // The caller ends up holding the animator and lets it go with ReleaseReference.
    auto* animator = new eFXAnimator;
    animator->Timer().Setup(eTimer::LOOP, 2, 0);
    for (int i = 0; i < count; ++i) {
        const eCurve& c = kCurves[i];
        eFunctional f;
        f.channel = c.channel;
        f.kind = c.kind;
        f.min = eRandomParameter(c.min, c.spread);
        f.max = eRandomParameter(c.max, 0);
        f.pow = eRandomParameter(c.pow, 0);
        animator->AddFunctional(f, false);
    }
    return animator;
}

void BM_FXAnimatorUpdate(benchmark::State& state)
{
    eFXAnimator* animator = MakeAnimator(int(state.range(0)));
    struct eEntry {
        uint32_t seed;
        eTick start;
    };
    std::vector<eEntry> sprites;
    // The unsigned product wraps modulo 2^32, and the odd multiplier keeps all 10,000 seeds
    // distinct. Starts run from 0 down to -1999, five sprites to each value, so a frame samples
    // the curves at many phases.
    for (int i = 0; i < kSprites; ++i)
        sprites.push_back({uint32_t(i) * 2654435761u, eTick{-(i % 2000)}});
    int32_t now = 0;
    for (auto _ : state) {
        // The clock moves 16 on before each frame, so the first frame is at 16 and no two
        // successive frames repeat a time.
        eTimer::currentTime = eTick{now += 16};
        for (const eEntry& sprite : sprites) {
            // Named so that it lives through the Update below; a temporary would be gone before
            // the call.
            const xRnd::eSeeded random(sprite.seed);
            Matrix34 placed;
            Matrix34* moved = &placed;
            eRGBAColor color;
            benchmark::DoNotOptimize(animator->Update(moved, color, sprite.start, nullptr));
            benchmark::DoNotOptimize(color);
            benchmark::DoNotOptimize(placed);
        }
    }
    // Rate and invert together give seconds per sprite: 1,000 iterations in 0.5 s are 10,000,000
    // sprites, so 5e-8, printed as 50n.
    state.counters["ns_per_sprite"] = benchmark::Counter(double(state.iterations()) * kSprites,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ReleaseReference(animator);
}
// The upper bound is the row count of kCurves; a larger argument would read past the table.
BENCHMARK(BM_FXAnimatorUpdate)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

void BM_FXSpriteVertices(benchmark::State& state)
{
    // Declared first, so it is destroyed after the sprites are released.
    const xRender::eHeadlessDevice device;
    eFXAnimator* animator = MakeAnimator(int(state.range(0)));
    std::vector<eSprite*> sprites;
    for (int i = 0; i < kSprites; ++i) {
        auto* sprite = new eSprite;
        sprite->Create({32, 32}, eFormat{{xRender::ST_MANAGED_TEXTURE, xRender::SF_ALPHA}, eSprite::F_VERTEX_COLOR});
        // All sprites share the one animator.
        sprite->FXAnimator(animator);
        sprite->ApplyAnimation(eAnimation::RESET | eAnimation::START);
        sprites.push_back(sprite);
    }
    // Each sprite overwrites the same four vertices, so no growing output buffer enters the time.
    eVertex out[4];
    for (auto _ : state) {
        for (eSprite* sprite : sprites) {
            sprite->UpdateVertices(out, nullptr);
            benchmark::DoNotOptimize(out);
        }
    }
    state.counters["ns_per_sprite"] = benchmark::Counter(double(state.iterations()) * kSprites,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    for (eSprite* sprite : sprites)
        ReleaseReference(sprite);
    ReleaseReference(animator);
}
BENCHMARK(BM_FXSpriteVertices)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

}  // namespace
