#pragma once
// The texture modifier of an entity ("texmod"): which variant each of the
// entity's textures wears (another banner colour, another coat), and the
// re-application of those values. An entity without one answers the shared
// default, on which every operation does nothing.
//
//     xEntity::eTexModder* mods = xEntity::Extender<xEntity::eTexModder>(unit);
//     mods->Single(eTag("red"));          // every texture that has "red"
//     if (mods->IsSingle()) ... mods->Single() ...
#include <cstdint>
#include <utility>
#include <vector>

#include "base/string.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"
#include "scene/scene_api.h"

namespace xView::xTexMod {

// A texture that has variants: its base name, the variant names (the empty
// tag is the default) and which of them are alpha-tested (bit i: variant i).
struct eIds {
    string base;
    std::vector<eTag> variants;
    uint32_t alphaMask = 0;

    // The index of the variant, or -1.
    int Find(const eTag& variant) const;
};

// One requested variant: for one texture, or for all of them.
struct eValue {
    bool perTexture = false;
    eTag variant;
    const eIds* texture = nullptr;

    bool operator==(const eValue&) const = default;
};

using eValues = std::vector<eValue>;

}  // namespace xView::xTexMod

namespace xEntity {

class SCENE_API eTexModder : public eExtender {
public:
    eTexModder() = default;
    eTexModder(const eTexModder&) = default;
    eTexModder& operator=(const eTexModder&) = default;
    ~eTexModder() override;

    const char* Name() const override { return "texmod"; }
    int GetFastId() const override { return FastId(); }
    static int FastId();
    // The shared empty modifier of entities without one.
    static eTexModder* Default();

    // Clears the values and applies the variant to every texture that has it.
    void Single(const eTag& variant);
    // Clears the values and applies each of the given ones in order; none
    // gives every texture its default.
    void Multi(const xView::xTexMod::eValues& values);
    // The first value's variant, or the default.
    const eTag& Single() const;
    // No values, or one per texture, all naming the same variant.
    bool IsSingle() const;
    const xView::xTexMod::eValues& Multi() const { return values_; }

    // The entity's textures that have more than one variant, in the order
    // their collection met them.
    std::vector<const xView::xTexMod::eIds*>& Textures() { return textures_; }

protected:
    // Applies one value: each texture it names that has the variant records
    // it; a texture without it is left as it is.
    void Apply(const xView::xTexMod::eValue& value, int slot);

private:
    // Records the variant as the texture's (the default removes its value).
    void Record(const xView::xTexMod::eIds* texture, const eTag& variant);

    std::vector<const xView::xTexMod::eIds*> textures_;
    std::vector<std::pair<eTag, eTag>> aliases_;
    xView::xTexMod::eValues values_;
};

}  // namespace xEntity
