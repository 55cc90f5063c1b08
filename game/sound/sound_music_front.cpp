// The music manager's front, and the music front in force.
#include "audio/music_manager.h"
#include "game/sound/internal/sound_front_slot.h"
#include "game/sound/internal/sound_music_front.h"
#include "io/repository.h"

namespace Game::Sound {
namespace {

class ManagerFront final : public MusicFront {
public:
    int Play(const xAudio::xMusic::eInfo& info) override { return xAudio::xMusic::Play(info); }
    void Stop(const xAudio::xMusic::eInfo& info) override { xAudio::xMusic::Stop(info); }
    bool Exists(const string& resource) override
    {
        return xIo::xRepository::Exist(xIo::eName<xIo::eResourceNameTag>(resource));
    }
};

ManagerFront managerFront;
FrontSlot<MusicFront> slot(managerFront);

}  // namespace

MusicFront& CurrentMusicFront() { return slot.Current(); }

MusicFront* SetMusicFront(MusicFront* front) { return slot.Set(front); }

}  // namespace Game::Sound
