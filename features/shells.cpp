// The holders of names not built yet.
#include "features/internal/shells.h"

#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "script/error_marker.h"

namespace xFeatures {

void eExtenderShell::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.Flags() & xIo::xSdl::eReaderIterator::onItem)
        item.MarkHandled();
}

void eOrderShell::Load(xIo::xSdl::eReader& reader) { reader.SkipBlock(true); }

const xScript::eAtom* eAtomShell::Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*,
                                       void**) const
{
    xScript::SetErr(result);
    return nullptr;
}

}  // namespace xFeatures
