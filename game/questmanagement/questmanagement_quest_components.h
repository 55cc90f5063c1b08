#pragma once
// The parts of a quest that the editor edits like a trigger's: its
// conditions (lists of terms) and reactions (lists of commands). Each kind
// is made through a creator slot of its own, set once at start-up; a quest
// made while a slot is empty has no component of that kind.
//
//     Game::SC_Quest::QuestComponent<Game::SC_Quest::Condition>::Slot() = &MakeCondition;
//     condition->Init();                       // compiled once
//     if (condition->Evaluate()) ...           // the check
#include "game/game_api.h"
#include "game/questmanagement/questmanagement_quest.h"
#include "game/utility/utility_sdl_serialized.h"
#include "scene/helper/helper_trigger.h"

namespace Game {

template <class T>
struct SC_Quest::QuestComponent {
    using Creator = T* (*)();
    // The slot of the kind; empty at first.
    static Creator& Slot();
    // A new component from the slot, or null while it is empty.
    static T* Create()
    {
        const Creator create = Slot();
        return create ? create() : nullptr;
    }
};

// A quest condition: the check is Evaluate, its saved state the "atom"
// block of StoreState and LoadState (also its Store and Load).
class GAME_API SC_Quest::Condition : public xHelper::eTrigger::eCondition,
                                     public SC_Quest::QuestComponent<SC_Quest::Condition>,
                                     public Utility::ISDLSerialized {
public:
    ~Condition() override;

    // The code, from the terms, when there is none.
    virtual void Compile() = 0;
    // No terms to check.
    virtual bool IsEmpty() const = 0;
    // Serves the reflection request being answered with the terms.
    virtual void Reflect() = 0;

    void Load(xIo::xSdl::eReader& reader) override { LoadState(reader); }
    void Store(xIo::xSdl::eWriter& writer) const override { StoreState(writer); }
};

// A quest reaction, run when the quest finishes; its saved state is its
// Store and Load.
class GAME_API SC_Quest::Action : public xHelper::eTrigger::eAction,
                                  public SC_Quest::QuestComponent<SC_Quest::Action>,
                                  public Utility::ISDLSerialized {
public:
    ~Action() override;

    // The code, from the commands, when there is none.
    virtual void Compile() = 0;
    virtual void Reflect() = 0;
};

template <>
GAME_API SC_Quest::QuestComponent<SC_Quest::Condition>::Creator& SC_Quest::QuestComponent<SC_Quest::Condition>::Slot();
template <>
GAME_API SC_Quest::QuestComponent<SC_Quest::Action>::Creator& SC_Quest::QuestComponent<SC_Quest::Action>::Slot();

}  // namespace Game
