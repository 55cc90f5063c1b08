#pragma once
// ".anm" files and mesh patches written byte by byte at run time.
//
//     xTest::eAnm anm;
//     anm.Header().Bones({"Arm_lod2", "leg"}).Frames(3).Frame(0).Bone(0).Matrix(Matrix34::ID);
//     Write("d/Anim/Wave.anm", anm.bytes);
//
//     Write("d/Anim/Still.anm", xTest::HeldPose(255, 150000).bytes);  // 1 MB
//
//     xTest::ePatch patch;
//     patch.Record(2, {vertex bytes...}).End();
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "geometry/matrix34.h"

namespace xTest {

class eBytes {
public:
    eBytes& Dword(uint32_t v) { return Raw(&v, 4); }
    eBytes& Int(int32_t v) { return Raw(&v, 4); }
    eBytes& Word(uint16_t v) { return Raw(&v, 2); }
    eBytes& Byte(uint8_t v) { return Raw(&v, 1); }
    eBytes& Floats(std::initializer_list<float> values)
    {
        for (const float f : values)
            Raw(&f, 4);
        return *this;
    }
    // Four characters in file order.
    eBytes& Id(const char (&code)[5]) { return Raw(code, 4); }
    eBytes& String(const std::string& text)
    {
        Byte(uint8_t(text.size()));
        bytes += text;
        return *this;
    }
    eBytes& Raw(const void* data, size_t n)
    {
        bytes.append(static_cast<const char*>(data), n);
        return *this;
    }

    std::string bytes;
};

class eAnm : public eBytes {
public:
    eAnm& Header(int32_t version = 0x60001)
    {
        Id("EANM").Int(version);
        return *this;
    }
    eAnm& Bones(std::initializer_list<std::string> names)
    {
        Id("BMAP").Int(int32_t(names.size()));
        for (const std::string& name : names)
            String(name);
        return *this;
    }
    eAnm& Frames(int32_t count)
    {
        Id("FRMS").Int(count);
        return *this;
    }
    // A "FRMN" record and its bone groups.
    eAnm& Frame(int32_t number)
    {
        Id("FRMN").Int(number);
        return *this;
    }
    eAnm& Bone(int32_t index)
    {
        Id("BONE").Int(index);
        return *this;
    }
    eAnm& Matrix(const Matrix34& m)
    {
        Id("MATR");
        Raw(m.e, sizeof m.e);
        return *this;
    }
    eAnm& Visible(int32_t on)
    {
        Id("VISI").Int(on);
        return *this;
    }
    eAnm& Mesh(const std::string& patch)
    {
        Id("MESH").Int(int32_t(patch.size()));
        bytes += patch;
        return *this;
    }
    // A "FRM2" record of n bones, each written with Bone2 and its values.
    eAnm& Frame2(uint16_t number, uint8_t bones)
    {
        Id("FRM2").Word(number).Byte(bones);
        return *this;
    }
    eAnm& Bone2(uint8_t index, uint16_t flags)
    {
        Byte(index).Word(flags);
        return *this;
    }
    eAnm& Patch2(const std::string& patch)
    {
        Int(int32_t(patch.size()));
        bytes += patch;
        return *this;
    }
};

// A pose of `bones` bones ("b0", "b1", ...) that the first record turns,
// then `records` more that change nothing, numbered on (the last number
// repeats past the words): every one repeats every bone's transform in 7
// bytes of file.
inline eAnm HeldPose(int bones, int records)
{
    eAnm anm;
    anm.Header().Id("BMAP").Int(bones);
    for (int b = 0; b < bones; ++b)
        anm.String("b" + std::to_string(b));
    anm.Frames(0x10000).Frame2(0, uint8_t(bones));
    for (int b = 0; b < bones; ++b)
        anm.Bone2(uint8_t(b), 0x02).Floats({0, 0, 0.5f});
    for (int number = 1; number <= records; ++number)
        anm.Frame2(uint16_t(std::min(number, 0xFFFF)), 0);
    return anm;
}

// A mesh patch: records of a first vertex, a count, flags, the vertex bytes
// and an optional box, closed by the 0/0 header.
class ePatch : public eBytes {
public:
    ePatch& Record(uint32_t first, uint16_t count, const std::string& vertices, const float* box = nullptr)
    {
        Dword(first).Word(count).Word(box ? 1 : 0);
        bytes += vertices;
        if (box)
            Raw(box, 24);
        return *this;
    }
    ePatch& End()
    {
        Dword(0).Word(0).Word(0);
        return *this;
    }
};

// A matrix of rows X, Y, Z and the position.
inline Matrix34 Rows(const Vec3& x, const Vec3& y, const Vec3& z, const Vec3& p)
{
    Matrix34 m;
    m.AxisX() = x;
    m.AxisY() = y;
    m.AxisZ() = z;
    m.Position() = p;
    return m;
}

}  // namespace xTest
