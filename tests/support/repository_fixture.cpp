/*
 * Gives each repository test a clean start and end by resetting the process-wide repository, its
 * skip lists and the resource path in both constructor and destructor. Files and zip archives are
 * written under the test's own folder and read back through the resource streams. The free
 * functions find and overwrite fields in an archive's bytes, so that a test can alter a valid one.
 */
#include "tests/support/repository_fixture.h"

#include <zip.h>

#include <filesystem>
#include <memory>

#include "base/set.h"
#include "io/file_stream.h"
#include "io/folders.h"

using namespace xIo;

eFileStream* DiskArchives::CreateStream(const char* path, int mode)
{
    // Counted before the open, so an attempt that fails counts too.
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
    // The factory is a member and still exists here; it is destroyed only after this body ends.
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
    // An empty file first, because this makes the folders, which zipOpen does not.
    std::string path = Write(relative, "");
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    EXPECT_NE(zip, nullptr) << path;
    for (const ArchiveMember& member : members) {
        zip_fileinfo info{};
        // Method 0 stores the bytes uncompressed.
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
    // A negative Left counts as nothing to read.
    std::string bytes(size_t(std::max(stream.Left(), 0)), '\0');
    stream.Read(bytes.data(), int(bytes.size()));
    return bytes;
}

std::string RepositoryTest::Read(const eName<eResourceNameTag>& name)
{
    std::unique_ptr<eStream> stream(GetStream(name, 1, 0x8000));
    // The marker tells a missing resource from an empty one, which gives "".
    return stream ? Rest(*stream) : std::string("<no stream>");
}

std::vector<std::string> RepositoryTest::ItemNames()
{
    std::vector<std::string> names;
    for (const auto& item : xRepository::Items())
        names.push_back(item.first);
    return names;
}

std::string Pattern(size_t size)
{
    std::string bytes(size, '\0');
    // The i / 13 term shifts the sequence, so it does not repeat every 26 bytes: byte 0 is 'a',
    // byte 26 is 'c'.
    for (size_t i = 0; i < size; ++i)
        bytes[i] = char('a' + (i * 7 + i / 13) % 26);
    return bytes;
}

static uint32_t Get(const std::string& bytes, size_t at, int count)
{
    uint32_t value = 0;
    // Little-endian, from the highest byte down: 0x34 0x12 gives 0x1234. The uint8_t cast keeps
    // bytes above 0x7F from extending their sign.
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | uint8_t(bytes[at + size_t(i)]);
    return value;
}

size_t EndRecord(const std::string& bytes)
{
    // The end record is 22 bytes when no comment follows it.
    return bytes.size() - 22;
}

size_t FirstEntry(const std::string& bytes)
{
    // Offset 16 of the end record holds where the central directory starts.
    return Get(bytes, EndRecord(bytes) + 16, 4);
}

std::vector<size_t> Entries(const std::string& bytes)
{
    std::vector<size_t> entries;
    size_t at = FirstEntry(bytes);
    for (uint32_t n = Get(bytes, EndRecord(bytes) + 10, 2); n > 0; --n) {
        entries.push_back(at);
        // A 46-byte header, then name, extra field and comment, whose lengths are at 28, 30 and
        // 32; a 5-letter name alone makes 51 bytes.
        at += 46 + Get(bytes, at + 28, 2) + Get(bytes, at + 30, 2) + Get(bytes, at + 32, 2);
    }
    return entries;
}

void Put32(std::string& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + size_t(i)] = char(value >> (8 * i));
}

IntSetting::IntSetting(const char* name, int value)
{
    auto* set = static_cast<xSet::eSet<int>*>(xSet::Search(name, &typeid(int)));
    // Points at the live value, so the name must be that of an existing integer setting, which
    // must outlive this object.
    value_ = &set->Value();
    saved_ = *value_;
    *value_ = value;
}

// Nested guards of one setting must end in reverse order to bring back the first value.
IntSetting::~IntSetting()
{
    *value_ = saved_;
}
