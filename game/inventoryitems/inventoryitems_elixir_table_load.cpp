// The elixir table from its file.
#include <exception>

#include "base/format.h"
#include "game/inventoryitems/inventoryitems_elixir_table.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_resource_document.h"

namespace Game {
namespace {

// Refills the elixir table from its XML file, one child of the root at a time, passing each good
// child to Add.
constexpr xDebug::eWhere kElixirs{"InventoryItems/ElixirsDB", 0};

}  // namespace

void ElixirTable::Load()
{
    // Cleared before the document is loaded, so a failed load leaves an empty table instead of the
    // old one.
    Clear();
    DXML::Document document;
    if (!DXML::LoadResourceDocument(document, kFile, kElixirs))
        return;
    const DXML::Node& root = document.GetRoot();
    for (int i = 0; i < root.GetNodeCount(); ++i) {
        const DXML::Node& child = root.GetNode(i);
        // The try block covers a single child, so one bad elixir is reported and the loop goes on
        // with the next.
        try {
            const eTag name(child.GetString("name").c_str());
            // A known name passes even when 64 are held, because Add replaces its entry and the
            // table does not grow.
            if (!Find(name) && entries_.size() >= kMaxElixirs) {
                ReportError(kElixirs, format("\"%1%\": room for %2% elixirs, elixir \"%3%\" skipped.") % kFile %
                                          int(kMaxElixirs) % child.GetString("name"));
                continue;
            }
            // Kind and perk fall back to empty text, so only the name is required.
            Add({name, eTag(child.GetString("kind", string()).c_str()), eTag(child.GetString("perk", string()).c_str())});
        } catch (const std::exception& error) {
            // No name, or a value of another type: the elixir is left out.
            ReportError(kElixirs, error.what());
        }
    }
}

}  // namespace Game
