// The unit asks: their table, the choice of a line and its playing.
#include "game/sound/sound_ask_manager.h"

#include <algorithm>

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/sound/internal/sound_front.h"
#include "game/units/units_entity_classes.h"
#include "game/world/world_player.h"
#include "game/world/world_player_manager.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "render/context/camera.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"

namespace Game::Sound {
namespace {

constexpr xDebug::eWhere kAsk{"Sound/AskManager", 0};
// A draw of 24 bits as a fraction of 1.
constexpr float kDrawUnit = 1.0f / 16777216.0f;
constexpr size_t kKeptCalls = 256;
// A place for each 16-bit actor id.
constexpr size_t kActorIds = 0x10000;
static_assert(sizeof(xEntity::eActorId().Get()) == 2);

std::deque<AskManager::AskCall>& Calls()
{
    static std::deque<AskManager::AskCall> calls;
    return calls;
}

}  // namespace

AskManager::AskManager() : placeOf_(kActorIds) {}

void AskManager::PlayAsk(const xEntity::eEntity* entity, const eTag& askTag)
{
    std::deque<AskCall>& calls = Calls();
    if (calls.size() >= kKeptCalls)
        calls.pop_front();
    calls.push_back({entity, askTag});
    if (entity == nullptr || entity->Raw())
        return;
    const PlayerManager* players = PlayerManager::SE_Find();
    const Player* player = players != nullptr ? players->GetCurrentPlayer() : nullptr;
    if (player == nullptr)
        return;
    // The current player's kingdom is its fatherland.
    if (EntityKingdomDescriptor(entity).tag != player->fatherland.tag)
        return;
    if (AskManager* manager = SE_Find())
        manager->Ask(entity, askTag);
}

void AskManager::Ask(const xEntity::eEntity* entity, const eTag& askTag)
{
    if (table_.Count() == 0 || entity == nullptr)
        return;
    // Without a perspective camera (headless runs, loading) nobody is near.
    const xRender::eCamera* camera = xRender::cameraPerspective;
    if (camera == nullptr || !((entity->Position() - camera->Origin()).Norm2() < rangeSq_))
        return;
    const int classIndex = ClassIndexOf(entity);
    if (classIndex < 0)
        return;
    const int askIndex = table_.AskIndex(askTag);
    if (askIndex < 0)
        return;
    const AskRecord& record = table_.At(size_t(classIndex), size_t(askIndex));
    if (!(record.prob > float(xRnd::std.Next()) * kDrawUnit))
        return;

    size_t variants = record.sounds.size();
    while (variants > 1 && record.sounds[variants - 1].empty())
        --variants;
    const eTag& sound = record.sounds[xRnd::std.Next() % variants];
    if (sound.empty())
        return;

    const int counted = int(CountDown(entity->ActorId()));
    if (active_.full())
        return;
    if (record.useSkipCounter && counted >= 1)
        return;
    const eTag& classTag = table_.ClassTags()[size_t(classIndex)];
    for (const Active& ask : active_)
        if (ask.askTag == askTag && ask.classTag == classTag)
            return;
    const float pause = record.minPause + float(xRnd::std.Next()) * kDrawUnit * record.pauseRange;
    Active ask;
    ask.startTime = eQuantImpl::current + uint32_t(pause * 1000.0f);
    ask.actorId = entity->ActorId();
    ask.askTag = askTag;
    ask.classTag = classTag;
    ask.soundName = sound.str();
    active_.TryPushBack(std::move(ask), kAsk);
}

int AskManager::ClassIndexOf(const xEntity::eEntity* entity) const
{
    const EntityClasses* classes = Extender<EntityClasses>(entity);
    if (classes == nullptr)
        return -1;
    // The first of the table's classes that the entity has: the least
    // place of the entity's few classes in the table.
    const auto& tags = table_.ClassTags();
    int first = -1;
    for (const eTag& name : classes->Classes())
        for (size_t i = 0; i < tags.size() && (first < 0 || int(i) < first); ++i)
            if (tags[i] == name) {
                first = int(i);
                break;
            }
    return first;
}

uint32_t AskManager::CountDown(xEntity::eActorId actorId)
{
    // The unit's place, or that of a new one: at the end, or once 99 are
    // remembered, that of the least recently asked. Keeping the places and
    // the order apart comes to the same as taking the unit's entry out and
    // appending it anew, without moving or searching the others.
    const uint8_t known = placeOf_[actorId.Get()];
    // Signed: a unit whose counter ran out at 0 goes below it and draws anew.
    const int counted = known != 0 ? int(recent_[known - 1u].skipCounter) - 1 : 0;
    const uint32_t range = table_.RndRange();
    const uint32_t drawn = range != 0 ? table_.RndMin() + xRnd::std.Next() % range : table_.RndMin();
    const uint32_t kept = counted >= 1 ? uint32_t(counted) : drawn;
    uint8_t place = 0;
    if (known != 0) {
        place = uint8_t(known - 1u);
        Unlink(place);
    } else if (recent_.full()) {
        place = oldest_;
        placeOf_[recent_[place].actorId.Get()] = 0;
        Unlink(place);
    } else {
        place = uint8_t(recent_.size());
        recent_.TryPushBack(Recent{}, kAsk);
    }
    recent_[place] = Recent{actorId, uint8_t(kept)};
    placeOf_[actorId.Get()] = uint8_t(place + 1u);
    Append(place);
    return counted >= 1 ? uint32_t(counted) : 0;
}

void AskManager::Unlink(uint8_t place)
{
    const uint8_t older = older_[place];
    const uint8_t newer = newer_[place];
    (older != kNoPlace ? newer_[older] : oldest_) = newer;
    (newer != kNoPlace ? older_[newer] : newest_) = older;
}

void AskManager::Append(uint8_t place)
{
    older_[place] = newest_;
    newer_[place] = kNoPlace;
    (newest_ != kNoPlace ? newer_[newest_] : oldest_) = place;
    newest_ = place;
}

void AskManager::Init()
{
    table_.MakeTags();
    rangeSq_ = 100.0f;
    const float range = table_.Load(rangeSq_);
    rangeSq_ = range * range;
}

void AskManager::Quant()
{
    SoundFront& front = CurrentFront();
    const xScene::eScene* scene = xScene::eScene::the;
    const auto find = [scene](xEntity::eActorId id) { return scene ? scene->FindActor(id) : nullptr; };
    for (size_t i = 0; i < active_.size();) {
        Active& ask = active_[i];
        bool stays = true;
        if (ask.handle.IsValid()) {
            const xEntity::eEntity* unit = find(ask.actorId);
            stays = front.IsPlaying(ask.handle) && unit != nullptr;
            if (stays)
                front.UpdatePosition(ask.handle, unit->Position());
        }
        if (ask.startTime != 0 && eQuantImpl::current >= ask.startTime) {
            ask.startTime = 0;
            if (const xEntity::eEntity* unit = find(ask.actorId)) {
                ask.handle = front.Start(ask.soundName, unit->Position(), false);
                stays = ask.handle.IsValid();
            } else {
                stays = false;
            }
        }
        if (ask.startTime == 0 && !ask.handle.IsValid())
            stays = false;
        if (stays) {
            ++i;
            continue;
        }
        if (ask.handle.IsValid())
            front.Stop(ask.handle, true);
        active_.erase(i);
    }
}

const std::deque<AskManager::AskCall>& AskManager::Asked() { return Calls(); }

void AskManager::Clear() { Calls().clear(); }

}  // namespace Game::Sound
