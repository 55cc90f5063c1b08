// The stored forms of the bottles.
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/serve_copy.h"
#include "rix/serve_param.h"

namespace Game {
namespace {

// Reads and writes the bottles as nested blocks and offers their fields to editors. Potion and
// Elixir put the Bottle part in a "bottle_base" block and their own keys beside it; on loading,
// LoadBottleBase takes that block and the calling loop handles the rest. Unknown keys are skipped,
// and a field whose key is absent keeps its value. Elixir types travel by name and perks as text,
// an empty perk text being read as a default tag.
eTag TagOf(const string& text) { return text.empty() ? eTag() : eTag(text.c_str()); }

// The types' names, in table order (a browse function).
void ListTypes(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    for (int32_t type = 0; type < kElixirTypes; ++type)
        items.items.push_back(ElixirTypeName(type));
}

}  // namespace

void Bottle::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("inventory_base"))
            InventoryItem::Load(reader);
        else if (item.IsKey("cost"))
            cost.Load(reader);
        else
            SkipItem(item);
    }
}

void Bottle::Store(xIo::xSdl::eWriter& writer) const
{
    StoreBaseBlock(writer, "inventory_base");
    xIo::xSdl::eWriter::eBlock block(writer, "cost");
    cost.Store(writer);
}

bool Bottle::LoadBottleBase(xIo::xSdl::eReaderIterator& item)
{
    if (!item.IsKey("bottle_base"))
        return false;
    // Named by class, since a plain Load would dispatch to the Potion or Elixir override, which
    // looks for "bottle_base" again.
    Bottle::Load(item.Reader());
    return true;
}

void Potion::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (LoadBottleBase(item))
            continue;
        if (item.IsKey("effect"))
            item >> effect;
        else
            SkipItem(item);
    }
}

void Potion::Store(xIo::xSdl::eWriter& writer) const
{
    {
        // Closed by the inner scope, so that the effect is written beside "bottle_base" and not
        // inside it.
        xIo::xSdl::eWriter::eBlock block(writer, "bottle_base");
        Bottle::Store(writer);
    }
    writer["effect"] << effect;
}

void Elixir::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (LoadBottleBase(item))
            continue;
        string text;
        if (item.IsKey("perk")) {
            item >> text;
            perk = TagOf(text);
        } else if (item.IsKey("type")) {
            item >> text;
            type = ElixirTypeFromName(text);
        } else {
            SkipItem(item);
        }
    }
}

void Elixir::Store(xIo::xSdl::eWriter& writer) const
{
    {
        xIo::xSdl::eWriter::eBlock block(writer, "bottle_base");
        Bottle::Store(writer);
    }
    writer["perk"] << perk.str();
    writer["type"] << string(ElixirTypeName(type));
}

}  // namespace Game

namespace Game {

void Potion::Reflect(eEventable*) { xRix::Param("effect (%)", effect); }

void Elixir::Reflect(eEventable*)
{
    string typeName = ElixirTypeName(type);
    // The type changes only when a name is served back. An elixir of type 9 shows an empty name,
    // and looking that up regardless would turn the type into -1.
    if (xRix::ServeCopy("Type", typeName, xRix::MakeSelectInfo(&ListTypes, nullptr)))
        type = ElixirTypeFromName(typeName);
    string perkName = perk.str();
    if (xRix::ServeCopy("Perk", perkName))
        perk = TagOf(perkName);
}

}  // namespace Game
