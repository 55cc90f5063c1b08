// The loading and storing progress.
#include "scene/scene/scene_io_progress.h"

#include "base/event_value.h"
#include "io/sdl_reader.h"
#include "scene/scene/scene_events.h"

namespace xScene {
namespace {

// What one entity block of a scene file weighs.
constexpr float kEntityWeight = 2.3f;

}  // namespace

eIOProgress io_progress;

void eIOProgress::Clear()
{
    type_ = eNone;
    total_ = 0;
    done_ = 0;
    fraction_ = 0;
}

void eIOProgress::Prepare(eType type)
{
    // Only the outermost run sets the type: a store begun inside a load still counts as a load.
    if (nesting_ == 0) {
        total_ = 0;
        done_ = 0;
        fraction_ = 0;
        type_ = type;
        eEventValue<eType> payload(&type_);
        eEvent(EVENT_PROGRESS_START, &payload).Send();
    }
    ++nesting_;
}

void eIOProgress::Complete()
{
    // A surplus Complete has no run to end.
    if (nesting_ <= 0)
        return;
    if (--nesting_ == 0) {
        // Cleared before the event goes out, so Active is already false and Percent 0 when it is
        // sent.
        Clear();
        eEvent(EVENT_PROGRESS_COMPLETE).Send();
    }
}

void eIOProgress::Increment(const char* key, float amount)
{
    if (type_ == eNone)
        return;
    done_ += amount;
    // Worked out only here: a total raised by AddTotal or ParseFile shows in Percent from the next
    // step on.
    fraction_ = total_ != 0 ? done_ / total_ : 0;
    eEventValue<const char*> payload(&key);
    eEvent(EVENT_PROGRESS_STEP, &payload).Send();
}

void eIOProgress::ParseFile(const xIo::eName<xIo::eResourceNameTag>& name)
{
    using namespace xIo::xSdl;
    eReader reader;
    if (!reader.Open(name, eReader::optional))
        return;
    while (reader.Check(lexBlockStart)) {
        const eToken& keyword = reader.GetToken(lexEos);
        if (keyword.kind == lexIdent && (keyword.text == "entity" || keyword.text == "human"))
            total_ += kEntityWeight;
        // Skips the whole body, so blocks nested in it are not counted.
        reader.SkipBlock(false);
    }
}

}  // namespace xScene
