// The game's own options.
#include "game/gui/gui_vh_options.h"

#include <memory>

#include "game/diplomacy/diplomacy_flag_view_settings.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "platform/file_system.h"
#include "game/saveload/internal/saveload_folders.h"

namespace Game {
namespace {

// Holds the one set of options and fills it from a profile's file. SetProfileFolder goes back to
// the defaults and lays the file's values over them, but the emotion switch reaches the flag view
// settings only through Apply, so the order is Create, SetProfileFolder, Apply.
std::unique_ptr<VhOptions> options;
constexpr xDebug::eWhere kOptionsWhere{"Game/VhOptions", 0};

}  // namespace

// A second call destroys the former object, so a pointer kept from Get must be fetched again.
void VhOptions::Create() { options = std::make_unique<VhOptions>(); }

VhOptions* VhOptions::Get() { return options.get(); }

// Reads the live setting, which can differ from the member show_emotions until Apply copies it
// over.
bool VhOptions::ShowEmotions() { return Flags::FlagViewSettings::showEmote; }

void VhOptions::ShowEmotions(bool on) { Flags::FlagViewSettings::showEmote = on; }

void VhOptions::LoadDefaults()
{
    // A fresh object supplies the header's initial values. A new option needs its own line below,
    // or it would carry over from the previous profile.
    const VhOptions defaults;
    startup_video = defaults.startup_video;
    showvalidflagsonly = defaults.showvalidflagsonly;
    show_emotions = defaults.show_emotions;
    file_.clear();
}

void VhOptions::SetProfileFolder(const string& folder)
{
    LoadDefaults();
    file_ = SaveLoad::xInternal::Join(SaveLoad::xInternal::Join("@/profiles/", folder), "vh_options.set");
    const string disk = xPlatform::ResolvePath(SaveLoad::xInternal::DiskPath(file_));
    // The path stays in file_ even when nothing is read: a missing file, a folder or a link leaves
    // the defaults.
    if (!xPlatform::PathExists(disk) || xPlatform::IsFolder(disk) || xPlatform::IsLink(disk))
        return;
    OutsideData::Run(kOptionsWhere, file_.c_str(), [&] {
        xIo::xSdl::eReader reader;
        if (!reader.Open(xIo::eFileName(disk), xIo::xSdl::eReader::optional))
            return;
        for (auto it = reader.begin(); it != reader.end(); ++it) {
            if (it.IsKey("startup_video"))
                it >> startup_video;
            else if (it.IsKey("showvalidflagsonly"))
                it >> showvalidflagsonly;
            else if (it.IsKey("show_emotions"))
                it >> show_emotions;
            else
                SkipItem(it);
        }
    });
}

void VhOptions::Apply() const { ShowEmotions(show_emotions); }

}  // namespace Game
