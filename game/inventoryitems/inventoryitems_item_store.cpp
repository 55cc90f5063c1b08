// The inventory item base's stored keys.
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_item.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"

namespace Game {
namespace {

// The entity of a stored id, as the load remapped it; null when it is gone.
xEntity::eEntity* ReadOwner(xIo::xSdl::eReaderIterator& item)
{
    unsigned short value = 0xFFFF;
    item >> value;
    xEntity::eEntityId id(value);
    if (xScene::eScene::the)
        xScene::ObjectIdValidate(id);
    return id.IsValid() && id.Get() != 0xFFFF ? xEntity::Find(id) : nullptr;
}

}  // namespace

void InventoryItem::Store(xIo::xSdl::eWriter& writer) const
{
    if (const xEntity::eEntity* owner = Owner())
        writer["owner"] << xIo::xSdl::hex << static_cast<unsigned short>(owner->Id().Get()) << xIo::xSdl::dec;
    writer["active"] << active_;
    {
        xIo::xSdl::eWriter::eBlock block(writer, "effectorparams");
        effects.Store(writer);
    }
    writer["editorname"] << editorName_.str();
}

void InventoryItem::StoreBaseBlock(xIo::xSdl::eWriter& writer, const char* block) const
{
    writer << xIo::xSdl::begb << xIo::xSdl::ident(block) << xIo::xSdl::endl;
    InventoryItem::Store(writer);
    writer << xIo::xSdl::endbl;
}

void InventoryItem::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("owner")) {
            owner_ = ReadOwner(item);
        } else if (item.IsKey("active")) {
            // Straight into the flag: the inventory activates its items at spawn.
            item >> active_;
        } else if (item.IsKey("effectorparams")) {
            effects.Load(reader);
        } else if (item.IsKey("editorname")) {
            string name;
            item >> name;
            editorName_ = name.empty() ? eTag() : eTag(name.c_str());
        } else {
            // "effectorparamsapplied" and keys of no one.
            SkipItem(item);
        }
    }
}

}  // namespace Game
