// The profile screen's account styles: logging in (6, 7, 9), creating an
// account (4) and managing the active profile's account (5). The request
// runs on the network library's thread and is followed once a frame.
#include "VURNProfileScene.h"

#include "BraskBaseGame.h"
#include "BraskConsoleLog.h"
#include "BraskGestureEvent.h"
#include "BraskNetClient.h"
#include "BraskNetClientEvents.h"
#include "BraskOnlineAccount.h"
#include "BraskUtils.h"
#include "QORBMLabel.h"
#include "QORUICheckBox.h"
#include "QORUIManager.h"
#include "VURNAvatar.h"
#include "VURNAvatarChooser.h"
#include "VURNConfirmDialog.h"
#include "VURNGame.h"
#include "VURNLabel.h"
#include "VURNLabelInput.h"
#include "VURNMenuScene1.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"
#include "VURNSimplePopupMessage.h"
#include "VURNSounds.h"
#include "s3eOSExec.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace VURN {

namespace {

// A caption starts at 60 and is 460 wide, so it ends at 520. An input 800 wide starts at 1400 - 60
// - 800 = 540, which leaves 20 between them. Changing one of these widths means checking that sum
// again.
constexpr float kAccountWindowWidth = 1400;
constexpr float kAccountInputWidth = 800, kAccountInputHeight = 110;
constexpr float kLoginInputWidth = 600;
// The mark, the gap and the text together take 960 of the 1400, so the notice starts at 220, its
// text at 280, and it ends at 1180.
constexpr float kNoticeMarkWidth = 40, kNoticeHeight = 100, kNoticeTextWidth = 900, kNoticeMarkGap = 20;
constexpr float kBigAvatarScale = 0.6f;
constexpr float kAccountGap = 30, kAccountCaptionHeight = 60, kRowLeft = 60, kCaptionWidth = 460;
constexpr float kThirdButtonWidth = 800, kThirdButtonHeight = 123;
constexpr float kSignSize = 128;
constexpr int kAccountNoticeMs = 3000;

bool IsLoginStyle(int style) {
    return style == PVS_LOGIN || style == PVS_LOGIN_REMEMBERED || style == PVS_LOGIN_LINKED;
}

// The account site's page `path`; the site is configuration and only an
// http(s) address is opened, by argument vector.
void OpenAccountPage(const char* path) {
    Game* game = GetVURNGame();
    const Brask::Config* config = game ? game->GetConfig() : nullptr;
    // Without a game or a mapping as configuration the site stays a default string, which matches
    // neither prefix below, so nothing is opened.
    const Brask::String site =
        config && config->IsMap() ? config->AsMapping().GetValueAsString("accountSiteUrl", "") : Brask::String();
    // The lengths 8 and 7 cover exactly the two prefixes, and the comparison is case-sensitive: an
    // address written with a capital scheme is refused.
    if (std::strncmp(site.c_str(), "https://", 8) != 0 && std::strncmp(site.c_str(), "http://", 7) != 0)
        return;
    // The path is joined on without a separator, so the configured address has to end in its own
    // slash.
    s3eOSExecExecute((site + path).c_str(), S3E_FALSE);
}

} // namespace

MenuScene1* ProfileScene::GetMainMenuScene() const {
    QOR::Scene* parent = GetParentScene();
    // The cast is valid only because Is() has confirmed the class first. Callers must expect null,
    // for a missing parent as well as for another kind of scene.
    return parent && parent->Is(MenuScene1::CLASS_NAME) ? static_cast<MenuScene1*>(parent) : nullptr;
}

