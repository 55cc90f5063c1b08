// The light view's block: its keys, the obsolete ones with their warnings,
// and the checks of a spot at the block's end.
#include "base/debug.h"
#include "base/format.h"
#include "geometry/vec_sdl.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "render/sprite/sprite_animator.h"
#include "scene/view/view_light.h"

namespace {

// Takes a light's block one iterator step at a time: the opening step gives the light a fresh
// animator, an item step handles one key, and the closing step compares a spot's inner and outer
// values. LoadIt shows the same step to the light first and to the base view after it. Values are
// stored before they are checked, and angles are turned from degrees into radians on the way in.
// Key order matters in one place: the type must already be spot when an angle key arrives, or that
// key is reported.
constexpr char kFile[] = "view_light";
constexpr xDebug::eWhere kBadRadius{kFile, __LINE__};
constexpr xDebug::eWhere kBadRadius0{kFile, __LINE__};
constexpr xDebug::eWhere kNotSpot{kFile, __LINE__};
constexpr xDebug::eWhere kBadAngle{kFile, __LINE__};
constexpr xDebug::eWhere kBadPhi{kFile, __LINE__};
constexpr xDebug::eWhere kObsolete{kFile, __LINE__};
constexpr xDebug::eWhere kSpotAngles{kFile, __LINE__};
constexpr xDebug::eWhere kSpotRadii{kFile, __LINE__};

// An angle of 30 in the block is stored as about 0.5236.
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kFullTurn = 6.2831855f;
constexpr float kHalfTurn = 3.1415927f;

// The angle of a key in degrees, stored before a light that is not (yet) a
// spot is reported.
float ReadAngle(xIo::xSdl::eReader& reader, float& angle, bool spot, const char* notSpot)
{
    angle = reader.GetFloat() * kRadiansPerDegree;
    if (!spot)
        xDebug::Error(kNotSpot, notSpot);
    return angle;
}

void CheckAngle(float angle, const char* text)
{
    // Both limits are exclusive, and the negated form also catches a NaN, which would slip through
    // a test for angle <= 0 or angle >= kFullTurn.
    if (!(angle > 0 && angle < kFullTurn))
        xDebug::Error(kBadAngle, text);
}

// The name of a key that is read and ignored, or null.
const char* ObsoleteKey(xIo::xSdl::eReaderIterator& item)
{
    // The result points at a string literal, so the caller can still put it into the warning after
    // the item has been read.
    for (const char* key : {"falloff", "attenuation0", "attenuation1", "attenuation3"})
        if (item.IsKey(key))
            return key;
    return nullptr;
}

void CheckRadius(float radius, const xDebug::eWhere& where, const char* text)
{
    // Written as a negation so that a NaN is reported along with zero and negative radii.
    if (!(radius > 0))
        xDebug::Error(where, text);
}

}  // namespace

void eLightView::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    LoadLocal(item);
    eView::LoadLocal(item);
}

void eLightView::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    using xIo::xSdl::eReaderIterator;
    if (item.Flags() & eReaderIterator::opening) {
        // The animator from an earlier load is let go before the pointer is overwritten, otherwise
        // its reference would be lost.
        ReleaseReference(animator_);
        animator_ = new xRender::xSprite::eFXAnimator;
        return;
    }
    // The pairs are compared only here because their keys may come in either order; a check at
    // each key would compare against a value not yet read.
    if (item.Flags() & eReaderIterator::closing) {
        CheckSpot();
        return;
    }
    if (!(item.Flags() & eReaderIterator::onItem))
        return;
    xIo::xSdl::eReader& reader = item.Reader();
    // This is the type as left by the items before this one, so an angle ahead of "type spot" is
    // reported even though the light ends up a spot.
    const bool spot = type_ == LT_SPOT;
    if (item.IsKey("type")) {
        const string& word = reader.GetIdent(true);
        // Any other word leaves the type as it was.
        if (word == "point")
            type_ = LT_POINT;
        else if (word == "spot")
            type_ = LT_SPOT;
    } else if (item.IsKey("animator")) {
        // The opening step has normally made the animator already; this covers items that arrive
        // without one.
        if (!animator_)
            animator_ = new xRender::xSprite::eFXAnimator;
        animator_->Load(reader);
        // Only this key enables the clock here; the empty animator made at the opening does not.
        animation_.Enable(true);
    } else if (item.IsKey("offset")) {
        reader >> offset_;
    } else if (item.IsKey("intensity")) {
        intensity_ = reader.GetFloat();
    } else if (item.IsKey("radius")) {
        radius_ = reader.GetFloat();
        CheckRadius(radius_, kBadRadius, "'radius' must be greater than 0");
    } else if (item.IsKey("radius0")) {
        radius0_ = reader.GetFloat();
        CheckRadius(radius0_, kBadRadius0, "'radius0' must be greater than 0");
    } else if (item.IsKey("angle")) {
        CheckAngle(ReadAngle(reader, angle_, spot, "Can't apply parameter 'angle' for non-spot lights"),
                   "'angle' must be greater than 0 and less than 360 degrees");
    } else if (item.IsKey("angle0")) {
        CheckAngle(ReadAngle(reader, angle0_, spot, "Can't apply parameter 'angle0' for non-spot lights"),
                   "'angle0' must be greater than 0 and less than 360 degrees");
    } else if (item.IsKey("pulseperiod")) {
        ::Load(reader, &pulsePeriod_);
    } else if (item.IsKey("effectonground")) {
        effectOnGround_ = true;
    } else if (item.IsKey("priority")) {
        priority_ = reader.GetInt();
    } else if (const char* key = ObsoleteKey(item)) {
        // The number is read and dropped so that the reader moves past the value.
        reader.GetFloat();
        xDebug::Warning(0, kObsolete, format("'%1%' is obsolete") % key);
    } else if (item.IsKey("range")) {
        // This writes the same field as "radius", so when a block has both, the later one wins.
        radius_ = reader.GetFloat();
        CheckRadius(radius_, kBadRadius, "'radius' must be greater than 0");
        xDebug::Warning(0, kObsolete, "'range' is obsolete, use 'radius'");
    } else if (item.IsKey("phi")) {
        const float phi = ReadAngle(reader, angle_, spot, "Can't apply parameter phi for non-spot lights");
        if (!(phi > 0 && phi <= kHalfTurn))
            xDebug::Error(kBadPhi, "Phi must be greater than 0 and less than 180 degrees");
        xDebug::Warning(0, kObsolete, "'phi' is obsolete, use 'angle'");
    } else if (item.IsKey("theta")) {
        ReadAngle(reader, angle0_, spot, "Can't apply parameter theta for non-spot lights");
        xDebug::Warning(0, kObsolete, "'theta' is obsolete, use 'angle0'");
    }
}

void eLightView::CheckSpot() const
{
    if (type_ != LT_SPOT)
        return;
    // Equal values are reported too: a new spot with neither angle key has 0 for both, and 0 < 0
    // fails. The default radii, 0 and 1, pass.
    if (!(angle0_ < angle_))
        xDebug::Error(kSpotAngles, "'angle' must be greater than 'angle0'");
    if (!(radius0_ < radius_))
        xDebug::Error(kSpotRadii, "'radius' must be greater than 'radius0'");
}
