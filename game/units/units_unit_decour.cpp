// The unit decoration table and its file.
#include "game/units/units_unit_decour.h"

#include "game/units/internal/unit_decour_read.h"

#include <exception>

#include "base/console.h"
#include "base/format.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_engine_file_stream.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_exceptions.h"
#include "io/name.h"

namespace Game {
namespace {

constexpr xConsole::eMode kInfo = 1;
constexpr xDebug::eWhere kSyntax{"Units/UnitDecour", 54};
constexpr xDebug::eWhere kUnitsEmpty{"Units/UnitDecour", 122};
constexpr xDebug::eWhere kUpgradesEmpty{"Units/UnitDecour", 188};

bool loaded = false;

// False, reported, for a node without children.
bool HasChildren(const DXML::Node& node, const xDebug::eWhere& where)
{
    if (node.GetNodeCount() > 0)
        return true;
    ReportError(where, format("UnitDecour: node \"%1%\" is empty.") % node.GetName());
    return false;
}

void ReadUpgrades(const DXML::Node& upgrades, UnitDecour& decour)
{
    if (!HasChildren(upgrades, kUpgradesEmpty))
        return;
    for (int i = 0; i < upgrades.GetNodeCount(); ++i) {
        const DXML::Node& upgrade = upgrades.GetNode(i);
        decour.levels.push_back({upgrade.GetInt("level"), xEntity::xRaw::eId(xIo::eResourceName(upgrade.GetString("name"))),
                                 eTag(upgrade.GetString("attachpoint"))});
    }
}

void ReadUnits(const DXML::Node& units)
{
    if (!HasChildren(units, kUnitsEmpty))
        return;
    for (int i = 0; i < units.GetNodeCount(); ++i) {
        const DXML::Node& unit = units.GetNode(i);
        UnitDecour& decour = UnitDecour::Table()[eTag(unit.GetString(0))];
        // A unit met again is read anew.
        decour.levels.clear();
        if (const DXML::Node* upgrades = unit.FindNode("Upgrades"))
            ReadUpgrades(*upgrades, decour);
    }
}

}  // namespace

std::map<eTag, UnitDecour>& UnitDecour::Table()
{
    static std::map<eTag, UnitDecour> table;
    return table;
}

const UnitDecour* UnitDecour::Find(const eTag& type)
{
    const auto found = Table().find(type);
    return found == Table().end() ? nullptr : &found->second;
}

void UnitDecour::Load(bool force)
{
    if (loaded && !force)
        return;
    DXML::Document document;
    try {
        Utility::EngineFileStreamIn in(kFile);
        if (!in.IsOpen() || !document.Load(in, DXML::LOAD_DETECT, kFile)) {
            xConsole::eWriter(kInfo) << "Can't load file \"" << kFile << "\"" << xConsole::endl;
            return;
        }
    } catch (const DXML::DXMLException& e) {
        ReportError(kSyntax, e.what());
        return;
    }
    loaded = true;
    xInternal::ReadUnitDecour(document.GetRoot());
}

void xInternal::ReadUnitDecour(const DXML::Node& root)
{
    UnitDecour::Table().clear();
    try {
        if (const DXML::Node* units = root.FindNode("Units"))
            ReadUnits(*units);
    } catch (const std::exception& e) {
        // A missing or mistyped value in the document.
        ReportError(kSyntax, e.what());
    }
}

}  // namespace Game
