// The inventory's stored block ("effectorcash", "allitems") and the copy an
// instance takes from its prototype.
#include <exception>

#include "base/console.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game {
namespace {

// Saves the inventory as an effector cash block and a list of item blocks, and rebuilds both from
// stored data or from a prototype. Each item block is headed by its class name, which the load
// hands to the item factory. Loaded items wait in pending_ while groups_ holds the ones already in
// their groups, so storing and copying walk both.
constexpr xConsole::eMode kError = 3;

void StoreItem(xIo::xSdl::eWriter& writer, const InventoryItem& item)
{
    writer << xIo::xSdl::begb << string(item.GetClassName());
    item.Store(writer);
    writer << xIo::xSdl::endbl;
}

// A new item of the class, or null when no factory has it.
std::unique_ptr<InventoryItem> Make(const string& className)
{
    if (!ItemFactory::instance || !ItemFactory::instance->Find(className))
        return nullptr;
    return std::unique_ptr<InventoryItem>(ItemFactory::instance->Create(className));
}

}  // namespace

void VhInventory::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    {
        // The scope closes this block before "allitems" opens, which keeps the two side by side.
        xIo::xSdl::eWriter::eBlock block(writer, "effectorcash");
        effectorCash_.Store(writer);
    }
    writer << xIo::xSdl::begb << xIo::xSdl::ident("allitems") << xIo::xSdl::endl;
    // Pending items are written too, ahead of the grouped: two pending and three grouped give five
    // blocks.
    for (const auto& item : pending_)
        StoreItem(writer, *item);
    for (const Group& group : groups_)
        for (const auto& item : group)
            StoreItem(writer, *item);
    writer << xIo::xSdl::endbl;
}

void VhInventory::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        return;
    }
    if (item.IsKey("effectorcash")) {
        effectorCash_.Load(item.Reader());
        cashLoaded_ = true;
    } else if (item.IsKey("allitems")) {
        // A repeated "allitems" replaces the earlier list instead of adding to it.
        pending_.clear();
        xIo::xSdl::eReader& reader = item.Reader();
        for (auto it = reader.begin(); it != reader.end(); ++it) {
            if (!(it.Flags() & xIo::xSdl::eReaderIterator::onItem))
                continue;
            it.MarkHandled();
            const string className = it.Token().text;
            std::unique_ptr<InventoryItem> made;
            try {
                made = Make(className);
            } catch (const std::exception&) {
                // A factory that throws counts as an unknown class, so the entry is reported and
                // the rest still load.
                made = nullptr;
            }
            if (!made) {
                xConsole::eWriter(kError) << "Inventory item \"" << className
                                          << "\" is not registered!\nUse REGISTER_INVENTORY_ITEM" << xConsole::endl;
                // Passes over the unmade item's keys, which the loop would otherwise take for
                // further items.
                reader.SkipBlock(true);
                continue;
            }
            // Loaded before it joins the list: if this throws, the item is freed and pending_
            // keeps only finished ones.
            made->Load(reader);
            pending_.push_back(std::move(made));
        }
        // The stored items stand in for the prototype's.
        if (!pending_.empty())
            DeleteAllItems(false);
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

void VhInventory::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const VhInventory*>(prototype);
    // A null prototype or one of another type gives only the base part. Copying from itself must
    // stop here, because the clearing below would destroy the items to be copied.
    if (!source || source == this)
        return;
    effectorCash_ = source->effectorCash_;
    cashLoaded_ = source->cashLoaded_;
    pending_.clear();
    DeleteAllItems(false);
    // The instance owns copies of its own.
    for (const auto& item : source->pending_)
        pending_.push_back(item->Clone());
    // A clone keeps its source's group index and goes straight into the group, with no change
    // events sent from here.
    for (int g = 0; g < kGroups; ++g)
        for (const auto& item : source->groups_[size_t(g)])
            groups_[size_t(g)].push_back(item->Clone());
}

}  // namespace Game
