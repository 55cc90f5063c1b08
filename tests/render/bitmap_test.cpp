/*
 * Exercises bitmaps from name to pixels: quality presets that choose a level by path prefix, name
 * expansion and lookup among mounted files, group atlases whose members share one surface, and
 * reloading pictures into a surface others already hold. The folder stack, the repository, the
 * groups and the modules are global state, so the tests undo what they push, mount or create.
 * Surfaces and bitmaps are reference counted, and the surface tests set up a headless device
 * before making any.
 */
#include <gtest/gtest.h>

#include <vector>

#include "io/repository.h"
#include "loombase/tag.h"
#include "platform/render_device.h"
#include "render/bitmap/bitmap.h"
#include "render/bitmap/bitmap_groups.h"
#include "render/bitmap/bitmap_quality.h"
#include "render/material/material.h"
#include "render/device/render_device.h"
#include "render/surface/surface.h"
#include "render/surface/surface_iterator.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;
using namespace xRender::xBitmap;

// The order counts: high stands last, so it is in force until a name is chosen. Only medium has
// prefixes; low and high answer with their defaults.
const char* const kPresets = "{low {default 2} {memory 64}}\n"
                             "{medium {default 2} {\"/Interface/\" 0} {\"/texture/\" 1}}\n"
                             "{high {default 0}}\n";

TEST(QualityPresets, LastIsCurrentAndNamesChooseExactly)
{
    xTest::eThrowingHandlerGuard guard;
    eQualityPresetList presets;
    // With nothing read there is no current preset, yet Level still answers 0, so it can be asked
    // at any time.
    EXPECT_EQ(presets.Current(), nullptr);
    EXPECT_EQ(presets.Level("/maps/c.tga"), 0);
    xTest::eTextReader text(kPresets);
    presets.Read(text.reader);
    ASSERT_EQ(presets.Presets().size(), 3u);
    EXPECT_EQ(presets.Presets()[0].memory, 64);
    EXPECT_EQ(presets.Current()->name, "high");
    presets.SetQuality("medium");
    EXPECT_EQ(presets.Current()->name, "medium");

    // The capture has to begin before the call that prints. A missed name does not leave medium in
    // force; it falls back to the last preset.
    xTest::eConsoleCapture capture;
    presets.SetQuality("Medium");
    EXPECT_EQ(presets.Current()->name, "high");
    EXPECT_NE(capture.Text().find("Texture quality preset 'Medium' not found. Using top available quality."),
              string::npos)
        << capture.Text();
}

