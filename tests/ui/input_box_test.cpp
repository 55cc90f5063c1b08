// The input box: its prompt and text, and the confirmation its parent hears
// (and may close the box on); a button's hint.
#include "ui/input_box.h"

#include <gtest/gtest.h>

#include "ui/controls.h"
#include "ui/hint.h"

namespace {

// Records what its children tell it and closes the box when told to.
class eParent : public xUi::eDialog {
public:
    void OnNotify(xUi::eNotifyInfo& info) override
    {
        codes.push_back(info.code);
        text = static_cast<xUi::eInputBox*>(info.sender)->Text();
        if (closeOnConfirm)
            info.sender->Close();
    }
    std::vector<int> codes;
    string text;
    bool closeOnConfirm = false;
};

TEST(InputBox, ItsConfirmationTellsTheParentWhichMayCloseTheBoxOnIt)
{
    eParent parent;
    parent.Create();
    xUi::eInputBox* box = xUi::InputBox(&parent, "Scale times of whole path", "1");
    EXPECT_EQ(box->Parent(), &parent);
    EXPECT_EQ(box->Prompt(), "Scale times of whole path");
    EXPECT_EQ(box->Text(), "1");
    EXPECT_TRUE(box->Flag(xUi::eDialog::kVisible));

    box->Text("2.5");
    box->Confirm();
    EXPECT_EQ(parent.codes, (std::vector<int>{260}));
    EXPECT_EQ(parent.text, "2.5");

    parent.closeOnConfirm = true;
    box->Confirm();  // closed while it tells: nothing of it is used after
    EXPECT_EQ(parent.codes, (std::vector<int>{260, 260}));
    EXPECT_TRUE(parent.Children().empty());

    // Without a parent nobody hears of it.
    xUi::eInputBox alone(nullptr);
    alone.Confirm();
}

TEST(ButtonHint, TheButtonOffersItsHintAndNothingWithoutOne)
{
    xUi::eButton button(nullptr);
    xUi::xHint::eInfo info{"before"};
    button.GetHint(&info);
    EXPECT_EQ(info.text, "before");
    button.Hint("Store camera to selected key frame");
    button.GetHint(&info);
    EXPECT_EQ(info.text, "Store camera to selected key frame");
}

}  // namespace
