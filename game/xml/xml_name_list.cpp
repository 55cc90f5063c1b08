// Reading the entry names of a data document.
#include "game/xml/xml_name_list.h"

#include <algorithm>
#include <exception>

#include "base/format.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_resource_document.h"

namespace DXML {

void NameList::Read(const Node& root, const xDebug::eWhere& where, const char* file)
{
    names_.clear();
    const int count = root.GetNodeCount();
    for (int i = 0; i < count; ++i) {
        const Node& child = root.GetNode(i);
        // Asks only whether the value is there; its type is tested by GetString below, which
        // throws for a value that is not text.
        if (!child.HasValue("name")) {
            Game::ReportError(where, format("Entry %1% without name in \"%2%\" skipped.") % i % file);
            continue;
        }
        string name;
        try {
            name = child.GetString("name");
        } catch (const std::exception& error) {
            // A name of another type: the entry is left out.
            Game::ReportError(where, error.what());
            continue;
        }
        // Tested before the capacity, so a repeat met by a full list is dropped without a report:
        // with room for 2, the entries a, b, a, c report c alone.
        if (Has(name))
            continue;
        if (names_.size() >= capacity_) {
            Game::ReportError(where, format("\"%1%\": room for %2% entries, entry \"%3%\" skipped.") % file %
                                         int(capacity_) % name);
            // The loop goes on when the list is full, so each further new name gets its own
            // report.
            continue;
        }
        names_.push_back(name);
    }
}

bool NameList::Load(const char* file, const xDebug::eWhere& where, const string& failure)
{
    Document document;
    if (!LoadResourceDocument(document, file, where, failure)) {
        // Without this a failed reload would leave the names of the file loaded before.
        names_.clear();
        return false;
    }
    // Read copies the names, so they outlive the local document.
    Read(document.GetRoot(), where, file);
    return true;
}

bool NameList::Has(const string& name) const
{
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

}  // namespace DXML
