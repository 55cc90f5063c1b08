// Fuzz target for the video module's text reading: any bytes as a file must
// be read by the line, 16-bit text and block readers with each terminator,
// every text ending inside its buffer, never past it.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "qx_theora/qx/qx_stream_posix.h"

namespace {

// The file of this run that holds each input in turn.
const std::string& InputFile()
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("varn_fuzz_" + std::to_string(getpid()) + "_stream_text")).string();
    return path;
}

// Whether buffer holds a zero among its first maxLen bytes.
bool Terminated(const char* buffer, int32_t maxLen) { return std::memchr(buffer, 0, size_t(maxLen)) != nullptr; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::ofstream(InputFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    // The buffer length comes from the input so that short buffers are tried too.
    const int32_t maxLen = 2 + (size > 0 ? data[0] % 63 : 0);
    const char terminators[] = {0, '\n', '\r', ';', size > 1 ? char(data[1]) : 'x'};
    for (char terminator : terminators) {
        for (int reader = 0; reader < 3; ++reader) {
            qx::StreamReadPosix stream(InputFile().c_str(), 1, qx::FILE_OPEN_EXISTING);
            if (!stream.isOpen())
                __builtin_trap();
            // Exactly maxLen bytes, so that a write past them is seen.
            std::unique_ptr<char[]> buffer(new char[size_t(maxLen)]);
            for (size_t calls = 0; calls <= size; ++calls) {
                bool more = false;
                if (reader == 0)
                    more = stream.readString(buffer.get(), maxLen, terminator);
                else if (reader == 1)
                    more = stream.readStringUnicode(buffer.get(), maxLen, terminator);
                else
                    more = stream.readBuffer(buffer.get(), 1, maxLen);
                if (reader < 2 && !Terminated(buffer.get(), maxLen))
                    __builtin_trap();
                if (!more)
                    break;
            }
            if (!stream.isEOF() && reader == 2)
                __builtin_trap();
        }
    }
    return 0;
}

#endif
