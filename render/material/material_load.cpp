// Materials read from descriptions and from their folder's library.
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "base/named_enum.h"
#include "base/outside_read.h"
#include "base/text.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "render/material/material.h"
#include "render/material/material_names.h"
#include "render/material/material_registry.h"
#include "render/surface/surface_format.h"

namespace xRender::xMaterial {

namespace {

// Builds materials from text descriptions. LoadFromLibrary scans the library of the name's folder,
// creates the first matching entry by its class name and lets it load itself, falling back to
// "vertex_color" when nothing usable comes out. Description items arrive in LoadIt, which here
// passes them to LoadLocal; bitmap keys go on to LoadBitmapA. The closing item ends this with
// OnTexturesChanged, so a kind can adjust to the final set of textures.
constexpr xDebug::eWhere kAlreadyLoaded{"material_load", 30};
constexpr xDebug::eWhere kNoLibrary{"material_load", 91};
constexpr xDebug::eWhere kRefusedLibrary{"material_load", 80};
constexpr uint16_t kUnknownBlend = 7;

}  // namespace

void eMaterial::LoadIt(xIo::xSdl::eReaderIterator& item) { LoadLocal(item); }

bool eMaterial::LoadBitmapA(xIo::xSdl::eReaderIterator& item, int slot, const char* key)
{
    // False leaves the item for the caller's next key; true means it has been consumed.
    if (!item.IsKey(key))
        return false;
    // Mod data: the second description is taken, with a warning.
    if (Bitmap(slot) != nullptr || Surface(slot) != nullptr)
        xDebug::Warning(0, kAlreadyLoaded, format("%1%: bitmap already loaded") % key);
    eTexture texture;
    texture.Load(item.Reader(), eSurfaceFormat{ST_MANAGED_TEXTURE, 1}, nullptr);
    Texture(texture, slot);
    return true;
}

void eMaterial::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    if (item.Flags() & xIo::xSdl::eReaderIterator::closing) {
        OnTexturesChanged();
        return;
    }
    if (LoadBitmapA(item, 0, "diffuse"))
        return;
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("blend")) {
        const string keyword = reader.GetIdent(false);
        const xEnumWithNames::eItem* mode =
            xEnumWithNames::Find(xEnumWithNames::eDef<eBlendMode>::Get(), keyword.c_str());
        // An unlisted keyword still sets a mode, kUnknownBlend, instead of keeping the earlier
        // one.
        BlendMode(mode != nullptr ? uint16_t(mode->value) : kUnknownBlend);
    } else if (item.IsKey("alpharef")) {
        AlphaRef(reader.GetInt());
    } else if (item.IsKey("luminosity")) {
        eRGBAColor color;
        reader >> color;
        Luminosity(color);
    } else if (item.IsKey("luminosity_glow")) {
        // The key alone switches this on; no value is read after it, nor after "no_lighting".
        LuminosityGlow(true);
    } else if (item.IsKey("no_lighting")) {
        NoLighting(true);
    }
}

eMaterial* LoadFromLibrary(const char* name)
{
    const string resource = xIo::eResourceName(name ? name : "");
    const string target = xIo::GetItem(resource, xIo::eItemFileName);
    const xIo::eResourceName library(xIo::GetItem(resource, xIo::eItemFolder) + ".material");
    // Held until the library is read: an error later in it loses nothing.
    std::unique_ptr<eMaterial, void (*)(eMaterial*)> found(nullptr, [](eMaterial* m) { ReleaseReference(m); });
    // A damaged library or a name that reaches outside the resources is the
    // map's or the mod's: reported, and the material is the one a missing
    // library gives.
    const bool whole = xDebug::ReadOutside(kRefusedLibrary, library.c_str(), [&] {
        // A missing library is not an error here: found stays null and the fallback below warns.
        if (!xIo::xRepository::Exist(library))
            return;
        const xIo::eResourceName folder(xIo::GetItem(xIo::xRepository::Name(library), xIo::eItemFolder));
        xIo::xSdl::eReader reader;
        reader.Open(xIo::xRepository::Name(library), 0);
        for (xIo::xSdl::eReaderIterator it = reader.begin(); it != reader.end(); ++it) {
            it.MarkHandled();
            const string kind = it.Token().text;
            string entry = reader.GetString();
            AsciiLower(&entry);
            // An entry of a class nobody registered is passed over.
            if (found != nullptr || entry != target || eStaticInfo::Find(kind.c_str()) == nullptr) {
                // Entries after the first match are skipped too, but the loop still reads to the
                // end, so damage further on can refuse the whole library.
                reader.SkipBlock(true);
                continue;
            }
            xIo::xRepository::PushPath(folder);
            // The destructor pops the path even if Load throws, so pushes and pops stay balanced.
            struct ePop {
                ~ePop() { xIo::xRepository::PopPath(); }
            } pop;
            // Owned before Load starts, so a throwing Load still releases the material.
            found.reset(Create(kind.c_str()));
            found->Load(reader);
        }
    });
    // A material already read is dropped too when the library proved damaged.
    if (!whole)
        found.reset();
    if (found == nullptr) {
        found.reset(Create("vertex_color"));
        // The warning also covers a library without a matching entry; a refused one has already
        // been reported.
        if (whole)
            xDebug::Warning(0, kNoLibrary, format("%1%: material library not found") % library);
    }
    // The reference passes to the caller, and the deleter no longer runs.
    return found.release();
}

}  // namespace xRender::xMaterial
