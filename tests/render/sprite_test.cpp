// Sprites: creation from sizes, material files and descriptions, shared
// references, the quad's corners and texture coordinates, the animation
// times, and drawing through the sprite mesh pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/set.h"
#include "io/repository.h"
#include "io/sdl_iterator.h"
#include "loombase/quant.h"
#include "render/bitmap/bitmap.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/context/render_queue.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_mesh.h"
#include "render/sprite/target.h"
#include "render/surface/surface.h"
#include "render/surface/surface_iterator.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;
using namespace xRender::xSprite;

// A headless device, the quant clock at a known time, and an empty pool
// afterwards.
class Sprite : public ::testing::Test {
protected:
    // The old clock value is saved in the initializer list, before the body overwrites the static.
    // Tests then move time by adding milliseconds to the clock, so += 500 means half a second
    // after 50000.
    Sprite() : saved_(eQuantImpl::current) { eQuantImpl::current = 50000; }
    ~Sprite() override
    {
        // The queues are emptied before the pool is released, because queued primitives refer to
        // vertex and face ranges of the pool's mesh. This body runs before the members are
        // destroyed, so the headless device still exists for both calls.
        ClearLayers();
        MeshRelease();
        eQuantImpl::current = saved_;
    }

    // A sprite read from the description after the key "sprite".
    static eSprite* Read(const string& description, uint16_t flags)
    {
        // The wrapping makes the description the value of one key: "{turn 45}" is parsed as
        // "{sprite {turn 45}}".
        xTest::eTextReader text("{sprite " + description + "}");
        eSprite* sprite = nullptr;
        // Load reads on from the same reader that the loop walks, so it has to be called while the
        // iterator stands on the key. Without a match the result stays null. The caller releases
        // the returned reference.
        for (auto it = text.reader.begin(); it != text.reader.end(); ++it)
            if (it.IsKey("sprite"))
                sprite = Load(text.reader, flags);
        return sprite;
    }
    // A sprite on a new surface of the size.
    static eSprite* OfSize(int w, int h, uint16_t flags)
    {
        // The new sprite's first reference goes to the caller, which gives it back with
        // ReleaseReference.
        auto* sprite = new eSprite;
        sprite->Create({w, h}, eFormat{{ST_MANAGED_TEXTURE, SF_ALPHA}, flags});
        return sprite;
    }
    // Without a transform the corners come out in the sprite's own space, measured from its axis.
    static void Corners(eSprite& sprite, eVertex* out) { sprite.UpdateVertices(out, nullptr); }

    // Members are built in this order and destroyed in reverse, so the guard is in place for the
    // whole life of the device.
    xTest::eThrowingHandlerGuard guard_;
    eHeadlessDevice device_;

private:
    // The clock value from before the test, put back by the destructor because the clock is shared
    // by the whole process.
    uint32_t saved_;
};

TEST_F(Sprite, ASizedSpriteShowsItsWholeSurfaceAroundItsAxis)
{
    eSprite* sprite = OfSize(32, 32, 0);
    ASSERT_NE(sprite->Surface(), nullptr);
    EXPECT_EQ(sprite->Frame(), (eRect{0, 0, 32, 32}));
    EXPECT_EQ(sprite->ClipRect(), sprite->Frame());
    EXPECT_EQ(sprite->FrameIndex(), 0);
    EXPECT_EQ(sprite->Material()->GeometryType(), GT_SPRITE);
    EXPECT_EQ(sprite->Material()->BlendMode(), xMaterial::TEST);
    EXPECT_FALSE(sprite->IsBlended());
    // With the axis at 16 the 32-pixel frame runs from 0 - 16 = -16 to 32 - 16 = 16 both ways. The
    // texture coordinates do not depend on the axis: the far corner is 32 / 32 = 1.
    sprite->Axis({16, 16});
    eVertex v[4];
    Corners(*sprite, v);
    EXPECT_EQ(v[0].position, Vec3(-16, -16, 0));  // top-left
    EXPECT_EQ(v[1].position, Vec3(-16, 16, 0));   // bottom-left
    EXPECT_EQ(v[2].position, Vec3(16, -16, 0));   // top-right
    EXPECT_EQ(v[3].position, Vec3(16, 16, 0));
    EXPECT_EQ(v[3].s, 1);
    EXPECT_EQ(v[3].t, 1);
    EXPECT_EQ(v[0].normal, Vec3(0, 0, 1));
    EXPECT_EQ(v[0].color, xColors::WHITE);
    ReleaseReference(sprite);
}

