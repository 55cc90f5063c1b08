#pragma once
// The sprite view: a flat textured quad on a bone that faces the camera,
// lies on the ground or follows the bone.
//
//     {sprite {sprite "glow" {timer {duration 1}} {visibility {peak {min 0} {max 1}}}} {night_only 1}}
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
    // Copies every field; the sprite is shared, with a reference.
    eSpriteView(const eSpriteView& other);
    eSpriteView& operator=(const eSpriteView& other);
    // Lets go of the sprite.
    ~eSpriteView() override;

    // Reads "offset", "sprite" (a sprite description; "Sprite was already
    // defined" for a second one, which replaces the first) and
    // "orientation", then the base's items. At the block's end a view with
    // a sprite gets its orientation (ground: normal, else billboard) and
    // layer when it has none.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The base's copy, then an instance of the sprite restarted, the offset
    // and the orientation; the heading starts at 0.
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
    // The sprite's material, for any index; null without a sprite.
    xRender::xMaterial::eMaterial* Material(int index) const override;
    // Loads the sprite's textures.
    void Preload() override;
    // Reloads the sprite's textures and invalidates the view.
    void MaterialChanged() override;
    // The sprite's box placed by the bone's world matrix and the offset,
    // 0.1 larger on every side: a world box; none without a sprite or for
    // an "auto_visible" view that does not animate.
    int GetBoundingBox(xGeometry::eBox3& box, const Matrix34& world) const override;
    // Draws the sprite on the main view's pass, placed by GetMatrix, with
    // the paint override's highlight, visibility and layer.
    void Paint(const Matrix34& world) override;
    // The two times of the sprite's animation in seconds, whose sum is how
    // long it runs once started (eSprite::AnimationTimes); false while the
    // view has no animated sprite.
    virtual bool AnimationTimes(float& delay, float& length) const;
    // Turns the bone's world matrix m into the sprite's drawing matrix:
    // moved by the offset (onto the land for "ground"), turned by the
    // orientation; a trace sprite points extra at its strip along the
    // bone's x axis, else extra is null. True; a halo overrides it to scale
    // the sprite by its visibility, false when the sprite is not drawn.
    virtual bool GetMatrix(Matrix34* m, Matrix34*& extra) const;

    // Turns the view to a heading in radians. A view without a sprite or a
    // billboard does not turn; a change of at most 0.001 degrees on an
    // up-to-date sprite changes nothing.
    void Turn(float radians);
    // The heading last set by Turn, in degrees.
    float Angle() const { return angle_; }
    int Orientation() const { return orientation_; }
    const Vec3& Offset() const { return offset_; }
    xRender::xSprite::eSprite* Sprite() const { return sprite_; }

    static eSpriteView* Cast(eView* view) { return static_cast<eSpriteView*>(view); }

protected:
    void LoadLocal(xIo::xSdl::eReaderIterator& item);
    void Orient(int orientation) { orientation_ = orientation; }
    // Lowers the stored heading by a degree, so that the next Turn rebuilds.
    void ForgetAngle() { angle_ -= 1.0f; }
    void MakeInstanceLocal(const eSpriteView* source, unsigned long key);

private:
    // Refills the sprite's vertices for its current time and turns them to
    // the heading.
    void Rebuild();
    // The orientation and layer a view with a sprite gets at its block's end.
    void Settle();

    // The strip of a trace sprite along a bone axis, as wide as the frame.
    void TraceStrip(const Vec3& axis) const;

    Vec3 offset_{0, 0, 0};
    float angle_ = 0;
    // The last strip of a trace sprite; the drawing reads it.
    mutable Matrix34 trace_ = Matrix34::ID;
    xRender::xSprite::eSprite* sprite_ = nullptr;
    int orientation_ = O_NONE;
};
