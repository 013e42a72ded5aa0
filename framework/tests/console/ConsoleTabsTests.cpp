// The console's main window statistics and its "Res" and "Profiles"
// windows on ImGui frames: what they show is read back through ImGui's
// log; profiles are chosen, created, renamed and removed by clicks.
#include "ConsoleWindowFrames.h"
#include "NamedResource.h"

#include "BraskResource.h"
#include "BraskResourceManager.h"
#include "BraskLoginServer.h"
#include "BraskOnlineAccount.h"
#include "QORProfiles.h"

#include <memory>

namespace {

using TestResources::NamedResource;

using ConsoleTabs = ConsoleWindowFrames;

TEST_F(ConsoleTabs, TheMainWindowShowsServerConnectionAndStatistics) {
    Frames(2);
    const std::string text = TextOf([&] { QOR::ConsoleData::Get().QORTab(*game); });
    // The selected account server, by name while it has no address here.
    EXPECT_NE(std::string::npos, text.find("production")) << text;
    EXPECT_NE(std::string::npos, text.find("INACTIVE")) << text;
    EXPECT_NE(std::string::npos, text.find("Force login error")) << text;
    for (const char* line : {"Draws: ", "Insets (LTRB) M 0 0 0 0, G: 0 0 0 0, I: 0 0 0 0", "Vert|Ind: ",
                             "Frame timing (budget at 60 FPS: 16.67 ms):", "Yld ", "String + "})
        EXPECT_NE(std::string::npos, text.find(line)) << line << "\n" << text;
}

TEST_F(ConsoleTabs, ResListsOnlyGroupsWithResourcesAndTheirNames) {
    std::unique_ptr<Brask::ResourceManager> own;
    if (!Brask::ResourceManager::GetInstance())
        own = std::make_unique<Brask::ResourceManager>();
    Brask::ResourceManager* manager = Brask::ResourceManager::GetInstance();
    const Brask::ResourceGroup filled("console-filled"), empty("console-empty");
    ASSERT_TRUE(filled.IsValid());
    for (const char* name : {"pictures/one.png", "pictures/two.png"}) {
        Brask::Ptr<NamedResource> resource(new NamedResource(name));
        ASSERT_TRUE(manager->Add(resource.get(), Brask::ResourceManager::Hash(name), filled));
    }
    Open("Res");
    std::string text = TextOf([&] { QOR::ConsoleData::Get().ResTab(); });
    EXPECT_NE(std::string::npos, text.find("console-filled (2 assets)")) << text;
    EXPECT_EQ(std::string::npos, text.find("console-empty")) << "no header for a group without resources";
    EXPECT_EQ(std::string::npos, text.find("pictures/one.png")) << "closed at first";

    // Open the group's header: its resources are listed.
    draw = [&] {
        PlaceTab();
        QOR::ConsoleData::Get().ResTab();
    };
    Frames(2);
    ImGuiWindow* window = Window("Res");
    ASSERT_NE(nullptr, window);
    int row = -1;
    for (int group = 0; group < Brask::ResourceGroup::kMaxGroups; ++group)
        if (!manager->GetGroupKeys((unsigned char)group).empty()) {
            ++row;
            if (group == filled.GetId())
                break;
        }
    Click(Line(window, float(row)));
    text = TextOf([&] { QOR::ConsoleData::Get().ResTab(); });
    EXPECT_NE(std::string::npos, text.find("pictures/one.png")) << text;
    EXPECT_NE(std::string::npos, text.find("pictures/two.png")) << text;
    manager->RemoveGroup(filled);
}

class ProfilesTab : public ConsoleWindowFrames {
protected:
    void SetUp() override {
        ConsoleWindowFrames::SetUp();
        profiles = new QOR::Profiles();
        profiles->SetProfilesFolder("profiles");
        game->SetProfiles(profiles);
        draw = [&] {
            PlaceTab();
            QOR::ConsoleData::Get().ProfilesTab(*game);
        };
    }
    void Add(const char* name) {
        Brask::Ptr<QOR::Profile> profile = profiles->CreateEmptyProfileObject();
        profile->name = name;
        profiles->AddProfile(profile.get(), true);
    }
    std::string Shown() {
        return TextOf([&] {
            PlaceTab();
            QOR::ConsoleData::Get().ProfilesTab(*game);
        });
    }
    ImGuiWindow* Actions() { return Child(Window("Profiles"), "profiles_actions"); }
    ImGuiWindow* List() { return Child(Window("Profiles"), "profiles_list"); }
    // The action buttons' line: "Create", then "Remove..." and "Rename".
    ImVec2 ActionButton(const char* label) {
        ImGuiWindow* actions = Actions();
        const ImGuiStyle& style = ImGui::GetStyle();
        float x = 0;
        for (const char* before : {"Create", "Remove...", "Rename"}) {
            if (std::string(before) == label)
                break;
            if (std::string(before) == "Remove..." && profiles->GetProfilesCount() < 2)
                continue;
            x += ImGui::CalcTextSize(before).x + style.FramePadding.x * 2 + style.ItemSpacing.x;
        }
        const float y = actions->DC.CursorStartPos.y + TextLine() + ImGui::GetFrameHeightWithSpacing() +
                        ImGui::GetFrameHeight() / 2;
        return ImVec2(actions->DC.CursorStartPos.x + x + 10, y);
    }

