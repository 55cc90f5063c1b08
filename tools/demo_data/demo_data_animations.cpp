// An animation read, then one key frame every fifth frame (and the last),
// each bone's rest place from its skeleton turned by the sines.
#include "tools/demo_data/demo_data_animations.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "geometry/matrix34.h"
#include "io/buffer_stream.h"
#include "scene/bone/bone_anm_writer.h"
#include "tools/demo_data/demo_data_skeleton.h"

namespace DemoData {
namespace {

// Turns the text layout into stored key-frame animations. MakeAnimations collects the motion lines
// into one open Animation, and its "end" line passes that to Finish, which asks At for each bone's
// matrix at each key frame and gives the stored bytes to the sink. Bones are known by their index
// in the skeleton's list, so a motion's bone, the names and the matrices of a record must all keep
// that order. Finish relies on the frame count and bones having been checked during parsing.
constexpr int kKeyStep = 5;
constexpr float kDegrees = 3.14159265358979f / 180.0f;

// For a turn the size is in degrees; for a lift it is a distance along z. The phase is in degrees
// either way. A whole number of cycles brings the last frame back to the pose of the first.
struct Motion {
    size_t bone = 0;
    char axis = 'x';
    float size = 0, cycles = 1, phase = 0;
    bool lift = false;
};

struct Animation {
    std::string type, name;
    int frames = 0;
    std::vector<BoneRest> bones;
    std::vector<Motion> motions;
};

// Only the place comes from the skeleton; the axes start as the identity's, so a bone with no
// motion stays unturned.
Matrix34 Rest(const BoneRest& bone)
{
    Matrix34 m = Matrix34::ID;
    m.Position() = Vec3(bone.position.x, bone.position.y, bone.position.z);
    return m;
}

// The bone's matrix at t (0..1) with every motion of it applied.
Matrix34 At(const Animation& a, size_t bone, float t)
{
    Matrix34 m = Rest(a.bones[bone]);
    for (const Motion& motion : a.motions) {
        if (motion.bone != bone)
            continue;
        // One cycle spans the whole animation. With size 30, cycles 1 and phase 0 the wave is 0 at
        // t = 0, 1 at t = 0.25 (a turn of 30 degrees) and 0 again at t = 0.5.
        const float wave = std::sin(motion.cycles * 2 * 3.14159265358979f * t + motion.phase * kDegrees);
        if (motion.lift) {
            // Added to the position directly, so earlier turns of the bone do not tilt the lift,
            // and the motion's axis letter plays no part.
            m.Position().z += motion.size * wave;
            continue;
        }
        const float angle = motion.size * kDegrees * wave, c = std::cos(angle), s = std::sin(angle);
        // These become the turned unit axes; the one being turned about keeps its value here.
        Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
        if (motion.axis == 'x')
            y = Vec3(0, c, s), z = Vec3(0, -s, c);
        else if (motion.axis == 'y')
            x = Vec3(c, 0, -s), z = Vec3(s, 0, c);
        else
            x = Vec3(c, s, 0), y = Vec3(-s, c, 0);
        // Turned on top of what the earlier motions made.
        const Vec3 ax = m.AxisX(), ay = m.AxisY(), az = m.AxisZ();
        // Expresses a turned axis through the bone's present axes, so a later motion turns about
        // axes the earlier ones have already moved, and the order of the layout's lines matters.
        // The present axes were copied first because the three assignments below overwrite them
        // one by one.
        const auto mix = [&](const Vec3& k) {
            return Vec3(ax.x * k.x + ay.x * k.y + az.x * k.z, ax.y * k.x + ay.y * k.y + az.y * k.z,
                        ax.z * k.x + ay.z * k.y + az.z * k.z);
        };
        m.AxisX() = mix(x);
        m.AxisY() = mix(y);
        m.AxisZ() = mix(z);
    }
    return m;
}

void Finish(const Animation& a, const FileSink& sink)
{
    std::vector<string> names;
    for (const BoneRest& bone : a.bones)
        names.push_back(bone.name.c_str());
    std::vector<xBone::eAnmRecord> records;
    // Steps by five and clamps to the last frame, so 25 frames give keys 0, 5, 10, 15, 20 and 24.
    // The clamp would repeat the last frame for ever, so the test at the bottom ends the loop once
    // that frame is stored.
    for (int frame = 0;; frame = std::min(frame + kKeyStep, a.frames - 1)) {
        xBone::eAnmRecord record;
        record.number = frame;
        // Dividing by one less than the count puts the last frame at exactly t = 1; a single frame
        // would divide by zero and takes t = 0.
        const float t = a.frames > 1 ? float(frame) / float(a.frames - 1) : 0.0f;
        for (size_t b = 0; b < a.bones.size(); ++b)
            record.matrices.push_back(At(a, b, t));
        records.push_back(std::move(record));
        if (frame == a.frames - 1)
            break;
    }
    xIo::eMemoryStream out;
    xBone::WriteAnm(out, names, a.frames, records);
    std::string bytes(size_t(out.Size()), '\0');
    out.Reset();
    out.Read(bytes.data(), out.Size());
    sink("models/demo/" + a.type + "/" + a.name + ".anm", bytes);
}

}  // namespace

// Each animation reaches the sink at its own "end" line, so an error further down throws after the
// earlier ones have been handed over.
void MakeAnimations(const std::string& layout, const DescriptionOf& description, const FileSink& sink)
{
    // Bones by type, so that several animations of one type ask for its description once.
    std::map<std::string, std::vector<BoneRest>> skeletons;
    std::istringstream lines(layout);
    std::string line;
    Animation a;
    bool open = false;
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto fail = [&](const char* why) {
            throw std::runtime_error("animations.txt(" + std::to_string(number) + "): " + why + ": \"" + line +
                                     "\"");
        };
        // Without a "#" the find gives npos and the whole line is kept. The line itself stays
        // uncut for the error message.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string key;
        if (!(words >> key))
            continue;
        if (key == "animation") {
            if (open)
                fail("animation inside an animation");
            a = Animation();
            if (!(words >> a.type >> a.name >> a.frames) || a.frames < 1 || a.frames > 1000)
                fail("cannot read");
            if (!skeletons.count(a.type))
                skeletons[a.type] = SkeletonBones(description(a.type), a.type);
            a.bones = skeletons[a.type];
            if (a.bones.empty() || a.bones.size() > 16)
                fail("the type's skeleton has no bones or more than 16");
            open = true;
        } else if (key == "end") {
            if (!open)
                fail("end of no animation");
            Finish(a, sink);
            open = false;
        } else {
            Motion m;
            std::string axis, lift;
            if (!open || !(words >> axis >> m.size >> m.cycles >> m.phase) || axis.size() != 1 ||
                axis.find_first_of("xyz") != 0)
                fail("cannot read");
            m.axis = axis[0];
            m.lift = bool(words >> lift) && lift == "lift";
            // The bone count stands for "not found", as no valid index reaches it.
            m.bone = a.bones.size();
            for (size_t b = 0; b < a.bones.size(); ++b)
                if (a.bones[b].name == key)
                    m.bone = b;
            if (m.bone == a.bones.size())
                fail("no such bone");
            a.motions.push_back(m);
        }
    }
    // Only an "end" line stores an animation, so one left open would otherwise vanish silently.
    if (open)
        throw std::runtime_error("animations.txt: the last animation has no end");
}

}  // namespace DemoData
