// The reading rules of the decoration file: weapon groups and units, each
// element on its own, so that a fault costs only that element.
#include "game/units/internal/unit_decour_read.h"

#include <exception>

#include "base/format.h"
#include "game/inventoryitems/inventoryitems_armour.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/stdlib/stdlib_report.h"
#include "game/units/units_unit_decour.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"
#include "io/name.h"

namespace Game {
namespace {

constexpr const char* kSource = "Units/UnitDecour";
constexpr xDebug::eWhere kValueFault{kSource, 54};
constexpr xDebug::eWhere kWeaponsEmpty{kSource, 73};
constexpr xDebug::eWhere kGroupEmpty{kSource, 84};
constexpr xDebug::eWhere kItemFault{kSource, 115};
constexpr xDebug::eWhere kUnitsEmpty{kSource, 122};
constexpr xDebug::eWhere kUseableEmpty{kSource, 156};
constexpr xDebug::eWhere kArmourEmpty{kSource, 168};
constexpr xDebug::eWhere kUpgradesEmpty{kSource, 188};

// False, reported, for a node without children.
bool HasChildren(const DXML::Node& node, const xDebug::eWhere& where)
{
    if (node.GetNodeCount() > 0)
        return true;
    ReportError(where, format("UnitDecour: node \"%1%\" is empty.") % node.GetName());
    return false;
}

// Runs read on the element; a fault of the document (a missing value, or
// one the price refuses, such as a negative cost) is reported and the
// element skipped.
template <class Read>
void Guarded(Read read)
{
    try {
        read();
    } catch (const std::exception& e) {
        ReportError(kValueFault, e.what());
    }
}

// A new item of the class that reads the element; null, reported, when
// it cannot be made or read.
template <class Item>
std::unique_ptr<InventoryItem> MakeItem(const char* className, const DXML::Node& element)
{
    try {
        if (!ItemFactory::instance)
            throw ItemFactory::EClassNotFound(className);
        std::unique_ptr<InventoryItem> item(ItemFactory::instance->Create(className));
        if (auto* typed = dynamic_cast<Item*>(item.get())) {
            typed->LoadFromXml(element);
            return item;
        }
        throw std::runtime_error(string("Class ") + className + " is no " + className + " item");
    } catch (const DXML::DXMLException&) {
        throw;
    } catch (const std::exception& e) {
        ReportError(kItemFault, e.what());
    }
    return nullptr;
}

void ReadWeapon(const DXML::Node& element, UnitDecour::WeaponEntry& entry)
{
    // Normalised as the weapon item's prototype, which look-ups pass.
    const eTag name(xIo::eResourceName(element.GetString("name")).c_str());
    const float cost = element.GetFloat("cost");
    auto& weapons = UnitDecour::Weapons();
    // The entry read again no longer stands for its old name, even an
    // empty one.
    if (const auto old = weapons.find(entry.name); old != weapons.end() && old->second == &entry)
        weapons.erase(old);
    entry.price = Cost();
    entry.price.Set(0, cost);
    entry.name = name;
    weapons[name] = &entry;
    entry.item = MakeItem<Weapon>("Weapon", element);
}

void ReadGroup(const DXML::Node& element)
{
    UnitDecour::Group& group = UnitDecour::Groups()[eTag(element.GetString(0).c_str())];
    if (!HasChildren(element, kGroupEmpty))
        return;
    const size_t count = size_t(element.GetNodeCount());
    // Entries beyond the new size go, and with them their names.
    for (size_t i = count; i < group.size(); ++i) {
        const auto known = UnitDecour::Weapons().find(group[i]->name);
        if (known != UnitDecour::Weapons().end() && known->second == group[i].get())
            UnitDecour::Weapons().erase(known);
    }
    group.resize(count);
    for (size_t i = 0; i < count; ++i) {
        if (!group[i])
            group[i] = std::make_unique<UnitDecour::WeaponEntry>();
        Guarded([&] { ReadWeapon(element.GetNode(int(i)), *group[i]); });
    }
}

void ReadUseable(const DXML::Node& element, UnitDecour::UnitRecord& record)
{
    if (element.ValueCount() == 0) {
        ReportError(kUseableEmpty, format("UnitDecour: values node \"%1%\" is empty.") % element.GetName());
        return;
    }
    for (int i = 0; i < element.ValueCount(); ++i)
        record.useableWeapons.emplace_back(element.GetString(i).c_str());
}

void ReadArmour(const DXML::Node& element, UnitDecour::UnitRecord& record)
{
    if (!HasChildren(element, kArmourEmpty))
        return;
    for (int i = 0; i < element.GetNodeCount(); ++i)
        Guarded([&] {
            const DXML::Node& grade = element.GetNode(i);
            const int32_t level = grade.GetInt("grade");
            UnitDecour::ArmourEntry entry;
            entry.price.Set(0, grade.GetFloat("cost"));
            entry.item = MakeItem<Armour>("Armour", grade);
            record.armour[level] = std::move(entry);
        });
}

void ReadUpgrades(const DXML::Node& element, UnitDecour::UnitRecord& record)
{
    if (!HasChildren(element, kUpgradesEmpty))
        return;
    for (int i = 0; i < element.GetNodeCount(); ++i)
        Guarded([&] {
            const DXML::Node& upgrade = element.GetNode(i);
            UnitDecour::Upgrade entry;
            entry.level = upgrade.GetInt("level");
            entry.name = xIo::eResourceName(upgrade.GetString("name"));
            entry.attachPoint = eTag(upgrade.GetString("attachpoint").c_str());
            record.upgrades.push_back(std::move(entry));
        });
}

void ReadUnit(const DXML::Node& element)
{
    const eTag name(element.GetString(0).c_str());
    UnitDecour::UnitRecord& record = UnitDecour::Units()[name];
    record.name = name;
    for (int i = 0; i < element.GetNodeCount(); ++i) {
        const DXML::Node& child = element.GetNode(i);
        if (child.IsName("UseableWeapons"))
            ReadUseable(child, record);
        else if (child.IsName("Armour"))
            ReadArmour(child, record);
        else if (child.IsName("Upgrades"))
            ReadUpgrades(child, record);
    }
}

}  // namespace

void xInternal::ReadUnitDecour(const DXML::Node& root)
{
    UnitDecour::Clear();
    if (const DXML::Node* weapons = root.FindNode("Weapons"); weapons && HasChildren(*weapons, kWeaponsEmpty))
        for (int i = 0; i < weapons->GetNodeCount(); ++i)
            Guarded([&] { ReadGroup(weapons->GetNode(i)); });
    if (const DXML::Node* units = root.FindNode("Units"); units && HasChildren(*units, kUnitsEmpty))
        for (int i = 0; i < units->GetNodeCount(); ++i)
            Guarded([&] { ReadUnit(units->GetNode(i)); });
}

}  // namespace Game
