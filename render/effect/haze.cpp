// The haze distances.
#include "render/effect/haze.h"

#include "render/context/camera.h"

namespace xRender {

eHaze::eHaze() = default;

void eHaze::MinStart(float distance)
{
    if (distance == minStart_)
        return;
    minStart_ = distance;
    OnMinStart();
}

void eHaze::MinEnd(float distance)
{
    if (distance == minEnd_)
        return;
    minEnd_ = distance;
    OnMinEnd();
}

void eHaze::OnMinStart()
{
    if (minStart_ >= minEnd_)
        minEnd_ = minStart_ + 1;
    start_ = minStart_;
}

void eHaze::OnMinEnd()
{
    if (minStart_ >= minEnd_)
        minStart_ = minEnd_ - 1;
    end_ = zEnd_ = minEnd_;
}

void eHaze::Update()
{
    float h = cameraPerspective->Distance() - 100;
    if (h < 0)
        h = 0;
    start_ = minStart_ + h;
    end_ = zEnd_ = minEnd_ + h;
}

}  // namespace xRender
