/*
 * Checks the archive encryption from the block cipher up to mounted archives. A key setter derives
 * a key for the cipher and returns a check word; the stream uses both to decide whether a file is
 * enciphered or plain, and then serves reads from any position. Only whole blocks of 16 bytes are
 * enciphered, so a file keeps its size and its last few bytes stay as they are. The file name
 * enters the key, so an archive must be enciphered under the name it is later opened by. The
 * stream tests share one key setting, held by their fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "base/cipher_rijndael.h"
#include "game/filesystem/filesystem_crypt_factory.h"
#include "game/filesystem/filesystem_crypt_keys.h"
#include "game/filesystem/filesystem_crypt_rijndael.h"
#include "game/filesystem/filesystem_crypt_stream.h"
#include "game/filesystem/filesystem_folder_mounter.h"
#include "tests/game/support/pak_archive.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/setting_guard.h"

namespace {

using namespace xIo;
using FileSystem::Crypt::Rijndael;

constexpr const char* kTestKey = kTestArchiveKey;
const uint8_t kKey[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// The same seed gives the same bytes everywhere, as the standard fixes the output of mt19937; each
// char takes the low 8 bits of one draw.
std::string RandomBytes(size_t size, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = char(generator());
    return bytes;
}

TEST(ArchiveCipher, BlocksMixAroundAes)
{
    Rijndael cipher;
    EXPECT_FALSE(cipher.HasKey());
    // AES knows keys of 16, 24 and 32 bytes. A length of 20 is refused and leaves the cipher
    // without a key.
    EXPECT_EQ(cipher.SetKey(kKey, 20), -2);
    EXPECT_FALSE(cipher.HasKey());
    ASSERT_EQ(cipher.SetKey(kKey, 16), 0);

    const std::string plain = RandomBytes(33, 1);
    std::string bytes = plain;
    // 33 bytes are two blocks and one byte over: the return value counts the 32 bytes done, and
    // the last byte is left alone.
    EXPECT_EQ(cipher.Encrypt(bytes.data(), bytes.data(), 33), 32u);
    EXPECT_EQ(bytes[32], plain[32]);
    // Each byte XORed with those before it, AES, each byte XORed with
    // those after it.
    unsigned char block[16];
    // The expected first block is worked out by hand from here on, with plain AES in the middle,
    // so that the cipher is not merely checked against itself.
    block[0] = uint8_t(plain[0]);
    for (int i = 1; i < 16; ++i)
        block[i] = block[i - 1] ^ uint8_t(plain[i]);
    xCrypt::xRijndael::eSchedule schedule;
    ASSERT_TRUE(xCrypt::xRijndael::SetupEncrypt(schedule, kKey, 16));
    xCrypt::xRijndael::Encrypt(schedule, block, block);
    // Goes downwards because block[i + 1] must already hold the XOR of everything from there to
    // the end. Byte 15 stays as AES left it, and byte 0 becomes the XOR of all 16.
    for (int i = 14; i >= 0; --i)
        block[i] ^= block[i + 1];
    EXPECT_EQ(std::string(reinterpret_cast<char*>(block), 16), bytes.substr(0, 16));

    EXPECT_EQ(cipher.Decrypt(bytes.data(), bytes.data(), 33), 32u);
    EXPECT_EQ(bytes, plain);
    // Less than one block: nothing is done, and the buffer keeps its bytes.
    EXPECT_EQ(cipher.Encrypt(bytes.data(), bytes.data(), 15), 0u);
    EXPECT_EQ(bytes, plain);
    // A null key is no error: it takes the key away.
    EXPECT_EQ(cipher.SetKey(nullptr, 16), 0);
    EXPECT_FALSE(cipher.HasKey());
}

// Long runs go through in groups where the processor allows: whatever the
// length, each block comes out as it would alone, both ways, into another
// buffer or in place.
TEST(ArchiveCipher, ManyBlocksAtOnceMatchOneAtATime)
{
    Rijndael cipher;
    ASSERT_EQ(cipher.SetKey(kKey, 16), 0);
    // 512 bytes are 32 whole blocks; 1209 bytes are 75 blocks with 9 bytes left over, which must
    // not disturb the blocks before them.
    for (size_t length : {size_t(32 * 16), size_t(75 * 16 + 9)}) {
        const std::string plain = RandomBytes(length, 7);
        std::string single = plain;
        // The reference: one block a call, so no grouping can take part. Any bytes past the last
        // whole block stay plain.
        for (size_t at = 0; at + 16 <= length; at += 16)
            EXPECT_EQ(cipher.Encrypt(single.data() + at, single.data() + at, 16), 16u);
        std::string apart(length, '\0'), inPlace = plain;
        // The cipher deals only with whole blocks, so the test copies the rest itself: bytes 1200
        // to 1208 of the longer run.
        for (size_t at = length / 16 * 16; at < length; ++at)
            apart[at] = plain[at];
        EXPECT_EQ(cipher.Encrypt(plain.data(), apart.data(), uint32_t(length)), length / 16 * 16);
        cipher.Encrypt(inPlace.data(), inPlace.data(), uint32_t(length));
        EXPECT_EQ(apart, single) << length;
        EXPECT_EQ(inPlace, single) << length;

        std::string back(length, '\0');
        for (size_t at = length / 16 * 16; at < length; ++at)
            back[at] = plain[at];
        // Both directions are crossed: what was enciphered block by block is deciphered in one
        // run, and below, what was enciphered in one run is deciphered block by block.
        cipher.Decrypt(single.data(), back.data(), uint32_t(length));
        EXPECT_EQ(back, plain) << length;
        for (size_t at = 0; at + 16 <= length; at += 16)
            cipher.Decrypt(inPlace.data() + at, inPlace.data() + at, 16);
        EXPECT_EQ(inPlace, plain) << length;
    }
}

TEST(ArchiveCipher, KeysComeFromTheNameTheSizeAndTheSetting)
{
    FileSystem::Crypt::PakSetKeyCrypters pak;
    {
        // In a scope of its own, so that this setting is gone before the next one for the same
        // name is made.
        xTest::eSetting<string> none("fs_archiveKey", "");
        Rijndael cipher;
        EXPECT_EQ(pak.SetKeys("data.pak", 100, &cipher), 0);
        EXPECT_FALSE(cipher.HasKey());
    }
    xTest::eSetting<string> key("fs_archiveKey", kTestKey);
    Rijndael a, b, c;
    const uint16_t checkA = pak.SetKeys("data.pak", 100, &a);
    EXPECT_EQ(pak.SetKeys("data.pak", 100, &c), checkA);
    pak.SetKeys("other.pak", 100, &b);
    // Equal plain texts and equal sizes: only the names differ, so a difference in the result has
    // to come from the key.
    std::string bytesA(16, 'x'), bytesB(16, 'x');
    a.Encrypt(bytesA.data(), bytesA.data(), 16);
    b.Encrypt(bytesB.data(), bytesB.data(), 16);
    EXPECT_NE(bytesA, bytesB);  // the name enters the key

    FileSystem::Crypt::EncryptorSetKeyCrypters given(kKey);
    Rijndael d;
    // A given key is used as it is, so the name and size passed here do not matter and the check
    // word is that of the key itself.
    EXPECT_EQ(given.SetKeys("any", 1, &d), FileSystem::Crypt::CheckWord(kKey));
    // The check word is the XOR of the key's eight 16-bit words, low byte first. Here the low
    // bytes cancel out to 0x00 and the high ones leave 0x10, so it is 0x1000.
    EXPECT_EQ(FileSystem::Crypt::CheckWord(kKey), uint16_t(0x0201 ^ 0x0403 ^ 0x0605 ^ 0x0807 ^ 0x0A09 ^ 0x0C0B ^
                                                            0x0E0D ^ 0x100F));
    FileSystem::Crypt::DefaultSetKeyCrypters plain;
    EXPECT_EQ(plain.SetKeys("x", 1, &d), 0);
}

// The setting is a member, so it is in place before each test body starts and lasts until after it
// ends.
class ArchiveStreams : public RepositoryTest {
protected:
    xTest::eSetting<string> key_{"fs_archiveKey", kTestKey};
};

TEST_F(ArchiveStreams, AFactoryStreamDeciphersFromAnyPosition)
{
    // 1000003 bytes are 62500 blocks and 3 bytes over.
    const std::string plain = RandomBytes(1000003, 2);
    const std::string path = Write("X.PAK", EncipherAs("X.PAK", plain));
    EXPECT_EQ(ReadFileBytes(path).substr(1000000), plain.substr(1000000));  // the last 3 bytes as they are

    auto& factory = FileSystem::Crypt::StreamFactory::Instance();
    std::unique_ptr<eFileStream> stream(factory.CreateStream(path.c_str(), eModeRead | eModeRetry));
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(Rest(*stream), plain);
    // Starts that are not on a block boundary, forwards and backwards: 32767 and 32770 lie on
    // either side of 32768, and 999990 runs to the end, through 10 enciphered bytes and the 3
    // plain ones.
    for (int at : {500001, 32767, 32770, 999990, 17}) {
        stream->Seek(at, eSeekBegin);
        std::string part(13, '\0');
        stream->Read(part.data(), 13);
        EXPECT_EQ(part, plain.substr(size_t(at), 13)) << at;
    }
    // Any other extension gets no key, so no stream.
    const std::string bak = Write("x.pak.bak", "0123456789abcdefgh");
    EXPECT_EQ(factory.CreateStream(bak.c_str(), eModeRead), nullptr);
    EXPECT_EQ(factory.CreateStream((temp / "missing.pak").c_str(), eModeRead), nullptr);
    // A null stream is accepted and does nothing.
    factory.DestroyStream(nullptr);
}

TEST_F(ArchiveStreams, PlainFilesReadAsStored)
{
    // A file that begins with its key's check word, and one too short for a
    // whole block.
    FileSystem::Crypt::PakSetKeyCrypters pak;
    std::string checked = RandomBytes(100, 3);
    // No cipher is passed, as only the check word is wanted. The name and size have to be those of
    // the file written below, or the word would not match on opening.
    const uint16_t check = pak.SetKeys("plain.pak", 100, nullptr);
    // Low byte first, the order in which the check word is read from the start of the file.
    checked[0] = char(check & 0xFF);
    checked[1] = char(check >> 8);
    const std::string path = Write("plain.pak", checked);
    // 10 bytes hold no whole block, so there is nothing to decipher.
    const std::string tiny = Write("tiny.pak", "0123456789");
    auto& factory = FileSystem::Crypt::StreamFactory::Instance();
    for (const auto& [file, bytes] : {std::pair{path, checked}, std::pair{tiny, std::string("0123456789")}}) {
        std::unique_ptr<eFileStream> stream(factory.CreateStream(file.c_str(), eModeRead));
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(Rest(*stream), bytes);
    }
}

// Reads longer than the window go straight to the reader's bytes; what the
// window holds after them, and every read that follows, is as if the
// window had served. Enciphered and plain (by its check word) alike.
TEST_F(ArchiveStreams, LongReadsKeepTheWindowInStep)
{
    // 12500 blocks and 9 bytes over, so the end of the file is stored plain even when enciphered.
    constexpr int size = 200009;
    FileSystem::Crypt::PakSetKeyCrypters pak;
    std::string checked = RandomBytes(size, 5);
    const uint16_t check = pak.SetKeys("checked.pak", size, nullptr);
    checked[0] = char(check & 0xFF);
    checked[1] = char(check >> 8);
    const std::string plain = RandomBytes(size, 6);
    const std::pair<std::string, std::string> files[] = {
        {Write("long.pak", EncipherAs("long.pak", plain)), plain},
        {Write("checked.pak", checked), checked},
    };
    // Where each read starts (-1: where the last ended) and how long it is.
    const std::pair<int, int> reads[] = {
        {0, 100000},        // the first window, then straight on
        {99000, 500},       // back into the window kept
        {-1, 1000},         // past its end
        {5, 70001},         // from inside a block, ending inside one
        {-1, 40000},        // the rest of that block first
        {120000, 80009},    // up to the end, whose last 9 bytes are stored plain
        {191000, 9},        // back into the window kept
        {60000, 13},        // outside it
    };
    auto& factory = FileSystem::Crypt::StreamFactory::Instance();
    for (const auto& [path, bytes] : files) {
        std::unique_ptr<eFileStream> stream(factory.CreateStream(path.c_str(), eModeRead));
        ASSERT_NE(stream, nullptr);
        // The order matters, as each read starts with the window the last one left. The read of
        // 500 ends at 99500, so the next 1000 cross 100000; the one from 5 ends at 70006, 6 bytes
        // into a block, so the next begins with that block's other 10.
        for (const auto& [at, count] : reads) {
            if (at >= 0)
                stream->Seek(at, eSeekBegin);
            // Asked of the stream rather than computed, since a start of -1 goes on from wherever
            // the last read ended.
            const int from = stream->Position();
            std::string part(size_t(count), '\0');
            stream->Read(part.data(), count);
            // Compared inside EXPECT_TRUE so that a failure names the file and position instead of
            // printing up to 100000 bytes.
            EXPECT_TRUE(part == bytes.substr(size_t(from), size_t(count))) << path << " from " << from;
            EXPECT_EQ(stream->Position(), from + count);
        }
        // The last read covers 60000 to 60012, so 60013 bytes lie before the position.
        EXPECT_EQ(stream->Left(), size - 60013);
    }
}

TEST_F(ArchiveStreams, AWrittenStreamEnciphersWholeBlocks)
{
    // 2500 whole blocks, and more than the 32768 given to the stream, so a single Write has to go
    // past that size.
    const std::string plain = RandomBytes(40000, 4);
    FileSystem::Crypt::EncryptorSetKeyCrypters given(kKey);
    const std::string path = temp / "written.bin";
    {
        // The inner scope destroys the stream, and so finishes the file, before it is read back.
        FileSystem::Crypt::FileRijndaelStream out(path.c_str(), &given, eModeWrite | eModeCreate, 32768);
        ASSERT_TRUE(out.IsReadyToUse());
        out.Write(plain.data(), int(plain.size()));
    }
    const std::string stored = ReadFileBytes(path);
    // The same size as the plain text: neither a header nor padding is added.
    ASSERT_EQ(stored.size(), plain.size());
    EXPECT_NE(stored.substr(0, 16), plain.substr(0, 16));
    FileSystem::Crypt::FileRijndaelStream in(path.c_str(), &given, eModeRead, 32768);
    EXPECT_FALSE(in.IsPlain());
    EXPECT_EQ(Rest(in), plain);
}

TEST_F(ArchiveStreams, EnciphiredArchivesMountThroughTheFactory)
{
    const std::string big = Pattern(70000);
    const std::string zip = WriteArchive("build/plain.zip", {{"Units/Knight.set", "knight"},
                                                             {"big.bin", big},
                                                             {"stored.txt", "as it is", false}});
    // On disk in mixed case; io opens it by its lower-cased name, which
    // enters the key.
    Write("res/Packs/Data.PAK", EncipherAs("data.pak", ReadFileBytes(zip)));
    // The factory is handed over before the mount, so that the archive is opened through its
    // deciphering streams.
    xSystem::xFile::PurgeEmpty(&FileSystem::Crypt::StreamFactory::Instance());
    FileSystem::FolderMounterRes(temp / "res/").MountAll();
    // The entry was packed as Units/Knight.set and is found by its lower-cased path.
    EXPECT_EQ(Read("/packs/units/knight.set"), "knight");
    EXPECT_EQ(Read("/packs/big.bin"), big);
    EXPECT_EQ(Read("/packs/stored.txt"), "as it is");
}

TEST_F(ArchiveStreams, AGarbledArchiveIsRefusedByTheReader)
{
    const std::string zip = WriteArchive("build/plain.zip", {{"a.set", "a"}});
    Write("res/data.pak", EncipherAs("data.pak", ReadFileBytes(zip)));
    // Set only after the archive was enciphered, so the reader derives another key from the same
    // name and size. It is destroyed before the fixture's own setting, in reverse order of making.
    xTest::eSetting<string> other("fs_archiveKey", "ffeeddccbbaa99887766554433221100");
    xSystem::xFile::PurgeEmpty(&FileSystem::Crypt::StreamFactory::Instance());
    xRepository::Mount(eName<eFileNameTag>(temp / "res/"), "/", 1);
    // Bytes deciphered with the wrong key do not form an archive, so the mount adds no items and
    // raises no error.
    EXPECT_TRUE(ItemNames().empty());
}

} // namespace
