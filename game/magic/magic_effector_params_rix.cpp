// An effector's parameters in reflection: read-only values whose edits go
// through the setters, so that the target hears each change.
#include <utility>

#include "game/magic/magic_effector_params.h"
#include "rix/param.h"
#include "rix/serve_param.h"

namespace Game {
namespace {

// The value an edit asks for, when the request sets the parameter.
bool Edited(const char* name, float current, float& wanted)
{
    // The field stays untouched here, as current is a copy and goes in as const: the setter must
    // still find the old value there to work out the change it sends.
    if (!xRix::Param(name, std::as_const(current)))
        return false;
    // Starting from the current value means that an unchanged result reaches the setter as no
    // change, and no event goes out.
    wanted = current;
    xRix::HandleValueSet(wanted);
    return true;
}

// Indexed by combat kind, in the order of the dps and defence arrays; one name is needed for each
// of the kDamageKinds.
constexpr const char* kKinds[] = {"hand_to_hand", "distance", "magic"};

}  // namespace

void EffectorParams::Reflect(eEventable* target)
{
    using Setter = void (EffectorParams::*)(float, eEventable*, bool);
    using KindSetter = void (EffectorParams::*)(int32_t, float, eEventable*, bool);
    // Ties a shown field to the setter that stores it. The setters are virtual, so a call through
    // the pointer reaches a derived class's override.
    struct Scalar {
        const char* name;
        float EffectorValues::*field;
        Setter set;
    };
    static const Scalar leading[] = {{"strength", &EffectorValues::strength, &EffectorParams::SetStrength},
                                     {"agility", &EffectorValues::agility, &EffectorParams::SetAgility},
                                     {"intellect", &EffectorValues::intellect, &EffectorParams::SetIntellect},
                                     {"stamina", &EffectorValues::stamina, &EffectorParams::SetStamina},
                                     {"maxHealth", &EffectorValues::maxhealth, &EffectorParams::SetMaxHealth},
                                     {"maxMana", &EffectorValues::maxmana, &EffectorParams::SetMaxMana},
                                     {"movement", &EffectorValues::movement, &EffectorParams::SetMovement}};
    // Kept apart from the leading values so that it comes after the two lists.
    static const Scalar trailing{"frequencyFactor", &EffectorValues::frequencyfactor,
                                 &EffectorParams::SetFrequencyFactor};
    struct List {
        const char* name;
        std::array<float, kDamageKinds> EffectorValues::*field;
        KindSetter set;
    };
    static const List lists[] = {{"dps", &EffectorValues::dps, &EffectorParams::SetDps},
                                 {"defence", &EffectorValues::defence, &EffectorParams::SetDefence}};

    float wanted = 0.0f;
    // Strength edited from 10 to 12 sends the target 2, movement from 2 to 3 sends 1.5; with a
    // null target the value is stored and nothing is sent.
    for (const Scalar& scalar : leading)
        if (Edited(scalar.name, current_.*scalar.field, wanted))
            (this->*scalar.set)(wanted, target, true);
    for (const List& list : lists) {
        if (!xRix::SublevelBegin(list.name))
            continue;
        for (int32_t i = 0; i < kDamageKinds; ++i)
            if (Edited(kKinds[i], (current_.*list.field)[size_t(i)], wanted))
                (this->*list.set)(i, wanted, target, true);
        // Reached only when SublevelBegin answered true, so the two stay paired.
        xRix::SublevelEnd();
    }
    if (Edited(trailing.name, current_.*trailing.field, wanted))
        (this->*trailing.set)(wanted, target, true);
}

}  // namespace Game
