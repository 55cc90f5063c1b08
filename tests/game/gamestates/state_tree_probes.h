#pragma once
// Small states for the tests of the game-state tree: leaves that handle the
// ids they are given and may act when entered, and containers that only
// carry their class names into the full names.
//
//     auto* root = new Root(".");
//     auto* intro = new Intro(GameStates::GetStateFullName(*root), {kFrame});
//     root->AddState(intro);
//     root->RegisterTransition(nullptr, kStart, "evStart", intro);
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "game/gamestates/gamestates_state.h"
#include "game/gamestates/gamestates_state_container.h"

namespace StateProbes {

// A leaf that handles (and subscribes) its ids; onActivate runs before the
// base hook, and a refusing leaf answers false after writing its line.
class Probe : public GameStates::State {
public:
    explicit Probe(const string& name, std::vector<uint32_t> handled = {}) : State(name), handled_(std::move(handled))
    {
    }
    ~Probe() override
    {
        if (destroyed)
            ++*destroyed;
        if (onDestroy)
            onDestroy();
    }

    bool ReceiveEvent(eEvent& event) override
    {
        return std::find(handled_.begin(), handled_.end(), uint32_t(event)) != handled_.end();
    }
    void SubscribeEvents(GameStates::EventSubscription& subscription) override
    {
        for (uint32_t id : handled_)
            subscription.Subscribe(id);
    }
    void Init() override
    {
        if (inits)
            inits->push_back(this);
    }
    bool OnActivate(eEvent& event) override
    {
        if (onActivate)
            onActivate(event);
        return State::OnActivate(event) && accept;
    }

    std::function<void(eEvent&)> onActivate;
    bool accept = true;
    int* destroyed = nullptr;
    std::function<void()> onDestroy;
    std::vector<const GameStates::IStateTreeItem*>* inits = nullptr;

private:
    std::vector<uint32_t> handled_;
};

struct Intro : Probe {
    using Probe::Probe;
};
struct Menu : Probe {
    using Probe::Probe;
};
struct Play : Probe {
    using Probe::Probe;
};
struct Pause : Probe {
    using Probe::Probe;
};

struct Root : GameStates::StateContainer {
    using StateContainer::StateContainer;
};
struct Session : GameStates::StateContainer {
    using StateContainer::StateContainer;
};
struct Level : GameStates::StateContainer {
    using StateContainer::StateContainer;
};

}  // namespace StateProbes
