#pragma once
// The standard controls' classes, registered with the application from
// one table in order.
//
//     GUI::RegisterControlClasses(GUI::GetApplication());   // "PANEL" ...
//     GUI::GetApplication().InitComponentFabric();
#include "game/game_api.h"

namespace GUI {

class Application;

// Registers every standard control class that is not registered yet.
GAME_API void RegisterControlClasses(Application& application);

}  // namespace GUI
