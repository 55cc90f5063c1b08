#pragma once
// The voice replies ("asks") of the player's own units: the scene extender
// "ask_manager" decides from "/gameData/units/ask.xml" whether a unit near
// the camera speaks, which variant it says and after what pause, then
// plays the line as a positioned sound that follows the unit. A skip
// counter per unit thins out repeated asks; at most sixteen asks are
// scheduled or playing at a time. The draws come from xRnd::std only.
//
//     Game::Sound::AskManager::PlayAsk(unit, eTag("fight"));
#include <array>
#include <cstdint>

#include "audio/sound_handle.h"
#include "base/string.h"
#include "game/game_api.h"
#include "game/sound/sound_ask_calls.h"
#include "game/sound/sound_ask_table.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "loombase/randomizer.h"
#include "loombase/tag.h"
#include "scene/entity/entity_ids.h"
#include "scene/scene/scene_extender.h"

namespace xEntity {
class eEntity;
}

namespace xScene {
class eExtenders;
}

namespace Game::Sound {

class GAME_API AskManager : public xScene::eExtender {
public:
    static constexpr size_t kActive = 16;
    // The units remembered after an ask.
    static constexpr size_t kRecent = 99;

    struct Active {
        xAudio::xSound::eHandle handle;
        // Quant-clock milliseconds; 0 once started.
        uint32_t startTime = 0;
        xEntity::eActorId actorId;
        eTag askTag;
        eTag classTag;
        string soundName;
    };
    // A unit's skip counter.
    struct Recent {
        xEntity::eActorId actorId;
        uint8_t skipCounter = 0;
    };
    AskManager();

    // The entity's ask of the tag, when it is a placed unit of the current
    // player's kingdom and the scene has its ask manager.
    static void PlayAsk(const xEntity::eEntity* entity, const eTag& askTag);
    // Whether the unit speaks, and the ask it schedules.
    void Ask(const xEntity::eEntity* entity, const eTag& askTag);
    // The tags, the defaults and the table's file; the range squared.
    void Init() override;
    // Starts the asks whose time came, follows the playing ones and drops
    // the rest.
    void Quant() override;
    // Nothing: the sounds of active asks are left as they are.
    void Destroy() override {}
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_BeforeEntities, 0}; }

    const AskTable& Table() const { return table_; }
    const StackArray<Active, kActive>& ActiveAsks() const { return active_; }
    const StackArray<Recent, kRecent>& RecentActors() const { return recent_; }
    float RangeSq() const { return rangeSq_; }

    // The PlayAsk calls since the last Clear, the last 256.
    static const AskCalls& Asked();
    static void Clear();

    SCENE_EXTENDER_KIND(AskManager);

