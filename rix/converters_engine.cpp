// The converters of the engine's own value types: resource and file names,
// points, colours and lists of texts.
#include <cstring>

#include "base/color.h"
#include "base/convert.h"
#include "base/string_parser.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/internal/converters.h"
#include "rix/internal/text_buffer.h"
#include "rix/value_pack.h"

namespace xRix::xInternal {

using namespace xIo::xSdl;

namespace {

// Serves both name types, which differ in their tag and in the buffer that keeps their text.
template <class Tag, eTextBuffer Buffer>
const eConverters& NameConverters()
{
    using eN = xIo::eName<Tag>;
    // The entries go by position: from text, to text, store, load, default. The table is built on
    // the first call and lives on, so the returned reference can be kept.
    static const eConverters c{
        [](eValue* v, const char* text) { Pack(eN(text), v); },
        [](const eValue& v) { return Keep(Buffer, v.UnpackStr(&typeid(eN))); },
        [](const eValue& v, eWriter& w, const eValueInfo&) { w << string(v.UnpackStr(&typeid(eN))); },
        [](eValue* v, eReader& r, const eValueInfo&) { Pack(eN(r.GetString()), v); },
        [](eValue* v) { Pack(eN(), v); }};
    return c;
}

}  // namespace

const eConverters& ResourceNameConverters()
{
    return NameConverters<xIo::eResourceNameTag, eBufferResourceName>();
}

const eConverters& FileNameConverters()
{
    return NameConverters<xIo::eFileNameTag, eBufferFileName>();
}

const eConverters& Point2Converters()
{
    using ePoint = ePoint2Generic<int>;
    static const eConverters c{
        [](eValue* v, const char* text) {
            ePoint point;
            _FromString(&point, text);
            Pack(point, v);
        },
        [](const eValue& v) { return Keep(eBufferPoint2, ToString(Field<ePoint>(v))); },
        [](const eValue& v, eWriter& w, const eValueInfo&) {
            const ePoint point = Field<ePoint>(v);
            // Two bare numbers, x before y; the load below reads them in this same order, so the
            // two must change together.
            w << point.x << point.y;
        },
        [](eValue* v, eReader& r, const eValueInfo&) {
            ePoint point;
            point.x = r.GetInt();
            point.y = r.GetInt();
            // The value is replaced as a whole, after both coordinates have been read.
            Pack(point, v);
        },
        [](eValue* v) { Pack(ePoint{}, v); }};
    return c;
}

const eConverters& ColorConverters()
{
    static const eConverters c{
        [](eValue* v, const char* text) {
            eRGBAColor colour;
            _FromString(&colour, text);
            Pack(colour, v);
        },
        [](const eValue& v) { return Keep(eBufferColor, ToString(Field<eRGBAColor>(v))); },
        [](const eValue& v, eWriter& w, const eValueInfo&) {
            const eRGBAColor colour = Field<eRGBAColor>(v);
            uint32_t bits = 0;
            // The first four bytes of the colour are copied as they lie in memory, which avoids
            // reading the object through another type. The number thus depends on byte order:
            // bytes 01 02 03 04 become 0x04030201 on a little-endian machine.
            std::memcpy(&bits, &colour, sizeof bits);
            // The writer is switched back to decimal, or the numbers stored after this one would
            // come out in hexadecimal.
            w << hex << bits << dec;
        },
        [](eValue* v, eReader& r, const eValueInfo&) {
            eRGBAColor colour;
            r >> colour;
            Pack(colour, v);
        },
        [](eValue* v) { Pack(eRGBAColor{}, v); }};
    return c;
}

const eConverters& StringsConverters()
{
    static const eConverters c{
        [](eValue* v, const char* text) {
            strings list;
            // The text form separates the items by a space, whereas the stored form below writes
            // one string per item and needs no separator.
            FromString(&list, text, " ");
            Pack(list, v);
        },
        [](const eValue& v) {
            strings list;
            Unpack(&list, v);
            // The joined text is a temporary that ends with this statement, so the pointer handed
            // out has to be the one Keep returns.
            return Keep(eBufferStrings, ToString(list, " ").c_str());
        },
        [](const eValue& v, eWriter& w, const eValueInfo&) {
            strings list;
            Unpack(&list, v);
            // No count is written, and an empty list writes nothing.
            for (const string& text : list)
                w << text;
        },
        [](eValue* v, eReader& r, const eValueInfo&) {
            strings list;
            // The list ends at the first lexeme that is not a string, so another string stored
            // directly behind it would be taken as an item. With none present, an empty list is
            // packed.
            while (r.Test(lexString))
                list.push_back(r.GetString());
            Pack(list, v);
        },
        [](eValue* v) { Pack(strings(), v); }};
    return c;
}

}  // namespace xRix::xInternal
