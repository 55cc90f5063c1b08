// Loading a polyhedron: the tagged binary blocks, their checks, the
// re-centring on the interior, the convexity check and the volume.
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "traceable/internal/face.h"
#include "traceable/polyhedron.h"

namespace xTraceable {

namespace {

// Report locations.
constexpr const char* kFile = "polyhedron";
constexpr int kTruncatedLine = 489;
constexpr int kCountLine = 492;
constexpr int kInvalidBlockLine = 497;
constexpr int kIndexLine = 512;
constexpr int kEmptyLine = 518;
constexpr int kSidesLine = 521;
constexpr int kNonConvexLine = 531;

constexpr uint32_t tagVert = 0x54524556;  // "VERT"
constexpr uint32_t tagIndx = 0x58444E49;  // "INDX"
constexpr uint32_t tagSide = 0x45444953;  // "SIDE"

// A count read from the data, checked against the bytes left for its
// entries.
int32_t ReadCount(xIo::eStream& stream, int bytesPerEntry, int entriesPerGroup)
{
    const int32_t count = stream.GetInt();
    if (stream.Left() < 0 || count < 0 ||
        int64_t(count / entriesPerGroup) * entriesPerGroup * bytesPerEntry > stream.Left())
        xDebug::Error(kFile, kCountLine, format("Bad count %1% in polyhedron data!") % count);
    return count;
}

void CheckIndex(int index, size_t vertices)
{
    if (index < 0 || size_t(index) >= vertices)
        xDebug::Error(kFile, kIndexLine,
                      format("Vertex index %1% beyond the %2% vertices in polyhedron data!") % index % int(vertices));
}

float Area(const eFace& face)
{
    Vec3 cross;
    cross.SetCross(face.b - face.a, face.c - face.a);
    return 0.5f * cross.Norm();
}

// Gives the faces their planes and leaves out the slivers: they bound
// nothing, and a plane of their own would be a guess.
void KeepPlaned(std::vector<eFace>& faces, float size)
{
    const std::vector<bool> planed = xInternal::SetPlanes(faces, size);
    size_t kept = 0;
    for (size_t i = 0; i < faces.size(); ++i)
        if (planed[i])
            faces[kept++] = faces[i];
    faces.resize(kept);
}

// The volume the faces enclose, counted from a point: positive when they
// are wound inwards, negative when outwards.
float EnclosedVolume(const std::vector<eFace>& faces, const Vec3& from)
{
    float sum = 0;
    for (const eFace& face : faces)
        sum += face.plane.Distance(from) * Area(face);
    return sum / 3;
}

// A byte that is no hexadecimal digit counts as 0.
int HexDigit(char c) { return HexDigitValue(c) < 0 ? 0 : HexDigitValue(c); }

}  // namespace

bool ePolyhedron::Load(xIo::eStream& stream, unsigned long tag)
{
    switch (tag) {
    case tagVert: {
        const int32_t count = ReadCount(stream, 12, 1);
        vertices_.resize(size_t(count));
        for (Vec3& v : vertices_) {
            v.x = stream.GetFloat();
            v.y = stream.GetFloat();
            v.z = stream.GetFloat();
        }
        return true;
    }
    case tagIndx: {
        const int32_t count = ReadCount(stream, 2, 3);
        indices_.assign(size_t(count), 0);
        for (int32_t k = 0; k + 3 <= count; k += 3) {
            for (int i = 0; i < 3; ++i) {
                const int index = stream.GetWord();
                CheckIndex(index, vertices_.size());
                indices_[size_t(k + i)] = index;
            }
            faces.push_back({vertices_[size_t(indices_[size_t(k)])], vertices_[size_t(indices_[size_t(k + 1)])],
                             vertices_[size_t(indices_[size_t(k + 2)])], PLANE_FRONT});
        }
        return true;
    }
    case tagSide: {
        const int32_t count = ReadCount(stream, 1, 1);
        for (int32_t k = 0; k < count; ++k) {
            const int b = stream.GetByte();
            sides_.push_back(b <= 6 ? ePlaneID(b - 1) : PLANE_FRONT);
        }
        return true;
    }
    default:
        return false;
    }
}

void ePolyhedron::Load(xIo::eStream& stream)
{
    Clear();
    stream.GetDword();
    while (!stream.Eos()) {
        if (stream.Left() < 4)
            xDebug::Error(kFile, kTruncatedLine, "Truncated polyhedron data!");
        const uint32_t tag = stream.GetDword();
        if (!Load(stream, tag))
            xDebug::Error(kFile, kInvalidBlockLine, "Invalid block in polyhedron data!");
    }
    const size_t triangles = indices_.size() / 3;
    // A later "VERT" block may have shortened the vertex list.
    for (size_t k = 0; k < 3 * triangles; ++k)
        CheckIndex(indices_[k], vertices_.size());
    if (triangles == 0)
        xDebug::Error(kFile, kEmptyLine, "Polyhedron data without triangles!");
    if (sides_.size() < triangles)
        xDebug::Error(kFile, kSidesLine,
                      format("Polyhedron data has %1% sides for %2% triangles!") % int(sides_.size()) %
                          int(triangles));

    CalculateBBox();
    const float size = Size();
    KeepPlaned(faces, size);
    // Wound outwards (or flat), the data has no inside for the random
    // points to be found in.
    if (!(EnclosedVolume(faces, (bboxMin + bboxMax) / 2.0f) > 1e-6f * size * size * size))
        xDebug::Error(kFile, kNonConvexLine, "Non-convex polyhedron");
    CalculateRandomPoints();
    // The centre of the interior; a shape the point test finds no inside of
    // (wound the wrong way round) takes the mean of its vertices, and the
    // convexity check below reports it.
    Vec3 sum(ZERO_VALUE);
    const std::vector<Vec3>& around = randomPoints.empty() ? vertices_ : randomPoints;
    for (const Vec3& p : around)
        sum += p;
    offset_ = sum / float(around.size());
    for (Vec3& v : vertices_)
        v -= offset_;
    for (Vec3& p : randomPoints)
        p -= offset_;
    CalculateBBox();

    faces.clear();
    for (size_t k = 0; k < triangles; ++k)
        faces.push_back({vertices_[size_t(indices_[3 * k])], vertices_[size_t(indices_[3 * k + 1])],
                         vertices_[size_t(indices_[3 * k + 2])], sides_[k]});
    KeepPlaned(faces, Size());
    if (faces.empty())
        xDebug::Error(kFile, kNonConvexLine, "Non-convex polyhedron");
    for (const eFace& face : faces) {
        if (!(face.plane.offset > 0))
            xDebug::Error(kFile, kNonConvexLine, "Non-convex polyhedron");
        volume += face.plane.offset * Area(face) * 0.33333334f;
    }
    BuildBSP();
}

void ePolyhedron::Load(xIo::xSdl::eReader& reader)
{
    const string text = reader.GetString();
    xIo::eMemoryStream stream(256, -1);
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = i + 1 < text.size() ? HexDigit(text[i + 1]) : 0;
        stream << static_cast<unsigned char>(high * 16 + low);
    }
    stream.Seek(0, xIo::eSeekBegin);
    Load(stream);
}

void ePolyhedron::CalculateBBox()
{
    if (vertices_.empty())
        return;
    bboxMin = bboxMax = vertices_[0];
    for (const Vec3& v : vertices_)
        for (int axis = 0; axis < 3; ++axis) {
            if (v.V()[axis] < bboxMin.V()[axis])
                bboxMin.V()[axis] = v.V()[axis];
            else if (v.V()[axis] > bboxMax.V()[axis])
                bboxMax.V()[axis] = v.V()[axis];
        }
}

float ePolyhedron::Size() const
{
    if (vertices_.empty())
        return 0;
    const Vec3 extent = bboxMax - bboxMin;
    return std::fmax(extent.x, std::fmax(extent.y, extent.z));
}

void ePolyhedron::Clear()
{
    FreeBSP();
    faces.clear();
    vertices_.clear();
    indices_.clear();
    sides_.clear();
    randomPoints.clear();
    volume = 0;
    offset_ = Vec3(ZERO_VALUE);
}

}  // namespace xTraceable
