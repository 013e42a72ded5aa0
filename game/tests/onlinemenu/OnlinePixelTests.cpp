// The account form and the consent window drawn for real over the main
// menu (OpenGL through Mesa under SDL's offscreen driver); each frame is
// saved beside the test program as PNG for a person to look at.
#include "MenuWorld.h"

#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "BraskOnlineAccount.h"
#include "BraskRenderer.h"
#include "ScenePixels.h"
#include "TextLegibility.h"
#include "QORUICheckBox.h"
#include "VURNGDPRWindow.h"
#include "VURNKeyTexts.h"
#include "VURNLabelInput.h"
#include "VURNProfileScene.h"
#include "VURNSimplePopupMessage.h"
#include "VURNWindow.h"

#include <cstdlib>
#include <string>

using namespace ScenePixels;

namespace {

class OnlineDrawn : public MenuTest::MenuWorld {
protected:
    void SetUp() override {
        frame.Open(kWidth, kHeight);
        if (HasFatalFailure())
            return;
        MenuWorld::SetUp();
        VURNTest::UseEnglishTexts(*game); // drawn as a person reads it
        UseSurface(kWidth, kHeight);
        renderer = new Brask::Renderer();
        renderer->Initialize();
        game->LoadDefaultCommonResources();
        OpenMenu();
        Frames(30);
    }
    void TearDown() override {
        renderer = nullptr;
        MenuWorld::TearDown();
        frame.Close();
    }
    void DrawAndSave(const char* name) {
        Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + name, kWidth, kHeight, true);
    }
    static int Difference(const Pixel& a, const Pixel& b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    }

    ImageFixtures::GLOffscreen frame;
    Brask::Ptr<Brask::Renderer> renderer;
};

TEST_F(OnlineDrawn, TheAccountFormAndTheConsentWindowStandReadableOverTheMenu) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    const TextLegibility::Box canvas{0, 0, 2048, 1536};
    DrawAndSave("online_menu_before.png");
    const Pixel menuAtCentre = At(1024, 768);

    // The profile page's "Tap to log in", then "new account".
    TapOn(menu->GetToProfileButton());
    TapOn(menu->GetTapToLoginButton());
    VURN::ProfileScene& screen = *menu->GetProfileScene();
    TapOn(screen.GetSecondButton());
    ASSERT_EQ(VURN::PVS_ACCOUNT_NEW, screen.GetVisualizationStyle());
    Frames(40);
    DrawAndSave("online_account_form_empty.png");
    // Filled in as a person does, the hints give way and confirm is enabled.
    screen.GetNameInput()->SetText("ann");
    screen.GetEmailInput()->SetText("ann@example.test");
    screen.GetPasswordInput()->SetText("abcde");
    screen.GetRepeatInput()->SetText("abcde");
    TapOn(screen.GetPrivacyCheck());
    Frames(10);
    ASSERT_TRUE(screen.IsConfirmEnabled());
    DrawAndSave("online_account_form.png");
    for (const std::string& fault : TextLegibility::Faults(*screen.GetRootArea(), canvas))
        ADD_FAILURE() << "account form: " << fault;
    const TextLegibility::Box window = TextLegibility::WorldBox(*screen.GetWindow());
    EXPECT_TRUE(TextLegibility::Inside(window, canvas)) << "the form fits the screen";
    EXPECT_GT(Difference(menuAtCentre, At(1024, 768)), 30) << "the form is drawn over the menu";
    screen.SetVisualizationStyle(VURN::PVS_NONE);
    Frames(20);

    menu->ShowGDPRWindow();
    Frames(40);
    DrawAndSave("online_consent_window.png");
    Brask::Ptr<QOR::Component> consent = menu->GetRootArea()->GetChildrenByName("gdpr_window");
    ASSERT_TRUE(consent);
    auto* agreement = static_cast<VURN::GDPRWindow*>(consent.get())->GetAgreementCheckBox();
    ASSERT_NE(nullptr, agreement);
    TapOn(agreement); // OK takes its enabled look
    Frames(10);
    DrawAndSave("online_consent_window_ticked.png");
    for (const std::string& fault : TextLegibility::Faults(*consent, canvas))
        ADD_FAILURE() << "consent window: " << fault;
    auto* gdpr = static_cast<VURN::GDPRWindow*>(consent.get());
    ASSERT_NE(nullptr, gdpr->GetAnalyticsCheckBox()) << "the statistics box is in the layout";
    EXPECT_TRUE(TextLegibility::Inside(TextLegibility::WorldBox(*gdpr->GetAnalyticsCheckBox()), canvas));
    EXPECT_GT(Difference(menuAtCentre, At(1024, 768)), 30) << "the window is drawn over the menu";
}

