// The thunder: strike scheduling and the flash it sets on the sun.
#include "scene/env/env_thunder.h"


#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "render/light/light.h"
#include "scene/env/internal/env_random.h"
#include "scene/scene/scene_sound.h"

namespace xScene::xEnvironment {

// Runs strikes on quant time: Setup stores the values, Init sets next_, and Quant plays the sound,
// starts a flash and calls Init again. The flash remembers the light's colours and alternates them
// with its own until EndFlash gives them back.
eThunder::eThunder() = default;

eThunder::~eThunder() { EndFlash(); }

eExtender::eQuantInfo eThunder::QuantInfo() const { return {ESQO_BeforeEntities, 0}; }

void eThunder::Reset()
{
    EndFlash();
    next_ = 0;
    sound_.clear();
    color_ = eRGBAColor();
    interval_ = Vec2(0, 0);
}

void eThunder::Setup(const Vec2& interval, const eRGBAColor& color, const string& sound)
{
    interval_ = interval;
    color_ = color;
    sound_ = sound;
}

void eThunder::Init()
{
    float delay = interval_.x;
    // An interval of (10, 5) gives 5 to 15 seconds. With no spread nothing is drawn, so the
    // generator doesn't advance.
    if (interval_.y != 0)
        delay += interval_.y * xInternal::Signed(*xRnd::randomizer);
    next_ = xInternal::Later(eQuantImpl::current, delay);
}

void eThunder::Quant()
{
    const uint32_t now = eQuantImpl::current;
    // A next_ of 0 means due now, so a sound set without Init strikes on the next quant.
    if (!sound_.empty() && (next_ == 0 || now >= next_)) {
        next_ = 0;
        xSound::Start(sound_, false);
        // The old flash must end first, or StartFlash would save its colours as the light to
        // restore.
        EndFlash();
        StartFlash();
        Init();
    }
    if (flash_) {
        StepFlash();
        if (now >= flash_->end)
            EndFlash();
    }
}

uint32_t eThunder::FlashEnd() const { return flash_ ? flash_->end : 0; }

void eThunder::StartFlash()
{
    auto flash = std::make_unique<eFlash>();
    flash->ambient = xRender::xLight::Ambient();
    flash->diffuse = xRender::xLight::Diffuse();
    // A copy, so a later Setup doesn't recolour the running flash.
    flash->color = color_;
    // 0.9 s and up to half a second more.
    const float seconds = 0.9f + float(xRnd::randomizer->Next()) * 0x1p-25f;
    flash->end = xInternal::Later(eQuantImpl::current, seconds);
    xRender::xLight::Ambient(flash->color);
    xRender::xLight::Diffuse(xColors::WHITE);
    flash->lit = true;
    flash_ = std::move(flash);
}

void eThunder::StepFlash()
{
    // The colours swap only on a draw above 0.7; otherwise the flash holds its state for this
    // quant.
    if (xInternal::Unit(*xRnd::randomizer) <= 0.7f)
        return;
    if (flash_->lit) {
        xRender::xLight::Ambient(flash_->ambient);
        xRender::xLight::Diffuse(flash_->diffuse);
    } else {
        xRender::xLight::Ambient(flash_->color);
        xRender::xLight::Diffuse(xColors::WHITE);
    }
    flash_->lit = !flash_->lit;
}

void eThunder::EndFlash()
{
    if (!flash_)
        return;
    // When not lit, StepFlash has already put the saved colours back.
    if (flash_->lit) {
        xRender::xLight::Ambient(flash_->ambient);
        xRender::xLight::Diffuse(flash_->diffuse);
    }
    flash_.reset();
}

bool IsLightning()
{
    const eThunder* thunder = eThunder::SE_Find();
    return thunder && thunder->Flashing();
}

}  // namespace xScene::xEnvironment
