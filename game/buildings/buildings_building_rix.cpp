// The building's page in the editor: the brownie, the cash machine's money
// and accepted cards, and three functions.
#include <utility>

#include "base/console.h"
#include "base/format.h"
#include "game/buildings/buildings_building.h"
#include "game/utility/utility_rix_call.h"
#include "rix/serve_param.h"
#include "scene/entity/entity_api.h"

namespace Game {
namespace {

// Serves the building's editor page. Money typed in goes back to the cash machine through its
// TreasureKeeper, while accepted cards are passed as const and only shown. The functions are
// reached only when functions are requested, and all share one wrapper that runs the call and
// answers true. A sublevel is closed exactly when its SublevelBegin returned true.
constexpr xConsole::eMode kDump = 0;
constexpr xDebug::eWhere kNegativeMoney{"Buildings/BuildingLogic", 77};

void ServeMoney(Utils::CashMachine& machine)
{
    for (int kind = 0; kind < Utils::CashCard::kKinds; ++kind) {
        // The account test comes first, so a kind without an account opens no sublevel that would
        // then need closing.
        if (!std::as_const(machine).GetAccount(Utils::CashCard::Kind(kind)) ||
            !xRix::SublevelBegin(Utils::CashCard::KindName(kind)))
            continue;
        TreasureKeeper* keeper = machine.GetAccount(Utils::CashCard::Kind(kind));
        float money = keeper->Get(0);
        if (xRix::Param("money", money) & xRix::eServeChanged) {
            // A negative entry changes nothing but the local copy: the account keeps its amount
            // and a warning is given. Zero is accepted.
            if (money >= 0.0f)
                keeper->Set(0, money);
            else
                xDebug::Warning(0, kNegativeMoney, "Invalid value, uses: (value >= 0.0f)");
        }
        xRix::SublevelEnd();
    }
}

void ServeAccepted(const Utils::CashMachine& machine)
{
    if (!xRix::SublevelBegin("Acceptable cards"))
        return;
    for (int kind = 0; kind < Utils::CashCard::kKinds; ++kind) {
        if (!xRix::SublevelBegin(Utils::CashCard::KindName(kind)))
            continue;
        const std::vector<eTag>& accepted = machine.Accepted(kind);
        for (size_t i = 0; i < accepted.size(); ++i) {
            // The position serves as the entry's name, so three accepted cards appear as 0, 1 and
            // 2.
            const string name = (format("%1%") % i).str();
            xRix::Param(name.c_str(), std::as_const(accepted[i].str()));
        }
        xRix::SublevelEnd();
    }
    xRix::SublevelEnd();
}

const char* Text(bool value) { return value ? "true" : "false"; }

template <class Call>
void Function(const char* name, Call call)
{
    // The wrapped calls return nothing, so true is answered after them to fit the bool announced
    // here.
    Utility::ServeFunction(name, &typeid(bool), [] {}, [&] {
        call();
        Utility::AnswerCall(true);
    });
}

}  // namespace

void Building::RIX_Handle()
{
    eExtender::RIX_Handle();
    if (xRix::SublevelBegin("Brownie"))
        xRix::SublevelEnd();
    // The machine is tested before the sublevel is opened, since a building may have none, for
    // example after TakeLogicState moved it out.
    if (cashMachine && xRix::SublevelBegin("Cash machine")) {
        ServeMoney(*cashMachine);
        ServeAccepted(*cashMachine);
        xRix::SublevelEnd();
    }
    if (!Utility::FunctionsRequested())
        return;
    Function("Enum guild entities", [this] {
        // The member list can hold null entries, which are passed over.
        for (const xEntity::eEntity* member : members.entities)
            if (member)
                xConsole::eWriter(kDump) << "Entity : " << xEntity::Name(member) << xConsole::endl;
    });
    Function("Init construction", [this] { InitPieces(); });
    Function("Dump state", [this] {
        xConsole::eWriter(kDump) << "Is built : " << Text(!in_build) << xConsole::endl;
        xConsole::eWriter(kDump) << "Is building : " << Text(IsBuilding()) << xConsole::endl;
        xConsole::eWriter(kDump) << "Is upgrading: " << Text(IsUpgrading()) << xConsole::endl;
        xConsole::eWriter(kDump) << "Is broken" << Text(IsBroken()) << xConsole::endl;
        xConsole::eWriter(kDump) << "Current upgrade" << CurrentUpgrade() << xConsole::endl;
    });
}

}  // namespace Game