// "Play online" while the client still connects after a start: the notice
// over the menu says so, in English and in German.
TEST_F(OnlineDrawn, TheConnectingNoticeStandsReadableOverTheMenu) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Brask::LoginServer::ResetLoginServerList_internal();
    profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
    profile->onlineAccount->login = "ann";
    profile->onlineAccount->hashedPassword = Brask::String("pw").GetMD5();
    // An account server that refuses on loopback: the client keeps trying.
    profile->onlineAccount->loginServerIndex =
        Brask::LoginServer::AddCustomLoginServerURL("https://127.0.0.1:9/vazoriviz.eva", false);
    game->GetNetClient()->OpenConnectionAutomatic(profile.get());
    Brask::Ptr<QOR::StringManager> common = game->GetCommonTexts();
    for (const char* language : {"EN", "DE"}) {
        SCOPED_TRACE(language);
        const std::string file = std::string(TABLES_DIR) + "/common_strings_" + language + ".yaml";
        Brask::Ptr<Brask::Config> tree = VURNTest::YamlTree(VURNTest::ReadFile(file));
        ASSERT_TRUE(tree && tree->IsMap());
        for (const char* key : {"warn_message_connecting", "warn_message_next_try", "err_reason_server_down",
                                "reconnect_connecting"})
            common->SetText(key, tree->AsMapping().GetValueAsString(key, ""));
        TapOn(menu->GetOnlineGameButton());
        VURN::SimplePopupMessage& notice = *menu->GetPopupMessage();
        ASSERT_TRUE(notice.IsShown());
        Frames(30);
        DrawAndSave((std::string("online_connecting_") + language + ".png").c_str());
        for (const std::string& fault : TextLegibility::Faults(notice, {0, 0, 2048, 1536}))
            ADD_FAILURE() << "connecting notice: " << fault;
        // After a failed try: the cause and the countdown to the next try.
        const std::string cause = common->GetText("err_reason_server_down").c_str();
        for (int i = 0; i < 5000 && std::string(notice.GetMessageLabel()->GetText()).rfind(cause, 0) != 0; ++i) {
            game->GetNetClient()->Update(16);
            Frames(1);
        }
        ASSERT_EQ(0u, std::string(notice.GetMessageLabel()->GetText()).rfind(cause, 0))
            << notice.GetMessageLabel()->GetText();
        Frames(30);
        DrawAndSave((std::string("online_connecting_failed_") + language + ".png").c_str());
        for (const std::string& fault : TextLegibility::Faults(notice, {0, 0, 2048, 1536}))
            ADD_FAILURE() << "notice of the failed try: " << fault;
        notice.Hide();
        Frames(30);
    }
    game->GetNetClient()->CloseConnection();
    Brask::LoginServer::ResetLoginServerList_internal();
}

} // namespace

namespace {

// The consent window in each language the game ships, the agreement and
// the refusal: every line inside the window's frame, and legible.
class ConsentLanguages : public OnlineDrawn, public ::testing::WithParamInterface<const char*> {};

TEST_P(ConsentLanguages, TheConsentTextStaysInsideItsWindow) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURNTest::UseTexts(*game, GetParam());
    menu->ShowGDPRWindow();
    Frames(40);
    Brask::Ptr<QOR::Component> consent = menu->GetRootArea()->GetChildrenByName("gdpr_window");
    ASSERT_TRUE(consent);
    auto* window = static_cast<VURN::GDPRWindow*>(consent.get());
    TapOn(window->GetAgreementCheckBox()); // OK enabled: a greyed caption is not for reading
    Frames(10);
    DrawAndSave((std::string("online_consent_") + GetParam() + ".png").c_str());
    for (const std::string& fault : TextLegibility::Faults(*consent, TextLegibility::WorldBox(*consent)))
        ADD_FAILURE() << "agreement: " << fault;
    // "I do not agree": the refusal in place of the agreement.
    TapOn(window->GetDisagreeButton());
    Frames(20);
    DrawAndSave((std::string("online_consent_refused_") + GetParam() + ".png").c_str());
    for (const std::string& fault : TextLegibility::Faults(*consent, TextLegibility::WorldBox(*consent)))
        ADD_FAILURE() << "refusal: " << fault;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ConsentLanguages, ::testing::Values("EN", "CS", "DE", "ES", "ZH", "KO"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
