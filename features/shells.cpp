// The holders of names not built yet.
#include "features/internal/shells.h"

#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"

namespace xFeatures {

void eExtenderShell::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.Flags() & xIo::xSdl::eReaderIterator::onItem)
        item.MarkHandled();
}

void eOrderShell::Load(xIo::xSdl::eReader& reader) { reader.SkipBlock(true); }

}  // namespace xFeatures