TEST_F(Sprite, ASizeOfNoPixelsIsRefused)
{
    eSprite sprite;
    // Finding the prefix at position 0 is a "starts with" check, so the rest of the message may
    // vary.
    EXPECT_EQ(xTest::ErrorTextOf([&] { sprite.Create({0, 4}, eFormat{{ST_MANAGED_TEXTURE, SF_ALPHA}, 0}); })
                  .rfind("Invalid surface size", 0),
              0u);
    // The refused call leaves the sprite without a surface, and the same object can still be
    // created properly afterwards.
    EXPECT_EQ(sprite.Surface(), nullptr);
    // A vertex-colour sprite makes no surface and takes any size.
    sprite.Create({3, 2}, eFormat{{ST_IMAGE, 1}, eSprite::F_VERTEX_COLOR});
    EXPECT_EQ(sprite.Frame(), (eRect{0, 0, 3, 2}));
}

TEST_F(Sprite, FlagsShapeTheQuad)
{
    // The right half cut by the clip rectangle stays where it was.
    eSprite* cut = OfSize(32, 32, 0);
    cut->Axis({16, 16});
    // The corners are still measured from the axis of the full frame: the left edge is 16 - 16 = 0
    // and the right edge 32 - 16 = 16. The left texture coordinate is 16 / 32 = 0.5.
    cut->ClipRect(eRect{16, 0, 32, 32});
    eVertex v[4];
    Corners(*cut, v);
    EXPECT_EQ(v[0].position, Vec3(0, -16, 0));
    EXPECT_EQ(v[3].position, Vec3(16, 16, 0));
    EXPECT_FLOAT_EQ(v[0].s, 0.5f);
    ReleaseReference(cut);

    // 20 pixels to the world unit.
    eSprite* world = OfSize(40, 40, eSprite::F_WORLD);
    Corners(*world, v);
    // 40 pixels / 20 = 2 units. Comparing the width instead of a corner keeps the check
    // independent of the axis.
    EXPECT_FLOAT_EQ(v[3].position.x - v[0].position.x, 2);
    ReleaseReference(world);

    // Half a texel inwards.
    eSprite* texel = OfSize(64, 64, eSprite::F_HALF_TEXEL);
    Corners(*texel, v);
    EXPECT_FLOAT_EQ(v[0].s, 0.5f / 64);
    EXPECT_FLOAT_EQ(v[3].t, 1 - 0.5f / 64);
    ReleaseReference(texel);

    // Half a pixel up and left without an extra transform only.
    eSprite* pixel = OfSize(8, 8, eSprite::F_HALF_PIXEL);
    Corners(*pixel, v);
    // No axis was set, so this corner would be at (0, 0) without the flag, and the half pixel is
    // all that is left.
    EXPECT_EQ(v[0].position, Vec3(-0.5f, -0.5f, 0));
    Matrix34 moved = Matrix34::ID;
    moved.Position() = Vec3(1, 2, 3);
    // The same corner at (0, 0) moved by (1, 2, 3) gives exactly (1, 2, 3), so no half pixel was
    // taken off.
    pixel->UpdateVertices(v, &moved);
    EXPECT_EQ(v[0].position, Vec3(1, 2, 3));
    ReleaseReference(pixel);
}

TEST_F(Sprite, OnlyChangesInvalidateTheVertices)
{
    eSprite* sprite = OfSize(16, 16, 0);
    eVertex v[4];
    // The first call builds the vertices. Without it there would be nothing valid for the setters
    // below to keep or to spoil.
    Corners(*sprite, v);
    ASSERT_TRUE(sprite->VerticesValid());
    // Each of these three setters is given the value the sprite already holds, which must not cost
    // a rebuild.
    sprite->Axis({0, 0});
    sprite->ClipRect(sprite->Frame());
    sprite->FrameIndex(0);
    EXPECT_TRUE(sprite->VerticesValid());
    // A highlight lives in the stored vertices until the next rebuild.
    sprite->Highlight(xColors::RED);
    Corners(*sprite, v);
    EXPECT_EQ(v[2].color, xColors::RED);
    sprite->Visibility(100);
    EXPECT_EQ(sprite->Visibility(), 100);
    // This value differs from the held (0, 0), so it marks the vertices invalid. The rebuild in
    // the next Corners call starts from the sprite's own colour and the red is gone.
    sprite->Axis({8, 8});
    EXPECT_FALSE(sprite->VerticesValid());
    Corners(*sprite, v);
    EXPECT_EQ(v[2].color, xColors::WHITE);
    ReleaseReference(sprite);
}

