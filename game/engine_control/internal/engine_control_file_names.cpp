// The walk over the repository's file names and their records.
#include "game/engine_control/internal/engine_control_file_names.h"

#include <cstdint>

#include "game/stdlib/stdlib_stream.h"
#include "io/name.h"
#include "io/repository.h"

namespace Game::EngineControl {

void ForEachFileName(const std::function<bool(const string&)>& take)
{
    for (xIo::xRepository::eSelect select{xIo::eResourceName(""), xIo::eResourceName("")}; select.Valid();
         select.Next())
        if (!take(xIo::xRepository::File(select.Name())))
            return;
}

bool WriteFileNameRecords(StdLib::IStreamOut& out)
{
    // The records go out in large writes: the file stream itself keeps no
    // buffer.
    constexpr size_t kChunk = 1 << 16;
    string chunk;
    chunk.reserve(kChunk * 2);
    bool written = true;
    const auto flush = [&] {
        written = written && out.Write(chunk.data(), int(chunk.size())) == int(chunk.size());
        chunk.clear();
        return written;
    };
    ForEachFileName([&](const string& file) {
        const uint32_t length = uint32_t(file.size());
        const char bytes[4] = {char(length), char(length >> 8), char(length >> 16), char(length >> 24)};
        chunk.append(bytes, 4);
        chunk += file;
        return chunk.size() < kChunk || flush();
    });
    return flush();
}

}  // namespace Game::EngineControl
