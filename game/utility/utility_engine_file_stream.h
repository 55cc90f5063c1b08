#pragma once
// The game's readers read resources of the engine's repository through the
// library's input stream.
//
//     Utility::EngineFileStreamIn in("/Data/Spells.xml");   // the repository lower-cases it
//     if (in.IsOpen()) document.Load(in, DXML::LOAD_DETECT, nullptr);
//
//     Utility::EngineFileStreamInWrap wrap(stream, nullptr);  // somebody else's engine stream
#include "base/string.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_stream.h"

namespace xIo {
class eStream;
}

namespace Utility {

// An engine stream that somebody else opened and deletes.
class GAME_API EngineFileStreamInWrap : public StdLib::IStreamIn {
public:
    // A null name is the empty name.
    EngineFileStreamInWrap(xIo::eStream* stream, const char* name);
    ~EngineFileStreamInWrap() override;
    EngineFileStreamInWrap(const EngineFileStreamInWrap&) = delete;
    EngineFileStreamInWrap& operator=(const EngineFileStreamInWrap&) = delete;

    const string& GetName() const override { return name_; }
    // Forgets the engine stream.
    void Close() override;
    bool IsOpen() const override;
    // 0 when not open.
    int GetSize() const override;
    int GetPos() const override;
    // Origin 0 from the start, 1 from the position, 2 the size minus the
    // offset; any other origin counts as 0.
    void Seek(int offset, int origin) override;
    // The number of bytes by which the position advanced.
    int Read(void* buffer, int count) override;
    // Always null: the bytes are in the engine stream's window.
    const uint8_t* GetDataPtr() const override { return nullptr; }

protected:
    string name_;
    xIo::eStream* stream_ = nullptr;
};

// A resource opened through the repository; the stream is its own.
class GAME_API EngineFileStreamIn : public EngineFileStreamInWrap {
public:
    EngineFileStreamIn() : EngineFileStreamInWrap(nullptr, nullptr) {}
    explicit EngineFileStreamIn(const char* resourceName);
    ~EngineFileStreamIn() override;

    // Closes, then opens the resource for reading (a 32768-byte window);
    // a name that is not mounted leaves it closed. Whether it is open.
    bool Open(const char* resourceName);
    // Deletes the engine stream.
    void Close() override;
};

} // namespace Utility
