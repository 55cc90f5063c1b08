/*
 * Turns the health of tagged entities into a percentage and compares it with a wanted value. A
 * check runs from Holds, which reads the operation's text and makes the tag, to TagHolds, which
 * walks the tagged entities and uses the same share and comparison helpers that Percentage and
 * Compare offer for single values. The other methods serve the term itself: its properties, its
 * script text, its summary and the range message. The script text must keep the argument order
 * that Holds takes.
 */
#include "game/triggerssystem/terms/terms_check_health.h"

#include <cmath>

#include "base/convert.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_browse.h"
#include "loombase/tag.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_compiler.h"

namespace Game::TriggerSystem {
namespace {

// The nearest whole number, halves away from zero.
float Nearest(float x) { return x >= 0.0f ? std::floor(x + 0.5f) : std::ceil(x - 0.5f); }

// In percentage points, and used for "==" and "!=" only. A share is a computed float and seldom
// hits a whole number exactly: 99.97 equals 100 here, 99.9 does not.
constexpr float kTolerance = 0.05f;

using Comparison = SC_CheckHealth::Comparison;

// The comparison of the percentage with the health, rounded once.
inline bool Decide(Comparison comparison, float percentage, float health, float roundedHealth, bool was)
{
    // The ordered comparisons round both sides, the equality ones neither. At 49.6 percent against
    // 50, ">=" holds and ">" does not, since both sides round to 50, yet "==" fails because they
    // are 0.4 apart.
    switch (comparison) {
    case Comparison::kEqual:
        return std::fabs(percentage - health) < kTolerance;
    case Comparison::kDiffers:
        return std::fabs(percentage - health) > kTolerance;
    case Comparison::kGreater:
        return Nearest(percentage) > roundedHealth;
    case Comparison::kLess:
        return Nearest(percentage) < roundedHealth;
    case Comparison::kAtLeast:
        return Nearest(percentage) >= roundedHealth;
    case Comparison::kAtMost:
        return Nearest(percentage) <= roundedHealth;
    case Comparison::kNone:
        break;
    }
    // Reached only for kNone, where the caller's earlier answer passes through.
    return was;
}

// The share in percent; false without health or a maximum above 0.
inline bool ShareOf(const xEntity::eEntity* entity, float& percentage)
{
    const Health* health = Extender<Health>(entity);
    // A maximum of 0 or less has no share to give.
    if (!health || !(health->Max() > 0.0f))
        return false;
    // The maximum is above 0 here, so the division is defined: 30 of 120 gives 25. On the false
    // path the output is left untouched, so callers must look at the result first.
    percentage = health->Current() / health->Max() * 100.0f;
    return true;
}

}  // namespace

SC_CheckHealth::SC_CheckHealth() : Term(&info) { SetHandler(kCheck, true); }

void SC_CheckHealth::HandleProperties()
{
    const xRix::eValueInfo tags = xRix::MakeSelectInfo(&BrowseTagsWithEmpty, nullptr);
    xRix::Param("Tag", tag, &tags);
    const xRix::eValueInfo operations = xRix::MakeSelectInfo(&Utility::GetBoolOperations, nullptr);
    xRix::Param("Operation", operation, &operations);
    xRix::Param("Health", health);
}

void SC_CheckHealth::Store(xHelper::eCompiler& compiler) const
{
    compiler << "{SC_check_health ";
    OnStore(compiler);
    compiler << "}";
}

void SC_CheckHealth::OnStore(xHelper::eCompiler& compiler) const
{
    // The order is operation, tag, health, as in the parameters of Holds, and not the order in
    // which the properties are shown.
    compiler.Quoted(operation);
    compiler.Quoted(tag);
    // The number goes in without quotes and needs its separating space written by hand.
    compiler << " " << ToString(health);
}

void SC_CheckHealth::Summary(string& text, const xRix::eValueInfo&) const
{
    text = "T: " + tag + " " + operation + " " + ToString(health);
}

void SC_CheckHealth::HandleEvent(eEvent& event)
{
    // This only reports. The value is neither clamped nor reset, and the comparison uses it as it
    // stands; 0 and 100 themselves raise no message.
    if (uint32_t(event) == kCheck && (health > 100.0f || health < 0.0f))
        ConsoleLine("Incorrect health value == <" + string(ToString(health)) +
                    " > in trigger health condition. Health must be in [0..100]");
}

// The text must match exactly. Less-than is spelled with a doubled sign, so "<" and "<=" give
// kNone, as does an empty text.
SC_CheckHealth::Comparison SC_CheckHealth::ComparisonOf(const string& operation)
{
    if (operation == "==")
        return Comparison::kEqual;
    if (operation == "!=")
        return Comparison::kDiffers;
    if (operation == ">")
        return Comparison::kGreater;
    if (operation == "<<")
        return Comparison::kLess;
    if (operation == ">=")
        return Comparison::kAtLeast;
    if (operation == "<<=")
        return Comparison::kAtMost;
    return Comparison::kNone;
}

bool SC_CheckHealth::Compare(Comparison comparison, float percentage, float health, bool was)
{
    // Rounds the wanted health on each call, whereas TagHolds rounds it once for its whole walk.
    return Decide(comparison, percentage, health, Nearest(health), was);
}

std::optional<float> SC_CheckHealth::Percentage(const xEntity::eEntity* entity)
{
    float percentage = 0.0f;
    if (!ShareOf(entity, percentage))
        return std::nullopt;
    return percentage;
}

std::optional<bool> SC_CheckHealth::Holds(const string& operation, const string& tag, const float& health)
{
    // The tag lower-cases its name itself.
    return TagHolds(Operation(operation), eTag(tag), health);
}

std::optional<bool> SC_CheckHealth::TagHolds(const Operation& operation, const eTag& wanted, const float& health)
{
    // Over the scene's tagged entities in place: the term runs at every
    // check, and a list of its own each time would be thrown away at once.
    const xEntity::eTaggedEntities* tagged = xEntity::eTaggedEntities::SE_Find();
    if (!tagged)
        return std::nullopt;
    const float wantedHealth = health;
    const float rounded = Nearest(health);
    // The comparison chosen once, the walk made for it.
    const auto walk = [&](auto decide) -> std::optional<bool> {
        // Kept apart from the result so that a tag nobody bears (no answer) can be told from
        // tagged entities without health (false).
        bool any = false;
        bool result = false;
        for (const xEntity::eEntity* entity : tagged->Entities()) {
            if (!xEntity::Tagged(entity, wanted))
                continue;
            any = true;
            float percentage = 0.0f;
            // The result is overwritten, not gathered, so the walk cannot stop early. For ">" 50,
            // shares of 80 and then 20 give false, and the reverse order gives true. An entity
            // without health leaves the earlier result alone.
            if (ShareOf(entity, percentage))
                result = decide(percentage);
        }
        if (!any)
            return std::nullopt;
        return result;
    };
    // Each case passes its comparison as a constant, so the choice inside Decide need not be
    // repeated for every entity. The final false is never returned by these six, as only kNone
    // hands it back.
    switch (operation.comparison) {
    case Comparison::kEqual:
        return walk([&](float p) { return Decide(Comparison::kEqual, p, wantedHealth, rounded, false); });
    case Comparison::kDiffers:
        return walk([&](float p) { return Decide(Comparison::kDiffers, p, wantedHealth, rounded, false); });
    case Comparison::kGreater:
        return walk([&](float p) { return Decide(Comparison::kGreater, p, wantedHealth, rounded, false); });
    case Comparison::kLess:
        return walk([&](float p) { return Decide(Comparison::kLess, p, wantedHealth, rounded, false); });
    case Comparison::kAtLeast:
        return walk([&](float p) { return Decide(Comparison::kAtLeast, p, wantedHealth, rounded, false); });
    case Comparison::kAtMost:
        return walk([&](float p) { return Decide(Comparison::kAtMost, p, wantedHealth, rounded, false); });
    case Comparison::kNone: break;
    }
    // No comparison: the answer stays false, once a tagged entity is found.
    return walk([](float) { return false; });
}

}  // namespace Game::TriggerSystem
