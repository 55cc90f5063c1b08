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
    bool written = true;
    ForEachFileName([&](const string& file) {
        const uint32_t length = uint32_t(file.size());
        const uint8_t bytes[4] = {uint8_t(length), uint8_t(length >> 8), uint8_t(length >> 16), uint8_t(length >> 24)};
        written = out.Write(bytes, 4) == 4 && out.Write(file.data(), int(length)) == int(length);
        return written;
    });
    return written;
}

}  // namespace Game::EngineControl
