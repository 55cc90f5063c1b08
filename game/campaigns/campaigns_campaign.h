#pragma once
// A campaign as one flat record: its names, keys, pictures and videos, the
// corpses it creates and hands to other campaigns, its splash screens and
// tips, up to 28 levels with their links, and the player's progress. Every
// text lies in the campaign's own pool and every link points into the
// record, so a copy is one block copy and a rebase.
//
//     Campaigns::Campaign north;                        // then Load, or built by a tool
//     if (Campaigns::Level* ford = north.FindAvailableLevel("FORD"))
//         north.CompleteLevel(ford->levelName, 3, [] { /* the campaign is won */ });
//     Campaigns::LevelStateList states;
//     north.GetLevelStates(states);                     // into the profile ...
//     fresh.LoadState(states);                          // ... and back
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "base/string.h"
#include "game/campaigns/campaigns_char_pool.h"
#include "game/campaigns/campaigns_complete_info.h"
#include "game/campaigns/campaigns_level.h"
#include "game/campaigns/campaigns_level_state.h"
#include "game/campaigns/campaigns_selection_parameters.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_debug.h"

namespace Campaigns {

// A corpse of this campaign and the campaign that receives it.
struct CorpseTransferDestination {
    StdLib::RefString corpse;
    StdLib::RefString campaign;
    bool operator==(const CorpseTransferDestination&) const = default;
};

static_assert(LevelStateList::capacity == kMaxLevels);

// Level A before B when A's pooled name lies below B's.
struct LevelPtrListSortCond {
    bool operator()(const Level* a, const Level* b) const { return a->levelName.str < b->levelName.str; }
};

// The campaign's data, copied as one block.
struct GAME_API CampaignRecord {
    static constexpr size_t kMaxCorpses = 4;
    static constexpr size_t kMaxSplashScreens = 4;
    static constexpr size_t kMaxTips = 8;
    using CorpseList = Game::StackArray<StdLib::RefString, kMaxCorpses>;

    CharPool charPool;
    StdLib::RefString emptyReference;  // always empty
    Game::StackArray<Level, kMaxLevels> levels;
    StdLib::RefString name;
    StdLib::RefString locNameKey;
    StdLib::RefString locDescriptionKey;
    StdLib::RefString guiSkinName;           // upper case
    StdLib::RefString camaignSelectPicture;
    StdLib::RefString strategicMapTexture;   // upper case
    StdLib::RefString strategicMapTextureMini;
    StdLib::RefString video;
    StdLib::RefString videoIntro;
    CampaignSelectionParameters selectionParameters;
    CampaignCompleteInfo campaignCompleteInfo;
    CorpseList corpsesToCreate;
    Game::StackArray<CorpseTransferDestination, kMaxCorpses> corpsesTransfer;
    Game::StackArray<StdLib::RefString, kMaxSplashScreens> splashScreens;
    Game::StackArray<StdLib::RefString, kMaxTips> splashTips;
    LevelPtrList rootLevels;       // the levels flagged root, in level order
    LevelPtrList levelCache;       // every level, by LevelPtrListSortCond
    RefList completionOrder;       // the levels completed, in order
    // For each pool offset, the place in bytes in the level array of the
    // level last found by the name there (first the first level). Only a
    // hint: a look-up takes it once it has checked that level's name, and
    // searches levelCache otherwise. Every place is one of the array's
    // slots; a slot past the count holds a default level, whose name is
    // null.
    using LevelHint = uint16_t;
    mutable std::array<LevelHint, CharPool::kSize> levelHint{};
    int32_t version = 4;
    bool main = false;
    bool hasDynamicPicture = false;
    bool completed = false;        // the final level was completed
    const void* owner = nullptr;   // carried, never used
};

static_assert(std::is_trivially_copyable_v<CampaignRecord>);
// A hint holds the place of any of the level slots.
static_assert((kMaxLevels - 1) * sizeof(Level) <= UINT16_MAX);

class GAME_API Campaign : public CampaignRecord {
public:
    // Built member by member: a record's bytes are not cleared first.
    Campaign();
    explicit Campaign(const void* ownerPointer) { owner = ownerPointer; }
    // A block copy of the other record, rebased into this one and validated.
    Campaign(const Campaign& other);
    Campaign& operator=(const Campaign& other);
    virtual ~Campaign();

