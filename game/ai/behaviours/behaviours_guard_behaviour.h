#pragma once
// The kingdom's guards ("behaviour.guardbehaviour"): they patrol while
// their building stands, take shelter (or die) once it is gone, and turn on
// whoever attacks them unless they are dummies.
//
//     auto* guard = dynamic_cast<Game::AI::GuardBehaviour*>(Game::Extender<Game::AI::Behaviour>(unit));
//     guard->OnWorkMotive(nullptr);   // "PatrolTask" while the building lives
#include "game/ai/ai_behaviour.h"

namespace Game::AI {

class GAME_API GuardBehaviour : public Behaviour {
public:
    GuardBehaviour();

    const char* GetTypeName() const override { return "guardbehaviour"; }
    eResource* NewObject(unsigned long) const override { return new GuardBehaviour; }
    // Patrol while the owner building is alive; else shelter, or the guard
    // is killed when no shelter takes it.
    void OnWorkMotive(const char* endedTaskId) override;
    // A fight with the attacker when there is one, the guard is no dummy
    // and a path leads to it.
    bool OnAttacked(int reason, xEntity::eEntity* attacker) override;
    // "secperiod" and "timernewguardpoint" are old keys: skipped with their
    // blocks; the rest is the base's.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
};

}  // namespace Game::AI
