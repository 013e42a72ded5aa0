// The developer console's account server, driven by clicks and typing on
// ImGui frames: a login URL added, chosen and deleted, and a forced login
// error, each taking effect on the next sign-in from the "Profiles" window
// against vurn-testserver; the connection status shows the seconds until
// the next attempt.
#include "ConsoleWindowFrames.h"

#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "BraskNetClientStatus.h"
#include "BraskNetMessageConfig.h"
#include "BraskUtils.h"
#include "QORProfiles.h"
#include "TestServerClient.h"
#include "TestServerSignIn.h"

#include <regex>

namespace {

constexpr int kEnterKey = 13;

class ConsoleServer : public ConsoleWindowFrames {
protected:
    void SetUp() override {
        ConsoleWindowFrames::SetUp();
        TestServerSignIn::Use(*game);
        // Production answers nothing: nobody listens on port 1.
        game->SetConfig(Brask::Config::LoadFromYamlString("version: 4002\nclient_api_version: 350\naccountHost: \"127.0.0.1:1\"\n"));
        Brask::LoginServer::ResetLoginServerList_internal();
        game->GetNetClient()->RegisterNetMsgListener(Brask::NetMessageConfig_ClassName, game.get(), 0);
        profiles = new QOR::Profiles();
        profiles->SetProfilesFolder("profiles");
        game->SetProfiles(profiles);
        Brask::Ptr<QOR::Profile> ann = profiles->CreateEmptyProfileObject();
        ann->name = "Ann";
        profiles->AddProfile(ann.get(), true);
        ImGui::GetIO().KeyMap[ImGuiKey_Enter] = kEnterKey;
        draw = [&] {
            ImGui::SetNextWindowPos(ImVec2(10, 10));
            ImGui::SetNextWindowSize(ImVec2(900, 260));
            QOR::ConsoleData::Get().QORTab(*game);
            PlaceTab();
            QOR::ConsoleData::Get().ProfilesTab(*game);
        };
        Open("Profiles", ImVec2(10, 300), ImVec2(700, 420));
    }
    void TearDown() override {
        Brask::LoginServer::debugForceError = 0;
        TestServerSignIn::Release(game.get());
        game->SetProfiles(nullptr);
        profiles = nullptr;
        ConsoleWindowFrames::TearDown();
    }

    static const TestServerClient::Endpoint& server() { return TestServerClient::Server(); }

    static ImGuiWindow* Main() {
        for (ImGuiWindow* window : ImGui::GetCurrentContext()->Windows)
            if (window->Active && std::string(window->Name).find("###DebugConsole") != std::string::npos)
                return window;
        return nullptr;
    }
    std::string MainText() {
        return TextOf([&] {
            ImGui::SetNextWindowPos(ImVec2(10, 10));
            ImGui::SetNextWindowSize(ImVec2(900, 260));
            QOR::ConsoleData::Get().QORTab(*game);
        });
    }
    // The account-server box is the main window's first line, the status
    // its second.
    ImVec2 ServerLine(float x) { return ImVec2(Main()->DC.CursorStartPos.x + x, Line(Main(), 0).y); }
    float LineWidth() { return Main()->WorkRect.Max.x - Main()->DC.CursorStartPos.x; }
    // Opens the server list and clicks its row.
    void ChooseRow(int row) {
        Click(ServerLine(60));
        ImGuiContext& g = *ImGui::GetCurrentContext();
        ASSERT_FALSE(g.OpenPopupStack.empty()) << "the list opened";
        ImGuiWindow* list = g.OpenPopupStack.back().Window;
        Click(ImVec2(list->DC.CursorStartPos.x + 40, list->DC.CursorStartPos.y + TextLine() * (float(row) + 0.5f)));
    }
    // The "-" or "+" of the force-error input, right-aligned on the status line.
    void StepForcedError(bool up) {
        const ImGuiStyle& style = ImGui::GetStyle();
        const float label = ImGui::CalcTextSize("Force login error").x + style.ItemInnerSpacing.x;
        const float start = Main()->Pos.x + Main()->ContentRegionRect.Max.x - Main()->Pos.x - 120 - label;
        const float button = ImGui::GetFrameHeight();
        const float field = 120 - 2 * (button + style.ItemInnerSpacing.x);
        const float x = start + field + style.ItemInnerSpacing.x + button / 2 + (up ? button + style.ItemInnerSpacing.x : 0);
        Click(ImVec2(x, Line(Main(), 1).y));
    }
    // Signs the active profile in from the "Profiles" window; both fields
    // keep what was typed, so an empty text types nothing into its field.
    void SignIn(const char* login, const char* password) {
        ImGuiWindow* actions = Child(Window("Profiles"), "profiles_actions");
        ASSERT_NE(nullptr, actions);
        const ImGuiStyle& style = ImGui::GetStyle();
        const float frame = ImGui::GetFrameHeightWithSpacing();
        // "Profile", the name, the buttons, the separator, "Online".
        const float top = actions->DC.CursorStartPos.y + 2 * TextLine() + 2 * frame + 1 + style.ItemSpacing.y;
        const float x = actions->DC.CursorStartPos.x + 60;
        if (*login) {
            Click(ImVec2(x, top + frame * 0.5f));
            Type(login);
        }
        if (*password) {
            Click(ImVec2(x, top + frame * 1.5f));
            Type(password);
        }
        Click(ImVec2(actions->DC.CursorStartPos.x + 15, top + frame * 2.5f));
    }
    // Updates the net client and the HTTP queue until `done`.
    bool Pump(const std::function<bool()>& done) { return TestServerSignIn::Pump(*game, [] {}, done); }
    Brask::NetClientStatus Status() const { return game->GetNetClient()->AnalyzeState(); }
    // A failed attempt, and the next one at least a second and a half away
    // (an attempt already due shows no seconds).
    bool WaitingToRetry() const {
        const Brask::NetClientStatus status = Status();
        return status.state >= Brask::NetClientStatus::CONNECTING_SERVER_OVERLOADED &&
               status.state <= Brask::NetClientStatus::CONNECTING_HAS_ERRORS &&
               status.time - Brask::Utils::GetTimeSinceEpochMS() >= 1500;
    }
    // The status line shows the state, its text and the whole seconds to the next attempt.
    void ExpectCountdownShown() {
        const std::string text = MainText();
        const std::string name = Brask::NetClientStatus::ToString(Status().state);
        EXPECT_TRUE(std::regex_search(text, std::regex(name + " .*\\([0-9]+ s\\)"))) << text;
    }
    Brask::Ptr<Brask::OnlineAccount> Account() const { return profiles->GetActiveProfile()->onlineAccount; }

