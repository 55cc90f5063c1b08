#include "game/triggerssystem/triggerssystem_step_select.h"

#include "game/triggerssystem/triggerssystem_selection_list.h"
#include "rix/param.h"

namespace Game::TriggerSystem {

eASE_StepSelect::~eASE_StepSelect() = default;

void eASE_StepSelect::Select(xHelper::xSelection::eEntities* out, bool)
{
    if (!out)
        return;
    SelectionList list(*out);
    bool first = true;
    for (const xRix::eServer* item : items.Items()) {
        // The first place gathers, whether or not an item stands in it.
        const bool gathers = first;
        first = false;
        const auto* gatherer = static_cast<const SelectionGatherer*>(item);
        if (!gatherer)
            continue;
        if (gathers)
            gatherer->Gather(list);
        else
            gatherer->Filter(list);
    }
}

bool eASE_StepSelect::Empty() const { return false; }

void eASE_StepSelect::RIX_Handle()
{
    if (!xRix::SublevelBegin("items"))
        return;
    xRix::ParamDummy(false);
    items.RIX_Handle();
    xRix::SublevelEnd();
}

}  // namespace Game::TriggerSystem
