#pragma once
// A prerequisite helper's stored entry: its key as a block holding the
// parameter's own block.
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"

namespace Game::Trading {

template <class Param>
bool LoadHelperEntry(xIo::xSdl::eReaderIterator& item, const char* key, Param& param)
{
    if (!item.IsKey(key))
        return false;
    param.Load(item.Reader());
    return true;
}

template <class Param>
void StoreHelperEntry(xIo::xSdl::eWriter& writer, const char* key, const Param& param)
{
    xIo::xSdl::eWriter::eBlock block(writer, key);
    param.Store(writer);
}

}  // namespace Game::Trading
