#pragma once
// The work states of one machine definition, shared by its prototype and
// every machine made from it and freed with the last of them.
#include <array>
#include <cstdint>
#include <memory>

#include "game/animation/animation_work_state.h"
#include "game/game_api.h"

namespace Game::Animation {

class GAME_API WorkTable {
public:
    static constexpr uint32_t kCapacity = 70;

    // Empty, with one holder.
    WorkTable() = default;
    WorkTable(const WorkTable&) = delete;
    WorkTable& operator=(const WorkTable&) = delete;

    void Capture() { ++references_; }
    // One holder less; the table and its work states go with the last.
    static void Release(WorkTable*& table);

    // The work state of the state name, or null.
    WorkState* Find(const eTag& state) const;
    // False when the table is full.
    bool Append(std::unique_ptr<WorkState> work);

    uint32_t Count() const { return count_; }
    const WorkState& At(uint32_t index) const { return *slots_[index]; }
    uint32_t References() const { return references_; }

private:
    ~WorkTable() = default;

    uint32_t count_ = 0;
    std::array<std::unique_ptr<WorkState>, kCapacity> slots_;
    uint32_t references_ = 1;
};

}  // namespace Game::Animation