TEST_F(Sprite, BlockParamScalesAndTurnsTheStoredQuad)
{
    // A 2 x 2 sprite centred on its axis has its bottom-right corner at (1, 1). Scaled by 2 that
    // is (2, 2), and the quarter turn takes (x, y) to (-y, x), which gives (-2, 2).
    eSprite* sprite = OfSize(2, 2, 0);
    sprite->CenterAxis();
    eVertex v[4];
    Corners(*sprite, v);
    // The quad was built by the Corners call above, and both parameters work on it one after the
    // other, so their effects add up in the next read.
    sprite->BlockParam(FX_SCALE, 2);
    sprite->BlockParam(FX_TURN, 90);
    Corners(*sprite, v);
    EXPECT_NEAR(v[3].position.x, -2, 1e-5f);  // (2, 2) a quarter turn on
    EXPECT_NEAR(v[3].position.y, 2, 1e-5f);
    // A channel this call does not handle raises an error instead of being ignored, and the quad
    // from the two earlier calls must survive it.
    EXPECT_EQ(xTest::ErrorTextOf([&] { sprite->BlockParam(FX_SHIFTX, 1); })
                  .rfind("BlockParam for required channel not implemented", 0),
              0u);
    Corners(*sprite, v);
    EXPECT_NEAR(v[3].position.x, -2, 1e-5f);  // unchanged
    ReleaseReference(sprite);
}

TEST_F(Sprite, ColorFillIsAVertexColourSpriteWithoutSurface)
{
    eSprite* fill = CreateColorFill();
    EXPECT_EQ(fill->Flags(), 0x1112);
    EXPECT_EQ(fill->Surface(), nullptr);
    EXPECT_EQ(fill->Frame(), (eRect{0, 0, 1, 1}));
    EXPECT_STREQ(fill->Material()->IR_Info().name, "vertex_color");
    EXPECT_TRUE(fill->IsBlended());
    ReleaseReference(fill);
}

TEST_F(Sprite, InstancesAndCopiesHoldWhatTheyShare)
{
    // The scale block is what gives the sprite an animator; no bitmap is needed for the counting
    // below.
    eSprite* sprite = Read("{scale {linear {min 1} {max 2}}}", 0);
    ASSERT_NE(sprite, nullptr);
    eFXAnimator* animator = sprite->FXAnimator();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(sprite->FXAnimation().Enabled());
    EXPECT_EQ(animator->ReferenceCount(), 1);  // the sprite is its one holder

    // Key 0 shares the sprite itself, key 1 makes an instance.
    auto* same = static_cast<eSprite*>(sprite->GetInstance(0));
    // The same pointer comes back with one more reference, so this result has to be released like
    // a new instance would be.
    EXPECT_EQ(same, sprite);
    EXPECT_EQ(sprite->ReferenceCount(), 2);
    ReleaseReference(same);
    auto* instance = static_cast<eSprite*>(sprite->GetInstance(1));
    ASSERT_NE(instance, sprite);
    // The instance holds the template's animator itself, not a duplicate, which is why the count
    // rises to 2.
    EXPECT_EQ(instance->FXAnimator(), animator);
    EXPECT_EQ(animator->ReferenceCount(), 2);
    {
        // The copy is the third holder, after the template and the instance.
        eSprite copy(*instance);
        EXPECT_EQ(animator->ReferenceCount(), 3);
        // Assignment gives up the reference the copy held and takes one from the source. Both are
        // to the same animator, so the count stays at 3; a missing release would show as 4 and a
        // missing hold as 2.
        copy = *sprite;
        EXPECT_EQ(animator->ReferenceCount(), 3);
    }
    // The template goes first; what the instance uses stays alive.
    ReleaseReference(sprite);
    EXPECT_EQ(instance->FXAnimator(), animator);
    eVertex v[4];
    // The rebuild really uses the shared animator. Had the template been its one owner, this would
    // read freed memory.
    instance->UpdateVertices(v, nullptr);
    ReleaseReference(instance);
}

