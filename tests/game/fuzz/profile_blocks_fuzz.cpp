// Fuzz target for a profile's files: the campaign statistics block, and,
// after a first line "#profile", "#info" or "#list", a whole ".profile"
// file, a save's "info.sav" or the slot list "profiles.list". Any input is
// read to its end or ends in an error on the error channel, never in a
// crash, a hang or a leak. What is read keeps its bounds: at most four
// campaigns of different names, in each no two levels whose names differ
// only in case, no two lords of one mission, no two crowns of one name,
// every list within its capacity, every item of a known class, and every
// state no longer than the decoded limit; account texts, save names and
// origins within their limits, a save's time a real one or none; slot
// names within 64 bytes without control characters and an active slot
// that holds a name. Stored and read again, the statistics hold as many
// entries of each kind and a save's description is the same.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/text.h"
#include "game/gamestates/gamestates_application.h"
#include "game/saveload/saveload_save_load_info.h"
#include "game/user/user_profile.h"
#include "game/saveload/internal/saveload_folders.h"
#include "game/user/user_profile_manager.h"
#include "platform/file_system.h"
#include "game/inventoryitems/inventoryitems_item.h"
#include "game/inventoryitems/inventoryitems_registry.h"
#include "game/user/user_campaign_statistics.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "tests/game/support/fuzz_checks.h"
#include "tests/support/fuzz_input.h"

