// Group files read and their atlases built.
#include <algorithm>
#include <map>
#include <vector>

#include "base/console.h"
#include "base/debug.h"
#include "base/event.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "render/bitmap/bitmap.h"
#include "render/bitmap/bitmap_groups.h"
#include "render/bitmap/bitmap_image.h"
#include "render/bitmap/bitmap_pack.h"
#include "render/bitmap/bitmap_quality.h"
#include "render/bitmap/internal/group_members.h"
#include "render/internal/render_settings.h"
#include "render/surface/surface.h"

namespace xRender::xBitmap {

namespace {

// Reads a group file and draws the pictures of its members into one shared atlas. GroupLoad parses
// the options and names and collects the bitmaps without a surface; BuildAtlas packs their images,
// draws them and points the members' frames at their places. GroupAdd then records the atlas, or
// GroupKeep holds the members when none could be built. Get leaves one reference on each member
// for the length of the load, and it is released at the end.
constexpr xDebug::eWhere kTooBig{"bitmap_groups", 88};
constexpr xDebug::eWhere kBadOption{"bitmap_groups", 167};
constexpr int kEventGroupsLoading = 11022;
constexpr int kEventGroupsLoaded = 11023;
constexpr int kMostMippedWidth = 1024;

// The atlas of the members' images, or null; every member's frames take
// the places of their images.
eSurface* BuildAtlas(uint16_t format, const std::vector<eBitmap*>& members, std::vector<eRect>* rects)
{
    std::vector<ePlacement> requests;
    std::map<string, size_t> seen;
    for (eBitmap* member : members) {
        member->OpenImages();
        for (size_t i = 0; i < member->Images().size(); ++i) {
            eImage* image = member->Images()[i].get();
            // Images that are null are passed over, and a picture shared by several members is
            // packed once, under its name.
            if (image == nullptr || seen.count(image->Name()) != 0)
                continue;
            seen[image->Name()] = requests.size();
            // The index remembers the order of the requests, because Pack may rearrange them; the
            // sort further down restores it for the rectangles handed out.
            requests.push_back({int(requests.size()), image, {0, 0, image->Size().x, image->Size().y}});
        }
    }
    if (requests.empty())
        return nullptr;
    ePoint2Generic<int> size;
    if (!Pack(requests, &size)) {
        xDebug::Warning(0, kTooBig, "Bitmap is too big");
        return nullptr;
    }
    format |= SF_MIPMAPS;
    // Only the width counts: an atlas 1024 wide keeps its mips, one 2048 wide loses them when the
    // setting is on.
    if (xInternal::bigAtlasDisableMips.Value() && size.x > kMostMippedWidth) {
        format &= uint16_t(~SF_MIPMAPS);
        xConsole::eWriter(0) << "Disabling mips for big atlas" << xConsole::endl;
    }
    auto* atlas = new eSurface(size, {ST_MANAGED_TEXTURE, format});
    std::map<string, eRect> places;
    for (const ePlacement& r : requests) {
        r.image->Load(atlas, r.rect);
        places[r.image->Name()] = r.rect;
    }
    // In placement order.
    std::sort(requests.begin(), requests.end(),
              [](const ePlacement& a, const ePlacement& b) { return a.index < b.index; });
    for (const ePlacement& r : requests)
        rects->push_back(r.rect);
    atlas->UpdateSurface();
    atlas->ApplyQuality(eQualityPresets::Get()->Level(""));
    // Compression waits until the pictures are drawn. DXT5 stores graded alpha, DXT1 at most one
    // bit, so a group with "alpha_channel" gets DXT5 and a default one DXT1.
    if (xInternal::compressCommonTexture.Value() && (format & SF_NO_QUALITY) == 0)
        atlas->ChangeFormat((format & SF_ALPHA) != 0 ? D3DFMT_DXT5 : D3DFMT_DXT1);
    // Frame i takes the place of image i, and the shorter list ends the loop. Each image that is
    // not null has a place, its own or that of the same name met earlier.
    for (eBitmap* member : members)
        for (size_t i = 0; i < member->Images().size() && i < member->Frames().size(); ++i)
            if (const eImage* image = member->Images()[i].get())
                member->Frames()[i].rect = places[image->Name()];
    return atlas;
}

}  // namespace

void GroupLoad(const string& file)
{
    using namespace xIo::xSdl;
    const xIo::eResourceName name(file);
    eReader r(name, 0);
    const string title = xIo::GetItem(name, xIo::eItemTitle);
    uint16_t format = SF_ONE_BIT_ALPHA;
    // Options must stand before the names, since the first token that is not an identifier ends
    // this loop.
    while (r.Test(lexIdent)) {
        const string option = r.GetIdent(true);
        if (option == "alpha_channel")
            format = uint16_t((format & ~SF_ONE_BIT_ALPHA) | SF_ALPHA);
        else if (option == "uncompressed")
            format |= SF_NO_QUALITY;
        else
            xDebug::Warning(0, kBadOption, eReader::defaultError);
    }
    std::vector<eBitmap*> members;
    while (r.Test(lexString)) {
        string member = r.GetString();
        xIo::NormalizeName(&member);
        eBitmap* bitmap = Get(member, false);
        // A bitmap that already has a surface stays out, and the reference Get added is given back
        // at once. One named in two group files thus belongs to the first whose atlas was built.
        if (bitmap != nullptr && bitmap->Surface() != nullptr)
            ReleaseReference(bitmap);
        else if (bitmap != nullptr)
            members.push_back(bitmap);
    }
    std::vector<eRect> rects;
    eSurface* atlas = BuildAtlas(format, members, &rects);
    // The packing requests point at images the members own, so these are closed only after
    // BuildAtlas has returned, with an atlas or without.
    for (eBitmap* member : members)
        member->CloseImages();
    if (atlas != nullptr) {
        GroupAdd(eTag(title.c_str()), atlas, members, std::move(rects));
        // Gives up the creator's reference; from here the members alone keep the atlas alive.
        atlas->Release();
    } else {
        GroupKeep(members);
    }
    // GroupAdd took its own reference to each member.
    for (eBitmap*& member : members)
        ReleaseReference(member);
}

void GroupLoadFolder(const string& folder)
{
    eEvent(kEventGroupsLoading).Send();
    for (xIo::xRepository::eSelect s(xIo::eResourceName(folder), xIo::eResourceName(".bg")); s.Valid(); s.Next())
        GroupLoad(s.Name());
    // Sent also when the folder holds no group file.
    eEvent(kEventGroupsLoaded).Send();
}

}  // namespace xRender::xBitmap
