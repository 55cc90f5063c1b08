// A save's description: its stored form, the time and day it was made,
// the text the save lists show and its campaign.
#include "game/saveload/saveload_save_load_info.h"

#include <ctime>

#include "base/debug.h"
#include "base/format.h"
#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/diplomacy/diplomacy_days_counter.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gui/gui_localize.h"
#include "game/localization/localization_helpers.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_uid.h"
#include "game/user/user_campaign_statistics.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/scene/scene.h"

namespace Game::SaveLoad {
namespace {

// Fills, stores, reads back and formats the description of one save. The constructor takes the
// campaign id from the profile's statistics, CaptureNow adds the clock time and the game's day,
// and Store writes what Load later reads by key. The campaign flag is not written: Load works it
// out again from the id. The two campaign queries compare the id with the profile's statistics and
// answer false when there are none.
constexpr xDebug::eWhere kInfoWhere{"SaveLoad/SaveLoadInfo", 0};

// The statistics of the active profile, null without profiles.
const CampaignStatistics* ProfileStatistics()
{
    // The statistics are asked for only once a profile manager exists, so callers have a single
    // pointer to test.
    Application& application = Application::Instance();
    return application.GetProfileManager() ? &application.Statistics() : nullptr;
}

StdLib::UID AsUID(const std::array<uint32_t, 4>& words)
{
    StdLib::UID id;
    for (size_t i = 0; i < words.size(); ++i)
        id.words[i] = words[i];
    return id;
}

// A localized word looked up on first use and kept; an empty one is looked
// up again.
const string& KeptWord(string& kept, const char* key)
{
    if (kept.empty())
        kept = LocalizedString(key);
    return kept;
}

// The item's string, or empty (reported) past the bound.
string BoundedText(xIo::xSdl::eReaderIterator& it, const char* key)
{
    // The text is read whole before it is measured. 256 bytes still pass, while 257 give an empty
    // string, not a shortened one.
    string text;
    it >> text;
    if (text.size() <= SaveLoadInfo::kMaxText)
        return text;
    ReportError(kInfoWhere, (format("Save entry \"%1%\" of %2% bytes is past the limit of %3%; left empty") % key %
                             int(text.size()) % int(SaveLoadInfo::kMaxText))
                                .str());
    return string();
}

}  // namespace

bool SaveTime::Valid() const
{
    // A cleared time fails at once on its year of 0. The weekday and milliseconds are not looked
    // at because Store does not write them.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour <= 23 &&
           minute <= 59 && second <= 59;
}

// The flag follows the pointer alone: without statistics, or without an entry of that name,
// campaign is true while the id stays null.
SaveLoadInfo::SaveLoadInfo(const Campaigns::Campaign* owner) : campaign(owner != nullptr)
{
    const CampaignStatistics* statistics = owner ? ProfileStatistics() : nullptr;
    if (statistics == nullptr)
        return;
    if (const auto* entry = statistics->FindCampaign(owner->GetName()))
        for (size_t i = 0; i < campaignId.size(); ++i)
            campaignId[i] = entry->id.words[i];
}

void SaveLoadInfo::CaptureNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    time = SaveTime{};
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 5 become year 2024 and month 6.
    time.year = uint16_t(local.tm_year + 1900);
    time.month = uint16_t(local.tm_mon + 1);
    time.dayOfWeek = uint16_t(local.tm_wday);
    time.day = uint16_t(local.tm_mday);
    time.hour = uint16_t(local.tm_hour);
    time.minute = uint16_t(local.tm_min);
    // A leap second can be reported as 60. Valid refuses that value, and Load would then drop the
    // whole time, so it is held at 59.
    time.second = uint16_t(local.tm_sec > 59 ? 59 : local.tm_sec);
    // The day counter is asked for only while a scene exists. The fallback of -1 makes DisplayText
    // leave the day out.
    DaysCounter* days = xScene::eScene::the ? DaysCounter::Get() : nullptr;
    day = days ? days->Day() : -1;
}

