// A hero's level factors of the RPG module's totals, and the row the
// module takes at load.
#include <algorithm>
#include <exception>

#include "base/format.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/gamestates/gamestates_application.h"
#include "game/magic/magic_rpg_module.h"
#include "game/magic/magic_rpg_params_table.h"
#include "game/stdlib/stdlib_report.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_settings.h"
#include "game/world/world_settings.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kNoRow{"Magic/RPGModule", 0};

}  // namespace

// Heroes scale linearly with level and all others keep factors of 1. At level 1 the factors are 3
// times the mana and health setting and 6 times the dps setting; at level 10 they are 12 and 15
// times.
RPGModule::Factors RPGModule::OwnerLevelFactors() const
{
    const xEntity::eEntity* owner = Owner();
    if (!EntityClasses::IsHero(owner))
        return {1.0f, 1.0f};
    // The extender found is remembered; while there is none, each call looks again.
    if (!level)
        level = Extender<Level>(owner);
    // A hero without a Level extender counts as level 1.
    const float l = float(level ? level->CurrentLevel() : 1);
    return {(l + 2.0f) * WorldSettings::manaAndHealthGrowLevelFactor, (l + 5.0f) * WorldSettings::dpsGrowLevelFactor};
}

void RPGModule::Load(xIo::xSdl::eReader& reader)
{
    // Cleared first, so a failed lookup leaves no row instead of one from an earlier load.
    row = nullptr;
    const xEntity::eEntity* owner = Owner();
    const RpgParamsTable* table = Application::Instance().GetRPGParamsDB();
    if (owner && table) {
        try {
            // Points into the table, which must outlive the module. Find throws for a type without
            // a row; that is reported and the load goes on.
            row = &table->Find(eTag(xEntity::Name(owner)));
        } catch (const std::exception& error) {
            ReportError(kNoRow, error.what());
        }
    }
    eExtender::Load(reader);
}

void RPGModule::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const RPGModule*>(prototype);
    if (!source)
        return;
    // The cash and effectsPending must be copied together: the flag tells whether the perks'
    // effects are still to be added to this cash.
    cash = source->cash;
    row = source->row;
    effectsPending = source->effectsPending;
    magicBlockers = source->magicBlockers;
    aiLocks = source->aiLocks;
    fearlessCount = source->fearlessCount;
    DeleteAll();
    // A prototype's perks in their default states, a unit's as they run.
    const xEntity::eEntity* sourceOwner = source->Owner();
    PerkInstanceList::CopyFrom(source->perks, *this, perks, !sourceOwner || sourceOwner->Raw());
}

}  // namespace Game
