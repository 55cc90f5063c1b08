// The running program's folder.
#include "game/stdlib/stdlib_program_folder.h"

#include "app/app_info.h"
#include "game/stdlib/stdlib_file_utils.h"

string GetProgramFolder() { return FileUtils::ExtractFilePath(xApp::ExecutableName()); }
