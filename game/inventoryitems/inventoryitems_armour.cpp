// The armour item: its node, its copy and what it does to the unit.
#include "game/inventoryitems/inventoryitems_armour.h"

#include <algorithm>
#include <string_view>

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/gui/gui_name_about_text.h"
#include "game/sound/sound_entity_sound_prop.h"
#include "game/units/units_items_attachment.h"
#include "game/xml/xml_node.h"
#include "io/name.h"
#include "rix/param.h"
#include "scene/entity/entity.h"
#include "scene/view/view_texmod.h"

namespace Game {
namespace {

eTag TagOf(const string& text) { return text.empty() ? eTag() : eTag(text.c_str()); }

const eTag kHitProp("hitprop");

// The texture channels that take the texture, traceries left alone.
xView::xTexMod::eValues Recolouring(xEntity::eTexModder& modder, const eTag& texture)
{
    // One entry for each channel that will change; the list stays empty when none offers the
    // texture.
    xView::xTexMod::eValues values;
    for (const xView::xTexMod::eIds* channel : modder.Textures()) {
        // The text may stand anywhere in the channel's base name, not just at its start. Null
        // channels are passed over too.
        if (!channel || std::string_view(channel->base).find("tracery_") != std::string_view::npos)
            continue;
        // A channel takes the texture only if it lists it among its variants, so the others keep
        // what they show.
        if (std::find(channel->variants.begin(), channel->variants.end(), texture) != channel->variants.end())
            values.push_back({true, texture, channel});
    }
    return values;
}

}  // namespace

void Armour::CopyFrom(const InventoryItem& other)
{
    // The base part is copied from any kind of item; the armour fields follow only when the other
    // item is an Armour too.
    InventoryItem::CopyFrom(other);
    const auto* armour = dynamic_cast<const Armour*>(&other);
    if (!armour || armour == this)
        return;
    grade = armour->grade;
    item = armour->item;
    attachPoint = armour->attachPoint;
    texture = armour->texture;
    soundType = armour->soundType;
    guiName = armour->guiName;
    guiNameLoc = armour->guiNameLoc;
}

std::unique_ptr<InventoryItem> Armour::Clone() const
{
    // The copy carries exactly what CopyFrom carries, so a new field has to be added there or
    // clones will lose it.
    auto copy = std::make_unique<Armour>();
    copy->CopyFrom(*this);
    return copy;
}

void Armour::LoadFromXml(const DXML::Node& node)
{
    // Worked on as a copy and stored last: if reading an attribute throws, the effects are still
    // the old ones, though fields read before that point have already changed.
    EffectorParams params = effects;
    if (const DXML::Node* values = node.FindNode("Params"))
        params.LoadFromXml(*values);
    grade = node.GetInt("grade", grade);
    // The current model's text serves as the default, so a node without "item" builds the same id
    // again.
    item = xEntity::xRaw::eId(xIo::eResourceName(node.GetString("item", item.Text())));
    attachPoint = TagOf(node.GetString("attachpoint", attachPoint.str()));
    texture = TagOf(node.GetString("texture", texture.str()));
    soundType = TagOf(node.GetString("soundtype", soundType.str()));
    guiName = TagOf(node.GetString("gui_name", guiName.str()));
    guiNameLoc = TagOf(node.GetString("gui_name_loc", guiNameLoc.str()));
    effects = params;
}

void Armour::Activate()
{
    xEntity::eEntity* owner = Owner();
    // Each step below depends on its own extender of the owner; one that is missing skips that
    // step and not the rest.
    if (ItemsAttachment* items = Extender<ItemsAttachment>(owner); items && item.Valid())
        items->Attach(item, attachPoint, false);
    if (auto* modder = Extender<xEntity::eTexModder>(owner)) {
        // The channels are collected first and handed over in a single call.
        const xView::xTexMod::eValues values = Recolouring(*modder, texture);
        modder->Multi(values);
    }
    // A unit without a fatherland has no kingdom to register with and is left out.
    if (auto* nationality = Extender<EntityNationality>(owner); nationality && nationality->IsHaveFatherLand())
        nationality->RegisterInKingdom();
    if (auto* sound = Extender<Sound::EntitySoundProp>(owner))
        sound->Set(kHitProp, soundType);
    // Comes last, so the base is activated after the model, texture and sound are in place.
    InventoryItem::Activate();
}

bool Armour::FillInfo(InventoryItemInfo& info) const
{
    // Returns before the record is touched, so the caller's info is unchanged on false.
    if (guiName.empty())
        return false;
    info.id = guiNameLoc.str();
    info.count = 0;
    info.kind = 1;
    info.icon = guiName.str();
    // Made from the id set above, so the id has to be assigned first.
    info.hint = Ui::MakeNameAboutText(info.id);
    return InventoryItem::FillInfo(info);
}

void Armour::RIX_Handle()
{
    // The level is closed only if it was opened; the end call belongs inside the branch.
    if (xRix::SublevelBegin("Effector params")) {
        effects.Reflect(nullptr);
        xRix::SublevelEnd();
    }
}

}  // namespace Game
