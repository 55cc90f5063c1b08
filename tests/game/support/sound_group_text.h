#pragma once
// The text forms of the game's sound groups for tests: a group stored to a
// string and a group loaded from one.
//
//     std::unique_ptr<Game::Sound::SoundGroup> group;
//     LoadGroupText("{\"generic\" {desc {template \"bell\"}}}", group, &muted);
//     StoredGroupText(group.get());
#include <memory>
#include <string>

#include "game/sound/sound_group.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

inline std::string StoredGroupText(const Game::Sound::SoundGroup* group)
{
    xIo::eMemoryStream stream(256, 256);
    {
        xIo::xSdl::eWriter writer(&stream);
        Game::Sound::StoreGroup(group, writer, nullptr);
    }
    return std::string(reinterpret_cast<const char*>(stream.Buffer()), size_t(stream.Size()));
}

inline void LoadGroupText(const std::string& text, std::unique_ptr<Game::Sound::SoundGroup>& slot,
                          const uint8_t* silenced)
{
    xIo::eBufferStream stream(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    xIo::xSdl::eReader reader(&stream);
    Game::Sound::LoadGroup(reader, silenced, nullptr, slot);
}
