// The texture modifier's values as a reflected vector: the editor reads
// each value's variant and writes a new one, which the modifier applies.
#include <vector>

#include "rix/serve_copy.h"
#include "rix/vector_templates.h"
#include "scene/view/internal/view_texmod_rix.h"

namespace xView::xTexMod {
namespace {

// The name of the item of a value for every texture.
constexpr char kAllTextures[] = "[all]";

// One value; a new variant written is added to the writes.
struct eValueItem : xRix::eServer {
    eValueItem(const eValue& value, eValues& writes) : value(value), writes(writes) {}

    void RIX_Handle() override
    {
        string variant = value.variant.c_str();
        const void* texture = value.texture ? &value.texture->base : nullptr;
        if (xRix::ServeCopy("variant", variant, xRix::MakeSelectInfo(&VariantChoices, texture)))
            writes.push_back({value.perTexture, eTag(variant), value.texture});
    }

    const eValue value;
    eValues& writes;
};

// The items, in the order of the values. Values come from the textures:
// the editor adds, renames and deletes none; a stored item of a texture
// without a value (or of every texture) gets one that the item's variant
// then writes.
class eValueItems : public xRix::eTemplatedVector<eValueItem> {
public:
    eValueItems(const eValues& values, const std::vector<const eIds*>& textures, eValues& writes)
        : textures_(textures), writes_(writes)
    {
        VectorInfo().Set(xRix::eVectorInfo::eLevels | xRix::eVectorInfo::eNamed);
        for (const eValue& value : values)
            Items().push_back(new eValueItem(value, writes));
    }
    void Item_GetName(string& name, const xRix::eServer* item) const override
    {
        name = TextureName(static_cast<const eValueItem*>(item)->value.texture);
    }
    // Null for a name that is no texture of the modifier.
    xRix::eServer* Item_New(const string& name) override
    {
        if (name == kAllTextures)
            return new eValueItem({}, writes_);
        for (const eIds* texture : textures_)
            if (TextureName(texture) == name)
                return new eValueItem({true, eTag(), texture}, writes_);
        return nullptr;
    }

private:
    static string TextureName(const eIds* texture) { return texture ? BareName(texture->base) : string(kAllTextures); }

    const std::vector<const eIds*>& textures_;
    eValues& writes_;
};

}  // namespace

eValues ServeValues(const eValues& values, const std::vector<const eIds*>& textures)
{
    eValues writes;
    eValueItems items(values, textures, writes);
    items.RIX_Handle();
    return writes;
}

}  // namespace xView::xTexMod