// Makes the parts of all the account styles once and places none of them. LayOutAccount later
// picks those its style needs and uses them without null checks, so this has to run before it. The
// connecting sign is left out because it is made when first shown.
void ProfileScene::BuildAccountComponents() {
    const auto caption = [] {
        return Brask::Ptr<Label>(new Label("", 0, 0, Label::STYLE_BASIC_SMALLER, kCaptionWidth, kAccountCaptionHeight));
    };
    loginCaption = caption();
    emailCaption = caption();
    passwordCaption = caption();
    repeatCaption = caption();
    orLabel = Brask::Ptr<Label>(new Label("", 0, 0, Label::STYLE_BASIC_SMALLER, 1200, kAccountCaptionHeight));
    emailInput = new LabelInput(Text("prof_hint_create_email"), 0, 0, kAccountInputWidth, kAccountInputHeight);
    passwordInput = new LabelInput(Text("prof_hint_create_password"), 0, 0, kAccountInputWidth, kAccountInputHeight);
    passwordInput->SetInputType(QOR::UIInputBox::TYPE_PASSWORD);
    repeatInput = new LabelInput(Text("prof_hint_create_password_again"), 0, 0, kAccountInputWidth, kAccountInputHeight);
    repeatInput->SetInputType(QOR::UIInputBox::TYPE_PASSWORD);
    privacyCheck = new QOR::UICheckBox(Text("gdpr_win_checkbox").c_str(), QOR::UITextArea::FIT_SHRINK_TEXT, "");
    privacyCheck->SetIcon("common/checkbox.png", "common/checkbox_checked.png");
    privacyCheck->SetSize(kAccountInputWidth, 80);
    privacyCheck->SetTextColor(51, 29, 11, 255);
    if (QOR::BMLabel* label = privacyCheck->GetTextLabel())
        label->SetFontSize2Scale(40); // the size of the captions beside it
    privacyLink = new ButtonRound(Text("gdpr_link"), 420, 100, ButtonRound::SecondaryAlt);
    // Enabled here once, since LayOutAccount adds the link directly and not through its button
    // helper, which enables the other buttons at each layout.
    privacyLink->Enable(true);
    thirdButton = new ButtonRound("", kThirdButtonWidth, kThirdButtonHeight, ButtonRound::Secondary);
    noticeLabel = Brask::Ptr<Label>(new Label("", 0, 0, Label::STYLE_BASIC, kNoticeTextWidth, kNoticeHeight));
    noticeLabel->SetHAlign(Brask::TextStyle::H_LEFT);
    noticeLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
    noticeMark = QOR::Area::CreateImage("common/exclamation_mark.png");
    noticeMark->SetBgType(QOR::Area::BgImage);
    noticeMark->SetSize(kNoticeMarkWidth, kNoticeHeight);
    bigAvatar = new Avatar();
    bigAvatar->SetBig(kBigAvatarScale);
    bigAvatar->SetVisibleOnlineStatus(true);
    bigAvatar->AcceptTap(false);
}

// An emptied field no longer takes the keys: focused, it hid its hint, and
// after a refused login the player saw a blank field.
void ProfileScene::EmptyPasswords() {
    for (LabelInput* input : {passwordInput.get(), repeatInput.get()}) {
        // An input that has not been built yet is skipped, so this can be called before the
        // account components exist.
        if (!input)
            continue;
        input->SetText("");
        if (input->IsFocused())
            input->SetFocus(false);
    }
}

