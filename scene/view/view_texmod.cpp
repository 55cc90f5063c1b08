// The texture modifier: its values, how they are applied, aliases, and its
// stored form.
#include "scene/view/view_texmod.h"

#include <algorithm>

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_extender_of.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/view/internal/view_kinds.h"
#include "scene/view/internal/view_texmod_pass.h"

namespace xView::xTexMod {

// The index also selects the variant's bit in alphaMask. The empty tag is searched for like any
// other, so a texture has a default only when its list holds one.
int eIds::Find(const eTag& variant) const
{
    const auto found = std::find(variants.begin(), variants.end(), variant);
    return found == variants.end() ? -1 : static_cast<int>(found - variants.begin());
}

}  // namespace xView::xTexMod

namespace xEntity {
namespace {

using xView::xTexMod::eIds;
using xView::xTexMod::ePass;
using xView::xTexMod::eValue;

constexpr xDebug::eWhere kApplyFailed{"view_texmod_extender", 209};
constexpr xDebug::eWhere kUnknownTexture{"view_texmod_extender", 306};

// Null is a valid answer, since ePass::Walk does nothing on a null tree.
xBone::eBone* Tree(const eEntity* entity) { return entity ? entity->RootBone() : nullptr; }

}  // namespace

eTexModder::~eTexModder() = default;

int eTexModder::FastId() { return xInternal::texModderFastId; }

eTexModder* eTexModder::Default() { return &xInternal::texModderDefault; }

// With neither value nor values set, the pass only collects, so nothing is applied or recorded.
// The walk still marks views without variants with F_NO_TEXMODS.
bool eTexModder::TestCreateAuto(eEntity* entity)
{
    std::vector<const eIds*> textures;
    ePass pass;
    pass.textures = &textures;
    pass.Walk(Tree(entity));
    return !textures.empty();
}

void eTexModder::OnNotify(eNotify& notify)
{
    if (Notify<NC_Spawn>())
        OnSpawn();
    else if (Notify<NC_SetupRaw>())
        Init();
    else if (Notify<NC_Rix>()) {
        // The editor's reflection of the modifier is served elsewhere.
    }
}

// Leaving pass.value null selects collection. The lists are extended, not cleared, and a texture
// already listed is not added again.
void eTexModder::Init()
{
    ePass pass;
    pass.textures = &textures_;
    pass.values = &values_;
    pass.Walk(Tree(Owner()));
}

void eTexModder::OnSpawn()
{
    if (!values_.empty())
        Multi(values_);
}

void eTexModder::Single(const eTag& variant)
{
    // The default is shared by the entities without a modifier, so a value stored in it would show
    // up in all of them.
    if (this == Default())
        return;
    values_.clear();
    Apply({false, variant, nullptr}, -1);
}

void eTexModder::Multi(const xView::xTexMod::eValues& values)
{
    if (this == Default())
        return;
    // OnSpawn passes values_ itself, which the next line empties; the loop must therefore run over
    // a copy. Values are applied in order, so a later one for the same texture wins.
    const xView::xTexMod::eValues copy = values;
    values_.clear();
    if (copy.empty())
        Apply({false, eTag(), nullptr}, -1);
    for (const eValue& value : copy)
        Apply(value, -1);
}

void eTexModder::Reset()
{
    const eEntity* owner = Owner();
    const eEntity* prototype = owner ? owner->RawId().Entity() : nullptr;
    const eTexModder* model = prototype ? Extender<eTexModder>(prototype) : nullptr;
    // A prototype's own modifier must not take itself as the model, so it falls back to empty
    // values, which Multi turns into the defaults.
    Multi(model && model != this ? model->values_ : xView::xTexMod::eValues());
}

// Resolves one step: a target that is itself an alias name is not followed further.
eTag eTexModder::Alias(const eTag& name, bool* found) const
{
    if (name.empty()) {
        if (found)
            *found = true;
        return name;
    }
    std::vector<const eTag*> targets;
    for (const auto& [alias, variant] : aliases_)
        if (alias == name)
            targets.push_back(&variant);
    if (found)
        *found = !targets.empty();
    if (targets.empty())
        return name;
    // A lone target is returned without drawing, so the generator advances only when there is a
    // choice. Two entries for one alias, "red" and "blue", are picked by Next() % 2.
    if (targets.size() == 1)
        return *targets.front();
    return *targets[xRnd::randomizer->Next() % targets.size()];
}

// The reference may lead into values_ and ends with the next change of the values.
const eTag& eTexModder::Single() const { return values_.empty() ? eTag::ZERO : values_.front().variant; }

bool eTexModder::IsSingle() const
{
    if (values_.empty())
        return true;
    // A texture at its default has no value, because Record erases it. With three textures of
    // which two wear "red", 2 differs from 3 and the answer is false.
    if (values_.size() != textures_.size())
        return false;
    return std::all_of(values_.begin(), values_.end(),
                       [&](const eValue& v) { return v.variant == values_.front().variant; });
}

// The walk changes the materials and, through pass.values, records what they wear. pass.met then
// tells the loop below which textures the walk came across.
void eTexModder::Apply(const eValue& value, int slot)
{
    ePass pass;
    pass.value = &value;
    pass.slot = slot;
    pass.values = &values_;
    pass.textures = &textures_;
    eEntity* owner = Owner();
    pass.Walk(Tree(owner));
    // A texture that no view wears now (another skeleton, none yet) keeps
    // the value for when one does.
    for (const eIds* texture : textures_)
        if ((!value.perTexture || value.texture == texture) && texture->Find(value.variant) >= 0 &&
            std::find(pass.met.begin(), pass.met.end(), texture) == pass.met.end())
            xView::xTexMod::Record(values_, texture, value.variant);
    // The pass keeps the first failure, so one Apply warns at most once, however many textures
    // lack the variant.
    if (!pass.error.empty())
        xDebug::Warning(0, kApplyFailed, format("%1% %2%") % pass.error % Dump(owner));
    // Reported even when no slot got another texture; Multi with three values reports three times.
    if (owner != nullptr) {
        NS_TexMod changed(owner);
    }
}

void eTexModder::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    using xIo::xSdl::eReaderIterator;
    if (item.Flags() & eReaderIterator::closing)
        return;
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.Flags() & eReaderIterator::opening) {
        if (reader.Test(xIo::xSdl::lexString)) {
            // The one-string form replaces earlier values, while entries of a block are appended.
            // Its value names no texture; applying it at spawn spreads it into one value per
            // texture.
            values_.clear();
            values_.push_back({false, eTag(reader.GetString()), nullptr});
        }
        return;
    }
    if (item.IsKey("aliases")) {
        for (auto it = reader.begin(); it != reader.end(); ++it) {
            it.MarkHandled();
            const eTag alias(it.Token().text);
            // Repeated names are kept, as Alias chooses among them.
            aliases_.emplace_back(alias, eTag(reader.GetString()));
        }
        return;
    }
    item.MarkHandled();
    // Any other key is a texture name, brought to lower case and forward slashes for the lookup:
    // "Units\Flag" becomes "units/flag".
    string base = item.Token().text;
    AsciiLower(&base);
    std::replace(base.begin(), base.end(), '\\', '/');
    // Read before the lookup, so the reader has moved past the variant even when the texture turns
    // out to be unknown.
    const eTag variant(reader.GetString());
    const eIds* texture = xView::xTexMod::Registered(base);
    if (texture == nullptr) {
        xDebug::Warning(0, kUnknownTexture, format("%1%: texture not found in %2%") % base % Dump(Owner()));
        return;
    }
    values_.push_back({true, variant, texture});
}

void eTexModder::Store(xIo::xSdl::eWriter& writer, const eResource* base) const
{
    const auto* model = dynamic_cast<const eTexModder*>(base);
    if (model != nullptr && model->values_ == values_)
        return;
    // No values count as single and write an empty string, which records that the entity is at its
    // defaults although its base has values.
    if (IsSingle()) {
        writer << string(Single().c_str());
        return;
    }
    writer << xIo::xSdl::endl;
    for (const eValue& value : values_)
        if (value.texture != nullptr)
            writer[value.texture->base.c_str()] << string(value.variant.c_str());
}

// Only copies the lists; the views change when OnSpawn applies the values. The textures are
// pointers to registry entries, which the modifier does not own.
void eTexModder::MakeInstance(const eResource* source, unsigned long key)
{
    const auto* model = static_cast<const eTexModder*>(source);
    aliases_ = model->aliases_;
    textures_ = model->textures_;
    values_ = model->values_;
}

}  // namespace xEntity
