#pragma once
// WAV images made by the tests.
#include <cstdint>
#include <string>

namespace xAudioTest {

inline void Put16(std::string& s, uint16_t v)
{
    s += char(v & 0xFF);
    s += char(v >> 8);
}

inline void Put32(std::string& s, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s += char((v >> (8 * i)) & 0xFF);
}

// A chunk of the given id and body.
inline std::string Chunk(const char* id, const std::string& body)
{
    std::string s(id, 4);
    Put32(s, uint32_t(body.size()));
    return s + body + (body.size() % 2 ? std::string(1, '\0') : std::string());
}

// A PCM format chunk's body.
inline std::string Format(uint16_t format, uint16_t channels, uint16_t bits)
{
    std::string s;
    Put16(s, format);
    Put16(s, channels);
    Put32(s, 22050);
    Put32(s, 22050u * channels * bits / 8);
    Put16(s, uint16_t(channels * bits / 8));
    Put16(s, bits);
    return s;
}

// A RIFF image of the chunks.
inline std::string Riff(const std::string& chunks)
{
    std::string s = "RIFF";
    Put32(s, uint32_t(4 + chunks.size()));
    return s + "WAVE" + chunks;
}

// A 16-bit mono image of the given samples.
inline std::string Wave(size_t samples)
{
    return Riff(Chunk("fmt ", Format(1, 1, 16)) + Chunk("data", std::string(samples * 2, '\x01')));
}

}  // namespace xAudioTest
