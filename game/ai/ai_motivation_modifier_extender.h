#pragma once
// The modifier holder ("motivationmodifier"): a unit's motivation
// modifiers, in definition order, and whether the unit is dead (79 and 76
// set it, 77 clears it). The modifiers are updated each quant in game mode
// while the unit lives; the behaviour leaves its safety mode only when
// AllSatisfied.
//
//     const auto* modifiers = Game::Extender<Game::AI::MotivationModifierExtender>(unit);
//     if (!modifiers || modifiers->AllSatisfied()) ...   // back to the motives
#include <memory>
#include <vector>

#include "game/ai/ai_motivation_modifier.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game::AI {

class GAME_API MotivationModifierExtender : public xEntity::eExtender {
public:
    static constexpr xDebug::eWhere kUnknownWhere{"AI/Motivation/MotivationModifierExtender", 0};
    static constexpr size_t kReserved = 8;

    MotivationModifierExtender();
    ~MotivationModifierExtender() override;
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "motivationmodifier"; }
    eResource* NewObject(unsigned long) const override { return new MotivationModifierExtender; }
    // NC_Quant, 79, 76, 77; the owner-set code hands the owner on.
    void OnNotify(xEntity::eNotify& notify) override;

    // "isentitydie" only: the modifiers come from the prototype.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    // "isentitydie"; "motivationmodifiers", one block per modifier named by
    // its class: the last listed modifier of that name reads it again, any
    // other name makes a new one. An unregistered name is reported and its
    // block skipped.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The dead flag and clones of the prototype's modifiers.
    void MakeInstance(const eResource* prototype, unsigned long key) override;

    // Every modifier is satisfied, asked in list order up to the first that
    // is not; true for none.
    bool AllSatisfied() const;

    bool IsEntityDie() const { return dead_; }
    const std::vector<std::unique_ptr<MotivationModifier>>& Modifiers() const { return modifiers_; }

private:
    void LoadModifiers(xIo::xSdl::eReaderIterator& block);

    bool dead_ = false;
    std::vector<std::unique_ptr<MotivationModifier>> modifiers_;
};

}  // namespace Game::AI
