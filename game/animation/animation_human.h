#pragma once
// The doll of human-shaped units ("doll.human"): the doll with the path
// handle its definition names ("pathhandle"), read only from data.
//
//     auto* doll = Game::Extender<Game::AnimatedDoll::Dolls::AbstractDoll>(peasant);
//     if (doll && doll->DollKind() && std::strcmp(doll->DollKind(), "human") == 0) ...
#include <cstdint>

#include "game/ai/ai_abstract_doll.h"
#include "game/game_api.h"

namespace Game::AnimatedDoll::Dolls {

class GAME_API Human : public AbstractDoll {
public:
    Human();
    ~Human() override;
    // "doll.human".
    const char* FullName() const override;
    const char* DollKind() const override { return "human"; }

    // "pathhandle", then the doll's keys, then the base's.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long) const override { return new Human; }

    uint32_t PathHandle() const { return pathHandle_; }

private:
    // Not stored and not copied to instances.
    uint32_t pathHandle_ = 0;
};

}  // namespace Game::AnimatedDoll::Dolls
