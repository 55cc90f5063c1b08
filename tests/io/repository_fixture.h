#pragma once
// A repository test: an empty repository over a fresh folder, an archive
// stream factory on disk files, and helpers that build fixtures.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "io/archive_factory.h"
#include "io/repository.h"
#include "temp_folder.h"

// Opens archives as plain disk files.
class DiskArchives : public xIo::ICryptoStreamFactory {
public:
    xIo::eStream* Open(const char* path, int mode) override;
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