    // The campaign's name as text.
    string GetName() const;

    // Lookups: by the pooled name (binary search on its address) or by a
    // text the pool already holds (never growing the pool); null when none.
    Level* FindLevel(const StdLib::RefString& levelName)
    {
        return const_cast<Level*>(static_cast<const Campaign*>(this)->FindLevel(levelName));
    }
    Level* FindLevel(const char* levelName);
    const Level* FindLevel(const StdLib::RefString& levelName) const
    {
        // The quick pool test, on the offset the hint is read at: the first
        // and the last character (none for an empty reference: its place
        // wraps) both below the pool's last byte, tested at once on their
        // bits as the pool's size is a power of two. A reference it misses
        // is tested again in full.
        static_assert((CharPool::kSize & (CharPool::kSize - 1)) == 0);
        const uintptr_t offset = reinterpret_cast<uintptr_t>(levelName.str) - reinterpret_cast<uintptr_t>(charPool.Chars());
        const uintptr_t last = offset + (uint32_t(levelName.len) - 1u);
        if ((offset | last) >= CharPool::kSize - 1) [[unlikely]]
            return FindLevelTested(levelName);
        // The level found before for this name, when it still bears it.
        const Level* hinted = HintedLevel(offset);
        if (hinted->levelName.str == levelName.str) [[likely]]
            return hinted;
        return FindLevelSearched(offset);
    }
    const Level* FindLevel(const char* levelName) const;
    // As FindLevel; a missing level is reported
    // ("Level '%s' no found in campaign '%s'") and gives null.
    Level* FindLevelStrong(const StdLib::RefString& levelName);
    Level* FindLevelStrong(const char* levelName);
    // The position in levelCache, or its end.
    Level* const* FindLevelEntry(const StdLib::RefString& levelName) const
    {
        Assert(charPool.IsIn(levelName));
        return levelName.IsEmpty() ? levelCache.end() : SearchLevelCache(levelName.str);
    }
    // Asserts that the pointer is one of this campaign's level records.
    void ValidateLevelPtr(const Level* level) const
    {
        // One of the records in use: inside the array and on a record's start.
        const auto at = reinterpret_cast<uintptr_t>(level);
        const auto first = reinterpret_cast<uintptr_t>(levels.begin());
        if (at < first || at >= reinterpret_cast<uintptr_t>(levels.end()) || (at - first) % sizeof(Level) != 0)
            Assert(false);
    }
    // The first available level whose name matches without regard to case.
    Level* FindAvailableLevel(const StdLib::RefString& levelName);
    Level* FindAvailableLevel(const string& levelName);

    LevelPtrList GetAllLevels();
    // The available levels reachable from the roots, each once, walk order.
    LevelPtrList GetAvailableLevels();
    RefList GetAvailableLevelNames();
    // The completed levels reachable from the roots.
    LevelPtrList GetCompletedLevels();
    LevelPtrList GetHiddenLevels();
    // Whether a root reaches a playable level without victory condition.
    bool HasAvalibleLevels();
    // Not movie-only, shown on the strategic map and without children.
    bool IsFinalLevel(const Level& level) const;
    // One splash screen drawn by the front end's own generator, or
    // emptyReference.
    const StdLib::RefString& GetRandomSplashScreen() const;

    // Completes an available level: the log line, MakeComplete, the
    // completion order, the shown levels, and for the final level
    // `completed` and the callback once. A level not available is asserted
    // ("completedLevel") and nothing changes.
    void CompleteLevel(const StdLib::RefString& levelName, int completeResult,
                       const std::function<void()>& onFinal = {});
    // Every level available with no result; the completion order emptied.
    void ResetLevelStates();
    void SetCompleted(bool resetLevels);
    void ClearCompleted();
    // Completed levels first, in completion order, then the others in
    // level order.
    void GetLevelStates(LevelStateList& out) const;
    // Replays saved states; unknown levels are logged and skipped.
    void LoadState(const LevelStateList& states);

