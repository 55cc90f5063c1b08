// Vec2, Vec3, Vec4 and Matrix33 as reflected value types: text, structured
// text and the default, registered by name.
#include "base/convert.h"
#include "base/string_parser.h"
#include "base/thread_storage.h"
#include "geometry/internal/vec_reflection.h"
#include "geometry/matrix33.h"
#include "geometry/text_form.h"
#include "geometry/vec3.h"
#include "geometry/vec4.h"
#include "geometry/vec_sdl.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/entry.h"
#include "rix/registered_type.h"
#include "rix/value_pack.h"

namespace xGeometry::xInternal {

using namespace xIo::xSdl;
using xRix::eValue;
using xRix::eValueInfo;

void ParseFloats(float* out, int count, const char* text)
{
    for (int i = 0; i < count; ++i)
        out[i] = 0;
    int i = 0;
    for (eStringParser parser(text, " "); parser.Token() && i < count; parser.Next())
        _FromString(&out[i++], parser.Token());
}

namespace {

// The per-thread text of each type's to-text converter.
template <class T>
string& TextOf()
{
    static eThreadStorage<string> texts;
    return *texts.Get();
}

// The floats of a value, row by row, and what a default-made one holds: a
// vector's components are unset, so the box gets zeros; a matrix is the
// identity.
template <class T>
float* FloatsOf(T& v)
{
    return v.V();
}
float* FloatsOf(Matrix33& m) { return m.e; }
template <class T>
T DefaultOf()
{
    return T(ZERO_VALUE);
}
template <>
Matrix33 DefaultOf<Matrix33>()
{
    return Matrix33::ID;
}

template <class T, int count>
struct eVecConverters {
    static T Field(const eValue& value)
    {
        T v = DefaultOf<T>();
        xRix::Unpack(&v, value);
        return v;
    }
    static void FromText(eValue* value, const char* text)
    {
        T v;
        ParseFloats(FloatsOf(v), count, text);
        xRix::Pack(v, value);
    }
    static const char* ToText(const eValue& value)
    {
        T v = Field(value);
        string& text = TextOf<T>();
        text.clear();
        for (int i = 0; i < count; ++i) {
            if (i)
                text += ' ';
            text += ToString(FloatsOf(v)[i]);
        }
        return text.c_str();
    }
    static void Store(const eValue& value, eWriter& writer, const eValueInfo&) { writer << Field(value); }
    static void Load(eValue* value, eReader& reader, const eValueInfo&)
    {
        T v;
        reader >> v;
        xRix::Pack(v, value);
    }
    static void Default(eValue* value) { xRix::Pack(DefaultOf<T>(), value); }

    static void Register(const char* name)
    {
        static const xRix::eTypeNameEntry entry(name, &typeid(T));
        xRix::xRegisteredType::Add(&typeid(T), &FromText, &ToText, &Store, &Load, &Default);
    }
};

}  // namespace

void RegisterVec2() { eVecConverters<Vec2, 2>::Register("Vec2"); }
void RegisterVec3() { eVecConverters<Vec3, 3>::Register("Vec3"); }
void RegisterVec4() { eVecConverters<Vec4, 4>::Register("Vec4"); }
void RegisterMatrix33() { eVecConverters<Matrix33, 9>::Register("Matrix33"); }

}  // namespace xGeometry::xInternal
