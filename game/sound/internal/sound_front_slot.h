#pragma once
// The front in force of one kind: a test's front while set, else the
// default one.
//
//     FrontSlot<SoundFront> slot(sceneFront);
//     SoundFront* previous = slot.Set(&recording);
namespace Game::Sound {

template <class Front>
class FrontSlot {
public:
    explicit FrontSlot(Front& fallback) : fallback_(fallback) {}
    Front& Current() const { return current_ ? *current_ : fallback_; }
    // Puts the front in force (null for the default); the previous one, or null.
    Front* Set(Front* front)
    {
        Front* previous = current_;
        current_ = front;
        return previous;
    }

private:
    Front& fallback_;
    Front* current_ = nullptr;
};

}  // namespace Game::Sound
