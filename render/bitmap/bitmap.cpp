// Bitmaps and bitmap names: the surface a bitmap holds, the default folder
// stack and the file search that finds a bitmap's resources.
#include "render/bitmap/bitmap.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "io/repository.h"
#include "render/surface/surface.h"

namespace xRender::xBitmap {

namespace {

const char* const kDescriptionExtensions[] = {".ebm", ".tex"};

// The top is the last pushed.
std::vector<string> defaultPaths;
// Find's result, kept from call to call.
xIo::eResourceName found;

// The rows of from over the rows of to, as far as both reach: compressed
// surfaces hold a row of blocks per four pixel rows.
void CopyPixels(eSurface& from, eSurface& to)
{
    from.BeginDraw();
    to.BeginDraw();
    const auto* source = static_cast<const uint8_t*>(from.LockedBits());
    auto* target = static_cast<uint8_t*>(to.LockedBits());
    if (source != nullptr && target != nullptr) {
        const auto rows = [](const eSurface& s) { return s.Compressed() ? (s.DXSize().y + 3) / 4 : s.DXSize().y; };
        const int count = std::min(rows(from), rows(to));
        const size_t width = size_t(std::min(from.Pitch(), to.Pitch()));
        for (int row = 0; row < count; ++row)
            std::memcpy(target + size_t(row) * size_t(to.Pitch()), source + size_t(row) * size_t(from.Pitch()), width);
    }
    to.EndDraw();
    from.EndDraw();
}

}  // namespace

eBitmap::~eBitmap() { ReleaseSurface(); }

void eBitmap::SetSurface(eSurface* surface, const eSurfaceFormat& format)
{
    if (surface != nullptr)
        surface->Capture();
    ReleaseSurface();
    surface_ = surface;
    format_ = format;
}

void eBitmap::ReleaseSurface()
{
    if (surface_ != nullptr)
        surface_->Release();
    surface_ = nullptr;
}

void eBitmap::ReloadSurface()
{
    if (surface_ == nullptr)
        return;
    // The object others hold is set aside while the new one is made, and
    // takes its contents.
    eSurface* const kept = surface_;
    surface_ = nullptr;
    if (eSurface* made = MakeSurface(format_)) {
        CopyPixels(*made, *kept);
        made->Release();
    }
    surface_ = kept;
}

eSurface* eBitmap::MakeSurface(const eSurfaceFormat&) { return nullptr; }

bool IsValidExt(const string& extension)
{
    for (const char* valid : kDescriptionExtensions)
        if (extension == valid)
            return true;
    return false;
}

void PushDefaultPath(const string& folder) { defaultPaths.push_back(folder); }

void PopDefaultPath(const string&)
{
    if (!defaultPaths.empty())
        defaultPaths.pop_back();
}

void ExpandName(string* name)
{
    if (!name->empty() && name->front() == '$') {
        string rest = name->size() > 2 ? name->substr(2) : string();
        if (!defaultPaths.empty())
            rest = defaultPaths.back() + rest;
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
    const xIo::eResourceName wanted(expanded);
    const string folder = xIo::GetItem(wanted, xIo::eItemFolder);
    const string title = xIo::GetItem(wanted, xIo::eItemTitle);
    // Hits come in name order, so ".ebm" is met before ".tex".
    std::vector<xIo::eResourceName> descriptions;
    for (xIo::xRepository::eSelect s(wanted, ""); s.Valid(); s.Next()) {
        const xIo::eResourceName& hit = s.Name();
        if (xIo::GetItem(hit, xIo::eItemFolder) != folder || xIo::GetItem(hit, xIo::eItemTitle) != title)
            continue;
        if (IsValidExt(xIo::GetItem(hit, xIo::eItemExtension)))
            descriptions.push_back(hit);
    }
    if (descriptions.empty())
        return nullptr;
    found = descriptions.front();
    return &found;
}

}  // namespace xRender::xBitmap
