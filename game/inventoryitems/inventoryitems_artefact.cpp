// The artefact item: its perk on and off, its copy, stored keys and entry.
#include "game/inventoryitems/inventoryitems_artefact.h"

#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gui/gui_name_about_text.h"
#include "game/inventoryitems/inventoryitems_artefacts_db.h"
#include "game/magic/magic_rpg_module.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game {
namespace {

// Ties an item's active state to a perk on its owner's RPGModule. Activate and Deactivate test the
// state first, then change the perk, then call the base item, so the perk is not applied twice in
// a row. Copies, clones and the stored form carry the cost, name and perk beside the base part.
// CreateArtefact builds an artefact from the application's table and gives it a fixed price.
constexpr xDebug::eWhere kNoModule{"Inventory/Artefact", 1};

eTag TagOf(const string& text) { return text.empty() ? eTag() : eTag(text.c_str()); }

RPGModule* Module(xEntity::eEntity* owner)
{
    RPGModule* module = RPGModule::Get(owner);
    if (!module)
        ReportMissingExtender(kNoModule, owner, "Cannot find 'RPGModule' extender. Check '.def' file for errors");
    return module;
}

}  // namespace

Artefact::Artefact(const ArtefactDefinition* definition)
{
    if (definition) {
        name = definition->name;
        perk = definition->perk;
    }
}

void Artefact::Activate()
{
    if (IsActive())
        return;
    if (RPGModule* module = Module(Owner()))
        module->ApplyPerk(perk, nullptr);
    // Runs with or without a module: a missing one is reported by Module and only the perk is left
    // out.
    InventoryItem::Activate();
}

void Artefact::Deactivate()
{
    if (!IsActive())
        return;
    if (RPGModule* module = Module(Owner()))
        module->RemovePerk(perk);
    InventoryItem::Deactivate();
}

void Artefact::CopyFrom(const InventoryItem& other)
{
    // Another kind of item has no perk to give, so only the base part is taken and cost, name and
    // perk stay as they were.
    if (const auto* artefact = dynamic_cast<const Artefact*>(&other))
        CopyFromArtefact(*artefact);
    else
        InventoryItem::CopyFrom(other);
}

void Artefact::CopyFromArtefact(const Artefact& other)
{
    // The qualified call bypasses the virtual CopyFrom, which would lead straight back here.
    InventoryItem::CopyFrom(other);
    cost = other.cost;
    name = other.name;
    perk = other.perk;
}

std::unique_ptr<InventoryItem> Artefact::Clone() const
{
    auto copy = std::make_unique<Artefact>();
    copy->CopyFromArtefact(*this);
    return copy;
}

bool Artefact::FillInfo(InventoryItemInfo& info) const
{
    // The icon and the hint are both made from the id, so it is set first: the name "ring" gives
    // "sell_ring".
    info.id = "sell_" + name.str();
    info.count = 0;
    info.kind = 14;
    info.icon = MakeIconName(info.id);
    info.hint = Ui::MakeNameAboutText(info.id);
    return InventoryItem::FillInfo(info);
}

void Artefact::RIX_Export(string* text, const xRix::eValueInfo&)
{
    if (text)
        *text = GetEditorName().str();
}

void Artefact::Store(xIo::xSdl::eWriter& writer) const
{
    StoreBaseBlock(writer, "base_inventory");
    {
        // The inner scope closes this block before the name is written; otherwise the later keys
        // would fall inside it.
        xIo::xSdl::eWriter::eBlock block(writer, "cost");
        cost.Store(writer);
    }
    writer["name"] << name.str();
    writer["perk"] << perk.str();
}

void Artefact::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        string text;
        if (it.IsKey("base_inventory")) {
            InventoryItem::Load(reader);
        } else if (it.IsKey("cost")) {
            cost.Load(reader);
        } else if (it.IsKey("name")) {
            it >> text;
            name = TagOf(text);
        } else if (it.IsKey("perk")) {
            it >> text;
            perk = TagOf(text);
        } else {
            SkipItem(it);
        }
    }
}

std::unique_ptr<Artefact> CreateArtefact(const string& name)
{
    const ArtefactsDB* base = Application::Instance().GetArtefactsDB();
    // A missing table and an unknown name both end as a null definition, which the constructor
    // accepts.
    auto artefact = std::make_unique<Artefact>(base ? base->Find(TagOf(name)) : nullptr);
    artefact->cost = TreasureKeeper::Money(10.0f);
    return artefact;
}

}  // namespace Game
