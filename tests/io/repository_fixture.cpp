#include "repository_fixture.h"

#include <zip.h>

#include <filesystem>
#include <memory>

#include "io/file_stream.h"
#include "io/folders.h"

using namespace xIo;

eStream* DiskArchives::Open(const char* path, int mode)
{
    ++opened;
    auto* stream = new eFileStream();
    stream->Open(eName<eFileNameTag>(path), mode, 0x8000);
    return stream;
}

RepositoryTest::RepositoryTest()
{
    xRepository::Clear();
    xRepository::skip_exts.clear();
    xRepository::skip_folders.clear();
    ResourcePath(eName<eFileNameTag>(temp / "res/"));
    xSystem::xFile::PurgeEmpty(&archives);
}

RepositoryTest::~RepositoryTest()
{
    xRepository::Clear();
    xRepository::skip_exts.clear();
    xRepository::skip_folders.clear();
    xSystem::xFile::PurgeEmpty(nullptr);
    ResourcePath(eName<eFileNameTag>());
}

std::string RepositoryTest::Write(const std::string& relative, const std::string& bytes) const
{
    std::string path = temp / relative;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteFileBytes(path, bytes);
    return path;
}

std::string RepositoryTest::WriteArchive(const std::string& relative, const std::vector<ArchiveMember>& members) const
{
    std::string path = Write(relative, "");
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    EXPECT_NE(zip, nullptr) << path;
    for (const ArchiveMember& member : members) {
        zip_fileinfo info{};
        int method = member.deflate ? Z_DEFLATED : 0;
        int level = member.deflate ? Z_DEFAULT_COMPRESSION : 0;
        EXPECT_EQ(zipOpenNewFileInZip(zip, member.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method, level),
                  ZIP_OK);
        EXPECT_EQ(zipWriteInFileInZip(zip, member.bytes.data(), unsigned(member.bytes.size())), ZIP_OK);
        EXPECT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    EXPECT_EQ(zipClose(zip, nullptr), ZIP_OK);
    return path;
}

std::string Rest(eStream& stream)
{
    std::string bytes(size_t(std::max(stream.Left(), 0)), '\0');
    stream.Read(bytes.data(), int(bytes.size()));
    return bytes;
}

std::string RepositoryTest::Read(const eName<eResourceNameTag>& name)
{
    std::unique_ptr<eStream> stream(GetStream(name, 1, 0x8000));
    return stream ? Rest(*stream) : std::string("<no stream>");
}

std::vector<std::string> RepositoryTest::ItemNames()
{
    std::vector<std::string> names;
    for (const auto& item : xRepository::Items())
        names.push_back(item.first);
    return names;
}
