#pragma once
// The RPG values an item or a unit's RPG module carries: the current block
// and the reference block it is stored against. Setters tell a target of
// each exact change by an EffectorChangeEvent.
//
//     Game::EffectorParams params;
//     params.LoadFromXml(itemNode);                        // both blocks from the item's node
//     params.SetDefence(Game::kMagicDamage, 5.0f, &module, true);   // 7000245 with (5 - old, 2)
//     params.Store(writer);                                // only what differs from the reference
#include <cstdint>

#include "base/event.h"
#include "game/game_api.h"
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

    // A change event's payload added (multiplied for the two factors) into
    // the value it names, through the setters with the target and notify;
    // false, nothing changed, for another id or a combat kind past 2.
    bool AddChange(uint32_t event, float value, int32_t index, eEventable* target, bool notify);

private:
    EffectorValues current_;
    EffectorValues reference_;
};

}  // namespace Game
