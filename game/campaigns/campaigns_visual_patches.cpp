// The patch database and the players' record of the patches they use.
#include "game/campaigns/campaigns_visual_patches.h"

#include <algorithm>

#include "base/console.h"
#include "game/gamestates/gamestates_application.h"

namespace Game {

VisualPatchesDatabase& VisualPatchesDatabase::Get() { return Application::Instance().GetVisualPatches(); }

void VisualPatchesDatabase::Add(VisualPatch patch)
{
    if (patch.items.size() > VisualPatch::kMaxItems)
        patch.items.resize(VisualPatch::kMaxItems);
    for (VisualPatch& known : patches_)
        if (known.name == patch.name) {
            known = std::move(patch);
            return;
        }
    patches_.push_back(std::move(patch));
}

const VisualPatch* VisualPatchesDatabase::Find(const string& name) const
{
    for (const VisualPatch& patch : patches_)
        if (patch.name == name)
            return &patch;
    return nullptr;
}

size_t VisualPatchesDatabase::Bytes() const
{
    size_t bytes = sizeof(*this) + patches_.capacity() * sizeof(VisualPatch);
    for (const VisualPatch& patch : patches_)
        bytes += patch.name.capacity() + patch.items.capacity() * sizeof(VisualPatch::Item);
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
        if (const auto* data = dynamic_cast<const Announced*>(event.Data()))
            AddPatch(uint32_t(data->clientId), data->name);
        return;
    }
    Clear();
}

VisualPatchesStaticData& VisualPatchesStaticData::Get() { return Application::Instance().GetVisualPatchData(); }

VisualPatchesStaticData::Entry& VisualPatchesStaticData::FindOrCreate(uint32_t clientId)
{
    for (Entry& entry : entries_)
        if (entry.clientId == clientId)
            return entry;
    entries_.push_back(Entry{clientId, eTag(), {}});
    return entries_.back();
}

void VisualPatchesStaticData::AddPatch(uint32_t clientId, const string& name)
{
    if (!VisualPatchesDatabase::Get().Find(name)) {
        xConsole::eWriter(0) << kCannotAdd << name << " cause it not found" << xConsole::endl;
        return;
    }
    std::vector<string>& patches = FindOrCreate(clientId).patches;
    if (std::find(patches.begin(), patches.end(), name) == patches.end())
        patches.push_back(name);
}

void VisualPatchesStaticData::SetKingdom(uint32_t clientId, const eTag& kingdom)
{
    FindOrCreate(clientId).kingdom = kingdom;
}

}  // namespace Game
