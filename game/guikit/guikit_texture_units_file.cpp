// The texture units file and the table of units.
#include <map>
#include <memory>
#include <vector>

#include "game/guikit/guikit_driver_interfaces.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/guikit/guikit_texture_unit.h"
#include "game/guikit/internal/guikit_text_words.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_exceptions.h"

namespace GUI {
namespace {

// Reads a units file in two passes: the first parses the rows into plain values, the second builds
// the units and puts them in the table. A row that throws ends the load before the table is
// touched, so a bad file leaves the earlier units as they were. The table owns the units under
// upper-case names; a pointer from Find dies when Clear runs or when its name is loaded again.
std::map<string, std::unique_ptr<TextureUnit>> g_Units;

// One parsed row. It holds values only, so the first pass does not run the TextureUnit
// constructor, which looks up the atlas and may log and assert.
struct UnitRow {
    string name, file;
    int tuv = 0, mirror = 0;
    bool stretch = false, filtering = false;
};

}  // namespace

bool TextureUnitsManager::LoadUnitsFromXMLFile(const string& file, IFileStreamProvider* provider)
{
    DXML::Document document;
    if (!provider || !provider->OpenTXML(document, file, DXML::LOAD_DETECT) || document.GetRoot().GetNodeCount() == 0) {
        GUI_LOG(StdLib::LogManager::StdErr(), "Cannot load texture units from xml-file: " << file);
        return false;
    }
    const DXML::Node& root = document.GetRoot();
    std::vector<UnitRow> rows;
    try {
        // A file of another kind is refused whole.
        if (root.GetName() != "Textures")
            throw DXML::DXMLException("the root is not \"Textures\"");
        for (int i = 0; i < root.GetNodeCount(); ++i) {
            const DXML::Node& node = root.GetNode(i);
            if (node.GetName() != "Texture")
                throw DXML::DXMLException("a child is not \"Texture\"");
            // The braces fill the fields in declaration order, so these calls must keep the order
            // of UnitRow.
            rows.push_back(UnitRow{node.GetString("name"), node.GetString("file"), node.GetInt("tuv"),
                                   ParseTextureFlag(node.GetString("mirror")), node.GetBool("stretch"),
                                   node.GetBool("filtering")});
        }
    } catch (const DXML::DXMLException& error) {
        GUI_LOG(StdLib::LogManager::StdErr(), "Cannot load texture units from xml-file: " << file << ": " << error.what());
        return false;
    }
    for (const UnitRow& row : rows) {
        // The unit upper-cases its own name in the same way, so the key and GetName agree.
        const string name = Internal::Upper(row.name);
        if (g_Units.count(name) != 0)
            GUI_LOG(StdLib::LogManager::StdErr(),
                    "Texture unit defined twice! will be replaced: " << name << " in file " << file);
        // A unit whose atlas is missing is entered too. The assignment destroys an earlier unit of
        // this name, including one from a row above in the same file.
        g_Units[name] = std::make_unique<TextureUnit>(row.name, row.file, row.tuv, row.mirror, row.stretch, row.filtering);
    }
    return true;
}

TextureUnit* TextureUnitsManager::Find(const string& name)
{
    const auto found = g_Units.find(name);
    return found != g_Units.end() ? found->second.get() : nullptr;
}

std::vector<string> TextureUnitsManager::Names()
{
    std::vector<string> names;
    names.reserve(g_Units.size());
    // The map is sorted by key, which gives the names their order.
    for (const auto& unit : g_Units)
        names.push_back(unit.first);
    return names;
}

void TextureUnitsManager::Clear() { g_Units.clear(); }

}  // namespace GUI
