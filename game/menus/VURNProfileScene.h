#pragma once
// The windowed screen in which the person at the device creates a profile,
// changes the active profile's avatar, gender and colour, or chooses,
// adds and removes local profiles. Its opener picks a presentation style;
// the screen moves between styles as the person acts, and style 0 closes
// it. The account styles log in, create an account or manage the active
// profile's account against the account server.
#include "BraskLoginServer.h"
#include "QORProfile.h"
#include "QORUIScrollList.h"
#include "VURNBaseScene.h"
#include "VURNButtonRound.h"
#include "VURNProfileSceneRules.h"

namespace QOR {
class UICheckBox;
} // namespace QOR

namespace VURN {

class Avatar;
class AvatarChooser;
class ConfirmDialog;
class Label;
class LabelInput;
class ProfileListAdapter;
class Profiles;
class SimplePopupMessage;

class ProfileScene : public BaseScene {
public:
    static const char* const CLASS_NAME; // "ProfileScene"
    static const char* const LINE_PICTURE; // "common/line.png"

    ProfileScene(QOR::Scene* parent, ProfileVisualizationStyle style);
    ~ProfileScene() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Builds every component once, then applies the style.
    void loadResources() override;
    // Stores the style, takes the active profile as the scene profile and
    // rebuilds the window's content for it; style 0 closes the screen.
    void SetVisualizationStyle(ProfileVisualizationStyle value);
    // The confirm button follows the style's rule every frame.
    bool update(float ms) override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    // Closing reports the cancelled action of the style.
    void SetSceneActive(bool value) override;
    bool WantOutsideTapClose() const override { return ProfileSceneRules::WantOutsideTapClose(style); }
    // While shown the back key closes the screen like its close button,
    // and does nothing when it cannot be cancelled.
    bool OnBackButtonTapped() override;

    // The window takes its appropriate scale again.
    void Resize();
    void OnScreenSizeChanged(const Brask::VirtualScreen& screen) override;
    void SetProfileErrorMsg(const Brask::String& text);
    // Refills the list from the store, most recently used first.
    void RepopulateProfilesList();
    // Removes the profile of the selected row from the list and the store.
    void RemoveProfile();

    ProfileVisualizationStyle GetVisualizationStyle() const { return style; }
    QOR::Profile* GetSceneProfile() const { return sceneProfile.get(); }
    AvatarChooser* GetAvatarChooser() const { return avatarChooser.get(); }
    LabelInput* GetNameInput() const { return nameInput.get(); }
    Label* GetTitleLabel() const { return titleLabel.get(); }
    Label* GetErrorLabel() const { return errorLabel.get(); }
    Label* GetNoticeLabel() const { return noticeLabel.get(); }
    QOR::Area* GetNoticeMark() const { return noticeMark.get(); }
    // Style 5's avatar of the active profile, in the title's place.
    Avatar* GetBigAvatar() const { return bigAvatar.get(); }
    ButtonRound* GetConfirmButton() const { return confirmButton.get(); }
    ButtonRound* GetSecondButton() const { return secondButton.get(); }
    QOR::UIScrollList* GetProfileList() const { return profileList.get(); }
    ProfileListAdapter* GetListAdapter() const { return listAdapter.get(); }
    ConfirmDialog* GetConfirmDialog() const { return confirmDialog.get(); }
    bool IsConfirmEnabled() const { return confirmEnabled; }