TEST(QualityPresets, LevelByTheFirstMatchingPrefix)
{
    xTest::eThrowingHandlerGuard guard;
    eQualityPresetList presets;
    // In the added preset /maps/ comes after an entry that already matches, so the answer 4 rather
    // than 5 shows that order decides, not the longest prefix.
    xTest::eTextReader text(string(kPresets) + "{any {default 3} {\"\" 4} {\"/maps/\" 5}}\n");
    presets.Read(text.reader);
    presets.SetQuality("medium");
    // Prefixes match whatever the case. "/tex" is shorter than "/texture/", so it does not match
    // and gets the default 2.
    const struct {
        const char* name;
        int level;
    } cases[] = {
        {"/Interface/Icons/a.tga", 0},
        {"/interface/icons/a.tga", 0},
        {"/texture/units/b.tga", 1},
        {"/maps/c.tga", 2},
        {"/tex", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(presets.Level(c.name), c.level) << c.name;
    presets.SetQuality("any");  // an empty prefix takes every name first
    EXPECT_EQ(presets.Level("/maps/c.tga"), 4);
}

TEST(BitmapNames, DefaultFolderStack)
{
    string name = "$/icons/Sword";
    PopDefaultPath("");  // empty: nothing happens
    PushDefaultPath("/interface/");
    PushDefaultPath("/Texture/FX/");
    ExpandName(&name);
    EXPECT_EQ(name, "/texture/fx/icons/sword");  // "$/" gives way to the folder
    // The argument does not select a folder: the top one goes, which uncovers "/interface/".
    PopDefaultPath("ignored");
    name = "$/icons/Sword";
    ExpandName(&name);
    EXPECT_EQ(name, "/interface/icons/sword");
    PopDefaultPath("");
    name = "$/icons/Sword";
    ExpandName(&name);
    // With no folder left, "$/" is simply dropped and the lower-cased name has no leading slash.
    EXPECT_EQ(name, "icons/sword");
    EXPECT_TRUE(IsValidExt(".ebm"));
    EXPECT_TRUE(IsValidExt(".tex"));
    // Unlike names, extensions are not lower-cased before the comparison.
    EXPECT_FALSE(IsValidExt(".TEX"));
}

// The module reads the presets file when first asked for.
TEST(QualityPresets, ModuleReadsThePresetsFile)
{
    xTest::eThrowingHandlerGuard guard;
    TempFolder temp;
    xIo::xRepository::Clear();
    WriteFileBytes(temp / "quality.set", kPresets);
    // Mounted before the first Get, because that call creates the module and reads the file.
    xIo::xRepository::Mount(xIo::eFileName(temp / "quality.set"), "/texture/quality.set", 0);
    ASSERT_EQ(eQualityPresets::GM_Find(), nullptr);
    eQualityPresets* module = eQualityPresets::Get();
    ASSERT_EQ(module->Presets().size(), 3u);
    EXPECT_EQ(module->Current()->name, "high");
    SetQuality("low");
    EXPECT_EQ(module->Level("/maps/c.tga"), 2);
    // Destroys the module, so a later Get would start afresh instead of finding "low" still
    // chosen.
    GlobalDestroy("app");
    EXPECT_EQ(eQualityPresets::GM_Find(), nullptr);
    xIo::xRepository::Clear();
}

// Find gives the first description of the name, in its own folder only.
TEST(BitmapNames, FindPrefersTheFirstDescription)
{
    xTest::eThrowingHandlerGuard guard;
    TempFolder temp;
    xIo::xRepository::Clear();
    // "fire.tex" is mounted before "fire.ebm", yet the .ebm is expected, so the extension decides
    // and not the mounting order. "fire/other.tex" lies in a folder of the same name and must not
    // be found as "fire".
    for (const char* file : {"texture/fx/fire.tex", "texture/fx/fire.ebm", "texture/fx/smoke.tex",
                             "texture/fx/fire/other.tex"}) {
        WriteFileBytes(temp / file, "{bitmap}");
        xIo::xRepository::Mount(xIo::eFileName(temp / file), xIo::eResourceName(string("/") + file), 0);
    }
    PushDefaultPath("/texture/fx/");
    const xIo::eResourceName* found = Find("$/fire");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, "/texture/fx/fire.ebm");
    found = Find("/texture/fx/Smoke");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, "/texture/fx/smoke.tex");
    EXPECT_EQ(Find("$/water"), nullptr);
    PopDefaultPath("/texture/fx/");
    xIo::xRepository::Clear();
}

// A group's atlas is a texture whose mip levels callers walk; its members
// draw from it until the groups are cleared.
TEST(BitmapGroups, AtlasLevelsThroughTheGroupSurfaces)
{
    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    eSurface* atlas = new eSurface({256, 128}, {ST_MANAGED_TEXTURE, SF_ALPHA | SF_MIPMAPS});
    eBitmap* grass = new eBitmap("/texture/grass/a.tga");
    eBitmap* own = new eBitmap("/texture/grass/b.tga");
    eSurface* single = new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    own->SetSurface(single, single->Format());
    // One rectangle serves two bitmaps: it belongs to grass, while own already has a surface and
    // needs no place in the atlas.
    GroupAdd(eTag("grass"), atlas, {grass, own}, {{0, 0, 64, 64}});
    // The test gives up its references at once; from here the group and the bitmaps keep the
    // surfaces alive.
    atlas->Release();
    single->Release();

    ASSERT_EQ(GroupSurfaces().size(), 1u);
    const eGrouppedSurfaceDesc& group = GroupSurfaces()[0];
    EXPECT_EQ(group.tag, eTag("Grass"));
    ASSERT_EQ(group.surface, grass->Surface());
    EXPECT_EQ(own->Surface(), single);  // it had its own: left out
    EXPECT_EQ(grass->Flags() & eBitmap::kCommon, eBitmap::kCommon);
    IDirect3DTexture9* texture = group.surface->Texture();
    ASSERT_NE(texture, nullptr);
    // 256 halves eight times to reach 1, which makes nine levels; the height of 128 gets to 1 a
    // level earlier and stays there.
    ASSERT_EQ(texture->GetLevelCount(), 9u);
    const uint32_t widths[] = {256, 128, 64, 32, 16, 8, 4, 2, 1};
    for (uint32_t level = 0; level < texture->GetLevelCount(); ++level) {
        IDirect3DSurface9* s = nullptr;
        ASSERT_TRUE(texture->GetSurfaceLevel(level, &s));
        D3DSURFACE_DESC desc;
        s->GetDesc(&desc);
        EXPECT_EQ(desc.Width, widths[level]);
        // GetSurfaceLevel returns a counted reference, so each pass gives its own back.
        s->Release();
    }

    // A material slot draws the member's surface once its textures load.
    {
        // The inner scope ends the material before the groups are cleared and grass is released,
        // so it cannot outlive the bitmap it draws.
        xMaterial::eMaterial m;
        m.Texture(eTexture(grass), 0);
        EXPECT_EQ(m.Bitmap(0), grass);
        EXPECT_EQ(m.Surface(0), nullptr);
        // True means this call loaded something; the second call finds nothing left to do and
        // returns false.
        EXPECT_TRUE(m.LoadTextures());
        EXPECT_FALSE(m.LoadTextures());
        EXPECT_EQ(m.Surface(0), grass->Surface());
    }

    // Clearing takes the atlas away from its members, but the bitmaps themselves last until their
    // references are released below.
    GroupClear();
    EXPECT_TRUE(GroupSurfaces().empty());
    EXPECT_EQ(grass->Surface(), nullptr);
    ReleaseReference(grass);
    ReleaseReference(own);
    // The groups' module, made by GroupAdd.
    GlobalDestroy("mod");
}

