// The queue of user actions issued between quants.
#include "game/multiplayer/internal/multiplayer_action_queue.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "scene/scene/scene.h"

namespace Game::Multiplayer::Internal {
namespace {

// The scene an action was issued in: its address and the moment it was
// made, so that a later scene at the same address is another one.
struct SceneMark {
    const xScene::eScene* scene = nullptr;
    uint64_t started = 0;
    bool operator==(const SceneMark&) const = default;
};

SceneMark CurrentScene()
{
    const xScene::eScene* scene = xScene::eScene::the;
    return scene ? SceneMark{scene, scene->Started()} : SceneMark{};
}

struct Queued {
    UserActionRecord record;
    SceneMark scene;
};

std::vector<Queued> queued;

}  // namespace

void QueueUserAction(UserActionRecord record) { queued.push_back({std::move(record), CurrentScene()}); }

void ApplyQueuedUserActions()
{
    // An action executed here that hands over another one executes that at
    // once (it is inside the quant); the list taken first stays as it was.
    std::vector<Queued> taken;
    taken.swap(queued);
    // An action issued in a scene that has gone meant that scene: it is
    // dropped, never applied to the next level.
    const SceneMark now = CurrentScene();
    for (const Queued& each : taken)
        if (each.scene == now)
            ExecuteUserActionRecord(each.record);
}

void DropQueuedUserActions() { queued.clear(); }

size_t QueuedUserActionCount() { return queued.size(); }

}  // namespace Game::Multiplayer::Internal
