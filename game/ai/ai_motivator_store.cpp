// The motivator's stored form and its instance copy. Max tasks come from
// the definition only; entries named "safety" are read and dropped; the
// block "update_motives" gives the whole set of refreshed motives.
#include <cstring>

#include "game/ai/ai_motivator.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"

namespace Game::AI {
namespace {

// The motive an entry of a per-motive block names; kNoMotive for
// "safety" and any other name, whose entry is skipped.
MotiveType EntryMotive(xIo::xSdl::eReaderIterator& entry)
{
    const MotiveType motive = Motivator::MotiveOf(string(entry.Token().text).c_str());
    if (motive == kNoMotive)
        SkipItem(entry);
    else
        entry.MarkHandled();
    return motive;
}

void ReadMotive(xIo::xSdl::eReaderIterator& item, MotiveType& motive)
{
    string name;
    item >> name;
    motive = Motivator::MotiveOf(name.c_str());
}

// A stored value may come with other bounds: it is clamped to them, also
// when the block breaks off half-way (the reader's error thrown by its
// handler), so that no copy of the motivator starts outside them.
void LoadValue(xIo::xSdl::eReaderIterator& entry, Utility::ValueBounds<float>& value)
{
    struct Reclamped {
        Utility::ValueBounds<float>& value;
        ~Reclamped() { value.Reclamp(); }
    } reclamped{value};
    value.Load(entry.Reader());
}

// A negative factor is not taken; the motive keeps its factor.
void LoadFactor(xIo::xSdl::eReaderIterator& entry, float& factor)
{
    float read = factor;
    entry >> read;
    if (read >= 0.0f)
        factor = read;
}

}  // namespace

void Motivator::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    if (Known(current_))
        writer["current_motive"] << MotiveName(current_);
    if (Known(previous_))
        writer["previous_motive"] << MotiveName(previous_);
    {
        auto block = writer["task_counters"];
        for (int32_t m = 0; m < kMotives; ++m)
            writer[MotiveName(m)] << counters_[size_t(m)];
    }
    {
        auto block = writer["source_motives"];
        for (int32_t m = 0; m < kMotives; ++m) {
            auto entry = writer[MotiveName(m)];
            values_[size_t(m)].Store(writer);
        }
    }
    {
        auto block = writer["update_motives"];
        for (int32_t m = 0; m < kMotives; ++m)
            if (refresh_[size_t(m)])
                auto entry = writer[MotiveName(m)];
    }
    {
        auto block = writer["change_factors"];
        for (int32_t m = 0; m < kMotives; ++m)
            writer[MotiveName(m)] << factors_[size_t(m)];
    }
}

void Motivator::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        return;
    }
    const bool maxTasks = item.IsKey("max_tasks");
    const bool counters = !maxTasks && item.IsKey("task_counters");
    const bool values = !maxTasks && !counters && item.IsKey("source_motives");
    const bool refresh = !maxTasks && !counters && !values && item.IsKey("update_motives");
    const bool factors = !maxTasks && !counters && !values && !refresh && item.IsKey("change_factors");
    if (maxTasks || counters || values || refresh || factors) {
        // The stored list names every motive whose value changes: one it
        // leaves out changes no more, whatever the prototype said.
        if (refresh)
            refresh_.fill(false);
        xIo::xSdl::eReader& reader = item.Reader();
        for (auto entry = reader.begin(); entry != reader.end(); ++entry) {
            const MotiveType motive = EntryMotive(entry);
            if (motive == kNoMotive)
                continue;
            const auto m = size_t(motive);
            if (maxTasks)
                entry >> maxTasks_[m];
            else if (counters)
                entry >> counters_[m];
            else if (values)
                LoadValue(entry, values_[m]);
            else if (refresh)
                refresh_[m] = true;
            else
                LoadFactor(entry, factors_[m]);
        }
    } else if (item.IsKey("current_motive")) {
        ReadMotive(item, current_);
    } else if (item.IsKey("previous_motive")) {
        ReadMotive(item, previous_);
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

void Motivator::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const Motivator*>(prototype);
    if (!source)
        return;
    current_ = source->current_;
    previous_ = source->previous_;
    maxTasks_ = source->maxTasks_;
    counters_ = source->counters_;
    values_ = source->values_;
    refresh_ = source->refresh_;
    factors_ = source->factors_;
}

}  // namespace Game::AI
