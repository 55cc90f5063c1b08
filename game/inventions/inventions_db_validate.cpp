// The inventions base's consistency checks.
#include <algorithm>
#include <vector>

#include "base/console.h"
#include "base/text.h"
#include "game/campaigns/campaigns_heavy_op.h"
#include "game/inventions/inventions_db.h"

namespace Game {
namespace {

constexpr xConsole::eMode kError = 3;

void Fail(const string& text)
{
    xConsole::eWriter(kError) << "Inventions validation failed. " << text << xConsole::endl;
}

// Leaves out Fail's prefix, for reports of several lines whose first line brings its own.
void Line(const string& text)
{
    xConsole::eWriter(kError) << text << xConsole::endl;
}

}  // namespace

bool InventionsDB::Validate() const
{
    if (!IsHeavyOpAllowed())
        return true;
    // A copy is sorted, since moving the records in the list itself would part them from their
    // matrix rows and columns.
    std::vector<const InventionInfo*> sorted(inventions_.begin(), inventions_.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const InventionInfo* a, const InventionInfo* b) { return a->name.str() < b->name.str(); });
    // Sorting has put equal names side by side, so comparing neighbours finds any duplicate.
    for (size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i - 1]->name == sorted[i]->name) {
            Fail("Invention redefinition. Invention name : " + sorted[i]->name.str());
            return false;
        }
    // The prerequisites are checked after every record has passed by itself, so the levels
    // compared there are at least 1.
    return ValidateRecords() && ValidateParents();
}

bool InventionsDB::ValidateRecords() const
{
    // Each failing branch reports and falls through to the return below; the last else alone moves
    // on to the next record. The empty name is tested before Entity() is asked, so it gets its own
    // message.
    for (const InventionInfo* record : inventions_) {
        const string& name = record->name.str();
        const string& building = record->building.Text();
        if (!IsValidForFileName(name.c_str()))
            Fail("Invlid invention name <" + name + ">. Invention name must be valid resource name ");
        else if (building.empty())
            Fail("Empty building name in invention " + name);
        else if (!record->building.Entity())
            Fail("Building " + building + " not valid. Check " + building + ".def file.");
        else if (record->buildingLevel == 0)
            Fail("Zero building level.");
        else if (record->time < 0.0f)
            Fail(" production time must be non negative.");
        else
            continue;
        return false;
    }
    return true;
}

// Walks the matrix by column: i is the invention, j a prerequisite of it. Self edges are skipped,
// as in GetParents, and the first bad pair ends the check.
bool InventionsDB::ValidateParents() const
{
    for (uint32_t i = 0; i < count_; ++i) {
        const InventionInfo& child = *inventions_[i];
        for (uint32_t j = 0; j < count_; ++j) {
            if (j == i || !adjacency_[j][i])
                continue;
            const InventionInfo& parent = *inventions_[j];
            const string head = "Invention validation failed. Invention " + child.name.str() +
                                " can not be invent because it's parent " + parent.name.str();
            // A kingdom-wide prerequisite belongs to no laboratory, so its building may differ.
            // The exemption looks at the parent alone: a global child still needs the same
            // building as a parent that is not global.
            if (parent.building.Text() != child.building.Text() && !parent.global) {
                Line(head + " have wrong building attribute ");
                Line("Invention(" + child.name.str() + ")->building == " + child.building.Text());
                Line("Invention(" + parent.name.str() + ")->building == " + parent.building.Text());
                return false;
            }
            // Applies to global parents as well. A parent of level 3 under a child of level 2
            // fails; equal levels pass.
            if (parent.buildingLevel > child.buildingLevel) {
                Line(head + " have wrong building level attribute ");
                // to_string widens the uint8_t to an int, so the log shows a number where
                // streaming the byte could show a character.
                Line("Invention(" + child.name.str() + ")->building level == " + std::to_string(child.buildingLevel));
                Line("Invention(" + parent.name.str() + ")->building level == " +
                     std::to_string(parent.buildingLevel));
                return false;
            }
        }
    }
    return true;
}

}  // namespace Game
