// An effector's parameters: the constructed and reset rows, the row read
// from a data node, the setters' events and the stored form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/magic/magic_effector_change_event.h"
#include "game/magic/magic_effector_params.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "rix/server.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "support/sdl_text.h"
#include "tests/game/support/log_capture.h"

namespace {

using Game::EffectorChangeEvent;
using Game::EffectorParams;
using Game::EffectorValues;

constexpr float kRad = Game::kDegreesToRadians;

// The caller owns the node. The parser's result may be null, so the tests assert it before they
// use it.
std::unique_ptr<DXML::Node> Xml(const std::string& text)
{
    return std::unique_ptr<DXML::Node>(
        DXML::Node::LoadFromXML(std::vector<uint8_t>(text.begin(), text.end()), DXML::LOAD_TEXT));
}

// A copy of one event's content. The index is the kind of damage for dps and defence and 0 for the
// other values.
struct Sent {
    uint32_t id;
    float value;
    int32_t index;
};

class ChangeRecorder : public eEventable {
public:
    void HandleEvent(eEvent& event) override
    {
        // The cast is unchecked: this recorder may be the target of effector changes only, as any
        // other event would be read as the wrong type.
        const auto* change = static_cast<const EffectorChangeEvent*>(event.Data());
        sent.push_back({uint32_t(event), change->value, change->index});
    }
    std::vector<Sent> sent;
};

std::string Stored(const EffectorParams& params)
{
    return xTest::Written([&](xIo::xSdl::eWriter& writer) { params.Store(writer); });
}

void Load(EffectorParams& params, const std::string& text)
{
    xTest::eTextReader reader(text);
    params.Load(reader.reader);
}

TEST(EffectorValuesTest, AnglesAreHeldInRadiansOnceAndDistancesAsGiven)
{
    EffectorValues row;
    // Values other than the defaults, so that the checks below show what Reset restores and what
    // it leaves. The search distance is among those it leaves.
    row.strength = 4.0f;
    row.movement = 3.0f;
    row.minDistance = 7.0f;
    // Resets (both blocks of an item, a preview) never convert twice.
    row.Reset();
    row.Reset();
    EXPECT_EQ(row.strength, 0.0f);
    EXPECT_EQ(row.movement, 1.0f);
    EXPECT_EQ(row.minDistance, 7.0f);
    EXPECT_EQ(row.Angle.isAngle, 1);
    // The default reach angle is 1 degree, about 0.01745 radians. A second conversion would shrink
    // it to about 0.0003.
    EXPECT_FLOAT_EQ(row.Angle.h2hDa, 1.0f * kRad);
    EXPECT_FLOAT_EQ(row.Angle.dstDe, 15.0f * kRad);
    EXPECT_EQ(row.Distance.isAngle, 0);
    EXPECT_EQ(row.Distance.h2hDa, 1.0f);
    EXPECT_EQ(row.Distance.dstDe, 15.0f);

    const auto node = Xml("<row><f_strength>3</f_strength><f_dps_magic>6</f_dps_magic>"
                          "<Distance><f_h2hDa>90</f_h2hDa><f_h2hDe>2</f_h2hDe><f_dstDa>3</f_dstDa><f_dstDe>4</f_dstDe>"
                          "</Distance><Angle><f_h2hDa>90</f_h2hDa><f_h2hDe>45</f_h2hDe><f_dstDa>0</f_dstDa>"
                          "<f_dstDe>180</f_dstDe></Angle><AIParams><SearchAdventureTask><f_minDistance>5</f_minDistance>"
                          "<f_maxDistance>25</f_maxDistance></SearchAdventureTask></AIParams></row>");
    ASSERT_NE(node, nullptr);
    // Set beforehand because the node above has no agility: reading must overwrite what is present
    // and keep the rest.
    row.agility = 2.0f;
    row.ReadXml(*node);
    EXPECT_EQ(row.strength, 3.0f);
    EXPECT_EQ(row.agility, 2.0f);  // absent: kept
    EXPECT_EQ(row.dps[Game::kMagicDamage], 6.0f);
    // Both reach blocks carry 90 for the same field. The distance keeps it as a plain number,
    // while the angle becomes a quarter turn in radians.
    EXPECT_EQ(row.Distance.h2hDa, 90.0f);
    EXPECT_FLOAT_EQ(row.Angle.h2hDa, float(M_PI / 2));
    EXPECT_FLOAT_EQ(row.Angle.dstDe, float(M_PI));
    EXPECT_EQ(row.minDistance, 5.0f);
    EXPECT_EQ(row.maxDistance, 25.0f);
}

TEST(EffectorValuesTest, PresentReachAndSearchNodesMustBeWhole)
{
    // Three ways to be incomplete: a search parent without its task, an angle with one of its four
    // fields, and a task without its maximum. Leaving out the whole node is allowed, as the other
    // rows in these tests do.
    for (const char* text : {"<row><AIParams/></row>", "<row><Angle><f_h2hDa>1</f_h2hDa></Angle></row>",
                             "<row><AIParams><SearchAdventureTask><f_minDistance>1</f_minDistance>"
                             "</SearchAdventureTask></AIParams></row>"}) {
        SCOPED_TRACE(text);
        const auto node = Xml(text);
        ASSERT_NE(node, nullptr);
        EffectorParams params;
        EXPECT_THROW(params.LoadFromXml(*node), DXML::DXMLException);
        // Nothing of a failed read is kept.
        EXPECT_FLOAT_EQ(params.Reference().Angle.h2hDa, kRad);
        // Both blocks, the reference and the current one, must still hold the 1 degree of a new
        // object after the throw.
        EXPECT_FLOAT_EQ(params.Current().Angle.h2hDa, kRad);
    }
}

TEST(EffectorParamsTest, SettersSendOnAnExactChangeWithTheirPayloads)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture. That is why they ask
        // numeric_limits for the NaN themselves and do not use the local one.
        void (*set)(EffectorParams&, eEventable*);
        std::vector<Sent> sent;
    };
    const Case cases[] = {
        {"movement 1.5 on 1.5",
         [](EffectorParams& p, eEventable* t) {
             // The start value is set without a target or notice, so the recorder sees just the
             // second call, which changes nothing.
             p.SetMovement(1.5f, nullptr, false);
             p.SetMovement(1.5f, t, true);
         },
         {}},
        {"movement 2 on 1", [](EffectorParams& p, eEventable* t) { p.SetMovement(2.0f, t, true); },
         {{EffectorChangeEvent::kMovement, 2.0f, 0}}},
        // A second movement item is the ratio, so receivers that multiply it
        // in hold 3, not 6.
        {"movement 2 then 3",
         [](EffectorParams& p, eEventable* t) {
             p.SetMovement(2.0f, t, true);
             p.SetMovement(3.0f, t, true);
         },
         {{EffectorChangeEvent::kMovement, 2.0f, 0}, {EffectorChangeEvent::kMovement, 1.5f, 0}}},
        {"frequency 2 on 1", [](EffectorParams& p, eEventable* t) { p.SetFrequencyFactor(2.0f, t, true); },
         {{EffectorChangeEvent::kFrequencyFactor, 2.0f, 0}}},
        {"defence 5 on 3 of magic",
         [](EffectorParams& p, eEventable* t) {
             // A null target is accepted even with notify set: the value is stored and nothing is
             // sent.
             p.SetDefence(2, 3.0f, nullptr, true);
             // For sums the payload is the difference, 5 - 3 = 2, and the index names the kind of
             // damage that changed.
             p.SetDefence(2, 5.0f, t, true);
         },
         {{EffectorChangeEvent::kDefence, 2.0f, 2}}},
        {"dps -1 of distance", [](EffectorParams& p, eEventable* t) { p.SetDps(1, -1.0f, t, true); },
         {{EffectorChangeEvent::kDps, -1.0f, 1}}},
        {"the six differences",
         [](EffectorParams& p, eEventable* t) {
             // All six start at 0, so each difference equals the value set. The values differ from
             // one another, so two setters with swapped event ids would show.
             p.SetStrength(1.0f, t, true);
             p.SetAgility(2.0f, t, true);
             p.SetIntellect(3.0f, t, true);
             p.SetStamina(4.0f, t, true);
             p.SetMaxHealth(5.0f, t, true);
             p.SetMaxMana(6.0f, t, true);
         },
         {{EffectorChangeEvent::kStrength, 1.0f, 0},
          {EffectorChangeEvent::kAgility, 2.0f, 0},
          {EffectorChangeEvent::kIntellect, 3.0f, 0},
          {EffectorChangeEvent::kStamina, 4.0f, 0},
          {EffectorChangeEvent::kMaxHealth, 5.0f, 0},
          {EffectorChangeEvent::kMaxMana, 6.0f, 0}}},
        {"without notify", [](EffectorParams& p, eEventable* t) { p.SetStrength(1.0f, t, false); }, {}},
        {"an unordered value twice",
         [](EffectorParams& p, eEventable* t) {
             // A NaN is unequal to itself, so setting it again counts as a change and sends an
             // event. Its payload is NaN too, as the difference of two NaNs.
             p.SetStamina(std::numeric_limits<float>::quiet_NaN(), nullptr, false);
             p.SetStamina(std::numeric_limits<float>::quiet_NaN(), t, true);
         },
         {{EffectorChangeEvent::kStamina, nan, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh parameters and a fresh recorder for every case, as payloads depend on the value
        // held before.
        EffectorParams params;
        ChangeRecorder target;
        c.set(params, &target);
        // Asserted and not just expected, since the loop below indexes both lists by the expected
        // count.
        ASSERT_EQ(target.sent.size(), c.sent.size());
        for (size_t i = 0; i < c.sent.size(); ++i) {
            EXPECT_EQ(target.sent[i].id, c.sent[i].id);
            // An expected NaN would fail a plain comparison even against the right result, so two
            // NaNs are accepted as a match.
            EXPECT_TRUE(target.sent[i].value == c.sent[i].value ||
                        (std::isnan(target.sent[i].value) && std::isnan(c.sent[i].value)));
            EXPECT_EQ(target.sent[i].index, c.sent[i].index);
        }
    }
    // Without a target the setters must still store their values, although notify is on.
    EffectorParams params;
    params.SetDefence(2, 5.0f, nullptr, true);
    params.SetMovement(2.0f, nullptr, true);
    EXPECT_EQ(params.GetDefence(2), 5.0f);
    EXPECT_EQ(params.GetMovement(), 2.0f);
}

// Both equal, or both unordered.
bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Order counts: the two lists must hold the same changes at the same places, with NaN payloads
// taken as equal.
bool SameChanges(const std::vector<Game::EffectorChange>& a, const std::vector<Game::EffectorChange>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].event != b[i].event || !Same(a[i].value, b[i].value) || a[i].index != b[i].index)
            return false;
    return true;
}

