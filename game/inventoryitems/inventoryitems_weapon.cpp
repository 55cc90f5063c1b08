// The weapon item: its element, its models on the owner and its perks.
#include "game/inventoryitems/inventoryitems_weapon.h"

#include <algorithm>

#include "game/extenders/extenders_extender.h"
#include "game/units/units_items_attachment.h"
#include "game/xml/xml_node.h"
#include "io/name.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"

namespace Game {
namespace {

xEntity::xRaw::eId RawOf(const string& name) { return xEntity::xRaw::eId(xIo::eResourceName(name)); }

const string kNone;

}  // namespace

std::unique_ptr<InventoryItem> Weapon::Clone() const
{
    auto copy = std::make_unique<Weapon>();
    copy->CopyBase(*this);
    copy->prototype = prototype;
    copy->model = model;
    copy->modelExt = modelExt;
    copy->fx1 = fx1;
    copy->fx2 = fx2;
    copy->perks_ = perks_;
    copy->perkCount_ = perkCount_;
    return copy;
}

void Weapon::Read(const DXML::Node& element)
{
    prototype = RawOf(element.GetString("name"));
    NameTag(eTag(prototype.c_str()));
    const string& first = element.GetString("model", kNone);
    model = first.empty() ? prototype : RawOf(first);
    modelExt = RawOf(element.GetString("model_ext", kNone));
    fx1 = eTag(element.GetString("fx_1", kNone).c_str());
    fx2 = eTag(element.GetString("fx_2", kNone).c_str());
}

void Weapon::Equip() const
{
    xEntity::eEntity* owner = Owner();
    ItemsAttachment* items = Extender<ItemsAttachment>(owner);
    if (!items || !owner->Skeleton())
        return;
    static const eTag hand("p_weapon");
    static const eTag ext("p_weapon_ext");
    if (owner->Skeleton()->Find(hand))
        items->AttachAndNotify(model, hand, fx1, fx2, false);
    if (modelExt.Valid() && owner->Skeleton()->Find(ext))
        items->AttachAndNotify(modelExt, ext, fx1, fx2, false);
}

bool Weapon::AddPerk(const eTag& perk)
{
    const auto end = perks_.begin() + perkCount_;
    if (perkCount_ >= kMaxPerks || std::find(perks_.begin(), end, perk) != end)
        return false;
    perks_[size_t(perkCount_++)] = perk;
    return true;
}

bool Weapon::RemovePerk(const eTag& perk)
{
    const auto end = perks_.begin() + perkCount_;
    const auto found = std::find(perks_.begin(), end, perk);
    if (found == end)
        return false;
    *found = perks_[size_t(--perkCount_)];
    perks_[size_t(perkCount_)] = eTag();
    return true;
}

void Weapon::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("base_inventory")) {
            LoadBaseBlock(reader);
        } else if (item.IsKey("prototype")) {
            string name;
            item >> name;
            prototype = RawOf(name);
        } else if (item.IsKey("perks")) {
            perkCount_ = 0;
            // A list longer than the weapon holds keeps its first five.
            while (!reader.End() && !reader.Test(xIo::xSdl::lexEos))
                AddPerk(eTag(reader.GetString().c_str()));
        } else {
            SkipItem(item);
        }
    }
}

void Weapon::Store(xIo::xSdl::eWriter& writer) const
{
    StoreBaseBlock(writer);
    writer["prototype"] << prototype.Text();
    if (perkCount_ > 0) {
        xIo::xSdl::eWriter::eBlock block(writer, "perks");
        for (int i = 0; i < perkCount_; ++i)
            writer << perks_[size_t(i)].str();
    }
}

}  // namespace Game
