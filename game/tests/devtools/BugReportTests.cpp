// The bug report: the text it is made of, the form's checks, sending it to a
// loopback HTTPS server (only to an "https" address, the profiles archive
// only when ticked, the failure shown), and the
// buttons of the main menu and the board that open it.
#include "ReportWorld.h"

#include "BraskGameSession.h"
#include "BraskHttpManager.h"
#include "BraskLoginServer.h"
#include "BraskOnlineAccount.h"
#include "BraskUtils.h"
#include "QORBugReportWindow.h"
#include "QORImGuiConsoleWidget.h"
#include "QORUICheckBox.h"
#include "QORUIInputBox.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "QORUIWindowScene.h"
#include "VURNBugReport.h"
#include "VURNButtonRound.h"
#include "VURNSimplePopupMessage.h"
#include "netlib.h"
#include "support/HttpTestServer.h"

#include <SDL.h>

#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <thread>

using namespace netlibtest;
using namespace DevToolsTest;
using QOR::BugReportWindow;

namespace {

// Plain substring search, case and line breaks included, so an expected part with "\n" around a
// heading also proves that the heading stands on its own line. An empty part is found in every
// text.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(BugReportWorld, TheReportHoldsOnlyTheSectionsThatHaveContent) {
    QOR::ImGuiConsoleWidget::GetInstance().AddLog("[Test] a line of the log");
    // The account server by its address.
    Brask::LoginServer::ResetLoginServerList_internal();
    Brask::LoginServer::AddCustomLoginServerURL("https://accounts.test/vazoriviz.eva", true);
    // The cases share one profile and one game. A description or game data made only of blanks
    // counts as empty and loses its whole section, heading included. Session 0 is still a session
    // and reads as singleplayer, like 1, while 5150 is reported as an online one.
    struct Case {
        const char* what;
        const char* report;
        const char* email;
        bool account;
        int session; // -1: none
        const char* gameData;
        std::vector<std::string> present, absent;
    } cases[] = {
        {"blank description, no account, session 1", "   ", "", false, 1, "",
         {"\n===== Attributes =====\n", "Server: https://accounts.test/vazoriviz.eva\n", "singleplayer game\n",
          "\n===== Console log =====\n", "    [Test] a line of the log\n"},
         {"===== Report =====", "Online ", "Email:", "===== Game specific data ====="}},
        {"description and address trimmed", "  it froze \n", " kit@example.org ", false, 0, "  \n ",
         {"\n===== Report =====\nit froze\n", "Email: kit@example.org\n", "singleplayer game"},
         {"Game specific"}},
        {"an account in an online game", "x", "", true, 5150, "seats: 2\n",
         {"Online UserId: 77\nOnline GameId: 12\nOnline Login: kit\nOnline Email: kit@example.org\n",
          "online sessionID: 5150\n", "\n===== Game specific data =====\nseats: 2"},
         {"singleplayer"}},
        {"outside any session", "x", "", false, -1, "", {"Not in any session.\n", "Network status:\n    INACTIVE\n    ''\n    Next reconnect attempt: 0 (in -"},
         {"sessionID"}},
    };
    const std::string device = Brask::Utils::GetDeviceUniqueID().c_str();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared first, or the account of the third case would still be there in the fourth.
        profile->onlineAccount = nullptr;
        if (c.account) {
            profile->onlineAccount = new Brask::OnlineAccount();
            profile->onlineAccount->userId = 77;
            profile->onlineAccount->gameId = 12;
            profile->onlineAccount->login = "kit";
            profile->onlineAccount->email = "kit@example.org";
        }
        // Leaves the session of the case before. The last case enters none, so without this it
        // would still report 5150.
        game->changeGameSession(nullptr, true);
        if (c.session >= 0)
            InSession(c.session);
        Reporting().gameData = c.gameData;
        const std::string message = BugReportWindow::CreateMessage(c.report, c.email).c_str();
        for (const std::string& part : c.present)
            EXPECT_TRUE(Has(message, part)) << part << " in\n" << message;
        for (const std::string& part : c.absent)
            EXPECT_FALSE(Has(message, part)) << part << " in\n" << message;
        // An empty identifier would be found at position 0 of any message and fail the check for
        // no reason.
        if (!device.empty()) {
            EXPECT_FALSE(Has(message, device)) << "no device identifier";
        }
    }
    // The server list is static and outlives this test, so the test address is taken out again.
    Brask::LoginServer::ResetLoginServerList_internal();
}