std::vector<Game::EffectorChange> Told(const EffectorValues& row, bool withdraw)
{
    // TellRow writes into a plain buffer, so the vector gets room for the largest possible row
    // first and is cut to the returned number afterwards.
    std::vector<Game::EffectorChange> told(EffectorParams::kRowChanges);
    told.resize(EffectorParams::TellRow(row, withdraw, told.data()));
    return told;
}

// The row taken in whole changes the values and sends what AddChange of
// each told event would, announced and withdrawn, with this many changes.
void ExpectTakenAsItsEvents(const EffectorParams& start, const EffectorValues& item, size_t changes)
{
    for (bool withdraw : {false, true}) {
        SCOPED_TRACE(withdraw ? "withdrawn" : "announced");
        // Two copies of one start: the first takes the row in a single call, the second takes the
        // told events one by one. Whatever differs at the end is a difference between the two
        // ways.
        EffectorParams whole = start, each = start;
        std::vector<Game::EffectorChange> sent(EffectorParams::kRowChanges), expected;
        sent.resize(whole.AddRow(item, withdraw, sent.data()));
        for (const Game::EffectorChange& change : Told(item, withdraw)) {
            // AddChange hands back through this argument what a target would be sent, which need
            // not be the value put in: adding to a sum gives the difference, a factor gives the
            // ratio.
            float payload = 0.0f;
            // A told event that leaves the value as it was is not sent, so only those reported as
            // changed enter the expected list.
            if (each.AddChange(change.event, change.value, change.index, payload) == EffectorParams::Taken::kChanged)
                expected.push_back({change.event, payload, change.index});
        }
        EXPECT_TRUE(SameChanges(sent, expected));
        // The count is given by the caller as well, since two lists that are both empty or both
        // too short would still agree with each other.
        EXPECT_EQ(sent.size(), changes);
        const EffectorValues& a = whole.Current();
        const EffectorValues& b = each.Current();
        // The values that events can change. The reach and the search distances are not told as
        // events, so they are not compared.
        const float fields[][2] = {{a.strength, b.strength},   {a.agility, b.agility},
                                   {a.intellect, b.intellect}, {a.stamina, b.stamina},
                                   {a.maxhealth, b.maxhealth}, {a.maxmana, b.maxmana},
                                   {a.movement, b.movement},   {a.dps[0], b.dps[0]},
                                   {a.dps[1], b.dps[1]},       {a.dps[2], b.dps[2]},
                                   {a.defence[0], b.defence[0]}, {a.defence[1], b.defence[1]},
                                   {a.defence[2], b.defence[2]}, {a.frequencyfactor, b.frequencyfactor}};
        for (const auto& field : fields)
            EXPECT_TRUE(Same(field[0], field[1])) << field[0] << " " << field[1];
    }
}

