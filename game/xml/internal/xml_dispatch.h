#pragma once
// The readers and writers of the format codes, and the log line of a caught
// exception, shared by documents and by nodes saved as bytes.
#include <memory>

#include "game/game_api.h"

namespace StdLib {
class IStreamIn;
class IStreamOut;
} // namespace StdLib

namespace DXML {
class IReader;
class IWriter;
} // namespace DXML

namespace DXML::xInternal {

// Throws EFileIOException "Unknown DXML load format: %d!"; 2 detects.
GAME_LOCAL std::unique_ptr<IReader> MakeReader(StdLib::IStreamIn& in, int format, const char* name);
// Throws EFileIOException "Unknown DXML save format: %d!".
GAME_LOCAL std::unique_ptr<IWriter> MakeWriter(StdLib::IStreamOut& out, int format, const char* name);
// "<file>(<line>):   [DXML][<function>()] <text>" on the error log.
GAME_LOCAL void LogCaught(const char* file, int line, const char* function, const char* text);

} // namespace DXML::xInternal
