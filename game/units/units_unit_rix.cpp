// The unit extender in reflection: its flags and its cards.
#include <string>
#include <utility>

#include "base/debug.h"
#include "game/units/units_unit.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "rix/value_info.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kInvalidBarrier{"Units/Unit", 696};
constexpr xDebug::eWhere kInvalidMoney{"Units/Unit", 711};

// Each value goes through a local copy and reaches the card only when the parameter reports a
// change and the value passes its check, so a refused entry leaves the card as it was.
void ServeCard(const char* level, Utils::CashCard& card)
{
    // A sublevel that does not open returns before SublevelEnd; only an opened one may be ended.
    if (!xRix::SublevelBegin(level))
        return;
    // Shown only: a kind given here is not taken.
    string kind = card.kind == Utils::CashCard::kTax ? "tax" : "personal";
    xRix::Param("type", kind);
    float barrier = card.satietyBarrier;
    if (xRix::Param("satiety barrier", barrier) & xRix::eServeChanged) {
        // Zero passes; a value that is not a number fails this comparison and is refused like a
        // negative one.
        if (barrier >= 0.0f)
            card.satietyBarrier = barrier;
        else
            xDebug::Warning(0, kInvalidBarrier, "Invalid value, uses: (satiety barrier >= 0.0f)");
    }
    float money = card.keeper.Get(0);
    if (xRix::Param("money", money) & xRix::eServeChanged) {
        if (money >= 0.0f)
            card.keeper.Set(0, money);
        else
            xDebug::Warning(0, kInvalidMoney, "Invalid value, uses: (money >= 0.0f)");
    }
    if (xRix::SublevelBegin("Classes")) {
        // The classes are passed as const, so they are listed here but not edited.
        for (size_t i = 0; i < card.classes.size(); ++i)
            xRix::Param(std::to_string(i).c_str(), std::as_const(card.classes[i].str()));
        xRix::SublevelEnd();
    }
    xRix::SublevelEnd();
}

}  // namespace

void Unit::RIX_Handle()
{
    xRix::Param("in_building", inBuilding);
    const bool couldInteract = canInteract;
    xRix::Param("can_interact", canInteract);
    // The parameter writes straight into canInteract, so the value kept from before is what shows
    // an edit; InteractChanged runs only when the flag really flipped.
    if (canInteract != couldInteract)
        InteractChanged();
    if (xRix::SublevelBegin("Cash cards")) {
        if (hasTaxCard_)
            ServeCard("Tax card", taxCard);
        if (hasPersonalCard_)
            ServeCard("Personal card", personalCard);
        xRix::SublevelEnd();
    }
    eExtender::RIX_Handle();
}

}  // namespace Game
