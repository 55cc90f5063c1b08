// A campaign record's copy, rebasing and checks, and the profile's states.
#include "game/campaigns/campaigns_campaign.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "game/campaigns/campaigns_record_parts.h"
#include "game/campaigns/internal/campaigns_link_checks.h"
#include "game/campaigns/internal/campaigns_record_io.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_stl_utils.h"

namespace Campaigns {

// Copies a campaign as one block of bytes and then mends the addresses inside it. Texts lie in the
// record's own character pool and level links point into its own level array, so freshly copied
// bytes still point into the source. Copy construction and assignment therefore both go on to
// Rebase, which shifts every reference and link by the distance between the two objects, and then
// to ValidateLinks. That check makes one quick pass through CampaignHolds and turns to single
// asserts only when something fails.
Campaign::Campaign() = default;

// The other's bytes copied once, then rebased and validated as by assignment.
Campaign::Campaign(const Campaign& other) : CampaignRecord(other)
{
    // One distance serves every pointer, because all of them point inside the record. With the
    // source at 0x1000 and this object at 0x9000, d is 0x8000, and a name at 0x1040 becomes
    // 0x9040.
    Rebase(reinterpret_cast<const char*>(this) - reinterpret_cast<const char*>(&other), other.owner);
    ValidateLinks();
}

Campaign& Campaign::operator=(const Campaign& other)
{
    // Source and target of memcpy must not overlap, so assigning a campaign to itself has to end
    // here.
    if (this == &other)
        return *this;
    CampaignRecord& mine = *this;
    // Only the CampaignRecord part is copied. Campaign has virtual methods, and its hidden table
    // pointer lies outside that part and must not be overwritten. The block copy is allowed
    // because the record is asserted to be trivially copyable.
    std::memcpy(static_cast<void*>(&mine), static_cast<const CampaignRecord*>(&other), sizeof(CampaignRecord));
    // Until this has run, the references still lead into the other campaign, so nothing may follow
    // them earlier, and validation has to come after it.
    Rebase(reinterpret_cast<const char*>(this) - reinterpret_cast<const char*>(&other), other.owner);
    ValidateLinks();
    return *this;
}

Campaign::~Campaign() = default;

string Campaign::GetName() const { return RecordIo::Text(name); }

// Every address kept in the record has to be moved here, so a new text or link field needs a line
// of its own. levelHint needs none: it holds byte places within the level array, which stay the
// same wherever the record lies.
void Campaign::Rebase(ptrdiff_t d, const void* newOwner)
{
    for (StdLib::RefString* ref : {&name, &locNameKey, &locDescriptionKey, &guiSkinName, &camaignSelectPicture,
                                   &strategicMapTexture, &strategicMapTextureMini, &video, &videoIntro})
        Campaigns::Rebase(*ref, d);
    selectionParameters.Rebase(d);
    campaignCompleteInfo.Rebase(d);
    for (CorpseTransferDestination& transfer : corpsesTransfer) {
        Campaigns::Rebase(transfer.corpse, d);
        Campaigns::Rebase(transfer.campaign, d);
    }
    for (StdLib::RefString& tip : splashTips)
        Campaigns::Rebase(tip, d);
    for (StdLib::RefString& screen : splashScreens)
        Campaigns::Rebase(screen, d);
    for (StdLib::RefString& corpse : corpsesToCreate)
        Campaigns::Rebase(corpse, d);
    for (StdLib::RefString& done : completionOrder)
        Campaigns::Rebase(done, d);
    // Each level shifts what it holds itself; the lists below hold pointers to the levels and are
    // moved apart from them.
    for (Level& level : levels)
        level.Rebase(d);
    // Taken by reference to the pointer, so the list's entry itself is changed and not a copy of
    // it.
    for (Level*& level : rootLevels)
        RebasePointer(level, d);
    // The cache is ordered by the addresses of the level names. Those names move by the same
    // distance, so their order stays and no new sort is needed.
    for (Level*& level : levelCache)
        RebasePointer(level, d);
    owner = newOwner;
}

namespace {

// Every check of Campaign::ValidateLinks in one pass. Each level is taken
// once: a cache entry on one of the records in use is a level already taken.
bool CampaignHolds(const Campaign& campaign)
{
    const LinkChecks::PoolRange pool(campaign.charPool);
    // Results are gathered with &= and not returned at the first failure: the caller needs only a
    // yes or no, and finds the culprit with its own asserts.
    bool all = true;
    for (const StdLib::RefString* ref :
         {&campaign.name, &campaign.locNameKey, &campaign.locDescriptionKey, &campaign.guiSkinName,
          &campaign.camaignSelectPicture, &campaign.strategicMapTexture, &campaign.strategicMapTextureMini,
          &campaign.video, &campaign.videoIntro})
        all &= pool.Holds(*ref);
    const CampaignSelectionParameters& selection = campaign.selectionParameters;
    for (const StdLib::RefString* ref :
         {&selection.cameraFileName, &selection.mesh_custom0, &selection.mesh_custom1, &selection.mesh_custom2,
          &selection.mesh_custom3, &selection.mesh_head, &selection.mesh_lpalm, &selection.mesh_lshield,
          &selection.mesh_rpalm, &selection.mesh_rshield, &selection.meshFileName, &selection.sceneEffect,
          &selection.sketchFileName})
        all &= pool.Holds(*ref);
    for (const auto* list : {&selection.idleAnimations, &selection.selectedAnimations})
        for (const CampaignSelectionParameters::AnimationInfo& animation : *list)
            all &= pool.Holds(animation.name);
    const CampaignCompleteInfo& info = campaign.campaignCompleteInfo;
    all &= pool.Holds(info.guiImageName) && pool.Holds(info.locDlgTextKey) && pool.Holds(info.locDlgTitleKey);
    for (const CampaignCompleteInfo::Movie& movie : info.movies)
        all &= pool.Holds(movie.name) && pool.HoldsAll(movie.completedQuests);
    all &= pool.HoldsAll(campaign.corpsesToCreate);
    for (const CorpseTransferDestination& transfer : campaign.corpsesTransfer)
        all &= pool.Holds(transfer.campaign) && pool.Holds(transfer.corpse);
    all &= pool.HoldsAll(campaign.splashScreens) && pool.HoldsAll(campaign.splashTips);
    // Built from the level array in use, this is what the links between levels and both pointer
    // lists are tested against.
    const LinkChecks::LevelRange levels(campaign.levels);
    for (const Level& level : campaign.levels)
        all &= LinkChecks::LevelHolds(level, pool, levels);
    // The binary search in SearchLevelCache relies on this order. It goes by address and not by
    // spelling: a name at pool offset 40 stands before one at offset 90, whatever their letters.
    all &= StlUtils::CheckSorted<Level*, LevelPtrListSortCond>(campaign.levelCache.begin(), campaign.levelCache.size());
    all &= pool.HoldsAll(campaign.completionOrder);
    // Both lists must point to level records of this very campaign. Pointers left over from a copy
    // that was not rebased would lead into the source's array.
    return all && levels.HoldsAll(campaign.rootLevels) && levels.HoldsAll(campaign.levelCache);
}

} // namespace

void Campaign::ValidateLinks() const
{
    // A check added to CampaignHolds needs its own assert below as well; otherwise its failure
    // would run through all the asserts without stopping at one.
    if (CampaignHolds(*this))
        return;
    // Something fails: every check again, each asserted.
    Assert(charPool.IsIn(name));
    Assert(charPool.IsIn(locNameKey));
    Assert(charPool.IsIn(locDescriptionKey));
    Assert(charPool.IsIn(guiSkinName));
    Assert(charPool.IsIn(camaignSelectPicture));
    Assert(charPool.IsIn(strategicMapTexture));
    Assert(charPool.IsIn(strategicMapTextureMini));
    Assert(charPool.IsIn(video));
    Assert(charPool.IsIn(videoIntro));
    Assert(charPool.IsIn(selectionParameters.cameraFileName));
    Assert(charPool.IsIn(selectionParameters.mesh_custom0));
    Assert(charPool.IsIn(selectionParameters.mesh_custom1));
    Assert(charPool.IsIn(selectionParameters.mesh_custom2));
    Assert(charPool.IsIn(selectionParameters.mesh_custom3));
    Assert(charPool.IsIn(selectionParameters.mesh_head));
    Assert(charPool.IsIn(selectionParameters.mesh_lpalm));
    Assert(charPool.IsIn(selectionParameters.mesh_lshield));
    Assert(charPool.IsIn(selectionParameters.mesh_rpalm));
    Assert(charPool.IsIn(selectionParameters.mesh_rshield));
    Assert(charPool.IsIn(selectionParameters.meshFileName));
    Assert(charPool.IsIn(selectionParameters.sceneEffect));
    Assert(charPool.IsIn(selectionParameters.sketchFileName));
    for (const auto* list : {&selectionParameters.idleAnimations, &selectionParameters.selectedAnimations})
        for (const CampaignSelectionParameters::AnimationInfo* animIter = list->begin(); animIter != list->end();
             ++animIter)
            Assert(charPool.IsIn(animIter->name));
    Assert(charPool.IsIn(campaignCompleteInfo.guiImageName));
    Assert(charPool.IsIn(campaignCompleteInfo.locDlgTextKey));
    Assert(charPool.IsIn(campaignCompleteInfo.locDlgTitleKey));
    // Movies nest one level deeper than the other lists: each has a name and its own list of
    // completed quests, and both lie in the campaign's pool.
    for (const CampaignCompleteInfo::Movie& movie : campaignCompleteInfo.movies) {
        Assert(charPool.IsIn(movie.name));
        for (const StdLib::RefString* questIter = movie.completedQuests.begin();
             questIter != movie.completedQuests.end(); ++questIter)
            Assert(charPool.IsIn(*questIter));
    }
    for (const StdLib::RefString* corpseIter = corpsesToCreate.begin(); corpseIter != corpsesToCreate.end();
         ++corpseIter)
        Assert(charPool.IsIn(*corpseIter));
    for (const CorpseTransferDestination& trans : corpsesTransfer) {
        Assert(charPool.IsIn(trans.campaign));
        Assert(charPool.IsIn(trans.corpse));
    }
    for (const StdLib::RefString* nameIter = splashScreens.begin(); nameIter != splashScreens.end(); ++nameIter)
        Assert(charPool.IsIn(*nameIter));
    for (const StdLib::RefString* tipIter = splashTips.begin(); tipIter != splashTips.end(); ++tipIter)
        Assert(charPool.IsIn(*tipIter));
    // The campaign is passed along with the pool, so that a level can have its links to other
    // levels checked against this level array.
    for (const Level& level : levels)
        level.ValidateLinks(charPool, *this);
    Assert((StlUtils::CheckSorted<Level*, LevelPtrListSortCond>(levelCache.begin(), levelCache.size())));
    for (const StdLib::RefString* refIter = completionOrder.begin(); refIter != completionOrder.end(); ++refIter)
        Assert(charPool.IsIn(*refIter));
    for (const Level* level : rootLevels)
        ValidateLevelPtr(level);
    // The pointer is tested first, because the next call follows it. These levels were validated
    // above through the array; here they are reached again through the cache.
    for (const Level* level : levelCache) {
        ValidateLevelPtr(level);
        level->ValidateLinks(charPool, *this);
    }
}

} // namespace Campaigns
