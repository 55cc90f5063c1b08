// The file-name pool of the console's pool test.
#include "game/engine_control/internal/engine_control_char_pool.h"

#include <cstring>

#include <string>
#include "game/engine_control/internal/engine_control_where.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_stream.h"

namespace Game::EngineControl {

// Appends texts by treating used_ as the offset of the first free character: Add checks the room,
// copies there and moves the offset on, and Write puts it ahead of the whole block. The block is
// allocated once and never grows, so views given out earlier stay valid while it lives.
CharPool::CharPool() : chars_(new char[kCapacity]()) {}

std::optional<CharPool::View> CharPool::Add(const char* text)
{
    if (text == nullptr || *text == '\0')
        return View{nullptr, 0};
    const size_t length = std::strlen(text);
    // Summed in 64 bits so that a large length cannot wrap past the check. In an empty pool a text
    // of 15 characters needs 16, and the next one starts at offset 16.
    const uint64_t needed = uint64_t(used_) + length + 1;
    if (needed > kCapacity) {
        ReportError(kEngineCommandsWhere,
                    "Overflow: needed=" + std::to_string(needed) + " max=" + std::to_string(kCapacity));
        return std::nullopt;
    }
    char* copy = chars_.get() + used_;
    std::memcpy(copy, text, length + 1);
    used_ = uint32_t(needed);
    return View{copy, uint32_t(length)};
}

bool CharPool::Write(StdLib::IStreamOut& out) const
{
    // Split by shifts so that the byte order doesn't depend on the machine: 16 is written as 16,
    // 0, 0, 0.
    const uint8_t used[4] = {uint8_t(used_), uint8_t(used_ >> 8), uint8_t(used_ >> 16), uint8_t(used_ >> 24)};
    return out.Write(used, 4) == 4 && out.Write(chars_.get(), int(kCapacity)) == int(kCapacity);
}

}  // namespace Game::EngineControl
