// The sound manager's quant: audibility refreshed a few times a second,
// ended sounds freed, and the pool's voices given to the started
// positional sounds that are most audible, by channel budgets.
#include <algorithm>
#include <cmath>

#include "audio/audibility.h"
#include "audio/internal/audio_settings.h"
#include "audio/internal/voice_candidate.h"
#include "audio/sound_manager.h"
#include "audio/sound_update_freq.h"
#include "loombase/quant.h"

namespace xAudio::xSound {

namespace {

// Smaller ranks go first, so these two lie far above any progress, which is a fraction of the
// file: sounds under way come first, then those not started, then those past snd_keepTime.
constexpr float notStartedRank = 5e37f;
constexpr float lastRank = 1e38f;

// 1 within the minimum distance, halved with every minimum distance
// beyond; 0 for a minimum distance of 0 or less.
float Attenuation(float distance, float minDistance)
{
    if (distance < minDistance)
        return 1;
    if (!(minDistance > 0))
        return 0;
    // For a minimum distance of 10, a distance of 9.9 gives 1, 10 gives 0.5 and 20 gives 0.25.
    return 1.f / std::exp2(distance / minDistance);
}

// The milliseconds a voice has played, 0 without one.
int MixingMs(eProvider& provider, eProvider::eSampleHandle sample)
{
    if (sample == 0)
        return 0;
    const float ms = provider.SampleTime(sample) * 1000;
    // The cap keeps the conversion within the range of int; a negative time counts as 0.
    return ms > 0 ? static_cast<int>(std::min(ms, 1e9f)) : 0;
}

}  // namespace

void eManager::Quant()
{
    eProvider& provider = Provider();
    if (GetAudibilityHandler() && eQuantImpl::current >= nextRefresh_) {
        for (size_t i = samples_.size(); i-- > 0;) {
            eSample& s = samples_[i];
            if (s.Started() && s.playing && !s.ambient)
                SetSampleVolume(s, s.requestedVolume);
        }
        // A frequency of 4 refreshes every 250 ms. The lower bound of 1 keeps the division from
        // meeting a zero.
        nextRefresh_ = eQuantImpl::current + uint32_t(1000 / std::max(1, g_soundUpdateFreq));
    }
    // While paused or disabled, the loop below still frees ended sounds, but no voices are handed
    // out.
    const bool stopAll = snd_disable || paused_;

    std::vector<eVoiceCandidate>& candidates = VoiceCandidates();
    candidates.clear();
    for (size_t i = samples_.size(); i-- > 0;) {
        eSample& s = samples_[i];
        if (!s.Allocated())
            continue;
        // This comes before the test for freeing, so a one-shot whose voice has ended is freed in
        // the same pass. Pending, paused and looped started sounds are kept even when silent.
        if (s.Started() && s.playing && (s.sample == 0 || !provider.IsSamplePlaying(s.sample)))
            s.playing = false;
        if ((!s.Started() || !s.playing) && !s.Pending() && !s.Paused() && !(s.Started() && s.Looped())) {
            Free(s);
            continue;
        }
        if (stopAll || !s.Started() || s.ambient || !s.entry)
            continue;
        const eFolderInfo& info = *s.Info();
        eVoiceCandidate c;
        c.handle = s.handle;
        c.distance = (s.position - listener_.position).Norm();
        c.attenuation = Attenuation(c.distance, info.minDistance);
        const uint32_t offset = s.sample ? provider.SampleOffset(s.sample) : 0;
        const uint32_t length = s.file ? provider.SoundDataLength(s.file->data) : 0;
        const float progress = offset && length ? float(offset) / float(length) : 0.f;
        c.priority = info.priority;
        c.looped = s.Looped();
        // The rank decides between one-shots of equal attenuation and priority. For looped sounds
        // the order goes by handle serial instead.
        if (c.looped)
            c.rank = progress;
        else if (std::fabs(progress) < 1e-5f)
            c.rank = notStartedRank;
        else if (progress > snd_cutoffPart) {
            c.rank = progress;
            // Near its end a sound yields to equally audible ones of positive priority.
            c.priority = 0;
        } else if (float(MixingMs(provider, s.sample)) > snd_keepTime)
            c.rank = lastRank;
        else
            c.rank = progress;
        // Candidates may share an entry. Resetting it repeatedly is harmless, since AssignVoices
        // starts counting only after this loop.
        s.entry->instances = 0;
        candidates.push_back(c);
    }
    if (stopAll)
        return;
    AssignVoices();
    candidates.clear();
}

// Goes through the candidates best first, and each accepted one uses up budget, including those
// already playing. A sound that plays now can thus lose its voice to a better one.
void eManager::AssignVoices()
{
    eProvider& provider = Provider();
    std::vector<eVoiceCandidate>& candidates = VoiceCandidates();
    OrderVoiceCandidates(candidates);
    for (eChannel& channel : channels_) {
        // With 17 buffers, a share of 0.25 gives 4.25, rounded to 4; a share of 0.03 is raised to
        // 1. The channel's limit caps both.
        const float voices = std::min(float(channel.limit), std::max(float(eBuffer::maxBuffers) * channel.share, 1.f));
        channel.budget = static_cast<int>(voices + 0.5f);
    }
    // Sounds of no channel (the manager has none) share the whole pool.
    int unchanneled = eBuffer::maxBuffers;

    for (const eVoiceCandidate& c : candidates) {
        eSample& s = samples_[c.handle.Slot()];
        // A channel of -1 becomes a huge size_t, so this one comparison also sends it to the
        // shared budget.
        int& budget = size_t(s.channel) < channels_.size() ? channels_[size_t(s.channel)].budget : unchanneled;
        eFileEntry& entry = *s.entry;
        bool accepted = budget > 0 && entry.instances < 2;
        const int time = MixingMs(provider, s.sample);
        // Two copies of a file too close in time are not played together: at a threshold of 50,
        // copies at 1000 and 1030 ms differ by 30, and the later candidate is refused.
        for (int k = 0; accepted && k < entry.instances; ++k)
            if (std::abs(time - entry.times[k]) < snd_antiReverbThreshold)
                accepted = false;
        if (accepted) {
            entry.times[entry.instances++] = time;
            --budget;
            if (s.playing)
                continue;
            if (s.sample == 0)
                s.PrepareMixing();
            // Set even if PrepareMixing obtained no voice. The next Quant then clears it, which
            // frees a one-shot and lets a looped sound try again.
            s.playing = true;
            if (s.sample != 0) {
                if (s.positionPending)
                    provider.SetSample3DPosition(s.sample, s.position);
                s.positionPending = false;
                provider.SetSampleLoop(s.sample, s.Looped());
                provider.StartSample(s.sample);
            }
            s.state &= ~eSample::SF_PENDING;
            continue;
        }
        if (s.Pending() && s.Looped())
            continue;
        StopSample(s);
        // A refused looped sound goes back to waiting, while a one-shot loses its pending mark and
        // is freed by the next Quant.
        s.state = static_cast<uint8_t>((s.state & ~eSample::SF_PENDING) | (s.Looped() ? eSample::SF_PENDING : 0));
    }
}

}  // namespace xAudio::xSound
