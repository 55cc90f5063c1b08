#pragma once
// A fixed block of characters that texts are copied into one after another,
// each with its terminating zero, as the file-name pool test fills it.
//
//     Game::EngineControl::CharPool pool;
//     const auto name = pool.Add("/gamedata/a.xml");   // {pointer into the pool, 15}
//     if (!name) return;                               // "Overflow: needed=... max=..." reported
#include <cstdint>
#include <memory>
#include <optional>

namespace StdLib {
class IStreamOut;
}

namespace Game::EngineControl {

class CharPool {
public:
    static constexpr uint32_t kCapacity = 4194304;

    struct View {
        const char* text;
        uint32_t length;
    };

    // Used count 0, every character zero.
    CharPool();

    // The copy of the text: {null, 0} for null or "", changing nothing;
    // otherwise the text and a zero are appended and the used count grows
    // by length + 1. Past the capacity nothing is appended and nullopt comes
    // back after the report "Overflow: needed=%d max=%d".
    std::optional<View> Add(const char* text);
    uint32_t Used() const { return used_; }
    // The block as it is stored: the used count (4 bytes, little-endian),
    // then all kCapacity characters; false when a write fell short.
    bool Write(StdLib::IStreamOut& out) const;

private:
    uint32_t used_ = 0;
    std::unique_ptr<char[]> chars_;
};

}  // namespace Game::EngineControl
