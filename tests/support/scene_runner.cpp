// The headless scene run and its trace.
#include "tests/support/scene_runner.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_manager_flags.h"
#include "scene/scene/scene_quant_control.h"
#include "scene/scene/scene_state.h"
#include "scene/scene/scene_syncer.h"
#include "tests/scene/scene/quant_frames.h"

namespace xTest {
namespace {

// The store mode of a saved game.
constexpr uint32_t kGameStore = 8;

// The frame of a quant, counted from 0 after the load: 16 to 35 ms.
unsigned FrameLength(uint32_t count) { return 16 + count % 20; }

// Keeps every value the syncer folds in the quant's record.
class eValueRecorder : public eSyncer::eRecorder {
public:
    explicit eValueRecorder(eTracedQuant& quant) : quant_(quant) {}
    void Owner(uint32_t owner) override { owner_ = owner; }
    // Values are packed one after another in a single byte vector, and each record holds the
    // offset where its bytes begin. The record must be pushed before the bytes are appended,
    // because the offset is the vector's size at that moment: after a 4-byte int and a 12-byte
    // Vec3 the next value gets offset 16. Offsets stay right when the vector grows and moves its
    // storage, which pointers would not.
    void Value(eSyncer::eKind kind, const void* data, size_t size) override
    {
        quant_.values.push_back({owner_, uint8_t(kind), uint32_t(quant_.bytes.size()), uint32_t(size)});
        const auto* bytes = static_cast<const uint8_t*>(data);
        quant_.bytes.insert(quant_.bytes.end(), bytes, bytes + size);
    }

private:
    eTracedQuant& quant_;
    uint32_t owner_ = eSyncer::kSceneOwner;
};

template <class T>
T Read(const uint8_t* bytes, size_t at)
{
    T value;
    // Copied rather than read through a cast pointer, since packed values need not be aligned:
    // whatever follows a single char starts at an odd offset.
    std::memcpy(&value, bytes + at, sizeof value);
    return value;
}

string FloatText(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char text[48];
    // Nine significant digits tell any two different finite floats apart, and the bits separate
    // what may print alike, such as NaNs with different payloads. 1.0f gives "1 (0x3f800000)".
    std::snprintf(text, sizeof text, "%.9g (0x%08" PRIx32 ")", double(value), bits);
    return text;
}

// A value's text by its kind; a block's from the word (or byte) at.
string ValueText(const eTracedQuant& quant, const eTracedQuant::eValue& value, size_t at)
{
    // The argument at is a byte offset inside the value. Just the float, vector and block cases
    // use it; the others read from the value's start.
    const uint8_t* p = quant.bytes.data() + value.offset;
    char text[64] = "";
    switch (value.kind) {
    case eSyncer::SK_Int:
        std::snprintf(text, sizeof text, "%" PRId32, Read<int32_t>(p, 0));
        break;
    case eSyncer::SK_Unsigned:
        std::snprintf(text, sizeof text, "%" PRIu32, Read<uint32_t>(p, 0));
        break;
    case eSyncer::SK_CRC:
        std::snprintf(text, sizeof text, "0x%08" PRIx32, Read<uint32_t>(p, 0));
        break;
    case eSyncer::SK_Char:
        std::snprintf(text, sizeof text, "%d", int(Read<char>(p, 0)));
        break;
    case eSyncer::SK_UChar:
        std::snprintf(text, sizeof text, "%d", int(p[0]));
        break;
    case eSyncer::SK_Short:
        std::snprintf(text, sizeof text, "%d", int(Read<int16_t>(p, 0)));
        break;
    case eSyncer::SK_UShort:
        std::snprintf(text, sizeof text, "%d", int(Read<uint16_t>(p, 0)));
        break;
    case eSyncer::SK_Float:
    case eSyncer::SK_Vec2:
    case eSyncer::SK_Vec3:
        return FloatText(Read<float>(p, at));
    case eSyncer::SK_Text:
        // The last byte of the recorded size is left out, so a size of 6 shows five characters.
        // The test for 0 keeps the unsigned subtraction from wrapping.
        return "\"" + string(reinterpret_cast<const char*>(p), value.size ? value.size - 1 : 0) + "\"";
    default:
        // A block whose size is a multiple of four is shown as a float, and any other as one byte
        // in hex. FirstValueDifference makes the same test before it rounds at down to a word, so
        // the four-byte read stays inside the block.
        if (value.size % 4 == 0)
            return FloatText(Read<float>(p, at));
        std::snprintf(text, sizeof text, "0x%02x", int(p[at]));
        break;
    }
    return text;
}

const char* KindName(uint8_t kind)
{
    // Indexed by the number of the kind, so the order must follow the values of eSyncer::eKind. A
    // kind past the end of the table gives "?".
    static const char* const names[] = {"int", "unsigned", "float", "char", "unsigned char", "short",
                                        "unsigned short", "Vec2", "Vec3", "crc", "block", "text"};
    return kind < sizeof names / sizeof names[0] ? names[kind] : "?";
}

string OwnerText(uint32_t owner)
{
    if (owner == eSyncer::kSceneOwner)
        return "scene";
    char text[24];
    std::snprintf(text, sizeof text, "entity 0x%04" PRIx32, owner);
    return text;
}

// The first value of the two dumps that differs, or empty.
string FirstValueDifference(const eTracedQuant& here, const eTracedQuant& there)
{
    const size_t count = std::min(here.values.size(), there.values.size());
    uint32_t index = 0;
    for (size_t i = 0; i < count; ++i) {
        const eTracedQuant::eValue& a = here.values[i];
        const eTracedQuant::eValue& b = there.values[i];
        // The index counts within a stretch of values of one owner: owners 5, 5, 7 give 0, 1, 0.
        // Since the loop returns at the first mismatch, all earlier values agreed and the index
        // holds for both dumps.
        if (i > 0 && here.values[i - 1].owner != a.owner)
            index = 0;
        if (a.owner != b.owner)
            return "; " + OwnerText(a.owner) + " here, " + OwnerText(b.owner) + " there";
        // Kind and size must agree before the bytes are compared, because the comparison below
        // reads a.size bytes from both dumps.
        if (a.kind != b.kind || a.size != b.size)
            return "; " + OwnerText(a.owner) + " value " + std::to_string(index) + ": " + KindName(a.kind) +
                   " here, " + KindName(b.kind) + " there";
        const uint8_t* pa = here.bytes.data() + a.offset;
        const uint8_t* pb = there.bytes.data() + b.offset;
        // Bytes are compared, not numbers, so 0.0 and -0.0 differ while two NaNs with the same
        // bits agree.
        if (std::memcmp(pa, pb, a.size) != 0) {
            size_t at = 0;
            // Needs no bound: memcmp has just found a difference within the size.
            while (pa[at] == pb[at])
                ++at;
            const bool words = a.kind == eSyncer::SK_Vec2 || a.kind == eSyncer::SK_Vec3 ||
                               (a.kind == eSyncer::SK_Block && a.size % 4 == 0);
            string where = "; " + OwnerText(a.owner) + " value " + std::to_string(index) + " (" + KindName(a.kind) + ")";
            if (words) {
                // Steps back to the start of the word that differs: a first difference at byte 6
                // gives at = 4, reported as word 1.
                at -= at % 4;
                where += " word " + std::to_string(at / 4);
            } else if (a.kind == eSyncer::SK_Block) {
                where += " byte " + std::to_string(at);
            } else {
                // Scalars and texts are shown whole. A float is read at this offset, so leaving it
                // at the differing byte would read past the value.
                at = 0;
            }
            return where + ": " + ValueText(here, a, at) + " here, " + ValueText(there, b, at) + " there";
        }
        ++index;
    }
    // Reached when all the common values agree. Two dumps that are both empty give an empty string
    // here, so the caller's message then ends with the checksums.
    if (here.values.size() != there.values.size())
        return "; " + std::to_string(here.values.size()) + " values here, " + std::to_string(there.values.size()) +
               " there";
    return string();
}

}  // namespace

eSceneRun RunScene(const xScene::eLocation& location, int quants, const xIo::eResourceName& stateFile,
                   std::ostream* out)
{
    xScene::eManager(xScene::eManager::M_GAME_MODE).Prepare(location).Process();
    eQuantFrames frames;
    for (int quant = 0; quant < quants; ++quant)
        frames.Quant(FrameLength(uint32_t(quant)));
    if (!stateFile.empty()) {
        xScene::eManager store(xScene::eManager::M_STORE | xScene::eManager::M_NO_EVENTS);
        store.StateFile(stateFile);
        store.Process();
    }
    eSceneRun run;
    eSyncer syncer;
    // The checksum and the time are read while the scene is still open, so both must come before
    // Close.
    xScene::eScene::the->Sync(syncer);
    run.checksum = syncer.CRC().Value();
    run.time = xScene::eQuantControl::Get()->Time();
    xScene::Close();
    if (out) {
        char text[32];
        std::snprintf(text, sizeof text, "checksum 0x%08x\n", run.checksum);
        *out << text;
    }
    return run;
}

eSceneRunner::~eSceneRunner() { xScene::Close(); }

void eSceneRunner::Load(const xScene::eLocation& location)
{
    xScene::eManager(xScene::eManager::M_GAME_MODE).Prepare(location).Process();
    // The trace is not cleared: quants run after a second Load are appended to it and numbered
    // from 1 again.
    quants_ = 0;
}

void eSceneRunner::Run(int quants, const eAfterQuant& after)
{
    eQuantFrames frames;
    for (int i = 0; i < quants; ++i) {
        // The length comes from the count before it is raised, so the first quant after a load
        // takes 16 ms, the 20th takes 35 and the 21st takes 16 again. Restore leaves the count
        // alone, so a run split by a save keeps the pattern of an unbroken one: after 500 quants
        // the next frame is 16 + 500 % 20 = 16 ms in both.
        frames.Quant(FrameLength(quants_));
        ++quants_;
        // Called with the number already raised and before the sync, so what the callback changes
        // in the synced state shows in this quant's checksum.
        if (after)
            after(quants_);
        // The recorder keeps a reference to this entry, which a later emplace_back may move. Both
        // the recorder and the syncer therefore live for one pass of the loop.
        eTracedQuant& quant = trace_.emplace_back();
        quant.number = quants_;
        quant.time = xScene::eQuantControl::Get()->Time();
        eValueRecorder recorder(quant);
        eSyncer syncer;
        // The recorder has to be attached before Sync, which is when the values are folded.
        if (dumpValues_)
            syncer.Record(&recorder);
        xScene::eScene::the->Sync(syncer);
        quant.checksum = syncer.CRC().Value();
    }
}

void eSceneRunner::Save(const xIo::eResourceName& folder) const
{
    // The store flags are global state. They are swapped for those of a saved game while the
    // manager runs, and put back so that a later store sees the earlier ones.
    const uint32_t kept = xScene::state.storeFlags;
    xScene::state.storeFlags = xScene::eStoreFlags::Definition().GetFlags(kGameStore).Bits();
    xScene::eManager store(xScene::eManager::M_STORE | xScene::eManager::M_NO_EVENTS);
    store.MapFile(folder / xIo::eResourceName("map"));
    store.MissionFile(folder / xIo::eResourceName("game.mi"));
    store.StateFile(folder / xIo::eResourceName("state.sav"));
    store.Process();
    xScene::state.storeFlags = kept;
}

void eSceneRunner::Restore(const xIo::eResourceName& folder)
{
    // A load without the first quant of a game: the restored game goes on
    // with the quant the saved one would have run next.
    xScene::eManager load(xScene::eManager::M_NO_EVENTS);
    load.StateFile(folder / xIo::eResourceName("state.sav"));
    load.Prepare(xScene::eLocation(string(folder / xIo::eResourceName("game.mi"))));
    load.Process();
    // The manager above was made without M_GAME_MODE, so game mode is switched on here, once the
    // scene is loaded.
    xScene::eScene::the->GameMode(true);
}

std::string CompareTraces(const eQuantTrace& here, const eQuantTrace& there)
{
    const size_t count = std::min(here.size(), there.size());
    for (size_t i = 0; i < count; ++i) {
        const eTracedQuant& a = here[i];
        const eTracedQuant& b = there[i];
        char text[96];
        // Number and time are checked first, because checksums are comparable only for the same
        // moment of the game.
        if (a.number != b.number || a.time != b.time) {
            std::snprintf(text, sizeof text, "quant %" PRIu32 " at %" PRIu32 " ms here, quant %" PRIu32
                          " at %" PRIu32 " ms there", a.number, a.time, b.number, b.time);
            return text;
        }
        // Equal checksums end the check of this quant; its dumped values are not looked at.
        if (a.checksum == b.checksum)
            continue;
        std::snprintf(text, sizeof text, "quant %" PRIu32 ": checksum 0x%08" PRIx32 " here, 0x%08" PRIx32 " there",
                      a.number, a.checksum, b.checksum);
        // If just one of the runs dumped its values, the added part gives the two counts, one of
        // them 0.
        return text + FirstValueDifference(a, b);
    }
    // The common quants agree, so the first one past them is named by its position: lengths of 500
    // and 1000 give "quant 501: only there".
    if (here.size() != there.size())
        return "quant " + std::to_string(count + 1) + ": only " + (here.size() > count ? "here" : "there");
    return string();
}

}  // namespace xTest
