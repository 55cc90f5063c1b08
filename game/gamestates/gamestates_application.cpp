#include "game/gamestates/gamestates_application.h"

namespace Game {

Application& Application::Instance()
{
    static Application application;
    return application;
}

}  // namespace Game
