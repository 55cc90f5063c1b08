#pragma once
// One player's profile: the campaign statistics, the online account's nick
// and e-mail, the last saves and the saved games. Profile i lives in the
// folder "i/" of the profiles root, its file "i.profile" there and its
// saves under "saves".
//
//     Profile& profile = profiles.GetProfile();
//     profile.Load("@/profiles/");      // a missing file is written first (7000072)
//     profile.Saves().Save("Before the siege", 2);
//     profile.Store("@/profiles/");     // written beside and put in place
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "game/saveload/saveload_manager.h"
#include "io/sdl_fwd.h"

namespace Game {
class CampaignStatistics;
}

class GAME_API Profile {
public:
    // 7000072: a profile without a file was activated; its file was written.
    static constexpr uint32_t EVENT_PROFILE_CREATED = 7000072;
    // The longest nick or e-mail read back.
    static constexpr size_t kMaxAccountText = 256;

    // The slot, -1 for none.
    int32_t Index() const { return index_; }
    void Index(int32_t index) { index_ = index; }
    // "2/" for slot 2; "i.profile".
    string FolderName() const;
    string FileName() const;

    // The campaign results and carried-over lords of the player: the
    // application's, which the campaigns and the game flow work on.
    Game::CampaignStatistics& Statistics();
    Game::SaveLoad::SaveLoadManager& Saves() { return saves_; }
    const Game::SaveLoad::SaveLoadManager& Saves() const { return saves_; }

    // No slot, no statistics, no account and no last saves; with
    // deleteSaves every save is deleted from disk first.
    void Reset(bool deleteSaves);
    // Writes "<root>/<i>/<i>.profile" beside the old file and puts it in
    // its place; false (reported) when it could not be written.
    bool Store(const string& root);
    // Reads the file, lists the saves and stores the pending lords; a
    // missing file is written and 7000072 sent.
    void Load(const string& root);
    // Writes the profile again when lords were completed since.
    void StorePendingUnits(const string& root);

    // The ".profile" entries: "version", "campaigns", "single_missions",
    // "multiplayer_missions", "online", "last_saves".
    void Write(xIo::xSdl::eWriter& writer) const;
    // The entries in any order; a newer version is reported and read on.
    void Read(xIo::xSdl::eReader& reader);

    string nick;
    string email;

private:
    int32_t index_ = -1;
    Game::SaveLoad::SaveLoadManager saves_;
};
