#pragma once
// Sound files the OpenAL tests make themselves: sine tones as 16-bit WAV
// images, and encoded as Ogg Vorbis (libvorbisenc) and MP3 (libmp3lame).
#include <string>

namespace xAudioTest {

struct eTone {
    int rate = 44100;
    int channels = 1;
    double seconds = 1;
    double hz = 440;
    double amplitude = 0.5;
};

std::string WaveTone(const eTone& tone);
std::string OggTone(const eTone& tone);
std::string Mp3Tone(const eTone& tone);

}  // namespace xAudioTest