    // Throws CorpseUsingError when a transferred corpse is also created
    // here or a level names a corpse neither created nor transferred.
    void ValidateCorpses(const CorpseList& transferred) const;
    // Every level answers its conditions through the checker.
    void SetConditionsChecker(IExtraConditionsChecker* checker);

    // Reads the campaign file's root node into a freshly built record; bad
    // content throws a DXML exception (inside "Levels" prefixed with
    // "Campaign '<name>' loading failed:\n").
    void Load(const DXML::Node& node);
    // Builds the levels of the "Levels" node and links them by name.
    void CreateLevels(const DXML::Node& levelsNode);
    // Writes the campaign into an empty node.
    void Save(DXML::Node& node) const;
    // The level states as "Level" children (name, lastCompleteResult) of a
    // node named "Campaign"; the hidden flags are not written.
    void SaveState(DXML::Node& node) const;
    // Replays the states of such a node; another name throws.
    void LoadStateFromNode(const DXML::Node& node);

    // Editing. Each setter answers whether the campaign changed (false for
    // the current value); texts are interned, lists must already be pooled.
    bool SetName(const string& newName);
    bool SetLocNameKey(const string& newLocKey);
    bool SetLocDescKey(const string& newLocKey);
    bool SetSkin(const string& skinName);
    bool SetStrategicMapTexture(const string& texture);
    bool SetStrategicMapTextureMini(const string& texture);
    bool SetVideo(const string& newVideo);
    bool SetHasDynamicPicture(bool dynamic);
    bool SetCorpsesToCreate(const CorpseList& corpses);
    bool SetCorpsesTransferList(const Game::StackArray<CorpseTransferDestination, kMaxCorpses>& transfers);
    bool SetSplashScreens(const Game::StackArray<StdLib::RefString, kMaxSplashScreens>& screens);
    bool SetSplashTips(const Game::StackArray<StdLib::RefString, kMaxTips>& tips);
    bool SetCampaignCompleteInfo(const CampaignCompleteInfo& info);

    // A level's links by name, kept while the level array changes.
    struct LevelRefsInt {
        StdLib::RefString name;
        RefList parents;
        RefList children;
    };
    using LevelRefsList = Game::StackArray<LevelRefsInt, kMaxLevels>;
    // Appends a copy of a level whose texts are pooled here; false at 28.
    bool AddLevel(const Level& level);
    // Removes the first level of the name; links to it disappear.
    void RemoveLevel(const string& levelName);
    // Renames a level and, case-blind, its name in other levels' conditions.
    void SetLevelName(const string& oldName, const string& newName);
    void GetLevelRefs(LevelRefsList& out) const;
    // The cache, the links by name and the root list made again.
    void RebuildLinks(const LevelRefsList& refs);

    // Asserts the record's invariants; changes nothing.
    void ValidateLinks() const;
    // Moves every text and link by d bytes; owner takes the new pointer.
    void Rebase(ptrdiff_t d, const void* newOwner);

private:
    // The level slot the hint at the pool offset names.
    const Level* HintedLevel(uintptr_t offset) const
    {
        return reinterpret_cast<const Level*>(reinterpret_cast<const char*>(levels.begin()) + levelHint[offset]);
    }
    // FindLevel of a reference the quick pool test misses: an empty one
    // gives null, one outside the pool is asserted and gives null.
    const Level* FindLevelTested(const StdLib::RefString& levelName) const;
    // FindLevel by levelCache of the pooled name at the offset; the hint
    // for it then names the level found.
    const Level* FindLevelSearched(uintptr_t offset) const;
    // The binary search of levelCache for the pooled name's address: its
    // entry, or the end.
    Level* const* SearchLevelCache(const char* at) const
    {
        Level* const* end = levelCache.end();
        size_t count = levelCache.size();
        if (count == 0)
            return end;
        // The lower bound, halving without branches.
        Level* const* first = levelCache.begin();
        while (count > 1) {
            const size_t half = count / 2;
            first = first[half]->levelName.str < at ? first + half : first;
            count -= half;
        }
        first += (*first)->levelName.str < at;
        return first != end && (*first)->levelName.str == at ? first : end;
    }
};

} // namespace Campaigns