TEST(EffectorParamsTest, ARowIsToldValueByValueAndTakenInAsItsEventsOneByOne)
{
    using E = EffectorChangeEvent;
    EffectorValues row;
    row.strength = 5.0f;
    row.movement = 1.25f;
    row.dps[1] = -2.0f;
    row.defence[2] = 3.0f;
    // A factor of 0 is told neither when announced nor when withdrawn: both lists below end with
    // the defence. Its inverse would not be a finite number.
    row.frequencyfactor = 0.0f;
    EXPECT_TRUE(SameChanges(Told(row, false), {{E::kStrength, 5.0f, 0},
                                               {E::kMovement, 1.25f, 0},
                                               {E::kDps, -2.0f, 1},
                                               {E::kDefence, 3.0f, 2}}));
    // Withdrawing turns sums round and inverts factors: 5 becomes -5 and 1.25 becomes 1 / 1.25 =
    // 0.8, so a receiver that adds or multiplies gets back to where it was.
    EXPECT_TRUE(SameChanges(Told(row, true), {{E::kStrength, -5.0f, 0},
                                              {E::kMovement, 0.8f, 0},
                                              {E::kDps, 2.0f, 1},
                                              {E::kDefence, -3.0f, 2}}));

    // Taken in whole, the row changes the values and sends what AddChange
    // of each told event would: a value back at its start, an unordered
    // one, a factor of 1 that changes nothing.
    EffectorParams start;
    // With the item's -1 the announced strength comes back to 0, while the withdrawn one goes to
    // 2. The movement goes from 2 to 2.5 or to 1.6.
    start.SetStrength(1.0f, nullptr, false);
    start.SetStamina(std::numeric_limits<float>::quiet_NaN(), nullptr, false);
    start.SetMovement(2.0f, nullptr, false);
    EffectorValues item;
    item.strength = -1.0f;
    item.stamina = 1.0f;
    item.movement = 1.25f;
    item.dps[2] = 4.0f;
    item.maxmana = std::numeric_limits<float>::infinity();
    // Five changes in both directions: strength, stamina, movement, the magic dps and the mana.
    // The stamina counts although it stays NaN, because a NaN never equals its old value.
    ExpectTakenAsItsEvents(start, item, 5);
}

