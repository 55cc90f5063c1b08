#pragma once
// A unit's motivator ("motivator"): its two motives, work (0) and
// relaxation (1), each a fill level from 0 to 100 that rises as the unit
// finishes tasks, and the motive it follows now (2: none). When the
// followed motive fills up, it empties and the other one is followed.
//
//     if (Game::AI::Motivator::GetCurrentMotive(unit) == Game::AI::kRelaxation) ...
//     Game::AI::Motivator::NotifyTaskDone(unit);         // a task has finished
//     motives->SetRefreshFlags(false);                    // orders: motives stand still
#include <array>
#include <cstdint>

#include "game/entitytrading/entitytrading_value_bounds.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game::AI {

enum MotiveType : int32_t { kWork = 0, kRelaxation = 1, kNoMotive = 2 };

class GAME_API Motivator : public xEntity::eExtender {
public:
    static constexpr int kMotives = 2;
    static constexpr float kFull = 100.0f;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "motivator"; }
    eResource* NewObject(unsigned long) const override { return new Motivator; }
    // NC_Rix, and each quant ahead of the other extenders.
    void OnNotify(xEntity::eNotify& notify) override;
    void RIX_Handle() override;

    // Always whole: the two motives, the counters, values, flags, factors.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // Every field of the prototype.
    void MakeInstance(const eResource* prototype, unsigned long key) override;

    // The entity's current motive; work for null or an entity without one.
    static MotiveType GetCurrentMotive(const xEntity::eEntity* entity);
    // OnTaskDone of the entity's motivator; nothing without one.
    static void NotifyTaskDone(const xEntity::eEntity* entity);

    // The current motive's counter counts; its value rises by
    // (100 / max tasks) × factor while it refreshes; then CheckMotives.
    // Nothing for max tasks below 1.
    void OnTaskDone();
    // The motive's counter becomes its max tasks and, while it refreshes,
    // its value rises by 100 × factor; then CheckMotives. Nothing for max
    // tasks 0.
    void CompleteMotive(int32_t motive);
    // Work, then relaxation: a refreshing motive at its maximum empties and
    // the other one becomes current.
    void CheckMotives();

    // "work", "relaxation"; "undefined" for any other.
    static const char* MotiveName(int32_t motive);
    // The motive of a name: work, relaxation, kNoMotive for any other.
    static MotiveType MotiveOf(const char* name);

    MotiveType CurrentMotive() const { return current_; }
    void CurrentMotive(MotiveType motive) { current_ = motive; }
    MotiveType PreviousMotive() const { return previous_; }

    // The per-motive fields; a motive outside the two reads 0 / false and
    // is not set.
    float MotiveValue(int32_t motive) const { return Known(motive) ? values_[size_t(motive)].current : 0.0f; }
    // Clamped to 0..100.
    void MotiveValue(int32_t motive, float value);
    // The whole bounded value of work or relaxation.
    const Utility::ValueBounds<float>& MotiveBounds(int32_t motive) const { return values_[motive == kRelaxation]; }
    int32_t MaxTasks(int32_t motive) const { return Known(motive) ? maxTasks_[size_t(motive)] : 0; }
    void MaxTasks(int32_t motive, int32_t count);
    int32_t TaskCounter(int32_t motive) const { return Known(motive) ? counters_[size_t(motive)] : 0; }
    bool Refresh(int32_t motive) const { return Known(motive) && refresh_[size_t(motive)]; }
    void Refresh(int32_t motive, bool on);
    // Both refresh flags: set for the unit's own choices, clear while it
    // follows orders.
    void SetRefreshFlags(bool on) { refresh_ = {on, on}; }
    float ChangeFactor(int32_t motive) const { return Known(motive) ? factors_[size_t(motive)] : 0.0f; }
    // A negative factor is not taken.
    void ChangeFactor(int32_t motive, float factor);

private:
    static bool Known(int32_t motive) { return motive == kWork || motive == kRelaxation; }
    // The motive's value rises by the amount, clamped, while it refreshes.
    void Rise(size_t motive, float amount);

    MotiveType current_ = kWork;
    MotiveType previous_ = kNoMotive;
    std::array<int32_t, kMotives> maxTasks_{};
    std::array<int32_t, kMotives> counters_{};
    std::array<Utility::ValueBounds<float>, kMotives> values_{Utility::ValueBounds<float>(0.0f, 0.0f, kFull),
                                                             Utility::ValueBounds<float>(0.0f, 0.0f, kFull)};
    std::array<bool, kMotives> refresh_{true, true};
    std::array<float, kMotives> factors_{1.0f, 1.0f};
};

}  // namespace Game::AI
