/*
 * Registers the detector for the scene's progress-start event on construction and unregisters it
 * on destruction, tying the registration to its lifetime.
 */
#include "game/gui/gui_default_scene_io_detector.h"

#include "scene/scene/scene_events.h"

namespace Game::Ui {

eDefaultSceneIODetector::eDefaultSceneIODetector()
{
    SetHandler(xScene::EVENT_PROGRESS_START);
}

eDefaultSceneIODetector::~eDefaultSceneIODetector()
{
    SetHandler(xScene::EVENT_PROGRESS_START, false);
}

void eDefaultSceneIODetector::HandleEvent(eEvent& event)
{
    (void)event;
}

} // namespace Game::Ui