TEST_F(Sprite, ADescriptionNamesItsBitmapAndItsAnimator)
{
    // The pushed path stands in for the "$" of the name. With the backslashes turned and the
    // letters lowered, "$\Sparks\Fire" becomes "/texture/fx/sparks/fire".
    xRender::xBitmap::PushDefaultPath("/texture/fx/");
    eSprite* sprite = Read("\"$\\Sparks\\Fire\" {timer {mode loop} {duration 1.5}} {light 0.5}", 0x608);
    // The path is popped before the first assertion, so a failure that leaves the test early does
    // not leave it in force for later tests.
    xRender::xBitmap::PopDefaultPath("/texture/fx/");
    ASSERT_NE(sprite, nullptr);
    // The no-textures bit is not kept.
    EXPECT_EQ(sprite->Flags() & 0x7FFF, 0x600);
    ASSERT_NE(sprite->Material()->Bitmap(0), nullptr);
    EXPECT_EQ(sprite->Material()->Bitmap(0)->Name(), "/texture/fx/sparks/fire");
    ASSERT_NE(sprite->FXAnimator(), nullptr);
    EXPECT_FLOAT_EQ(sprite->FXAnimator()->Timer().LongestPass(), 1.5f);
    EXPECT_EQ(sprite->FrameCount(), 1);
    EXPECT_EQ(sprite->Origin(), "no origin");
    ReleaseReference(sprite);

    // A material block replaces the bitmap's.
    eSprite* colored = Read("{material vertex_color}", 0x608);
    ASSERT_NE(colored->Material(), nullptr);
    EXPECT_STREQ(colored->Material()->IR_Info().name, "vertex_color");
    EXPECT_EQ(colored->Flags() & 0x7FFF, 0x600);
    ReleaseReference(colored);
}

TEST_F(Sprite, MaterialFilesNameTheirClass)
{
    TempFolder temp;
    // The repository is global, so mounts left by another test could otherwise answer for the
    // names used here.
    xIo::xRepository::Clear();
    WriteFileBytes(temp / "gate.mtl", "{vertex_color}\n");
    WriteFileBytes(temp / "sky.mtl", "{sky}\n");
    xIo::xRepository::Mount(xIo::eFileName(temp / "gate.mtl"), "/icons/gate.mtl", 0);
    // Mounted with capitals, this file is reported below as "/icons/sky.mtl": resource names are
    // folded to lower case, and the lookup relies on it.
    xIo::xRepository::Mount(xIo::eFileName(temp / "sky.mtl"), "/icons/Sky.MTL", 0);
    // The parameters components give their icons.
    const eFormat icon{{ST_MANAGED_TEXTURE, 321}, 20};
    auto* sprite = new eSprite;
    // The .mtl name is read as a material file, while a name such as "/texture/a" is taken as a
    // bitmap. The format's second part, 20, ends up as the sprite's flags.
    sprite->Create(xIo::eResourceName("/icons/gate.mtl"), icon);
    EXPECT_STREQ(sprite->Material()->IR_Info().name, "vertex_color");
    EXPECT_EQ(sprite->Material()->GeometryType(), GT_SPRITE);
    EXPECT_EQ(sprite->Flags() & 0x7FFF, 20);
    EXPECT_EQ(sprite->FrameIndex(), 0);
    ReleaseReference(sprite);

    // A damaged or missing material file is reported with its name and the
    // sprite shows the checker a missing bitmap gets; a file cut short
    // fails at its end, after the material was read: that material goes.
    WriteFileBytes(temp / "cut.mtl", "{simple");
    xIo::xRepository::Mount(xIo::eFileName(temp / "cut.mtl"), "/icons/Cut.mtl", 0);
    // The expected reports include their trailing name and number pairs, such as (sprite, 540).
    // When those numbers change, the texts here have to follow.
    const struct {
        const char* name;
        const char* report;
    } damaged[] = {
        {"/icons/Sky.MTL", "\"/icons/sky.mtl\", 1: Unknown material \"sky\" (material, 41) (sprite, 540)"},
        {"/icons/none.mtl", "/icons/none.mtl: File not found - /icons/none.mtl (repository, 386) (sprite, 540)"},
        {"/icons/cut.mtl", "\"/icons/cut.mtl\", 1: SDL: block terminator expected (sdl_reader, 678) (sprite, 540)"},
    };
    for (const auto& c : damaged) {
        // A fresh capture for each case keeps an earlier report from satisfying a later check.
        xTest::eConsoleCapture capture;
        eSprite failed;
        // The call returns normally even though the file cannot be used: the failure goes to the
        // console, and the sprite is left with a material it can be drawn with.
        failed.Create(xIo::eResourceName(c.name), icon);
        ASSERT_NE(failed.Material(), nullptr) << c.name;
        EXPECT_STREQ(failed.Material()->IR_Info().name, "simple") << c.name;
        EXPECT_TRUE(failed.Material()->Bitmap(0)->Flags() & xBitmap::eBitmap::kChecker) << c.name;
        const std::string text = capture.Text();
        EXPECT_NE(text.find(c.report), std::string::npos) << c.name << ": " << text;
    }
    // The mounts point into the temporary folder, so they are dropped before it goes out of scope.
    xIo::xRepository::Clear();
}

