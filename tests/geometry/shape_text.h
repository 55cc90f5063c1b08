#pragma once
// Bounding objects of the geometry tests, made from their text form.
//
//     xTest::eObject circle = xTest::Made("circle2 {center 1 1} {radius 2}");
#include <memory>

#include "geometry/bounding_object.h"
#include "tests/support/sdl_text.h"

namespace xTest {

using eObject = std::unique_ptr<xGeometry::eBoundingObject>;

// The object of a kind name and its block.
inline eObject Made(const char* text)
{
    eTextReader r(text);
    return eObject(xGeometry::eBoundingObject::Load(r.reader));
}

}  // namespace xTest
