// The console's repository commands: the scan of a folder, the log of the
// mounted items, the file-name dump and the file-name pool test.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>

#include "base/console.h"
#include "game/engine_control/internal/engine_control_char_pool.h"
#include "game/engine_control/internal/engine_control_commands.h"
#include "game/engine_control/internal/engine_control_console_path.h"
#include "game/engine_control/internal/engine_control_file_names.h"
#include "game/engine_control/internal/engine_control_where.h"
#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_stream_file.h"
#include "io/name.h"
#include "io/repository.h"

namespace Game::EngineControl {
namespace {

constexpr const char* kFileSystemFile = "file_system.txt";
constexpr const char* kPoolFile = "file_system_dump.txt";

// The log line prefix of the repository dump.
std::ostream& RepositoryLine(std::ostream& stream)
{
    // The file and line come from a shared constant and not from the place of the call, so all
    // lines of the dump carry the same prefix. The stream is returned so that the caller can go on
    // writing the same line.
    return stream << kEngineCommandsWhere.file << "(" << kEngineCommandsWhere.line << "):   [Repository][Evaluate()] ";
}

}  // namespace

void ScanRepository(const string& folder)
{
    // Names are printed as the selection moves on, so an exception part way leaves the earlier
    // names on the console, followed by the error's text. It is caught here and does not reach the
    // console's caller.
    try {
        for (xIo::xRepository::eSelect select{xIo::eResourceName(folder), xIo::eResourceName("")}; select.Valid();
             select.Next())
            xConsole::eWriter(0) << select.Name() << xConsole::endl;
    } catch (const std::exception& error) {
        xConsole::eWriter(0) << error.what() << xConsole::endl;
    }
}

void DumpRepository()
{
    try {
        // A reference to the repository's own items, not a copy, so the total and the lines below
        // come from the same container.
        const xIo::xRepository::eItems& items = xIo::xRepository::Items();
        RepositoryLine(StdLib::LogManager::StdLog()) << "Total " << items.size() << " items:" << std::endl;
        for (const auto& [name, storage] : items)
            RepositoryLine(StdLib::LogManager::StdLog()) << "\t" << name << std::endl;
    } catch (const std::exception& error) {
        // An error gets the same prefix as the dump but goes to the error stream; lines already
        // logged remain.
        RepositoryLine(StdLib::LogManager::StdErr()) << error.what() << std::endl;
    }
}

void DumpFileSystem()
{
    // The path is settled first: without one, or if the file does not open, the file names are not
    // walked at all.
    const std::optional<string> path = ConsoleOutputPath(kFileSystemFile);
    if (!path)
        return;
    StdLib::FileStreamOut out;
    if (!out.Open(path->c_str()))
        return;
    WriteFileNameRecords(out);
    out.Close();
}

void TestCharPool()
{
    xConsole::eWriter(0) << "Creating char pool to " << CharPool::kCapacity << " chars" << xConsole::endl;
    // Owned by a unique_ptr, so the pool is freed on the early return below as well as at the end.
    auto pool = std::make_unique<CharPool>();
    bool whole = true;
    // The assignment is also the lambda's answer: Add gives an empty optional for a name it cannot
    // take, which makes whole false and hands that false to ForEachFileName.
    ForEachFileName([&](const string& name) { return whole = pool->Add(name.c_str()).has_value(); });
    // An overflow was reported: nothing is written.
    if (!whole)
        return;
    xConsole::eWriter(0) << "Writting pool to file " << kPoolFile << xConsole::endl;
    const std::optional<string> path = ConsoleOutputPath(kPoolFile);
    StdLib::FileStreamOut out;
    // The steps run from left to right and stop at the first that fails, so path is dereferenced
    // only when there is one, and the OK line appears only after Commit has succeeded. A missing
    // path, a failed open, a failed write and a failed commit all end in the one error line.
    if (path && out.Open(path->c_str()) && pool->Write(out) && out.Commit())
        xConsole::eWriter(0) << "Writting OK!!" << xConsole::endl;
    else
        xConsole::eWriter(0) << "Error creating file " << kPoolFile << xConsole::endl;
}

}  // namespace Game::EngineControl
