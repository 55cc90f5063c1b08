// The bottle catalogue: its file, its look-ups and its new entries.
#include "game/inventoryitems/inventoryitems_bottles_collection.h"

#include "game/utility/utility_settings_file.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "game/extenders/extenders_extender.h"

namespace Game {

void BottlesCollection::Init()
{
    xScene::eExtender::Init();
    LoadResource();
}

void BottlesCollection::LoadResource()
{
    items_.clear();
    if (!xIo::xRepository::Exist(xIo::eResourceName(kResource))) {
        xDebug::Warning(0, kMissingWhere,
                        string("Can't load inventory items collection from resource ") + kResource +
                            ". Resource not found.");
        return;
    }
    Utility::ReadSettingsFile(kMissingWhere, kResource, [&](xIo::xSdl::eReader& reader) { Read(reader); });
}

void BottlesCollection::ReadWraps(xIo::xSdl::eReader& reader, Wraps& into)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (!item.IsKey("bottle_wrap")) {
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
    for (const auto& wrap : wraps) {
        xIo::xSdl::eWriter::eBlock block(writer, "bottle_wrap");
        wrap->Store(writer);
    }
}

const Bottle* BottlesCollection::Find(const eTag& name) const
{
    for (const auto& wrap : items_)
        if (wrap->Concrete() && wrap->GetEditorName() == name)
            return wrap->Concrete();
    return nullptr;
}

void BottlesCollection::Add(const eTag& name, std::unique_ptr<Bottle> bottle)
{
    auto wrap = std::make_unique<BottleWrap>(std::move(bottle));
    wrap->SetEditorName(name);
    for (auto& held : items_)
        if (held->GetEditorName() == name) {
            held = std::move(wrap);
            return;
        }
    items_.push_back(std::move(wrap));
}

BottleWrap* BottlesCollection::NewItem(const string& className)
{
    auto wrap = std::make_unique<BottleWrap>(className);
    if (!wrap->Concrete())
        return nullptr;
    // The tag cache lowers the name.
    wrap->SetEditorName(eTag((className + "_" + std::to_string(items_.size())).c_str()));
    items_.push_back(std::move(wrap));
    return items_.back().get();
}

std::vector<string> BottlesCollection::NewItemClasses()
{
    return BottleFactory::instance ? BottleFactory::instance->Names() : std::vector<string>{};
}

void BottlesCollection::CollectNames(std::vector<string>& names)
{
    if (const BottlesCollection* collection = Get())
        for (const auto& wrap : collection->items_)
            names.push_back(wrap->GetEditorName().str());
}

}  // namespace Game