// The account's address is only offered when it passes as an address: "kit@" leaves the field as
// empty as having no account does, so the player doesn't start with a value that Send would
// refuse.
TEST_F(BugReportWorld, TheFormStartsWithTheSignedInPlayersAddressWhenItIsOne) {
    struct Case {
        const char* accountEmail; // nullptr: no online account
        const char* shown;
    } cases[] = {
        {nullptr, ""},
        {"kit@example.org", "kit@example.org"},
        {"kit@", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accountEmail ? c.accountEmail : "no account");
        profile->onlineAccount = nullptr;
        if (c.accountEmail) {
            profile->onlineAccount = new Brask::OnlineAccount();
            profile->onlineAccount->email = c.accountEmail;
        }
        window = VURN::BugReport::Show();
        ASSERT_TRUE(window);
        Frames(5);
        // Both sides are compared as std::string, by content and not by pointer.
        EXPECT_EQ(std::string(Input("emailInput")->GetText().c_str()), c.shown);
        Close(false);
    }
    profile->onlineAccount = nullptr;
}

TEST_F(BugReportWorld, TheFormMarksWhatIsMissingAndSendsNothing) {
    // The server would accept a report, so an empty list of requests at the end shows that the
    // form itself held all five back.
    Serve(200);
    struct Case {
        const char* email;
        const char* report;
        const char* emailError; // the error line's text (keys are the texts)
        bool emailRed, reportRed;
    } cases[] = {
        {"", "it froze", "bug_report_error_empty_email", true, false},
        {"kit@", "it froze", "bug_report_error_invalid_email", true, false},
        {" kit@example.org", "it froze", "bug_report_error_invalid_email", true, false},
        {"kit@example.org", "", "", false, true},
        {"", "", "bug_report_error_empty_email", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.email) + " / " + c.report);
        Open(c.email, c.report, false);
        PressSend();
        EXPECT_FALSE(window->IsSending());
        EXPECT_EQ(std::string(Text("emailErrorLabel")->GetText().c_str()), c.emailError);
        // Red and green together tell the error colour, and the comparison with the flag works
        // both ways: a label that is red without a reason fails as well.
        EXPECT_EQ(Text("emailLabel")->GetTextColor().r == 255 && Text("emailLabel")->GetTextColor().g == 40, c.emailRed);
        EXPECT_EQ(Text("reportLabel")->GetTextColor().r == 255 && Text("reportLabel")->GetTextColor().g == 40,
                  c.reportRed);
        Close(false);
    }
    EXPECT_TRUE(server->seen().empty());
}

TEST_F(BugReportWorld, SendingPostsTheReportAndTheArchiveOnlyWhenTicked) {
    Serve(200);
    // Gives the archive a saved game to pack. The temporary stream closes at the end of this
    // statement, so the text is on disk before anything is sent.
    std::ofstream(saves / "g1.events") << "some events";
    // The unticked pass comes first, before this test has made an archive, so the file check below
    // can expect none. The order also fixes which request is which: seen[0] has no files, seen[1]
    // has them.
    for (bool withFiles : {false, true}) {
        SCOPED_TRACE(withFiles ? "with files" : "without files");
        Open("kit@example.org", "it froze", withFiles);
        PressSend();
        // Looked at before waiting: the answer is only taken in by WaitForAnswer, and until then
        // the window is sending and shows its loading part.
        EXPECT_TRUE(window->IsSending());
        EXPECT_TRUE(Shown("loading"));
        WaitForAnswer();
        EXPECT_TRUE(window->IsSent());
        EXPECT_TRUE(Shown("infoDialog"));
        EXPECT_TRUE(Shown("context")) << "the result panel lies over the form";
        EXPECT_FALSE(Shown("loading"));
        EXPECT_EQ(std::string(Text("dialog_text")->GetText().c_str()), "bug_report_result_success");
        EXPECT_EQ(Brask::File::fileExists(Brask::SavedFilesUploader::ARCHIVE), withFiles)
            << "the archive stays until the next report replaces it";
        Close(true);
    }
    const std::vector<SeenRequest> seen = server->seen();
    ASSERT_EQ(seen.size(), 2u);
    const std::string device = Brask::Utils::GetDeviceUniqueID().c_str();
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(seen[i].method, "POST");
        std::map<std::string, std::string> fields = Fields(seen[i].body);
        EXPECT_EQ(fields["gameID"], "vurn");
        EXPECT_TRUE(Has(fields["info"], "\n===== Report =====\nit froze\n")) << fields["info"];
        EXPECT_TRUE(Has(fields["info"], "Email: kit@example.org\n"));
        // rfind with start position 0 can only match at the very beginning, so this means "starts
        // with". The identifier is added for the upload, as the text from CreateMessage doesn't
        // hold it.
        EXPECT_EQ(fields["info"].rfind(device + "\n", 0), 0u) << "the device id opens the info field";
        // count() doesn't add a key, while fields["data"] would create an empty entry.
        EXPECT_EQ(fields.count("data"), i == 1 ? 1u : 0u) << "the archive goes only when ticked";
    }
    // Two tags for each pass, one at opening and one at closing after a sent report. SA tells
    // whether the saved games went along: N for the first pass, Y for the second.
    EXPECT_EQ(Tags(), (std::vector<std::string>{"BR", "BRXS SA=N", "BR", "BRXS SA=Y"}));
}

