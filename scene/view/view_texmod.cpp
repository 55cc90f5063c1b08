// The texture modifier's values.
#include "scene/view/view_texmod.h"

#include <algorithm>

#include "scene/view/internal/view_kinds.h"

namespace xView::xTexMod {

int eIds::Find(const eTag& variant) const
{
    const auto found = std::find(variants.begin(), variants.end(), variant);
    return found == variants.end() ? -1 : static_cast<int>(found - variants.begin());
}

}  // namespace xView::xTexMod

namespace xEntity {
namespace {

using xView::xTexMod::eIds;
using xView::xTexMod::eValue;

}  // namespace

eTexModder::~eTexModder() = default;

int eTexModder::FastId() { return xInternal::texModderFastId; }

eTexModder* eTexModder::Default() { return &xInternal::texModderDefault; }

void eTexModder::Single(const eTag& variant)
{
    if (this == Default())
        return;
    values_.clear();
    Apply({false, variant, nullptr}, -1);
}

void eTexModder::Multi(const xView::xTexMod::eValues& values)
{
    if (this == Default())
        return;
    const xView::xTexMod::eValues copy = values;
    values_.clear();
    if (copy.empty())
        Apply({false, eTag(), nullptr}, -1);
    for (const eValue& value : copy)
        Apply(value, -1);
}

const eTag& eTexModder::Single() const { return values_.empty() ? eTag::ZERO : values_.front().variant; }

bool eTexModder::IsSingle() const
{
    if (values_.empty())
        return true;
    if (values_.size() != textures_.size())
        return false;
    return std::all_of(values_.begin(), values_.end(),
                       [&](const eValue& v) { return v.variant == values_.front().variant; });
}

void eTexModder::Apply(const eValue& value, int)
{
    for (const eIds* texture : textures_) {
        if (value.perTexture && value.texture != texture)
            continue;
        if (texture->Find(value.variant) < 0)
            continue;
        Record(texture, value.variant);
    }
}

void eTexModder::Record(const eIds* texture, const eTag& variant)
{
    const auto found =
        std::find_if(values_.begin(), values_.end(), [&](const eValue& v) { return v.texture == texture; });
    if (variant.empty()) {
        if (found != values_.end())
            values_.erase(found);
        return;
    }
    if (found != values_.end()) {
        found->variant = variant;
        found->perTexture = true;
        return;
    }
    values_.push_back({true, variant, texture});
}

}  // namespace xEntity
