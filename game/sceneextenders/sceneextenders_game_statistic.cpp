// The match's statistic: its records as kingdoms come and go, and their
// stored form.
#include "game/sceneextenders/sceneextenders_game_statistic.h"

#include <algorithm>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"

namespace Game {

GameStatistic::GameStatistic() = default;

GameStatistic::~GameStatistic() = default;

void GameStatistic::Init()
{
    for (uint32_t id : {Kingdoms::kCreated, Kingdoms::kLoaded, Kingdoms::kRemoved})
        SetHandler(id);
}

void GameStatistic::Destroy() { RemoveHandlers(); }

void GameStatistic::HandleEvent(eEvent& event)
{
    const uint32_t id = uint32_t(event);
    if (id != Kingdoms::kCreated && id != Kingdoms::kLoaded && id != Kingdoms::kRemoved)
        return;
    const auto* data = dynamic_cast<const KingdomEvent*>(event.Data());
    if (!data)
        return;
    const KingdomDescriptor& kingdom = data->descriptor;
    if (id == Kingdoms::kRemoved) {
        std::erase_if(records_, [&](const auto& record) { return record->kingdom.tag == kingdom.tag; });
        return;
    }
    // A kingdom without a name (a damaged save's) gets no record: records
    // are found by the kingdom's name.
    if (kingdom.IsHumanPlayer() && !kingdom.tag.empty() && !Find(kingdom.tag))
        records_.push_back(std::make_unique<KingdomStatistic>(kingdom));
}

const KingdomStatistic* GameStatistic::Find(const eTag& kingdom) const
{
    const auto found = std::find_if(records_.begin(), records_.end(),
                                    [&](const auto& record) { return record->kingdom.tag == kingdom; });
    return found == records_.end() ? nullptr : found->get();
}

KingdomStatistic& GameStatistic::Record(const eTag& kingdom)
{
    if (const KingdomStatistic* found = Find(kingdom))
        return const_cast<KingdomStatistic&>(*found);
    return *records_.emplace_back(std::make_unique<KingdomStatistic>(KingdomDescriptor(kingdom)));
}

void GameStatistic::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    for (const auto& record : records_) {
        xIo::xSdl::eWriter::eBlock block(writer, "stat_record");
        record->Store(writer);
    }
}

void GameStatistic::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (!item.IsKey("stat_record")) {
        // The old counts kept beside the records, and unknown items.
        SkipItem(item);
        return;
    }
    auto record = std::make_unique<KingdomStatistic>();
    record->Load(item.Reader());
    if (record->kingdom.tag.empty())
        return;
    // At most one record per kingdom: a loaded one takes the place of the
    // record made when its kingdom was read.
    const auto same = std::find_if(records_.begin(), records_.end(),
                                   [&](const auto& held) { return held->kingdom.tag == record->kingdom.tag; });
    if (same != records_.end())
        *same = std::move(record);
    else
        records_.push_back(std::move(record));
}

}  // namespace Game
