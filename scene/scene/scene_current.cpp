// The current scene's collection and router: process-wide, main thread only.
#include "scene/scene/scene_current.h"

namespace xScene {
namespace {

eExtenders* currentExtenders = nullptr;
eEventRouter* currentRouter = nullptr;

}  // namespace

eExtenders* CurrentExtenders() { return currentExtenders; }

eEventRouter* CurrentRouter() { return currentRouter; }

void SetCurrent(eExtenders* extenders, eEventRouter* router)
{
    currentExtenders = extenders;
    currentRouter = router;
}

}  // namespace xScene
