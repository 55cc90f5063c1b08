// The safety motivation modifiers: their coefficients and what they hear.
#include "game/ai/ai_safety_motivation_modifiers.h"

#include "game/ai/ai_safety_field.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"

namespace Game::AI {

// Reads and writes the two coefficients both modifiers share, and ties each modifier to its input.
// One is registered for the health event from construction to destruction; the other looks up the
// safety field at its owner's position on each Update. Neither input alters a coefficient or
// IsSatisfied, which stays false.
void SafetyMotivationModifier::Load(xIo::xSdl::eReader& reader)
{
    // An absent key leaves its coefficient as it was, 1.0 in a fresh modifier; a repeated key
    // overwrites the earlier value.
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("falldowncoefficient"))
            item >> fallDownCoefficient;
        else if (item.IsKey("risecoefficient"))
            item >> riseCoefficient;
        else
            SkipItem(item);
    }
}

void SafetyMotivationModifier::Store(xIo::xSdl::eWriter& writer) const
{
    writer["falldowncoefficient"] << fallDownCoefficient;
    writer["risecoefficient"] << riseCoefficient;
}

SafetyMotivationModifier_Health::SafetyMotivationModifier_Health() { SetHandler(EVENT_HEALTH_CHANGED); }

SafetyMotivationModifier_Health::SafetyMotivationModifier_Health(const SafetyMotivationModifier_Health& other)
    : SafetyMotivationModifier(other)
{
    // Clone comes through here, so a clone registers for the event itself, as a default-made
    // modifier does.
    SetHandler(EVENT_HEALTH_CHANGED);
}

SafetyMotivationModifier_Health::~SafetyMotivationModifier_Health() { SetHandler(EVENT_HEALTH_CHANGED, false); }

namespace Modifiers {

void SafetyMotivationModifier_SafetyField::Update()
{
    const xEntity::eEntity* owner = Owner();
    const EntityNationality* nationality = Extender<EntityNationality>(owner);
    const SafetyField* field = SafetyField::SE_Find();
    // The value is looked at and left: the modifier changes nothing.
    if (owner && nationality && field)
        (void)field->GetValue(nationality->FatherLand(), owner->Position());
}

}  // namespace Modifiers
}  // namespace Game::AI
