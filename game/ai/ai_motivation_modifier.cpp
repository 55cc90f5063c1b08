// The modifiers' base, their factory's instance and the registration of
// the four modifiers under their names.
#include "game/ai/ai_motivation_modifier.h"

#include "base/text.h"
#include "game/ai/ai_reflexes.h"
#include "game/ai/ai_safety_motivation_modifiers.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"

template <>
Game::AI::MotivationModifierFactory* Game::AI::MotivationModifierFactory::instance = nullptr;

namespace Game::AI {
namespace {

template <class T>
void Add()
{
    MotivationModifierFactory::RegisterClass<T>(
        T::kName, new Utility::TrivialConstructorObjectCreator<T, MotivationModifier>(T::kName));
}

// Registered on the first call; the names leave the factory at exit, and
// the factory with the last.
struct Registrations {
    Registrations()
    {
        Add<SafetyReflex>();
        Add<HealthReflex>();
        Add<Modifiers::SafetyMotivationModifier_SafetyField>();
        Add<SafetyMotivationModifier_Health>();
    }
    ~Registrations()
    {
        for (const char* name : {SafetyReflex::kName, HealthReflex::kName,
                                 Modifiers::SafetyMotivationModifier_SafetyField::kName,
                                 SafetyMotivationModifier_Health::kName})
            MotivationModifierFactory::UnregisterClass(name);
    }
};

}  // namespace

MotivationModifier::~MotivationModifier() = default;

void MotivationModifier::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item)
        SkipItem(item);
}
void MotivationModifier::Store(xIo::xSdl::eWriter&) const {}

MotivationModifier* CreateMotivationModifier(const string& name)
{
    const MotivationModifierFactory* factory = MotivationModifierFactory::instance;
    if (!factory)
        return nullptr;
    // Item names reach the loaders lower-cased.
    for (const string& known : factory->Names())
        if (EqualNoCase(known, name))
            return factory->Find(known)->Create();
    return nullptr;
}

void RegisterMotivationModifiers() { static const Registrations registrations; }

}  // namespace Game::AI
