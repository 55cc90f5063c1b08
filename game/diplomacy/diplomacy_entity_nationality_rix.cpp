// The nationality's reflected functions, for scripts and the editor.
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_rix_call.h"
#include "rix/serve_param.h"

namespace Game {

// Serves the nationality to scripts and the editor by name, and does so only when functions are
// requested.
void EntityNationality::RIX_Handle()
{
    eExtender::RIX_Handle();
    if (!Utility::FunctionsRequested())
        return;
    // Shared by both callbacks below: the first fills it from the parameter, the second reads it.
    string name;
    Utility::ServeFunction(
        "SetNationality", &typeid(void), [&] { xRix::Param("Kingdom name", name, &Kingdoms::KingdomValueInfo); },
        [&] {
            const eTag tag(name);
            const Kingdoms* kingdoms = Kingdoms::SE_Find();
            // Checked here because SetNationality itself takes any tag without looking it up.
            if (!kingdoms || !kingdoms->FindKingdom(tag)) {
                ReportError(kNoKingdomWhere, "Can't find Kingdom " + name);
                return;
            }
            SetNationality(KingdomDescriptor(tag));
        });
    Utility::ServeFunction(
        "GetNationality", &typeid(string), [] {}, [&] { Utility::AnswerCall(string(fatherland_.Name())); });
}

}  // namespace Game
