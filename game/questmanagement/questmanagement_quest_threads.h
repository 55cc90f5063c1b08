#pragma once
// The quest threads: the scene extender "trigger.quest_threads", made with
// every scene, quanted before the entities and stored with the saved state.
// It is the script instance where quest conditions and reactions run; a
// reaction that waits (a delay) keeps its thread here across quants and in
// saved games, and its id stays listed until it ends.
//
//     Game::QuestThreads* threads = Game::QuestThreads::Get();
//     std::unique_ptr<xScript::eAtom> code = threads->Compile("{block\n{delay 2}\n}");
//     threads->Run(code.get(), nullptr);
#include <cstdint>
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/questmanagement/internal/questmanagement_quest_scripts.h"
#include "scene/scene/scene_extender.h"
#include "script/atom.h"
#include "script/instance.h"

namespace Game {

class GAME_API QuestThreads : private QuestInternal::QuestScripts,
                              public xScript::eInstance,
                              public xScene::eExtender {
public:
    // Hears the game mode's start (13086).
    QuestThreads();
    ~QuestThreads() override;

    eQuantInfo QuantInfo() const override;
    xScene::eExtenderStorePlace StorePlace() const override;
    // The threads advance; ids of those that ended leave the list.
    void Quant() override;
    // Every thread stops.
    void Destroy() override;
    // 13086: the quests are initialised.
    void HandleEvent(eEvent& event) override;
    // The quests initialised, 13086 no longer heard, then the "var" and
    // "thread" blocks.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* other) const override;

    // The text's code in this instance's collection; null when it does not
    // parse (the script library reports why).
    std::unique_ptr<xScript::eAtom> Compile(const string& text);
    // Runs the code at once; the result, when given, is the error marker
    // unless the code ran to its end. A thread that waits is kept.
    void Run(const xScript::eAtom* code, xRix::eValue* result);

    // The threads whose code is that atom stop: their code is about to go.
    void Stop(const xScript::eAtom* code);
    using xScript::eInstance::Stop;

    // The ids of the threads still running, in the order they began.
    const std::vector<int32_t>& Running() const { return running_; }

    SCENE_EXTENDER_KIND(QuestThreads);

private:
    std::vector<int32_t> running_;
};

}  // namespace Game
