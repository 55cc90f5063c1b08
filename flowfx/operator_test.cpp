// The tests.
#include "flowfx/operator_test.h"

#include <cstring>

#include "base/debug.h"
#include "flowfx/flow.h"
#include "flowfx/internal/library_records.h"
#include "flowfx/internal/operator_frame.h"
#include "flowfx/internal/random_sources.h"
#include "flowfx/operator_speed.h"
#include "flowfx/particle.h"
#include "flowfx/quant_time.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"

namespace xParticleFlow {

namespace {
// Conditional operators: Process asks Holds about one particle and runs the loaded body when it
// answers yes. Each Load reads the test's own argument first, then hands the items it does not
// recognise as its own to the body, so the argument has to lead in the data. Speed and age share
// Compare, whose type numbers follow their enums. Tests that draw ask Draws for the source at the
// moment they are evaluated.
constexpr xDebug::eWhere kBadPositionTest{"operator_test_position", 42};

// The threshold compared by the type: at least, below, or within the
// range (no draw).
bool Compare(int32_t type, const eRandomValue& threshold, float value, eRandomSource& source)
{
    // Both ends count: centre 5 and spread 1 hold from 4 to 6 inclusive.
    if (type == 2)
        return threshold.centre - threshold.spread <= value && value <= threshold.centre + threshold.spread;
    const float t = threshold.Draw(source);
    // The two directions split at t: a value equal to t passes type 0 and fails the other.
    return type == 0 ? t <= value : value < t;
}

// The word's position in the names; the setting unchanged for any other.
void ReadType(xIo::xSdl::eReader& reader, std::initializer_list<const char*> names, int32_t& setting)
{
    const string word = reader.GetIdent(false);
    int32_t i = 0;
    for (const char* name : names) {
        // The position is stored as an enum value, so the names must keep the order of the enum:
        // in faster, slower, range the word range gives 2.
        if (word == name)
            setting = i;
        ++i;
    }
}
}  // namespace

void eOperatorTest::Process(eParticle& particle)
{
    if (Holds(particle))
        Run(particle);
}

eRandomSource& eOperatorTest::Draws() const { return xInternal::SourceOf(SourceNumber()); }

const eOperator::eInfo* eOperatorTestTagged::IR_Info() const { return &xRecords::TestTagged(); }

void eOperatorTestTagged::Load(xIo::xSdl::eReader& reader)
{
    // The string is read even when no flow is loading, which leaves the reader at the body. The
    // mask is then 0, so this test holds for no particle and the derived negated one for every
    // particle.
    const string tag = reader.GetString();
    mask = loading.flow ? loading.flow->RegisterTag(tag.c_str()) : 0;
    LoadOperatorList(reader, *this);
}

bool eOperatorTestTagged::Holds(const eParticle& particle) { return (particle.tags & mask) != 0; }

const eOperator::eInfo* eOperatorTestNotTagged::IR_Info() const { return &xRecords::TestNotTagged(); }

bool eOperatorTestNotTagged::Holds(const eParticle& particle) { return (particle.tags & mask) == 0; }

const eOperator::eInfo* eOperatorTestRandom::IR_Info() const { return &xRecords::TestRandom(); }

void eOperatorTestRandom::Load(xIo::xSdl::eReader& reader)
{
    probability = reader.GetFloat();
    LoadOperatorList(reader, *this);
}

// Fractions lie in [0, 1), so probability 0 never holds and 1 always does; 0.25 holds for draws
// below 4194304 of 16777216.
bool eOperatorTestRandom::Holds(const eParticle&) { return Draws().Fraction() < probability; }

const eOperator::eInfo* eOperatorTestState::IR_Info() const { return &xRecords::TestStage(); }

void eOperatorTestState::Load(xIo::xSdl::eReader& reader)
{
    const string name = reader.GetString();
    index = loading.flow ? loading.flow->RegisterStage(name.c_str()) : 0;
    LoadOperatorList(reader, *this);
}

bool eOperatorTestState::Holds(const eParticle& particle) { return particle.stage == index; }

const eOperator::eInfo* eOperatorTestSpeed::IR_Info() const { return &xRecords::TestSpeed(); }

void eOperatorTestSpeed::Load(xIo::xSdl::eReader& reader)
{
    LoadOptionalValue(reader, threshold);
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("test_type"))
            ReadType(reader, {"faster", "slower", "range"}, type);
        else
            LoadOperatorItem(item, *this);
    }
}

bool eOperatorTestSpeed::Holds(const eParticle& particle)
{
    // With the threshold at its default of zero, faster holds at any speed and slower at none.
    return Compare(type, threshold, particle.velocity.Norm(), Draws());
}

const eOperator::eInfo* eOperatorTestPosition::IR_Info() const { return &xRecords::TestPosition(); }

void eOperatorTestPosition::Load(xIo::xSdl::eReader& reader)
{
    const string word = reader.GetIdent(false);
    if (word == "sphere_inside")
        type = sphereInside;
    else if (word == "sphere_outside")
        type = sphereOutside;
    else
        xDebug::Error(kBadPositionTest, xIo::xSdl::eReader::defaultError);
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("radius"))
            radius = LoadRandomValue(reader);
        else
            LoadOperatorItem(item, *this);
    }
}

bool eOperatorTestPosition::Holds(const eParticle& particle)
{
    const Vec3 d = eEmitterFrame(particle).origin - particle.position;
    const float r = radius.Draw(Draws());
    // Comparing squares avoids a root; a particle exactly on the surface, 9 against 9 for radius
    // 3, counts as outside.
    const bool inside = d.Norm2() < r * r;
    return type == sphereInside ? inside : !inside;
}

const eOperator::eInfo* eOperatorTestAge::IR_Info() const { return &xRecords::TestAge(); }

void eOperatorTestAge::Load(xIo::xSdl::eReader& reader)
{
    LoadOptionalValue(reader, threshold);
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("test_type"))
            ReadType(reader, {"older", "younger", "range"}, type);
        else if (item.IsKey("time"))
            ReadType(reader, {"stage", "born"}, base);
        else
            LoadOperatorItem(item, *this);
    }
}

bool eOperatorTestAge::Holds(const eParticle& particle)
{
    const uint32_t start = base == born ? particle.birthTime : particle.stageTime;
    // Subtracting as unsigned before converting keeps the age right when the clock wraps: now 500
    // and start 4294967196 give 600 ms, or 0.6 s.
    const float age = float(int32_t(now - start)) * 0.001f;
    return Compare(type, threshold, age, Draws());
}

}  // namespace xParticleFlow