    // ---- the account styles ----
    // Shows the connection failure while a login of this screen was under way.
    void OnConnectionLost() override;
    // Hides the connecting sign, shows the text in the error line and the
    // third button.
    void SetLoginErrorMsg(const Brask::String& text);
    void SetConnectingAnimationVisible(bool visible);
    // Checks the account form in order and sends the creation request.
    void CreateOnlineAccount();
    // The server's answer to the push-token removal of the profile to
    // remove: the profile goes on success; otherwise it stays and the
    // person is told.
    void OnFirebaseTokenRemovalResponse(bool success);
    bool IsWaitingForTokenRemoval() const { return waitingForTokenRemoval; }
    // The parent when it is the main menu.
    class MenuScene1* GetMainMenuScene() const;
    // The login style 7 puts into its input (set by the main menu).
    Brask::String rememberedLogin;
    bool IsLoginRunning() const { return loginRunning; }
    LabelInput* GetEmailInput() const { return emailInput.get(); }
    LabelInput* GetPasswordInput() const { return passwordInput.get(); }
    LabelInput* GetRepeatInput() const { return repeatInput.get(); }
    QOR::UICheckBox* GetPrivacyCheck() const { return privacyCheck.get(); }
    ButtonRound* GetPrivacyLink() const { return privacyLink.get(); }
    // The notice with OK over the window (the privacy link's, when this
    // edition has no page to open).
    SimplePopupMessage* GetNotice() const { return notice.get(); }
    ButtonRound* GetThirdButton() const { return thirdButton.get(); }
    QOR::Area* GetConnectingSign() const { return connectingSign.get(); }

private:
    void BuildAccountComponents();
    // The components of styles 4 to 7 and 9 from `y`; answers the bottom.
    // `fill` puts in the style's starting texts, tick, and hides the error
    // line and the third button; without it they stay as they are.
    float LayOutAccount(float y, bool fill);
    // Starts the login of styles 6, 7 and 9.
    void StartLogin();
    void OnAccountConfirm();
    bool OnAccountButtons(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event);
    // Follows the running request; its end decides what the screen shows.
    void FollowLoginRequest();
    void OnLoginSucceeded(const Brask::LoginServer::LoginResult& result, const Brask::String& digest);
    void OnLoginFailed(const Brask::LoginServer::LoginResult& result);
    void ManageAccountSecond();
    void EmptyPasswords();

    Brask::Ptr<LabelInput> emailInput, passwordInput, repeatInput;
    Brask::Ptr<Label> loginCaption, emailCaption, passwordCaption, repeatCaption, orLabel;
    Brask::Ptr<QOR::UICheckBox> privacyCheck;
    Brask::Ptr<ButtonRound> privacyLink, thirdButton;
    Brask::Ptr<QOR::Area> connectingSign;
    Brask::Ptr<QOR::Area> noticeMark; // beside the online-information notice
    Brask::Ptr<Avatar> bigAvatar;
    // The login styles show the online-information notice while the main
    // menu, their opener, still has it to tell.
    bool noticeShown = false;
    Brask::LoginServer::LoginRequest loginRequest;
    // The running request's password digest, kept for a reply that waits
    // for consent; never logged.
    Brask::String pendingDigest;
    bool loginRunning = false;
    bool creatingAccount = false;
    bool waitingForTokenRemoval = false;

    void BuildComponents();
    // The name input lets the keyboard go, and tab order leaves the screen.
    void LeaveKeyboard();
    // The window laid out again for the canvas's shape: the form keeps
    // what was typed and ticked in it, its error line, and the keyboard.
    void LayOut() override;
    // Empties the window and lays out the style's components under its
    // title, the window in the middle of the canvas; `fill` as for
    // LayOutAccount.
    void LayOutStyle(bool fill);
    // Places a component centred in the window at `y`; returns its bottom.
    float PlaceCentred(const Brask::Ptr<QOR::Component>& component, float y);
    void ReportOpening() const;
    void EnableConfirm(bool enabled);
    ProfileForm ReadForm() const;
    void OnConfirm();
    void CreateProfile();
    void UpdateProfile();
    void SelectProfile();
    void CloseGameServerConnection();
    // Gestures while the removal question is up.
    bool AnswerConfirmDialog(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event);
    static bool IsTapOn(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event,
                        const QOR::Component* component);
    Brask::String Text(const char* key) const;
    Profiles* GetStore() const;

    ProfileVisualizationStyle style;
    Brask::Ptr<QOR::Profile> sceneProfile;
    Brask::Ptr<QOR::Area> lines[2];
    Brask::Ptr<AvatarChooser> avatarChooser;
    Brask::Ptr<Label> titleLabel;
    Brask::Ptr<Label> nameCaption;
    Brask::Ptr<LabelInput> nameInput;
    Brask::Ptr<Label> errorLabel;
    Brask::Ptr<Label> noticeLabel; // the login styles' online-information notice
    Brask::Ptr<ButtonRound> confirmButton;
    Brask::Ptr<ButtonRound> secondButton;
    Brask::Ptr<QOR::UIScrollList> profileList;
    Brask::Ptr<ProfileListAdapter> listAdapter;
    Brask::Ptr<ConfirmDialog> confirmDialog;
    Brask::Ptr<SimplePopupMessage> notice;
    float sceneWidth = 0, sceneHeight = 0;
    bool confirmEnabled = false;
    bool built = false;
};

} // namespace VURN
