#pragma once
// The sound manager: every short sound of the game as a handle onto a
// sample record. Records are never removed while the manager lives; freed
// slots are reused first in, first out, each time with the next serial,
// so a stale handle is told apart from the sound now in its slot. Sound
// data is read once per file and shared; positional sounds get one of the
// pool's voices each quant by how audible they are.
//
//     eHandle h = manager.Alloc("units/horse", eManager::PLAY | eManager::LOOP, position);
//     xAudio::xSound::eSample* s = manager.Sample(h);   // null when stale
//     manager.Stop(h);                                  // freed by the next Quant
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "audio/audio_api.h"
#include "audio/sound_folder.h"
#include "audio/sound_handle.h"
#include "audio/sound_sample.h"
#include "base/event.h"
#include "geometry/vec3.h"
#include "loombase/tag.h"

namespace xIo::xSdl {
class eReaderIterator;
}

namespace xAudio::xSound {

// Where the sounds are heard from: position, face and up direction.
struct eListener {
    Vec3 position{ZERO_VALUE};
    Vec3 face{ZERO_VALUE};
    Vec3 up{ZERO_VALUE};
};

class AUDIO_API eManager : public eEventable {
public:
    // Flags of Alloc.
    enum : unsigned long {
        PLAY = 0x1,     // start at once
        LOOP = 0x2,
        AMBIENT = 0x4,  // not positional
    };

    // One "percent" line of the settings.
    struct eChannel {
        eTag tag;
        float volume = 0.5f;
        float share = 0;  // of the voice pool
        int limit = 1000;
        int budget = 0;   // voices still free in this quant
    };

    // One "loudness" line of the settings.
    struct eLoudness {
        eTag tag;
        float minDistance = 0;
        float maxDistance = 0;
        int priority = -1;
    };

    // Listens for the audio start (10016), stop (10017) and volume
    // change (10020).
    eManager();
    eManager(const eManager&) = delete;
    eManager& operator=(const eManager&) = delete;
    ~eManager() override;

    // A sound of the resource name (a folder, or a folder and a file
    // title) at the position; the handle is invalid when nothing was
    // allocated.
    eHandle Alloc(const string& name, unsigned long flags, const Vec3& position);
    // The record of a valid handle; null for an invalid or stale one.
    eSample* Sample(eHandle handle);
    // Frees the sound of a valid handle; nothing for another.
    void Free(eHandle handle);
    // Stops the sound of a valid handle and clears its wish to play, so
    // that the next Quant frees it.
    void Stop(eHandle handle);
    // Reads the sound data of a sound, or of every file of a folder, into
    // the cache.
    void Preload(const string& name);
    // Stores the listener and tells the provider.
    void Listener(const eListener& listener);
    const eListener& Listener() const { return listener_; }
    // Pausing stops every playing sound; resuming restarts the looped ones
    // from their beginning.
    void Pause(bool pause);
    bool Paused() const { return paused_; }
    // The channel's volume, and every sound of the channel with it; an
    // unknown tag changes nothing.
    void SetVolume(const eTag& channel, float volume);
    // Applies the user's volumes through SetVolume.
    void UpdateVolume();
    // The per-quant update: audibility, freeing of ended sounds, voices.
    virtual void Quant();
    void HandleEvent(eEvent& event) override;

    // One item of the settings block: "percent" or "loudness"; other
    // items are the caller's.
    void LoadLocal(xIo::xSdl::eReaderIterator& item);
    // The folder of the name, made with its ancestors on first use.
    eFolder* CreateFolder(const string& name);
    const std::vector<eChannel>& Channels() const { return channels_; }
    eChannel* Channel(const eTag& tag);
    // The loudness of the tag, else the default one, else null.
    const eLoudness* Loudness(const eTag& tag) const;
    const eLoudness* LoudnessFind(const eTag& tag) const;
    // Writes the sample table to the console.
    void Dump() const;
    // Releases every record, the cache, the folders and the settings.
    void Destroy();

    // How many records exist, free ones included.
    size_t SampleCount() const { return samples_.size(); }
    // The most records a manager makes.
    static constexpr size_t maxRecords = 0xFFFF;

protected:
    // Returns the slot of an allocated record: clears it and puts it back
    // in the queue of free slots.
    virtual void Free(eSample& sample);
    // A new description of a folder with no parent.
    virtual eFolderInfo* CreateFolderInfo() const;
    // A record for a new sound: a free slot's, or a new one; the handle
    // carries the slot and the serial, which then counts on (wrapping).
    // Invalid when maxRecords are all in use.
    eHandle AllocateSample();
    // Stops the record's sound if it plays.
    static void StopSample(eSample& sample);
    // At audio start: the voice pool, the data, the listener and volumes.
    void Init();
    // At audio stop: voices back, voice pool released, data freed.
    void Done();
    void DeallocateHandles();
    void ReloadCache(bool unload);
    void ClearCache();
    void OnListenerChanged();

private:
    // One folder whose parent (null for the root) exists.
    AUDIO_LOCAL eFolder* CreateFolder(const string& name, const eFolder* parent);
    AUDIO_LOCAL void SetSampleVolume(eSample& sample, float volume);
    AUDIO_LOCAL float ChannelVolume(int channel) const;
    AUDIO_LOCAL void AssignVoices();

    std::vector<eLoudness> loudness_;
    std::map<string, eFolder> folders_;
    std::vector<eSample> samples_;
    std::deque<uint16_t> freeSlots_;
    uint16_t serial_ = 0;
    eListener listener_;
    bool paused_ = false;
    uint32_t nextRefresh_ = 0;
    std::vector<eChannel> channels_;
    int defaultLoudness_ = -1;
    std::map<string, std::unique_ptr<eBuffer>> cache_;
};

}  // namespace xAudio::xSound
