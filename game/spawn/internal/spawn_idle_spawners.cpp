// The idle spawner extenders and their work at each quant pass's start.
#include "game/spawn/internal/spawn_idle_spawners.h"

#include <algorithm>

#include "game/spawn/internal/spawn_idle_count.h"
#include "loombase/quant.h"
#include "scene/scene/scene_quant_pass.h"

namespace Game::Internal {

std::vector<IdleSpawners::Entry>& IdleSpawners::List()
{
    static std::vector<Entry> list;
    return list;
}

uint64_t& IdleSpawners::CountedPass()
{
    static uint64_t pass = 0;
    return pass;
}

bool IdleSpawners::Counted() { return CountedPass() == xScene::QuantPass(); }

void IdleSpawners::Add(const Entry& entry)
{
    static const bool hooked = [] {
        xScene::AddQuantPassHook(&IdleSpawners::Pass);
        xScene::AddSceneGoneHook(&IdleSpawners::Gone);
        return true;
    }();
    (void)hooked;
    std::vector<Entry>& list = List();
    entry.spawner->idleAt_ = list.size();
    list.push_back(entry);
}

void IdleSpawners::Remove(SpawnerExtender* spawner)
{
    std::vector<Entry>& list = List();
    const size_t at = spawner->idleAt_;
    if (at < list.size() && list[at].spawner == spawner)
        Erase(at);
}

void IdleSpawners::Erase(size_t at)
{
    std::vector<Entry>& list = List();
    list[at] = list.back();
    list[at].spawner->idleAt_ = at;
    list.pop_back();
}

void IdleSpawners::Gone(const xScene::eScene* scene)
{
    std::vector<Entry>& list = List();
    for (size_t at = 0; at < list.size();) {
        if (list[at].scene != scene) {
            ++at;
            continue;
        }
        // Its owner may be going with the scene: only the mark is cleared.
        list[at].spawner->idle_ = false;
        Erase(at);
    }
}

void IdleSpawners::Pass()
{
    std::vector<Entry>& list = List();
    // Read once: neither counting nor waking changes them.
    const xScene::eScene* scene = xScene::eScene::the;
    const PassState pass{scene, xEntity::eExtenders::ChangeStamp(), eQuantImpl::delta, scene && scene->GameMode()};
    // Each counts its own time alone, so the order is free: one that wakes
    // takes the last one's place, which is looked at next. What the few
    // ahead read is fetched meanwhile.
    constexpr size_t kAhead = 4;
    for (size_t at = 0; at < std::min(kAhead, list.size()); ++at)
        SpawnerExtender::Fetch(list[at]);
    for (size_t at = 0; at < list.size();) {
        if (at + kAhead < list.size())
            SpawnerExtender::Fetch(list[at + kAhead]);
        if (SpawnerExtender::CountIdle(list[at], pass))
            ++at;
        else
            list[at].spawner->Wake();
    }
    CountedPass() = xScene::QuantPass();
}

}  // namespace Game::Internal
