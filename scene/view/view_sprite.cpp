// The sprite view.
#include "scene/view/view_sprite.h"

#include <cmath>

#include "geometry/vec_sdl.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "render/light.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
// Headings closer than this are the same heading.
constexpr float kTurnThreshold = 0.001f;

constexpr const char* kOrientations[] = {"normal", "billboard", "trace", "normalxy", "normalxz", "normalyz"};

}  // namespace

eSpriteView::eSpriteView() { Flag(F_ACTIVE, true); }

eSpriteView::~eSpriteView() = default;

void eSpriteView::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    LoadLocal(item);
    eView::LoadLocal(item);
}

void eSpriteView::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    // Only items carry keys; the closing mark has no reader.
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("offset")) {
        reader >> offset_;
    } else if (item.IsKey("orientation")) {
        const string& word = reader.GetIdent(true);
        for (int i = 0; i < 6; ++i)
            if (word == kOrientations[i])
                orientation_ = i + 1;
    }
}

void eSpriteView::MakeInstance(const eResource* source, unsigned long key)
{
    eView::MakeInstanceLocal(static_cast<const eView*>(source), key);
    MakeInstanceLocal(static_cast<const eSpriteView*>(source), key);
}

void eSpriteView::MakeInstanceLocal(const eSpriteView* source, unsigned long)
{
    offset_ = source->offset_;
    orientation_ = source->orientation_;
    angle_ = 0;
}

eResource* eSpriteView::NewObject(unsigned long) const { return new eSpriteView; }

void eSpriteView::Animation(int bits)
{
    eView::Animation(bits);
    if ((bits & 1) && Flag(F_NIGHT_ONLY) && xRender::xLight::dayLight)
        Flag(F_ANIMATING, false);
    // The sprite's own animations follow these bits once sprites are drawn.
}

bool eSpriteView::AnimationTimes(float&, float&) const { return false; }

void eSpriteView::Turn(float radians)
{
    if (orientation_ == O_BILLBOARD)
        return;
    const float degrees = radians * kDegreesPerRadian;
    // Without a sprite there are no vertices to be out of date; the heading
    // is kept for the sprite to come.
    if (std::fabs(degrees - angle_) <= kTurnThreshold)
        return;
    angle_ = degrees;
    Rebuild();
}

void eSpriteView::Rebuild() {}