TEST_F(Sprite, ABitmapSpriteBlendsForTheBlendingFormat)
{
    auto* tested = new eSprite;
    // Both sprites use the same bitmap name and differ in the format alone, so the blend mode can
    // come from nothing else.
    tested->Create(xIo::eResourceName("/texture/a"), eFormat{{ST_MANAGED_TEXTURE, 1}, 0});
    EXPECT_EQ(tested->Material()->BlendMode(), xMaterial::TEST);
    auto* blended = new eSprite;
    blended->Create(xIo::eResourceName("/texture/a"), eFormat{{ST_MANAGED_TEXTURE, 0x141}, 0});
    EXPECT_EQ(blended->Material()->BlendMode(), xMaterial::BLEND);
    ReleaseReference(tested);
    ReleaseReference(blended);
}

TEST_F(Sprite, AnimationTimesComeFromTheAnimatorsTimer)
{
    eSprite still;
    float delay = -1, length = -1;
    // Without an animator the call returns false, and the two outputs are not to be used.
    EXPECT_FALSE(still.AnimationTimes(delay, length));

    eSprite* sprite = Read("{timer {duration 1.5}} {scale {linear {min 1} {max 2}}}", 0);
    // The reset and start put the beginning of the run at the current clock, 50000. The delay is
    // that start minus the present in seconds, so it is 0 now and negative once the run is under
    // way.
    sprite->ApplyAnimation(eAnimation::RESET | eAnimation::START);
    ASSERT_TRUE(sprite->AnimationTimes(delay, length));
    EXPECT_FLOAT_EQ(delay, 0);
    EXPECT_FLOAT_EQ(length, 1.5f);
    // Half a second in, the pass began half a second ago.
    eQuantImpl::current += 500;
    ASSERT_TRUE(sprite->AnimationTimes(delay, length));
    EXPECT_FLOAT_EQ(delay, -0.5f);
    // Stopped for a while, it goes on from where it stopped.
    sprite->ApplyAnimation(eAnimation::STOP);
    eQuantImpl::current += 3000;
    // While stopped, the delay is counted to the moment of the stop: 50000 - 50500 = -500 ms,
    // although the clock already stands at 53500.
    ASSERT_TRUE(sprite->AnimationTimes(delay, length));
    EXPECT_FLOAT_EQ(delay, -0.5f);
    ReleaseReference(sprite);

    // Ping-pong with a spread: there and back at the longest.
    eSprite* pingpong = Read("{timer {mode pingpong} {duration 1 0.25}} {turn 45}", 0);
    ASSERT_TRUE(pingpong->AnimationTimes(delay, length));
    // The longest single way is 1 + 0.25 = 1.25 seconds, and there and back makes 2.5.
    EXPECT_FLOAT_EQ(length, 2.5f);
    ReleaseReference(pingpong);

    // An animator without a period has no time.
    eSprite* timeless = Read("{turn 45}", 0);
    // The animator exists here, but without a duration there is no length to report, so the answer
    // is the same as for a sprite that has none.
    EXPECT_FALSE(timeless->AnimationTimes(delay, length));
    ReleaseReference(timeless);
}