// A bitmap whose pictures are one colour, drawn anew on every surface made;
// it counts the surfaces asked for and the formats they were asked in.
class ePainted : public eBitmap {
public:
    explicit ePainted(uint32_t colour) : eBitmap("/texture/painted.tga"), colour(colour) {}
    eSurface* MakeSurface(const eSurfaceFormat& format) override
    {
        formats.push_back(format);
        eSurface* made = new eSurface({4, 4}, format);
        eSurfaceIterator it(made);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                it(x, y).RGBA(colour);
        return made;
    }
    // Read on each MakeSurface, so changing it between reloads shows whether the pictures were
    // really drawn again.
    uint32_t colour;
    std::vector<eSurfaceFormat> formats;
};

// The iterator ends on return, so no access to the surface stays open between checks.
uint32_t Texel(eSurface* surface, int x, int y)
{
    eSurfaceIterator it(surface);
    return *it(x, y);
}

TEST(BitmapReload, PicturesGoIntoTheSurfaceObjectEveryoneHolds)
{
    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    ePainted* bitmap = new ePainted(0xFF112233u);
    // Without a surface there is nothing to reload.
    bitmap->ReloadSurface();
    EXPECT_TRUE(bitmap->formats.empty());
    EXPECT_EQ(bitmap->Surface(), nullptr);

    const eSurfaceFormat format{ST_MANAGED_TEXTURE, SF_ALPHA};
    eSurface* held = new eSurface({4, 4}, format);
    bitmap->SetSurface(held, format);
    // One reference is the test's and one the bitmap's. The count must still be 2 after the
    // reload, which shows that no holder was added or lost.
    EXPECT_EQ(held->References(), 2);
    bitmap->ReloadSurface();
    // One reload asks for one surface, in the format that was given to SetSurface.
    ASSERT_EQ(bitmap->formats.size(), 1u);
    EXPECT_EQ(bitmap->formats[0].type, format.type);
    EXPECT_EQ(bitmap->formats[0].flags, format.flags);
    // The same object, the same holders, the new pictures.
    EXPECT_EQ(bitmap->Surface(), held);
    EXPECT_EQ(held->References(), 2);
    EXPECT_FALSE(held->Locked());
    EXPECT_EQ(Texel(held, 0, 0), 0xFF112233u);
    EXPECT_EQ(Texel(held, 3, 3), 0xFF112233u);
    bitmap->colour = 0xFF445566u;
    bitmap->ReloadSurface();
    EXPECT_EQ(Texel(held, 2, 1), 0xFF445566u);
    held->Release();
    ReleaseReference(bitmap);
}

TEST(BitmapReload, ABitmapWithoutPicturesKeepsItsSurfaceAsItIs)
{
    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    eBitmap* bitmap = new eBitmap("/texture/plain.tga");
    eSurface* held = new eSurface({2, 2}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    {
        // The block ends the iterator, and with it the access to the surface, before the bitmap
        // reloads.
        eSurfaceIterator it(held);
        it(1, 1).RGBA(0xFF0000FFu);
    }
    bitmap->SetSurface(held, held->Format());
    bitmap->ReloadSurface();
    EXPECT_EQ(bitmap->Surface(), held);
    EXPECT_EQ(held->References(), 2);
    // The hand-written texel survives, so a reload without new pictures neither clears nor
    // replaces the surface.
    EXPECT_EQ(Texel(held, 1, 1), 0xFF0000FFu);
    held->Release();
    ReleaseReference(bitmap);
}

}  // namespace