private:
    // What an ask reads of a unit through its extenders: whether its
    // fatherland is the current player's kingdom, and the first record of
    // its first class (-1 for none, or while the table is empty). Kept
    // while the look-ups' stamp reads as when it was read. A unit without
    // a nationality has its kingdom looked up on every ask, which says so.
    struct KnownUnit {
        const xEntity::eEntity* entity = nullptr;
        uint64_t stamp = 0;
        int row = -1;
        // The unit speaks its asks (kSpeaks: of the player's kingdom, with a
        // row), never (kSilent), or has its kingdom looked up (kLookUp: no
        // nationality).
        uint8_t way = 0;
    };
    static constexpr uint8_t kSilent = 0;
    static constexpr uint8_t kSpeaks = 1;
    static constexpr uint8_t kLookUp = 2;
    static constexpr size_t kKnown = 256;
    // What an ask needs of a record before it is scheduled: the bound its
    // first draw must stay below to speak (the probability in draws), the
    // number of variants drawn from (1 to 4), a bit for each variant that
    // is not empty, and whether the skip counter counts.
    struct Choice {
        uint32_t below = 0;
        uint8_t count = 1;
        uint8_t spoken = 0;
        bool useSkipCounter = true;
        // Every variant drawn from says something: the second draw cannot
        // drop the ask.
        bool allSpoken = false;
    };

    // PlayAsk past the scene's look-ups, with the unit's entry as it was
    // last read.
    void PlayKnown(const xEntity::eEntity* entity, const eTag& askTag, uint64_t stamp);
    // PlayAsk past the scene's look-ups, the current player and the unit's
    // entry read again where the stamp moved on.
    [[gnu::cold, gnu::noinline]] void PlayStale(const xEntity::eEntity* entity, const eTag& askTag, uint64_t stamp);
    // PlayAsk past the entity's own checks, where the current scene's
    // manager is looked up again and kept.
    [[gnu::cold, gnu::noinline]] static void PlayLookedUp(const xEntity::eEntity* entity, const eTag& askTag,
                                                          uint64_t stamp);
    // PlayAsk in a scene without an ask manager.
    [[gnu::cold, gnu::noinline]] static void PlayWithoutManager(const xScene::eExtenders* extenders,
                                                                const xEntity::eEntity* entity);
    void ReadUnit(KnownUnit& unit, const xEntity::eEntity* entity, uint64_t stamp) const;
    // Ask, from the first record of the unit's class (-1 for none). The hot
    // way takes the ask last looked up for a unit remembered, or for one
    // that takes the place of the least recently asked, and hands anything
    // else to the whole way (AskWhole) before anything changed.
    template <bool kHot>
    void AskFrom(const xEntity::eEntity* entity, const eTag& askTag, int row);
    // The hot way, for a unit whose entry says it speaks: its own call, so
    // that the checks before it save nothing on their way in.
    [[gnu::noinline]] void AskHot(const xEntity::eEntity* entity, const eTag& askTag, int row);
    [[gnu::noinline]] void AskWhole(const xEntity::eEntity* entity, const eTag& askTag, int row);
    // The ask's index, the last one found kept.
    int AskIndexOf(const eTag& askTag);
    [[gnu::cold]] int FindAsk(const eTag& askTag);
    // Past the sixteen places' check: the remembered unit's place made the
    // most recent, the skip counter, an ask of the same kind, and the ask
    // active, to start after the pause of the next draw. The unit packs the
    // unit's place plus one (0 when new; bits 0-7), the counted skip counter
    // (8-15), the actor id (16-31) and the state of the variant's draw
    // (32-63); the generator holds the ask's draws so far.
    [[gnu::cold]] void Schedule(const eTag& askTag, uint32_t record, uint64_t unit);
    // The index of the first class the entity holds, or -1.
    int ClassIndexOf(const xEntity::eEntity* entity) const;
    // The unit's skip counter before this ask (0 when new), from its place
    // plus one (0 when not remembered); the drawn or counted-down one is
    // kept, in the place of a new unit or in its own, which the caller
    // makes the most recent. The hot way has no new place to take.
    template <bool kHot>
    uint32_t CountDown(uint16_t actorId, uint8_t known, uint32_t drawn);
    // The remembered unit's place becomes the most recent in the order.
    [[gnu::noinline]] void MakeNewest(uint8_t place);
    // A new place joins the order as its most recent.
    void Append(uint8_t place);
    // A place for a new unit while fewer than kRecent are remembered.
    [[gnu::noinline]] uint8_t Join();

    static constexpr uint8_t kNoPlace = 0xFF;
    // Actor ids are 16-bit.
    static constexpr size_t kActorIds = 0x10000;

    // What an ask reads of a unit through its extenders, by actor id.
    std::array<KnownUnit, kKnown> known_{};
    // The current player's kingdom tag (null while there is none), read
    // when the look-ups' stamp was seen_.
    const eTag* playerKingdom_ = nullptr;
    uint64_t seen_ = 0;
    AskTable table_;
    std::array<Choice, AskTable::kRecords> choices_{};
    // The last ask tag looked up and its index.
    eTag lastAsk_;
    int lastAskIndex_ = -1;
    // The generator's step taken twice: the state two draws on is
    // state * twiceMul_ + twiceAdd_.
    uint32_t twiceMul_ = 0;
    uint32_t twiceAdd_ = 0;
    StackArray<Active, kActive> active_;
    // The remembered units keep their places; the order in which they asked
    // runs in a round from oldest_ through newer_ to the most recent, whose
    // newer_ is oldest_ again (older_ runs the other way).
    StackArray<Recent, kRecent> recent_;
    std::array<uint8_t, kRecent> older_{};
    std::array<uint8_t, kRecent> newer_{};
    uint8_t oldest_ = kNoPlace;
    // For each actor id, its place in recent_ plus one; 0 when not remembered.
    std::array<uint8_t, kActorIds> placeOf_{};
    float rangeSq_ = 100.0f;
};

}  // namespace Game::Sound