TEST_F(Sprite, AnExpiredFxAnimationStopsAtItsNextRebuild)
{
    eSprite* sprite = Read("{timer {duration 1}} {scale {linear {min 1} {max 3}}}", 0);
    sprite->ApplyAnimation(eAnimation::RESET | eAnimation::START);
    EXPECT_TRUE(sprite->Animating());
    eQuantImpl::current += 500;
    eVertex v[4];
    sprite->UpdateVertices(v, nullptr);
    EXPECT_TRUE(sprite->Animating());
    EXPECT_FALSE(sprite->FXAnimator()->Constant());
    // 500 + 600 = 1100 ms is past the one-second duration.
    eQuantImpl::current += 600;
    // The end is noticed inside this call, so a sprite that is not updated can still count as
    // animating after its time has run out.
    sprite->UpdateVertices(v, nullptr);
    EXPECT_FALSE(sprite->Animating());
    ReleaseReference(sprite);
}

TEST_F(Sprite, TheSameSeedGivesTheSameDraws)
{
    eSprite* sprite = Read("{scale 2 0.5}", 0);
    eVertex a[4], b[4];
    // The seed is passed in, so the random part of the scale is repeatable. The tick is the same
    // as well, which leaves no other input that could tell the two results apart.
    sprite->InitVertices(eTick{0}, 77, a, nullptr);
    sprite->InitVertices(eTick{0}, 77, b, nullptr);
    EXPECT_EQ(a[3].position, b[3].position);
    ReleaseReference(sprite);
}

// A sprite of a bitmap of four 8 x 8 frames side by side, a quarter of a
// second each, with the description's animation words.
eSprite* Running(const string& words)
{
    auto* bitmap = new xBitmap::eBitmap(xIo::eResourceName("/texture/run"));
    xTest::eTextReader text("{animation " + words + "} {axis 4 4} {frame \"a\" 250} {frame \"b\" 250} {frame \"c\" 250} {frame \"d\" 250}");
    // Loading fills the frame list from the text, so the rectangles can be set only after it.
    // Frame i gets the columns from 8 * i up to 8 * i + 8; frame 2 is 16 to 24.
    bitmap->Load(text.reader);
    for (int i = 0; i < 4; ++i)
        bitmap->Frames()[size_t(i)].rect = eRect{8 * i, 0, 8 * i + 8, 8};
    xMaterial::eMaterial* material = xMaterial::Create("simple");
    material->Texture(eTexture(bitmap), 0);
    // The texture given to the material keeps the bitmap alive, so the reference from new is no
    // longer needed here.
    ReleaseReference(bitmap);
    auto* sprite = new eSprite;
    sprite->CreateWithMaterial(material);
    return sprite;
}

TEST_F(Sprite, FramesFollowTheBitmapsAnimation)
{
    // Played from creation: at 600 ms the third frame, with its rectangle
    // and the bitmap's axis.
    eSprite* played = Running("play");
    EXPECT_EQ(played->FrameCount(), 4);
    EXPECT_TRUE(played->FrameAnimation().Running());
    eQuantImpl::current += 600;
    // Moving the clock alone does not change the frame; this call works it out. 600 / 250 is 2.4,
    // so it is frame 2.
    played->UpdateFrameIndex();
    EXPECT_EQ(played->FrameIndex(), 2);
    EXPECT_EQ(played->Frame(), (eRect{16, 0, 24, 8}));
    EXPECT_EQ(played->Axis().x, 4);
    EXPECT_EQ(played->Axis().y, 4);
    // Past its end it stops and keeps the last frame it showed.
    eQuantImpl::current += 2000;
    played->UpdateFrameIndex();
    EXPECT_FALSE(played->FrameAnimation().Running());
    EXPECT_EQ(played->FrameIndex(), 3);
    ReleaseReference(played);
    // A reset of a reversed animation shows the last frame.
    eSprite* reversed = Running("reverse");
    // The word "reverse" gives a direction but does not start anything, and until a reset the
    // sprite shows frame 0.
    EXPECT_FALSE(reversed->FrameAnimation().Running());
    EXPECT_EQ(reversed->FrameIndex(), 0);
    // A reset without a start moves to the first frame in playing order, which is frame 3 when
    // reversed, with its rectangle from 24 to 32.
    reversed->ApplyAnimation(eAnimation::RESET);
    EXPECT_EQ(reversed->FrameIndex(), 3);
    EXPECT_EQ(reversed->Frame(), (eRect{24, 0, 32, 8}));
    ReleaseReference(reversed);
    // Instances of an out-of-step bitmap start somewhere within one pass
    // before 0, each at its own place.
    eSprite* crowd = Running("play loop asyncstart");
    auto* one = static_cast<eSprite*>(crowd->GetInstance(1));
    auto* other = static_cast<eSprite*>(crowd->GetInstance(1));
    // The same key was used twice, so the different starts come from the instances and not from
    // the key. One pass is 4 * 250 = 1000 ms, which gives the range from -999 to 0.
    const int32_t a = one->FrameAnimation().start.milliseconds, b = other->FrameAnimation().start.milliseconds;
    EXPECT_NE(a, b);
    for (int32_t start : {a, b}) {
        EXPECT_LE(start, 0);
        EXPECT_GT(start, -1000);
    }
    ReleaseReference(one);
    ReleaseReference(other);
    ReleaseReference(crowd);
}

