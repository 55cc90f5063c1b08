#pragma once
// The description of one saved game: its name, the folder of its files,
// the location it was saved on, the campaign run it belongs to, how it was
// made, when (local time) and on which day of the game. "info.sav" of a
// save folder holds it in structured text.
//
//     Game::SaveLoad::SaveLoadInfo save(campaigns->GetCurrentCampaignPtr());   // the profile's id
//     save.name = "Before the siege";
//     save.CaptureNow();                  // the local time and the game's day
//     save.Store(writer);                 // "name", "campaing_id", "origin", ...
//     save.DisplayText();                 // "Before the siege - The North - 12 (6/14 18:5)"
#include <array>
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"
#include "scene/scene/scene_location.h"

namespace Campaigns {
class Campaign;
}

namespace Game::SaveLoad {

// How a save was made.
enum SaveMethod : int32_t {
    kAutoSave = 0,
    kQuickSave = 1,
    kNamedSave = 2,
};

// A local wall-clock time; month 0 is no time.
struct SaveTime {
    uint16_t year = 0;
    uint16_t month = 0;
    uint16_t dayOfWeek = 0;
    uint16_t day = 0;
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint16_t milliseconds = 0;

    // The six stored fields are those of a real date and time.
    bool Valid() const;
    friend bool operator==(const SaveTime&, const SaveTime&) = default;
};

class GAME_API SaveLoadInfo : public Utility::ISDLSerialized {
public:
    // The longest name or origin text read back from a file.
    static constexpr size_t kMaxText = 256;

    SaveLoadInfo() = default;
    // A campaign save when a campaign is given; its id is that of the
    // active profile's statistics entry of the campaign's name, the null id
    // when the profile has none.
    explicit SaveLoadInfo(const Campaigns::Campaign* campaign);

    // The local time now and the day of "days_counter" (-1 without one).
    void CaptureNow();

    // "name", "campaing_id" ("{%08X %08X %08X %08X}"), "origin",
    // "savemethod", "systime" (year, month, day, hour, minute, second),
    // "day". The folder is not stored.
    void Store(xIo::xSdl::eWriter& writer) const override;
    // The entries in any order, others skipped with their blocks; the time
    // cleared first and left clear when "systime" is missing or out of
    // range; a text past kMaxText reported and left empty. The record is a
    // campaign save when its id is not null. The folder stays.
    void Load(xIo::xSdl::eReader& reader) override;

    // The first part (the name, or the quick or auto save word), the
    // mission's title, the day and "(month/day hour:minute)".
    string DisplayText() const;

    // The active profile holds a campaign entry with this id.
    bool IsCampaignKnown() const;
    // A campaign is current and the active profile's entry for it has
    // this id.
    bool IsOfCurrentCampaign() const;

    // The save list's match: the campaign flag and the name.
    friend bool operator==(const SaveLoadInfo& a, const SaveLoadInfo& b)
    {
        return a.campaign == b.campaign && a.name == b.name;
    }

    std::array<uint32_t, 4> campaignId{0, 0, 0, 0};
    bool campaign = false;
    string name;
    // The save's folder inside its mode folder, as found or made.
    string folder;
    xScene::eLocation origin;
    int32_t method = kNamedSave;
    SaveTime time;
    int32_t day = -1;
};

}  // namespace Game::SaveLoad
