// The file cache: which storages are queued where, the thread that loads
// them, stopping it, unmounting under it, and the preload list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "base/global_module.h"
#include "io/file_cache.h"
#include "io/file_cache_storage.h"
#include "io/io_profiler.h"
#include "io/storage_zip.h"
#include "io/stream.h"
#include "platform/debug_output.h"
#include "platform/thread.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/console_capture.h"

using namespace xIo;
using namespace xIo::xRepository;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

// Records the io library's log lines and still writes them where they go
// without a logger, so that other tests of the process see the same output.
class RecordingLogger : public xIoProfiler::Logger {
public:
    void WriteLine(const char* line) override
    {
        std::lock_guard<std::mutex> guard(lock_);
        lines_.push_back(line);
        xPlatform::DebugOutput((std::string(line) + "\n").c_str());
    }
    std::vector<std::string> Lines()
    {
        std::lock_guard<std::mutex> guard(lock_);
        return lines_;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> guard(lock_);
        lines_.clear();
    }

private:
    std::mutex lock_;
    std::vector<std::string> lines_;
};

RecordingLogger& Log()
{
    static RecordingLogger logger;  // stays installed for the process
    return logger;
}

struct Status {
    int done = 0;
    int total = 0;
    bool running = false;
};

Status CacheStatus()
{
    Status status;
    CacheGetStatus(status.done, status.total, status.running);
    return status;
}

// The file counts of the "CACHED" lines, in order.
std::vector<int> CachedCounts(const std::vector<std::string>& lines)
{
    std::vector<int> counts;
    for (const std::string& line : lines) {
        int count = -1;
        if (std::sscanf(line.c_str(), "CACHED %d files", &count) == 1)
            counts.push_back(count);
    }
    return counts;
}

std::string Bytes(size_t size, char seed)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = char(seed + i % 23);
    return bytes;
}

class FileCache : public RepositoryTest {
protected:
    FileCache()
    {
        xIoProfiler::Init(Log());
        // Entries left by other tests (empty by now) are worked off.
        RunToEnd();
        Log().Clear();
    }
    ~FileCache() override
    {
        StopCacheThread();
        SetCacheThreadPriority(false);
    }

    // Runs the thread and waits for it to end by itself.
    static void RunToEnd()
    {
        RunCacheThread();
        WaitForEnd();
    }
    static void WaitForEnd()
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (CacheStatus().running && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_FALSE(CacheStatus().running) << "the cache thread did not end";
    }

    static ICachedStorage* Cached(const char* name)
    {
        auto item = Items().find(eName<eResourceNameTag>(name));
        return item == Items().end() ? nullptr : dynamic_cast<ICachedStorage*>(item->second.get());
    }
};

// Where a storage is queued: the first queue, the second, or none.
enum Queue { first, second, none };

struct QueueCase {
    const char* name;    // a disk file below the test's folder, or an archive member
    size_t size;
    bool archived;
    Queue queue;
};

TEST_F(FileCache, QueuesByKindAndSize)
{
    const QueueCase cases[] = {
        {"x/unit.def", 4096, false, first},
        {"x/unit.def", 20480, false, second},
        {"x/limit.set", 8192, false, first},
        {"x/over.set", 8193, false, second},
        {"x/Shape.MATERIAL", 100, false, first},
        {"x/sound.wav", 100, false, none},
        {"x/walk.anm", 100, false, none},
        {"sound.wav", 100, true, second},
        {"walk.anm", 30000, true, second},
        {"unit.def", 100, true, first},
        {"big.mover", 9000, true, second},
        {"x/readme.txt", 100, false, none},
        {"readme.txt", 100, true, none},
        {"profile/unit.def", 100, false, none},
        {"My Profile/unit.def", 100, false, none},
        {"varnholt-gold/unit.def", 100, false, none},
        {"Varnholt-Demo/big.def", 20480, false, none},
        {"profile/sound.wav", 100, true, none},
        {"data/varnholt/unit.def", 100, true, none},
    };
    for (const QueueCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.archived ? " in an archive" : " on disk"));
        Clear();
        Log().Clear();
        const std::string bytes = Bytes(c.size, 'a');
        const int before = CacheStatus().total;
        if (c.archived)
            MountZip(eName<eFileNameTag>(WriteArchive("case.pak", {{c.name, bytes}})), "/", 0);
        else
            Mount(eName<eFileNameTag>(Write(c.name, bytes)), "/item", 0);
        ASSERT_EQ(Items().size(), 1u);
        EXPECT_EQ(CacheStatus().total - before, c.queue == none ? 0 : 1);
        // Files on disk with a cacheable name are served from the cache.
        if (!c.archived) {
            bool cacheable = c.queue != none || std::string(c.name).find(".wav") != std::string::npos ||
                             std::string(c.name).find(".anm") != std::string::npos;
            EXPECT_EQ(Cached("/item") != nullptr, cacheable);
        }
        RunToEnd();
        std::vector<int> counts = CachedCounts(Log().Lines());
        ASSERT_EQ(counts.size(), 2u);
        EXPECT_EQ(counts[0], c.queue == first ? 1 : 0);
        EXPECT_EQ(counts[1], c.queue == second ? 1 : 0);
        EXPECT_EQ(Read(c.archived ? eName<eResourceNameTag>(std::string("/") + c.name) : "/item"), bytes);
        std::filesystem::remove_all(temp.Path() + "x");
    }
}

