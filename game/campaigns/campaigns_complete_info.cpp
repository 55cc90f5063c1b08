// The campaign's completion record: reading, writing, rebasing.
#include "game/campaigns/campaigns_complete_info.h"

#include "game/campaigns/campaigns_record_parts.h"
#include "game/campaigns/internal/campaigns_record_io.h"
#include "game/xml/xml_node.h"

namespace Campaigns {

namespace {

// "movie" wins when a child has both values; "effect" is read only without it. The kind records
// which one was found, so that Store can write the name back under the same value.
CampaignCompleteInfo::Movie LoadMovie(const DXML::Node& child, CharPool& pool)
{
    CampaignCompleteInfo::Movie movie;
    if (child.HasValue("movie")) {
        movie.name = RecordIo::Intern(pool, child.GetString("movie"));
        movie.kind = CampaignCompleteInfo::Movie::KIND_MOVIE;
    } else {
        movie.name = RecordIo::Intern(pool, child.GetString("effect"));
        movie.kind = CampaignCompleteInfo::Movie::KIND_EFFECT;
    }
    RecordIo::AppendStrings(child.GetExistingNode("CompletedQuests"), pool, movie.completedQuests);
    return movie;
}

} // namespace

// Only the record is protected by the copy: texts interned before a failure stay in the pool.
void CampaignCompleteInfo::Load(const DXML::Node& node, CharPool& pool)
{
    // Read into a copy: a refused node leaves the record as it was.
    CampaignCompleteInfo read = *this;
    read.locDlgTitleKey = RecordIo::Intern(pool, node.GetString("locDlgTitle"));
    read.locDlgTextKey = RecordIo::Intern(pool, node.GetString("locDlgText"));
    read.guiImageName = RecordIo::Intern(pool, node.GetString("guiImageName"));
    // Without a "Movies" node the record keeps the movies it had, since the copy started from
    // them. A node with no children empties the list.
    if (node.HasNode("Movies")) {
        const DXML::Node& list = node.GetNode("Movies");
        read.movies.clear();
        read.movies.CheckReserve(size_t(list.GetNodeCount()));
        for (int i = 0; i < list.GetNodeCount(); ++i)
            RecordIo::Append(read.movies, LoadMovie(list.GetNode(i), pool));
    }
    *this = read;
}

void CampaignCompleteInfo::Store(DXML::Node& node) const
{
    RecordIo::SetString(node, "locDlgTitle", locDlgTitleKey);
    RecordIo::SetString(node, "locDlgText", locDlgTextKey);
    RecordIo::SetString(node, "guiImageName", guiImageName);
    // An existing node is reused and emptied, so storing twice does not double the movies. It is
    // written even for an empty list, which Load then reads as no movies.
    DXML::Node& list = node.GetOrAddNode("Movies");
    list.Clear();
    for (const Movie& movie : movies) {
        DXML::Node& child = list.AddNode("Movie");
        child.Clear();
        RecordIo::SetString(child, movie.kind == Movie::KIND_MOVIE ? "movie" : "effect", movie.name);
        DXML::Node& quests = child.AddNode("CompletedQuests");
        for (const StdLib::RefString& quest : movie.completedQuests)
            quests.AddString("quest", RecordIo::Text(quest));
    }
}

// Needed when the pool's characters lie at a new address; d is the new address minus the old. If
// they move from 1000 to 5000, d is 4000 and a reference to 1010 becomes 5010. A reference field
// added to the record must be added here too, or it keeps pointing into the old pool.
void CampaignCompleteInfo::Rebase(ptrdiff_t d)
{
    // Qualified because the member of the same name hides the free function.
    Campaigns::Rebase(locDlgTitleKey, d);
    Campaigns::Rebase(locDlgTextKey, d);
    Campaigns::Rebase(guiImageName, d);
    for (Movie& movie : movies) {
        Campaigns::Rebase(movie.name, d);
        for (StdLib::RefString& quest : movie.completedQuests)
            Campaigns::Rebase(quest, d);
    }
}

} // namespace Campaigns
