#pragma once
// "Check health": compares the health of tagged entities, in percent of
// their maximum, with a value. "==" holds within 0.05 and "!=" beyond it;
// "<<", "<<=", ">" and ">=" compare both sides rounded to whole numbers
// (halves away from zero). The last tagged entity with health decides; a
// tag without entities gives no answer. Its own fields "Tag", "Operation"
// (empty at first, so a new term never holds) and "Health" (100); on the
// check event a health outside 0 to 100 is a console line.
//
//     {SC_check_health  ">=" "north_heroes" 100}    // summary "T: north_heroes >= 100"
#include <cstdint>
#include <optional>

#include "base/event.h"
#include "game/game_api.h"
#include "loombase/tag.h"
#include "game/triggerssystem/triggerssystem_term.h"

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

class GAME_API SC_CheckHealth : public Term, public eEventable {
public:
    static const eInfo info;
    // The check event of trigger references.
    static constexpr uint32_t kCheck = 7000410;

    // Hears the check event.
    SC_CheckHealth();

    // "Tag", "Operation", "Health".
    void HandleProperties() override;
    // "{SC_check_health ", then OnStore's arguments, then "}".
    void Store(xHelper::eCompiler& compiler) const override;
    // The operation and the tag as strings, the health as a number.
    void OnStore(xHelper::eCompiler& compiler) const override;
    // "T: " tag " " operation " " health.
    void Summary(string& text, const xRix::eValueInfo& info) const override;
    // The check event: the console line for a health outside 0 to 100.
    void HandleEvent(eEvent& event) override;

    // The six operations, and none for any other text.
    enum class Comparison { kEqual, kDiffers, kGreater, kLess, kAtLeast, kAtMost, kNone };
    static Comparison ComparisonOf(const string& operation);
    // Whether the percentage compares with the health by the operation; an
    // operation of none of the six texts leaves the answer as it was.
    static bool Compare(Comparison comparison, float percentage, float health, bool was);
    static bool Compare(const string& operation, float percentage, float health, bool was)
    {
        return Compare(ComparisonOf(operation), percentage, health, was);
    }
    // The entity's health in percent; none without a health extender or
    // with a maximum of 0 or less.
    static std::optional<float> Percentage(const xEntity::eEntity* entity);
    // The keyword's value: the last tagged entity's comparison (false when
    // none of them has health); none when nothing bears the tag.
    static std::optional<bool> Holds(const string& operation, const string& tag, const float& health);
    // An operation's text read once: the keyword keeps it so with its other
    // literal arguments, and a check compares without reading the text.
    struct Operation {
        Operation() = default;
        explicit Operation(const string& text) : comparison(ComparisonOf(text)) {}
        Comparison comparison = Comparison::kNone;
    };
    // The same with the operation read and the tag made.
    static std::optional<bool> TagHolds(const Operation& operation, const eTag& tag, const float& health);

    string operation;
    float health = 100.0f;
    string tag;
};

}  // namespace Game::TriggerSystem
