/*
 * Feeds the game's sound code with generated descriptions and answers questions from what the
 * recording front noted. The constructor writes two XML files, mounts their folder and reloads the
 * application's global descriptions from it; the destructor undoes this from saved copies. Playing
 * looks at sounds still running, PlayedAt at every positioned start so far.
 */
#include "tests/game/support/raised_sounds.h"

#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/sound/sound_extender.h"
#include "game/sound/sound_kinds.h"
#include "game/sound/sound_scene_valid_listener.h"
#include "io/buffer_stream.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "scene/entity/entity.h"

namespace {

const char* const kRoot = "/sound/";

}  // namespace

RaisedSounds::RaisedSounds()
    : global_(Game::Application::Instance().GetGlobalSoundDesc()), saved_(*global_), muted_(Game::Sound::g_sceneSoundsMuted)
{
    std::string playlists = "<root><f>";
    for (const char* name : {"chest_open", "caravan_exited", "caravan_arrived"})
        playlists += std::string("<t><s_name>") + name + "</s_name><v><s_name>" + name +
                     "</s_name><b_posi>true</b_posi></v></t>";
    WriteFileBytes(folder_ / "snd_playlists.xml", playlists + "</f></root>");
    WriteFileBytes(folder_ / "snd_effect.xml", "<root/>");
    // The files must be written and the folder mounted before InitLoad runs.
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(folder_.Path()), kRoot, 1);
    global_->InitLoad();
    Game::Sound::g_sceneSoundsMuted = 0;
}

RaisedSounds::~RaisedSounds()
{
    Game::Sound::g_sceneSoundsMuted = muted_;
    // Unmounted here, while the folder still exists: folder_ is destroyed only after this body.
    xIo::xRepository::Unmount(kRoot);
    *global_ = saved_;
}

void RaisedSounds::Give(xEntity::eEntity* building, const std::string& name)
{
    // For the name "home", event 12 gets the positioned sound "home/12".
    std::string text = "{\"destroyable_building\"";
    for (int event : {6, 7, 9, 10, 12, 14, 15, 16})
        text += " {" + Game::Sound::SoundEventName(event).str() + " {desc {param {name \"" + name + "/" +
                std::to_string(event) + "\"} {posi}}}}";
    text += "}";
    building->ExtenderCreate("sound");
    auto* sound = Game::Extender<Game::Sound::eSound>(building);
    xIo::eBufferStream stream(text.data(), text.size());
    xIo::xSdl::eReader reader(&stream);
    sound->Load(reader);
    sound->AttachGroup();
}

bool RaisedSounds::Playing(const std::string& sound) const
{
    // The front keeps "3D home/12", or "3D home/12 looped", for a running sound, so "2D" starts
    // never match.
    for (const auto& [handle, call] : front.playing)
        if (call == "3D " + sound || call == "3D " + sound + " looped")
            return true;
    return false;
}

bool RaisedSounds::PlayedAt(const xEntity::eEntity* entity, const std::string& sound) const
{
    // Stopped sounds still count. The place is compared with the entity's present position, so one
    // that has moved since the start no longer matches.
    for (const auto& [name, position] : front.placed)
        if (name == sound && (!entity || position == entity->Position()))
            return true;
    return false;
}
