#pragma once
// What objects copied through their base give: a new object of their own
// class with the same state, owned by the caller.
//
//     std::unique_ptr<Game::AI::MotivationModifier> copy(modifier.Clone());
namespace Utility {

template <class T>
class ICloneable {
public:
    virtual ~ICloneable() = default;
    // A new copy; the caller owns it.
    virtual T* Clone() const = 0;
};

}  // namespace Utility
