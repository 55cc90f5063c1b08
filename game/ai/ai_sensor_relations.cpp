// The relations rows the sensors of one prototype share.
#include "game/ai/internal/ai_sensor_relations.h"

#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"

namespace Game::AI::Vision {

// Keeps one row of relations per own kingdom and rebuilds it only when the kingdoms object, the
// diplomacy object or either revision differs from what it was built from. The lookup tries the
// row used last, then searches the others, then adds one. Rows are held by pointer, so growing the
// list does not move them, but the next rebuild of a row replaces the contents behind its returned
// reference.
const SensorRelations::Relations& SensorRelations::Of(const KingdomDescriptor& own, const Kingdoms& kingdoms,
                                                       const Diplomacy& diplomacy)
{
    Row* row = last_ && last_->own == own ? last_ : nullptr;
    for (size_t at = 0; !row && at < rows_.size(); ++at)
        if (rows_[at]->own == own)
            row = rows_[at].get();
    if (!row) {
        rows_.push_back(std::make_unique<Row>());
        row = rows_.back().get();
        row->own = own;
    }
    last_ = row;
    if (row->kingdomsOf == &kingdoms && row->diplomacyOf == &diplomacy &&
        row->kingdomsRevision == kingdoms.Revision() && row->diplomacyRevision == diplomacy.Revision())
        return row->relations;
    row->relations.clear();
    row->relations.reserve(kingdoms.List().size());
    for (const std::unique_ptr<Kingdom>& kingdom : kingdoms.List()) {
        int relation = -1;
        try {
            relation = diplomacy.GetRelation(own, kingdom->Descriptor());
        } catch (const Diplomacy::EKingdomNotFound&) {
            // A kingdom the diplomacy does not know stands in no relation.
        }
        row->relations.push_back({&kingdom->Descriptor(), relation});
    }
    // Stamped after the loop, so that an exception escaping it does not mark a half-filled row as
    // current.
    row->kingdomsOf = &kingdoms;
    row->diplomacyOf = &diplomacy;
    row->kingdomsRevision = kingdoms.Revision();
    row->diplomacyRevision = diplomacy.Revision();
    return row->relations;
}

}  // namespace Game::AI::Vision