void SaveLoadInfo::Store(xIo::xSdl::eWriter& writer) const
{
    writer["name"] << name;
    // This spelling of the key is part of the file format. Load looks for the same letters, and a
    // save without a matching key reads back with a null id.
    writer["campaing_id"] << AsUID(campaignId).ToString();
    writer["origin"] << ToString(origin);
    writer["savemethod"] << int(method);
    // The six numbers carry no names of their own, so their order here must stay the order in
    // which Load reads them.
    writer["systime"] << int(time.year) << int(time.month) << int(time.day) << int(time.hour) << int(time.minute)
                      << int(time.second);
    writer["day"] << int(day);
}

void SaveLoadInfo::Load(xIo::xSdl::eReader& reader)
{
    // Only the time, id and flag are reset. Name, origin, method and day keep their earlier values
    // when their entry is missing, so a reused record can carry them over.
    time = SaveTime{};
    campaignId = {0, 0, 0, 0};
    campaign = false;
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("name")) {
            name = BoundedText(it, "name");
        } else if (it.IsKey("campaing_id")) {
            string text;
            it >> text;
            StdLib::UID id;
            id.FromString(text.c_str());
            for (size_t i = 0; i < campaignId.size(); ++i)
                campaignId[i] = id.words[i];
        } else if (it.IsKey("origin")) {
            origin = xScene::eLocation(BoundedText(it, "origin"));
        } else if (it.IsKey("savemethod")) {
            it >> method;
        } else if (it.IsKey("systime")) {
            // Read as int so that the range is checked before narrowing: 67560 cut to 16 bits
            // would be 2024 and pass Valid as a year.
            int fields[6] = {0, 0, 0, 0, 0, 0};
            it >> fields[0] >> fields[1] >> fields[2] >> fields[3] >> fields[4] >> fields[5];
            SaveTime read;
            uint16_t* targets[6] = {&read.year, &read.month, &read.day, &read.hour, &read.minute, &read.second};
            bool inRange = true;
            for (int i = 0; i < 6; ++i) {
                inRange = inRange && fields[i] >= 0 && fields[i] <= 0xFFFF;
                *targets[i] = uint16_t(fields[i]);
            }
            // A time that is no real one reads as none.
            time = inRange && read.Valid() ? read : SaveTime{};
        } else if (it.IsKey("day")) {
            it >> day;
        } else {
            SkipItem(it);
        }
    }
    // Done after the loop because the entries may come in any order.
    campaign = !AsUID(campaignId).IsZero();
}

string SaveLoadInfo::DisplayText() const
{
    static string quickSaveWord;
    static string autoSaveWord;
    // A method that is neither named nor quick, including an unknown number read from a file, is
    // shown with the autosave word.
    string text = method == kNamedSave   ? name
                  : method == kQuickSave ? KeptWord(quickSaveWord, "#uiQuicksave")
                                         : KeptWord(autoSaveWord, "#uiAutosave");
    // A save without a mission has no title to look up.
    string title;
    if (!origin.Mission().empty()) {
        string key;
        Localization::GenerateEntityNameKey(origin.Mission(), key);
        LocalizeOrKeep(key, title);
    }
    if (!title.empty())
        text += " - " + title;
    // Load leaves month 0 for a missing or refused time. The text then ends after the name and
    // title, without the day even if one is known.
    if (time.month == 0) {
        xDebug::Warning(0, kInfoWhere, "bad game save time - probably game save format is obsolete");
        return text;
    }
    if (day >= 0)
        text += " - " + std::to_string(day);
    text += " (" + (format("%1%/%2% %3%:%4%") % int(time.month) % int(time.day) % int(time.hour) % int(time.minute)).str() +
            ")";
    return text;
}

bool SaveLoadInfo::IsCampaignKnown() const
{
    const CampaignStatistics* statistics = ProfileStatistics();
    return statistics && statistics->HasCampaign(AsUID(campaignId));
}

bool SaveLoadInfo::IsOfCurrentCampaign() const
{
    CampaignsManager* campaigns = Application::Instance().GetCampaignsManager();
    const Campaigns::Campaign* current = campaigns ? campaigns->GetCurrentCampaignPtr() : nullptr;
    const CampaignStatistics* statistics = ProfileStatistics();
    if (current == nullptr || statistics == nullptr)
        return false;
    // The name finds the entry but the id decides: a save whose id differs from that entry's does
    // not match, even under the same campaign name.
    const auto* entry = statistics->FindCampaign(current->GetName());
    return entry && entry->id == AsUID(campaignId);
}

}  // namespace Game::SaveLoad
