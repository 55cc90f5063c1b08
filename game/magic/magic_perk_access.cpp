// The game's three ways to its perk instances, through the scene's perks
// storage and the application's perk table.
#include "game/magic/magic_perk_access.h"

#include "base/format.h"
#include "game/gamestates/gamestates_application.h"
#include "game/magic/magic_perks_database.h"
#include "game/magic/magic_perks_storage.h"
#include "game/stdlib/stdlib_report.h"

namespace Game {
namespace {

// Hands out perk instances, preferring the perks storage to the bare perk table.
// CreatePerkInstance can do without a storage, while GetSharedPerkInstance has no substitute and
// reports the failure. GetAllPerkTags asks the application's database directly.
constexpr xDebug::eWhere kNoStorage{"Magic/PerkAccess", 0};

}  // namespace

std::unique_ptr<PerkInstance> CreatePerkInstance(eTag tag, PerkInstanceCallback& callback)
{
    if (PerksStorage* storage = PerksStorage::Get())
        return storage->CreateInstance(tag, callback);
    const PerkDescription* description = FindPerk(tag);
    // The instance keeps a pointer to its description, so the description must outlive it; the
    // fallback perk lasts for the process.
    return std::make_unique<PerkInstance>(description ? *description : FallbackPerk(), callback);
}

PerkInstance* GetSharedPerkInstance(eTag tag)
{
    PerksStorage* storage = PerksStorage::Get();
    PerkInstance* shared = storage ? storage->PrepareSharedInstance(tag) : nullptr;
    if (!shared)
        ReportError(kNoStorage, (format("No perks storage holds the shared perk instance (perk \"%1%\")") %
                                 tag.str())
                                    .str());
    return shared;
}

void GetAllPerkTags(std::vector<eTag>& tags)
{
    // Without a database the caller's list stays as it was.
    if (const PerksDatabase* perks = Application::Instance().GetPerksDB())
        perks->CollectNames(tags);
}

void LinkPerkAccess() {}

}  // namespace Game
