// The saved game's camera.
#include "game/sceneextenders/sceneextenders_camera_serializer.h"

#include "game/cameracontrol/cameracontrol_wasd_camera_control.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "render/context/camera.h"

namespace Game {

// Carries the view through a saved game. Store describes the live perspective camera, not the kept
// one; LoadIt only fills camera_, and the view moves when ApplyCamera is called.
void CameraSerializer::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    CameraStructure now;
    GetCameraStructure(xRender::cameraPerspective, now);
    xIo::xSdl::eWriter::eBlock block(writer, "camera");
    now.Store(writer);
}

void CameraSerializer::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (!item.IsKey("camera")) {
        SkipItem(item);
        return;
    }
    // Loaded into a local first, so camera_ changes only once the block has been read.
    CameraStructure loaded;
    loaded.Load(item.Reader());
    camera_ = loaded;
}

bool CameraSerializer::ApplyCamera() const
{
    if (!camera_)
        return false;
    // camera_ is not cleared, so a later call applies the same camera again.
    ApplyCameraStructure(xRender::cameraPerspective, *camera_);
    return true;
}

}  // namespace Game