// Here y is a running bottom edge: the two helpers capture it by reference, place a row and move
// it down, and each style's branch returns where its last part ended. Parts that a style leaves
// out are not added to the window, and the tap and error code relies on that by asking for a
// parent.
float ProfileScene::LayOutAccount(float y, bool fill) {
    // Tab steps through the inputs in the order they stand.
    int tabPosition = 0;
    // A caption on the left of its input, in one row, so that every style
    // keeps within the window's height.
    const auto input = [&](const Brask::Ptr<Label>& label, const char* key, const Brask::Ptr<LabelInput>& field) {
        label->SetText(Text(key).c_str());
        // Centres the caption on its input: one 60 high stands (110 - 60) / 2 = 25 below the top
        // of the row.
        contentArea->Add(label, kRowLeft, y + (kAccountInputHeight - label->GetHeight()) * 0.5f);
        // The offset uses the full width of 800 even for the login styles' name input, which is
        // only 600 wide, so both inputs of a login begin at 540 and line up on the left.
        contentArea->Add(field, kAccountWindowWidth - kRowLeft - kAccountInputWidth, y);
        // Each row takes 110 + 30 = 140, so the four rows of account creation use 560.
        y += kAccountInputHeight + kAccountGap;
        field->RegisterForTabbing(this, tabPosition++);
    };
    const auto button = [&](const Brask::Ptr<ButtonRound>& which, const char* key) {
        which->SetText(Text(key).c_str());
        which->Enable(true); // shown and taking taps
        y = PlaceCentred(which, y) + kAccountGap;
    };
    if (fill) {
        errorLabel->SetVisible(false);
        // Hidden before the branches run: the manage and login branches turn it on again where
        // they use it, and the order must stay so, or the button they have just shown would
        // vanish.
        thirdButton->SetVisible(false);
    }
    y += kAccountGap;
    if (style == PVS_ACCOUNT_MANAGE) {
        Brask::Ptr<QOR::Profile> profile = sceneProfile;
        bigAvatar->LoadFromProfile(profile);
        bigAvatar->SetOfflineMode(profile && profile->linked && profile->offlineMode);
        // These captions promise what ManageAccountSecond does, which branches on the same two
        // flags, linked and offlineMode. A change to one place has to be made in the other.
        if (profile && profile->linked) {
            button(secondButton, profile->offlineMode ? "prof_go_online" : "prof_go_offline");
        } else {
            button(secondButton, "prof_logout");
            button(thirdButton, "prof_link");
        }
        // The helper has already left a gap of 30 under the last button, so the confirm button
        // stands 60 below it.
        return PlaceCentred(confirmButton, y + kAccountGap);
    }
    if (style == PVS_ACCOUNT_NEW) {
        nameInput->SetSize(kAccountInputWidth, kAccountInputHeight);
        if (fill)
            nameInput->SetText("");
        // The name and password inputs are shared with the login styles, so each branch has to set
        // its own hints and size; otherwise those of the style shown before would remain.
        nameInput->SetHint(Text("prof_hint_create_login").c_str());
        passwordInput->SetHint(Text("prof_hint_create_password").c_str());
        input(loginCaption, "prof_login", nameInput);
        input(emailCaption, "prof_email", emailInput);
        input(passwordCaption, "prof_password", passwordInput);
        input(repeatCaption, "prof_repeat_password", repeatInput);
        if (fill)
            privacyCheck->SetChecked(false);
        contentArea->Add(privacyCheck, kRowLeft, y);
        // The link is 100 high and the check box 80, so raising the link by 10 puts both middles
        // at y + 40.
        contentArea->Add(privacyLink, kAccountWindowWidth - kRowLeft - privacyLink->GetWidth(), y - 10);
        y += privacyCheck->GetHeight();
        y = PlaceCentred(errorLabel, y);
        return PlaceCentred(confirmButton, y);
    }
    // The login styles.
    Brask::String login;
    // A linked login without an account on the profile falls through to the profile's name, and
    // with no scene profile at all the login keeps its default value.
    if (style == PVS_LOGIN_REMEMBERED)
        login = rememberedLogin;
    else if (style == PVS_LOGIN_LINKED && sceneProfile && sceneProfile->onlineAccount)
        login = sceneProfile->onlineAccount->login;
    else if (sceneProfile)
        login = sceneProfile->name;
    nameInput->SetSize(kLoginInputWidth, kAccountInputHeight);
    if (fill)
        nameInput->SetText(login.c_str());
    nameInput->SetHint(Text("prof_hint_login").c_str());
    passwordInput->SetHint(Text("prof_hint_login_password").c_str());
    // The login is fixed here and only the password is asked for. StartLogin still reads the login
    // from this input, so its text must be filled in even though it cannot be edited.
    if (style == PVS_LOGIN_LINKED)
        nameInput->Disable();
    input(loginCaption, "prof_login", nameInput);
    input(passwordCaption, "prof_password", passwordInput);
    // Takes back the gap that the last row added, so the error line sits directly under the
    // password.
    y = PlaceCentred(errorLabel, y - kAccountGap);
    y = PlaceCentred(confirmButton, y) + kAccountGap;
    if (style != PVS_LOGIN_REMEMBERED) {
        thirdButton->SetText(Text("prof_recover_password").c_str());
        if (fill)
            thirdButton->Enable(true); // shown from the opening, before any login is tried
        // Added by hand rather than with the button helper, because that would enable the button
        // at every layout and show it again where a layout without fill must leave its visibility
        // alone.
        contentArea->Add(thirdButton, (kAccountWindowWidth - thirdButton->GetWidth()) * 0.5f, y);
        y += thirdButton->GetHeight();
        orLabel->SetText(Text("prof_online_account_or").c_str());
        // The label's box reaches 15 into the space of the button above and 15 into the one below.
        // With a label 60 high the second button therefore starts 60 - 30 = 30 under the third.
        y = PlaceCentred(orLabel, y - kAccountGap * 0.5f) - kAccountGap * 0.5f;
        button(secondButton, "prof_new_account");
    }
    if (fill) {
        const MenuScene1* menu = GetMainMenuScene();
        // Asked only on a fill and kept in the member, so a layout for a new canvas shape repeats
        // the same answer even if the menu's own has changed since.
        noticeShown = menu && menu->ShouldShowOnlineInfoNotif();
    }
    if (noticeShown) {
        // The mark stands at the left of the notice's line.
        noticeLabel->SetText(Text("prof_account_info").c_str());
        const float left = (kAccountWindowWidth - kNoticeMarkWidth - kNoticeMarkGap - kNoticeTextWidth) * 0.5f;
        contentArea->Add(noticeMark, left, y);
        contentArea->Add(noticeLabel, left + kNoticeMarkWidth + kNoticeMarkGap, y);
        y += kNoticeHeight;
    }
    noticeLabel->SetVisible(noticeShown);
    noticeMark->SetVisible(noticeShown);
    return y;
}