TEST_F(FileCache, LogsWhatEachQueueLoaded)
{
    Mount(eName<eFileNameTag>(Write("d/a.def", Bytes(1024, 'a'))), "/a.def", 0);
    Mount(eName<eFileNameTag>(Write("d/b.def", Bytes(2048, 'b'))), "/b.def", 0);
    RunToEnd();
    std::vector<std::string> lines = Log().Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], StartsWith("CACHED 2 files (3.000 Kb) in "));
    EXPECT_THAT(lines[0], ::testing::MatchesRegex("CACHED 2 files \\(3\\.000 Kb\\) in [0-9]+\\.[0-9]{4} sec"));
    EXPECT_THAT(lines[1], StartsWith("CACHED 0 files (0.000 Kb) in "));
}

TEST_F(FileCache, ThreadLoadsEverythingQueued)
{
    std::vector<ArchiveMember> members;
    for (int i = 0; i < 6; ++i)
        members.push_back({"m" + std::to_string(i) + (i % 2 ? ".wav" : ".def"), Bytes(3000 + 5000 * i, char('a' + i))});
    std::string archive = WriteArchive("data/pack.pak", members);
    Write("data/small.set", Bytes(100, 's'));
    Write("data/large.mdl", Bytes(50000, 'l'));
    Write("data/sub/empty.inc", "");
    const Status before = CacheStatus();
    Mount(eName<eFileNameTag>(temp / "data"), "/", 0);
    ASSERT_EQ(Items().size(), 9u);

    RunToEnd();
    const Status after = CacheStatus();
    EXPECT_EQ(after.total - before.total, 9);
    EXPECT_EQ(after.done - before.done, 9);
    EXPECT_FALSE(after.running);
    for (const auto& item : Items()) {
        SCOPED_TRACE(item.first);
        auto* cached = dynamic_cast<ICachedStorage*>(item.second.get());
        ASSERT_NE(cached, nullptr);
        EXPECT_TRUE(cached->IsLoaded());
    }
    // Served from memory: the disk files are gone.
    std::filesystem::remove_all(temp / "data");
    EXPECT_EQ(Read("/small.set"), Bytes(100, 's'));
    EXPECT_EQ(Read("/large.mdl"), Bytes(50000, 'l'));
    EXPECT_EQ(Read("/sub/empty.inc"), "");
    for (const ArchiveMember& member : members)
        EXPECT_EQ(Read(eName<eResourceNameTag>("/" + member.name)), member.bytes);
}

