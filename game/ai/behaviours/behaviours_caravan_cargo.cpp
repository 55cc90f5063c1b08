// The caravans' cargo table: its records and the one list read from
// "/set/caravans.set".
#include "game/ai/behaviours/behaviours_caravan_cargo.h"

#include <vector>

#include "base/format.h"
#include "game/ai/behaviours/behaviours_caravan_behaviour.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_settings_file.h"
#include "io/sdl_parser.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {
namespace {

// Reads the cargo table on first use and answers how much gold a distance is worth. CargoFor goes
// through CargoTable, which fills one list shared by all caravans; each record is parsed by
// DistInfo::Read, which takes its two integers through ReadInt. A bad token is reported there and
// ends the reading, and the records before it stay in use.
constexpr const char* kCargoPath = "/set/caravans.set";
constexpr xDebug::eWhere kCargoFile{"AI/Behaviours/CaravanBehaviour", 0};
// Room reserved before the file is read.
constexpr size_t kCargoRoom = 16;

struct CargoRecords {
    std::vector<DistInfo> records;
    // Kept apart from the records, because an empty list may also be the result of a finished
    // reading.
    bool loaded = false;
};

CargoRecords& Cargo()
{
    static CargoRecords table;
    return table;
}

bool ReadInt(xIo::xSdl::eReader& reader, int32_t& value)
{
    // Read, not tested: the line is the bad token's own.
    if (!reader.Check(xIo::xSdl::lexInt)) {
        const string source = reader.Opened() ? string(reader.Parser().DbgName()) : string(kCargoPath);
        const int32_t line = reader.Opened() ? reader.Parser().Line() : 0;
        ReportError(kCargoFile, (format("%1%(%2%): integer expected") % source % line).str());
        return false;
    }
    value = reader.Token().integer;
    return true;
}

}  // namespace

bool DistInfo::Read(xIo::xSdl::eReader& reader)
{
    int32_t bound = 0;
    int32_t amount = 0;
    // Both numbers go into locals first, so a record whose second number is bad does not end up
    // half changed.
    if (!ReadInt(reader, bound) || !ReadInt(reader, amount))
        return false;
    distance = bound;
    gold = amount;
    return true;
}

// The order must stay bound first, then gold, as Read expects it.
void DistInfo::Store(xIo::xSdl::eWriter& writer) const { writer << distance << gold; }

const std::vector<DistInfo>& CaravanBehaviour::CargoTable()
{
    auto& table = Cargo();
    if (table.loaded)
        return table.records;
    // Read at most once, whatever the file holds.
    table.loaded = true;
    table.records.reserve(kCargoRoom);
    Utility::ReadSettingsFile(kCargoFile, kCargoPath, [&](xIo::xSdl::eReader& reader) {
        while (!reader.Test(xIo::xSdl::lexEos)) {
            DistInfo record;
            // The bad record is dropped and nothing after it is read, since the reader can no
            // longer tell where a pair begins.
            if (!record.Read(reader))
                break;
            table.records.push_back(record);
        }
    });
    return table.records;
}

int32_t CaravanBehaviour::CargoFor(float distance)
{
    // The first match wins and nothing is sorted, so the bounds should ascend in the file. The
    // comparison is strict: with records 100 50 and 300 150, a distance of 99 gives 50, 100 gives
    // 150, and 300 gives 0.
    for (const DistInfo& record : CargoTable())
        if (float(record.distance) > distance)
            return record.gold;
    return 0;
}

// This replaces the records in place, so references to single records taken earlier must not be
// used afterwards.
void CaravanBehaviour::ForgetCargoTable() { Cargo() = CargoRecords(); }

}  // namespace Game::AI
