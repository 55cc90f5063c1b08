// The quant control: quant length, game time, speed requests, pauses, the
// inside-quant stack and the synchronised generator's seed and saved state.
#include "scene/scene/scene_quant_control.h"

#include <algorithm>
#include <cmath>

#include "base/event_value.h"
#include "base/fpu.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant_counter.h"
#include "loombase/randomizer.h"
#include "scene/scene/internal/scene_state_item.h"
#include "scene/scene/scene_state.h"
#include "scene/scene/scene_events.h"

namespace xScene {
namespace {

constexpr float kSpeedEpsilon = 0.00001f;
// A loaded speed is blended to over this many quants.
constexpr float kLoadedSpeedBlend = 20.0f;

void SendPause(bool paused)
{
    eEventValue<bool> payload(&paused);
    eEvent(EVENT_PAUSE, &payload).Send();
}

}  // namespace

eQuantControl::eQuantControl()
{
    ResetTime();
    Seed(0);
}

eQuantControl::~eQuantControl()
{
    // A control that goes inside a quant must not leave the synchronised
    // generator in force for the code that runs after the scene.
    if (InsideQuant()) {
        xRnd::randomizer = &xRnd::std;
        eQuantImpl::inside = false;
    }
    ResetTime();
}

void eQuantControl::ResetTime()
{
    time_ = {};
    for (eQuantCounter& counter : eQuantCounter::Instances())
        counter.current = counter.start;
    eQuantImpl::current = 0;
    // The quant length is the scene's: a new scene's first quant must not
    // run with the length the previous scene's last frame gave.
    quantLength_ = kStartQuant;
    eQuantImpl::delta = static_cast<float>(kStartQuant) * 0.001f;
}

void eQuantControl::Seed(uint32_t seed) { xRnd::synced = {seed, 0}; }

eExtenderStorePlace eQuantControl::StorePlace() const
{
    return static_cast<eExtenderStorePlace>(ESP_Map | ESP_BeforeEntities);
}

void eQuantControl::DeltaQuants(int milliseconds)
{
    // In double, so that no frame length overflows the conversion; a speed
    // that is not a number gives the shortest quant.
    const double product = double(milliseconds) * double(speed_);
    if (!(product >= kMinQuant))
        quantLength_ = kMinQuant;
    else if (product > kMaxQuant)
        quantLength_ = kMaxQuant;
    else
        quantLength_ = static_cast<int32_t>(product);
    eQuantImpl::delta = static_cast<float>(quantLength_) * 0.001f;
}

void eQuantControl::NextQuant()
{
    UpdateSpeed();
    // The quant's whole milliseconds: the delta in seconds, scaled back and
    // truncated, falls a millisecond short for many lengths (33 among them).
    time_.count += static_cast<uint32_t>(quantLength_);
    eQuantImpl::current = time_.count;
    eEvent(EVENT_QUANT).Send();
}

void eQuantControl::InsideQuantPush(bool inside)
{
    const bool was = InsideQuant();
    inside_.push_back(inside ? 1 : 0);
    ApplyInside(was);
}

void eQuantControl::InsideQuantPop()
{
    if (inside_.empty())
        return;
    const bool was = InsideQuant();
    inside_.pop_back();
    ApplyInside(was);
}

void eQuantControl::ApplyInside(bool wasInside)
{
    const bool inside = InsideQuant();
    if (inside == wasInside)
        return;
    if (inside) {
        xRnd::randomizer = &xRnd::synced;
        xFpu::SetDefaultState();
    } else {
        xRnd::randomizer = &xRnd::std;
    }
    eQuantImpl::inside = inside;
}

void eQuantControl::BeginPause(eId id)
{
    const bool first = pauses_.empty();
    if (!pauses_.insert(id).second)
        return;
    if (first)
        SendPause(true);
}

void eQuantControl::EndPause(eId id)
{
    if (pauses_.erase(id) != 0 && pauses_.empty())
        SendPause(false);
}

std::vector<eQuantControl::eSpeed>::iterator eQuantControl::FindSpeed(eId id)
{
    return std::find_if(speeds_.begin(), speeds_.end(), [&](const eSpeed& entry) { return entry.id == id; });
}

void eQuantControl::BeginSpeed(eId id, float speed, float blendTime)
{
    auto entry = FindSpeed(id);
    if (entry == speeds_.end()) {
        speeds_.push_back({0.0f, 0.0f, 0.0f, id});
        entry = speeds_.end() - 1;
    }
    entry->target = speed;
    entry->blendTime = blendTime;
    if (Paused())
        speed_ = speed;
    if (entry == speeds_.end() - 1)
        CalculateSpeed();
}

void eQuantControl::EndSpeed(eId id)
{
    const auto entry = FindSpeed(id);
    if (entry == speeds_.end())
        return;
    const bool inForce = entry == speeds_.end() - 1;
    speeds_.erase(entry);
    if (inForce)
        CalculateSpeed();
}

void eQuantControl::ResetSpeed() { BeginSpeed(this, 1.0f, 1.0f); }

float eQuantControl::Speed() const { return speeds_.empty() ? 1.0f : speeds_.back().target; }

void eQuantControl::CalculateSpeed()
{
    if (speeds_.empty())
        return;
    eSpeed& entry = speeds_.back();
    // A blend of no time reaches the target in one step rather than
    // dividing by zero.
    const float difference = entry.target - speed_;
    entry.step = entry.blendTime != 0.0f ? difference / entry.blendTime : difference;
    eEvent(EVENT_SPEED_REACHED).Send();
}

void eQuantControl::UpdateSpeed()
{
    if (Paused() || speeds_.empty())
        return;
    const eSpeed& entry = speeds_.back();
    if (std::fabs(speed_ - entry.target) <= kSpeedEpsilon)
        return;
    float speed = speed_ + entry.step;
    speed = entry.step > kSpeedEpsilon ? std::min(speed, entry.target) : std::max(speed, entry.target);
    speed_ = speed;
    eEvent(EVENT_SPEED_MOVED).Send();
    if (std::fabs(speed - entry.target) <= kSpeedEpsilon)
        eEvent(EVENT_SPEED_REACHED).Send();
}

void eQuantControl::Store(xIo::xSdl::eWriter& writer, const eResource*) const
{
    if (!state.GameMode())
        return;
    writer["quant"] << time_;
    const auto own = std::find_if(speeds_.begin(), speeds_.end(),
                                  [this](const eSpeed& entry) { return entry.id == eId(this); });
    if (own != speeds_.end())
        writer["speed"] << own->target;
}

void eQuantControl::StoreTo(xIo::xSdl::eWriter& writer, eExtenderStorePlace place) const
{
    if (place != ESP_State) {
        eExtender::StoreTo(writer, place);
        return;
    }
    if (!state.GameMode())
        return;
    writer["random"] << xIo::xSdl::hex << xRnd::synced.state << xRnd::synced.count;
}

void eQuantControl::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (item.IsKey("random")) {
        xInternal::eStateItem random(item.Reader(), "random");
        const uint32_t state = random.Integer();
        const uint32_t count = random.Integer();
        random.End();
        xRnd::synced = {state, count};
    } else if (item.IsKey("quant")) {
        item >> time_;
        eQuantImpl::current = time_.count;
    } else if (item.IsKey("speed")) {
        float speed = 1.0f;
        item >> speed;
        BeginSpeed(this, speed, kLoadedSpeedBlend);
    } else {
        item.MarkHandled();
        item.Reader().SkipBlock(true);
    }
}

}  // namespace xScene
