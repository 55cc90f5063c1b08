// The repository beside its peers: reading every member of an archive of
// 10,000 small members against minizip's own walk over the same archive,
// and looking resource names up against a std::unordered_map of the same
// names. The Ratio benchmarks time both sides in one loop and report
// ours / peer ("ratio" above 1 means ours is slower).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unzip.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "io/archive_factory.h"
#include "io/file_stream.h"
#include "io/repository.h"

using namespace xIo;

namespace {

// Compares the repository with minizip for reading archives and with a hash map for finding names.
// Data() builds one Fixture on first use, which writes the archive, keeps the member names and
// hands its stream factory to xFile. The archive and look-up functions reach that fixture through
// Data(), then clear and remount the repository's global state, so each benchmark starts from its
// own mount. Ratio runs both sides in turn inside one timed loop and keeps a separate clock for
// each.
constexpr int MemberCount = 10000;

class DiskArchives : public ICryptoStreamFactory {
public:
    // Returns a stream made with new that this class does not keep, so deleting it falls to the
    // caller.
    eFileStream* CreateStream(const char* path, int mode) override
    {
        auto* stream = new eFileStream();
        stream->Open(eName<eFileNameTag>(path), mode, 0x8000);
        return stream;
    }
};

// A generated archive in a temporary folder, removed at exit.
class Fixture {
public:
    Fixture()
    {
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable string
        // of its own.
        std::string pattern = (std::filesystem::temp_directory_path() / "io_bench_XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        archive_ = folder_ + "/members.pak";
        zipFile zip = zipOpen(archive_.c_str(), APPEND_STATUS_CREATE);
        for (int i = 0; i < MemberCount; ++i) {
            // Spreads the members over 50 folders of 200 each. Member 9 is set/group9/item9.set.
            std::string name = "set/group" + std::to_string(i % 50) + "/item" + std::to_string(i) + ".set";
            std::string body;
            // Gives 4 to 11 short lines. Member 9 has five, from "value0 = 279" to "value4 = 283".
            // The longest body stays far below the 4096-byte buffers of the readers, which rely on
            // that when they read a member in one call.
            for (int line = 0; line < 4 + i % 8; ++line)
                body += "value" + std::to_string(line) + " = " + std::to_string(i * 31 + line) + "\n";
            zip_fileinfo info{};
            zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION);
            zipWriteInFileInZip(zip, body.data(), unsigned(body.size()));
            zipCloseFileInZip(zip);
            // The archive stores names without a leading slash, but it is mounted at "/", so
            // look-ups need the slash in front.
            names_.push_back("/" + name);
        }
        zipClose(zip, nullptr);
        // Hands over a pointer to a member of this object, so the fixture must stay where it is
        // for as long as the pointer is in use.
        xSystem::xFile::PurgeEmpty(&factory_);
    }
    // The repository, made after the fixture, is gone by now with the
    // archives it held open.
    ~Fixture()
    {
        // Withdraws the factory pointer while factory_ still exists; members are destroyed only
        // after this body ends.
        xSystem::xFile::PurgeEmpty(nullptr);
        // The overload with an error code does not report failure by throwing, as an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // A copy would delete the same folder a second time.
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    const std::string& Archive() const { return archive_; }
    const std::vector<std::string>& Names() const { return names_; }

private:
    std::string folder_;
    std::string archive_;
    std::vector<std::string> names_;
    DiskArchives factory_;
};

Fixture& Data()
{
    // Built on the first call and destroyed at normal program exit, so the benchmarks share one
    // archive.
    static Fixture fixture;
    return fixture;
}

// Mounts the archive and reads every member through the repository.
int64_t OurArchiveRead()
{
    Fixture& data = Data();
    // Clearing and mounting are part of the measured work, to match the peer, which opens the
    // archive anew in each call.
    xRepository::Clear();
    xRepository::MountZip(eName<eFileNameTag>(data.Archive()), "/", 0);
    std::vector<char> buffer(4096);
    int64_t bytes = 0;
    for (const auto& item : xRepository::Items()) {
        std::unique_ptr<eStream> stream(GetStream(item.first, 1, 0x8000));
        // The size has to be taken before reading, since Left() counts what remains.
        int n = stream->Left();
        stream->Read(buffer.data(), n);
        bytes += n;
    }
    benchmark::DoNotOptimize(buffer.data());
    return bytes;
}

// minizip's own loop over the same archive.
int64_t PeerArchiveRead()
{
    unzFile zip = unzOpen(Data().Archive().c_str());
    std::vector<char> buffer(4096);
    int64_t bytes = 0;
    for (int result = unzGoToFirstFile(zip); result == UNZ_OK; result = unzGoToNextFile(zip)) {
        unzOpenCurrentFile(zip);
        int n;
        // A positive result is a number of bytes, zero is the end of the member and a negative one
        // is an error, so the loop stops on either of the last two.
        while ((n = unzReadCurrentFile(zip, buffer.data(), unsigned(buffer.size()))) > 0)
            bytes += n;
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    benchmark::DoNotOptimize(buffer.data());
    return bytes;
}

// Bytes per iteration, and "ratio" of ours to peer when both run.
template <class Ours, class Peer>
void Ratio(benchmark::State& state, Ours ours, Peer peer)
{
    using clock = std::chrono::steady_clock;
    // Both totals run over all iterations, so the ratio weighs each round by its real length. With
    // 30 ms for ours and 20 ms for the peer the ratio is 1.5.
    clock::duration ourTime{}, peerTime{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        benchmark::DoNotOptimize(ours());
        const auto t1 = clock::now();
        benchmark::DoNotOptimize(peer());
        peerTime += clock::now() - t1;
        // Added after the peer's clock has been read, so this bookkeeping falls into neither
        // total.
        ourTime += t1 - t0;
    }
    state.counters["ours_ms"] = std::chrono::duration<double, std::milli>(ourTime).count() / double(state.iterations());
    state.counters["peer_ms"] = std::chrono::duration<double, std::milli>(peerTime).count() / double(state.iterations());
    state.counters["ratio"] = std::chrono::duration<double>(ourTime).count() /
                              std::chrono::duration<double>(peerTime).count();
}

void BM_Archive_Ours(benchmark::State& state)
{
    Data();  // the archive is made before the timing starts
    for (auto _ : state)
        benchmark::DoNotOptimize(OurArchiveRead());
    state.SetItemsProcessed(state.iterations() * MemberCount);
}

void BM_Archive_Peer(benchmark::State& state)
{
    Data();
    for (auto _ : state)
        benchmark::DoNotOptimize(PeerArchiveRead());
    state.SetItemsProcessed(state.iterations() * MemberCount);
}

void BM_Archive_Ratio(benchmark::State& state)
{
    // The benchmark's own time covers both functions together; the counters hold the figures for
    // each side.
    Ratio(state, OurArchiveRead, PeerArchiveRead);
}

// Reading every member of an archive mounted once.
void BM_Archive_MountedRead(benchmark::State& state)
{
    xRepository::Clear();
    xRepository::MountZip(eName<eFileNameTag>(Data().Archive()), "/", 0);
    // The names are converted before the loop, so the timing covers opening and reading but
    // neither mounting nor building names.
    std::vector<eName<eResourceNameTag>> names(Data().Names().begin(), Data().Names().end());
    std::vector<char> buffer(4096);
    for (auto _ : state) {
        for (const auto& name : names) {
            std::unique_ptr<eStream> stream(GetStream(name, 1, 0x8000));
            stream->Read(buffer.data(), stream->Left());
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * MemberCount);
}

// Look-ups of every name: Exist resolves and searches the ordered map.
struct eLookups {
    eLookups()
    {
        xRepository::Clear();
        xRepository::MountZip(eName<eFileNameTag>(Data().Archive()), "/", 0);
        for (const std::string& name : Data().Names()) {
            names.emplace_back(name);
            // The value is a running index from 0 to 9999, because size() is taken before the
            // insertion. The look-ups test only whether the key is there.
            peer.emplace(name, int(peer.size()));
        }
    }
    int Ours() const
    {
        int found = 0;
        for (const auto& name : names)
            found += xRepository::Exist(name);
        return found;
    }
    int OursMap() const
    {
        int found = 0;
        const xRepository::eItems& items = xRepository::Items();
        for (const auto& name : names)
            found += items.find(name) != items.end();
        return found;
    }
    int Peer() const
    {
        int found = 0;
        for (const auto& name : names)
            found += peer.find(name) != peer.end();
        return found;
    }

    std::vector<eName<eResourceNameTag>> names;
    std::unordered_map<std::string, int> peer;
};

void BM_Lookup_Ratio(benchmark::State& state)
{
    // Mounting and filling both containers happens here, before Ratio starts its loop.
    eLookups lookups;
    Ratio(state, [&] { return lookups.Ours(); }, [&] { return lookups.Peer(); });
    state.SetItemsProcessed(state.iterations() * MemberCount);
}

void BM_LookupMap_Ratio(benchmark::State& state)
{
    eLookups lookups;
    Ratio(state, [&] { return lookups.OursMap(); }, [&] { return lookups.Peer(); });
    state.SetItemsProcessed(state.iterations() * MemberCount);
}

}  // namespace

BENCHMARK(BM_Archive_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Archive_Peer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Archive_Ratio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Archive_MountedRead)->Unit(benchmark::kMillisecond);
// One pass over the names is reported in microseconds, a pass over the archive in milliseconds.
BENCHMARK(BM_Lookup_Ratio)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LookupMap_Ratio)->Unit(benchmark::kMicrosecond);