// The sign is built on the first show and reused after that. FollowLoginRequest calls this in
// every frame of a running request, so later calls do no more than set the visibility. Hiding it
// before it was ever shown does nothing.
void ProfileScene::SetConnectingAnimationVisible(bool visible) {
    if (!visible) {
        if (connectingSign)
            connectingSign->SetVisible(false);
        return;
    }
    if (!connectingSign) {
        connectingSign = QOR::Area::CreateImage("common/connecting.png");
        connectingSign->SetBgType(QOR::Area::BgImage);
        connectingSign->SetSize(kSignSize, kSignSize);
        // With the pivot in the middle the sign turns about its own centre, and the position given
        // below is that centre.
        connectingSign->SetPivot(0.5f, 0.5f);
        connectingSign->SetDrawLayer(6);
        connectingSign->SetAnimLayer(6);
        // Hung on rootArea and not in contentArea, where LayOutAccount puts the form, so it is
        // centred on the whole screen area.
        rootArea->Add(connectingSign, rootArea->GetWidth() * 0.5f, rootArea->GetHeight() * 0.5f);
        Game* game = GetVURNGame();
        const float scale = game ? game->GetUIScaling() : 1.0f;
        connectingSign->SetScaleXY(scale, scale);
        // The turn is made of two half turns of equal length, 0 to -pi and -pi to -2 pi. The last
        // angle looks the same as the first, so repeating the animation shows no jump.
        connectingSign->SetAngle(0);
        connectingSign->BeginAnimation();
        connectingSign->SetAngle(-float(M_PI));
        connectingSign->AddAnimationKeyframe(4.0f, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
        connectingSign->SetAngle(-2 * float(M_PI));
        connectingSign->AddAnimationKeyframe(4.0f, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
        connectingSign->SetAnimationRepeatCount("angle", 0);
    }
    connectingSign->SetVisible(true);
}

void ProfileScene::SetLoginErrorMsg(const Brask::String& text) {
    SetConnectingAnimationVisible(false);
    SetProfileErrorMsg(text);
    // Only a style that has laid the button out gives it a parent. Account creation does not, so
    // an error there shows the text alone.
    if (thirdButton && thirdButton->GetParent())
        thirdButton->SetVisible(true);
}

void ProfileScene::OnConnectionLost() {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::Profile> active = game ? game->GetActiveProfile() : nullptr;
    // A visible sign stands for a login under way, so a loss at another time is not reported here.
    // A profile in offline mode has no connection to miss and stays quiet too.
    if (!connectingSign || !connectingSign->IsVisible() || (active && active->offlineMode))
        return;
    game->ShowPopupNotification(Text("err_connection_failed"), kAccountNoticeMs);
    SetLoginErrorMsg(Text("err_connection_failed"));
}

void ProfileScene::OnFirebaseTokenRemovalResponse(bool success) {
    // An answer that nobody waits for, such as a second one for the same request, must not remove
    // whatever profile is selected by then.
    if (!waitingForTokenRemoval)
        return;
    waitingForTokenRemoval = false;
    if (success) {
        RemoveProfile();
        return;
    }
    // The question is taken down by hand because the profile stays, and the list behind it has to
    // take gestures again.
    confirmDialog->open = false;
    confirmDialog->SetVisible(false);
    if (Game* game = GetVURNGame())
        game->ShowPopupNotification(Text("server_err"), kAccountNoticeMs);
}

void ProfileScene::StartLogin() {
    // Shown before the check below; a refusal hides it again through SetLoginErrorMsg.
    SetConnectingAnimationVisible(true);
    Brask::String login = nameInput->GetText();
    login.Trim();
    // Unlike the login, the password is not trimmed, since spaces can be part of it. A login of
    // spaces alone becomes empty and is refused.
    const Brask::String password = passwordInput->GetText();
    if (login.isEmpty() || password.isEmpty()) {
        SetLoginErrorMsg(Text("err_login_or_password_empty"));
        return;
    }
    // Reset explicitly because an earlier creation may have left it true, and OnLoginSucceeded
    // reads it to decide which analytics to send.
    creatingAccount = false;
    Brask::LoginServer::AuthData auth;
    auth.login = login;
    auth.password = password;
    Brask::OnlineAccount* account = sceneProfile ? sceneProfile->onlineAccount.get() : nullptr;
    loginRequest = Brask::LoginServer::RequestLogin(Brask::LoginServer::CreateCommonRequestData(account), auth, 0);
    // Taken from the local copy while there is one; only a reply that waits for consent makes use
    // of it.
    pendingDigest = password.GetMD5();
    loginRunning = true;
    // Emptied once sent rather than at the next style change: the request
    // holds its own copy, and a typed password is kept no longer than it is needed.
    EmptyPasswords();
}

void ProfileScene::CreateOnlineAccount() {
    Brask::String login = nameInput->GetText();
    login.Trim();
    Brask::String email = emailInput->GetText();
    email.Trim();
    const Brask::String avatar = avatarChooser->GetAvatar()->GetAvatarFile().Trim();
    const Brask::String password = passwordInput->GetText();
    const char* error = nullptr;
    // The first failed check wins. "abcd" typed twice passes the comparison and is reported as too
    // short, since 5 is the least length, while "abcd" against "abce" is reported as different.
    if (login.isEmpty())
        error = "err_login_empty";
    else if (password != repeatInput->GetText())
        error = "err_passwords_not_same";
    else if (password.getLength() < 5)
        error = "err_password_short";
    else if (!email.EmailMatch())
        error = "err_email_not_valid";
    if (error) {
        SetLoginErrorMsg(Text(error));
        return;
    }
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::Profile> active = game ? game->GetActiveProfile() : nullptr;
    // Colour and gender come from the active profile when there is one and from the chooser
    // otherwise. The avatar is taken from the chooser in both cases.
    const Brask::Color color = active ? active->favouriteColor : avatarChooser->GetColor();
    const int gender = active ? active->gender : avatarChooser->GetGender();
    creatingAccount = true;
    loginRequest = Brask::LoginServer::RequestCreateAccount(Brask::LoginServer::CreateCommonRequestData(nullptr), login,
                                                            password, "", "", email, color,
                                                            Brask::Utils::GetGenderAsStr((Brask::Gender)gender), avatar);
    pendingDigest = password.GetMD5();
    loginRunning = true;
    EmptyPasswords(); // once sent, as for a login
}

// Both StartLogin and CreateOnlineAccount end here: they set loginRunning, and this polls the
// request until it finishes and then hands the result on exactly once.
void ProfileScene::FollowLoginRequest() {
    if (!loginRunning)
        return;
    // No retries here: the person is told at once and may try again.
    if (loginRequest.UpdateLoginRequest(false, nullptr) != Brask::LoginServer::PROGRESS_FINISHED) {
        SetConnectingAnimationVisible(true);
        return;
    }
    loginRunning = false;
    // The result is copied out before the request is replaced, and the flag and digest are reset
    // before a handler runs. A handler may close or change the screen, and must not find a
    // finished request that still looks active.
    const Brask::LoginServer::LoginResult result = loginRequest.GetResult();
    loginRequest = Brask::LoginServer::LoginRequest();
    const Brask::String digest = std::exchange(pendingDigest, Brask::String());
    // A reply that waits for consent counts as a success here; OnLoginSucceeded treats the two
    // differently when it stores the digest and when it opens the connection.
    if (result.status == Brask::LoginServer::STATUS_SUCCESS || result.status == Brask::LoginServer::STATUS_PRIVACY_POLICY)
        OnLoginSucceeded(result, digest);
    else
        OnLoginFailed(result);
}

// Works in a fixed order: choose the profile, attach the account, put the profile in the store,
// save, tell the listeners, close the screen and only then connect. The saved profile therefore
// already carries its account when listeners or the connection use it.
void ProfileScene::OnLoginSucceeded(const Brask::LoginServer::LoginResult& result, const Brask::String& digest) {
    Game* game = GetVURNGame();
    Profiles* store = GetStore();
    if (!game || !store)
        return;
    SetConnectingAnimationVisible(false);
    if (creatingAccount)
        game->GetAnalytics().CreateOnlineAcc(result.login);
    Brask::Ptr<QOR::Profile> profile = sceneProfile;
    // An account created from a stored profile keeps that profile's name:
    // renamed behind the store's back, the one profile would stand in the
    // store under two names, its folder left under the old one.
    const bool newProfile = !profile || !store->GetProfile(profile->name);
    if (newProfile) {
        // A new profile takes the login as its name only when the store takes it.
        profile = store->CreateEmptyProfileObject();
        profile->name = result.login;
        profile->avatar = result.avatar;
        // Tested while the new object is still outside the store, so a refusal leaves the store as
        // it was.
        if (!result.login.ProfileMatch() || store->IsNameTaken(result.login)) {
            SetLoginErrorMsg(Text("prof_profile_name_err1"));
            return;
        }
    }
    // An account already on the profile is kept and updated in place; only a profile without one
    // gets a new object.
    if (!profile->onlineAccount)
        profile->onlineAccount = new Brask::OnlineAccount();
    profile->onlineAccount->loginServerIndex = result.loginServerIndex;
    profile->UpdateWithLoginResponse(result); // offline mode for a reply that waits for consent
    if (result.status == Brask::LoginServer::STATUS_PRIVACY_POLICY) {
        // A reply that waits for consent carries no client token: the
        // connection the consent opens logs in with the digest, and its
        // success replaces it by the token.
        profile->onlineAccount->hashedPassword = digest;
    }
    if (newProfile) {
        // The store can still refuse after the name checks. The account is then detached again, so
        // the rejected profile does not keep it.
        if (store->AddProfile(profile.get(), true) != QOR::Profiles::RESULT_OK) {
            profile->onlineAccount = nullptr;
            SetLoginErrorMsg(Text("prof_profile_name_err1"));
            return;
        }
    } else if (store->GetActiveProfile().get() != profile.get()) {
        store->SetActiveProfile(profile.get());
    }
    // Saved once the account and the active profile are both set, so one save covers both changes.
    // Without a net client the login is still stored; only the event and the connection are
    // skipped.
    store->SaveProfilesToMemory();
    Brask::NetClient* client = game->GetNetClient();
    if (client) {
        Brask::Ptr<Brask::DataEvent> event(new Brask::SuccessfulLoginEvent(profile.get(), result));
        client->InvokeListeners(event.get());
    }
    // The local pointer holds the profile from here on, so the connection below does not depend on
    // what closing does to sceneProfile.
    SetVisualizationStyle(PVS_NONE);
    if (creatingAccount)
        game->GetAnalytics().CreateAccCreated(result.login);
    // A reply that asks for consent connects nothing until it is given:
    // the consent window opens the connection once the player agrees.
    if (client && result.status == Brask::LoginServer::STATUS_SUCCESS)
        client->OpenConnection(profile.get(), result.connectionParams);
}

// Answers in three steps: statuses with a text of their own, then two with a fixed text, and the
// rest through AnalyzeLoginStatus. The default case leaves key null on purpose, which leads to
// that last step.
void ProfileScene::OnLoginFailed(const Brask::LoginServer::LoginResult& result) {
    const char* key = nullptr;
    switch (result.status) {
    case Brask::LoginServer::STATUS_WRONG_CREDENTIALS: key = "err_connection_wrong_login"; break;
    case Brask::LoginServer::STATUS_WRONG_PASSWORD: key = "err_connection_wrong_password"; break;
    case Brask::LoginServer::STATUS_INVALID_TOKEN: key = "err_connection_session_not_found"; break;
    case Brask::LoginServer::STATUS_LOGIN_TAKEN: key = "login_taken"; break;
    case Brask::LoginServer::STATUS_EMAIL_TAKEN: key = "email_taken"; break;
    case Brask::LoginServer::STATUS_BANNED: SetLoginErrorMsg("Banned"); return;
    case Brask::LoginServer::STATUS_TOO_MANY_LOGINS: SetLoginErrorMsg("Too many logins"); return;
    default: break;
    }
    if (key) {
        SetLoginErrorMsg(Text(key));
        return;
    }
    const Brask::NetClientStatus status = Brask::NetClient::AnalyzeLoginStatus(result.status, result.errorText);
    Game* game = GetVURNGame();
    // The reason in the player's language (untrusted certificate, server
    // down, network) rather than a bare client or server problem: an
    // untrusted server and one that is down read alike to players.
    if (status.state == Brask::NetClientStatus::FAILED_CLIENT_ERROR ||
        status.state == Brask::NetClientStatus::FAILED_SERVER_ERROR) {
        SetLoginErrorMsg(Text("err_connection_failed") + " " +
                         (game ? game->ConnectionProblemText(status) : Brask::String()));
    } else {
        // This path does not go through SetLoginErrorMsg, so the sign has to be hidden here or it
        // would keep turning under the game's own message.
        SetConnectingAnimationVisible(false);
        if (game)
            game->HandleGenericError(status);
    }
}

void ProfileScene::OnAccountConfirm() {
    Game* game = GetVURNGame();
    if (style == PVS_ACCOUNT_NEW) {
        Brask::String login = nameInput->GetText();
        login.Trim();
        // CreateOnlineAccount tests the login only for being empty, so its form is checked here.
        // The sign is not up yet, which is why the plain error setter is enough.
        if (!login.LoginMatch()) {
            SetProfileErrorMsg(Text("prof_login_err"));
            return;
        }
        SetConnectingAnimationVisible(true);
        CreateOnlineAccount();
    } else if (style == PVS_ACCOUNT_MANAGE) {
        OpenAccountPage("profile/");
        SetVisualizationStyle(PVS_NONE);
    } else if (IsLoginStyle(style)) {
        if (game)
            game->GetAnalytics().OLXLLogin();
        // A typed login is needed unless the profile is linked and has an account. The linked
        // login style asks for the password even then. In the remaining case the stored account is
        // used to connect and the screen closes at once.
        if (!sceneProfile || !sceneProfile->linked || style == PVS_LOGIN_LINKED || !sceneProfile->onlineAccount) {
            StartLogin();
        } else {
            if (game && game->GetNetClient())
                game->GetNetClient()->OpenConnectionAutomatic(sceneProfile.get());
            SetVisualizationStyle(PVS_NONE);
        }
    }
}

void ProfileScene::ManageAccountSecond() {
    Game* game = GetVURNGame();
    Profiles* store = GetStore();
    Brask::Ptr<QOR::Profile> profile = game ? game->GetActiveProfile() : nullptr;
    if (!profile || !store)
        return;
    if (!profile->linked) {
        game->LogoutOnline();
    } else if (profile->offlineMode) {
        // The new mode is set and saved before connecting, and likewise before logging out below,
        // so a connection loss reported meanwhile finds the offline flag that keeps
        // OnConnectionLost quiet.
        profile->SetOfflineMode(false);
        store->SaveProfilesToMemory();
        if (game->GetNetClient())
            game->GetNetClient()->OpenConnectionAutomatic(profile.get());
    } else {
        profile->SetOfflineMode(true);
        store->SaveProfilesToMemory();
        game->LogoutOnline();
    }
    SetVisualizationStyle(PVS_NONE);
}

bool ProfileScene::OnAccountButtons(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    Game* game = GetVURNGame();
    // The buttons are shared between styles, and one that the current style did not lay out has no
    // parent. The third can also be laid out but hidden, so it is tested for visibility as well.
    const bool onSecond = secondButton->GetParent() && IsTapOn(accepter, event, secondButton.get());
    const bool onThird = thirdButton->GetParent() && thirdButton->IsVisible() && IsTapOn(accepter, event, thirdButton.get());
    const bool onPrivacy = style == PVS_ACCOUNT_NEW && IsTapOn(accepter, event, privacyLink.get());
    if (!(onSecond || onThird || onPrivacy))
        return false;
    if (Sounds* sounds = Sounds::GetInstance())
        sounds->Click();
    if (onPrivacy) {
        const Brask::String link = Game::GetPrivacyLink();
        if (!link.isEmpty()) {
            s3eOSExecExecute(link.c_str(), S3E_FALSE);
        } else if (SimplePopupMessage* shown = GetNotice()) {
            // As the main menu's Extras says it: a tap that opens nothing tells why.
            shown->SetText(Text("privacy_no_page"));
            shown->Show();
        }
    } else if (style == PVS_ACCOUNT_MANAGE && onSecond) {
        ManageAccountSecond();
    } else if (style == PVS_ACCOUNT_MANAGE) {
        MenuScene1* menu = GetMainMenuScene();
        // The third button of this style offers linking, which makes sense only for an unlinked
        // profile and needs the main menu to show the dialog. The screen closes whether or not the
        // dialog came up.
        if (menu && game && game->GetActiveProfile() && !game->GetActiveProfile()->linked)
            menu->ShowAchievSyncDialog();
        SetVisualizationStyle(PVS_NONE);
    } else if (onSecond) {
        if (game)
            game->GetAnalytics().OLCreateBtn();
        SetVisualizationStyle(PVS_ACCOUNT_NEW);
    } else {
        if (game)
            game->GetAnalytics().OLRenew();
        // What is left is the third button of a login style. The form stays open behind the page,
        // so the person can come back and log in.
        OpenAccountPage("sign/forgotten-password");
    }
    return true;
}

} // namespace VURN
