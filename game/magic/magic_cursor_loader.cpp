// The magic cursor's image, read once the scene's resources are ready.
#include "game/magic/magic_cursor_loader.h"

#include <memory>

#include "game/guikit/binding/guikit_vh_file_stream_provider.h"
#include "game/magic/magic_cursor.h"
#include "game/stdlib/stdlib_dds_loader.h"
#include "game/stdlib/stdlib_raw_bitmap.h"
#include "game/stdlib/stdlib_stream.h"
#include "scene/scene/scene_events.h"

namespace Game::Magic {

VhCursorLoader::VhCursorLoader() = default;

VhCursorLoader::~VhCursorLoader() { MagicCursor::Instance().digitImage.reset(); }

void VhCursorLoader::Init() { SetHandler(xScene::EVENT_INIT_PREPARED); }

void VhCursorLoader::HandleEvent(eEvent& event)
{
    if (!(event == xScene::EVENT_INIT_PREPARED))
        return;
    std::unique_ptr<StdLib::RAWBitmap>& image = MagicCursor::Instance().digitImage;
    // A failed load leaves the empty image: no second attempt.
    if (image)
        return;
    image = std::make_unique<StdLib::RAWBitmap>();
    const std::unique_ptr<StdLib::IStreamIn> file(Vh_FileStreamProvider::Instance().Open(kImage));
    if (!file || !file->IsOpen())
        return;
    StdLib::DDSLoader dds;
    if (!image->Load(*file, &dds))
        image->Clear();
}

}  // namespace Game::Magic
