#include "rix/internal/text_buffer.h"

#include <array>

#include "base/thread_storage.h"

namespace xRix::xInternal {

string& TextBuffer(eTextBuffer which)
{
    // Made on the first conversion, freed when the library unloads.
    static eThreadStorage<std::array<string, eBufferCount>> buffers;
    return (*buffers.Get())[size_t(which)];
}

}  // namespace xRix::xInternal
