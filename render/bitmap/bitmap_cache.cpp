// The bitmap cache: names resolved to resources, the file search, the
// descriptions read, and the checker shown for what is missing.
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "base/outside_read.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "base/console.h"
#include "render/bitmap/bitmap.h"
#include "render/bitmap/bitmap_image.h"
#include "render/bitmap/bitmap_presets.h"
#include "render/bitmap/internal/bitmap_cache_module.h"
#include "render/bitmap/internal/checker.h"
#include "render/surface/surface.h"

namespace xRender::xBitmap {

namespace {

// Turns a bitmap name into a shared, counted eBitmap and keeps it, so that the next request for
// the name gets the same object. Get expands the name, looks in the cache and, failing that, has
// Search list the files of that title. A description wins over images, and FromDescription may
// call Get again for a reference. What is not found becomes a copy of the checker under the wanted
// name, if the caller asked for creation. The bitmaps live in the eBitmaps module, the default
// folders and the stack of files being read in one state object.
constexpr xDebug::eWhere kNotSdl{"bitmap_api", 201};
constexpr xDebug::eWhere kUnknownSignature{"bitmap_api", 213};
constexpr xDebug::eWhere kNoChecker{"bitmap_api", 229};
constexpr xDebug::eWhere kCycle{"bitmap_api", 240};
constexpr xDebug::eWhere kRefusedDescription{"bitmap_api", 250};
const char* const kDescriptionExtensions[] = {".ebm", ".tex"};
const char* const kCheckerName = "/texture/[checker]";

// What a search found: its name, its description files and its images.
struct eSearch {
    xIo::eResourceName found;
    std::vector<xIo::eResourceName> descriptions;
    std::vector<xIo::eResourceName> images;
    bool Any() const { return !descriptions.empty() || !images.empty(); }
};

// Whether the title is the wanted one followed by "@" and digits.
bool NumberedFrame(const string& title, const string& wanted)
{
    // The tail needs at least two characters, the "@" and one digit: for "fire", "fire@1" is long
    // enough and "fire@" is not.
    if (title.size() < wanted.size() + 2 || title.compare(0, wanted.size(), wanted) != 0)
        return false;
    const size_t at = title.rfind('@');
    if (at == string::npos || at + 1 >= title.size() || at < wanted.size())
        return false;
    for (size_t i = at + 1; i < title.size(); ++i)
        if (title[i] < '0' || title[i] > '9')
            return false;
    return true;
}

// Hits come in byte order of their names, so ".ebm" is met before ".tex"
// and frame files sort as text (fire@1, fire@10, fire@2).
eSearch Search(const xIo::eResourceName& name)
{
    eSearch result;
    const string folder = xIo::GetItem(name, xIo::eItemFolder);
    const string title = xIo::GetItem(name, xIo::eItemTitle);
    for (xIo::xRepository::eSelect s(name, ""); s.Valid(); s.Next()) {
        const xIo::eResourceName& hit = s.Name();
        // Hits from another folder, a subfolder included, do not count.
        if (xIo::GetItem(hit, xIo::eItemFolder) != folder)
            continue;
        const string hitTitle = xIo::GetItem(hit, xIo::eItemTitle);
        const string extension = xIo::GetItem(hit, xIo::eItemExtension);
        if (hitTitle == title && IsValidExt(extension))
            result.descriptions.push_back(hit);
        else if (FindImage(extension) && (hitTitle == title || NumberedFrame(hitTitle, title)))
            result.images.push_back(hit);
    }
    // With images alone there is no single file to name, so the wanted name itself is what was
    // found.
    result.found = result.descriptions.empty() ? name : result.descriptions.front();
    return result;
}

// What lives beside the cache for the whole process: the default folders,
// the checker handler, Find's result and the descriptions being read (so
// that references cannot go round).
struct eState {
    std::vector<string> defaultPaths;
    eCheckerTextureHandler checkerHandler = nullptr;
    xIo::eResourceName found;
    // Used as a stack: Get pushes a file before reading it and pops it afterwards, also when the
    // reading throws.
    std::vector<string> reading;
};

eState state;

// A bitmap of one frame per image, each of duration 0.
eBitmap* FromImages(const xIo::eResourceName& name, const std::vector<xIo::eResourceName>& images)
{
    auto* bitmap = new eBitmap(name);
    for (const xIo::eResourceName& image : images)
        bitmap->Frames().push_back({0.0f, {}, image});
    return bitmap;
}

// The bitmap a description file makes, or null (reported).
eBitmap* FromDescription(const xIo::eResourceName& file)
{
    using namespace xIo::xSdl;
    eReader r(file, 0);
    if (!r.Check(lexBlockStart)) {
        xDebug::Warning(0, kNotSdl, format("%1%: Not SDL file!") % file);
        return nullptr;
    }
    // A block that does not begin with an identifier gives an empty signature and so ends in the
    // unknown branch below.
    const string signature = r.Test(lexIdent) ? r.GetIdent(true) : string();
    // Held until the block is closed: a reader error that throws leaves
    // nothing behind.
    std::unique_ptr<eBitmap> bitmap;
    if (signature == "bitmap") {
        bitmap = std::make_unique<eBitmap>(file);
        bitmap->Load(r);
    } else if (signature == "reference") {
        string target = r.GetString();
        xIo::NormalizeName(&target);
        // A missing target gives a copy of the checker, since create is true. Null is left for a
        // cycle or for a target whose own description made no bitmap.
        eBitmap* referenced = Get(target, true);
        if (referenced == nullptr)
            return nullptr;
        bitmap = std::make_unique<eBitmap>(referenced);
    } else {
        xDebug::Warning(0, kUnknownSignature, format("%1%: Unknown bitmap signature") % file);
        // The bitmap stays null here, and Get hands that null on without putting the checker in
        // its place.
        r.SkipBlock(true);
    }
    r.GetToken(lexBlockEnd);
    return bitmap.release();
}

// Made on first use and kept in the module, so a missing checker is warned of once. It goes
// through Search and not Get, because Get itself falls back on this function. The pointer comes
// without a reference for the caller.
eBitmap* Checker()
{
    eBitmaps& cache = *eBitmaps::Get();
    if (cache.checker == nullptr) {
        const eSearch search = Search(xIo::eResourceName(kCheckerName));
        if (!search.Any())
            xDebug::Warning(0, kNoChecker, format("Checker bitmap (%1%) not found") % kCheckerName);
        cache.checker = FromImages(search.found, search.images);
        if (search.Any())
            cache.checker->LoadImageA({ST_MANAGED_TEXTURE, SF_ONE_BIT_ALPHA}, true);
        // Set even when no file was found and the checker has no frames. Get copies these flags,
        // so a bitmap made from the checker can be told by them too.
        cache.checker->Flags(cache.checker->Flags() | eBitmap::kChecker);
    }
    return cache.checker;
}

}  // namespace

eBitmaps::~eBitmaps()
{
    // Only the cache's own references are given up; a bitmap that a caller still holds outlives
    // the cache.
    for (auto& [name, bitmap] : bitmaps)
        ReleaseReference(bitmap);
    ReleaseReference(checker);
}

eBitmap* CheckerBitmap() { return Checker(); }

bool IsValidExt(const string& extension)
{
    for (const char* valid : kDescriptionExtensions)
        if (extension == valid)
            return true;
    return false;
}

void PushDefaultPath(const string& folder) { state.defaultPaths.push_back(folder); }

// The argument is ignored and the folder pushed last goes, so pushes and pops must nest. A pop on
// the empty list does nothing.
void PopDefaultPath(const string&)
{
    if (!state.defaultPaths.empty())
        state.defaultPaths.pop_back();
}

void SetCheckerTextureHandler(eCheckerTextureHandler handler) { state.checkerHandler = handler; }

void ExpandName(string* name)
{
    if (!name->empty() && name->front() == '#') {
        string item = name->substr(1);
        xIo::NormalizeName(&item);
        // An unknown preset leaves the name as it was, with its "#".
        if (const xIo::eResourceName* resource = ePresets::Get()->GetItem(item))
            *name = *resource;
        return;
    }
    if (!name->empty() && name->front() == '$') {
        // The "$" and the character after it are dropped and the rest is joined to the last
        // default folder with no separator added: "$/fire" under "/texture/fx/" becomes
        // "/texture/fx/fire".
        string rest = name->size() > 2 ? name->substr(2) : string();
        if (!state.defaultPaths.empty())
            rest = state.defaultPaths.back() + rest;
        xIo::NormalizeName(&rest);
        *name = rest;
        return;
    }
    *name = xIo::xRepository::Name(xIo::eResourceName(*name));
}

const xIo::eResourceName* Find(const string& name)
{
    string expanded = name;
    ExpandName(&expanded);
    const eSearch search = Search(xIo::eResourceName(expanded));
    if (!search.Any())
        return nullptr;
    // The caller gets a pointer to this one shared name, which the next successful Find
    // overwrites.
    state.found = search.found;
    return &state.found;
}

eBitmap* Get(const string& name, bool create)
{
    string expanded = name;
    ExpandName(&expanded);
    // Cache keys are absolute: with "/map" as the current path, "fire" is kept as "/map/fire".
    if (expanded.empty() || expanded[0] != '/')
        expanded = string(xIo::xRepository::CurrentPath()) + "/" + expanded;
    const xIo::eResourceName resolved(expanded);
    eBitmaps& cache = *eBitmaps::Get();
    if (const auto it = cache.bitmaps.find(resolved); it != cache.bitmaps.end()) {
        it->second->AddReference();
        return it->second;
    }
    eSearch search = Search(resolved);
    // A handler that answers true has the files treated as missing, which leads to the checker
    // below.
    if (search.Any() && state.checkerHandler != nullptr && state.checkerHandler(search.found))
        search = eSearch{resolved, {}, {}};
    eBitmap* bitmap = nullptr;
    bool refused = false;
    if (!search.descriptions.empty()) {
        const string& file = search.descriptions.front();
        // A bitmap enters the cache only when finished, so the lookup above cannot see one still
        // being read. If a.ebm refers to b and b.ebm back to a, the list holds both files when a
        // is asked for again, and null goes back through both.
        if (std::find(state.reading.begin(), state.reading.end(), file) != state.reading.end()) {
            xDebug::Warning(0, kCycle, format("%1%: the reference leads back to itself") % file);
            return nullptr;
        }
        state.reading.push_back(file);
        try {
            // A damaged description is the map's or the mod's: reported,
            // and the bitmap is the checker a missing one gets.
            refused = !xDebug::ReadOutside(kRefusedDescription, file.c_str(),
                                           [&] { bitmap = FromDescription(xIo::eResourceName(file)); });
        } catch (...) {
            // Left in the list, the file would be taken for a cycle at the next Get.
            state.reading.pop_back();
            throw;
        }
        state.reading.pop_back();
        // A description that was read but made no bitmap gives null even with create true. Nothing
        // is cached, so the next Get reads the file again.
        if (!refused && bitmap == nullptr)
            return nullptr;
    } else if (!search.images.empty()) {
        bitmap = FromImages(resolved, search.images);
    }
    if (bitmap == nullptr) {
        if (!create)
            return nullptr;
        eBitmap* checker = Checker();
        xConsole::eWriter(3) << "Cannot find bitmap: " << resolved << xConsole::endl;
        // Cached under the wanted name like a real one, so the message comes once for each name. A
        // file added later is not noticed until RemoveBitmapFromCache drops the entry.
        bitmap = new eBitmap(resolved);
        bitmap->Flags(checker->Flags());
        bitmap->Frames() = checker->Frames();
        if (checker->Surface() != nullptr)
            bitmap->SetSurface(checker->Surface(), checker->SurfaceFormat());
    }
    // One reference the cache's, one the caller's.
    cache.bitmaps[resolved] = bitmap;
    bitmap->AddReference();
    return bitmap;
}

bool RemoveBitmapFromCache(const string& name)
{
    eBitmaps* cache = eBitmaps::GM_Find();
    if (cache == nullptr)
        return false;
    // The name is compared with the keys as it stands; "#", "$" and relative names are not
    // expanded here.
    const auto it = cache->bitmaps.find(name);
    if (it == cache->bitmaps.end())
        return false;
    // Callers keep their references to the old bitmap, while the next Get for the name searches
    // the files anew.
    ReleaseReference(it->second);
    cache->bitmaps.erase(it);
    return true;
}

}  // namespace xRender::xBitmap