// A row that tells nothing, a new one's values, changes nothing; but a
// factor of 1 still changes an unordered factor of the cash, and a row of
// negative zeros or of one value is taken as its events.
TEST(EffectorParamsTest, ARowOfANewItemChangesNothingButAnUnorderedFactor)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EffectorParams plain;
    plain.SetStrength(3.0f, nullptr, false);
    plain.SetMovement(2.0f, nullptr, false);
    // NaN * 1 is still NaN and unequal to itself, so even a new row's factor counts as a change
    // here. On the plain start 2 * 1 is 2 and nothing is sent.
    EffectorParams unorderedMovement = plain;
    unorderedMovement.SetMovement(nan, nullptr, false);
    EffectorParams unorderedFrequency = plain;
    unorderedFrequency.SetFrequencyFactor(nan, nullptr, false);
    const EffectorValues fresh;
    EffectorValues negativeZeros;
    // Negative zero compares equal to zero, so it must neither be taken for a value to add nor
    // produce a change.
    negativeZeros.strength = -0.0f;
    negativeZeros.defence[2] = -0.0f;
    EffectorValues oneValue;
    oneValue.dps[1] = 2.0f;
    const struct {
        const char* name;
        // References, so the rows and parameters must be named objects that outlive the array, as
        // the locals above do.
        const EffectorParams& start;
        const EffectorValues& item;
        size_t changes;
    } cases[] = {
        {"a new row", plain, fresh, 0},
        {"a new row, the movement unordered", unorderedMovement, fresh, 1},
        {"a new row, the frequency unordered", unorderedFrequency, fresh, 1},
        {"negative zeros", plain, negativeZeros, 0},
        {"one value", plain, oneValue, 1},
        {"one value, the movement unordered", unorderedMovement, oneValue, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectTakenAsItsEvents(c.start, c.item, c.changes);
    }
}