    Brask::Ptr<QOR::Profiles> profiles;
};

TEST_F(ProfilesTab, ListsProfilesAndChoosingOneMakesItActive) {
    Add("Ada");
    Add("Kit");
    Open("Profiles");
    ASSERT_NE(nullptr, List());
    ASSERT_EQ("Kit", profiles->GetActiveProfile()->name);
    const std::string text = Shown();
    EXPECT_NE(std::string::npos, text.find("Ada")) << text;
    EXPECT_NE(std::string::npos, text.find("[ Remove... ]")) << "two profiles";

    // Most recently used first: Kit, then Ada.
    Click(Line(List(), 1, 20, TextLine()));
    EXPECT_EQ("Ada", profiles->GetActiveProfile()->name);
    EXPECT_EQ(game->debugProfiles, std::vector<std::string>{"Ada"}) << "through the game's hook";
}

TEST_F(ProfilesTab, CreateRenameAndRemoveWorkOnTheTypedName) {
    Add("Ada");
    Open("Profiles");
    EXPECT_EQ(std::string::npos, Shown().find("Remove...")) << "absent with a single profile";

    // Choosing "Ada" puts its name into the field; typing goes after it.
    Click(Line(List(), 0, 20, TextLine()));
    struct Step {
        const char* typed;
        const char* button;
        const char* active; // afterwards
        size_t count;
    } const steps[] = {
        {"Kit", "Create", "AdaKit", 2},    // a new name: created and made active
        {"", "Create", "AdaKit", 2},       // the same name again: nothing
        {"Bo", "Rename", "AdaKitBo", 2},   // the active profile takes the field's name
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        Click(Line(Actions(), 1, 60, TextLine()));
        if (*step.typed)
            Type(step.typed);
        Click(ActionButton(step.button));
        EXPECT_EQ(step.active, profiles->GetActiveProfile()->name);
        EXPECT_EQ(step.count, profiles->GetProfilesCount());
    }

    // "Remove..." asks first; "Yes" removes the active profile.
    Click(ActionButton("Remove..."));
    Frames(2); // sized to its content
    ImGuiWindow* modal = Window("Remove?");
    ASSERT_NE(nullptr, modal);
    // "Yes" is the first button of the last line.
    Click(ImVec2(modal->DC.CursorStartPos.x + 60,
                 modal->Pos.y + modal->Size.y - ImGui::GetStyle().WindowPadding.y - ImGui::GetFrameHeight() / 2));
    EXPECT_EQ(1u, profiles->GetProfilesCount());
    EXPECT_FALSE(profiles->GetProfile("AdaKitBo"));
}

TEST_F(ProfilesTab, LoginGivesTheActiveProfileAnAccountAndPassesItToTheGame) {
    Add("Ada");
    Open("Profiles");
    // Under the action buttons: a separator, "Online", then the login and
    // password fields and the "Login" button.
    ImGuiWindow* actions = Actions();
    ASSERT_NE(nullptr, actions);
    const float x = actions->DC.CursorStartPos.x;
    const float row = ImGui::GetFrameHeightWithSpacing();
    const float first = actions->DC.CursorStartPos.y + TextLine() + 2 * row + ImGui::GetStyle().ItemSpacing.y +
                        TextLine() + ImGui::GetFrameHeight() / 2;
    Click(ImVec2(x + 60, first));
    Type("ann");
    Click(ImVec2(x + 60, first + row));
    Type("secret");
    Click(ImVec2(x + 10, first + 2 * row));
    Brask::Ptr<Brask::OnlineAccount> account = profiles->GetActiveProfile()->onlineAccount;
    ASSERT_TRUE(account);
    EXPECT_EQ(account->login, "ann");
    EXPECT_EQ(account->hashedPassword, Brask::String("secret").GetMD5());
    EXPECT_EQ(game->debugProfiles, std::vector<std::string>{"Ada"}) << "the signed-in profile goes to the game";

    // An account that has not signed in yet is not written to the profiles.
    Brask::Ptr<QOR::Profiles> stored(new QOR::Profiles());
    stored->SetProfilesFolder("profiles");
    stored->LoadProfilesFromMemory();
    ASSERT_TRUE(stored->GetProfile("Ada"));
    EXPECT_FALSE(stored->GetProfile("Ada")->onlineAccount);

    // The typed password stays in its field: "Login" again gives the same.
    Click(ImVec2(x + 10, first + 2 * row));
    ASSERT_NE(profiles->GetActiveProfile()->onlineAccount, account) << "a new account";
    EXPECT_EQ(profiles->GetActiveProfile()->onlineAccount->hashedPassword, Brask::String("secret").GetMD5());
}

// Two custom account servers, 6 and 7, the second chosen by a signed-in
// profile; the main window's "Delete" takes out server 6.
class DeletedLoginServer : public ProfilesTab {
protected:
    void SetUp() override {
        ProfilesTab::SetUp();
        writeHost("ram/custom_login_servers.txt", "0");
        Brask::LoginServer::ResetLoginServerList_internal();
        ASSERT_EQ(6, Brask::LoginServer::AddCustomLoginServerURL("https://a.example/x", false));
        ASSERT_EQ(7, Brask::LoginServer::AddCustomLoginServerURL("https://b.example/y", false));
        Add("Ann");
        profiles->GetActiveProfile()->onlineAccount = Brask::OnlineAccount::CreateEmpty();
        profiles->GetActiveProfile()->onlineAccount->login = "ann#1";
        profiles->GetActiveProfile()->onlineAccount->loginServerIndex = 7;
        draw = [&] {
            MainSpot();
            QOR::ConsoleData::Get().QORTab(*game);
            PlaceTab();
            QOR::ConsoleData::Get().ProfilesTab(*game);
        };
    }
    void TearDown() override {
        Brask::LoginServer::ResetLoginServerList_internal();
        ProfilesTab::TearDown();
    }
    static void MainSpot() {
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::SetNextWindowSize(ImVec2(900, 260));
    }
    static ImGuiWindow* Main() {
        for (ImGuiWindow* window : ImGui::GetCurrentContext()->Windows)
            if (window->Active && std::string(window->Name).find("###DebugConsole") != std::string::npos)
                return window;
        return nullptr;
    }
    std::string MainText() {
        return TextOf([&] {
            MainSpot();
            QOR::ConsoleData::Get().QORTab(*game);
        });
    }
    // The account-server box is the main window's first line, "Delete" at its end.
    ImVec2 ServerLine(float x) { return ImVec2(Main()->DC.CursorStartPos.x + x, Line(Main(), 0).y); }
    ImVec2 DeleteButton() { return ImVec2(Main()->WorkRect.Max.x - 25, Line(Main(), 0).y); }
};

TEST_F(DeletedLoginServer, KeepsItsPlaceSoTheLaterServerAndItsAccountsStay) {
    Open("Profiles", ImVec2(10, 300), ImVec2(700, 420));
    EXPECT_NE(std::string::npos, Shown().find("Ann (https://b.example/y annX1)")) << Shown();
    Brask::LoginServer::SelectLoginServerURL(6);
    Frames(2);
    ASSERT_NE(nullptr, Main());
    Click(DeleteButton());
    EXPECT_EQ(0, Brask::LoginServer::GetSelectedLoginServerIndex());
    EXPECT_EQ("0\nDELETED\nhttps://b.example/y", readHost("ram/custom_login_servers.txt"));

    // A restart reads the same list back; the deleted server stays unlisted.
    Brask::LoginServer::ResetLoginServerList_internal();
    EXPECT_STREQ("https://b.example/y", Brask::LoginServer::GetLoginServerURL(7).c_str());
    EXPECT_NE(std::string::npos, Shown().find("Ann (https://b.example/y annX1)")) << Shown();
    Frame(); // the main window again, after a frame of the profiles alone
    ASSERT_NE(nullptr, Main());
    Click(ServerLine(60));
    const std::string list = MainText();
    EXPECT_NE(std::string::npos, list.find("https://b.example/y")) << list;
    EXPECT_EQ(std::string::npos, list.find("a.example")) << list;
    EXPECT_EQ(std::string::npos, list.find("DELETED")) << list;
}

} // namespace
