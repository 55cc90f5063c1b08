#pragma once
// The game's clock: the scene extender "quant_control" turns the frame's
// milliseconds into the length of the next quant at the game speed,
// advances the game time by whole quants and announces each (event 13064),
// holds the requests that pause the game or change its speed, and marks the
// code that runs inside a quant, where the synchronised random generator
// and the default floating-point state are in force.
//
//     xScene::eQuantControl* control = xScene::eQuantControl::SE_Find();
//     control->DeltaQuants(16);              // a 16 ms frame
//     control->InsideQuantPush(true);
//     if (!control->Paused())
//         control->NextQuant();              // game time += 16 at speed 1
//     control->InsideQuantPop();
//     control->BeginSpeed(this, 2.0f, 20);   // to double speed in 20 quants
//     control->BeginPause(this);             // 13083 with true
#include <cstdint>
#include <set>
#include <vector>

#include "loombase/quant.h"
#include "scene/scene/scene_extender.h"

namespace xScene {

class SCENE_API eQuantControl : public eExtender {
public:
    // Who asks for a pause or a speed: the requester's address, compared by
    // value.
    struct eId {
        eId(const void* requester) : value(reinterpret_cast<uintptr_t>(requester)) {}
        friend auto operator<=>(const eId&, const eId&) = default;
        uintptr_t value;
    };

    // The shortest and the longest quant, in milliseconds.
    static constexpr int32_t kMinQuant = 1;
    static constexpr int32_t kMaxQuant = 1000;

    // The length of a scene's first quant, in milliseconds.
    static constexpr int32_t kStartQuant = 1;

    // Resets the game time, the quant counters and the quant length, and
    // starts the synchronised generator from seed 0.
    eQuantControl();
    // Resets them again, and leaves the free random generator in force.
    ~eQuantControl() override;

    // The map's first pass, ahead of the entities.
    eExtenderStorePlace StorePlace() const override;

    // The next quant's length: the frame's milliseconds at the current
    // speed, truncated and kept within 1..1000; eQuantImpl::delta follows.
    void DeltaQuants(int milliseconds);
    int32_t DeltaQuants() const { return quantLength_; }
    // Moves the speed one step, advances the game time by the quant's
    // milliseconds and sends event 13064.
    void NextQuant();
    // The game time in milliseconds.
    uint32_t Time() const { return time_.count; }

    // Marks the code from here to the matching pop as inside a quant, or
    // not; a change switches the random generator and the floating-point
    // state. Popping an empty stack does nothing.
    void InsideQuantPush(bool inside);
    void InsideQuantPop();

    // A pause per requester, begun once however often asked; 13083 with
    // true when the first begins, with false when the last ends.
    void BeginPause(eId id);
    void EndPause(eId id);
    bool Paused() const { return !pauses_.empty(); }

    // Asks for a speed, reached in blend time quants; the latest requester
    // is in force, an earlier one only updates its request.
    void BeginSpeed(eId id, float speed, float blendTime);
    // Withdraws the request; the speed then moves back toward the one in
    // force before it.
    void EndSpeed(eId id);
    // Asks for speed 1.0 in one quant under the control's own id.
    void ResetSpeed();
    // The target in force, 1.0 without a request.
    float Speed() const;
    // The speed now.
    float SpeedScale() const { return speed_; }

    // Starts the synchronised generator's sequence from the seed, with no
    // draws counted.
    void Seed(uint32_t seed);

    // In the map's first pass: "quant" (the game time) and "speed" (the
    // control's own request). In the state place: "random" (the
    // synchronised generator's state and draw count), read after the
    // entities have spawned. Game mode only.
    void Store(xIo::xSdl::eWriter& writer, const eResource* other) const override;
    void StoreTo(xIo::xSdl::eWriter& writer, eExtenderStorePlace place) const override;
    // "quant" sets the game time; "speed" blends to it over 20 quants;
    // "random" restores the synchronised generator (exactly two integers,
    // else an error naming the file and line).
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    SCENE_EXTENDER_KIND(eQuantControl);

protected:
    bool InsideQuant() const { return !inside_.empty() && inside_.back(); }

private:
    struct eSpeed {
        float target;
        float step;
        float blendTime;
        eId id;
    };

    void ApplyInside(bool wasInside);
    void UpdateSpeed();
    // Sets the step of the request in force and sends 13044.
    void CalculateSpeed();
    std::vector<eSpeed>::iterator FindSpeed(eId id);
    void ResetTime();

    std::vector<uint8_t> inside_;
    std::vector<eSpeed> speeds_;
    std::set<eId> pauses_;
    eTickGeneric<eQuantImpl, float> time_;
    float speed_ = 1.0f;
    int32_t quantLength_ = kStartQuant;
};

}  // namespace xScene