TEST_F(FileCache, StorageServesOnlyWhatItLoaded)
{
    // A file that is gone before it is loaded: no bytes, a stream that is
    // empty and not open.
    Mount(eName<eFileNameTag>(Write("d/gone.def", Bytes(500, 'g'))), "/gone.def", 0);
    std::filesystem::remove(temp / "d/gone.def");
    std::unique_ptr<eStream> gone(GetStream("/gone.def", 1, 0x8000));
    ASSERT_NE(gone, nullptr);
    EXPECT_FALSE(gone->IsOpen());
    EXPECT_EQ(gone->Size(), 0);
    EXPECT_TRUE(gone->Eos());
    EXPECT_TRUE(Cached("/gone.def")->IsLoaded());
    EXPECT_EQ(Cached("/gone.def")->Size(), 500);

    // A file that shrank after it was mounted gives what it holds now.
    Mount(eName<eFileNameTag>(Write("d/shrunk.def", Bytes(500, 's'))), "/shrunk.def", 0);
    Write("d/shrunk.def", "tiny");
    EXPECT_EQ(Read("/shrunk.def"), "tiny");

    // Loaded once: later changes on disk are not seen.
    Mount(eName<eFileNameTag>(Write("d/once.def", "first")), "/once.def", 0);
    EXPECT_EQ(Read("/once.def"), "first");
    Write("d/once.def", "later");
    EXPECT_EQ(Read("/once.def"), "first");

    // Writing goes to the disk file, and the item becomes a plain file.
    {
        std::unique_ptr<eStream> out(GetStream("/once.def", 6, 0x8000));
        out->Write("new", 3);
    }
    EXPECT_EQ(ReadFileBytes(temp / "d/once.def"), "new");
    EXPECT_EQ(Cached("/once.def"), nullptr);
    EXPECT_EQ(Read("/once.def"), "new");
}

TEST_F(FileCache, WritingIntoAServedStreamLeavesTheCacheAlone)
{
    Mount(eName<eFileNameTag>(Write("d/a.def", "cached text")), "/a.def", 0);
    MountZip(eName<eFileNameTag>(WriteArchive("d/p.pak", {{"b.def", "member text"}})), "/", 0);
    for (auto [name, bytes] : {std::pair{"/a.def", "cached text"}, std::pair{"/b.def", "member text"}}) {
        SCOPED_TRACE(name);
        Cached(name)->Load();
        ASSERT_TRUE(Cached(name)->IsLoaded());
        {
            std::unique_ptr<eStream> stream(GetStream(name, 1, 0x8000));
            stream->Write("XX", 2);
            *stream << int32_t(0x21212121);
        }
        EXPECT_EQ(Read(name), bytes);
    }
}

TEST_F(FileCache, HoldsNoMoreThanTheSettingAllows)
{
    IntSetting limit("g_fileCacheMaxBytes", 2600);
    const char* names[] = {"a.def", "b.def", "c.def"};
    const size_t sizes[] = {1000, 1500, 1000};
    for (int i = 0; i < 3; ++i)
        Mount(eName<eFileNameTag>(Write(std::string("d/") + names[i], Bytes(sizes[i], 'a'))),
              eName<eResourceNameTag>(std::string("/") + names[i]), 0);
    RunToEnd();
    // What the cache holds is served from memory; c.def did not fit and is
    // read from the disk.
    for (const char* name : names)
        Write(std::string("d/") + name, "changed");
    EXPECT_EQ(Read("/a.def"), Bytes(1000, 'a'));
    EXPECT_EQ(Read("/b.def"), Bytes(1500, 'a'));
    EXPECT_EQ(Read("/c.def"), "changed");

    // An archive member that does not fit stays unloaded; one that fits once
    // a.def is gone is held.
    MountZip(eName<eFileNameTag>(WriteArchive("p.pak", {{"m.def", Bytes(1000, 'm')}})), "/", 0);
    Cached("/m.def")->Load();
    EXPECT_FALSE(Cached("/m.def")->IsLoaded());
    Unmount("/a.def");
    Cached("/m.def")->Load();
    EXPECT_TRUE(Cached("/m.def")->IsLoaded());
    EXPECT_EQ(Read("/m.def"), Bytes(1000, 'm'));
}

TEST_F(FileCache, StopWhileNothingRunsDoesNothing)
{
    Mount(eName<eFileNameTag>(Write("d/a.def", "a")), "/a.def", 0);
    const Status before = CacheStatus();
    StopCacheThread();
    StopCacheThread();
    EXPECT_THAT(Log().Lines(), IsEmpty());
    const Status after = CacheStatus();
    EXPECT_EQ(after.done, before.done);
    EXPECT_EQ(after.total, before.total);
    EXPECT_FALSE(after.running);
    // The queue was left alone.
    RunToEnd();
    EXPECT_THAT(CachedCounts(Log().Lines()), ElementsAre(1, 0));
}

