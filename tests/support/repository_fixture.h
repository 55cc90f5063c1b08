#pragma once
// A repository test: an empty repository over a fresh folder, an archive
// stream factory on disk files, and helpers that build fixtures.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "io/archive_factory.h"
#include "io/file_stream.h"
#include "io/repository.h"
#include "tests/support/temp_folder.h"

// Opens archives as plain disk files.
class DiskArchives : public xIo::ICryptoStreamFactory {
public:
    xIo::eFileStream* CreateStream(const char* path, int mode) override;
    int opened = 0;
};

struct ArchiveMember {
    std::string name;
    std::string bytes;
    bool deflate = true;
};

class RepositoryTest : public ::testing::Test {
protected:
    RepositoryTest();
    ~RepositoryTest() override;

    // Writes a file under the test's folder, making its folders.
    std::string Write(const std::string& relative, const std::string& bytes) const;
    // Writes a zip archive under the test's folder.
    std::string WriteArchive(const std::string& relative, const std::vector<ArchiveMember>& members) const;
    // The whole content of a resource.
    static std::string Read(const xIo::eName<xIo::eResourceNameTag>& name);
    // Every item's name in map order.
    static std::vector<std::string> ItemNames();

    TempFolder temp;
    DiskArchives archives;
};

// The content of a stream from its position to its end.
std::string Rest(xIo::eStream& stream);

// Bytes of a given size that deflate a little.
std::string Pattern(size_t size);

// Places in the bytes of a zip archive without a comment: the end record,
// and the central directory entry of each member in directory order.
size_t EndRecord(const std::string& bytes);
size_t FirstEntry(const std::string& bytes);
std::vector<size_t> Entries(const std::string& bytes);
// Overwrites a little-endian 32-bit field.
void Put32(std::string& bytes, size_t at, uint32_t value);

// Sets an integer setting for its lifetime, then gives it its value back.
class IntSetting {
public:
    IntSetting(const char* name, int value);
    ~IntSetting();
    IntSetting(const IntSetting&) = delete;
    IntSetting& operator=(const IntSetting&) = delete;

private:
    int* value_;
    int saved_;
};