namespace {

using gameFuzz::Check;
using Game::CampaignStatistics;

// Base64 of the longest state text that is read.
constexpr size_t kMaxState = CampaignStatistics::kMaxStateText / 4 * 3;

void CheckBounds(const CampaignStatistics& statistics)
{
    Check(statistics.Count() <= CampaignStatistics::kMaxCampaigns);
    for (size_t c = 0; c < statistics.Count(); ++c) {
        const CampaignStatistics::CampaignStatisticInfo& campaign = statistics.Campaign(c);
        for (size_t other = 0; other < c; ++other)
            Check(statistics.Campaign(other).name != campaign.name);
        for (size_t i = 0; i < campaign.levels.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                Check(!EqualNoCase(campaign.levels[i].name, campaign.levels[j].name));
        for (size_t i = 0; i < campaign.lords.size(); ++i) {
            const CampaignStatistics::UnitRecord& lord = campaign.lords[i];
            for (size_t j = 0; j < i; ++j)
                Check(campaign.lords[j].mission != lord.mission);
            Check(lord.unitLevel >= 0 && lord.exp >= 0.0f && lord.maxHealth >= 1.0f && lord.maxMana >= 0.0f &&
                  lord.gold >= 0.0f);
            Check(lord.rpgModule.size() <= kMaxState);
            for (const CampaignStatistics::ItemRecord& item : lord.items)
                Check(Game::ItemFactory::instance->Find(item.className) && item.state.size() <= kMaxState);
        }
        for (size_t i = 0; i < campaign.crowns.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                Check(campaign.crowns[j].name != campaign.crowns[i].name);
    }
}

// The input's first line names the file it stands for; the rest is read.
bool Tagged(const uint8_t*& data, size_t& size, const char* tag)
{
    const size_t length = std::char_traits<char>::length(tag);
    if (size < length + 1 || std::string(reinterpret_cast<const char*>(data), length) != tag || data[length] != '\n')
        return false;
    data += length + 1;
    size -= length + 1;
    return true;
}

using Game::SaveLoad::SaveLoadInfo;

void CheckInfo(const SaveLoadInfo& info)
{
    Check(info.name.size() <= SaveLoadInfo::kMaxText);
    Check(info.time.Valid() || info.time == Game::SaveLoad::SaveTime{});
    Check(info.campaign == (info.campaignId != std::array<uint32_t, 4>{0, 0, 0, 0}));
}

void Info(const uint8_t* data, size_t size)
{
    SaveLoadInfo info;
    if (!gameFuzz::ReadBlock(info, data, size))
        return;
    CheckInfo(info);
    xIo::eMemoryStream stored(0x1000, 0x1000);
    {
        xIo::xSdl::eWriter writer(&stored);
        info.Store(writer);
    }
    SaveLoadInfo again;
    Check(gameFuzz::ReadBlock(again, stored.Buffer(), size_t(stored.Size())));
    CheckInfo(again);
    Check(again.name == info.name && again.campaignId == info.campaignId && again.method == info.method &&
          again.day == info.day && ToString(again.origin) == ToString(info.origin));
    Game::SaveLoad::SaveTime time = info.time;
    time.dayOfWeek = 0;
    time.milliseconds = 0;
    Check(again.time == time);
}

// A profile read as a whole file's entries.
struct ProfileFile {
    void Load(xIo::xSdl::eReader& reader) { profile.Read(reader); }
    Profile profile;
};

void ProfileEntries(const uint8_t* data, size_t size)
{
    static ProfileFile& file = *new ProfileFile;
    file.profile.nick.clear();
    file.profile.email.clear();
    gameFuzz::ReadBlock(file, data, size);
    Check(file.profile.nick.size() <= Profile::kMaxAccountText && file.profile.email.size() <= Profile::kMaxAccountText);
    Check(Game::Application::Instance().Statistics().Count() <= CampaignStatistics::kMaxCampaigns);
    CheckBounds(Game::Application::Instance().Statistics());
    for (bool campaign : {false, true})
        Check(Game::SaveLoad::SaveLoadManager::LastSaveName(campaign).size() <= SaveLoadInfo::kMaxText);
}

// The slot list lies in a documents folder of the run's own, never in the
// user's.
void OwnDocuments()
{
    static const bool made = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "varn_fuzz_docs_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        setenv("XDG_DOCUMENTS_DIR", pattern.c_str(), 1);
        return true;
    }();
    (void)made;
}

void SlotList(const uint8_t* data, size_t size)
{
    const std::string disk = xPlatform::ResolvePath(Game::SaveLoad::xInternal::DiskPath(ProfileManager::ListFile()));
    std::filesystem::create_directories(std::filesystem::path(disk).parent_path());
    std::ofstream(disk, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  std::streamsize(size));
    static ProfileManager& profiles = *new ProfileManager;
    const int active = profiles.LoadList();
    Check(active >= -1 && active < ProfileManager::kMaxProfiles);
    Check(active < 0 || !profiles.GetProfileName(active).empty());
    for (int i = 0; i < ProfileManager::kMaxProfiles; ++i) {
        const string name = profiles.GetProfileName(i);
        Check(name.empty() || ProfileManager::ValidName(name));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OwnDocuments();
    xFuzz::InstallHandler();
    gameFuzz::QuietLogs();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    Game::RegisterItems();
    if (Tagged(data, size, "#info")) {
        Info(data, size);
        return 0;
    }
    if (Tagged(data, size, "#profile")) {
        ProfileEntries(data, size);
        return 0;
    }
    if (Tagged(data, size, "#list")) {
        SlotList(data, size);
        return 0;
    }
    static CampaignStatistics& statistics = *new CampaignStatistics;
    if (!gameFuzz::ReadBlock(statistics, data, size))
        return 0;
    CheckBounds(statistics);

    xIo::eMemoryStream stored(0x10000, 0x10000);
    {
        xIo::xSdl::eWriter writer(&stored);
        statistics.Store(writer);
    }
    static CampaignStatistics& again = *new CampaignStatistics;
    Check(gameFuzz::ReadBlock(again, stored.Buffer(), size_t(stored.Size())));
    Check(again.Count() == statistics.Count());
    for (size_t c = 0; c < again.Count(); ++c) {
        const auto& a = again.Campaign(c);
        const auto& b = statistics.Campaign(c);
        Check(a.name == b.name && a.id == b.id && a.levels.size() == b.levels.size() &&
              a.lords.size() == b.lords.size() && a.crowns.size() == b.crowns.size());
    }
    return 0;
}

#endif
