// Tones computed sample by sample in single precision, so that every run
// gives the same bytes.
#include "tools/demo_data/demo_data_tones.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tools/demo_data/internal/demo_data_bytes.h"

namespace DemoData {
namespace {

using xInternal::Put16;
using xInternal::Put32;

constexpr uint32_t kRate = 22050;
// Ten milliseconds of fade at each end.
constexpr float kFade = 0.01f;
constexpr float kTwoPi = 6.28318530718f;

// Needs at least one frequency, since the amplitude is divided by their number; MakeTones sees to
// that.
std::vector<int16_t> Tone(float seconds, const std::vector<float>& frequencies)
{
    // The fraction is dropped: 0.15 s gives 3,307 samples.
    const auto count = size_t(seconds * float(kRate));
    std::vector<int16_t> samples(count);
    // Shared among the sines, so that even when all peak together the sum stays within half of
    // full scale and fits 16 bits.
    const float amplitude = 0.5f / float(frequencies.size());
    for (size_t i = 0; i < count; ++i) {
        const float t = float(i) / float(kRate);
        float v = 0;
        for (const float f : frequencies)
            v += std::sin(kTwoPi * f * t);
        // Rises from 0 over the first 10 ms and falls again over the last 10; a tone shorter than
        // 20 ms does not reach full volume.
        const float fade = std::fmin(1.0f, std::fmin(t, seconds - t) / kFade);
        samples[i] = int16_t(std::lround(v * amplitude * fade * 32767.0f));
    }
    return samples;
}

// MPEG-1 Layer III, 32 kbit/s, 44,100 Hz, mono: a frame of 1,152 samples
// is 104 bytes; with no main data every granule decodes to silence.
constexpr uint32_t kMpegRate = 44100;
constexpr uint32_t kMpegFrameSamples = 1152;
constexpr size_t kMpegFrameBytes = 104;
constexpr unsigned char kMpegHeader[4] = {0xFF, 0xFB, 0x10, 0xC4};

bool EndsWith(const std::string& text, const char* end)
{
    const std::string tail(end);
    // The length is tested first, so the subtraction cannot wrap when the text is shorter than the
    // ending.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string SilentMpegFile(float seconds)
{
    // Rounded up to whole frames: 4 s needs 153.125, so 154 are written, 16,016 bytes.
    const auto frames = size_t(std::ceil(seconds * float(kMpegRate) / float(kMpegFrameSamples)));
    std::string out;
    out.reserve(frames * kMpegFrameBytes);
    for (size_t i = 0; i < frames; ++i) {
        out.append(reinterpret_cast<const char*>(kMpegHeader), sizeof kMpegHeader);
        out.append(kMpegFrameBytes - sizeof kMpegHeader, '\0');
    }
    return out;
}

std::string WaveFile(const std::vector<int16_t>& samples, uint32_t rate)
{
    const auto bytes = uint32_t(samples.size() * 2);
    std::string out = "RIFF";
    // Counts what follows this field: 36 more header bytes and the samples. For 3,307 samples that
    // is 6,650, in a file of 6,658 bytes.
    Put32(out, 36 + bytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, rate);
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, bytes);
    for (const int16_t s : samples)
        Put16(out, uint16_t(s));
    return out;
}

void MakeTones(const std::string& layout, const FileSink& sink)
{
    std::istringstream lines(layout);
    std::string line;
    // Blank and comment lines are counted too, so the number in an error matches the text file.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string name;
        if (!(words >> name))
            continue;
        float seconds = 0, f = 0;
        std::vector<float> frequencies;
        while (words >> f)
            frequencies.push_back(f);
        const bool mpeg = EndsWith(name, ".mp3");
        const size_t wanted = mpeg ? 1 : 2;
        // The count is tested first, so front() is not reached with an empty list. An .mp3 takes
        // exactly one number, a WAV two or more; the seconds must be above 0 and at most 30.
        if ((mpeg ? frequencies.size() != wanted : frequencies.size() < wanted) ||
            (seconds = frequencies.front()) <= 0 || seconds > 30)
            throw std::runtime_error("tones.txt(" + std::to_string(number) + "): cannot read \"" + line + "\"");
        frequencies.erase(frequencies.begin());
        sink(name, mpeg ? SilentMpegFile(seconds) : WaveFile(Tone(seconds, frequencies), kRate));
    }
}

}  // namespace DemoData
