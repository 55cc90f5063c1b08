// A player's profile and its file.
#include "game/user/user_profile.h"

#include "base/event.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/saveload/internal/saveload_folders.h"
#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "game/stdlib/stdlib_report.h"
#include "game/user/internal/user_replace_file.h"
#include "game/user/user_campaign_statistics.h"
#include "io/repository.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "io/system.h"
#include "platform/file_system.h"

namespace {

using Game::SaveLoad::xInternal::DiskPath;
using Game::SaveLoad::xInternal::Join;
using Game::SaveLoad::xInternal::PathName;
using Writer = xIo::xSdl::eWriter;

// Moves one player's state between memory and its profile file. Store creates and mounts the
// slot's folder and hands Write to ReplaceFile; Load runs Read on an existing file, or calls Store
// when there is none, and then points the saves at the slot's folder. The campaign statistics
// belong to the application, so Reset, Read and Write work on that shared object. Names come from
// the slot, so it has to be set before Store or Load, and Reset comes before loading another slot
// because Read leaves fields without an entry as they were.
constexpr xDebug::eWhere kProfileWhere{"user/Profile", 0};
constexpr int kProfileVersion = 1;
// The folder type a profile's folder is mounted with, so that it can be written.
constexpr int kWritableFolderType = 7;

void Bounded(xIo::xSdl::eReaderIterator& it, string& field)
{
    // Read into a local first: the entry is consumed even when its text is refused, and the field
    // then keeps its old value. A text of 256 bytes is taken, one of 257 is reported.
    string text;
    it >> text;
    if (text.size() <= Profile::kMaxAccountText)
        field = text;
    else
        Game::ReportError(kProfileWhere, "An account text of " + std::to_string(text.size()) +
                                             " bytes is past the limit; skipped");
}

}  // namespace

// With no slot set this would name a folder after -1.
string Profile::FolderName() const { return PathName(std::to_string(index_) + "\\"); }

string Profile::FileName() const { return std::to_string(index_) + ".profile"; }

Game::CampaignStatistics& Profile::Statistics() { return Game::Application::Instance().Statistics(); }

void Profile::Reset(bool deleteSaves)
{
    if (deleteSaves)
        saves_.DeleteAll();
    index_ = -1;
    Statistics().Clear();
    nick.clear();
    email.clear();
    // The last saves are the profile's: the next profile starts without
    // this one's.
    Game::SaveLoad::SaveLoadManager::SetLastSaveName(false, string());
    Game::SaveLoad::SaveLoadManager::SetLastSaveName(true, string());
}

void Profile::Write(xIo::xSdl::eWriter& writer) const
{
    writer["version"] << kProfileVersion;
    {
        // The block lasts as long as this object, so the braces decide what is written inside it.
        const Writer::eBlock block(writer, "campaigns");
        // Statistics() is not const and cannot be called here; this is the same object.
        Game::Application::Instance().Statistics().Store(writer);
    }
    { const Writer::eBlock block(writer, "single_missions"); }
    { const Writer::eBlock block(writer, "multiplayer_missions"); }
    {
        const Writer::eBlock block(writer, "online");
        writer["nick"] << nick;
        writer["email"] << email;
    }
    {
        const Writer::eBlock block(writer, "last_saves");
        saves_.StoreLastSaves(writer);
    }
}

void Profile::Read(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("version")) {
            int version = 0;
            it >> version;
            if (version > kProfileVersion)
                Game::ReportError(kProfileWhere, "Newer version!");
        } else if (it.IsKey("campaigns")) {
            Statistics().Load(reader);
        } else if (it.IsKey("online")) {
            // The same reader, now inside the "online" block: this loop walks the block's entries,
            // and the outer one goes on after it.
            for (auto entry = reader.begin(); entry != reader.end(); ++entry) {
                if (entry.IsKey("nick"))
                    Bounded(entry, nick);
                else if (entry.IsKey("email"))
                    Bounded(entry, email);
                else
                    Game::SkipItem(entry);
            }
        } else if (it.IsKey("last_saves")) {
            saves_.LoadLastSaves(reader);
        } else {
            // "player", "single_missions", "multiplayer_missions" and
            // anything else pass with their blocks.
            Game::SkipItem(it);
        }
    }
}

bool Profile::Store(const string& root)
{
    const string folder = Join(root, FolderName());
    StdLib::LogManager::LogLine(("Profile::Store " + folder).c_str());
    const string disk = DiskPath(folder);
    // The folder has to exist and be mounted before ReplaceFile, which opens its writer by
    // resource name.
    xIo::xSystem::xPath::Create(xIo::eFileName(disk));
    xIo::xRepository::Mount(xIo::eFileName(disk), xIo::eResourceName(folder), kWritableFolderType);
    const string file = Join(folder, FileName());
    StdLib::LogManager::LogLine(("Profile::Store Save " + file).c_str());
    const bool written = Game::xInternal::ReplaceFile(file, [&](xIo::xSdl::eWriter& writer) { Write(writer); });
    if (!written)
        Game::ReportError(kProfileWhere, "Cannot write profile " + file);
    return written;
}

void Profile::Load(const string& root)
{
    const string folder = Join(root, FolderName());
    const string file = Join(folder, FileName());
    const string disk = DiskPath(file);
    // A link counts as no file here, so nothing is read through it; ReplaceFile refuses a link in
    // the same place as well.
    if (xPlatform::PathExists(xPlatform::ResolvePath(disk)) && !xPlatform::IsLink(xPlatform::ResolvePath(disk))) {
        Game::OutsideData::Run(kProfileWhere, file.c_str(), [&] {
            xIo::xSdl::eReader reader;
            if (reader.Open(xIo::eFileName(disk), xIo::xSdl::eReader::optional))
                Read(reader);
        });
        saves_.Init(Join(folder, "saves"));
        StorePendingUnits(root);
        return;
    }
    // In a switch of profiles the state was just reset, so the new file starts with an empty
    // account and cleared statistics.
    Store(root);
    saves_.Init(Join(folder, "saves"));
    eEvent(EVENT_PROFILE_CREATED).Send();
}

void Profile::StorePendingUnits(const string&)
{
    // The lords are completed from their units as they are recorded
    // (CampaignStatistics::StoreUnit): none is left pending here.
}
