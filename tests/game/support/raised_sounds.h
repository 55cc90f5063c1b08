#pragma once
// The sounds that game code raises on entities, heard at a recording sound
// front. The chest's and the caravans' global templates ("chest_open",
// "caravan_exited", "caravan_arrived") come from a sound folder of its own,
// each of one positioned variant named after the template; a building given
// sounds holds a destroyable-building group whose sound of each event is
// named "<name>/<event>". Scene sounds are not muted while it lives; the
// global descriptions, the mute flag and the sound folder are put back at
// its end.
//
//     RaisedSounds sounds;
//     sounds.Give(building, "home");
//     Game::Sound::NotifyEntitySound(building, Game::Sound::kBuildingPeopleAmbient);
//     sounds.Playing("home/12");                    // started and not stopped
//     sounds.PlayedAt(caravan, "caravan_exited");   // started at the entity
#include <cstdint>
#include <string>

#include "game/sound/sound_global_sound_desc.h"
#include "tests/game/support/recording_sound_front.h"
#include "tests/support/temp_folder.h"

namespace xEntity {
class eEntity;
}

class RaisedSounds {
public:
    RaisedSounds();
    ~RaisedSounds();
    RaisedSounds(const RaisedSounds&) = delete;
    RaisedSounds& operator=(const RaisedSounds&) = delete;

    // A sound extender with the group, attached to the building.
    void Give(xEntity::eEntity* building, const std::string& name);
    // Whether a positioned sound of the name was started and not stopped.
    bool Playing(const std::string& sound) const;
    // Whether a positioned sound of the name was started at the entity's
    // place, or anywhere without an entity.
    bool PlayedAt(const xEntity::eEntity* entity, const std::string& sound) const;

    gameSound::RecordingFront front;

private:
    TempFolder folder_;
    Game::Sound::GlobalSoundDesc* global_;
    Game::Sound::GlobalSoundDesc saved_;
    uint8_t muted_;
};
