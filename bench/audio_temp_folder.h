#pragma once
// A folder of its own under the system's temporary folder for a benchmark's
// files, removed with everything in it at the end.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace xAudioBench {

struct eTempFolder {
    eTempFolder() : path(std::filesystem::temp_directory_path() / ("varn_audio_bench_" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(path);
    }
    ~eTempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    eTempFolder(const eTempFolder&) = delete;
    eTempFolder& operator=(const eTempFolder&) = delete;

    std::filesystem::path path;
};

}  // namespace xAudioBench