TEST(EffectorParamsTest, AnEqualBlockStoresTwoListsOfEmptyStrings)
{
    EffectorParams params;
    const auto node = Xml("<item><f_strength>3</f_strength><f_dps_hth>4</f_dps_hth></item>");
    ASSERT_NE(node, nullptr);
    // Loading fills the reference and the current block alike. Store writes differences between
    // the two, so the strength of 3 leaves no trace in the text.
    params.LoadFromXml(*node);
    EXPECT_EQ(params.GetStrength(), 3.0f);
    EXPECT_EQ(params.GetDps(0), 4.0f);
    const std::string equal = Stored(params);
    // Equal to the text of a new object, though the values differ: the text alone does not tell
    // them, and whoever loads it needs the same data row first.
    EXPECT_EQ(equal, Stored(EffectorParams()));
    EXPECT_EQ(equal, xTest::Written([](xIo::xSdl::eWriter& w) {
                  // The two lists are written even when nothing differs, with an empty string in
                  // the place of every equal item, so that a later item keeps its position.
                  w["dps"] << "" << "" << "";
                  w["defence"] << "" << "" << "";
              }));
}

TEST(EffectorParamsTest, StoredValuesReadBackAndEmptyItemsKeepTheirs)
{
    EffectorParams params;
    // These values, unlike the tiny strength below, are exact in binary and short in decimal, so
    // they can be compared without a tolerance after the round trip.
    params.SetMaxHealth(50.0f, nullptr, false);
    params.SetMovement(1.25f, nullptr, false);
    params.SetDps(1, 7.5f, nullptr, false);
    params.SetDefence(0, -2.0f, nullptr, false);
    params.SetFrequencyFactor(0.5f, nullptr, false);
    params.SetStrength(0.0000005f, nullptr, false);  // below the stored precision
    const std::string text = Stored(params);
    // The strength differs from its reference by less than the text can show, so the whole element
    // is left out and the reader keeps its 0.
    EXPECT_EQ(text.find("strength"), std::string::npos);

    EffectorParams back;
    back.SetDps(0, 9.0f, nullptr, false);  // an empty item leaves it
    // The unknown element in front must be passed over without disturbing those that follow. The
    // dps list arrives as empty, 7.5, empty, so just the middle item is set.
    Load(back, "{x}" + text);
    EXPECT_EQ(back.GetMaxHealth(), 50.0f);
    EXPECT_EQ(back.GetMovement(), 1.25f);
    EXPECT_EQ(back.GetDps(0), 9.0f);
    EXPECT_EQ(back.GetDps(1), 7.5f);
    EXPECT_EQ(back.GetDefence(0), -2.0f);
    EXPECT_EQ(back.GetFrequencyFactor(), 0.5f);
    EXPECT_EQ(back.GetStrength(), 0.0f);
}

