#pragma once
// Screen-wide tints: "env.blind" washes the screen with the colour of a
// light the camera looks straight into, fading out over half a second;
// "env.eclipse" blackens the screen while it is active.
//
//     xScene::xEnvironment::Blind(eRGBAColor(255, 240, 200, 255));   // from a light view
//     eRGBAColor now = eBlind::Get()->Tint();                        // faded by the time left
#include <cstdint>

#include "base/color.h"
#include "scene/scene/scene_extender.h"

namespace xRender::xSprite {
class eSprite;
}

namespace xScene::xEnvironment {

// The base of the screen-wide tints: a colour-fill sprite that covers the
// viewport.
class SCENE_API eFullScreenSprite : public eExtender {
public:
    eFullScreenSprite();
    ~eFullScreenSprite() override;
    eFullScreenSprite(const eFullScreenSprite&) = delete;
    eFullScreenSprite& operator=(const eFullScreenSprite&) = delete;

    // The tint of the last paint that drew; alpha 0 when it drew nothing.
    const eRGBAColor& Painted() const { return painted_; }
    // The colour-fill sprite, held for the extender's life.
    xRender::xSprite::eSprite* Sprite() const { return sprite_; }

protected:
    // Covers the perspective camera's viewport with the tint: the sprite
    // sized to it, drawn in the layer L_INFO at (0, 0).
    void Fill(const eRGBAColor& color);
    void Clear() { painted_ = eRGBAColor(); }

private:
    xRender::xSprite::eSprite* sprite_;
    eRGBAColor painted_;
};

class SCENE_API eBlind : public eFullScreenSprite {
public:
    // Per red, green and blue, the larger of the colour now (faded) and the
    // given one; lasts 500 ms from now.
    void Trigger(const eRGBAColor& color);
    // The colour faded by the time left: full at the trigger, nothing at
    // the end.
    eRGBAColor Tint() const;
    // Draws the tint while it lasts; idle again once it ran out.
    void Paint() override;

    // The quant time at which it ends; 0 while idle.
    uint32_t Until() const { return until_; }

    SCENE_EXTENDER_KIND(eBlind);

private:
    uint32_t until_ = 0;
    eRGBAColor color_ = xColors::BLACK;
};

class SCENE_API eEclipse : public eFullScreenSprite {
public:
    // Black over everything while active.
    void Paint() override;

    // Nothing the scene holds sets it.
    bool Active() const { return active_; }
    void Active(bool on) { active_ = on; }

    SCENE_EXTENDER_KIND(eEclipse);

private:
    bool active_ = false;
};

// The blind of the current scene triggered with the colour; nothing
// outside a scene.
SCENE_API void Blind(const eRGBAColor& color);

}  // namespace xScene::xEnvironment
