#pragma once
// What the fuzz targets of readers that open resources share: a file of
// this process that holds each input in turn, mounted once under a resource
// name, so that the reader finds the input as it finds the game's files.
//
//     static xFuzz::eInputFile file("/set/colliders.set");
//     file.Write(data, size);       // then read "/set/colliders.set"
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "io/repository.h"

namespace xFuzz {

class eInputFile {
public:
    // Mounted as the resource, empty until the first Write.
    explicit eInputFile(const char* resource)
        : path_(std::filesystem::temp_directory_path() /
                ("varn_fuzz_" + std::to_string(getpid()) + "_" + std::filesystem::path(resource).filename().string())),
          resource_(resource)
    {
        Write(nullptr, 0);
        xIo::xRepository::Mount(xIo::eFileName(path_.string()), resource_, 0);
    }
    // Mounts the file again, for readers that take the size the repository
    // noted when it mounted the file.
    void Remount() const
    {
        xIo::xRepository::Unmount(resource_);
        xIo::xRepository::Mount(xIo::eFileName(path_.string()), resource_, 0);
    }
    ~eInputFile() { std::filesystem::remove(path_); }
    eInputFile(const eInputFile&) = delete;
    eInputFile& operator=(const eInputFile&) = delete;

    void Write(const uint8_t* data, size_t size) const
    {
        std::ofstream(path_, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }

private:
    std::filesystem::path path_;
    xIo::eResourceName resource_;
};

}  // namespace xFuzz
