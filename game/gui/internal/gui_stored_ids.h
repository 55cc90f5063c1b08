#pragma once
// How the interface's user actions keep entity ids: in hexadecimal, an id
// read outside 0..0xFFFF becoming none (0xFFFF).
#include <cstdint>

#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"

namespace Game::Ui::Internal {

inline void StoreEntityId(xIo::xSdl::eWriter& writer, const char* key, uint16_t id)
{
    writer[key] << xIo::xSdl::hex << int(id) << xIo::xSdl::dec;
}

inline uint16_t LoadEntityId(xIo::xSdl::eReaderIterator& item)
{
    int id = 0xFFFF;
    item >> id;
    return id >= 0 && id <= 0xFFFF ? uint16_t(id) : uint16_t(0xFFFF);
}

}  // namespace Game::Ui::Internal
