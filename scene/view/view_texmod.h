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
#include "scene/view/view.h"

namespace xView::xTexMod {

// The view flag of views whose textures have no variants: the modifier's
// walks pass them by.
SCENE_API extern const eView::eFlagId F_NO_TEXMODS;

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

// The registry of textures that have variants, by base name (the texture
// name before its last '#'): the entry, or null when it is not registered.
SCENE_API const eIds* Registered(const string& base);
// Empties the registry (also when the library unloads).
SCENE_API void ClearRegistry();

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
    // Whether the entity's views wear a texture of more than one variant:
    // the entity then gets a modifier of its own.
    static bool TestCreateAuto(eEntity* entity);

    // Spawn: the values are worn; set-up of a prototype: Init.
    void OnNotify(eNotify& notify) override;
    // Collects the textures that have variants and records the variants
    // the model wears.
    void Init();
    // With values: Multi of them.
    void OnSpawn();

    // Clears the values and applies the variant to every texture that has it.
    void Single(const eTag& variant);
    // Clears the values and applies each of the given ones in order; none
    // gives every texture its default.
    void Multi(const xView::xTexMod::eValues& values);
    // The values of the entity's prototype again (none: the defaults).
    void Reset();
    // The variant an alias name stands for: itself without aliases of the
    // name, the one target, or one of several drawn from the current
    // generator. found tells whether the name is an alias (the empty name
    // always is).
    eTag Alias(const eTag& name, bool* found) const;
    // The first value's variant, or the default.
    const eTag& Single() const;
    // No values, or one per texture, all naming the same variant.
    bool IsSingle() const;
    const xView::xTexMod::eValues& Multi() const { return values_; }

    // The entity's textures that have more than one variant, in the order
    // their collection met them.
    std::vector<const xView::xTexMod::eIds*>& Textures() { return textures_; }
    std::vector<std::pair<eTag, eTag>>& Aliases() { return aliases_; }

    // One string (the variant of every texture) or a block of texture base
    // names with their variants and "aliases".
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // Nothing when the values are the base's; one string when single.
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    eResource* NewObject(unsigned long key) const override { return new eTexModder; }
    // "single" (the single variant; "[default]" resets), one property per
    // texture when there are several, and the functions "Is" (whether a
    // value names one of the blank-separated variants, aliases resolved),
    // "Reset", "Single" (a variant and a slot filter) and "Alias" (the
    // alias's variant, the name itself when some texture has it, else "").
    // The level "values" holds the values, each named by its texture, whose
    // "variant" applies as the texture's own property does.
    void RIX_Handle() override;
    void MakeInstance(const eResource* source, unsigned long key) override;

protected:
    // Applies one value to the slots of the filter (-1: all): each texture
    // it names that has the variant wears and records it; a variant a
    // texture lacks is warned about with the entity. Scripts hear "texmod".
    void Apply(const xView::xTexMod::eValue& value, int slot);

private:
    std::vector<const xView::xTexMod::eIds*> textures_;
    std::vector<std::pair<eTag, eTag>> aliases_;
    xView::xTexMod::eValues values_;
};

}  // namespace xEntity
