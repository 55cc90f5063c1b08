// The AI's scene-extender kinds (their records here, in this order), its
// console commands and its settings.
#include "game/ai/ai_registry.h"

#include "base/console.h"
#include "base/set.h"
#include "game/ai/ai_safety_console.h"
#include "game/ai/ai_safety_field.h"
#include "loombase/console_script.h"
#include "script/base.h"

namespace Game {
namespace {

template <class T>
xScene::eExtender* Make()
{
    return new T;
}

constexpr bool kAtStart = true;

struct Row {
    const char* name;
    xScript::eAtom* (*make)();
};

constexpr Row kCommands[] = {
    {"vhDumpSatietyField", &SafetyConsole::MakeDumpCommand},
    {"vhGetSafetyFieldValue", &SafetyConsole::MakeValueCommand},
};

}  // namespace

const xScene::eExtender::eStaticInfo SafetyField::static_info("safety_field", &Make<SafetyField>,
                                                              &xScene::eExtender::SE_Dummy, kAtStart);

void RegisterAI()
{
    static const bool registered = [] {
        for (const Row& row : kCommands)
            xConsole::StaticBase().AtomRegister(row.name, row.make);
        return true;
    }();
    (void)registered;
    static const xSet::eSet<float> settings[] = {
        {"vhSafetyField_UpdatePeriod", xSet::eOver(), SafetyField::updatePeriod},
    };
}

}  // namespace Game
