// The gathering's reflected functions, for the party panel and the editor.
#include "base/format.h"
#include "game/ai/parts/parts_builder.h"
#include "game/utility/utility_rix.h"
#include "game/utility/utility_rix_call.h"
#include "rix/serve_param.h"

namespace Game::AI {
namespace {

// Offers the gathering's changes as named functions that answer in text: adding or removing a
// member by actor id, and starting or ending the casting. RIX_Handle gives this helper one block
// that reads the parameters and one that does the work and returns the answer. Both blocks capture
// RIX_Handle's locals by reference, so what the first one reads reaches the second.
template <class Params, class Call>
void Function(const char* name, Params params, Call call)
{
    Utility::ServeFunction(name, &typeid(string), params, [&] { Utility::AnswerCall(string(call())); });
}

}  // namespace

void PartsBuilder::RIX_Handle()
{
    eExtender::RIX_Handle();
    if (!Utility::FunctionsRequested())
        return;
    int rank = -1;
    int actor = 0;
    Function("add member",
             [&] {
                 xRix::Param("rank", rank);
                 xRix::Param("actor id", actor);
             },
             [&]() -> string {
                 if (rank < 0)
                     return "invalid rank, uses: (rank >= 0)";
                 // The cast keeps the low 16 bits, so 65537 would become 1; the range test below
                 // comes before CandidateOf and stops such an id.
                 const auto id = xEntity::eActorId(static_cast<uint16_t>(actor));
                 if (actor < 0 || actor > 0xFFFF || !CandidateOf(id))
                     return (format("hero not found, id %1%") % actor).str();
                 // A candidate the party cannot take leaves the party as it is.
                 if (!AddMember(id, uint32_t(rank)))
                     return "member not added";
                 return "member added";
             });
    // Cleared because the variable is shared with the function above, which may have filled it.
    actor = 0;
    Function("remove member", [&] { xRix::Param("actor id", actor); },
             [&]() -> string {
                 if (actor < 0 || actor > 0xFFFF || !RemoveMember(xEntity::eActorId(static_cast<uint16_t>(actor))))
                     return (format("member not found, id %1%") % actor).str();
                 return "member removed";
             });
    Function("activate casting", [] {},
             [&]() -> string {
                 // A repeated call changes nothing and gets the same answer.
                 if (!hasCasting_)
                     ActivateCasting();
                 return "casting activated";
             });
    bool success = false;
    Function("deactivate casting", [&] { xRix::Param("success", success); },
             [&]() -> string {
                 if (hasCasting_)
                     DeactivateCasting(success);
                 return "casting deactivated";
             });
}

}  // namespace Game::AI
