#pragma once
// The sprite view: a flat textured quad on a bone that faces the camera,
// lies on the ground or follows the bone.
//
//     {sprite {sprite ...} {orientation billboard} {night_only true}}
//     view->Turn(heading);        // rebuilds only past 0.001 degrees
//     view->Animation(5);         // starts and restarts, unless by day for "night_only"
#include "geometry/vec3.h"
#include "scene/view/view.h"

namespace xRender::xSprite {
class eSprite;
}

class SCENE_API eSpriteView : public eView {
public:
    // How the quad is turned.
    enum eOrientation : int {
        O_NONE = 0,
        O_NORMAL = 1,
        O_BILLBOARD = 2,
        O_TRACE = 3,
        O_NORMALXY = 4,
        O_NORMALXZ = 5,
        O_NORMALYZ = 6,
    };

    static const eFlagId F_USE_DIRECTION, F_USE_SCALE, F_GROUND, F_AUTO_VISIBLE, F_NIGHT_ONLY;
    static const int static_type;

    // Sets "active".
    eSpriteView();
    eSpriteView(const eSpriteView&) = default;
    eSpriteView& operator=(const eSpriteView&) = default;
    ~eSpriteView() override;

    // Reads "offset" and "orientation", then the base's items.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The base's copy, then the offset and the orientation; the heading
    // starts at 0.
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long key) const override;
    const eViewRegInfo* IR_Info() const override;
    const char* IR_Id() const override;

    int Type() const override { return static_type; }
    // The base's bits; then 4 restarts the sprite's animations at the
    // current quant time, 1 starts them (a "night_only" view by day stops
    // "animating" again), 2 pauses them.
    void Animation(int bits) override;
    int MaterialCount() const override { return 1; }
    // The two times of the sprite's animation in seconds, whose sum is how
    // long it runs once started; false while the view has no animated
    // sprite.
    virtual bool AnimationTimes(float& delay, float& length) const;

    // Turns the view to a heading in radians. A billboard does not turn;
    // a change of at most 0.001 degrees on an up-to-date sprite changes
    // nothing.
    void Turn(float radians);
    // The heading last set by Turn, in degrees.
    float Angle() const { return angle_; }
    int Orientation() const { return orientation_; }
    const Vec3& Offset() const { return offset_; }
    xRender::xSprite::eSprite* Sprite() const { return sprite_; }

    static eSpriteView* Cast(eView* view) { return static_cast<eSpriteView*>(view); }

protected:
    void LoadLocal(xIo::xSdl::eReaderIterator& item);
    void MakeInstanceLocal(const eSpriteView* source, unsigned long key);

private:
    // The sprite's vertices were refilled for its heading.
    void Rebuild();

    Vec3 offset_{0, 0, 0};
    float angle_ = 0;
    xRender::xSprite::eSprite* sprite_ = nullptr;
    int orientation_ = O_NONE;
};
