#pragma once
// A scene run without a window: a location loaded in game mode, quants run
// frame by frame as the main loop runs them, the game saved and restored,
// and a trace of every quant's sync checksum (and, on request, of every
// value the checksum took, by entity) that two runs compare.
//
//     xTest::eSceneRun run = xTest::RunScene(xScene::eLocation("Map1:Mis"), 1000, "/save/t/state.sav");
//     EXPECT_EQ(run.checksum, xTest::RunScene(...).checksum);
//
//     xTest::eSceneRunner a, b;            // one after the other: each closes the scene before
//     a.Load(where);  a.Run(1000);
//     b.Load(where);  b.Run(500);  b.Save("/save/half");  b.Restore("/save/half");  b.Run(500);
//     EXPECT_EQ(xTest::CompareTraces(a.Trace(), b.Trace()), "");
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "base/string.h"
#include "io/name.h"
#include "scene/scene/scene_location.h"

namespace xTest {

struct eSceneRun {
    uint32_t checksum = 0;
    // The game time when the run ended, in milliseconds.
    uint32_t time = 0;
};

// Loads the location (closing any scene), runs the quants in frames of 16
// to 35 milliseconds, stores the state when stateFile is not empty, writes
// "checksum 0x........" to out (when given) and closes the scene.
eSceneRun RunScene(const xScene::eLocation& location, int quants, const xIo::eResourceName& stateFile,
                   std::ostream* out = nullptr);

// One quant of a run as the trace keeps it.
struct eTracedQuant {
    // One value the checksum took: whose it was (an entity id, or the
    // syncer's scene owner), its kind (eSyncer::eKind) and where its bytes
    // lie in bytes.
    struct eValue {
        uint32_t owner;
        uint8_t kind;
        uint32_t offset;
        uint32_t size;
    };

    // Counted from the load: the first frame's quant is 1.
    uint32_t number = 0;
    // The game time after the quant, in milliseconds.
    uint32_t time = 0;
    uint32_t checksum = 0;
    // Empty unless the runner dumps values.
    std::vector<eValue> values;
    std::vector<uint8_t> bytes;
};
using eQuantTrace = std::vector<eTracedQuant>;

// Runs one scene at a time, the current one, and traces its quants.
class eSceneRunner {
public:
    // Code run after the quant of the number, before its checksum is taken.
    using eAfterQuant = std::function<void(uint32_t number)>;

    eSceneRunner() = default;
    // Closes the scene the runner left.
    ~eSceneRunner();
    eSceneRunner(const eSceneRunner&) = delete;
    eSceneRunner& operator=(const eSceneRunner&) = delete;

    // Loads the location in game mode, closing any scene; quants are
    // counted from here.
    void Load(const xScene::eLocation& location);
    // Runs that many frames of 16 to 35 milliseconds, one quant each, in the
    // pattern the count of quants gives, and traces every quant.
    void Run(int quants, const eAfterQuant& after = nullptr);
    // Whether the quants traced from now on keep every value of their
    // checksum; off at first.
    void DumpValues(bool dump) { dumpValues_ = dump; }
    // Writes the running game into the folder as a saved game: "map",
    // "game.mi" and "state.sav", with the store flags of a game.
    void Save(const xIo::eResourceName& folder) const;
    // Loads the saved game of the folder in place of the scene and goes on
    // in game mode; the count of quants goes on as well.
    void Restore(const xIo::eResourceName& folder);

    const eQuantTrace& Trace() const { return trace_; }
    uint32_t Quants() const { return quants_; }

private:
    bool dumpValues_ = false;
    uint32_t quants_ = 0;
    eQuantTrace trace_;
};

// The first difference of two traces over the quants both hold, as
// "quant 500: checksum 0x... here, 0x... there", followed, when both dumped
// their values, by the first value that differs: its owner ("entity 0x0012"
// or "scene"), its index among the owner's values and kind, and both
// values. Traces of different lengths differ at the first quant only one
// holds. Empty when they agree.
std::string CompareTraces(const eQuantTrace& here, const eQuantTrace& there);

}  // namespace xTest
