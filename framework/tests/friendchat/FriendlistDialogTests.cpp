// The no-account dialog: English texts without a string table, one build,
// a height that follows the message, and the three answers tapped.
#include "FriendChatFixture.h"

#include "QORFriendlistDialog.h"
#include "FriendChatListeners.h"

using Brask::Ptr;
using QOR::FriendlistDialog;
using QOR::FriendlistDialogEvent;

namespace {

// Opened builds each test's dialog, puts it into the fixture's scene and subscribes the recorder
// heard to its answer event. The tests then read texts, positions or recorded answers straight
// from that dialog. The fixture object is made anew for each test, so recorded answers can only
// carry over between dialogs opened inside one test.
class NoAccountDialog : public FriendChatTest::Fixture {
protected:
    // Built without a string table and opened in the scene as the friend scene does.
    Ptr<FriendlistDialog> Opened(float width = 400) {
        Ptr<FriendlistDialog> dialog(new FriendlistDialog(nullptr));
        dialog->Init(FriendlistDialog::Settings());
        dialog->SetSize(width, 1600);
        dialog->SetBackdrop(0, 0, 0, 120, true);
        dialog->SetUnmovableAndCentered();
        // The scene gets a second Ptr made from the raw pointer while the caller keeps the first,
        // which relies on the reference count living in the object itself.
        scene->GetRootArea()->Add(Ptr<QOR::Component>(dialog.get()));
        dialog->OpenWindow(false);
        dialog->RegisterListener(FriendlistDialogEvent::CLASS_NAME, &heard);
        Ticks(2);
        return dialog;
    }
    FriendChatTest::AnswerRecorder heard;
};

TEST_F(NoAccountDialog, WithoutAStringTableTheTextsAreEnglishAndASecondInitChangesNothing) {
    Ptr<FriendlistDialog> dialog = Opened();
    EXPECT_STREQ(dialog->GetMessage()->GetText().c_str(),
                 "To use online features like friend list and chat, you need an online account. Do you want one? ");
    EXPECT_STREQ(dialog->GetNoButton()->GetText().c_str(), "No");
    EXPECT_STREQ(dialog->GetYesButton()->GetText().c_str(), "Yes");
    EXPECT_STREQ(dialog->GetHaveOneButton()->GetText().c_str(), "I have one");

    FriendlistDialog::Settings other;
    other.buttonTextColor = CIwColour(10, 20, 30, 255);
    QOR::UITextButton* no = dialog->GetNoButton();
    // The second Init brings another text colour, so a rebuild would show in two ways: a different
    // button pointer, and a red of 10 instead of 255.
    dialog->Init(other);
    EXPECT_EQ(no, dialog->GetNoButton()) << "no second set of buttons";
    EXPECT_EQ(255, dialog->GetNoButton()->GetTextColor().r) << "the first settings stay";
}

TEST_F(NoAccountDialog, TheHeightFollowsTheMessage) {
    Ptr<FriendlistDialog> wide = Opened(1400);
    Ptr<FriendlistDialog> narrow = Opened(400);
    for (FriendlistDialog* dialog : {wide.get(), narrow.get()}) {
        // With a message ending at y 300, the buttons must start at 420 and the panel must be 420
        // + 35 + 50 = 505 high.
        const float messageBottom = dialog->GetMessage()->GetY() + dialog->GetMessage()->GetHeight();
        EXPECT_FLOAT_EQ(messageBottom + 120, dialog->GetNoButton()->GetY()) << "buttons 120 below the message";
        EXPECT_FLOAT_EQ(dialog->GetNoButton()->GetY() + 35 + 50, dialog->GetPanel()->GetHeight())
            << "the window ends 50 below them";
        EXPECT_FLOAT_EQ(dialog->GetMessage()->GetTextLabel()->GetTextHeight() + 55, dialog->GetMessage()->GetHeight());
    }
    EXPECT_GT(narrow->GetMessage()->GetHeight(), wide->GetMessage()->GetHeight()) << "more lines when narrower";
    EXPECT_GT(narrow->GetPanel()->GetHeight(), wide->GetPanel()->GetHeight());
}

TEST_F(NoAccountDialog, NoClosesSilentlyYesAndHaveOneAnswer) {
    struct Case {
        const char* button;
        std::vector<int> answers;
    };
    for (const Case& c : {Case{"no", {}}, Case{"yes", {1}}, Case{"have one", {2}}}) {
        // The recorder serves all three rounds; uncleared, the 1 from the yes round would turn the
        // last result into {1, 2}.
        heard.answers.clear();
        Ptr<FriendlistDialog> dialog = Opened(1400);
        ASSERT_TRUE(dialog->IsShown());
        QOR::UITextButton* button = std::string(c.button) == "no"    ? dialog->GetNoButton()
                                    : std::string(c.button) == "yes" ? dialog->GetYesButton()
                                                                     : dialog->GetHaveOneButton();
        Tap(*button);
        // IsShown is read only after these frames, so closing need not be complete in the frame of
        // the tap.
        Ticks(30);
        EXPECT_EQ(c.answers, heard.answers) << c.button;
        EXPECT_FALSE(dialog->IsShown()) << c.button << ": closed";
        // Keeps the dialogs of earlier rounds from piling up in the root area.
        dialog->RemoveFromParent();
    }
}

} // namespace
