// The sound properties of an entity.
#include "game/sound/sound_entity_sound_prop.h"

#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_prop_map.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/context.h"
#include "rix/param.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game::Sound {
namespace {

// Holds an entity's sound properties as pairs of tags and lets them be loaded, stored, copied from
// a prototype and edited. LoadIt and the editor's "AddPair" both add pairs through Set, while
// lookups go through LookupTag. The editor offers three suggested keys for adding and the present
// keys for removing.
void KeyChoices(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    items.items = {"attackprop", "hitprop", "cryhitprop"};
}

void CurrentKeys(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason)
{
    items.items.clear();
    for (const auto& [key, value] : static_cast<const EntitySoundProp*>(data)->pairs)
        items.items.push_back(key.str());
}

// The text of the block's first value, or empty.
string Text(xIo::xSdl::eReaderIterator& item)
{
    string text;
    // A block whose first value is not a string yields an empty text, which makes LoadIt drop the
    // pair.
    if (item.Reader().Test(xIo::xSdl::lexString))
        item >> text;
    return text;
}

}  // namespace

bool BaseProp::Get(const eTag& key, eTag& value) const
{
    return LookupTag(pairs, key, value);
}

eTag BaseProp::Get(const eTag& key) const
{
    eTag value;
    Get(key, value);
    return value;
}

int EntitySoundProp::FastId()
{
    // Drawn once, on the first call; every later call returns the same id.
    static const int id = xEntity::NextFastId();
    return id;
}

void EntitySoundProp::OnNotify(xEntity::eNotify&) { Notify<xEntity::NC_Rix>(); }

void EntitySoundProp::Store(xIo::xSdl::eWriter& writer, const eResource* base) const
{
    using namespace xIo::xSdl;
    eExtender::Store(writer, base);
    // Null when there is no base or it is of another type; WritePropMap then gets no pairs to
    // compare with.
    const auto* prototype = dynamic_cast<const EntitySoundProp*>(base);
    WritePropMap(pairs, writer, prototype ? &prototype->pairs : nullptr);
}

void EntitySoundProp::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("prop")) {
        // Fresh for each block, so half a pair cannot be completed by the next one. "tag" and
        // "val" may come in either order, and a repeated item replaces the earlier text.
        string key, value;
        for (auto inner = item.Reader().begin(); inner != item.Reader().end(); ++inner) {
            if (inner.IsKey("tag"))
                key = Text(inner);
            else if (inner.IsKey("val"))
                value = Text(inner);
            else
                SkipItem(inner);
        }
        if (!key.empty() && !value.empty())
            Set(eTag(key.c_str()), eTag(value.c_str()));
    }
    eExtender::LoadIt(item);
    SkipItem(item);
}

void EntitySoundProp::MakeInstance(const eResource* source, unsigned long key)
{
    eExtender::MakeInstance(source, key);
    // Without this check, an instance made from itself would clear its own pairs before copying
    // them.
    if (source == this)
        return;
    // A source of another type therefore leaves the map empty.
    pairs.clear();
    if (const auto* other = dynamic_cast<const EntitySoundProp*>(source))
        pairs = other->pairs;
}

void EntitySoundProp::RIX_Handle()
{
    // Only values change here; keys are added or removed after the loop, so the iteration stays
    // valid.
    for (auto& [key, value] : pairs) {
        string text = value.str();
        if (xRix::Param(key.str().c_str(), text) & xRix::eServeChanged)
            value = eTag(text.c_str());
    }
    const int count = int(pairs.size());
    xRix::Param("count", count);

    const xRix::eContext* context = xRix::eContext::current;
    const uint32_t kind = context && context->request ? context->request->kind : 0;
    // The functions below answer only function requests that are not yet done; without a context
    // or request the kind is 0 and this returns.
    if (!(kind & xRix::xRequest::eFunctionBit) || (kind & xRix::xRequest::eDone))
        return;
    {
        // The enclosing block ends this call context before the one for "Remove" is created.
        xRix::eContext call(nullptr, true);
        const xRix::eFunctionAction action = xRix::FunctionEx("AddPair", &typeid(void), call);
        if (action == xRix::eFunctionArgs || action == xRix::eFunctionCall) {
            static const xRix::eValueInfo keys = xRix::MakeSelectInfo(&KeyChoices, nullptr);
            string name, val;
            xRix::Param("name", name, &keys);
            xRix::Param("val", val);
            // The arguments are served first for both actions; the map changes only when this
            // returns true.
            if (call.PopForCall())
                Set(eTag(name.c_str()), eTag(val.c_str()));
        }
    }
    xRix::eContext call(nullptr, true);
    const xRix::eFunctionAction action = xRix::FunctionEx("Remove", &typeid(void), call);
    if (action == xRix::eFunctionArgs || action == xRix::eFunctionCall) {
        // Not static, unlike the choices above: it carries this object, and a static one would
        // keep pointing to the first object served.
        const xRix::eValueInfo keys = xRix::MakeSelectInfo(&CurrentKeys, this);
        string name;
        xRix::Param("name", name, &keys);
        if (call.PopForCall())
            pairs.erase(eTag(name.c_str()));
    }
}

}  // namespace Game::Sound
