// The weapon item: its node, its copy, its models on the owner and its list
// entry.
#include "game/inventoryitems/inventoryitems_weapon.h"

#include "game/extenders/extenders_extender.h"
#include "game/gui/gui_name_about_text.h"
#include "game/sound/sound_entity_sound_prop.h"
#include "game/units/units_items_attachment.h"
#include "game/xml/xml_node.h"
#include "io/name.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"

namespace Game {
namespace {

// Fills a weapon from an XML node or from another weapon, hangs its models on the owner's skeleton
// and answers for its list entry. Loading and copying only set fields; models and attack sound
// reach the owner when OnActivate runs, so the owner and those fields have to be set by then. The
// enchant methods keep a bounded set without duplicates, whose order may change on a removal.
xEntity::xRaw::eId RawOf(const string& name) { return xEntity::xRaw::eId(xIo::eResourceName(name)); }

eTag TagOf(const string& text) { return text.empty() ? eTag() : eTag(text.c_str()); }

const string kNone;
const eTag kWeaponName("weapon_");
const eTag kHand("p_weapon");
const eTag kHandExt("p_weapon_ext");
const eTag kAttackProp("attackprop");

}  // namespace

void Weapon::CopyFrom(const InventoryItem& other)
{
    InventoryItem::CopyFrom(other);
    const auto* weapon = dynamic_cast<const Weapon*>(&other);
    // A source of another item type has still handed over its base part above; this weapon's own
    // fields then stay as they were.
    if (!weapon || weapon == this)
        return;
    item = weapon->item;
    additional = weapon->additional;
    soundType = weapon->soundType;
    fx1 = weapon->fx1;
    fx2 = weapon->fx2;
    missile = weapon->missile;
    timeDiff = weapon->timeDiff;
    gunsCount = weapon->gunsCount;
    guiName = weapon->guiName;
    guiNameLoc = weapon->guiNameLoc;
    enchants = weapon->enchants;
}

std::unique_ptr<InventoryItem> Weapon::Clone() const
{
    // Goes through CopyFrom, so a field added to the class has to be added there too, or clones
    // get its default.
    auto copy = std::make_unique<Weapon>();
    copy->CopyFrom(*this);
    return copy;
}

const char* Weapon::RIX_Name() const { return kWeaponName.c_str(); }

void Weapon::LoadFromXml(const DXML::Node& node)
{
    // Read whole before anything is kept: a missing required attribute
    // leaves the weapon as it was.
    const xEntity::xRaw::eId name = RawOf(node.GetString("name"));
    const eTag sound = TagOf(node.GetString("soundtype"));
    const float time = node.GetFloat("timeDiff");
    // A working copy of the present effects: without a "Params" child the same values go back at
    // the end.
    EffectorParams params = effects;
    if (const DXML::Node* values = node.FindNode("Params"))
        params.LoadFromXml(*values);
    item = name;
    soundType = sound;
    timeDiff = time;
    // On a second load an absent additional, missile or list name is overwritten from kNone, while
    // an absent fx1, fx2 or gunsCount keeps the value it had.
    additional = RawOf(node.GetString("additional", kNone));
    if (node.HasValue("fx1"))
        fx1 = TagOf(node.GetString("fx1"));
    if (node.HasValue("fx2"))
        fx2 = TagOf(node.GetString("fx2"));
    missile = RawOf(node.GetString("missile", kNone));
    gunsCount = node.GetInt("gunsCount", gunsCount);
    guiName = TagOf(node.GetString("gui_name", kNone));
    guiNameLoc = TagOf(node.GetString("gui_name_loc", kNone));
    effects = params;
}

void Weapon::OnActivate()
{
    xEntity::eEntity* owner = Owner();
    ItemsAttachment* items = Extender<ItemsAttachment>(owner);
    // The models need both the attachment extender and a skeleton; the sound further down needs
    // neither of them.
    if (items && owner->Skeleton()) {
        if (owner->Skeleton()->Find(kHand))
            items->AttachAndNotify(item, kHand, fx1, fx2, false);
        // Each model also needs its own bone: a skeleton with "p_weapon" but no "p_weapon_ext"
        // carries the main model alone.
        if (additional.Valid() && owner->Skeleton()->Find(kHandExt))
            items->AttachAndNotify(additional, kHandExt, fx1, fx2, false);
    }
    if (auto* sound = Extender<Sound::EntitySoundProp>(owner))
        sound->Set(kAttackProp, soundType);
}

bool Weapon::FillInfo(InventoryItemInfo& info) const
{
    // The list name serves as both id and icon, so without it info is left untouched.
    if (guiName.empty())
        return false;
    info.id = guiName.str();
    info.count = 0;
    info.kind = 0;
    info.icon = guiName.str();
    info.hint = Ui::MakeNameAboutText(guiNameLoc.str());
    return InventoryItem::FillInfo(info);
}

bool Weapon::CanAddEnchant(const eTag& enchant) const
{
    if (enchants.full())
        return false;
    for (const eTag& held : enchants)
        if (held == enchant)
            return false;
    return true;
}

bool Weapon::AddEnchant(const eTag& enchant)
{
    if (!CanAddEnchant(enchant))
        return false;
    // CanAddEnchant has just made sure of a free slot, so the outcome of the push needs no test.
    enchants.TryPushBack(enchant);
    return true;
}

bool Weapon::RemoveEnchant(const eTag& enchant)
{
    for (size_t i = 0; i < enchants.size(); ++i)
        if (enchants[i] == enchant) {
            // The last name fills the gap, which moves one element but changes the order: removing
            // a from a, b, c leaves c, b. When the match is itself the last one, nothing is moved.
            if (i + 1 < enchants.size())
                enchants[i] = enchants.back();
            enchants.pop_back();
            // Names are unique, as additions pass through CanAddEnchant, so the first match is the
            // only one.
            return true;
        }
    return false;
}

}  // namespace Game
