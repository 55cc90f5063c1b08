#pragma once
// The RPG values an item or a unit's RPG module carries: the current block
// and the reference block it is stored against. Setters tell a target of
// each exact change by an EffectorChangeEvent.
//
//     Game::EffectorParams params;
//     params.LoadFromXml(itemNode);                        // both blocks from the item's node
//     params.SetDefence(Game::kMagicDamage, 5.0f, &module, true);   // 7000245 with (5 - old, 2)
//     params.Store(writer);                                // only what differs from the reference
#include <cstddef>
#include <cstdint>

#include "base/event.h"
#include "game/game_api.h"
#include "game/magic/magic_effector_change_event.h"
#include "game/magic/magic_effector_params_access.h"
#include "game/magic/magic_effector_values.h"
#include "game/utility/utility_sdl_serialized.h"

namespace DXML {
class Node;
}

namespace Game {

class GAME_API EffectorParams : public Utility::ISDLSerialized, public EffectorParamsAccess {
public:
    // Both blocks constructed (attributes 0, factors 1, angles in radians).
    EffectorParams() = default;
    ~EffectorParams() override;

    // Reads stored keys into the current block; absent keys leave it.
    void Load(xIo::xSdl::eReader& reader) override;
    // Writes the current block against the reference block.
    void Store(xIo::xSdl::eWriter& writer) const override;
    // Reads the reference block from the node (absent values keep theirs)
    // and copies it whole into the current block; the XML library's error
    // for a required value or node leaves both blocks as they were.
    void LoadFromXml(const DXML::Node& node);
    // Resets both blocks.
    void ResetBoth();

    // Each stores the value; with a target and notify, an exact change
    // (unordered values count as changed) sends the target its event.
    virtual void SetStrength(float value, eEventable* target, bool notify);
    virtual void SetAgility(float value, eEventable* target, bool notify);
    virtual void SetIntellect(float value, eEventable* target, bool notify);
    virtual void SetStamina(float value, eEventable* target, bool notify);
    virtual void SetMaxHealth(float value, eEventable* target, bool notify);
    virtual void SetMaxMana(float value, eEventable* target, bool notify);
    // Sends new / old: receivers multiply it in.
    virtual void SetMovement(float value, eEventable* target, bool notify);
    // Index 0 to 2; sends new - old with the index.
    virtual void SetDps(int32_t index, float value, eEventable* target, bool notify);
    virtual void SetDefence(int32_t index, float value, eEventable* target, bool notify);
    // Sends new / old.
    virtual void SetFrequencyFactor(float value, eEventable* target, bool notify);
    // The current values as reflected parameters, edits through the setters
    // with notify and the target.
    virtual void Reflect(eEventable* target);

    float GetStrength() const override { return current_.strength; }
    float GetAgility() const override { return current_.agility; }
    float GetIntellect() const override { return current_.intellect; }
    float GetStamina() const override { return current_.stamina; }
    float GetMaxHealth() const override { return current_.maxhealth; }
    float GetMaxMana() const override { return current_.maxmana; }
    float GetMovement() const override { return current_.movement; }
    float GetDps(int32_t index) const override { return current_.dps[size_t(index)]; }
    float GetDefence(int32_t index) const override { return current_.defence[size_t(index)]; }
    float GetFrequencyFactor() const override { return current_.frequencyfactor; }

    // The two blocks whole.
    const EffectorValues& Current() const { return current_; }
    const EffectorValues& Reference() const { return reference_; }

    // What AddChange did with a change event's payload.
    enum class Taken {
        kUnknown,  // another id or a combat kind past 2: nothing changed
        kSame,     // the value stayed: a setter would have sent nothing
        kChanged,  // sent holds what the value's setter sends its target
    };
    // A change event's payload added (multiplied for the two factors) into
    // the value it names, stored as that value's setter stores it; on a
    // change, sent is the setter's payload (new - old, new / old for the
    // two factors).
    Taken AddChange(uint32_t event, float value, int32_t index, float& sent);

    // The change events that tell a row's non-zero values, at most this many.
    static constexpr size_t kRowChanges = 14;
    // Those events, in the order of the reads (strength, agility, intellect,
    // stamina, the two maxima, movement, dps and defence by kind, the
    // frequency factor), each with the value or, withdrawn, its negation
    // (the reciprocal for the two factors); answers their number.
    static size_t TellRow(const EffectorValues& row, bool withdraw, EffectorChange* told);
    // AddChange of each event TellRow gives, in order; each real change
    // is written to sent (what the setter sends). Answers their number.
    size_t AddRow(const EffectorValues& row, bool withdraw, EffectorChange* sent);

private:
    EffectorValues current_;
    EffectorValues reference_;
};

}  // namespace Game

#include "game/magic/internal/magic_effector_params_change.h"
