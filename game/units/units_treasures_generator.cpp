// The treasures generator: its daily payment, the money's scaling and its
// stored block.
#include "game/units/units_treasures_generator.h"

#include "game/buildings/buildings_building.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_days_counter.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game {
namespace {

// Pays a kingdom a fixed amount of each treasure kind every day. The constructor subscribes to the
// new-day event, HandleEvent passes it to PayDay, and PayDay adds what GetPerDay returns for each
// kind. Kind 0, money, is scaled there by MoneyShare. The array perDay_ holds the unscaled
// amounts, and these are what the editor, the stored block and the instance copy work with.
constexpr int kMoney = 0;

// Guards the array index: AddPerDay ignores a kind outside the range, and GetPerDay returns 0 for
// it.
bool Known(int kind) { return kind >= 0 && kind < TreasureKeeper::kKinds; }

}  // namespace

TreasuresGenerator::TreasuresGenerator() { SetHandler(EVENT_NEW_DAY); }

TreasuresGenerator::~TreasuresGenerator() = default;

int TreasuresGenerator::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void TreasuresGenerator::OnNotify(xEntity::eNotify& notify)
{
    eExtender::OnNotify(notify);
    Notify<xEntity::NC_Rix>();
}

void TreasuresGenerator::HandleEvent(eEvent& event)
{
    if (event == EVENT_NEW_DAY)
        PayDay();
}

// The multiplier is a percentage: 150 gives 1.5. Without a nationality, a fatherland or a kingdom
// the share is 0, so no money is paid, while the other kinds are unaffected.
float TreasuresGenerator::MoneyShare() const
{
    const EntityNationality* nationality = Extender<EntityNationality>(Owner());
    Kingdoms* kingdoms = Kingdoms::SE_Find();
    if (!nationality || !nationality->IsHaveFatherLand() || !kingdoms)
        return 0.0f;
    Kingdom* kingdom = kingdoms->FindKingdom(nationality->FatherLand().tag);
    return kingdom ? kingdom->GetGoldMultiplier() * 0.01f : 0.0f;
}

void TreasuresGenerator::PayDay()
{
    xEntity::eEntity* owner = Owner();
    // Prototypes hear the day too; only a spawned building pays. One
    // without a death cannot die and pays as a living one.
    if (!owner || !owner->Spawned() || IsDead(owner))
        return;
    const Building* building = Extender<Building>(owner);
    if (!building) {
        xDebug::Warning(0, kWhere, "TreasuresGenerator: can't find building: " + xEntity::Name(owner));
        return;
    }
    if (building->IsBuilding())
        return;
    Kingdoms* kingdoms = Kingdoms::SE_Find();
    Kingdom* kingdom = kingdoms ? kingdoms->FindKingdom(EntityKingdomDescriptor(owner).tag) : nullptr;
    if (!kingdom)
        return;
    // With 40 a day and a multiplier of 150, money adds 40 * 1.5 = 60; another kind at 40 adds 40.
    for (int kind = 0; kind < TreasureKeeper::kKinds; ++kind)
        kingdom->Add(kind, GetPerDay(kind));
}

void TreasuresGenerator::AddPerDay(int kind, float amount)
{
    if (Known(kind))
        perDay_[size_t(kind)] += amount;
}

float TreasuresGenerator::GetPerDay(int kind) const
{
    if (!Known(kind))
        return 0.0f;
    const float amount = perDay_[size_t(kind)];
    return kind == kMoney ? amount * MoneyShare() : amount;
}

void TreasuresGenerator::RIX_Handle()
{
    if (xRix::SublevelBegin("Per day")) {
        for (int kind = 0; kind < TreasureKeeper::kKinds; ++kind) {
            // Read from the array and not through GetPerDay: otherwise an edit would write the
            // scaled money back as the base amount.
            float amount = perDay_[size_t(kind)];
            if (xRix::Param(TreasureKeeper::KindName(kind), amount) & xRix::eServeChanged) {
                // A negative entry is refused with a warning, and the old amount stays.
                if (amount < 0.0f)
                    xDebug::Warning(0, kWhere, kInvalid);
                else
                    perDay_[size_t(kind)] = amount;
            }
        }
        xRix::SublevelEnd();
    }
    eExtender::RIX_Handle();
}

void TreasuresGenerator::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    xIo::xSdl::eWriter::eBlock block(writer, "perday");
    // A zero is written too, so that on loading it replaces a prototype's amount; a missing key
    // would leave that amount standing.
    for (int kind = 0; kind < TreasureKeeper::kKinds; ++kind)
        if (perDay_[size_t(kind)] >= 0.0f)
            writer[TreasureKeeper::KindName(kind)] << perDay_[size_t(kind)];
}

void TreasuresGenerator::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const TreasuresGenerator*>(prototype);
    if (source && source != this)
        perDay_ = source->perDay_;
}

void TreasuresGenerator::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        return;
    }
    if (!item.IsKey("perday")) {
        SkipItem(item);
        return;
    }
    xIo::xSdl::eReader& reader = item.Reader();
    // The block may name any of the kinds in any order; those it does not name keep their amounts.
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        int kind = 0;
        // The search stops at kKinds when no name matches, and the item is then skipped instead of
        // being read into the array.
        while (kind < TreasureKeeper::kKinds && !it.IsKey(TreasureKeeper::KindName(kind)))
            ++kind;
        if (kind < TreasureKeeper::kKinds)
            it >> perDay_[size_t(kind)];
        else
            SkipItem(it);
    }
}

}  // namespace Game
