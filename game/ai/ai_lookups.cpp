// The shared look-ups and their settings at their defaults.
#include "game/ai/ai_lookups.h"

#include "game/animation/internal/animation_entity.h"
#include "game/death/death_building_death.h"
#include "game/death/death_unit_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_text.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_animator.h"

namespace Game::AI {
namespace {

// The one process-wide name; the building effects may set another.
string& WaterSplash()
{
    // Built on the first call, so a static initialiser elsewhere can already use it. The getter
    // hands out a reference to this same string, so a later set shows through references taken
    // before.
    static string name = "unit_water_splash";
    return name;
}

}  // namespace

float Lookups::radiusPresentPrize = 10.0f;
float Lookups::exploreFlagFogRadius = 10.0f;
float Lookups::exploreFlagActivationRadius = 10.0f;
float Lookups::percentTreasuresForDie = 20.0f;

string RawIdName(const string& text)
{
    // Works on a copy, one character for one: two backslashes in a row become two slashes, not
    // one.
    string name = Utility::ToLower(text);
    for (char& c : name)
        if (c == '\\')
            c = '/';
    return name;
}

float AnimationValue(const xEntity::eEntity* entity, const AnimationRef& reference)
{
    if (reference.animation.empty())
        return 0.0f;
    // The animation system or the animator may be missing, so each pointer is tested before it is
    // followed.
    const xBone::eAnimationSystem* anims = Animation::xInternal::EntityAnimations(entity);
    const xBone::eAnimator* animator = anims ? anims->Animator(reference.animation) : nullptr;
    if (!animator)
        return 0.0f;
    // Anything but kSpeed reads the position, a value outside the enum included.
    return reference.parameter == AnimationParameter::kSpeed ? animator->Speed() : animator->Position();
}

float RadiusPresentPrize() { return Lookups::radiusPresentPrize; }
float ExploreFlagFogRadius() { return Lookups::exploreFlagFogRadius; }
float ExploreFlagActivationRadius() { return Lookups::exploreFlagActivationRadius; }

float PercentTreasuresForDie(const xEntity::eEntity* entity)
{
    // Buildings are settled first, whatever the console share is. After that the cast yields null
    // for a missing death extender as well as for one of another kind, so both end at 0.
    if (Extender<BuildingDeath>(entity))
        return 0.0f;
    const auto* unit = dynamic_cast<const UnitDeath*>(Extender<Death>(entity));
    return unit && !unit->GraveName().empty() ? Lookups::percentTreasuresForDie : 0.0f;
}

const string& WaterSplashName() { return WaterSplash(); }
void SetWaterSplashName(const string& name) { WaterSplash() = name; }

void ClearPair(std::pair<float, float>& pair) { pair = {0.0f, 0.0f}; }
float PairFirst(const std::pair<float, float>& pair) { return pair.first; }

}  // namespace Game::AI
