// A campaign read from its description file, and its levels linked by name.
#include <algorithm>

#include "base/format.h"
#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/internal/campaigns_record_io.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"

namespace Campaigns {

namespace {

using RecordIo::Intern;

// A list with more values than it holds: asserted with the check's text,
// and only as many values as fit are read.
template <size_t N>
void ReadStrings(const DXML::Node& node, CharPool& pool, Game::StackArray<StdLib::RefString, N>& list,
                 const char* check, const char* message)
{
    // A list read earlier is replaced, not extended. The size test counts values of every type,
    // while the loop keeps just the strings: with N = 4, four strings and one number raise the
    // assert, yet all four strings are read.
    list.clear();
    if (size_t(node.ValueCount()) > N)
        Debug::AssertExFailed(check, message, __FILE__, __PRETTY_FUNCTION__, __LINE__);
    for (int i = 0; i < node.ValueCount() && !list.full(); ++i)
        if (node.GetValueType(i) == DXML::TYPE_STRING)
            list.TryPushBack(Intern(pool, node.GetString(i)));
}

// The next levels a level names, kept until every level is read.
struct PendingLinks {
    // Points at the record inside the campaign's level array, so it holds as long as that array
    // does not shift. The names are pool references and do not depend on where the records lie.
    Level* level = nullptr;
    RefList names;
};

} // namespace

// The name is read first because the errors thrown further down quote it through GetName. Texts
// are pooled in charPool and the members keep references into it, so the references are good only
// while the pool is.
void Campaign::Load(const DXML::Node& node)
{
    ValidateLinks();
    name = Intern(charPool, node.GetString("name"));
    version = node.GetInt("version", 1);
    locNameKey = Intern(charPool, node.GetString("locName"));
    locDescriptionKey = Intern(charPool, node.GetString("locDescription"));
    main = node.GetBool("main");
    camaignSelectPicture = Intern(charPool, node.GetString("selectPicture"));
    // An absent value leaves the member as it was, unlike the fields above, which are overwritten
    // by every load. The intro video follows the same rule.
    if (node.HasValue("video"))
        video = Intern(charPool, node.GetString("video"));
    if (node.HasValue("videoINTRO"))
        videoIntro = Intern(charPool, node.GetString("videoINTRO"));
    hasDynamicPicture = node.GetBool("hasDynamicPicture");
    ValidateLinks();
    ReadStrings(node.GetExistingNode("CreateCorpses"), charPool, corpsesToCreate,
                "nCreateCorpses.GetValCount() < corpsesToCreate.capacity()", "Too much corpses to create");
    ValidateLinks();
    CreateLevels(node.GetExistingNode("Levels"));
    ValidateLinks();
    // The tips are optional: without the node the current list stays, while the corpse and splash
    // screen lists are cleared and read again.
    if (node.HasNode("SplashTips"))
        ReadStrings(node.GetNode("SplashTips"), charPool, splashTips, "nSplashTips.GetValCount() < splashTips.capacity()",
                    "Too much tips");
    ValidateLinks();
    const DXML::Node& transfers = node.GetExistingNode("CorpsesTransfer");
    completionOrder.clear();
    // The loop below just appends, so entries of an earlier load would otherwise stay in front of
    // the new ones.
    corpsesTransfer.clear();
    corpsesTransfer.CheckReserve(size_t(transfers.GetNodeCount()));
    for (int i = 0; i < transfers.GetNodeCount(); ++i) {
        const DXML::Node& entry = transfers.GetNode(i);
        const StdLib::RefString corpse = Intern(charPool, entry.GetString("name"));
        RecordIo::Append(corpsesTransfer, {corpse, Intern(charPool, entry.GetString("campaign"))});
    }
    ValidateLinks();
    selectionParameters.Load(node.GetNode("CampaignSelection"), charPool);
    campaignCompleteInfo.Load(node.GetExistingNode("CampaignCompleteInfo"), charPool);
    ValidateLinks();
    guiSkinName = RecordIo::InternUpper(charPool, node.GetExistingNode("GUISkin").GetAttrString("name", ""));
    const DXML::Node& map = node.GetExistingNode("StrategicMapTexture");
    // Upper-casing makes a file's "bg_worldmap" and the default end as the same text. The setters
    // for the skin and the textures pool their text as given.
    strategicMapTexture = RecordIo::InternUpper(charPool, map.GetAttrString("name", "BG_WORLDMAP"));
    strategicMapTextureMini = RecordIo::InternUpper(charPool, map.GetAttrString("mini", "BG_WORLDMAP"));
    ValidateLinks();
    ReadStrings(node.GetExistingNode("SplashScreens"), charPool, splashScreens,
                "nSplashScreens.GetValCount() < imagesVector.capacity()", "Too much splash screens");
    // An empty name stops the load instead of being skipped. The number in the message starts at
    // 1, so an empty first entry is reported as #1.
    for (size_t i = 0; i < splashScreens.size(); ++i)
        if (splashScreens[i].IsEmpty())
            throw DXML::DXMLException(
                (format("Empty icon name from %s! Number of icon is #%i. Check node <SplashScreens>") % GetName() %
                 int(i + 1)).str());
    ValidateLinks();
}

// Works in two passes, since a level may name one that comes later in the node. The first reads
// the records and keeps their next-level names in pending; the second, with all levels present,
// turns those names into parent and child pointers.
void Campaign::CreateLevels(const DXML::Node& levelsNode)
{
    Game::StackArray<PendingLinks, kMaxLevels> pending;
    try {
        // Tested before the first record is appended, so an oversized node is refused as a whole.
        // Thrown inside the try, the text gains the campaign's name in the handler.
        if (size_t(levelsNode.GetNodeCount()) > kMaxLevels)
            throw DXML::DXMLException(Game::StackArrayOverflowText(kMaxLevels, size_t(levelsNode.GetNodeCount())));
        for (int i = 0; i < levelsNode.GetNodeCount(); ++i) {
            const DXML::Node& child = levelsNode.GetNode(i);
            Level& level = RecordIo::AppendNew(levels);
            level.ClearLinks();
            level.Load(child, charPool);
            levelCache.TryPushBack(&level);
            if (level.root)
                rootLevels.TryPushBack(&level);
            pending.TryEmplaceBack(Game::kStackArrayWhere);
            RefList& names = pending.back().names;
            pending.back().level = &level;
            const DXML::Node& next = child.GetExistingNode("NextLevelSet");
            RefList::CheckReserve(size_t(next.ValueCount()));
            for (int v = 0; v < next.ValueCount(); ++v) {
                const StdLib::RefString ref = Intern(charPool, next.GetString(v));
                // Each name kept becomes one link, so repeats are dropped here: the values A, A, B
                // give one link to A and one to B.
                if (!ref.IsEmpty() && std::find(names.begin(), names.end(), ref) == names.end())
                    RecordIo::Append(names, ref);
            }
        }
        // The lookups of the second pass search this cache, so it is sorted after the last level
        // is pushed and before the first FindLevel.
        std::sort(levelCache.begin(), levelCache.end(), LevelPtrListSortCond());
        ValidateLinks();
    } catch (const DXML::DXMLException& e) {
        throw DXML::DXMLException((format("Campaign '%s' loading failed:\n%s") % GetName() % e.what()).str());
    }
    for (const PendingLinks& links : pending) {
        Assert(links.level);
        for (const StdLib::RefString& reference : links.names) {
            Level* next = FindLevel(reference);
            if (!next)
                throw DXML::DXMLException(
                    (format("Campaign loading failed:\nUnknown level reference:\nlevel='%s' reference='%s'") %
                     RecordIo::Text(links.level->levelName) % RecordIo::Text(reference)).str());
            // The walks over the campaign's levels start at the roots, and a root may have no
            // parent, so a link to one rejects the file.
            if (next->root)
                throw DXML::DXMLException(
                    (format("Campaign '%s' loading failed:\n%s") % GetName() %
                     ("Wrong interlevel link:\ntrying to set previous level '" + RecordIo::Text(links.level->levelName) +
                      "' for root level '" + RecordIo::Text(next->levelName) + "'!")).str());
            // A link is stored at both ends: if A names B, B joins A's children and A joins B's
            // parents.
            links.level->AddChild(next);
            next->AddParent(links.level);
        }
    }
    ValidateLinks();
}

} // namespace Campaigns
