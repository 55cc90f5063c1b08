#pragma once
// A stand-in for the audio back-end that keeps what a fed stream is given:
// the bytes it opened with, each feed, the start and the close. Its clock
// is the sound fed so far at 16,000 bytes a second.
#include <string>
#include <vector>

#include "audio/provider_dummy.h"

namespace xVideoTest {

class eRecordingProvider : public xAudio::eProviderDummy {
public:
    eStreamHandle OpenBufferedStream(const void* first, int count, int bufferSize, const char* type) override
    {
        opened.assign(static_cast<const char*>(first), size_t(count));
        this->bufferSize = bufferSize;
        this->type = type ? type : "";
        return give;
    }
    void CloseStream(eStreamHandle stream) override { closed.push_back(stream); }
    bool StreamBufferReady(eStreamHandle) override { return ready; }
    int FeedStream(eStreamHandle, const void* bytes, int count) override
    {
        feeds.emplace_back(static_cast<const char*>(bytes), size_t(count));
        fed += count;
        return count;
    }
    void StartStream(eStreamHandle) override { startedAfter = int(feeds.size()); }
    float StreamTime(eStreamHandle) override { return float(fed) / 16000.0f; }

    // Every byte fed, in order.
    std::string Fed() const
    {
        std::string all;
        for (const std::string& feed : feeds)
            all += feed;
        return all;
    }

    eStreamHandle give = 7;
    bool ready = true;
    std::string opened;
    int bufferSize = 0;
    std::string type;
    std::vector<std::string> feeds;
    int fed = 0;
    int startedAfter = -1;
    std::vector<eStreamHandle> closed;
};

}  // namespace xVideoTest
