// The queue of user actions issued between quants. Their blocks lie back
// to back in one stream and their class names in a short table, both kept
// with their memory from quant to quant; a quant looks each class up in
// the factory once.
#include "game/multiplayer/internal/multiplayer_action_queue.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "game/multiplayer/internal/multiplayer_record_io.h"
#include "game/multiplayer/multiplayer_user_action.h"
#include "io/buffer_stream.h"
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
    // The class name's place in the batch's table.
    uint32_t name = 0;
    // The block's place in the batch's stream.
    int32_t begin = 0;
    int32_t end = 0;
    SceneMark scene;
};

// The actions issued between two quants.
struct Batch {
    xIo::eMemoryStream blocks{4096, 4096};
    // The distinct class names this batch has carried, kept from quant to
    // quant (the program's action classes are few).
    std::vector<string> names;
    std::vector<Queued> queued;
    // The creators of the names, found at their first use in the quant
    // that applies the batch: registrations change at start and exit,
    // never while a quant runs.
    std::vector<const Game::Internal::UserActionCreator*> creators;

    uint32_t Intern(const char* className)
    {
        for (uint32_t i = 0; i < names.size(); ++i)
            if (std::strcmp(names[i].c_str(), className) == 0)
                return i;
        names.emplace_back(className);
        return uint32_t(names.size() - 1);
    }
    void Clear()
    {
        blocks.Reset();
        queued.clear();
        creators.clear();
    }
};

// One batch fills while the other one is applied: an action that queues
// another while it runs (a quant step called outside a quant) never moves
// the block being read, and what it queues waits for the next quant.
Batch batches[2];
Batch* filling = &batches[0];
bool applying = false;

}  // namespace

void QueueUserAction(const UserAction& action)
{
    Batch& batch = *filling;
    Queued each;
    each.name = batch.Intern(action.GetClassName());
    each.begin = batch.blocks.Position();
    Game::Internal::StoreUserAction(action, batch.blocks);
    each.end = batch.blocks.Position();
    each.scene = CurrentScene();
    batch.queued.push_back(each);
}

void ApplyQueuedUserActions()
{
    // A quant step inside the one running applies nothing of its own.
    if (applying)
        return;
    Batch& taken = *filling;
    filling = filling == &batches[0] ? &batches[1] : &batches[0];
    // However the batch ends (an action that throws), it is done with.
    struct Applying {
        Batch& batch;
        explicit Applying(Batch& taken) : batch(taken) { applying = true; }
        ~Applying()
        {
            batch.Clear();
            applying = false;
        }
    } scope(taken);
    // An action issued in a scene that has gone meant that scene: it is
    // dropped, never applied to the next level.
    const SceneMark now = CurrentScene();
    taken.creators.assign(taken.names.size(), nullptr);
    for (const Queued& each : taken.queued) {
        if (!(each.scene == now))
            continue;
        const Game::Internal::UserActionCreator*& creator = taken.creators[each.name];
        const string& className = taken.names[each.name];
        // An unknown class is looked up, and so reported, for every record.
        if (creator == nullptr)
            creator = Game::Internal::FindUserActionCreator(className);
        if (creator == nullptr)
            continue;
        const char* blocks = reinterpret_cast<const char*>(taken.blocks.Buffer());
        const std::unique_ptr<UserAction> action = Game::Internal::LoadUserAction(
            *creator, className, blocks + each.begin, size_t(each.end - each.begin));
        if (action)
            ExecuteUserAction(*action);
    }
}

// The batch a quant is applying is its own: it runs to its end.
void DropQueuedUserActions() { filling->Clear(); }

size_t QueuedUserActionCount() { return filling->queued.size(); }

}  // namespace Game::Multiplayer::Internal
