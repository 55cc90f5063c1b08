// The current scene's collection and router: process-wide, main thread only.
#include "scene/scene/scene_current.h"

namespace xScene {
namespace xInternal {

eExtenders* currentExtenders = nullptr;

}  // namespace xInternal
namespace {

eEventRouter* currentRouter = nullptr;

}  // namespace

eEventRouter* CurrentRouter() { return currentRouter; }

void SetCurrent(eExtenders* extenders, eEventRouter* router)
{
    xInternal::currentExtenders = extenders;
    currentRouter = router;
}

}  // namespace xScene
