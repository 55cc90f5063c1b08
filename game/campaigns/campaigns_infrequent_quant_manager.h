#pragma once
// Work at a low rate: a subscriber is called once per period of its choice,
// of game time (sections driven by the scene's quant, 13064, stopping while
// the game is paused) or of real time (driven by every application quant,
// 13065). Subscribers of one period share sections of up to 16 with one
// timer each, so a tick costs one timer check per section.
//
//     class Panel : public Game::InfrequentQuantSubscriber {
//         void OnInfrequentQuant() override { Refresh(); }
//     };
//     Game::GetInfrequentQuantManager().Subscribe(&panel, 0.5f, false);   // twice a game second
//     Game::GetInfrequentQuantManager().Unsubscribe(&panel);              // also by ~Panel
#include <cstdint>
#include <vector>

#include "base/event.h"
#include "base/string.h"
#include "game/game_api.h"

namespace xScript {
class eAtom;
}

namespace Game {

class InfrequentQuantManager;
struct InfrequentQuantSection;

// The base of the subscribers; its destructor unsubscribes it.
class GAME_API InfrequentQuantSubscriber {
public:
    InfrequentQuantSubscriber() = default;
    // A copy is not subscribed.
    InfrequentQuantSubscriber(const InfrequentQuantSubscriber&) {}
    InfrequentQuantSubscriber& operator=(const InfrequentQuantSubscriber&) { return *this; }
    virtual ~InfrequentQuantSubscriber();
    // Once per period while subscribed.
    virtual void OnInfrequentQuant() = 0;

    bool Subscribed() const { return manager_ != nullptr; }

private:
    friend class InfrequentQuantManager;
    // The manager that holds it; null while not subscribed.
    InfrequentQuantManager* manager_ = nullptr;
};

class GAME_API InfrequentQuantManager : public eEventable {
public:
    static constexpr uint32_t kGameQuant = 13064;
    static constexpr uint32_t kRealQuant = 13065;
    static constexpr uint32_t kSceneReady = 13061;
    // Subscribers of one section.
    static constexpr size_t kSectionSize = 16;

    // Both lists empty with room for 128 and 32 sections; handlers for the
    // three events above.
    InfrequentQuantManager();
    ~InfrequentQuantManager() override;
    InfrequentQuantManager(const InfrequentQuantManager&) = delete;
    InfrequentQuantManager& operator=(const InfrequentQuantManager&) = delete;

    // Joins the first section of the period (equal within 1e-6 s) and kind
    // holding 1 to 15, else a new section at the end; false, nothing
    // changed, for a subscriber already subscribed.
    bool Subscribe(InfrequentQuantSubscriber* subscriber, float period, bool realTime);
    // Out of the first game-time section holding it, else the first
    // real-time one; a null or unsubscribed one is ignored.
    void Unsubscribe(InfrequentQuantSubscriber* subscriber);
    // 13064 runs the game-time list, 13065 the real-time list; 13061 sets
    // every section's game timer to now.
    void HandleEvent(eEvent& event) override;

    // Subscribers over both lists.
    size_t SubscriberCount() const;
    // Game-time sections (real-time ones are not counted).
    size_t SectionCount() const { return gameSections_.size(); }

    // "vhInfrequentQuantManagerSubscribers" and
    // "vhInfrequentQuantManagerSections": the counts of the application's
    // manager as one console line.
    static xScript::eAtom* MakeSubscribersCommand();
    static xScript::eAtom* MakeSectionsCommand();

private:
    using Sections = std::vector<InfrequentQuantSection*>;
    void Update(Sections& sections);
    static bool Remove(Sections& sections, InfrequentQuantSubscriber* subscriber);

    Sections gameSections_;
    Sections realSections_;
};

// The application's manager.
GAME_API InfrequentQuantManager& GetInfrequentQuantManager();

}  // namespace Game
