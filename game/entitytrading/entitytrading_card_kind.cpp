// Card kinds read from stored data.
#include "game/entitytrading/internal/entitytrading_card_kind.h"

#include "game/stdlib/stdlib_report.h"

namespace Game::Utils::internal {
namespace {

// Turns a stored card name into its kind; an unknown name is reported but still returned as
// kUnknownKind, which the caller has to check.
constexpr xDebug::eWhere kWhere{"Game/Utils/CashMachine", 0};

}  // namespace

int StoredCardKind(const string& name)
{
    const int kind = CashCard::KindFromName(name);
    if (kind == CashCard::kUnknownKind)
        ReportError(kWhere, kUnknownCardKind + name);
    return kind;
}

}  // namespace Game::Utils::internal
