// The item lists: names, their resource and its failures.
#include "game/inventoryitems/inventoryitems_items_collection.h"

#include <exception>

#include "base/console.h"
#include "base/text.h"
#include "game/utility/utility_settings_file.h"
#include "io/name.h"
#include "io/repository.h"
#include "rix/service.h"

namespace Game {
namespace {

// Keeps items under lower-case editor names and moves the whole list to and from its resource. An
// empty resource name turns loading into Fill and storing into nothing. Standard exceptions from
// reading or writing end as console lines, so a caller gets no sign of the failure.
constexpr xConsole::eMode kData = 3;

}  // namespace

InventoryItemsCollection::InventoryItemsCollection(string resourceName) : resourceName_(std::move(resourceName))
{
    VectorInfo().Assign(kOptions);
}

void InventoryItemsCollection::Item_GetName(string& name, const xRix::eServer* item) const
{
    // The cast is unchecked: the list may hold nothing but InventoryItem objects.
    name = static_cast<const InventoryItem*>(item)->GetEditorName().str();
}

bool InventoryItemsCollection::Item_Name(xRix::eServer* item, const string& name) const
{
    // Lowered in a copy, so "Blades/Sword" is kept as "blades/sword" and a search has to use that
    // form.
    string lower = name;
    AsciiLower(&lower);
    static_cast<InventoryItem*>(item)->SetEditorName(eTag(lower.c_str()));
    return true;
}

void InventoryItemsCollection::Load()
{
    if (resourceName_.empty()) {
        Fill();
        return;
    }
    try {
        // Emptied before the resource is looked for, so a missing one leaves an empty list, not
        // the old items.
        Clear();
        if (!xIo::xRepository::Exist(xIo::eResourceName(resourceName_))) {
            xDebug::Warning(0, kMissingWhere,
                            "Can't load inventory items collection from resource " + resourceName_ +
                                ". Resource not found.");
            return;
        }
        Utility::ReadSettingsFile(kMissingWhere, resourceName_.c_str(),
                                  [this](xIo::xSdl::eReader& reader) { xRix::xService::Load(this, reader); });
    } catch (const std::exception& error) {
        xConsole::eWriter(kData) << error.what() << xConsole::endl;
    }
}

void InventoryItemsCollection::Store()
{
    if (resourceName_.empty())
        return;
    try {
        // A write can fail in two ways, by returning false or by throwing, and each gets its own
        // console line.
        if (!Utility::WriteSettingsFile(resourceName_.c_str(),
                                        [this](xIo::xSdl::eWriter& writer) { xRix::xService::Store(this, writer); }))
            xConsole::eWriter(kData) << "Can't store inventory items collection to resource " << resourceName_
                                     << xConsole::endl;
    } catch (const std::exception& error) {
        xConsole::eWriter(kData) << error.what() << xConsole::endl;
    }
}

void InventoryItemsCollection::Append(std::unique_ptr<InventoryItem> item, const string& name)
{
    // The item must not be null. It is named while the pointer still owns it, so a throw here
    // frees it; the list takes ownership on the next line.
    Item_Name(item.get(), name);
    Items().push_back(item.release());
}

}  // namespace Game
