// The scene's places in its files: what the scene object forwards there.
// Until the places are read, an item of the scene's own block is passed
// over and nothing is written.
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "scene/scene/scene.h"

namespace xScene {

void eScene::StoreLocal(xIo::xSdl::eWriter&) const {}

void eScene::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    item.MarkHandled();
    item.Reader().SkipBlock(true);
}

}  // namespace xScene
