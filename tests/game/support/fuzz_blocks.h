#pragma once
// What the game's fuzz targets of stored blocks share: reading an input as
// a block, the text an object stores, and the round trip of the two.
//
//     if (gameFuzz::Reads(data, size, [&](xIo::xSdl::eReader& reader) { task.Load(reader); }))
//         Check(!gameFuzz::StoredText(task).empty());
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/engine_control/engine_control_registration.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "scene/scene/scene.h"
#include "tests/game/support/fuzz_checks.h"
#include "tests/support/fuzz_default_handler.h"
#include "tests/support/fuzz_input.h"
#include "tests/support/start_modules.h"

namespace gameFuzz {

// What each input begins with: the handler, quiet logs, inputs that name
// files refused (false), the game's registrations made once.
inline bool Begin(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    QuietLogs();
    if (xFuzz::NamesFiles(data, size))
        return false;
    static const bool registered = [] {
        xTest::CreateStartModules();
        Game::RegisterAll();
        return true;
    }();
    (void)registered;
    return true;
}

// A scene made once for the inputs that need one, and kept.
inline void SceneOnce()
{
    static const bool made = [] {
        (new xScene::eScene)->Create();
        return true;
    }();
    (void)made;
}

// An input cut in two at its first byte 0xFF, else in the middle: the
// length of the first part and where the second begins.
struct Parts {
    size_t first;
    size_t second;
};
inline Parts Cut(const std::vector<uint8_t>& bytes)
{
    const auto cut = std::find(bytes.begin(), bytes.end(), uint8_t(0xFF));
    if (cut == bytes.end())
        return {bytes.size() / 2, bytes.size() / 2};
    const size_t first = size_t(cut - bytes.begin());
    return {first, first + 1};
}

// Runs the read over the bytes; false when the input was refused.
template <class Read>
bool Reads(const uint8_t* data, size_t size, Read&& read)
{
    xIo::eBufferStream stream(data, size);
    try {
        xIo::xSdl::eReader reader(&stream);
        read(reader);
        return true;
    } catch (const xFuzz::eFuzzError&) {
        return false;
    }
}

// Reads the bytes as a save's load reads a block: inside the game's
// outside-data guard, where an error is reported and that read fails.
template <class Read>
bool ReadsAsSaved(const uint8_t* data, size_t size, Read&& read)
{
    constexpr xDebug::eWhere kSaveBlock{"Fuzz/SaveBlock", 0};
    return Game::OutsideData::Run(kSaveBlock, "save block", [&] {
        xIo::eBufferStream stream(data, size);
        xIo::xSdl::eReader reader(&stream);
        read(reader);
    });
}

// Runs reads once more in a child under the handler a program has when it
// installs none, as a save's load runs them: a block that breaks is
// reported and the process goes on.
template <class Reads>
void OnceAsSaved(Reads&& reads)
{
    xFuzz::OnceUnderDefaultHandler([&] { reads(); });
}

template <class Stored>
std::string StoredText(const Stored& stored)
{
    xIo::eMemoryStream stream(256, 256);
    {
        xIo::xSdl::eWriter writer(&stream);
        stored.Store(writer);
    }
    return std::string(reinterpret_cast<const char*>(stream.Buffer()), size_t(stream.Size()));
}

// Loads the block into a T; when it reads, what it stores reads back (a
// number beyond the float range may not) to the same text.
template <class T>
void RoundTrip(const uint8_t* data, size_t size)
{
    T first;
    if (!Reads(data, size, [&](xIo::xSdl::eReader& reader) { first.Load(reader); }))
        return;
    const std::string text = StoredText(first);
    T second;
    const bool read = Reads(reinterpret_cast<const uint8_t*>(text.data()), text.size(),
                            [&](xIo::xSdl::eReader& reader) { second.Load(reader); });
    if (read)
        Check(StoredText(second) == text);
}

}  // namespace gameFuzz
