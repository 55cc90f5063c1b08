// The collision pass over the candidate pairs, the reports it makes, and
// the question which stored areas meet an area.
#include "scene/spatial/spatial_storage.h"

#include "scene/spatial/internal/spatial_meets.h"
#include "scene/spatial/internal/spatial_report_tap.h"

namespace xSpatial {
namespace {

constexpr uint32_t kNow = eCollisionPair::kNow;
constexpr uint32_t kBefore = eCollisionPair::kBefore;

}  // namespace

void eStorage::Report(const eArea& self, const eCollisionReport& report) const
{
    self.ReportCollision(report);
    if (tap_)
        tap_->Report(report);
}

int eStorage::ReportCollision(int32_t side, uint32_t kinds, const eArea& self, const eArea& other) const
{
    if (!(other.kind_ & self.mask_))
        return 0;
    const uint32_t wanted = self.flags_ & kinds & eArea::AF_Reports;
    // A new contact (kinds 3) is a begin to an area that wants begins and a
    // continue to one that wants only those.
    if (wanted & eArea::AF_Begin)
        Report(self, {side, 0, &self, &other});
    else if (wanted & eArea::AF_Continue)
        Report(self, {side, 1, &self, &other});
    else if (wanted & eArea::AF_End)
        Report(self, {side, 2, &self, &other});
    return 1;
}

void eStorage::ReportBrokenPair(const eArea* a, const eArea* b) const
{
    if (a->id_ >= 0)
        ReportCollision(0, eArea::AF_End, *a, *b);
    if (b->id_ >= 0)
        ReportCollision(1, eArea::AF_End, *b, *a);
}

void eStorage::AddBrokenPair(const eCollisionPair& pair) const
{
    const eArea* a = cache_[pair.Smaller()];
    const eArea* b = cache_[pair.Larger()];
    if (a && b)
        ReportBrokenPair(a, b);
}

void eStorage::Collide()
{
    visited_ = tested_ = intersected_ = 0;
    // Still areas that met neither at the last pass nor at the one before
    // do not meet now, and nothing is reported: every pair is only counted.
    if (changedIds_.empty() && !contacts_) {
        visited_ = int32_t(table_.Count());
        return;
    }
    contacts_ = 0;
    for (eCollisionPair* pair = table_.Begin(); pair;
         contacts_ += (pair->word & (kNow | kBefore)) ? 1 : 0, pair = table_.Next()) {
        ++visited_;
        uint32_t word = pair->word;
        const bool changed = Marked(pair->Smaller()) || Marked(pair->Larger());
        // Two still areas that did not meet before do not meet now: the word
        // stays as it is, and the areas need not be looked at.
        if (!changed && !(word & (kNow | kBefore)))
            continue;
        const eArea* a = cache_[pair->Smaller()];
        const eArea* b = cache_[pair->Larger()];
        if (!a || !b)
            continue;
        if (!changed) {
            // Two still areas keep their last answer.
            word = (word & ~kNow) | ((word & kBefore) ? kNow : 0);
            if (!((a->flags_ | b->flags_) & eArea::AF_Continue) || !(word & kNow)) {
                pair->word = word;
                continue;
            }
        } else {
            word &= ~kNow;
            if (a->Active() && b->Active() && ((a->kind_ & b->mask_) || (a->mask_ & b->kind_))) {
                ++tested_;
                if (b->z_.begin < a->z_.end && a->z_.begin < b->z_.end && a->bound_ && b->bound_ &&
                    xInternal::Meets(*a->bound_, *b->bound_)) {
                    word |= kNow;
                    ++intersected_;
                }
            }
        }
        if (word & (kNow | kBefore)) {
            const uint32_t kinds = !(word & kNow) ? eArea::AF_End
                                   : (word & kBefore) ? eArea::AF_Continue
                                                      : eArea::AF_Begin | eArea::AF_Continue;
            // Side 1 tells the second area that the first was offered the
            // contact too and wanted it.
            const int side = ReportCollision(0, kinds, *a, *b);
            ReportCollision(side, kinds, *b, *a);
        }
        pair->word = (word & ~kBefore) | ((word & kNow) ? kBefore : 0);
    }
    // Only the areas marked since the last pass can have the byte set.
    for (int32_t id : changedIds_) {
        changedMarks_[size_t(id)] = 0;
        if (eArea* area = cache_[id])
            area->changed_ = 0;
    }
    changedIds_.clear();
}

void eStorage::Intersect(std::vector<const eArea*>& out, const eArea* area, int) const
{
    if (!area->bound_)
        return;
    if (!Holds(area)) {
        pyramid_.Query(*area->bound_, area->mask_, out);
        return;
    }
    queryPartners_.clear();
    table_.Partners(area->id_, queryPartners_);
    const xInternal::eMeetsOne meets(*area->bound_);
    for (int32_t id : queryPartners_) {
        const eArea* other = cache_[id];
        if (other && (area->mask_ & other->kind_) && other->Active() && other->bound_ && meets(*other->bound_))
            out.push_back(other);
    }
}

}  // namespace xSpatial
