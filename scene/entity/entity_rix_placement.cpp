// The placement in the entity's reflection: the position by its
// coordinates, the orientation by three angles in degrees and the scale.
#include <cmath>

#include "base/convert.h"
#include "base/format.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/internal/entity_rix.h"

namespace xEntity {
namespace {

// A whole value that the level shows above its parts, not edited itself.
xRix::eValueInfo WholeInfo()
{
    xRix::eValueInfo info = RixInfo({xRix::eValueInfo::eReadOnly, xRix::eValueInfo::eObject});
    info.editKind = xRix::eValueInfo::eEditPlain;
    info.mask |= xRix::eValueInfo::eMaskEditor;
    return info;
}

// Two decimals, halves away from zero, as the engine writes a float.
string Rounded(float value) { return ToString(std::round(value * 100.0f) / 100.0f); }

// Serves one part; true when it was written.
bool Part(const char* name, float& value) { return (xRix::Param(name, value) & xRix::eServeChanged) != 0; }

}  // namespace

void eEntityRix::Position(eEntity& entity)
{
    if (!xRix::SublevelBegin("position"))
        return;
    const xRix::eValueInfo whole = WholeInfo();
    Vec3 shown = entity.position_;
    xRix::Param("", shown, &whole);
    Vec3 copy = entity.position_;
    bool written = Part("x", copy.x);
    written = Part("y", copy.y) || written;
    written = Part("z", copy.z) || written;
    if (written) {
        entity.position_ = copy;
        entity.OnPlacementChange(PC_POSITION, nullptr);
    }
    xRix::SublevelEnd();
}

void eEntityRix::Xform(eEntity& entity)
{
    if (!xRix::SublevelBegin("xform"))
        return;
    Matrix33::Angles angles;
    const bool decomposed = entity.orientation_.Decompose(angles);
    angles.Degrees();
    float scale = entity.Scale();
    string text = "decomp failed";
    if (decomposed)
        text = format("%1% %2% %3% %4%") % Rounded(angles.g[0]) % Rounded(angles.g[1]) % Rounded(angles.g[2]) %
               Rounded(scale);
    const xRix::eValueInfo whole = WholeInfo();
    xRix::Param("", text, &whole);

    bool turned = Part("zL", angles.g[0]);
    turned = Part("y", angles.g[1]) || turned;
    turned = Part("zW", angles.g[2]) || turned;
    if (Part("scale", scale) && scale != entity.Scale())
        entity.Scale(scale);
    if (turned) {
        // The orientation carries no scale: the entity keeps it apart.
        angles.scale = 1;
        entity.orientation_.Compose(angles.Radians());
        entity.OnPlacementChange(PC_ORIENTATION, nullptr);
    }
    xRix::SublevelEnd();
}

}  // namespace xEntity
