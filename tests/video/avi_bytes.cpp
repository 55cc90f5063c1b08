/*
 * Builds an AVI file as one byte string from the inside out: a part's size word is taken from
 * content already finished. The numbers of the case go in unchecked, which lets a test declare a
 * wrong one.
 */
#include "tests/video/avi_bytes.h"

namespace xVideoTest {

std::string Dword(uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[size_t(i)] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

std::string Chunk(const std::string& tag, const std::string& bytes)
{
    std::string chunk = tag + Dword(uint32_t(bytes.size())) + bytes;
    if (bytes.size() % 2 != 0)
        chunk += '\0';
    return chunk;
}

std::string List(const std::string& type, const std::string& content)
{
    // The size counts the type's four bytes but not the tag or itself: 10 bytes of content give
    // 14.
    return "LIST" + Dword(uint32_t(content.size() + 4)) + type + content;
}

std::string Bytes(const eAvi& avi)
{
    // The main header: frame time, rate, padding, flags, frames, initial
    // frames, streams, buffer size, width, height and four reserved words.
    std::string record = Dword(avi.usPerFrame) + Dword(0) + Dword(0) + Dword(0) + Dword(0) + Dword(0) +
                         Dword(avi.streams) + Dword(0) + Dword(avi.width) + Dword(avi.height);
    // Ten words make 40 bytes; the reserved ones bring the record to 56, whatever avihSize
    // declares.
    record.resize(56, '\0');
    std::string body = "AVI " + List("hdrl", "avih" + Dword(avi.avihSize) + record) + avi.beforeMovi;
    std::string movi;
    for (const eChunk& chunk : avi.movi)
        movi += Chunk(chunk.tag, chunk.bytes);
    body += avi.noMovi ? movi : List("movi", movi);
    return "RIFF" + Dword(uint32_t(body.size())) + body;
}

}  // namespace xVideoTest
