// The game program.
#include "game/engine_control/engine_control_registration.h"
#include "game/filesystem/filesystem_xml_merger.h"
#include "game/gamestates/gamestates_application.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_log.h"

int main()
{
    // Where messages go is settled before the log channels exist.
    Debug::g_DebugOutputFlags = Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG | Debug::OUTPUT_DEBUGGER;
    StdLib::LogManager::Init();
    StdLib::LogManager::StdLog() << "Varnholt started" << std::endl;
    // Before any resource is mounted.
    FileSystem::RegisterFileMergers();
    // Before anything is created by name.
    Game::RegisterAll();
    // The spawn programs every mission may name, read once.
    Game::Application::Instance().GetGlobalSpawnPrograms().Load();
    return 0;
}
