// The "g_save" and "g_load" console commands.
#include "features/scene_saves.h"

#include <array>

#include "base/debug.h"
#include "base/format.h"
#include "io/folders.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "io/system.h"
#include "platform/file_system.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_location.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_manager_flags.h"
#include "scene/scene/scene_state.h"
#include "script/conversion.h"
#include "script/error_marker.h"

namespace xConsole {

namespace {

using xIo::eResourceName;

constexpr xDebug::eWhere kSaveLoad{"save_load", __LINE__};
// Written beside a save's files until all of them are written.
constexpr const char* kPending = ".new";

bool SaveNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'; }

// The save's folder in the profile, or empty (warned) for a refused name.
eResourceName SaveFolder(const string& text)
{
    string name;
    if (!SaveName(text, &name)) {
        xDebug::Warning(0, kSaveLoad, format("Wrong save name - \"%1%\"") % text);
        return eResourceName();
    }
    return xIo::ProfileResource(eResourceName("save") / eResourceName(name));
}

// The manager's three files in a folder, with a suffix.
void Files(xScene::eManager& manager, const eResourceName& folder, const string& suffix)
{
    manager.MapFile(folder / eResourceName("map.sav" + suffix));
    manager.MissionFile(folder / eResourceName("mission.sav" + suffix));
    manager.StateFile(folder / eResourceName("state.sav" + suffix));
}

// Runs the save or load on the command's one string; the script error when it did not run.
template <bool (*Run)(const string&)>
void Command(const xScript::eAtom& atom, xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end)
{
    string name;
    if (begin == end || !xScript::ArgGet(&name, *begin, atom, "") || !Run(name))
        xScript::SetErr(result);
    else if (result)
        result->Clear();
}

}  // namespace

bool SaveName(const string& text, string* normalised)
{
    string name = text;
    xIo::NormalizeName(&name);
    size_t part = 0;
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '/') {
            if (i == part)
                return false;
            part = i + 1;
        } else if (!SaveNameChar(name[i])) {
            return false;
        }
    }
    *normalised = name;
    return true;
}

bool SaveGame(const string& name)
{
    const eResourceName folder = SaveFolder(name);
    if (folder.empty())
        return false;
    xIo::xSystem::xPath::Create(xIo::xRepository::File(folder));
    constexpr std::array<const char*, 4> files{"info", "map.sav", "mission.sav", "state.sav"};
    const auto pending = [&](const char* file) {
        return xIo::xRepository::File(folder / eResourceName(file + string(kPending)));
    };
    // Pending files left by a save that did not end are not this save's.
    for (const char* file : files)
        xIo::xSystem::xFile::Delete(pending(file));
    const xScene::eLocation location = xScene::eScene::the ? xScene::eScene::the->Location() : xScene::eLocation();
    {
        xIo::xSdl::eWriter info(folder / eResourceName(string("info") + kPending));
        info << ToString(location);
    }
    bool stored = false;
    {
        xScene::eManager manager(xScene::eManager::M_STORE);
        Files(manager, folder, kPending);
        manager.Folder(location.Path());
        xScene::state.storeFlags = xScene::eStoreFlags::Definition().GetFlags(8).Bits();
        stored = manager.Process();
    }
    // A file that could not be written is missing, or something else stands in its place.
    for (const char* file : files) {
        const string disk = pending(file);
        stored = stored && xPlatform::PathExists(disk) && !xPlatform::IsFolder(disk);
    }
    if (!stored) {
        // The old save stays whole; what was written of the new one goes.
        for (const char* file : files)
            xIo::xSystem::xFile::Delete(pending(file));
        return false;
    }
    // Every file is written: each takes the place of its old one.
    for (const char* file : files)
        xIo::xSystem::Move(pending(file), xIo::xRepository::File(folder / eResourceName(file)));
    return true;
}

bool LoadGame(const string& name)
{
    const eResourceName folder = SaveFolder(name);
    if (folder.empty())
        return false;
    string text;
    {
        xIo::xSdl::eReader info(folder / eResourceName("info"), xIo::xSdl::eReader::optional);
        // A save without its "info", or one that holds no location, cannot be loaded.
        if (!info.Opened() || !info.Test(xIo::xSdl::lexString)) {
            string normalised;
            SaveName(name, &normalised);
            xDebug::Warning(0, kSaveLoad, format("Can't load game - \"%1%\"") % normalised);
            return false;
        }
        info >> text;
    }
    const xScene::eLocation location(text);
    xScene::eManager manager(xScene::eManager::M_LOAD | xScene::eManager::M_CLOSE_FIRST |
                             xScene::eManager::M_GAME_MODE);
    Files(manager, folder, "");
    const eResourceName saved = xIo::xRepository::Name(eResourceName(xIo::GetItem(manager.MapFile(), xIo::eItemFolder)));
    xIo::xRepository::Mount(xIo::xRepository::File(saved), saved, 7);
    manager.Folder(location.Path());
    manager.Prepare();
    if (xScene::eScene::the)
        xScene::eScene::the->Location(location);
    manager.Process();
    return true;
}

const xScript::eAtom* eAtom_g_save::Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end,
                                         void*, void**) const
{
    Command<&SaveGame>(*this, result, begin, end);
    return nullptr;
}

const xScript::eAtom* eAtom_g_load::Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end,
                                         void*, void**) const
{
    Command<&LoadGame>(*this, result, begin, end);
    return nullptr;
}

}  // namespace xConsole
