#pragma once
// The repository's file names as the file-system dump and the pool test
// walk them: the disk file of every resource selected over the root, in
// name order.
//
//     Game::EngineControl::ForEachFileName([](const string& file) { ...; return true; });
#include <functional>

#include "base/string.h"

namespace StdLib {
class IStreamOut;
}

namespace Game::EngineControl {

// Hands each file name to take until it answers false.
void ForEachFileName(const std::function<bool(const string&)>& take);
// Per file name its length (32-bit little-endian) and its characters, no
// zero; no header, no count. False when a write fell short.
bool WriteFileNameRecords(StdLib::IStreamOut& out);

}  // namespace Game::EngineControl
