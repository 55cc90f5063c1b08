#pragma once
// AVI files written by the tests: a RIFF "AVI " form with its header list,
// whatever the case puts before the "movi" list, and the chunks inside it.
//
//     xVideoTest::eAvi avi;
//     avi.movi = {{"00dc", frame}, {"01wb", sound}};
//     Write("d/video/a.avi", xVideoTest::Bytes(avi));
#include <cstdint>
#include <string>
#include <vector>

namespace xVideoTest {

struct eChunk {
    std::string tag;
    std::string bytes;
};

struct eAvi {
    uint32_t usPerFrame = 40000;
    uint32_t streams = 2;
    uint32_t width = 64;
    uint32_t height = 48;
    uint32_t avihSize = 56;
    // Raw bytes between the header list and "movi".
    std::string beforeMovi;
    std::vector<eChunk> movi;
    // Leave out the "movi" list's header.
    bool noMovi = false;
};

// A little-endian 32-bit word.
std::string Dword(uint32_t value);
// A chunk: tag, size, bytes and a pad byte when the size is odd.
std::string Chunk(const std::string& tag, const std::string& bytes);
// A list: "LIST", size, type and content.
std::string List(const std::string& type, const std::string& content);
// The whole file.
std::string Bytes(const eAvi& avi);

}  // namespace xVideoTest
