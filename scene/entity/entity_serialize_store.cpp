// Writing entity blocks: what differs from the base, rounded so that files
// stay short and stable.
#include <cmath>

#include "base/named_enum.h"
#include "io/sdl_writer.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_property.h"
#include "scene/entity/entity_recreate.h"
#include "scene/scene/scene_manager_flags.h"

namespace xEntity {
namespace {

using xIo::xSdl::begb;
using xIo::xSdl::endb;
using xIo::xSdl::endl;
using xIo::xSdl::eWriter;
using xIo::xSdl::ident;

// Positions and angles are kept to 0.01, scales to 0.001.
constexpr float kPlaces = 100.0f;
// One unit of the last place kept by kPlaces, as kScaleStep is for kScalePlaces: change a pair
// together, or values would be dropped or written at a precision that the rounding does not match.
constexpr float kStep = 0.01f;
constexpr float kScalePlaces = 1000.0f;
constexpr float kScaleStep = 0.001f;

// v to the nearest multiple of 1 / places, halves away from zero. The
// division gives the float nearest to the decimal, whose text is short.
float Round(float v, float places)
{
    // With 100 places, 1.234 becomes 123.4, then floor(123.9) = 123, and gives 1.23; -0.125
    // becomes -12.5, then ceil(-13) = -13, and gives -0.13.
    const float scaled = v * places;
    return (scaled >= 0 ? std::floor(scaled + 0.5f) : std::ceil(scaled - 0.5f)) / places;
}

// In the order of Angles::g, and the same keys that ReadXform maps back to those indexes; the two
// must change together.
const char* const kAngleKeys[3] = {"zl", "y", "zw"};

}  // namespace

// A base that is null or not an entity is replaced by a default-constructed entity, so StoreLocal
// can compare against a base in either case.
void eEntity::Store(xIo::xSdl::eWriter& writer, const eResource* base) const
{
    if (const auto* entity = dynamic_cast<const eEntity*>(base)) {
        StoreLocal(writer, *entity);
        return;
    }
    const eEntity fresh;
    StoreLocal(writer, fresh);
}

void eEntity::StoreLocal(xIo::xSdl::eWriter& writer, const eEntity& base) const
{
    if (IsActor()) {
        // Cleared before flags_ is compared and written below. This changes the entity itself,
        // although the method is const.
        const_cast<eEntity*>(this)->Flag(xFlags::temporary_uid, false);
        writer["player"] << player_.Get();
        // Written after "player" and only when the two differ.
        if (maskPlayer_ != player_)
            writer["maskplayer"] << maskPlayer_.Get();
        if (xScene::Storing(xScene::ESF_STATE) && Operatable())
            writer << begb << ident("operatable") << endb << endl;
        if (actorId_.Get() != 0)
            writer["aid"] << actorId_.Get();
    }
    if (xScene::Storing(xScene::ESF_MANAGER))
        writer["manager"] << Manager();

    // An instance is compared with what the instance step gives it, which
    // takes only the inherited flags from the prototype.
    eEntityFlags expected = base.flags_;
    if (!Raw() && base.Raw())
        eEntityFlags::Definition().Copy(expected, base.flags_);
    if (!(flags_ == expected)) {
        writer << begb << ident("flags");
        xFlags::Store(writer, flags_, &expected);
        writer << endb << endl;
    }

    if (xScene::Storing(xScene::ESF_POSITION)) {
        {
            auto block = writer["position"];
            block << Round(position_.x, kPlaces) << Round(position_.y, kPlaces);
            bool height;
            // Without a constraint the height is measured from zero, otherwise from the placement
            // computed for the entity. If that placement lies at 5.0, a z of 5.004 is left out and
            // a z of 5.02 is written.
            if (ConstrainMode() == eCM_None) {
                height = std::fabs(position_.z) >= kStep;
            } else {
                Matrix34 placement;
                GetPlacement(placement, nullptr, nullptr);
                height = std::fabs(position_.z - placement.Position().z) > kStep;
            }
            if (height)
                block << Round(position_.z, kPlaces);
        }
        Matrix33::Angles angles;
        orientation_.Decompose(angles);
        angles.Degrees();
        auto block = writer["xform"];
        for (int i = 0; i < 3; ++i) {
            // Angles under 0.01 degrees are left out. The negated test also leaves out a NaN, for
            // which the comparison is false.
            if (!(std::fabs(angles.g[i]) >= kStep))
                continue;
            // Rounding comes before the half-turn test so that near values meet it as well:
            // -179.996 rounds to -180 and is written as 180.
            float angle = Round(angles.g[i], kPlaces);
            // One half-turn, written one way.
            if (std::fabs(angle + 180.0f) <= 0.00001f)
                angle = 180.0f;
            block << ident(kAngleKeys[i]) << angle;
        }
        // Unlike the angles, the scale is compared with the base and left out when it is within
        // 0.001 of it.
        if (std::fabs(scale_ - base.scale_) > kScaleStep)
            block << ident("scale") << Round(scale_, kScalePlaces);
    }

    if (skeletonSource_.Valid())
        writer["skeletonsrc"] << skeletonSource_.Text();
    if (extenders_)
        extenders_->Store(writer, false, base.extenders_.get(), ModelExtenders(this));
    // Properties are written only when the entity does not refer to the shared empty set.
    if (properties_ != eProperties::Empty())
        properties_->Store(writer, base.properties_);
    if (ConstrainMode() != base.ConstrainMode()) {
        const auto* mode = xEnumWithNames::Find(xEnumWithNames::eDef<eConstrainMode>::Get(), ConstrainMode());
        if (mode)
            writer["constrain"] << ident(mode->name);
    }
    // The block is written even without a skeleton, and is then empty.
    writer << begb << ident("skeleton") << endl;
    if (skeleton_)
        skeleton_->Store(writer, base.skeleton_.get());
    writer << endb << endl;
}

}  // namespace xEntity