TEST_F(FileCache, StopWhileRunningIsClean)
{
    // With the pauses between files this takes seconds to load.
    for (int i = 0; i < 400; ++i)
        Write("d/f" + std::to_string(i) + ".def", Bytes(64, 'f'));
    Mount(eName<eFileNameTag>(temp / "d"), "/d/", 0);
    const Status before = CacheStatus();
    RunCacheThread();
    RunCacheThread();  // a second start while it runs does nothing
    while (CacheStatus().done < before.done + 3)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    StopCacheThread();
    const Status after = CacheStatus();
    EXPECT_FALSE(after.running);
    EXPECT_LT(after.done, after.total);
    std::vector<std::string> lines = Log().Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "StopCacheThread: Stopping thread...");
    EXPECT_THAT(lines[1], StartsWith("CACHED 400 files ("));
    EXPECT_EQ(lines[2], "StopCacheThread: Stopping thread OK");

    // The queues were emptied; the items stay and still read.
    Log().Clear();
    RunToEnd();
    EXPECT_THAT(CachedCounts(Log().Lines()), ElementsAre(0, 0));
    EXPECT_EQ(Read("/d/f399.def"), Bytes(64, 'f'));
}

TEST_F(FileCache, StopOutlastedByALoadWaitsForIt)
{
    // The file becomes a pipe after mounting: loading it blocks in opening
    // until a writer comes, longer than the stop waits.
    const std::string pipe = Write("d/slow.def", Bytes(100, 'p'));
    Mount(eName<eFileNameTag>(pipe), "/slow.def", 0);
    std::filesystem::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const Status before = CacheStatus();
    RunCacheThread();
    SetCacheThreadPriority(true);
    SetCacheThreadPriority(false);
    while (CacheStatus().done == before.done)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::atomic<bool> written{false};
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(3000));
        written = true;
        close(open(pipe.c_str(), O_WRONLY));
    });
    StopCacheThread();
    writer.join();
    // It was not killed: it ended once its load was over.
    EXPECT_TRUE(written);
    EXPECT_FALSE(CacheStatus().running);
    std::vector<std::string> lines = Log().Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "StopCacheThread: Stopping thread...");
    EXPECT_EQ(lines[1], "StopCacheThread: Terminating thread!");
    EXPECT_THAT(lines[2], StartsWith("CACHED 1 files (0.098 Kb) in "));
    EXPECT_EQ(lines[3], "StopCacheThread: Terminating thread OK...");
    EXPECT_TRUE(Cached("/slow.def")->IsLoaded());
}

TEST_F(FileCache, UnmountWhileLoadingIsSafe)
{
    std::vector<ArchiveMember> members;
    for (int i = 0; i < 40; ++i)
        members.push_back({"m" + std::to_string(i) + ".wav", Bytes(20000, char('a' + i % 20))});
    std::string archive = WriteArchive("pack.pak", members);
    for (int i = 0; i < 200; ++i)
        Write("d/f" + std::to_string(i) + (i % 3 ? ".def" : ".mdl"), Bytes(i % 3 ? 300 : 12000, 'f'));
    SetCacheThreadPriority(true);  // no pauses: the thread races the unmounting
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const Status before = CacheStatus();
        Mount(eName<eFileNameTag>(temp / "d"), "/d/", 0);
        MountZip(eName<eFileNameTag>(archive), "/z/", 0);
        RunCacheThread();
        // Unmount part of it at once, the rest a little later.
        std::this_thread::sleep_for(std::chrono::milliseconds(round));
        Unmount("/z/");
        std::this_thread::sleep_for(std::chrono::milliseconds(round));
        if (round % 2)
            Clear();
        else
            Unmount("/d/");
        EXPECT_TRUE(Items().empty());
        WaitForEnd();
        // Every entry was taken, the emptied ones too.
        const Status after = CacheStatus();
        EXPECT_EQ(after.total - before.total, 240);
        EXPECT_EQ(after.done - before.done, 240);
    }
}

