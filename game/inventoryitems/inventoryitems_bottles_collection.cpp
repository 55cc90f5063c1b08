// The bottle catalogue: its file, its look-ups and its new entries.
#include "game/inventoryitems/inventoryitems_bottles_collection.h"

#include "base/console.h"
#include "game/utility/utility_settings_file.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "game/extenders/extenders_extender.h"

namespace Game {

// Keeps a scene's bottle wraps in an ordered list that is read from a settings resource and
// written back to it. Init runs the extender's own set-up and then LoadResource, which empties the
// list and hands Read a reader; Store takes the opposite way through Write. The list belongs to
// the base collection and holds plain server pointers, so the casts here need every held item to
// be a BottleWrap. Wraps are built in a unique_ptr and released only when the list or a caller
// takes them over.
void BottlesCollection::Init()
{
    xScene::eExtender::Init();
    LoadResource();
}

void BottlesCollection::LoadResource()
{
    // Emptied before the resource is looked for, so a second load does not append to the first and
    // a missing resource leaves no old wraps behind.
    Clear();
    if (!xIo::xRepository::Exist(xIo::eResourceName(kResource))) {
        xDebug::Warning(0, kMissingWhere,
                        string("Can't load inventory items collection from resource ") + kResource +
                            ". Resource not found.");
        return;
    }
    Utility::ReadSettingsFile(kMissingWhere, kResource, [&](xIo::xSdl::eReader& reader) { Read(reader); });
}

void BottlesCollection::Store()
{
    if (!Utility::WriteSettingsFile(kResource, [this](xIo::xSdl::eWriter& writer) { Write(writer); }))
        xConsole::eWriter(3) << "Can't store inventory items collection to resource " << kResource << xConsole::endl;
}

void BottlesCollection::Read(xIo::xSdl::eReader& reader)
{
    // The wraps gather in an owning list first and move to the catalogue only after the whole
    // reader is read; release then hands each one over.
    Wraps read;
    ReadWraps(reader, read);
    for (auto& wrap : read)
        InventoryItemsCollection::Items().push_back(wrap.release());
}

void BottlesCollection::Write(xIo::xSdl::eWriter& writer) const
{
    for (const BottleWrap* wrap : Items())
        WriteWrap(writer, *wrap);
}

std::vector<BottleWrap*> BottlesCollection::Items() const
{
    std::vector<BottleWrap*> wraps;
    for (xRix::eServer* item : InventoryItemsCollection::Items())
        wraps.push_back(static_cast<BottleWrap*>(item));
    return wraps;
}

void BottlesCollection::WriteWrap(xIo::xSdl::eWriter& writer, const BottleWrap& wrap)
{
    xIo::xSdl::eWriter::eBlock block(writer, "bottle_wrap");
    wrap.Store(writer);
}

void BottlesCollection::ReadWraps(xIo::xSdl::eReader& reader, Wraps& into)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (!item.IsKey("bottle_wrap")) {
            // Blocks under other keys are stepped over, so they do not stop the wraps after them
            // from being read.
            SkipItem(item);
            continue;
        }
        auto wrap = std::make_unique<BottleWrap>();
        wrap->Load(reader);
        into.push_back(std::move(wrap));
    }
}

void BottlesCollection::WriteWraps(xIo::xSdl::eWriter& writer, const Wraps& wraps)
{
    for (const auto& wrap : wraps)
        WriteWrap(writer, *wrap);
}

// A wrap without a concrete bottle is passed over even when its name fits, so a later wrap of the
// same name can still answer.
const Bottle* BottlesCollection::Find(const eTag& name) const
{
    // Asked at every purchase: the items are walked where they are.
    for (const xRix::eServer* item : InventoryItemsCollection::Items()) {
        const auto* wrap = static_cast<const BottleWrap*>(item);
        if (wrap->Concrete() && wrap->GetEditorName() == name)
            return wrap->Concrete();
    }
    return nullptr;
}

void BottlesCollection::Add(const eTag& name, std::unique_ptr<Bottle> bottle)
{
    auto wrap = std::make_unique<BottleWrap>(std::move(bottle));
    wrap->SetEditorName(name);
    // The loop variable is a reference to the list's own slot: a replaced wrap keeps its place in
    // the catalogue order, and pointers to the old wrap are dead afterwards.
    for (xRix::eServer*& held : InventoryItemsCollection::Items())
        if (static_cast<BottleWrap*>(held)->GetEditorName() == name) {
            delete held;
            held = wrap.release();
            return;
        }
    InventoryItemsCollection::Items().push_back(wrap.release());
}

xRix::eServer* BottlesCollection::Item_New(const string& className)
{
    auto wrap = std::make_unique<BottleWrap>(className);
    // The wrap is still owned here, so returning null also frees it.
    if (!wrap->Concrete())
        return nullptr;
    // The tag cache lowers the name.
    wrap->SetEditorName(eTag((className + "_" + std::to_string(Size())).c_str()));
    return wrap.release();
}

BottleWrap* BottlesCollection::NewItem(const string& className)
{
    // The name is made before the wrap joins the list, so the count leaves the new wrap out: with
    // 3 wraps held, "HealthPotion" becomes "healthpotion_3".
    auto* made = static_cast<BottleWrap*>(Item_New(className));
    if (made)
        InventoryItemsCollection::Items().push_back(made);
    return made;
}

std::vector<string> BottlesCollection::NewItemClasses()
{
    return BottleFactory::instance ? BottleFactory::instance->Names() : std::vector<string>{};
}

void BottlesCollection::CollectNames(std::vector<string>& names)
{
    if (const BottlesCollection* collection = Get())
        for (const BottleWrap* wrap : collection->Items())
            names.push_back(wrap->GetEditorName().str());
}

}  // namespace Game
