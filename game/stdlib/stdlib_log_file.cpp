#include "game/stdlib/stdlib_log_file.h"

#include <filesystem>

#include "game/stdlib/internal/c_locale.h"
#include "game/stdlib/internal/log_ticks.h"
#include "game/stdlib/stdlib_file_utils.h"
#include "platform/file_system.h"

namespace StdLib::LogManager {

bool IsAbsoluteLogName(const char* name)
{
    if (!name || !name[0])
        return false;
    if (name[0] == '/')
        return true;
    if (name[0] == '\\' && name[1] == '\\')
        return true;
    return name[0] >= 'A' && name[0] <= 'z' && name[1] == ':';
}

FileOutput::FileOutput(const char* name, uint8_t flags) : flags_(flags)
{
    const string given = name ? name : "";
    fullName_ = (flags & LOG_RELATIVE) ? string(FileUtils::GetExecutableFolder() + "\\" + given) : given;
    for (char& c : fullName_)
        if (c == '\\')
            c = '/';
    // The engine lower-cases the names it builds (the profile folder's
    // among them): the folders that exist are found whatever their case.
    fullName_ = xPlatform::ResolvePath(fullName_);

    // Failures of the folders and of the rotation leave it to the open.
    std::error_code error;
    const string folder = FileUtils::ExtractFilePath(fullName_);
    if (!folder.empty())
        std::filesystem::create_directories(folder.c_str(), error);
    if (std::filesystem::is_regular_file(fullName_.c_str(), error)) {
        const string old = fullName_ + ".old";
        std::filesystem::remove(old.c_str(), error);
        std::filesystem::rename(fullName_.c_str(), old.c_str(), error);
    }
    if (!fullName_.empty())
        file_ = std::fopen(fullName_.c_str(), "wb");
}

FileOutput::~FileOutput()
{
    if (file_)
        std::fclose(file_);
}

void FileOutput::Write(const char* line)
{
    if (!file_ || !line)
        return;
    if (flags_ & LOG_TIMESTAMP) {
        const uint32_t elapsed = Internal::TickCount() - Internal::StartTicks();
        const float seconds = static_cast<float>(elapsed) * 0.001f;
        char stamp[31];
        Internal::FormatC(stamp, sizeof stamp, "%.4f: ", static_cast<double>(seconds));
        std::fputs(stamp, file_);
    }
    std::fputs(line, file_);
    if (flags_ & LOG_FLUSH)
        std::fflush(file_);
}

void FileOutput::Flush()
{
    if (file_)
        std::fflush(file_);
}

} // namespace StdLib::LogManager
