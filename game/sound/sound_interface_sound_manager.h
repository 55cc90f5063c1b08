#pragma once
// The game's GUI sound driver: seventeen named interface sounds, each an
// ambient, unlooped sound descriptor, built when a scene is created and
// released when it ends. A sound still playing is not started again.
//
//     Game::Sound::InterfaceSoundManager sounds(globalSounds);
//     sounds.Fill();                        // "select_button" ... "sample_voice_pl"
//     sounds.PlaySound("select_button");    // names compare exactly
#include <array>
#include <memory>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_driver_interfaces.h"
#include "game/sound/sound_desc.h"

namespace Game::Sound {

class GlobalSoundDesc;

class GAME_API InterfaceSoundManager : public GUI::SoundManagerInterface {
public:
    static constexpr size_t kCapacity = 17;

    struct Entry {
        string name;
        std::unique_ptr<SoundDesc> desc;
    };

    explicit InterfaceSoundManager(GlobalSoundDesc* global) : global_(global) {}
    // Clear.
    ~InterfaceSoundManager() override;

    // Without a free sample for an ambient sound, nothing. Otherwise the
    // first entry of exactly that name is stopped and started again, unless
    // it still plays.
    void PlaySound(const string& name) override;
    // Nothing to do each frame: false.
    bool Update(float dt) override { return false; }

    // Builds the seventeen entries in order; a table already filled is
    // cleared first.
    void Fill();
    // Destroys every entry's descriptor; count 0.
    void Clear();
    size_t Count() const { return count_; }
    const Entry& At(size_t index) const { return entries_[index]; }

private:
    GlobalSoundDesc* global_;
    size_t count_ = 0;
    std::array<Entry, kCapacity> entries_;
};

}  // namespace Game::Sound
