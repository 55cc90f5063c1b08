// The texture modifier's walk over the materials of a bone tree's views.
#include <algorithm>

#include "base/format.h"
#include "render/bitmap/bitmap.h"
#include "render/material/material.h"
#include "render/surface/texture.h"
#include "scene/bone/bone.h"
#include "scene/view/internal/view_texmod_pass.h"
#include "scene/view/view.h"

namespace xView::xTexMod {
namespace {

// The modifier's textures are managed textures.
const xRender::eSurfaceFormat kManaged{xRender::ST_MANAGED_TEXTURE, xRender::SF_ONE_BIT_ALPHA};

// Collection: the texture's entry joins the list when it has variants; a
// material that already wears a variant records it.
void Collect(ePass& pass, const string& name, const string& base)
{
    // Visit compares the two counters after each view: when every texture looked at was plain,
    // later walks can skip the view.
    ++pass.looked;
    const eIds* ids = Lookup(name, base);
    if (ids == nullptr) {
        ++pass.plain;
        return;
    }
    // An entry with a single variant is not listed, yet does not count as plain, so its view stays
    // open to later walks. Listing a texture once matters to IsSingle, which compares the sizes of
    // the two lists.
    if (ids->variants.size() < 2 || std::find(pass.textures->begin(), pass.textures->end(), ids) != pass.textures->end())
        return;
    pass.textures->push_back(ids);
    // "flag#red$" gives "red$" and then "red". A name without '#' is the default, for which no
    // value is recorded.
    const size_t hash = name.rfind('#');
    if (pass.values != nullptr && hash != string::npos) {
        string variant = name.substr(hash + 1);
        // The registry knows an alpha-tested variant without its mark.
        if (!variant.empty() && variant.back() == '$')
            variant.pop_back();
        Record(*pass.values, ids, eTag(variant));
    }
}

// Application: true when the slot was given another texture.
bool Change(ePass& pass, xRender::xMaterial::eMaterial& material, int slot, const string& name, const string& base)
{
    const eValue& value = *pass.value;
    const eIds* ids = nullptr;
    if (value.perTexture) {
        ids = value.texture;
    } else {
        const auto found = std::find_if(pass.textures->begin(), pass.textures->end(),
                                        [&](const eIds* t) { return t->base == base; });
        ids = found == pass.textures->end() ? nullptr : *found;
    }
    // A value for one texture meets all the others on the walk too; they are passed over without
    // an error.
    if (ids == nullptr || ids->base != base)
        return false;
    if (std::find(pass.met.begin(), pass.met.end(), ids) == pass.met.end())
        pass.met.push_back(ids);
    const int index = ids->Find(value.variant);
    if (index < 0) {
        if (pass.error.empty())
            pass.error = format("%1%: Invalid texmod for texture \"%2%\"") % value.variant.c_str() % base;
        return false;
    }
    // With variants "", "red" and "blue" and a mask of 4, "blue" at index 2 hits its bit and sets
    // alphaTested, while "red" sets notTested. A mask of 0 sets neither.
    if (ids->alphaMask & (1u << index))
        pass.alphaTested = true;
    else if (ids->alphaMask != 0)
        pass.notTested = true;
    // Rebuilds the full texture name: base "flag" with "red" gives "flag#red", and the empty
    // variant leaves "flag".
    string renamed = base;
    if (!value.variant.empty())
        renamed += string("#") + value.variant.c_str();
    if (pass.alphaTested)
        renamed += "$";
    // Recorded before the comparison of names, because Single and Multi have emptied the values
    // and a texture that already wears the variant must get its value back.
    if (pass.values != nullptr)
        Record(*pass.values, ids, value.variant);
    if (renamed == name)
        return false;
    material.Texture(xRender::eTexture(xIo::eResourceName(renamed), kManaged), slot);
    if (pass.alphaTested)
        material.BlendMode(xRender::xMaterial::TEST);
    else if (pass.notTested)
        material.BlendMode(xRender::xMaterial::NONE);
    return true;
}

void Visit(ePass& pass, eView& view)
{
    bool changed = false;
    for (int m = 0; m < view.MaterialCount(); ++m) {
        xRender::xMaterial::eMaterial* material = view.Material(m);
        if (material == nullptr)
            continue;
        for (int slot = 0; slot < material->TexCount(); ++slot) {
            if (pass.slot != -1 && pass.slot != slot)
                continue;
            const xRender::xBitmap::eBitmap* bitmap = material->Bitmap(slot);
            if (bitmap == nullptr)
                continue;
            const string name = bitmap->Name();
            const string base = BaseOf(name);
            // Whether a value is set decides the mode of the whole walk. Change stands left of the
            // ||, so it runs for every slot even after an earlier one has changed.
            if (pass.value == nullptr)
                Collect(pass, name, base);
            else
                changed = Change(pass, *material, slot, name, base) || changed;
        }
    }
    // Told once after all slots, so a view with several new textures reloads once.
    if (changed)
        view.MaterialChanged();
    // Application does not count, so without the first test its 0 == 0 would mark every view. In
    // collection, a view without any bitmap also compares 0 with 0 and is marked.
    if (pass.value == nullptr && pass.looked == pass.plain)
        view.Flag(F_NO_TEXMODS, true);
    // One pass serves the whole tree, but the counters belong to a single view.
    pass.looked = pass.plain = 0;
}

}  // namespace

// Goes depth first, a bone's views before its children, with the same pass throughout, so lists,
// error and marks gather over the whole tree.
void ePass::Walk(xBone::eBone* tree)
{
    if (tree == nullptr)
        return;
    for (eView* view : tree->Views())
        if (!view->Flag(F_NO_TEXMODS))
            Visit(*this, *view);
    for (xBone::eBone* child : tree->Childs())
        Walk(child);
}

// Keeps at most one value per texture among those it records, and expresses the default by having
// none: "red" then "blue" leaves one entry with "blue", and the empty variant removes it.
void Record(eValues& values, const eIds* texture, const eTag& variant)
{
    const auto found =
        std::find_if(values.begin(), values.end(), [&](const eValue& v) { return v.texture == texture; });
    if (variant.empty()) {
        if (found != values.end())
            values.erase(found);
        return;
    }
    if (found != values.end()) {
        found->variant = variant;
        found->perTexture = true;
        return;
    }
    values.push_back({true, variant, texture});
}

}  // namespace xView::xTexMod