TEST_F(FileCache, DestroyingAStorageWaitsForItsLoad)
{
    // Large members take a while to inflate; destroying them one after the
    // other while the thread loads catches it in the middle of some.
    std::vector<ArchiveMember> members;
    for (int i = 0; i < 8; ++i)
        members.push_back({"big" + std::to_string(i) + ".anm", Bytes(2000000, char('a' + i))});
    std::string archive = WriteArchive("big.pak", members);
    SetCacheThreadPriority(true);
    MountZip(eName<eFileNameTag>(archive), "/z/", 0);
    RunCacheThread();
    for (const ArchiveMember& member : members) {
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        Unmount(eName<eResourceNameTag>("/z/" + member.name));
    }
    WaitForEnd();
    EXPECT_TRUE(Items().empty());
}

TEST_F(FileCache, PreloadList)
{
    Write("data/set/file_cache.set",
          "\"/a/One.def\"\n"
          "\"/a/missing.def\"\n"
          "\"/z/inner.wav\"\n"
          "\"/a/plain.txt\"\n"
          "stop \"/a/after.def\"\n");
    Write("data/a/one.def", "one");
    Write("data/a/after.def", "after");
    Write("data/a/plain.txt", "plain");
    WriteArchive("data/z/inner.pak", {{"inner.wav", "sound"}});
    Mount(eName<eFileNameTag>(temp / "data"), "/", 0);
    // A current path is no base for the names of the list.
    PushPath("/a/");

    xTest::eConsoleCapture console;
    GlobalCreate("app");
    GlobalDestroy("app");
    PopPath();

    EXPECT_THAT(console.Text(), HasSubstr("Can't find file for caching: /a/missing.def"));
    EXPECT_TRUE(Cached("/a/one.def")->IsLoaded());
    EXPECT_TRUE(Cached("/z/inner.wav")->IsLoaded());
    EXPECT_FALSE(Cached("/a/after.def")->IsLoaded());
    // The list loaded them on the calling thread; the thread did not run.
    EXPECT_THAT(Log().Lines(), IsEmpty());
    std::filesystem::remove_all(temp / "data");
    EXPECT_EQ(Read("/a/one.def"), "one");
    EXPECT_EQ(Read("/z/inner.wav"), "sound");
}

TEST_F(FileCache, WithoutPreloadListNothingHappens)
{
    Mount(eName<eFileNameTag>(Write("data/a/one.def", "one")), "/a/one.def", 0);
    xTest::eConsoleCapture console;
    GlobalCreate("app");
    GlobalDestroy("app");
    EXPECT_THAT(console.Text(), ::testing::Not(HasSubstr("caching")));
    EXPECT_FALSE(Cached("/a/one.def")->IsLoaded());
}

// The platform thread: below normal priority, on the second processor when
// it exists; a processor that does not exist is passed over.
TEST(CacheThreadPlatform, PriorityAndProcessor)
{
    const int normal = getpriority(PRIO_PROCESS, 0);
    struct Seen {
        int nice = 0;
        int cpu = -1;
        int allowed = 0;
    };
    auto observe = [](Seen& seen) {
        seen.nice = getpriority(PRIO_PROCESS, 0);
        seen.cpu = sched_getcpu();
        cpu_set_t set;
        CPU_ZERO(&set);
        sched_getaffinity(0, sizeof(set), &set);
        seen.allowed = CPU_COUNT(&set);
    };
    cpu_set_t process;
    CPU_ZERO(&process);
    sched_getaffinity(0, sizeof(process), &process);

    Seen second;
    {
        xPlatform::eThread thread;
        ASSERT_TRUE(thread.Start([&] { observe(second); }, xPlatform::eThreadPriority::belowNormal, 1));
        thread.Join();
    }
    if (normal < 19) {
        EXPECT_GT(second.nice, normal);
    }
    if (CPU_ISSET(1, &process)) {
        EXPECT_EQ(second.cpu, 1);
        EXPECT_EQ(second.allowed, 1);
    }

    Seen missing;
    xPlatform::eThread thread;
    ASSERT_TRUE(thread.Start([&] { observe(missing); }, xPlatform::eThreadPriority::normal, CPU_SETSIZE - 1));
    thread.Join();
    EXPECT_EQ(missing.allowed, CPU_COUNT(&process));
    EXPECT_EQ(getpriority(PRIO_PROCESS, 0), normal);
}

}  // namespace
