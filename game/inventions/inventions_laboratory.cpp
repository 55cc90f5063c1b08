// A building's laboratory: its rule, its queue and its quant.
#include "game/inventions/inventions_laboratory.h"

#include <algorithm>

#include "base/console.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventions/internal/inventions_rules.h"
#include "game/inventions/inventions_db.h"
#include "game/inventions/inventions_inventions.h"
#include "game/inventions/inventions_inventor.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game {
namespace {

// Researches the ordinary inventions of one building. StartInventing and InventImmediately refuse
// kingdom-wide inventions and then ask the shared rule; the first queues a paid inventor, the
// second goes straight to Finish. The entity's quant notice drives Quant, which advances the front
// of inventors_ and passes a completed research to Finish, where the name joins invented_ and the
// news is sent.
constexpr xConsole::eMode kInfo = 0;
constexpr xConsole::eMode kError = 3;

void GlobalInLaboratory(const eTag& name)
{
    xConsole::eWriter(kError) << "trying to invent global invention " << name.str() << "in laboratory. "
                              << xConsole::endl;
}

}  // namespace

Laboratory::Laboratory() = default;
Laboratory::~Laboratory() = default;

int Laboratory::FastId()
{
    // The number is drawn once, at the first call, and is the same for all laboratories.
    static const int id = xEntity::NextFastId();
    return id;
}

Building* Laboratory::OwnerBuilding() const { return Extender<Building>(Owner()); }

bool Laboratory::IsInvented(const eTag& name) const
{
    return std::find(invented_.begin(), invented_.end(), name) != invented_.end();
}

bool Laboratory::IsInventing(const eTag& name) const
{
    return std::any_of(inventors_.begin(), inventors_.end(),
                       [&](const std::unique_ptr<Inventor>& inventor) {
                           return InventionRules::Researches(*inventor, name);
                       });
}

bool Laboratory::CanInvent(const eTag& name, const TreasureKeeper& payer) const
{
    // The laboratory's level allows an invention one level above the building even during an
    // upgrade: at upgrade 2, one of level 3 may start while the building is being upgraded.
    return InventionRules::MayInvent(Inventions::Get(), name, OwnerBuilding(), payer,
                                     InventionRules::Level::kLaboratory);
}

void Laboratory::StartInventing(const eTag& name, TreasureKeeper& payer)
{
    const InventionInfo* record = FindInvention(name);
    // Tested before the rule, because the rule itself accepts kingdom-wide inventions.
    if (record && record->global) {
        GlobalInLaboratory(name);
        return;
    }
    if (!record || !CanInvent(name, payer))
        return;
    // Creating the inventor charges the payer, so it happens only after the rule has agreed.
    inventors_.push_back(std::make_unique<Inventor>(record, OwnerBuilding(), &payer));
    xConsole::eWriter(kInfo) << "Inventing started. " << name.str() << xConsole::endl;
}

void Laboratory::InventImmediately(const InventionInfo& record)
{
    if (record.global) {
        GlobalInLaboratory(record.name);
        return;
    }
    // With the unlimited keeper the price cannot refuse, but parents, level and a research already
    // under way still can.
    if (CanInvent(record.name, TreasureKeeper::Infinite()))
        Finish(record.name, EntityKingdomDescriptor(Owner()));
}

void Laboratory::Cancel(const eTag& name)
{
    const auto found = std::find_if(inventors_.begin(), inventors_.end(),
                                    [&](const std::unique_ptr<Inventor>& inventor) {
                                        return InventionRules::Researches(*inventor, name);
                                    });
    // When the front is removed, the next research takes its place and advances from the following
    // quant; an unknown name changes nothing.
    if (found != inventors_.end())
        inventors_.erase(found);
}

void Laboratory::Finish(const eTag& name, const KingdomDescriptor& kingdom)
{
    // Listed before the news is sent, so a receiver that asks this laboratory already finds the
    // invention finished. Duplicates are not checked here; the rule refuses finished names before
    // a research starts.
    invented_.push_back(name);
    InventionRules::SendInvented(name, OwnerBuilding(), kingdom);
    xConsole::eWriter(kInfo) << "Invention " << name.str() << " invented " << xConsole::endl;
}

void Laboratory::Quant()
{
    if (inventors_.empty())
        return;
    // Valid only until the front is erased below; from there on the research is reached through
    // done.
    Inventor& front = *inventors_.front();
    front.Advance();
    if (!front.IsDone())
        return;
    // The queue loses its front before anyone hears of the news.
    const std::unique_ptr<Inventor> done = std::move(inventors_.front());
    inventors_.erase(inventors_.begin());
    if (done->invention)
        Finish(done->invention->name, done->kingdom);
}

void Laboratory::OnNotify(xEntity::eNotify& notify)
{
    eExtender::OnNotify(notify);
    if (Notify<xEntity::NC_Quant>())
        Quant();
    else if (Notify<xEntity::NC_Rix>()) {
    }
}

void Laboratory::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    // A new building takes over the finished inventions of its prototype, but not the research in
    // its queue.
    if (const auto* source = dynamic_cast<const Laboratory*>(prototype))
        invented_ = source->invented_;
}

}  // namespace Game
