// Bounding objects from structured-data text: the kind by name, then the
// entries of its block. Unknown entries are passed over; absent ones leave
// the defaults.
#include <memory>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/bounding_object.h"
#include "geometry/internal/bounding_load.h"
#include "geometry/vec_sdl.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"

namespace xGeometry {

using namespace xIo::xSdl;

namespace {

constexpr const char* SOURCE = "bounding_object";
constexpr int UNKNOWN_LINE = 70;
// Degrees to radians, as the stored angles are read.
constexpr float DEGREE = 0.017453292f;

// A float, or a vector's numbers in order.
template <class T>
void Read(eReader& r, T& value)
{
    r >> value;
}

void Defaults(eCircle2& s) { s = eCircle2{Vec2::ZERO, 0}; }
void Defaults(eSphere3& s) { s = eSphere3{Vec3::ZERO, 0}; }
void Defaults(eBox2& s) { s = eBox2{Vec2::ZERO, Vec2::ZERO}; }
void Defaults(eBox3& s) { s = eBox3{Vec3::ZERO, Vec3::ZERO}; }
template <class V>
void Defaults(eCapsuleGeneric<V>& s)
{
    s.Set(V(ZERO_VALUE), V(ZERO_VALUE));
    // Left open by the text form; 0 rather than unset.
    s.radius = 0;
}
void Defaults(eObb2& s) { s = eObb2{Vec2::ZERO, Vec2::I, Vec2::ZERO}; }
void Defaults(ePolygon2& s) { s = ePolygon2(); }
void Defaults(eLozenge3& s)
{
    s.length = s.width = s.radius = 0;
    s.frame = Matrix34::ID;
}
template <class V>
void Defaults(eCompound<V>&)
{
}

bool Entry(eCircle2& s, eReaderIterator& it, eReader& r)
{
    if (it.IsKey("center"))
        return Read(r, s.center), true;
    if (it.IsKey("radius"))
        return Read(r, s.radius), true;
    return false;
}
bool Entry(eSphere3& s, eReaderIterator& it, eReader& r)
{
    if (it.IsKey("center"))
        return Read(r, s.center), true;
    if (it.IsKey("radius"))
        return Read(r, s.radius), true;
    return false;
}
template <class V>
bool Entry(eBoxGeneric<V>& s, eReaderIterator& it, eReader& r)
{
    if (it.IsKey("origin"))
        return Read(r, s.min), true;
    if (it.IsKey("destination"))
        return Read(r, s.max), true;
    return false;
}
template <class V>
bool Entry(eCapsuleGeneric<V>& s, eReaderIterator& it, eReader& r)
{
    if (it.IsKey("origin"))
        return Read(r, s.origin), true;
    if (it.IsKey("destination"))
        return Read(r, s.destination), true;
    if (it.IsKey("radius"))
        return Read(r, s.radius), true;
    return false;
}
bool Entry(eObb2& s, eReaderIterator& it, eReader& r)
{
    if (it.IsKey("axis"))
        return Read(r, s.axis), true;
    if (it.IsKey("center"))
        return Read(r, s.center), true;
    if (it.IsKey("extent"))
        return Read(r, s.extent), true;
    return false;
}

// The polygon's and the lozenge's entries are gathered, then built.
struct ePolygonEntries {
    std::vector<Vec2> vertices;
};
struct eLozengeEntries {
    float psi = 0, theta = 0;
};

bool Entry(ePolygon2& s, ePolygonEntries& e, eReaderIterator& it, eReader& r)
{
    if (it.IsKey("center"))
        return Read(r, s.origin), true;
    if (it.IsKey("radius"))
        return Read(r, s.radius), true;
    if (it.IsKey("vertex")) {
        Read(r, e.vertices.emplace_back());
        return true;
    }
    return false;
}
bool Entry(eLozenge3& s, eLozengeEntries& e, eReaderIterator& it, eReader& r)
{
    if (it.IsKey("radius"))
        return Read(r, s.radius), true;
    if (it.IsKey("width"))
        return Read(r, s.width), true;
    if (it.IsKey("length"))
        return Read(r, s.length), true;
    if (it.IsKey("psi"))
        return Read(r, e.psi), true;
    if (it.IsKey("theta"))
        return Read(r, e.theta), true;
    if (it.IsKey("center"))
        return Read(r, s.frame.Position()), true;
    return false;
}
template <class V>
bool Entry(eCompound<V>& s, eReaderIterator& it, eReader& r)
{
    if (it.IsKey("position"))
        return Read(r, s.position), true;
    // Any other entry is a member: its kind name and its block.
    it.MarkHandled();
    if (eBoundingObject* member = eBoundingObject::Load(r))
        s.Add(member);
    return true;
}

// Walks the block, each entry to read(it), unknown ones passed over.
template <class F>
void Walk(eReader& r, F read)
{
    for (eReaderIterator it = r.begin(); it != r.end(); ++it) {
        if ((it.Flags() & eReaderIterator::nameIsString) || !read(it)) {
            it.MarkHandled();
            r.SkipBlock(true);
        }
    }
}

template <class T>
void Fill(T& s, eReader& r)
{
    Walk(r, [&](eReaderIterator& it) { return Entry(s, it, r); });
}

template <class V>
void Fill(eCapsuleGeneric<V>& s, eReader& r)
{
    Walk(r, [&](eReaderIterator& it) { return Entry(s, it, r); });
    s.Update();
}

void Fill(ePolygon2& s, eReader& r)
{
    ePolygonEntries e;
    Walk(r, [&](eReaderIterator& it) { return Entry(s, e, it, r); });
    if (!e.vertices.empty())
        s.Set(e.vertices, s.origin);
}

void Fill(eLozenge3& s, eReader& r)
{
    eLozengeEntries e;
    Walk(r, [&](eReaderIterator& it) { return Entry(s, e, it, r); });
    s.frame.Rotation().SetRotateZ(e.psi * DEGREE).RotateY(e.theta * DEGREE);
}

}  // namespace

namespace xInternal {

template <class T>
eBoundingObject* LoadKind(eReader& reader)
{
    // Owned until filled, so that an error inside the block frees it.
    auto object = std::make_unique<eBoundingTemplate<T>>();
    T& shape = *object;
    Defaults(shape);
    Fill(shape, reader);
    return object.release();
}

template eBoundingObject* LoadKind<eCircle2>(eReader&);
template eBoundingObject* LoadKind<eBox2>(eReader&);
template eBoundingObject* LoadKind<eCapsule2>(eReader&);
template eBoundingObject* LoadKind<ePolygon2>(eReader&);
template eBoundingObject* LoadKind<eObb2>(eReader&);
template eBoundingObject* LoadKind<eCompound<Vec2>>(eReader&);
template eBoundingObject* LoadKind<eSphere3>(eReader&);
template eBoundingObject* LoadKind<eBox3>(eReader&);
template eBoundingObject* LoadKind<eBox3Special>(eReader&);
template eBoundingObject* LoadKind<eCapsule3>(eReader&);
template eBoundingObject* LoadKind<eLozenge3>(eReader&);
template eBoundingObject* LoadKind<eCompound<Vec3>>(eReader&);

}  // namespace xInternal

eBoundingObject* eBoundingObject::Load(eReader& reader)
{
    const string name = reader.GetIdent(true);
    for (const eBoundingRegister& entry : eIntrusiveRegistrator<eBoundingRegister, eBoundingRegister>::Instances())
        if (name == entry.name && entry.load)
            return entry.load(reader);
    xDebug::Error(SOURCE, UNKNOWN_LINE, format("%1%: Unknown bounding object") % name);
    return nullptr;
}

}  // namespace xGeometry
