// The unit asks: their table, the choice of a line and its playing.
#include "game/sound/sound_ask_manager.h"

#include <algorithm>
#include <cmath>

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/internal/diplomacy_fatherland_stamp.h"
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
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"

namespace Game::Sound {
namespace {

constexpr xDebug::eWhere kAsk{"Sound/AskManager", 0};
// A draw of 24 bits as a fraction of 1.
constexpr float kDrawUnit = 1.0f / 16777216.0f;

// The draws d that a probability p in 0..1 lets speak, p > d / 2^24, are
// those below ceil(p * 2^24): the scaling is exact in a float, and so is
// every draw.
uint32_t DrawsBelow(float prob) { return uint32_t(std::ceil(prob * 16777216.0f)); }
static_assert(sizeof(xEntity::eActorId().Get()) == 2, "a place for each 16-bit actor id");

// The calls' record, made before any code of the game runs: read in place,
// without a first-use check on every call.
AskCalls calls;

// The current scene's ask manager as last looked up, kept while the scene
// in force and the look-ups' stamp read as then (a manager removed moves
// the stamp on). Null while none was found.
struct CurrentManager {
    const xScene::eExtenders* extenders = nullptr;
    AskManager* manager = nullptr;
    uint64_t stamp = 0;
};
CurrentManager current;

// What the scene's and the unit's look-ups depend on: it moves on with any
// change of a scene's extenders, of the players, of an entity's extenders,
// of its classes or of a fatherland, as each of their stamps only grows.
uint64_t LookUpStamp()
{
    return xScene::eExtenders::ChangeStamp() + PlayerManager::ChangeStamp() + xEntity::eExtenders::ChangeStamp() +
           EntityClasses::ChangeStamp() + FatherLandStamp::Get();
}

// The draw reduced to one of the 1 to 4 variants: but for three, a power
// of two.
uint32_t VariantOf(uint32_t draw, uint32_t variants) { return variants == 3 ? draw % 3 : draw & (variants - 1); }

}  // namespace

AskManager::AskManager()
{
    // The generator's own step, from the states it gives after 0 and 1.
    xRnd::eRandomizer zero;
    xRnd::eRandomizer one{1, 0};
    zero.Next();
    one.Next();
    const uint32_t add = zero.state;
    const uint32_t mul = one.state - add;
    twiceMul_ = mul * mul;
    twiceAdd_ = add * mul + add;
}

void AskManager::PlayAsk(const xEntity::eEntity* entity, const eTag& askTag)
{
    calls.Push(entity, askTag);
    if (entity == nullptr || entity->Raw())
        return;
    // An ask is asked for many times a quant: the scene's manager is kept
    // from one to the next.
    const uint64_t stamp = LookUpStamp();
    if (xScene::CurrentExtenders() != current.extenders || stamp != current.stamp) [[unlikely]]
        return PlayLookedUp(entity, askTag, stamp);
    current.manager->PlayKnown(entity, askTag, stamp);
}

void AskManager::PlayLookedUp(const xEntity::eEntity* entity, const eTag& askTag, uint64_t stamp)
{
    current = {};
    const xScene::eExtenders* extenders = xScene::CurrentExtenders();
    if (extenders == nullptr)
        return;
    const auto& kinds = extenders->E_Objects();
    const auto id = size_t(static_info.id);
    auto* manager = id < kinds.size() ? static_cast<AskManager*>(kinds[id]) : nullptr;
    if (manager == nullptr)
        return PlayWithoutManager(extenders, entity);
    current = {extenders, manager, stamp};
    manager->PlayKnown(entity, askTag, stamp);
}

void AskManager::PlayWithoutManager(const xScene::eExtenders* extenders, const xEntity::eEntity* entity)
{
    const auto* players = static_cast<const PlayerManager*>(extenders->E_Get(PlayerManager::static_info.id));
    if (players != nullptr && players->GetCurrentPlayer() != nullptr)
        // Only what the kingdom's look-up reports.
        EntityKingdomDescriptor(entity);
}

inline void AskManager::PlayKnown(const xEntity::eEntity* entity, const eTag& askTag, uint64_t stamp)
{
    // An entry read at this stamp was read with the current player's
    // kingdom of this stamp, as the stamp only grows.
    const KnownUnit& unit = known_[entity->ActorId().Get() % kKnown];
    if (unit.entity != entity || unit.stamp != stamp) [[unlikely]]
        return PlayStale(entity, askTag, stamp);
    if (unit.way == kSpeaks) [[likely]]
        return AskHot(entity, askTag, unit.row);
    if (unit.way == kLookUp)
        PlayStale(entity, askTag, stamp);
}

void AskManager::PlayStale(const xEntity::eEntity* entity, const eTag& askTag, uint64_t stamp)
{
    if (seen_ != stamp) {
        const auto* players =
            static_cast<const PlayerManager*>(xScene::CurrentExtenders()->E_Get(PlayerManager::static_info.id));
        const Player* player = players != nullptr ? players->GetCurrentPlayer() : nullptr;
        playerKingdom_ = player != nullptr ? &player->FatherLand().tag : nullptr;
        seen_ = stamp;
    }
    if (playerKingdom_ == nullptr)
        return;
    KnownUnit& unit = known_[entity->ActorId().Get() % kKnown];
    if (unit.entity != entity || unit.stamp != stamp)
        ReadUnit(unit, entity, stamp);
    // A unit of the player's kingdom without a row is silent: the whole way
    // would give up on it at once.
    if (unit.way == kLookUp ? EntityKingdomDescriptor(entity).tag == *playerKingdom_ : unit.way == kSpeaks)
        AskWhole(entity, askTag, unit.row);
}

void AskManager::ReadUnit(KnownUnit& unit, const xEntity::eEntity* entity, uint64_t stamp) const
{
    unit.entity = entity;
    const EntityNationality* nationality = Extender<EntityNationality>(entity);
    const bool own = nationality != nullptr && nationality->FatherLand().tag == *playerKingdom_;
    const int classIndex = table_.Count() != 0 ? ClassIndexOf(entity) : -1;
    unit.row = classIndex >= 0 ? classIndex * int(AskTable::kAsks) : -1;
    unit.way = nationality == nullptr ? kLookUp : own && unit.row >= 0 ? kSpeaks : kSilent;
    unit.stamp = stamp;
}

void AskManager::Ask(const xEntity::eEntity* entity, const eTag& askTag)
{
    if (entity == nullptr || table_.Count() == 0)
        return;
    const int classIndex = ClassIndexOf(entity);
    AskWhole(entity, askTag, classIndex >= 0 ? classIndex * int(AskTable::kAsks) : -1);
}

inline int AskManager::AskIndexOf(const eTag& askTag)
{
    return askTag == lastAsk_ ? lastAskIndex_ : FindAsk(askTag);
}

int AskManager::FindAsk(const eTag& askTag)
{
    lastAsk_ = askTag;
    lastAskIndex_ = table_.AskIndex(askTag);
    return lastAskIndex_;
}

template <bool kHot>
inline void AskManager::AskFrom(const xEntity::eEntity* entity, const eTag& askTag, int row)
{
    // The tests before the first draw read and change nothing, so the
    // cheapest come first; the hot way hands whatever it leaves to the
    // whole one before anything changed. A unit that takes the hot way has
    // a row.
    if (!kHot && row < 0)
        return;
    // Without a perspective camera (headless runs, loading) nobody is near.
    const xRender::eCamera* camera = xRender::cameraPerspective;
    if (camera == nullptr || !((entity->Position() - camera->Origin()).Norm2() < rangeSq_))
        return;
    if (kHot && !(askTag == lastAsk_))
        return AskWhole(entity, askTag, row);
    const int askIndex = kHot ? lastAskIndex_ : AskIndexOf(askTag);
    if (askIndex < 0)
        return;
    const uint16_t actorId = entity->ActorId().Get();
    const uint8_t known = placeOf_[actorId];
    if (kHot && known == 0 && !recent_.full())
        return AskWhole(entity, askTag, row);
    const size_t record = size_t(row) + size_t(askIndex);
    const Choice choice = choices_[record];
    // The first two draws both come from the state before them, so that
    // the second does not wait for the first; the generator takes the
    // state of the last one and their number on every way out.
    xRnd::eRandomizer& generator = xRnd::std;
    xRnd::eRandomizer first{generator.state, 0};
    const uint32_t r1 = first.Next();
    if (r1 >= choice.below) {
        generator.state = first.state;
        generator.count += 1;
        return;
    }
    const uint32_t second = generator.state * twiceMul_ + twiceAdd_;
    if (!choice.allSpoken && (choice.spoken & (1u << VariantOf(second >> 8, choice.count))) == 0) {
        generator.state = second;
        generator.count += 2;
        return;
    }
    const uint32_t range = table_.RndRange();
    xRnd::eRandomizer draws{second, 2};
    uint32_t drawn = table_.RndMin();
    if (range != 0)
        drawn += draws.Next() % range;
    generator.state = draws.state;
    generator.count += draws.count;
    const uint32_t counted = CountDown<kHot>(actorId, known, drawn);
    // What is left to do ends in a call, so that the hot way saves nothing
    // on its way in: a remembered unit's place made the most recent, the
    // ask scheduled.
    const bool full = active_.full();
    if (known != 0 && full)
        return MakeNewest(uint8_t(known - 1u));
    if (full)
        return;
    Schedule(askTag, uint32_t(record),
             uint64_t(known) | uint64_t(counted) << 8 | uint64_t(actorId) << 16 | uint64_t(second) << 32);
}

void AskManager::AskHot(const xEntity::eEntity* entity, const eTag& askTag, int row)
{
    AskFrom<true>(entity, askTag, row);
}

void AskManager::AskWhole(const xEntity::eEntity* entity, const eTag& askTag, int row)
{
    AskFrom<false>(entity, askTag, row);
}

void AskManager::Schedule(const eTag& askTag, uint32_t record, uint64_t unit)
{
    if (const auto known = uint8_t(unit); known != 0)
        MakeNewest(uint8_t(known - 1u));
    const uint32_t counted = unit >> 8 & 0xFF;
    const xEntity::eActorId actorId(uint16_t(unit >> 16));
    const uint32_t variant = VariantOf(uint32_t(unit >> 32) >> 8, choices_[record].count);
    const AskRecord& values = table_.At(record / AskTable::kAsks, record % AskTable::kAsks);
    if (choices_[record].useSkipCounter && counted >= 1)
        return;
    const eTag& classTag = table_.ClassTags()[record / AskTable::kAsks];
    for (const Active& ask : active_)
        if (ask.askTag == askTag && ask.classTag == classTag)
            return;
    const float pause = values.minPause + float(xRnd::std.Next()) * kDrawUnit * values.pauseRange;
    Active ask;
    ask.startTime = eQuantImpl::current + uint32_t(pause * 1000.0f);
    ask.actorId = actorId;
    ask.askTag = askTag;
    ask.classTag = classTag;
    ask.soundName = values.sounds[variant].str();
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

template <bool kHot>
inline uint32_t AskManager::CountDown(uint16_t actorId, uint8_t known, uint32_t drawn)
{
    // The unit's place, or that of a new one: at the end, or once 99 are
    // remembered, that of the least recently asked. Keeping the places and
    // the order apart comes to the same as taking the unit's entry out and
    // appending it anew, without moving or searching the others.
    // Signed: a unit whose counter ran out at 0 goes below it and draws anew.
    const int counted = known != 0 ? int(recent_[known - 1u].skipCounter) - 1 : 0;
    const uint32_t kept = counted >= 1 ? uint32_t(counted) : drawn;
    // The remembered unit's place is made the most recent by the caller.
    uint8_t place = 0;
    if (known != 0) {
        place = uint8_t(known - 1u);
    } else if (kHot || recent_.full()) {
        // The least recently asked gives its place up, which the round of
        // the order then brings last.
        place = oldest_;
        placeOf_[recent_[place].actorId.Get()] = 0;
        oldest_ = newer_[place];
    } else {
        place = Join();
    }
    recent_[place] = Recent{xEntity::eActorId(actorId), uint8_t(kept)};
    placeOf_[actorId] = uint8_t(place + 1u);
    return counted >= 1 ? uint32_t(counted) : 0;
}

uint8_t AskManager::Join()
{
    const auto place = uint8_t(recent_.size());
    recent_.TryPushBack(Recent{}, kAsk);
    Append(place);
    return place;
}

void AskManager::MakeNewest(uint8_t place)
{
    // The oldest becomes the newest by the round moving on one place.
    if (place == oldest_) {
        oldest_ = newer_[place];
        return;
    }
    if (place == older_[oldest_])
        return;
    newer_[older_[place]] = newer_[place];
    older_[newer_[place]] = older_[place];
    Append(place);
}

inline void AskManager::Append(uint8_t place)
{
    if (oldest_ == kNoPlace) {
        older_[place] = place;
        newer_[place] = place;
        oldest_ = place;
        return;
    }
    const uint8_t newest = older_[oldest_];
    newer_[newest] = place;
    older_[place] = newest;
    newer_[place] = oldest_;
    older_[oldest_] = place;
}

void AskManager::Init()
{
    table_.MakeTags();
    known_ = {};
    playerKingdom_ = nullptr;
    seen_ = 0;
    lastAsk_ = eTag();
    lastAskIndex_ = -1;
    rangeSq_ = 100.0f;
    const float range = table_.Load(rangeSq_);
    rangeSq_ = range * range;
    // What each record's ask reads before it is scheduled: the variants
    // it draws from, up to its last that is not empty, and those that say
    // something.
    for (size_t c = 0; c < AskTable::kClasses; ++c)
        for (size_t a = 0; a < AskTable::kAsks; ++a) {
            const AskRecord& record = table_.At(c, a);
            Choice& choice = choices_[c * AskTable::kAsks + a];
            choice = {DrawsBelow(record.prob), 0, 0, record.useSkipCounter, false};
            for (size_t v = 0; v < record.sounds.size(); ++v)
                if (!record.sounds[v].empty()) {
                    choice.count = uint8_t(v + 1);
                    choice.spoken = uint8_t(choice.spoken | (1u << v));
                }
            choice.count = std::max<uint8_t>(choice.count, 1);
            choice.allSpoken = choice.spoken == (1u << choice.count) - 1u;
        }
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

const AskCalls& AskManager::Asked() { return calls; }

void AskManager::Clear() { calls.Clear(); }

}  // namespace Game::Sound
