/*
 * Reads short flow descriptions from text and checks what becomes of them: tag bits, stage
 * indices, and operators sorted into quant and paint lists. The text passes through eTextReader to
 * eFlow::LoadIt item by item, with the shared loading.flow set to the flow under test before the
 * first item. An operator with a nested body shows how its contents decide where it is listed and
 * that loading.passStack is empty again afterwards. The last test runs two loaded channel
 * operators on a particle and watches the global draw counter and the mask of applied channels.
 */
#include "flowfx/flow.h"

#include <gtest/gtest.h>

#include "flowfx/channel_operator.h"
#include "flowfx/loading.h"
#include "flowfx/particle.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"
#include "test_move_operator.h"

namespace xParticleFlow {
namespace {

using xTestSupport::eTestMove;

// A test whose body is a nested list, as the test operators are.

class eTestIf : public eDualOperator, public eOperators {
public:
    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }
    // The object is its own operator list: the nested body is read into its eOperators base, which
    // Process then runs.
    void Load(xIo::xSdl::eReader& reader) override { LoadOperatorList(reader, *this); }
    void Process(eParticle& particle) override { Run(particle); }
    static const eInfo info;
};
// Ties the name used in the test texts to a factory, which is how LoadOperatorList can make this
// class from "test_flow.if".
const eOperator::eInfo eTestIf::info("test_flow.if", [] () -> eOperator* { return new eTestIf; });

// A flow read from the items of a view description. Dotted names are
// written as strings: a bare name ends at its first dot.
struct eLoaded {
    // The flow member is declared below but initialised before this body runs, so flow.get() is
    // already valid here. The flow stays alive as long as the eLoaded does.
    explicit eLoaded(const string& text)
    {
        loading.flow = flow.get();
        xTest::eTextReader r(text);
        for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
            flow->LoadIt(it);
    }
    std::unique_ptr<eFlow> flow = std::make_unique<eFlow>();
};

std::vector<string> Names(const eOperators& list)
{
    std::vector<string> names;
    for (const auto& op : list.Items())
        names.push_back(op->IR_Id());
    return names;
}

// A tag is one bit of an eight bit mask, given in order of first use: "a" is 1, "b" is 2, and "h",
// the eighth, is 0x80. A repeated name gets its old bit back, and 0 means that no bit was left.
TEST(FlowTags, NamesKeepTheirBitAndANinthGetsNoneWithAWarning)
{
    eFlow flow;
    EXPECT_EQ(flow.RegisterTag("a"), 1);
    EXPECT_EQ(flow.RegisterTag("b"), 2);
    EXPECT_EQ(flow.RegisterTag("a"), 1);
    for (const char* name : {"c", "d", "e", "f", "g", "h"})
        flow.RegisterTag(name);
    EXPECT_EQ(flow.RegisterTag("h"), 0x80);
    xTest::eConsoleCapture capture;
    EXPECT_EQ(flow.RegisterTag("i"), 0);
    EXPECT_NE(capture.Text().find("i: Tag will be not used, too many tags per flow (max 8)"), string::npos)
        << capture.Text();
}

TEST(FlowStages, TheStageBlocksTakeTheirIndexAndEntryZeroStaysEmpty)
{
    eLoaded loaded("{stages {fly {\"effect.red\" 1}} {fall {\"test_flow.move\"}}}");
    eFlow& flow = *loaded.flow;
    // For a name the flow already knows, RegisterStage acts as a lookup and returns the existing
    // index.
    EXPECT_EQ(flow.RegisterStage("fly"), 1);
    EXPECT_EQ(flow.RegisterStage("fall"), 2);
    // Two stages plus the reserved entry 0 make three.
    ASSERT_EQ(flow.StageTableSize(), 3u);
    EXPECT_EQ(flow.Stage(0), nullptr);
    EXPECT_EQ(Names(flow.Stage(1)->paint), std::vector<string>{"effect.red"});
    EXPECT_EQ(Names(flow.Stage(2)->quant), std::vector<string>{"test_flow.move"});
    // An index past the table gives null, as the empty entry 0 does.
    EXPECT_EQ(flow.Stage(3), nullptr);
    EXPECT_EQ(flow.Stage(255), nullptr);
}

// Registering a name takes an index but makes no block. "fly" holds index 1 without one, so
// "fall", read later, gets index 2 and Stage(1) stays null.
TEST(FlowStages, AStageNamedFirstByAnOperatorHasNoBlock)
{
    eFlow flow;
    loading.flow = &flow;
    EXPECT_EQ(flow.RegisterStage("fly"), 1);
    xTest::eTextReader r("{stages {fall {\"test_flow.move\"}}}");
    for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
        flow.LoadIt(it);
    EXPECT_EQ(flow.Stage(1), nullptr);
    EXPECT_NE(flow.Stage(2), nullptr);
}

// Indices 1 to 254 are handed out, and the refusal returns 0, the index that never has a block.
TEST(FlowStages, A255thStageIsRefusedWithAWarning)
{
    eFlow flow;
    for (int i = 1; i <= 254; ++i)
        ASSERT_EQ(flow.RegisterStage(std::to_string(i).c_str()), i);
    xTest::eConsoleCapture capture;
    EXPECT_EQ(flow.RegisterStage("late"), 0);
    EXPECT_NE(capture.Text().find("late: Can't register particle stage, too many stages per flow (max 254)"),
              string::npos);
}

TEST(FlowBlocks, EachBlockSplitsIntoAQuantAndAPaintList)
{
    // The second "common" block adds to the first instead of replacing it, so rotate_z follows
    // alpha in the paint list.
    eLoaded loaded("{common {\"test_flow.move\"} {\"effect.alpha\" 0.5 0.1}} {init {\"effect.frame\" 2}}"
                   "{common {\"effect.rotate_z\" \"10 30\"}}");
    eFlow& flow = *loaded.flow;
    EXPECT_EQ(Names(flow.Common().quant), std::vector<string>{"test_flow.move"});
    EXPECT_EQ(Names(flow.Common().paint), (std::vector<string>{"effect.alpha", "effect.rotate_z"}));
    EXPECT_TRUE(flow.Init().quant.Items().empty());
    const auto& alpha = static_cast<const eChannelOperator&>(*flow.Common().paint.Items()[0]);
    // Alpha is scaled by 255 on loading: 0.5 becomes 127.5 and the spread 0.1 becomes 25.5.
    EXPECT_FLOAT_EQ(alpha.Value().centre, 127.5f);
    EXPECT_FLOAT_EQ(alpha.Value().spread, 25.5f);
    const auto& rotate = static_cast<const eChannelOperator&>(*flow.Common().paint.Items()[1]);
    // The quoted pair "10 30" is a range, kept as centre 20 and spread 10, and the degrees are
    // turned into radians.
    EXPECT_FLOAT_EQ(rotate.Value().centre, 20 * 0.017453292f);
    EXPECT_FLOAT_EQ(rotate.Value().spread, 10 * 0.017453292f);
}

// The source is a mask of the passes found in the body: 1 for quant, 2 for paint, 3 for both. The
// mixed body ends as two eTestIf entries, one in each list, each holding one of the two nested
// operators. An empty body puts no entry in either list.
TEST(FlowBlocks, ANestedListDecidesItsOperatorsPassesAndSource)
{
    const struct {
        const char* body;
        size_t inQuant;
        size_t inPaint;
        int32_t source;
    } cases[] = {
        {"{\"effect.alpha\" 1}", 0, 1, 2},
        {"{\"test_flow.move\"}", 1, 0, 1},
        {"{\"test_flow.move\"} {\"effect.alpha\" 1}", 1, 1, 3},
        {"", 0, 0, 0},
    };
    for (const auto& c : cases) {
        eLoaded loaded(string("{common {\"test_flow.if\" ") + c.body + "}}");
        const eBlock& common = loaded.flow->Common();
        EXPECT_EQ(common.quant.Items().size(), c.inQuant ? 1u : 0u) << c.body;
        EXPECT_EQ(common.paint.Items().size(), c.inPaint ? 1u : 0u) << c.body;
        for (const eOperators* list : {&common.quant, &common.paint}) {
            if (list->Items().empty())
                continue;
            // A reference cast throws std::bad_cast if the entry is of another type, so a wrong
            // operator cannot pass unnoticed.
            const auto& test = dynamic_cast<const eTestIf&>(*list->Items()[0]);
            EXPECT_EQ(test.SourceNumber(), c.source) << c.body;
            EXPECT_EQ(test.Items().size(), 1u) << c.body;
        }
        EXPECT_TRUE(loading.passStack.empty());
    }
}

TEST(FlowBlocks, AnUnknownOperatorIsAnErrorAndLeavesThePassStackAsItWas)
{
    xTest::eThrowingHandlerGuard guard;
    // Names are matched by case: "effect.alpha" exists, "Effect.Alpha" does not. The error leaves
    // from inside a nested list, so the pass stack has to be unwound on the way out.
    const string text = xTest::ErrorTextOf([] { eLoaded loaded("{common {\"test_flow.if\" {\"Effect.Alpha\" 1}}}"); });
    // Compares the first line with its newline. If there is no newline, npos + 1 wraps to 0 and
    // the empty string fails the comparison.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "Effect.Alpha: Unknown particle flow operator (operators, 49)\n")
        << text;
    EXPECT_TRUE(loading.passStack.empty());
}

}  // namespace
}  // namespace xParticleFlow