// The texel of the sprite's surface.
uint32_t TexelOf(eSprite& sprite, int x, int y)
{
    // The coordinates are not checked here, so they must lie inside the surface.
    eSurfaceIterator it(sprite.Surface());
    it(x, y);
    return *it;
}

TEST_F(Sprite, CopiesPutTheAxisOnTheTargetsAxisCutToItsFrame)
{
    // Texels are compared as 32-bit values with alpha in the top byte, then red, green and blue.
    constexpr uint32_t kRed = 0xFFFF0000u, kWhite = 0xFFFFFFFFu;
    eSprite* from = OfSize(4, 4, 0);
    from->Clear(eRGBAColor(255, 0, 0, 255));
    from->Axis({2, 2});
    eSprite* to = OfSize(8, 8, 0);
    to->Clear(eRGBAColor(255, 255, 255, 255));
    to->Axis({1, 1});
    EXPECT_EQ(TexelOf(*to, 5, 5), kWhite);
    // The axis lands on (1, 1) + (5, 5): the picture covers 4..7.
    from->DrawTo(to, {5, 5});
    EXPECT_EQ(TexelOf(*to, 4, 4), kRed);
    EXPECT_EQ(TexelOf(*to, 7, 7), kRed);
    EXPECT_EQ(TexelOf(*to, 3, 3), kWhite);
    // Beyond the top-left the source moves with the cut: only its
    // bottom-right texel lands at (0, 0).
    to->Clear(eRGBAColor(255, 255, 255, 255));
    // The picture's top-left lands at 1 - 2 - 2 = -3 both ways, so it covers -3 to 0 and source
    // texel (3, 3) falls on (0, 0). Its two neighbours must stay white.
    from->CopyTo(to, {-2, -2});
    EXPECT_EQ(TexelOf(*to, 0, 0), kRed);
    EXPECT_EQ(TexelOf(*to, 1, 0), kWhite);
    EXPECT_EQ(TexelOf(*to, 0, 1), kWhite);
    // Wholly outside: nothing.
    to->Clear(eRGBAColor(255, 255, 255, 255));
    // The picture would start at column 1 + 20 - 2 = 19 of a target 8 wide. The last column of a
    // row it would cross is where a wrongly clamped copy would show.
    from->CopyTo(to, {20, 0});
    EXPECT_EQ(TexelOf(*to, 7, 1), kWhite);
    ReleaseReference(from);
    ReleaseReference(to);
}

TEST_F(Sprite, IntoARenderTargetTheSpriteIsDrawnAsOneStrip)
{
    auto* target = new eTarget;
    target->Create({32, 32}, eTarget::T_COLOR);
    eSprite* icon = OfSize(8, 8, 0);
    // The record is held by reference and keeps growing, so the counts are taken here to leave out
    // whatever creating the target and the sprite has sent.
    const auto& record = device_.Device().Record();
    const size_t draws = record.draws.size();
    const size_t targets = record.renderTargets.size();
    icon->DrawTo(target, {4, 4});
    ASSERT_EQ(record.draws.size(), draws + 1);
    const auto& strip = record.draws.back();
    EXPECT_EQ(strip.type, D3DPT_TRIANGLESTRIP);
    EXPECT_EQ(strip.primitiveCount, 2u);
    EXPECT_EQ(strip.stride, 36u);
    // The four corners travel with the call as 4 * 36 = 144 bytes of user memory; this path does
    // not go through the mesh pool.
    EXPECT_EQ(strip.userBytes.size(), 4 * 36u);
    // The search runs from the end because the last write before the draw is the one that counts.
    const auto colorWrite = std::find_if(record.renderStates.rbegin(), record.renderStates.rend(),
                                         [](const auto& r) { return r.state == D3DRS_COLORWRITEENABLE; });
    ASSERT_NE(colorWrite, record.renderStates.rend());
    // 15 sets all four channel bits, so alpha is written to the target along with the colours.
    EXPECT_EQ(colorWrite->value, 15u);
    EXPECT_GT(record.renderTargets.size(), targets);  // the target bound first
    ReleaseReference(icon);
    ReleaseReference(target);
}

