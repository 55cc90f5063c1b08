#pragma once
// What the game shows when a campaign is completed: a dialog's title, text
// and image keys, and up to four movies or effects, each with the quests
// that must be done for it. A flat record of the campaign: texts are
// references into the campaign's pool.
//
//     Campaigns::CampaignCompleteInfo info;
//     info.Load(campaignNode.GetExistingNode("CampaignCompleteInfo"), pool);   // throws DXML exceptions
//     if (!info.movies.empty()) PlayVideo(info.movies[0].name.ToStringSlow());
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "game/campaigns/campaigns_char_pool.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_ref_string.h"
#include "game/stdlib/stdlib_stack_array.h"

namespace DXML {
class Node;
}

namespace Campaigns {

struct GAME_API CampaignCompleteInfo {
    static constexpr size_t kMaxMovies = 4;
    static constexpr size_t kMaxQuests = 20;

    struct Movie {
        enum Kind : uint32_t { KIND_EFFECT = 0, KIND_MOVIE = 1 };
        StdLib::RefString name;
        uint32_t kind = KIND_EFFECT;
        Game::StackArray<StdLib::RefString, kMaxQuests> completedQuests;
        bool operator==(const Movie&) const = default;
    };

    StdLib::RefString locDlgTitleKey;
    StdLib::RefString locDlgTextKey;
    StdLib::RefString guiImageName;
    Game::StackArray<Movie, kMaxMovies> movies;

    // Reads the required "locDlgTitle", "locDlgText", "guiImageName" and, when
    // the node has "Movies", every child of it as a movie ("movie") or an
    // effect ("effect") with its "CompletedQuests"; throws DXML exceptions,
    // the record then unchanged.
    void Load(const DXML::Node& node, CharPool& pool);
    // Writes the keys and the movies as "Movie" children with "quest" values.
    void Store(DXML::Node& node) const;
    // Moves every non-empty reference by d bytes.
    void Rebase(ptrdiff_t d);

    bool operator==(const CampaignCompleteInfo&) const = default;
};

static_assert(std::is_trivially_copyable_v<CampaignCompleteInfo>);

} // namespace Campaigns
