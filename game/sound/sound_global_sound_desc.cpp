// The global play lists from the sound root.
#include "game/sound/sound_global_sound_desc.h"

#include <exception>

#include "audio/sound_root.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_resource_document.h"

namespace Game::Sound {
namespace {

constexpr xDebug::eWhere kSoundDesc{"Sound/GlobalSoundDesc", 0};

}  // namespace

string GlobalSoundDesc::PlaylistsName() { return string(xAudio::sound_root) + kPlaylistsFile; }

bool GlobalSoundDesc::InitLoad()
{
    playlists_.clear();
    const string name = PlaylistsName();
    DXML::Document document;
    if (!DXML::LoadResourceDocument(document, name.c_str(), kSoundDesc,
                                    "GlobalSoundDesc::InitLoad can't load playlists file \"" + name + "\""))
        return false;
    const DXML::Node& root = document.GetRoot();
    for (int i = 0; i < root.GetNodeCount(); ++i) {
        const DXML::Node& list = root.GetNode(i);
        try {
            Playlist& groups = playlists_[list.GetString("name")];
            groups.clear();
            for (int v = 0; v < list.ValueCount(); ++v)
                if (list.GetValueName(v) != "name")
                    groups.emplace_back(list.GetString(v).c_str());
        } catch (const std::exception& error) {
            // A list without a name or with a value of another type.
            ReportError(kSoundDesc, error.what());
        }
    }
    return true;
}

const GlobalSoundDesc::Playlist* GlobalSoundDesc::FindPlaylist(const string& name) const
{
    const auto found = playlists_.find(name);
    return found == playlists_.end() ? nullptr : &found->second;
}

}  // namespace Game::Sound
