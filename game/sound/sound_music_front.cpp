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
    void SetVolume(const eTag& channel, float volume) override
    {
        if (xAudio::xMusic::eManager* manager = xAudio::xMusic::eManager::Find())
            manager->SetVolume(channel, volume);
    }
    // The manager reads its channels when it is made: asking for them
    // makes it.
    std::vector<eTag> ChannelTags() override
    {
        std::vector<eTag> tags;
        for (const xAudio::xMusic::eChannel& channel : xAudio::xMusic::eManager::Get()->Channels())
            tags.push_back(channel.tag);
        return tags;
    }
};

ManagerFront managerFront;
FrontSlot<MusicFront> slot(managerFront);

}  // namespace

MusicFront& CurrentMusicFront() { return slot.Current(); }

MusicFront* SetMusicFront(MusicFront* front) { return slot.Set(front); }

}  // namespace Game::Sound
