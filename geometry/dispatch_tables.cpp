// The five pairwise tables: made and filled when "app.start" is created,
// the includor and random-point cells, and the direct cell call.
#include <cmath>
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "base/global_module.h"
#include "geometry/construct.h"
#include "geometry/internal/dispatch_cells.h"
#include "geometry/polygon_distance.h"
#include "geometry/synced_math.h"
#include "loombase/randomizer.h"

namespace xGeometry {

// Owns the five dispatch tables and publishes each through a global pointer that stays null until
// its builder runs. Static registrators hook the builders to "app.start"; a builder makes its
// table, sets the pointer and then fills in the cells. The containment tests and random-point
// functions for two of the tables are defined here as well. CallCell is the direct route into a
// table for code that is already inside a cell.
eVirtualTable* virtual_intersector = nullptr;
eVirtualTable* virtual_distancer = nullptr;
eVirtualTable* virtual_constructor = nullptr;
eVirtualTable* virtual_includor = nullptr;
eVirtualTable* virtual_random_inside_point = nullptr;

namespace xInternal {

namespace {

constexpr int BUILD_ORDER = 100000;
constexpr int POLYGON_TRIES = 10;
// Turns a 24-bit draw into an angle: 4194304, a quarter of 16777216, gives about 1.5708, a quarter
// turn.
constexpr float TWO_PI_STEP = 6.2831855f / 16777216.0f;

// The table behind a pointer: made on first use, kept until exit.
eVirtualTable& Made(eVirtualTable*& pointer, std::unique_ptr<eVirtualTable>& owner)
{
    // A repeated build keeps the existing table, so pointers to it stay valid, and fills it again.
    if (!owner)
        owner = std::make_unique<eVirtualTable>(eEnum<eObjectType>::eDef::Get());
    pointer = owner.get();
    return *owner;
}

struct eTables {
    std::unique_ptr<eVirtualTable> intersector, distancer, constructor, includor, random;
};

eTables& Tables()
{
    static eTables tables;
    return tables;
}

void BuildConstructor() { FillConstructor(Made(virtual_constructor, Tables().constructor)); }
void BuildIncludor() { FillIncludor(Made(virtual_includor, Tables().includor)); }
void BuildIntersector()
{
    // Both tables are made together because each Row writes to both.
    FillIntersectorAndDistancer(Made(virtual_intersector, Tables().intersector),
                                Made(virtual_distancer, Tables().distancer));
}
void BuildRandomPoint() { FillRandomPoint(Made(virtual_random_inside_point, Tables().random)); }

// The four registrators share one order value, so no builder may rely on another having run. None
// does, as filling only adds cells.
const eGlobalModule::eRegistrator constructorTable("app.start", &BuildConstructor, nullptr, BUILD_ORDER);
const eGlobalModule::eRegistrator includorTable("app.start", &BuildIncludor, nullptr, BUILD_ORDER);
const eGlobalModule::eRegistrator intersectorTable("app.start", &BuildIntersector, nullptr, BUILD_ORDER);
const eGlobalModule::eRegistrator randomPointTable("app.start", &BuildRandomPoint, nullptr, BUILD_ORDER);

float HalfDiagonal(const Vec3& min, const Vec3& max) { return (max - min).Norm() / 2; }

bool SphereHoldsBox(const eSphere3& s, const eBox3& b)
{
    const Vec3 center = b.Center();
    // Tests the sphere around the box, which is stricter than testing the corners. For radius 5 at
    // the origin, a box centred at (3, 0, 0) with half size (0, 3, 0) gives 3 + 3 > 5 and is
    // refused, although its corners are only about 4.24 away.
    return (center - s.center).Norm() + HalfDiagonal(b.min, b.max) <= s.radius;
}
bool BoxHoldsBox(const eBox3& a, const eBox3& b)
{
    // Equal faces count, so a box includes itself.
    return a.min.x <= b.min.x && a.min.y <= b.min.y && a.min.z <= b.min.z && b.max.x <= a.max.x &&
           b.max.y <= a.max.y && b.max.z <= a.max.z;
}
bool CircleHoldsBox(const eCircle2& c, const eBox3& b)
{
    // Only the footprint matters; the box may have any height.
    const Vec2 center = b.Center().V2();
    return (center - c.center).Norm() + (b.max.V2() - b.min.V2()).Norm() / 2 <= c.radius;
}
bool Box2HoldsBox(const eBox2& a, const eBox3& b)
{
    return a.min.x <= b.min.x && a.min.y <= b.min.y && b.max.x <= a.max.x && b.max.y <= a.max.y;
}

// One draw in [0, 1).
float Draw() { return static_cast<float>(xRnd::randomizer->Next()) / 16777216.0f; }

void InBox(Vec2* out, const eBox2& b)
{
    // The first draw goes to y and the second to x. Named variables fix that order, which the
    // order of evaluating constructor arguments would not.
    const float u1 = Draw(), u2 = Draw();
    *out = Vec2(b.min.x + (b.max.x - b.min.x) * u2, b.min.y + (b.max.y - b.min.y) * u1);
}
void InCircle(Vec2* out, const eCircle2& c)
{
    const uint32_t first = xRnd::randomizer->Next(), second = xRnd::randomizer->Next();
    const float u1 = static_cast<float>(first) / 16777216.0f;
    const float angle = TWO_PI_STEP * static_cast<float>(second);
    // Distances lean towards the rim: u1 = 0 gives the full radius and u1 = 0.5 gives 0.75 of it,
    // so half of the draws land beyond that.
    const float distance = c.radius * (1 - u1 * u1);
    *out = Vec2(c.center.x + distance * xMath::Cos(angle), c.center.y + distance * xMath::Sin(angle));
}
void InPolygon(Vec2* out, const ePolygon2& p)
{
    eCircle2 around;
    Construct(&around, p);
    // Draws from the enclosing circle until a point passes the same test as PolygonPoint. Each try
    // takes two numbers from the randomizer, so a call uses between 2 and 20. If all tries miss,
    // the circle's centre is returned.
    for (int i = 0; i < POLYGON_TRIES; ++i) {
        InCircle(out, around);
        Vec2 onA, onP;
        if (Distance(p, *out, onA, onP) <= p.radius)
            return;
    }
    *out = around.center;
}

}  // namespace

void FillIncludor(eVirtualTable& t)
{
    t.Add(TypeOf<eSphere3>(), TypeOf<eBox3>(), new eIncludingAxB<eSphere3, eBox3, SphereHoldsBox>);
    t.Add(TypeOf<eBox3>(), TypeOf<eBox3>(), new eIncludingAxB<eBox3, eBox3, BoxHoldsBox>);
    t.Add(TypeOf<eCircle2>(), TypeOf<eBox3>(), new eIncludingAxB<eCircle2, eBox3, CircleHoldsBox>);
    t.Add(TypeOf<eBox2>(), TypeOf<eBox3>(), new eIncludingAxB<eBox2, eBox3, Box2HoldsBox>);
}

void FillRandomPoint(eVirtualTable& t)
{
    // The point is the first type of the pair because the cell writes its answer through the first
    // pointer; RandomInsidePoint passes a null result.
    const int point = TypeOf<Vec2>();
    t.Add(point, TypeOf<eBox2>(), new eRipPxO<eBox2, InBox>);
    t.Add(point, TypeOf<eCircle2>(), new eRipPxO<eCircle2, InCircle>);
    t.Add(point, TypeOf<ePolygon2>(), new eRipPxO<ePolygon2, InPolygon>);
}

void CallCell(const eVirtualTable* table, const char* op, const xDispatch::eArg& a, const xDispatch::eArg& b,
              void* result)
{
    // A table that is not built yet is treated like a missing cell. No re-entry counter is kept,
    // so cells may nest.
    const eVirtualTable::eFunctor* cell = table ? table->Cell(a.type, b.type) : nullptr;
    // The call below dereferences cell, so this depends on CallError not returning.
    if (!cell)
        CallError(op, a.name, b.name, nullptr);
    (*cell)(a.shape, b.shape, result);
}

void KnownCall(const char* op, const char* nameA, const char* nameB)
{
    CallError(op, nameA, nameB, "virtual call with known agruments is denied");
}

}  // namespace xInternal

}  // namespace xGeometry

namespace {

// The library is built with the known-argument check on.
struct eCheckingNotice {
    eCheckingNotice()
    {
        eAddDebugMessage(format("%1% is turned on by %2% (performance warning)") % "Geometry virtual call checking" %
                         "DISABLE_VIRTUALCALL_WITH_KNOWN_ARGS");
    }
};
// Exists for its constructor, which runs during static initialization, before "app.start" builds
// the tables.
const eCheckingNotice checkingNotice;

}  // namespace
