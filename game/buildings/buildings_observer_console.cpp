// The building observer's console commands: every listed building with its
// kingdom, and a kingdom's city value.
#include "base/console.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_api.h"
#include "script/atom.h"
#include "script/conversion.h"

namespace Game {
namespace {

// Offers two console commands over the building observer: EnumAtom prints one line for each
// existing building through EnumAll, and CityValueAtom prints GetCityValue for the kingdom named
// by its first argument. Both look the observer up on each run and keep no pointer to it, and both
// pack 0 as their result whatever they print.
constexpr xConsole::eMode kInfo = 0;

class EnumAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        // The result is optional, and it is packed first so that it is set even when no observer
        // is found.
        if (result)
            xRix::Pack(int32_t(0), result);
        if (const BuildingObserver* observer = BuildingObserver::SE_Find())
            observer->EnumAll();
        return nullptr;
    }
};

class CityValueAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        if (result)
            xRix::Pack(int32_t(0), result);
        string name;
        // The argument is optional, so begin is read only when the range holds something.
        if (begin != end)
            xScript::ArgGet(&name, *begin, *this, "1");
        const BuildingObserver* observer = BuildingObserver::SE_Find();
        // Without an observer this command still prints a 0, whereas EnumAtom prints nothing.
        const float value = observer ? observer->GetCityValue(KingdomDescriptor(eTag(name))) : 0.0f;
        xConsole::eWriter(kInfo) << value << xConsole::endl;
        return nullptr;
    }
};

}  // namespace

void BuildingObserver::EnumAll() const
{
    for (const xEntity::eEntity* building : buildings_.entities) {
        if (!building)
            continue;
        // A building without a nationality keeps its line, with an empty kingdom name.
        const EntityNationality* nationality = Extender<EntityNationality>(building);
        xConsole::eWriter(kInfo) << xEntity::Name(building) << " with nationality "
                                 << (nationality ? nationality->FatherLand().Name() : string()) << xConsole::endl;
    }
}

xScript::eAtom* BuildingObserver::MakeEnumCommand() { return new EnumAtom; }
xScript::eAtom* BuildingObserver::MakeShowCityValueCommand() { return new CityValueAtom; }

}  // namespace Game
