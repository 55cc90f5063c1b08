// What shows and sounds a building's health: fires on the marked bones of
// each threshold it falls below, and the sounds of thresholds crossed, of
// construction and of ruin.
#include <cmath>
#include <cstring>
#include <vector>

#include "game/buildings/buildings_building.h"
#include "game/buildings/internal/buildings_bone_walk.h"
#include "scene/bone/bone_skeleton.h"
#include "game/extenders/extenders_extender.h"
#include "game/sound/sound_entity_sound.h"
#include "game/units/units_fx_attachment.h"

namespace Game {
namespace {

// Turns a step from an old to a new health percentage into fire effects on the owner's bones and
// into sound notices. UpdateFireFX and PlayHealthSounds share one table of thresholds, each with
// the bone name prefix of its fires and its sound. Fires are lit and put out through the owner's
// FXAttachment, which is created when missing. Neither method stores the percentages, so the
// caller has to pass the old value with the new one.
struct Threshold {
    float percent;
    const char* prefix;
    // The sound of crossing it.
    int sound;
};
// In the order they are looked at.
constexpr Threshold kThresholds[] = {{25.0f, "fire_25_", 16}, {50.0f, "fire_50_", 15}, {75.0f, "fire_75_", 14}};
// HasPrefix compares this many characters and FireOf reads the letter right behind them, so every
// prefix in the table must have exactly this length.
constexpr size_t kPrefixLength = 8;
constexpr float kNoHealth = 0.001f;
constexpr float kRuined = 1.1920929e-7f;
constexpr int kBuiltSound = 7;
constexpr int kRuinSound = 6;

bool HasPrefix(const char* name, const char* prefix) { return std::strncmp(name, prefix, kPrefixLength) == 0; }

bool IsFirePoint(const char* name)
{
    for (const Threshold& threshold : kThresholds)
        if (HasPrefix(name, threshold.prefix))
            return true;
    return false;
}

// The effect a fire bone's letter after the prefix picks; none for another.
xEntity::xRaw::eId FireOf(const char* name)
{
    if (std::strlen(name) <= kPrefixLength)
        return {};
    // A bone named "fire_50_m1" has its letter 'm' at position 8 and gets "damage_medium"; what
    // follows the letter plays no part.
    switch (name[kPrefixLength]) {
    case 'h': return xEntity::xRaw::eId("damage_heavy");
    case 'm': return xEntity::xRaw::eId("damage_medium");
    case 'l': return xEntity::xRaw::eId("damage_light");
    case 's': return xEntity::xRaw::eId("damage_smoke");
    default: return {};
    }
}

// Puts out the attachments whose points the test picks.
template <class Picks>
void PutOut(FXAttachment& fx, Picks&& picks)
{
    // The points are gathered first, so that no attachment is changed while the list of them is
    // being walked.
    std::vector<eTag> points;
    for (const auto& [point, raw] : fx.Attachments())
        if (picks(point.c_str()))
            points.push_back(point);
    for (const eTag& point : points)
        fx.AttachFX(xEntity::xRaw::eId(), point, false);
}

}  // namespace

void Building::UpdateFireFX(float oldPercent, float newPercent)
{
    xEntity::eEntity* owner = Owner();
    if (!owner)
        return;
    FXAttachment* fx = FXAttachment::Get(owner);
    if (!fx)
        fx = dynamic_cast<FXAttachment*>(owner->ExtenderCreate("FXAttachment"));
    if (!fx)
        return;
    const int level = in_build ? CurrentUpgrade() : 0;
    if (in_build && level == 0)
        return;
    // Construction above level 0 and health at or near zero both end with no fire at all, whatever
    // the old percentage was.
    if (in_build || newPercent <= kNoHealth) {
        PutOut(*fx, [](const char* name) { return IsFirePoint(name); });
        return;
    }
    for (const Threshold& threshold : kThresholds) {
        const float t = threshold.percent;
        // A fall from 80 to 40 lights the bones of 50 and 75 but not those of 25; a later rise to
        // 60 puts out those of 50 only.
        if (newPercent <= oldPercent && oldPercent >= t && t > newPercent) {
            BuildingsInternal::WalkBones(owner->Skeleton(), [&](const xBone::eBone& bone) {
                if (HasPrefix(bone.Name().c_str(), threshold.prefix))
                    fx->AttachFX(FireOf(bone.Name().c_str()), bone.Name(), false);
                return false;
            });
        } else if (newPercent > oldPercent && oldPercent < t && t <= newPercent) {
            PutOut(*fx, [&threshold](const char* name) { return HasPrefix(name, threshold.prefix); });
        }
    }
}

void Building::PlayHealthSounds(float oldPercent, float newPercent)
{
    const xEntity::eEntity* owner = Owner();
    // Both values are rounded up first, so a step from 80.4 to 80.2 (81 and 81) looks at no
    // threshold.
    if (!in_build && std::fabs(std::ceil(newPercent) - std::ceil(oldPercent)) >= 1.0f) {
        for (const Threshold& threshold : kThresholds) {
            if ((oldPercent >= threshold.percent) != (newPercent >= threshold.percent)) {
                Sound::NotifyEntitySound(owner, threshold.sound);
                // One sound per change, the lowest threshold crossed: a fall from 80 to 20 crosses
                // all three and plays only the one for 25.
                break;
            }
        }
    }
    if (newPercent >= 100.0f || (newPercent > oldPercent && in_build))
        Sound::NotifyEntitySound(owner, kBuiltSound);
    // UpdateHealth calls this before Collapse sets the destroyed flag, so the flag is still false
    // on the fatal change and silences later ones.
    if (newPercent <= kRuined && !destroyed)
        Sound::NotifyEntitySound(owner, kRuinSound);
}

}  // namespace Game