TEST(EffectorParamsTest, ListItemsPastThreeAreReportedAndSkipped)
{
    ReportRecorder reports;
    EffectorParams params;
    // The first list has two items too many, the second leaves its first place empty, and the
    // stamina behind them shows that the reader has got past the surplus.
    Load(params, "{dps 1 2 3 4 5}{defence \"\" 6}{stamina 2}");
    EXPECT_EQ(params.GetDps(2), 3.0f);
    EXPECT_EQ(params.GetDefence(0), 0.0f);
    EXPECT_EQ(params.GetDefence(1), 6.0f);
    EXPECT_EQ(params.GetStamina(), 2.0f);
    // One report for the list, not one for each of the two surplus items.
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "Magic/EffectorParams(1) : \"dps\": more than three items, the rest skipped.");
}

// Reflection shows the current values; an edit goes through the setter, so
// the target hears it once.
class ParamsServer : public xRix::eServer {
public:
    void RIX_Handle() override
    {
        // Reflect comes first, so the parameters are offered before the base class does its own
        // handling. The target is passed along so that an edit can notify it.
        params.Reflect(&target);
        xRix::eServer::RIX_Handle();
    }
    EffectorParams params;
    ChangeRecorder target;
};

TEST(EffectorParamsTest, ReflectedEditsGoThroughTheSetters)
{
    ParamsServer server;
    // Set without a target, so the recorder is still empty when the edits begin.
    server.params.SetDefence(2, 3.0f, nullptr, false);
    xRix::eValue value;
    xRix::Pack(5.0f, &value);
    // The path leads to the item at index 2. The event below carries the difference 5 - 3 = 2,
    // which shows that the edit did not write the field directly.
    ASSERT_TRUE(xRix::xService::Set(&server, "defence/magic", value, &typeid(float)));
    xRix::Pack(2.0f, &value);
    ASSERT_TRUE(xRix::xService::Set(&server, "movement", value, &typeid(float)));
    EXPECT_EQ(server.params.GetDefence(2), 5.0f);
    EXPECT_EQ(server.params.GetMovement(), 2.0f);
    // Two edits, two events: neither a repeated notice from one edit nor one from showing the
    // values.
    ASSERT_EQ(server.target.sent.size(), 2u);
    EXPECT_EQ(server.target.sent[0].id, EffectorChangeEvent::kDefence);
    EXPECT_EQ(server.target.sent[0].value, 2.0f);
    EXPECT_EQ(server.target.sent[0].index, 2);
    EXPECT_EQ(server.target.sent[1].id, EffectorChangeEvent::kMovement);
    xRix::eValue got;
    ASSERT_TRUE(xRix::xService::Get(&server, "maxHealth", &got, &typeid(float)));
    // Starts at a value other than the expected 0, so an Unpack that writes nothing cannot pass.
    float read = -1.0f;
    xRix::Unpack(&read, got);
    EXPECT_EQ(read, 0.0f);
}

}  // namespace
