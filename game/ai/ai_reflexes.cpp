// The reflexes: when a unit counts as safe, when its health is low, and
// what each event makes of it.
#include "game/ai/ai_reflexes.h"

#include "game/ai/ai_safety_emitter.h"
#include "game/ai/ai_safety_field.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "io/sdl_iterator.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"

namespace Game::AI {
namespace {

bool InGameMode()
{
    const xScene::eScene* scene = xScene::eScene::the;
    return scene && scene->GameMode();
}

}  // namespace

SafetyReflex::SafetyReflex() { SetHandler(EVENT_SAFETY_EVALUATE); }

SafetyReflex::SafetyReflex(const SafetyReflex& other) : MotivationModifier(other)
{
    SetHandler(EVENT_SAFETY_EVALUATE);
}

SafetyReflex::~SafetyReflex() { SetHandler(EVENT_SAFETY_EVALUATE, false); }

bool SafetyReflex::IsSatisfied()
{
    xEntity::eEntity* owner = Owner();
    if (!owner)
        return true;
    const EntityNationality* nationality = Extender<EntityNationality>(owner);
    // A nationality is active while its kingdom is one of the scene's.
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    if (!nationality || !kingdoms || !kingdoms->FindKingdom(nationality->FatherLand().tag))
        return true;
    const SafetyField* field = SafetyField::SE_Find();
    const float value = field ? field->GetValue(nationality->FatherLand(), owner->Position()) : 0.0f;
    // A missing emitter is reported and emits nothing.
    const SafetyEmitter* emitter = CheckedExtender<SafetyEmitter>(static_cast<const xEntity::eEntity*>(owner));
    const float emission = emitter ? emitter->GetEmissionPower() : 0.0f;
    return value + emission >= 0.0f;
}

void SafetyReflex::HandleEvent(eEvent& event)
{
    if (event != EVENT_SAFETY_EVALUATE || !Owner() || !InGameMode())
        return;
    if (!IsSatisfied())
        ReactToDanger(Owner());
}

HealthReflex::HealthReflex() { SetHandler(EVENT_HEALTH_CHANGED); }

HealthReflex::HealthReflex(const HealthReflex& other) : MotivationModifier(other), percent_(other.percent_)
{
    SetHandler(EVENT_HEALTH_CHANGED);
}

HealthReflex::~HealthReflex() { SetHandler(EVENT_HEALTH_CHANGED, false); }

float HealthReflex::HealthPercent() const
{
    const Health* health = Extender<Health>(Owner());
    // A maximum of 0 would give NaN or infinity: no health at all.
    if (!health || !(health->Max() > 0.0f))
        return 0.0f;
    // Scaled first, so that a health of 30 of 100 is 30 % exactly, not a
    // rounding above it.
    return health->Current() * 100.0f / health->Max();
}

bool HealthReflex::IsSatisfied() { return HealthPercent() >= kSatisfiedPercent; }

void HealthReflex::HandleEvent(eEvent& event)
{
    if (event != EVENT_HEALTH_CHANGED || !Owner())
        return;
    const auto* change = dynamic_cast<const eValueChanged*>(event.Data());
    if (!change || change->entity != Owner() || !InGameMode())
        return;
    if (percent_ >= HealthPercent())
        ReactToDanger(Owner());
}

void HealthReflex::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("health_percent"))
            item >> percent_;
        else
            SkipItem(item);
    }
}

}  // namespace Game::AI
