// Reading the RPG parameters table and finding a unit type's row.
#include "game/magic/magic_rpg_params_table.h"

#include <exception>
#include <stdexcept>

#include "base/format.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_resource_document.h"

namespace Game {
namespace {

// The numbers tell the three reports apart: the document did not load, a row did not read, the
// table is full.
constexpr xDebug::eWhere kWhere{"Magic/RpgParamsTable", 0};
constexpr xDebug::eWhere kBadRow{"Magic/RpgParamsTable", 1};
constexpr xDebug::eWhere kFull{"Magic/RpgParamsTable", 2};

}  // namespace

void RpgParamsTable::Load()
{
    DXML::Document document;
    if (!DXML::LoadResourceDocument(document, kFile, kWhere)) {
        // A failed load also drops the rows of an earlier one, so Find then throws for every type.
        rows_.clear();
        index_.clear();
        return;
    }
    Build(document.GetRoot());
}

void RpgParamsTable::Build(const DXML::Node& root)
{
    // RPGModule keeps pointers to rows, so the table must not be rebuilt while modules still use
    // them.
    rows_.clear();
    index_.clear();
    size_t skipped = 0;
    for (int g = 0; g < root.GetNodeCount(); ++g) {
        const DXML::Node& group = root.GetNode(g);
        for (int r = 0; r < group.GetNodeCount(); ++r) {
            // The loop runs on when full only to count. With 305 good rows, 300 are kept and 5
            // reported; rows past the limit are not read, so bad ones among them count as well.
            if (rows_.full()) {
                ++skipped;
                continue;
            }
            const DXML::Node& node = group.GetNode(r);
            EffectorValues row;
            eTag type;
            // Type and values are read into locals first, so a row that throws halfway leaves
            // nothing in either container.
            try {
                type = eTag(node.GetString("type"));
                row.ReadXml(node);
            } catch (const std::exception& error) {
                ReportError(kBadRow, (format("\"%1%\": row %2% of \"%3%\" skipped: %4%") % kFile % r %
                                      group.GetName() % error.what())
                                         .str());
                continue;
            }
            // The index stores positions, the first row being 0. A repeated type still takes a
            // place and counts in Size, though Find never returns it.
            rows_.TryPushBack(row);
            // A type met again keeps its first row.
            index_.emplace(type, rows_.size() - 1);
        }
    }
    if (skipped > 0)
        ReportError(kFull, (format("\"%1%\": room for %2% rows, %3% rows skipped.") % kFile % int(kCapacity) %
                            int(skipped))
                               .str());
}

const EffectorValues& RpgParamsTable::Find(const eTag& type) const
{
    const auto found = index_.find(type);
    if (found == index_.end())
        throw std::runtime_error(
            (format("Cannot find rpg parameters for entity \"%1%\".\r\n Check file \"%2%\" for errors") %
             type.str() % kFile)
                .str());
    return rows_[found->second];
}

}  // namespace Game
