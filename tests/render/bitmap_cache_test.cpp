/*
 * Checks how bitmaps are found by name, built from descriptions or image files, cached, loaded
 * into surfaces and packed into group atlases. Files are mounted into the repository under
 * resource names, Get turns a name into a counted bitmap, and LoadImageA later gives it a surface.
 * Each pointer from Get has to be given back with ReleaseReference, also when it is the same
 * bitmap again. Cache, presets and repository are shared by the process, so the fixture clears
 * them after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/global_module.h"
#include "base/text.h"
#include "io/repository.h"
#include "render/bitmap/bitmap.h"
#include "render/bitmap/bitmap_groups.h"
#include "render/bitmap/bitmap_presets.h"
#include "render/device/render_device.h"
#include "render/surface/surface.h"
#include "render/surface/surface_iterator.h"
#include "support/console_capture.h"
#include "support/default_handler_child.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;
using namespace xRender::xBitmap;

// A grey TGA of one colour (rows top first).
std::string GreyTga(int width, int height, uint8_t value)
{
    // An 18-byte Targa header: uncompressed grey, 8 bits per pixel, with the origin at the top
    // left.
    std::string b(18, '\0');
    b[2] = 3;
    // Only the low byte of each size is set, so width and height have to stay below 256.
    b[12] = char(width);
    b[14] = char(height);
    b[16] = 8;
    b[17] = 0x20;
    return b + std::string(size_t(width * height), char(value));
}

class eBitmapCache : public ::testing::Test {
protected:
    ~eBitmapCache() override
    {
        // The cache goes before the repository it reads from. This body runs before the members
        // are destroyed, so the headless device is still there while surfaces are let go.
        GlobalDestroy("mod");
        xIo::xRepository::Clear();
        // The quality presets, made when a surface was.
        GlobalDestroy("app");
    }

    // The file under its resource name (the disk file's name is its own).
    void Mount(const std::string& resource, const std::string& bytes)
    {
        // Numbered names let a resource have characters or a case that the disk might not take.
        const std::string file = temp / std::to_string(count++);
        WriteFileBytes(file, bytes);
        xIo::xRepository::Mount(xIo::eFileName(file), xIo::eResourceName(resource), 0);
    }

    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    TempFolder temp;
    int count = 0;
};

TEST_F(eBitmapCache, DescriptionItemsGiveFramesTimingAndFlags)
{
    Mount("/fx/fire.tex", "{bitmap {axis 3 -4} {blend Add} {cursor 1} {nocompression 0}"
                          " {animation loop Play other} {frame \"A.tga\" 100} {frame \"/other/b.tga\" 250.9}"
                          " {frame \"c.tga\"} {unknown 1 2 {x}}}");
    // Case, the backslash and the missing extension all have to be sorted out before the name
    // meets the mounted one.
    eBitmap* fire = Get("/FX\\Fire", false);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->Name(), "/fx/fire.tex");
    EXPECT_EQ(fire->Axis().x, 3);
    EXPECT_EQ(fire->Axis().y, -4);
    // A flag item with 0, such as nocompression here, sets nothing, and the unknown words are
    // passed over.
    EXPECT_EQ(fire->Flags(), eBitmap::kLoop | eBitmap::kPlay | eBitmap::kCursor | 4);
    ASSERT_EQ(fire->Frames().size(), 3u);
    EXPECT_EQ(fire->Frames()[0].image, "a.tga");
    EXPECT_FLOAT_EQ(fire->Frames()[0].duration, 0.1f);
    // Durations are given in milliseconds and the fraction is dropped: 250.9 becomes 0.25 seconds.
    // The third frame names none and adds nothing, so the sum is 0.35.
    EXPECT_FLOAT_EQ(fire->Frames()[1].duration, 0.25f);
    EXPECT_FLOAT_EQ(fire->AnimationDuration(), 0.35f);
    // A time on a frame's end still belongs to that frame: 0.1 gives 0. Times before the start
    // give the first frame. 5 is past the end and gives the last one, without starting over
    // although the loop flag is set.
    const struct {
        float time;
        int frame;
    } times[] = {{-1, 0}, {0, 0}, {0.1f, 0}, {0.2f, 1}, {5, 2}};
    for (const auto& t : times)
        EXPECT_EQ(fire->GetFrameIndexByTime(t.time), t.frame) << t.time;
    // The same bitmap whatever the case and slashes.
    eBitmap* again = Get("/fx/fire", false);
    EXPECT_EQ(again, fire);
    ReleaseReference(again);
    ReleaseReference(fire);

    xTest::eConsoleCapture capture;
    Mount("/fx/odd.tex", "{bitmap {blend glow}}");
    eBitmap* odd = Get("/fx/odd", false);
    ASSERT_NE(odd, nullptr);
    // An unknown blend word is reported and leaves the flags empty, but the bitmap is still made.
    EXPECT_EQ(odd->Flags(), 0);
    EXPECT_NE(capture.Text().find("glow: Unknown blend mode"), string::npos) << capture.Text();
    ReleaseReference(odd);
}

TEST_F(eBitmapCache, TheFileSearchChoosesDescriptionsThenFramesInByteOrder)
{
    for (const char* frame : {"/fx/fire@1.tga", "/fx/fire@2.tga", "/fx/fire@10.tga", "/fx/firework.tga"})
        Mount(frame, GreyTga(2, 2, 9));
    eBitmap* fire = Get("/fx/fire", false);
    ASSERT_NE(fire, nullptr);
    std::vector<string> frames;
    for (const eFrame& f : fire->Frames())
        frames.push_back(f.image);
    // Byte order is not number order: the dot comes before the digit 0, so 1 precedes 10, and 10
    // precedes 2. "firework" shares the beginning of the name but lacks the @ and is no frame.
    EXPECT_EQ(frames, (std::vector<string>{"/fx/fire@1.tga", "/fx/fire@10.tga", "/fx/fire@2.tga"}));
    ReleaseReference(fire);

    Mount("/fx/smoke.tex", "{bitmap {axis 1 1}}");
    Mount("/fx/smoke.ebm", "{bitmap {axis 2 2}}");
    Mount("/fx/smoke.tga", GreyTga(1, 1, 1));
    eBitmap* smoke = Get("/fx/smoke", false);
    ASSERT_NE(smoke, nullptr);
    // Axis 2 comes from the .ebm file, which wins over the .tex description and the image of the
    // same name.
    EXPECT_EQ(smoke->Axis().x, 2);
    ReleaseReference(smoke);

    xTest::eConsoleCapture capture;
    Mount("/fx/strange.tex", "{sprite {axis 1 1}}");
    // Even with true as the second argument a file with the wrong signature gives null and no
    // checker, and nothing stays in the cache.
    EXPECT_EQ(Get("/fx/strange", true), nullptr);
    EXPECT_NE(capture.Text().find("Unknown bitmap signature"), string::npos) << capture.Text();
    EXPECT_FALSE(RemoveBitmapFromCache("/fx/strange"));
    // A reference that leads back to itself is refused, not followed.
    Mount("/fx/loop.tex", "{reference \"/fx/Loop\"}");
    // The reference is written with a capital and still has to be recognised as the bitmap's own
    // name.
    EXPECT_EQ(Get("/fx/loop", true), nullptr);
    EXPECT_NE(capture.Text().find("/fx/loop.tex: the reference leads back to itself"), string::npos) << capture.Text();
}

TEST_F(eBitmapCache, AMissingBitmapShowsTheCheckerAndIsToldOnce)
{
    Mount("/texture/[checker].tga", GreyTga(4, 4, 200));
    EXPECT_EQ(Get("/maps/none", false), nullptr);
    // With false a missing name gives null and leaves no entry, so the later call with true starts
    // fresh.
    EXPECT_FALSE(RemoveBitmapFromCache("/maps/none"));
    xTest::eConsoleCapture capture;
    eBitmap* missing = Get("/maps/None", true);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->Flags() & eBitmap::kChecker, eBitmap::kChecker);
    ASSERT_NE(missing->Surface(), nullptr);
    eBitmap* again = Get("/maps/none", true);
    EXPECT_EQ(again, missing);
    size_t lines = 0;
    for (const string& line : capture.Lines())
        lines += line.find("Cannot find bitmap: /maps/none") != string::npos;
    // The second Get is answered from the cache, so the message does not come again.
    EXPECT_EQ(lines, 1u) << capture.Text();
    ReleaseReference(again);
    ReleaseReference(missing);
    // The cache held its own entry after both references were given back. Removing it makes the
    // next Get for this name report again, which the line count further down relies on.
    EXPECT_TRUE(RemoveBitmapFromCache("/maps/none"));

    // A frame whose header fails its check is reported once, and its
    // bitmap shows the checker.
    std::string bad = GreyTga(2, 2, 5);
    bad[2] = 4;
    Mount("/maps/bad.tga", bad);
    xTest::eConsoleCapture reports;
    // Get succeeds because the pixels are not read yet; the bad header only shows in LoadImageA.
    eBitmap* refused = Get("/maps/bad", false);
    ASSERT_NE(refused, nullptr);
    refused->LoadImageA({ST_MANAGED_TEXTURE, SF_ALPHA}, true);
    EXPECT_EQ(refused->Flags() & eBitmap::kChecker, eBitmap::kChecker);
    eBitmap* checker = Get("/maps/none", true);
    // The refused bitmap shares the checker's surface and gets no copy of its own.
    EXPECT_EQ(refused->Surface(), checker->Surface());
    EXPECT_NE(refused->Surface(), nullptr);
    EXPECT_EQ(reports.Lines().size(), 2u) << reports.Text();  // the refusal, then the missing name
    EXPECT_NE(reports.Text().find("/maps/bad.tga: Unknown Targa image type"), string::npos) << reports.Text();
    ReleaseReference(checker);
    ReleaseReference(refused);
}

// A description the reader cannot read (a word where a number belongs, a
// file cut short) is reported with its file and line and its bitmap shows
// the checker, under the handler a program has when it installs none.
TEST_F(eBitmapCache, ADamagedDescriptionIsReportedAndShowsTheChecker)
{
    Mount("/texture/[checker].tga", GreyTga(4, 4, 200));
    const struct {
        const char* name;
        const char* bytes;
        const char* report;
    } cases[] = {
        {"/fx/Word", "{bitmap {axis 3 -4} {cursor one}}",
         "\"/fx/word.tex\", 1: SDL: integer expected"},
        {"/fx/cut", "{bitmap {frame \"a.tga\" 10", "\"/fx/cut.tex\", 1: SDL: "},
    };
    for (const auto& c : cases) {
        string file = c.name;
        // The file is mounted in lower case while the bitmap is asked for as written, and the
        // report has to name the mounted file.
        AsciiLower(&file);
        Mount(file + ".tex", c.bytes);
        // The fixture has a throwing handler installed, so the case runs under the default one in
        // a child. The output is captured in there and comes back as part of the returned text,
        // behind a word that says whether the checker was shown.
        const ChildRun child = RunUnderDefaultHandler([&] {
            xTest::eConsoleCapture capture;
            eBitmap* bitmap = Get(c.name, true);
            const bool checker = bitmap != nullptr && (bitmap->Flags() & eBitmap::kChecker) != 0;
            ReleaseReference(bitmap);
            return string(checker ? "checker|" : "other|") + capture.Text();
        });
        // An exit code of 0 shows that the damaged file did not end the program.
        EXPECT_EQ(child.exitCode, 0) << c.name;
        // rfind from position 0 asks whether the text begins with the word.
        EXPECT_EQ(child.text.rfind("checker|", 0), 0u) << c.name << ": " << child.text;
        EXPECT_NE(child.text.find(c.report), string::npos) << c.name << ": " << child.text;
        EXPECT_NE(child.text.find("(bitmap_api, 250)"), string::npos) << c.name << ": " << child.text;
    }
}

TEST_F(eBitmapCache, NamesResolveThroughPresetsAndDefaultFolders)
{
    // The nested names form the path of an item: units, knight and icon lead to /gfx/K.tex, found
    // and returned in lower case.
    Mount("/texture/presets.set", "{units {knight {add \"/gfx/K.tex\" \"Icon\"}}}");
    Mount("/gfx/k.tex", "{bitmap {axis 7 0}}");
    string name = "#/Units/Knight/icon";
    ExpandName(&name);
    EXPECT_EQ(name, "/gfx/k.tex");
    eBitmap* knight = Get("#/units/knight/icon", false);
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->Axis().x, 7);
    ReleaseReference(knight);
    PushDefaultPath("/interface/");
    // The dollar sign stands for the folder pushed last: /interface/ and icons/sword are joined
    // with one slash.
    name = "$/icons/sword";
    ExpandName(&name);
    EXPECT_EQ(name, "/interface/icons/sword");
    // Taken off again so that the folder does not stay in force after the test.
    PopDefaultPath("");
}

TEST_F(eBitmapCache, PresetItemsAndTheirPathsLookBothWays)
{
    Mount("/texture/presets.set", "{units {knight {add \"/gfx/K.tex\" \"Icon\"} {skip 1} {add \"/gfx/k.tex\" \"badge\"}}"
                                  " {Horse {add \"/gfx/h.tex\" \"icon\"}}}");
    const ePresets* presets = ePresets::Get();
    // The skip entry is no item, which leaves three.
    EXPECT_EQ(presets->Items().size(), 3u);
    ASSERT_NE(presets->GetItem("/units/horse/icon"), nullptr);
    EXPECT_EQ(*presets->GetItem("/units/horse/icon"), "/gfx/h.tex");
    EXPECT_EQ(presets->GetItem("/units/knight/none"), nullptr);
    // Two items name the knight: the first in item order, not file order.
    ASSERT_NE(presets->ItemPath(xIo::eResourceName("/gfx/k.tex")), nullptr);
    // Items are ordered by path, so badge comes before icon although the file lists icon first.
    EXPECT_EQ(*presets->ItemPath(xIo::eResourceName("/gfx/k.tex")), "/units/knight/badge");
    EXPECT_EQ(presets->ItemPath(xIo::eResourceName("/gfx/none.tex")), nullptr);
}

TEST_F(eBitmapCache, DestroyingTheModGroupLetsTheCacheGo)
{
    Mount("/texture/[checker].tga", GreyTga(4, 4, 200));
    Mount("/maps/a.tga", GreyTga(2, 2, 9));
    Mount("/texture/presets.set", "{maps {all {add \"/maps/a\" \"a\"}}}");
    eBitmap* first = Get("#/maps/all/a", false);
    ASSERT_NE(first, nullptr);
    xTest::eConsoleCapture capture;
    eBitmap* missing = Get("/maps/none", true);
    // Given back before the group is destroyed, so only the cache still holds the checker bitmap.
    ReleaseReference(missing);
    // Counts the test's own reference and the one of the cache. Destroying the group must drop
    // exactly the latter and leave the bitmap usable.
    const int32_t held = first->ReferenceCount();
    GlobalDestroy("mod");
    EXPECT_EQ(first->ReferenceCount(), held - 1);
    // GM_Find only looks, so asking does not bring the presets back.
    EXPECT_EQ(ePresets::GM_Find(), nullptr);
    EXPECT_FALSE(RemoveBitmapFromCache("/maps/a"));
    // The presets are read again, and a new bitmap is made for the name.
    eBitmap* second = Get("#/maps/all/a", false);
    // The first bitmap is still held, so its address cannot have been used again and the
    // comparison means something.
    EXPECT_NE(second, first);
    missing = Get("/maps/none", true);
    size_t lines = 0;
    for (const string& line : capture.Lines())
        lines += line.find("Cannot find bitmap: /maps/none") != string::npos;
    // The note that the name was already reported went with the cache: one line before the
    // destruction and one after.
    EXPECT_EQ(lines, 2u) << capture.Text();
    for (eBitmap* b : {first, second, missing})
        ReleaseReference(b);
}

TEST_F(eBitmapCache, FramesArePackedIntoOneSurfaceAndReferencesShareIt)
{
    // Plain frame names are looked up in the folder of the description, those with a leading slash
    // from the root.
    Mount("/fx/anim.tex", "{bitmap {frame \"a.tga\" 10} {frame \"b.tga\" 10} {frame \"/Other/C.tga\" 10}}");
    Mount("/fx/a.tga", GreyTga(64, 64, 10));
    Mount("/fx/b.tga", GreyTga(64, 64, 20));
    Mount("/other/c.tga", GreyTga(64, 64, 30));
    Mount("/fx/alias.tex", "{reference \"/FX/anim\"}");
    eBitmap* alias = Get("/fx/alias", false);
    ASSERT_NE(alias, nullptr);
    // An alias has no name of its own and hands surface and frames through from the bitmap it
    // refers to.
    EXPECT_TRUE(alias->Name().empty());
    ASSERT_NE(alias->Referenced(), nullptr);
    alias->LoadImageA({ST_MANAGED_TEXTURE, SF_ALPHA}, true);
    // Borrowed from the alias, so it is not released and is valid only as long as the alias is.
    eBitmap* anim = alias->Referenced();
    ASSERT_NE(anim->Surface(), nullptr);
    EXPECT_EQ(alias->Surface(), anim->Surface());
    // Three frames of 64 by 64 fit into the four places of a 128 by 128 surface.
    EXPECT_EQ(anim->Surface()->Size().x, 128);
    EXPECT_EQ(anim->Surface()->Size().y, 128);
    eSurface* first = anim->Surface();
    anim->LoadImageA({ST_MANAGED_TEXTURE, SF_ALPHA}, true);
    EXPECT_EQ(anim->Surface(), first);  // made once
    ASSERT_EQ(alias->Frames().size(), 3u);
    eSurfaceIterator it(anim->Surface());
    const uint8_t values[] = {10, 20, 30};
    for (size_t i = 0; i < 3; ++i) {
        const eRect& r = alias->Frames()[i].rect;
        EXPECT_EQ(r.Width(), 64);
        // Grey is spread over the three colours with full alpha: 10 gives 0xFF0A0A0A. The
        // rectangle says where the packer put the frame, so the check does not depend on the
        // layout.
        EXPECT_EQ(*it(r.left + 1, r.top + 1), 0xFF000000u | values[i] * 0x010101u) << i;
    }
    ReleaseReference(alias);

    xTest::eConsoleCapture capture;
    Mount("/fx/empty.tex", "{bitmap}");
    eBitmap* empty = Get("/fx/empty", false);
    empty->LoadImageA({ST_MANAGED_TEXTURE, SF_ALPHA}, true);
    // A description without frames is reported at loading and gets no surface, not even the
    // checker.
    EXPECT_EQ(empty->Surface(), nullptr);
    EXPECT_NE(capture.Text().find("Bitmap '/fx/empty.tex' has no frames"), string::npos) << capture.Text();
    ReleaseReference(empty);
}

TEST_F(eBitmapCache, AGroupPutsItsMembersIntoOneCompressedAtlas)
{
    Mount("/grass/a.tga", GreyTga(64, 64, 1));
    Mount("/grass/b.tga", GreyTga(64, 64, 2));
    Mount("/grass/c.tga", GreyTga(128, 128, 3));
    Mount("/grass/own.tga", GreyTga(8, 8, 4));
    // Two members of one image take one place.
    Mount("/grass/twin.tex", "{bitmap {frame \"a.tga\"}}");
    Mount("/groups/Grass.bg", "alpha_channel \"/grass/a\" \"/grass/B\" \"/grass/c\" \"/grass/twin\""
                              " \"/grass/own\" \"/grass/none\"");
    // Loaded before the group, so it already has a surface of its own and must keep it.
    eBitmap* own = Get("/grass/own", false);
    own->LoadImageA({ST_MANAGED_TEXTURE, SF_ALPHA}, true);
    eSurface* ownSurface = own->Surface();
    GroupLoadFolder("/groups/");
    ASSERT_EQ(GroupSurfaces().size(), 1u);
    const eGrouppedSurfaceDesc& group = GroupSurfaces()[0];
    EXPECT_EQ(group.tag, eTag("grass"));
    // Six names give three places: a and twin share one, b and c have their own, own is left out
    // and none does not exist.
    EXPECT_EQ(group.rectangles.size(), 3u);
    const ePoint2Generic<int> size = group.surface->Size();
    // The members cover 2 * 64 * 64 + 128 * 128 = 24576 pixels, more than the 16384 of a 128
    // square, so one side has to double. Either side may.
    EXPECT_TRUE((size.x == 256 && size.y == 128) || (size.x == 128 && size.y == 256)) << size.x << " x " << size.y;
    D3DSURFACE_DESC desc;
    group.surface->Surface()->GetDesc(&desc);
    EXPECT_EQ(desc.Format, D3DFMT_DXT5);
    EXPECT_GT(group.surface->Texture()->GetLevelCount(), 1u);
    eBitmap* a = Get("/grass/a", false);
    eBitmap* twin = Get("/grass/twin", false);
    EXPECT_EQ(a->Surface(), group.surface);
    EXPECT_EQ(a->Flags() & eBitmap::kCommon, eBitmap::kCommon);
    EXPECT_EQ(twin->Frames()[0].rect, a->Frames()[0].rect);
    EXPECT_EQ(own->Surface(), ownSurface);  // loaded before: left out
    // The variable group refers into the list emptied here and may not be used afterwards.
    GroupClear();
    EXPECT_TRUE(GroupSurfaces().empty());
    // The bitmap itself is still held by the test; clearing the groups only takes its surface
    // away.
    EXPECT_EQ(a->Surface(), nullptr);
    for (eBitmap* b : {a, twin, own})
        ReleaseReference(b);
}

}  // namespace
