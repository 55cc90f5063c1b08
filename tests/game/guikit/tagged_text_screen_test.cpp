// Rich text as the GL back end draws it: a label in formatted mode whose
// markup runs in the demo tool's two DejaVu faces and three colours, with a
// block nested in the first and justified lines. Compared with its picture
// and probed for each run's colour on its own line.
#include <cstdlib>
#include <string>
#include <utility>

#include "game/guikit/guikit_tagged_text_settings.h"
#include "gui_pictures_fixture.h"

namespace {

using GuiTest::Near;

constexpr uint32_t kWhite = 0xFFFFFFFFu, kGold = 0xFFF0D080u, kBlue = 0xFF80C0FFu;

class TaggedTextScreen : public GuiTest::GuiPicturesFixture {
protected:
    void SetUp() override
    {
        kept_ = GUI::GetTaggedTextSettings();
        GuiPicturesFixture::SetUp();
        GUI::TaggedTextSettings& settings = GUI::GetTaggedTextSettings();
        settings.defaultStyle = GUI::FontStyle{"Int00b", "FFFFFFFF", 0};
        settings.defaultParams = GUI::TextLayoutParams{};
        settings.defaultParams.lineInterval = 1.2f;
        settings.processStandardText = false;
        settings.debugDrawEnabled = false;
    }
    void TearDown() override
    {
        GuiPicturesFixture::TearDown();
        GUI::GetTaggedTextSettings() = kept_;
    }

    // Whether a texel of the rows [top, bottom) of the label's width is
    // near the colour.
    static bool Shows(const xTest::eScreen& shot, int top, int bottom, uint32_t colour)
    {
        for (int y = top; y < bottom; ++y)
            for (int x = 8; x < 248; ++x)
                if (Near(shot.At(x, y), colour))
                    return true;
        return false;
    }

    GUI::TaggedTextSettings kept_;
};

TEST_F(TaggedTextScreen, TwoFacesThreeColoursAndANestedBlock)
{
    root_ = GuiTest::MakeRoot();
    for (const auto& [name, value] : {std::pair{"width", 256}, {"height", 256}})
        root_->SetPropertyByName(name, GUI::PropertyValue::Int(value));
    Set(root_.get(), "color", "0x00000000");
    GUI::BaseComponent* label = Add(*root_, "LABEL", "story", 8, 8, 240, 240);
    label->SetPropertyByName("formatted_mode", GUI::PropertyValue::Bool(true));
    Set(label, "caption",
        "<root><block>Hold <font face='int00b_bold' color='FFF0D080'>the keep</font> until the riders come "
        "back over the hills and the banners fly again"
        "<block>and then <font color='FF80C0FF'>ride north</font></block></block></root>");
    ASSERT_TRUE(root_->AsVisualComponent()->DrawTree(0.0f));
    const xTest::eScreen shot = Shot();
    if (const char* keep = std::getenv("VARN_KEEP_SHOT"))
        xTest::SavePng(keep, shot);
    // The first line holds white and the bold gold run; the nested block's
    // line, below the first block's lines, its blue run (the block starts in
    // the running bold gold, which a font element leaves behind); nothing
    // is drawn below the text.
    EXPECT_TRUE(Shows(shot, 8, 24, kWhite));
    EXPECT_TRUE(Shows(shot, 8, 24, kGold));
    EXPECT_FALSE(Shows(shot, 8, 24, kBlue));
    EXPECT_TRUE(Shows(shot, 24, 120, kBlue));
    EXPECT_FALSE(Shows(shot, 160, 248, kWhite));
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/guikit_tagged_text.png",
                                     "guikit_tagged_text"));
}

}  // namespace
