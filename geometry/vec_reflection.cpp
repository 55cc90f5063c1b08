// Vec2, Vec3 and Vec4 as reflected value types: text, structured text and the
// default, registered by name.
#include "base/convert.h"
#include "base/string_parser.h"
#include "base/thread_storage.h"
#include "geometry/internal/vec_reflection.h"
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

template <class T, int count>
struct eVecConverters {
    static T Field(const eValue& value)
    {
        T v(ZERO_VALUE);
        xRix::Unpack(&v, value);
        return v;
    }
    static void FromText(eValue* value, const char* text)
    {
        T v;
        ParseFloats(v.V(), count, text);
        xRix::Pack(v, value);
    }
    static const char* ToText(const eValue& value)
    {
        const T v = Field(value);
        string& text = TextOf<T>();
        text.clear();
        for (int i = 0; i < count; ++i) {
            if (i)
                text += ' ';
            text += ToString(v.V()[i]);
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
    // The components of a default-made vector are unset; the box gets zeros.
    static void Default(eValue* value) { xRix::Pack(T(ZERO_VALUE), value); }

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

}  // namespace xGeometry::xInternal