    Brask::Ptr<QOR::Profiles> profiles;
};

TEST_F(ConsoleServer, AnAddedChosenAndDeletedServerAndAForcedErrorEachGovernTheNextSignIn) {
    const std::string login = TestServerClient::UniqueUser("Console");
    ASSERT_EQ(200, TestServerClient::Control("{\"command\":\"add_user\",\"login\":" + TestServerClient::Quoted(login) +
                                             ",\"password\":\"pw\"}").status);
    const std::string production = "https://127.0.0.1:1/vazoriviz.eva";
    const std::string custom = server().baseUrl + "/vazoriviz.eva";
    EXPECT_NE(std::string::npos, MainText().find(production)) << MainText();

    // "+++ Add new login URL +++" follows the six built-in servers.
    ChooseRow(Brask::LoginServer::kBuiltInServerCount);
    Click(ServerLine(40));
    Type("http://127.0.0.1/plain");
    Key(kEnterKey);
    EXPECT_EQ(Brask::LoginServer::kBuiltInServerCount, Brask::LoginServer::GetAvailableLoginServerCount())
        << "only https:// is taken";
    EXPECT_EQ(0, Brask::LoginServer::GetSelectedLoginServerIndex());
    ChooseRow(Brask::LoginServer::kBuiltInServerCount);
    Click(ServerLine(40));
    Type(custom.c_str());
    Key(kEnterKey);
    const int added = Brask::LoginServer::kBuiltInServerCount;
    ASSERT_EQ(added, Brask::LoginServer::GetSelectedLoginServerIndex()) << "added and chosen";
    EXPECT_STREQ(custom.c_str(), Brask::LoginServer::GetLoginServerURL(added).c_str());
    Click(ServerLine(60));
    EXPECT_NE(std::string::npos, MainText().find(custom)) << "listed by its address";
    Click(ImVec2(5, 760));

    // Signed in on the chosen server.
    SignIn(login.c_str(), "pw");
    ASSERT_TRUE(Account());
    EXPECT_EQ(added, Account()->loginServerIndex);
    EXPECT_STREQ(login.c_str(), Account()->login.c_str());
    EXPECT_STREQ(Brask::String("pw").GetMD5().c_str(), Account()->hashedPassword.c_str()) << "only the digest is kept";
    ASSERT_TRUE(Pump([&] { return game->GetNetClient()->GetState() == Brask::NetClient::CONNECTED; }));
    EXPECT_NE(std::string::npos, MainText().find("CONNECTED")) << MainText();

    // A forced failed transfer: the next sign-in waits to try again.
    StepForcedError(false);
    EXPECT_EQ(-1, Brask::LoginServer::debugForceError);
    SignIn("", "");
    ASSERT_TRUE(Pump([&] { return WaitingToRetry(); }));
    ExpectCountdownShown();
    StepForcedError(true);
    EXPECT_EQ(0, Brask::LoginServer::debugForceError);
    SignIn("", "");
    ASSERT_TRUE(Pump([&] { return game->GetNetClient()->GetState() == Brask::NetClient::CONNECTED; }));

    // Deleted: the list falls back to production, which the next sign-in tries.
    Click(ImVec2(Main()->DC.CursorStartPos.x + LineWidth() - 25, Line(Main(), 0).y));
    EXPECT_EQ(0, Brask::LoginServer::GetSelectedLoginServerIndex());
    EXPECT_STREQ("DELETED", Brask::LoginServer::GetLoginServerURL(added).c_str());
    Click(ServerLine(60));
    const std::string list = MainText();
    EXPECT_NE(std::string::npos, list.find("+++ Add new login URL +++")) << list;
    EXPECT_EQ(std::string::npos, list.find(custom)) << "gone from the list: " << list;
    Click(ImVec2(5, 760));
    SignIn("", "");
    EXPECT_EQ(0, Account()->loginServerIndex);
    ASSERT_TRUE(Pump([&] { return WaitingToRetry(); }));
    ExpectCountdownShown();
}

} // namespace