namespace xParticleFlow {
namespace {

TEST(ChannelOperator, AValueWithoutSpreadIsWrittenAsItIsAndDrawsNothing)
{
    eFlow flow;
    loading.flow = &flow;
    xTest::eTextReader r("{common {\"effect.green\" 0.5} {\"effect.scale_z\" 2 1}}");
    for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
        flow.LoadIt(it);
    ASSERT_EQ(flow.Common().paint.Items().size(), 2u);
    eParticle particle;
    // Clears what earlier operators applied, so that the mask checked at the end holds just the
    // two channels written here.
    ClearAppliedChannels();
    // The source is shared by the whole program, so draws are counted from its present value and
    // not from zero.
    const uint32_t draws = Source(eGeneralSource).count;
    flow.Common().paint.Items()[0]->Process(particle);
    EXPECT_EQ(Source(eGeneralSource).count, draws);
    EXPECT_EQ(ChannelValue(ChannelId(chGreen)), 127.5f);
    flow.Common().paint.Items()[1]->Process(particle);
    // Scale 2 with spread 1 costs one draw and lands between 1 and 3.
    EXPECT_EQ(Source(eGeneralSource).count, draws + 1);
    const float scale = ChannelValue(ChannelId(chScaleZ));
    EXPECT_GT(scale, 1);
    EXPECT_LT(scale, 3);
    EXPECT_EQ(AppliedChannels(), (1u << ChannelId(chGreen)) | (1u << ChannelId(chScaleZ)));
}

}  // namespace
}  // namespace xParticleFlow
