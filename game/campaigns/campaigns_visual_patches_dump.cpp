// The console's listings of the visual patches.
#include <algorithm>

#include "base/console.h"
#include "base/convert.h"
#include "game/campaigns/campaigns_visual_patches.h"

namespace Game {

// Writes to the console which patches each client uses and what each one replaces, and separately
// the size of the database. Dump sorts pointers to the entries, so the record itself keeps its
// order. Each name is looked up anew because the record stores names only, so a patch removed from
// the database since it was added is listed as not found.
void VisualPatchesStaticData::Dump() const
{
    const VisualPatchesDB& database = VisualPatchesDB::Get();
    // Ids are compared as signed numbers below, so 0xFFFFFFFF counts as -1 and comes before 0.
    std::vector<const Entry*> players;
    for (const Entry& entry : entries_)
        players.push_back(&entry);
    // In ascending client id.
    std::stable_sort(players.begin(), players.end(),
                     [](const Entry* a, const Entry* b) { return int32_t(a->clientId) < int32_t(b->clientId); });
    for (const Entry* entry : players)
        for (const string& name : entry->patches) {
            const VisualPatchData* patch = database.Find(name);
            if (!patch) {
                xConsole::eWriter(1) << "Patch {" << ToString(entry->patches, " ") << "} not found" << xConsole::endl;
                continue;
            }
            // A known patch without items prints no line.
            for (const VisualPatchData::Item& item : patch->items)
                xConsole::eWriter(0) << "VisualPatch static data item {clientID = " << int(entry->clientId)
                                     << ", clientKingdom = " << KingdomOfClient(entry->clientId).str() << ", oldEntity "
                                     << item.raw.Text() << ", newEntity = " << item.newMesh.Text() << "}"
                                     << xConsole::endl;
        }
}

void DumpVisualPatchesStaticData() { VisualPatchesStaticData::Get().Dump(); }

void ShowVisualPatchesDBSize()
{
    xConsole::eWriter(0) << "VisualPatchesDB size == " << uint64_t(VisualPatchesDB::Get().Bytes())
                         << xConsole::endl;
}

}  // namespace Game
