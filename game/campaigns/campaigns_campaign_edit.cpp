// A campaign changed in place by a tool: setters, and levels added,
// removed and renamed with their links kept by name.

#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/internal/campaigns_record_io.h"
#include "game/stdlib/stdlib_debug.h"

namespace Campaigns {

namespace {

// A reference inside the used part of the pool's record, as the list
// setters require; the failed bound is asserted with its text.
bool InsidePool(const StdLib::RefString& ref, const CharPool& pool, const char* lowText, const char* highText)
{
    const size_t start = reinterpret_cast<size_t>(&pool);
    const size_t at = reinterpret_cast<size_t>(ref.str);
    if (!(at > start)) {
        Debug::AssertFailed(lowText, __FILE__, __PRETTY_FUNCTION__, __LINE__);
        return false;
    }
    if (!(at + size_t(ref.len) <= start + pool.GetPoolSize())) {
        Debug::AssertFailed(highText, __FILE__, __PRETTY_FUNCTION__, __LINE__);
        return false;
    }
    return true;
}

template <class List>
bool SetList(const Campaign& campaign, List& member, const List& list)
{
    if (member == list)
        return false;
    member = list;
    campaign.ValidateLinks();
    return true;
}

// The text pooled into the member unless it is the current one, then the
// record validated. A required text that is empty is asserted with its
// check; a text the pool cannot take is reported by the pool. Either
// changes nothing.
bool SetText(Campaign& campaign, StdLib::RefString& member, const string& text, const char* emptyCheck = nullptr)
{
    if (emptyCheck && text.empty()) {
        Debug::AssertFailed(emptyCheck, __FILE__, __PRETTY_FUNCTION__, __LINE__);
        return false;
    }
    if (RecordIo::Text(member) == text)
        return false;
    const StdLib::RefString pooled = campaign.charPool.Intern(text);
    if (pooled.IsEmpty() && !text.empty())
        return false;
    member = pooled;
    campaign.ValidateLinks();
    return true;
}

} // namespace

bool Campaign::SetName(const string& newName) { return SetText(*this, name, newName, "!newName.empty()"); }

bool Campaign::SetLocNameKey(const string& newLocKey)
{
    return SetText(*this, locNameKey, newLocKey, "!newLocKey.empty()");
}

bool Campaign::SetLocDescKey(const string& newLocKey)
{
    return SetText(*this, locDescriptionKey, newLocKey, "!newLocKey.empty()");
}

bool Campaign::SetSkin(const string& skinName) { return SetText(*this, guiSkinName, skinName, "!skinName.empty()"); }

bool Campaign::SetStrategicMapTexture(const string& texture) { return SetText(*this, strategicMapTexture, texture); }

bool Campaign::SetStrategicMapTextureMini(const string& texture)
{
    return SetText(*this, strategicMapTextureMini, texture);
}

bool Campaign::SetVideo(const string& newVideo) { return SetText(*this, video, newVideo); }

bool Campaign::SetHasDynamicPicture(bool dynamic)
{
    if (hasDynamicPicture == dynamic)
        return false;
    hasDynamicPicture = dynamic;
    return true;
}

bool Campaign::SetCorpsesToCreate(const CorpseList& corpses)
{
    return SetList(*this, corpsesToCreate, corpses);
}

bool Campaign::SetCorpsesTransferList(const Game::StackArray<CorpseTransferDestination, kMaxCorpses>& transfers)
{
    for (const CorpseTransferDestination& transfer : transfers)
        if (!InsidePool(transfer.campaign, charPool, "(size_t)transfer.campaign.str > (size_t)&charPool",
                        "(size_t)transfer.campaign.str + transfer.campaign.len <= ((size_t)&charPool) + "
                        "charPool.GetPoolSize()"))
            return false;
    return SetList(*this, corpsesTransfer, transfers);
}

bool Campaign::SetSplashScreens(const Game::StackArray<StdLib::RefString, kMaxSplashScreens>& screens)
{
    return SetList(*this, splashScreens, screens);
}

bool Campaign::SetSplashTips(const Game::StackArray<StdLib::RefString, kMaxTips>& tips)
{
    for (const StdLib::RefString& tip : tips)
        if (!InsidePool(tip, charPool, "(size_t)tip.str > (size_t)&charPool",
                        "(size_t)tip.str + tip.len <= ((size_t)&charPool) + charPool.GetPoolSize()"))
            return false;
    return SetList(*this, splashTips, tips);
}

bool Campaign::SetCampaignCompleteInfo(const CampaignCompleteInfo& info)
{
    if (campaignCompleteInfo == info)
        return false;
    campaignCompleteInfo = info;
    ValidateLinks();
    return true;
}

} // namespace Campaigns
