// The diplomacy's block of a scene: the kingdoms held and the relation
// rows, in the present form and the older one.
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game {
namespace {

// Writes the held kingdoms and the lower triangle of the relation table, and reads both back one
// item at a time. LoadIt picks the reader by key. In the present form each "kingdom" adds a
// descriptor and a neutral row, so the kingdoms must come before "relations", whose codes carry no
// names and are placed by order alone. In the older form "kingdomscount" sets the size first,
// "kingdoms" then fills the descriptors, and the block after it is passed over.
constexpr const char* kRelationIdent = "diplomacyrelation";

}  // namespace

void Diplomacy::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    using namespace xIo::xSdl;
    eExtender::Store(writer, prototype);
    const Kingdoms* kingdoms = Kingdoms::Get();
    for (size_t index = 0; index < count_; ++index)
        if (kingdoms && kingdoms->FindKingdom(kingdoms_[index].tag))
            kingdoms_[index].Store(writer, "kingdom");
    // Row r has r entries, so three kingdoms give the codes of (1,0), (2,0) and (2,1), in the
    // order LoadRelations expects.
    writer << begb << ident("relations") << endl;
    for (size_t row = 0; row < count_; ++row)
        for (size_t entry = 0; entry < row; ++entry)
            writer << begb << ident(kRelationIdent) << int(rows_[row][entry]) << endb << endl;
    writer << endb << endl;
}

void Diplomacy::LoadRelations(xIo::xSdl::eReader& reader)
{
    // Cleared first, so that a list shorter than the triangle leaves no earlier relation behind.
    rows_ = {};
    size_t row = 1;
    size_t entry = 0;
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (!item.IsKey(kRelationIdent)) {
            // The code is read all the same.
            ReportError(kRelationWhere, "Can't load diplomacy relation");
            item.MarkHandled();
        }
        int32_t code = 0;
        item >> code;
        // Moves to the next row once the present one is full: after (1,0), entry 1 reaches row 1
        // and the next code goes to (2,0).
        while (row < count_ && entry >= row) {
            ++row;
            entry = 0;
        }
        if (row >= count_) {
            ReportError(kWhere, "Diplomacy relation past the kingdoms' rows skipped");
            continue;
        }
        // A code outside neutral to ally is stored as neutral.
        rows_[row][entry++] = static_cast<WarRelation>(code >= neutral && code <= ally ? code : neutral);
    }
}

void Diplomacy::LoadOldKingdoms(xIo::xSdl::eReader& reader)
{
    size_t index = 0;
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (!item.IsKey("KingdomDescriptor") && !item.IsKey("kingdomdescriptor")) {
            ReportError(kWhere, "Can't load KingdomDescriptor! Ident not found!");
            SkipItem(item);
            continue;
        }
        string name;
        item >> name;
        // Names beyond the announced count are read and dropped, so "kingdomscount" has to come
        // first.
        if (index < count_)
            kingdoms_[index++] = KingdomDescriptor(eTag(name));
        index_.Invalidate();
    }
}

void Diplomacy::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (skipNext_) {
        // The older form's block after "kingdoms".
        skipNext_ = false;
        SkipItem(item);
        return;
    }
    if (item.IsKey("kingdom")) {
        KingdomDescriptor loaded;
        loaded.Load(item.Reader());
        // The block is already read by now, so a kingdom too many is dropped whole and the table
        // stays as it was.
        if (count_ >= kMaxKingdoms) {
            ReportError(kTooManyWhere, kTooMany);
            return;
        }
        kingdoms_[count_] = loaded;
        rows_[count_].fill(neutral);
        ++count_;
        index_.Invalidate();
    } else if (item.IsKey("relations")) {
        LoadRelations(item.Reader());
    } else if (item.IsKey("kingdomscount")) {
        int32_t count = 0;
        item >> count;
        if (count < 0 || static_cast<size_t>(count) > kMaxKingdoms) {
            ReportError(kWhere, "Invalid kingdoms count " + std::to_string(count) + " skipped");
            return;
        }
        Clear();
        count_ = static_cast<size_t>(count);
        index_.Invalidate();
    } else if (item.IsKey("kingdoms")) {
        LoadOldKingdoms(item.Reader());
        // The older table that follows is rebuilt neutral.
        skipNext_ = true;
    } else {
        SkipItem(item);
        return;
    }
    // Reached only by items that were taken in; the skipped and refused ones return earlier.
    Changed();
}

}  // namespace Game
