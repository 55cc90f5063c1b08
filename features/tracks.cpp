// The tracer set of one chassis: its items, its copies and the calls that
// reach every tracer.
#include "base/debug.h"
#include "features/tracks.h"
#include "io/sdl_reader.h"

namespace xEntity {

namespace {

constexpr xDebug::eWhere kBadTrackSize{"chassis_trace", 120};
constexpr float kSmallest = 0.00001f;

// The value when it leaves the marks and the scroll an end, else a warning.
bool Usable(float value, const char* what)
{
    if (value > kSmallest)
        return true;
    xDebug::Warning(0, kBadTrackSize, string("track_size: ") + what + " must be above 0.00001, skipped");
    return false;
}

}  // namespace

eTracks::~eTracks() = default;

void eTracks::Load(xIo::xSdl::eReader& reader)
{
    string name;
    if (reader.Test(xIo::xSdl::lexString))
        name = reader.GetString();
    const eTag tag(name);
    if (eTrack* track = Find(tag)) {
        track->Load(reader);
        return;
    }
    // A new tracer is loaded before it joins, so that the first one hands
    // the set the view it was given.
    auto made = std::make_unique<eTrack>();
    made->name = tag;
    made->Load(reader);
    Push(std::move(made));
}

void eTracks::Setup(xIo::xSdl::eReader& reader)
{
    float step = 0, length = 0;
    reader >> step >> length;
    const bool stepUsable = Usable(step, "step"), lengthUsable = Usable(length, "length");
    for (const auto& track : tracks_) {
        if (stepUsable)
            track->step = step;
        if (lengthUsable)
            track->textureLength = track->animatorLength = length;
    }
}

void eTracks::Push(std::unique_ptr<eTrack> track)
{
    if (tracks_.empty())
        fx_ = track->view;
    tracks_.push_back(std::move(track));
}

eTrack* eTracks::Find(const eTag& name) const
{
    for (const auto& track : tracks_)
        if (track->name == name)
            return track.get();
    return nullptr;
}

void eTracks::CopyFrom(const eTracks& other)
{
    enabled_ = other.enabled_;
    fx_ = other.fx_;
    for (const auto& track : other.tracks_)
        tracks_.push_back(std::make_unique<eTrack>(*track));
}

void eTracks::Enable(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    OnEnable();
}

void eTracks::FX(const xIo::eResourceName& name)
{
    if (name == fx_)
        return;
    fx_ = name;
    OnFX();
}

void eTracks::OnEnable()
{
    for (const auto& track : tracks_)
        track->enabled = enabled_;
}

void eTracks::OnFX()
{
    for (const auto& track : tracks_)
        track->view = fx_;
}

void eTracks::OnSkeletonChange(xBone::eBone* root)
{
    for (const auto& track : tracks_)
        track->OnSkeletonChange(root);
}

int eTracks::Trace(bool on)
{
    int marks = 0;
    for (const auto& track : tracks_)
        marks += track->Trace(on);
    return marks;
}

void eTracks::Movement(float left, float right)
{
    if (!tracks_.empty())
        tracks_[0]->Scroll(left);
    if (tracks_.size() > 1)
        tracks_[1]->Scroll(right);
}

}  // namespace xEntity
