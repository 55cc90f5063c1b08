// The texture lookup by name.
#include "game/guikit/guikit_texture_resource_manager.h"

#include "game/guikit/guikit_direct_texture.h"
#include "game/guikit/guikit_fonts_manager.h"
#include "game/guikit/guikit_texture_unit.h"
#include "game/guikit/guikit_textures_set.h"
#include "base/text.h"
#include "game/guikit/internal/guikit_text_words.h"

namespace GUI {
namespace {

// Room for the directly loaded textures a skin usually names.
constexpr size_t kDirectRoom = 32;

}  // namespace

// The reserve only saves regrowth: the textures sit behind unique_ptr, so pointers given out
// survive a growing vector.
TextureResourceManager::TextureResourceManager() { direct_.reserve(kDirectRoom); }

TextureResourceManager::~TextureResourceManager() = default;

TextureResourceManager& TextureResourceManager::Instance()
{
    static TextureResourceManager manager;
    return manager;
}

// The name is compared as given, so the caller must pass it in upper case. Map entries do not
// move, so a record's address holds while others are added, until Clear.
const TextureResourceRecord* TextureResourceManager::FindResource(const string& name) const
{
    const auto found = records_.find(name);
    return found != records_.end() ? &found->second : nullptr;
}

GUITexture* TextureResourceManager::GetTexture(const string& name)
{
    if (name.empty())
        return nullptr;
    const string upper = Internal::Upper(name);
    // A set hides a unit of the same name, and either hides a directly loaded picture.
    if (TexturesSet* set = TexturesSetManager::Find(upper))
        return set;
    if (TextureUnit* unit = TextureUnitsManager::Find(upper))
        return unit;
    if (!allowDirectLoading)
        return nullptr;
    // A direct texture keeps the spelling of its first request, hence the case-blind comparison:
    // "Logo.tga" and then "LOGO.TGA" give one object.
    for (const auto& texture : direct_)
        if (::EqualNoCase(texture->GetName(), name))
            return texture.get();
    direct_.push_back(std::make_unique<GUIDirectlyLoadedTexture>(name));
    return direct_.back().get();
}

void TextureResourceManager::Clear()
{
    // Fonts, units and sets point into the records: they go first.
    GetFontsManager().Clear();
    TextureUnitsManager::Clear();
    TexturesSetManager::Clear();
    records_.clear();
    // Pointers GetTexture returned for direct textures end here, so users must drop them before
    // clearing.
    direct_.clear();
}

}  // namespace GUI