TEST_F(BugReportWorld, AFailedUploadShowsTheFailureInsteadOfSending) {
    // The server answers, but with an error status, so a finished request alone must not count as
    // sent.
    Serve(500);
    Open("kit@example.org", "it froze", false);
    PressSend();
    WaitForAnswer();
    EXPECT_FALSE(window->IsSending());
    EXPECT_FALSE(window->IsSent());
    EXPECT_TRUE(Shown("infoDialog"));
    EXPECT_EQ(std::string(Text("dialog_text")->GetText().c_str()), "bug_report_result_fail");
    Close(false);
    // Closing after a failure leaves the same tag as closing without sending.
    EXPECT_EQ(Tags(), (std::vector<std::string>{"BR", "BRXC"}));
}

TEST_F(BugReportWorld, WithoutAnHttpsAddressSendIsDisabledAndTheWindowSaysWhy) {
    // No address, plain http and a foreign scheme end alike: there is no uploader, and the form
    // still opens but can't send.
    for (const char* url : {"", "http://127.0.0.1:1/report", "ftp://example.org/"}) {
        SCOPED_TRACE(url);
        ReportTo(url);
        EXPECT_EQ(BugReportWindow::GetUploader(), nullptr);
        Open("kit@example.org", "it froze", false);
        EXPECT_FALSE(static_cast<QOR::UITextButton*>(window->GetPart("sendBtn"))->IsEnabled());
        EXPECT_TRUE(Shown("sendNote"));
        EXPECT_EQ(std::string(Text("sendNote")->GetText().c_str()), "bug_report_cannot_send");
        // Called directly because the disabled button can't start it. Without an uploader no
        // answer would ever come to end the sending state, so Send must go straight to the result
        // panel.
        window->Send();
        EXPECT_FALSE(window->IsSending()) << "never stuck in sending";
        EXPECT_TRUE(Shown("infoDialog"));
        Close(false);
    }
    // The counterpart with an accepted scheme. Nothing has to listen on that port, as the form is
    // opened and closed but never sent.
    ReportTo("https://127.0.0.1:1/report");
    EXPECT_NE(BugReportWindow::GetUploader(), nullptr);
    Open("kit@example.org", "it froze", false);
    EXPECT_FALSE(Shown("sendNote")) << "nothing to explain when Send works";
    Close(false);
}

TEST_F(BugReportWorld, TheExtrasButtonOpensTheWindowInAScene) {
    OpenMenu();
    TapOn(menu->GetToExtrasButton());
    // Counted after the first tap, so the one scene more can only come from the report button.
    const unsigned before = game->GetScenesCount();
    TapOn(menu->GetBugReportButton());
    ASSERT_EQ(game->GetScenesCount(), before + 1);
    Brask::BaseScene* top = game->GetScene(game->GetScenesCount() - 1);
    ASSERT_TRUE(top->Is(QOR::UIWindowScene::CLASS_NAME));
    EXPECT_TRUE(static_cast<QOR::UIWindowScene*>(top)->GetWindow()->Is(BugReportWindow::CLASS_NAME));
    EXPECT_TRUE(Logged("MRBR"));
    EXPECT_TRUE(Logged("BR"));
    EXPECT_FALSE(menu->GetPopupMessage()->IsShown()) << "no coming-soon notice";

    // Escape closes the report and nothing under it: the extras page stays.
    Key(s3eKeyEsc);
    EXPECT_EQ(game->GetScenesCount(), before);
    EXPECT_EQ(menu->GetCurrentPage(), 2);
    game->update(16); // the removed scene goes, and the window with it
    EXPECT_TRUE(Logged("BRXC"));
}

TEST_F(BugReportWorld, AHoldOnTheExtrasButtonCopiesTheReport) {
    // SDL's clipboard belongs to its video subsystem, which has to run before the calls below.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Emptied, so that text left from earlier can't pass for the copied report.
    SDL_SetClipboardText("");
    OpenMenu();
    TapOn(menu->GetToExtrasButton());
    const unsigned before = game->GetScenesCount();
    const CIwFVec2 at = CentreOf(*menu->GetBugReportButton());
    Button(true, at.x, at.y);
    // The button stays down for 100 frames between press and release, which makes this a hold and
    // not the tap of the test above.
    Frames(100);
    Button(false, at.x, at.y);
    Frames(10);
    EXPECT_EQ(game->GetScenesCount(), before) << "no window";
    char* copied = SDL_GetClipboardText();
    // A std::string must not be built from a null pointer. The text is copied before SDL's buffer
    // is given back with SDL_free.
    const std::string text = copied ? copied : "";
    SDL_free(copied);
    EXPECT_TRUE(Has(text, "\n===== Attributes =====\n")) << text;
    // The hold copies a report without a description, so that section is missing, as for a blank
    // description in CreateMessage.
    EXPECT_FALSE(Has(text, "===== Report =====")) << text;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