TEST_F(Sprite, DrawQueuesOnePrimitiveOfThePool)
{
    eSprite* sprite = OfSize(16, 16, 0);
    sprite->Draw(L_DIALOG, Vec3(10, 20, 0));
    sprite->Draw(L_DIALOG, Vec3(30, 20, 0));
    const auto& queue = LayerQueue(L_DIALOG);
    ASSERT_EQ(queue.size(), 2u);
    // The second primitive is the telling one: with four vertices and two faces per sprite it must
    // start at vertex 4 and face 2, while the first would start at 0 even if the pool did not
    // advance.
    const ePrimitive& second = *queue[1];
    EXPECT_EQ(second.vertexFormat, kVertexFormat);
    EXPECT_EQ(second.firstVertex, 4);
    EXPECT_EQ(second.firstFace, 2);
    EXPECT_EQ(second.faceCount, 2);
    EXPECT_EQ(second.vertexCount, 4);
    // The position travels in the transform, and the vertices in the pool stay relative to the
    // sprite's axis.
    EXPECT_EQ(second.transform.Position(), Vec3(30, 20, 0));
    EXPECT_EQ(second.GetMaterial(), sprite->Material());
    EXPECT_NE(second.params & P_VCOLOR, 0u);
    EXPECT_EQ(MeshAvailableCount(), MeshMaxSize() - 2);
    // The layer is drawn before the frame end hands the meshes back, because the queued primitives
    // still use their ranges.
    DrawLayer(L_DIALOG);
    const auto& drawn = device_.Device().Record().primitives;
    ASSERT_EQ(drawn.size(), 2u);
    // The start is counted in indices: first face 2 times 3 is 6.
    EXPECT_EQ(drawn[1].startIndex, 6u);
    EXPECT_EQ(drawn[1].primitiveCount, 2u);
    MeshFrameEnd();
    EXPECT_EQ(MeshAvailableCount(), MeshMaxSize());
    ReleaseReference(sprite);
}

TEST_F(Sprite, APoolAtItsLimitDrawsNothingAndWarns)
{
    // The search asks for a setting of type int, which is what makes the cast to eSet<int> valid.
    auto* size = static_cast<xSet::eSet<int>*>(xSet::Search("r_spriteMeshSize", &typeid(int)));
    ASSERT_NE(size, nullptr);
    xTest::eConsoleCapture capture;
    // Counts of zero or less give null silently. Just a request above the maximum, here 1024 + 1,
    // is worth a warning.
    EXPECT_EQ(MeshAlloc(0), nullptr);
    EXPECT_EQ(MeshAlloc(-3), nullptr);
    EXPECT_EQ(capture.Text(), "");
    EXPECT_EQ(MeshAlloc(MeshMaxSize() + 1), nullptr);
    EXPECT_NE(capture.Text().find("Trying to allocate too many sprites at once 1025 (max size 1024"), string::npos)
        << capture.Text();
    // The pool is given up before the setting changes, so that the next draw builds it with the
    // new size. A setting of 1 still yields room for 16 sprites, so the seventeenth draw is the
    // one that is dropped with a warning.
    MeshRelease();
    *size = 1;
    eSprite* sprite = OfSize(4, 4, 0);
    for (int i = 0; i < 17; ++i)
        sprite->Draw(L_DEBUG, Vec3(0, 0, 0));
    EXPECT_EQ(LayerQueue(L_DEBUG).size(), 16u);
    EXPECT_NE(capture.Text().find("Trying to allocate more than 16 sprite meshes"), string::npos) << capture.Text();
    *size = 1024;
    // The setting is back at 1024 by now, and the fixture's destructor releases the small pool, so
    // later tests get one of full size.
    ReleaseReference(sprite);
}

}  // namespace
