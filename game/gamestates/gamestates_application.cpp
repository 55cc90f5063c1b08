#include "game/gamestates/gamestates_application.h"

#include "game/ai/ai_visor_factory.h"

namespace Game {

Application::Application() = default;
Application::~Application() = default;

Application& Application::Instance()
{
    static Application application;
    return application;
}

void Application::Init()
{
    // The old factory goes first, so that only one exists at a time.
    visors_.reset();
    visors_ = std::make_unique<VisorFactory>();
    emotions_ = AI::EmotionTable();
}

}  // namespace Game
