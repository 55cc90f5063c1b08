// What sprites draw at random (FX seeds, frame-timer spreads) comes from the
// render generator, and an FX animator's own spreads from the sprite's
// seed: the game's synchronised sequence is never touched, even when it is
// the one in force.
#include <gtest/gtest.h>

#include "io/sdl_iterator.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "render/context/render_random.h"
#include "render/device/render_device.h"
#include "render/sprite/sprite.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;
using namespace xRender::xSprite;

// The game's generator in force, as inside a quant, for the test's length.
struct eInsideQuant {
    eInsideQuant() : previous(xRnd::randomizer), time(eQuantImpl::current) { xRnd::randomizer = &xRnd::synced; }
    ~eInsideQuant()
    {
        xRnd::randomizer = previous;
        eQuantImpl::current = time;
    }
    xRnd::eRandomizer* previous;
    uint32_t time;
};

eSprite* Read(const string& description)
{
    xTest::eTextReader text("{sprite " + description + "}");
    eSprite* sprite = nullptr;
    for (auto it = text.reader.begin(); it != text.reader.end(); ++it)
        if (it.IsKey("sprite"))
            sprite = Load(text.reader, eSprite::F_NO_TEXTURES);
    return sprite;
}

TEST(SpriteRandom, SpritesDrawForThePictureAndNeverFromTheGame)
{
    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice device;
    const eInsideQuant quant;
    eQuantImpl::current = 20000;
    const uint32_t synced = xRnd::synced.count;
    const uint32_t drawn = renderRandom.count;

    // The animator's first entry draws the seed; a reset draws another.
    eSprite* sprite = Read("\"$\\Sparks\\Fire\" {timer {mode loop} {duration 1 "
                           "0.5}} {scale {linear {min 1 0.5} {max 2}}}");
    ASSERT_NE(sprite->FXAnimator(), nullptr);
    sprite->ApplyAnimation(eAnimation::RESET | eAnimation::START);
    // The spreads of the animator (timer and scale) repeat for one seed.
    eVertex first[4], second[4];
    eQuantImpl::current = 20300;
    sprite->UpdateVertices(first, nullptr);
    sprite->UpdateVertices(second, nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(first[i].position, second[i].position) << i;
    // An instance draws its own seed; a frame timer's spread draws too.
    auto* instance = static_cast<eSprite*>(sprite->GetInstance(1));
    sprite->Timer().Setup(eTimer::LOOP, 1, 0.5f);
    int index = -1;
    eTimer::currentTime = eTick{20300};
    EXPECT_TRUE(sprite->GetFrameIndex(index, eTick{20000}));

    EXPECT_EQ(xRnd::synced.count, synced);
    EXPECT_EQ(renderRandom.count - drawn, 4u);
    EXPECT_EQ(xRnd::randomizer, &xRnd::synced);
    ReleaseReference(instance);
    ReleaseReference(sprite);
}

}  // namespace
