// The patch database and the players' record of the patches they use.
#include "game/campaigns/campaigns_visual_patches.h"

#include <algorithm>

#include "base/console.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gui/gui_multiplayer_fraction.h"

namespace Game {

// Keeps the known patches and, for each client, the names of the patches in use. An announcement
// leads to AddPatch, which takes a name only if the database has it, so the database must be
// filled before announcements arrive. A level's end empties the clients' record and leaves the
// database alone. The record holds names and not pointers, so changing the database cannot leave
// it dangling.
VisualPatchesDB& VisualPatchesDB::Get() { return Application::Instance().GetVisualPatchesDB(); }

void VisualPatchesDB::Add(VisualPatchData patch)
{
    if (patch.items.size() > VisualPatchData::kMaxItems)
        patch.items.resize(VisualPatchData::kMaxItems);
    for (VisualPatchData& known : patches_)
        if (known.name == patch.name) {
            // The new patch takes over the old one's place, so the order of the list does not
            // change.
            known = std::move(patch);
            return;
        }
    patches_.push_back(std::move(patch));
}

const VisualPatchData* VisualPatchesDB::Find(const string& name) const
{
    for (const VisualPatchData& patch : patches_)
        if (patch.name == name)
            return &patch;
    return nullptr;
}

size_t VisualPatchesDB::Bytes() const
{
    // Capacity is counted rather than size: with room for eight patches and three stored, all
    // eight slots are in the sum.
    size_t bytes = sizeof(*this) + patches_.capacity() * sizeof(VisualPatchData);
    for (const VisualPatchData& patch : patches_)
        bytes += patch.name.capacity() + patch.items.capacity() * sizeof(VisualPatchData::Item);
    return bytes;
}

VisualPatchesStaticData::VisualPatchesStaticData()
{
    SetHandler(kEventAnnounced);
    SetHandler(kEventLevelWon);
    SetHandler(kEventLevelLost);
}

VisualPatchesStaticData::~VisualPatchesStaticData() = default;

void VisualPatchesStaticData::HandleEvent(eEvent& event)
{
    if (event == kEventAnnounced) {
        // An announcement whose data is missing or of another type is ignored.
        if (const auto* data = dynamic_cast<const Announced*>(event.Data()))
            AddPatch(uint32_t(data->clientId), data->name);
        return;
    }
    // The constructor subscribes to just two other events, the level's two ends, and both arrive
    // here.
    Clear();
}

VisualPatchesStaticData& VisualPatchesStaticData::Get() { return Application::Instance().GetVisualPatchesStaticData(); }

// The reference holds only until the next entry is added, because growing the vector may move the
// entries.
VisualPatchesStaticData::Entry& VisualPatchesStaticData::FindOrCreate(uint32_t clientId)
{
    for (Entry& entry : entries_)
        if (entry.clientId == clientId)
            return entry;
    entries_.push_back(Entry{clientId, {}});
    return entries_.back();
}

void VisualPatchesStaticData::AddPatch(uint32_t clientId, const string& name)
{
    if (!VisualPatchesDB::Get().Find(name)) {
        xConsole::eWriter(0) << kCannotAdd << name << " cause it not found" << xConsole::endl;
        return;
    }
    std::vector<string>& patches = FindOrCreate(clientId).patches;
    if (std::find(patches.begin(), patches.end(), name) == patches.end())
        patches.push_back(name);
}

eTag KingdomOfClient(uint32_t clientId)
{
    const Ui::KingdomPlayer* player = Ui::MultiplayerFractionWindow::FindPlayer(clientId);
    return player ? player->kingdom : eTag();
}

}  // namespace Game
