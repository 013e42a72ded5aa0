/*
 * Runs one window that serves for creating, editing and choosing profiles and for the account
 * forms, with the current style deciding what is shown. loadResources builds the components once,
 * SetVisualizationStyle switches styles and LayOutStyle rebuilds the content from the shared
 * components. update keeps the confirm button in step with the fields, while ProcessGesture sends
 * taps to the dialogs, the account handling or the profile methods. Creating, updating or
 * selecting a profile changes the store, refreshes the list and sets PVS_NONE, which closes the
 * scene.
 */
#include "VURNProfileScene.h"

#include "BraskBaseGame.h"
#include "BraskGestureEvent.h"
#include "BraskNetClient.h"
#include "BraskVirtualScreen.h"
#include "QORUICheckBox.h"
#include "QORUIManager.h"
#include "VURNAvatar.h"
#include "VURNAvatarChooser.h"
#include "VURNConfirmDialog.h"
#include "VURNGame.h"
#include "VURNLabel.h"
#include "VURNLabelInput.h"
#include "VURNProfile.h"
#include "VURNProfileListAdapter.h"
#include "VURNProfiles.h"
#include "VURNSettingsButton.h"
#include "VURNSimplePopupMessage.h"
#include "VURNSounds.h"

#include <algorithm>

namespace VURN {

const char* const ProfileScene::CLASS_NAME = "ProfileScene";
const char* const ProfileScene::LINE_PICTURE = "common/line.png";

namespace {

constexpr float kProfileSceneWindowWidth = 1400;
constexpr float kProfileSceneWindowHeight = 1196;
constexpr float kTop = 60;
constexpr float kGap = 80;      // between the blocks of a style
constexpr float kSmallGap = 30; // between a caption and what it names
constexpr float kInputWidth = 800, kInputHeight = 110;
constexpr float kConfirmWidth = 510, kProfileSceneButtonHeight = 123, kWideButtonWidth = 800;
constexpr float kLineHeight = 9;
constexpr float kProfileSceneListWidth = 800, kListSpacing = 10;
constexpr float kLabelWidth = 1200, kProfileSceneTextHeight = 70;

bool IsCreateStyle(int style) { return style == PVS_CREATE || style == PVS_CREATE_NO_CANCEL; }

// Position and text stay empty here because PlaceCentred sets the one, and LayOutStyle or
// SetProfileErrorMsg the other.
Brask::Ptr<Label> MakeLabel(Label::Style labelStyle, float height) {
    return Brask::Ptr<Label>(new Label("", 0, 0, labelStyle, kLabelWidth, height));
}

} // namespace

ProfileScene::ProfileScene(QOR::Scene* parent, ProfileVisualizationStyle value) : BaseScene(parent), style(value) {
    Game* game = GetVURNGame();
    // This choice lasts until SetVisualizationStyle reads the active profile again. The new
    // profile made below is not added to the store; it keeps sceneProfile from being null until
    // then.
    sceneProfile = game ? game->GetActiveProfile() : nullptr;
    if (!sceneProfile)
        sceneProfile = new Profile();
}

ProfileScene::~ProfileScene() {
    LeaveKeyboard();
    if (QOR::UIManager* manager = QOR::UIManager::GetInstance())
        manager->ClearSceneConnections(this);
}

void ProfileScene::LeaveKeyboard() {
    // An input may be null, as when the scene goes away before its components are built.
    for (LabelInput* input : {nameInput.get(), emailInput.get(), passwordInput.get(), repeatInput.get()})
        if (input && input->IsFocused())
            input->SetFocus(false);
    // Another scene may have taken the tab override meanwhile, so it is cleared only while it
    // still points here.
    if (QOR::UIManager* manager = QOR::UIManager::GetInstance())
        if (manager->GetTabSceneOverride() == this)
            manager->SetTabSceneOverride(nullptr);
}

void ProfileScene::Resize() {
    if (rootArea)
        if (Window* shown = GetWindow())
            shown->SetAppropriateScale();
}

void ProfileScene::OnScreenSizeChanged(const Brask::VirtualScreen& screen) {
    BaseScene::OnScreenSizeChanged(screen);
    Resize();
}

bool ProfileScene::Is(const char* className) const { return className == CLASS_NAME || BaseScene::Is(className); }

Brask::String ProfileScene::Text(const char* key) const {
    // With no string table, or with a null or empty key, the result is an empty string, so callers
    // can pass on a key without testing it.
    return strings && key && *key ? strings->GetText(key) : Brask::String();
}

Profiles* ProfileScene::GetStore() const {
    Game* game = GetVURNGame();
    return game ? game->GetProfiles().get() : nullptr;
}

void ProfileScene::loadResources() {
    BaseScene::loadResources();
    if (const Brask::BaseGame* game = Brask::GetGame(); game && game->GetVirtualScreen()) {
        sceneWidth = float(int(game->GetVirtualScreen()->canvasWidth));
        sceneHeight = float(int(game->GetVirtualScreen()->canvasHeight));
    }
    // The components must exist before SetVisualizationStyle runs, because it stops early while
    // built is false.
    BuildComponents();
    SetWindowSize(kProfileSceneWindowWidth, kProfileSceneWindowHeight);
    SetWindowByCenter(true);
    SetWindowPosition(sceneWidth * 0.5f, sceneHeight * 0.5f);
    Resize();
    SetVisualizationStyle(style);
}

void ProfileScene::BuildComponents() {
    if (built)
        return;
    built = true;
    for (Brask::Ptr<QOR::Area>& line : lines) {
        line = QOR::Area::CreateImage(LINE_PICTURE);
        line->SetBgType(QOR::Area::BgImage);
        line->SetSize(kProfileSceneWindowWidth * 0.9f, kLineHeight);
    }
    avatarChooser = new AvatarChooser(nullptr, {});
    titleLabel = MakeLabel(Label::STYLE_BASIC, 100);
    nameCaption = MakeLabel(Label::STYLE_BASIC_SMALLER, kProfileSceneTextHeight);
    nameInput = new LabelInput(Text("prof_profile_name"), 0, 0, kInputWidth, kInputHeight);
    errorLabel = MakeLabel(Label::STYLE_BASIC_SMALLER, kProfileSceneTextHeight);
    errorLabel->SetColor(240, 50, 50, 255);
    confirmButton = new ButtonRound("", kConfirmWidth, ButtonRound::Standard);
    secondButton = new ButtonRound("", kWideButtonWidth, kProfileSceneButtonHeight, ButtonRound::Secondary);
    profileList = new QOR::UIScrollList(QOR::UIScrollList::LIST_PLAIN, true, false);
    profileList->itemSpacing = kListSpacing;
    listAdapter = new ProfileListAdapter(this);
    profileList->SetAdapter(listAdapter.get());
    RepopulateProfilesList();
    confirmDialog = new ConfirmDialog(this, 1300, 300, nullptr, false);
    // The dialog and the notice hang on rootArea rather than contentArea, since LayOutStyle
    // empties contentArea each time it lays out.
    rootArea->Add(confirmDialog);
    notice = new SimplePopupMessage(this, "", 900, 300);
    rootArea->Add(notice);
    BuildAccountComponents();
}

void ProfileScene::SetVisualizationStyle(ProfileVisualizationStyle value) {
    // The style is stored before the early returns: loadResources reads it later, and with
    // PVS_NONE set, SetSceneActive(false) below finds no style to report as cancelled. That is how
    // a finished form is told from one closed by the player.
    style = value;
    Game* game = GetVURNGame();
    sceneProfile = game ? game->GetActiveProfile() : nullptr;
    // A new form starts with no field taking the keys: a field focused in
    // the form before hid its hint and took what was typed next.
    for (LabelInput* input : {nameInput.get(), emailInput.get(), passwordInput.get(), repeatInput.get()})
        if (input && input->IsFocused())
            input->SetFocus(false);
    EmptyPasswords();
    if (style == PVS_NONE) {
        SetConnectingAnimationVisible(false);
        SetSceneActive(false);
        return;
    }
    if (!built)
        return; // laid out when the resources load
    // Keyboard focus and tab order belong to this screen while it shows.
    if (QOR::UIManager* manager = QOR::UIManager::GetInstance())
        manager->SetTabSceneOverride(this);
    nameInput->Enable();
    errorLabel->SetVisible(false);
    noticeShown = false;
    if (style == PVS_LIST)
        profileList->Enable();
    else
        profileList->Disable();
    if (style == PVS_UPDATE && sceneProfile) {
        avatarChooser->SetByProfile(sceneProfile);
        // The editor renames the profile too: a player could change a
        // profile's name nowhere else. It starts as the profile's own.
        nameInput->SetText(sceneProfile->name.c_str());
    }
    // True marks a fresh opening, while LayOut passes false for a mere new layout. The flag goes
    // on to LayOutAccount.
    LayOutStyle(true);
    ReportOpening();
    SetNoCancel(style == PVS_CREATE_NO_CANCEL);
    if (style == PVS_LIST)
        RepopulateProfilesList();
    // Sets the state outright, since update calls EnableConfirm only when the value changes.
    EnableConfirm(ProfileSceneRules::IsConfirmEnabled(style, ReadForm()));
}

// Returns the y just below the component, so calls can be chained down the window. An input 800
// wide and 110 high, placed at y 300, gets x = (1400 - 800) / 2 = 300 and the result is 410.
float ProfileScene::PlaceCentred(const Brask::Ptr<QOR::Component>& component, float y) {
    contentArea->Add(component, (kProfileSceneWindowWidth - component->GetWidth()) * 0.5f, y);
    return y + component->GetHeight();
}

// ReportOpening is not called on this path, so laying out again does not count as another opening.
void ProfileScene::LayOut() {
    BaseScene::LayOut();
    LayOutStyle(false);
}

void ProfileScene::LayOutStyle(bool fill) {
    if (!contentArea || !titleLabel)
        return;
    if (const Brask::BaseGame* game = Brask::GetGame(); game && game->GetVirtualScreen()) {
        sceneWidth = float(int(game->GetVirtualScreen()->canvasWidth));
        sceneHeight = float(int(game->GetVirtualScreen()->canvasHeight));
    }
    SetWindowPosition(sceneWidth * 0.5f, sceneHeight * 0.5f);
    notice->SetPosition(sceneWidth * 0.5f, sceneHeight * 0.5f);
    // The scene's own pointers keep the components, so they can all be taken out here and the
    // current style adds back what it needs.
    contentArea->RemoveAllChildren();
    // Inputs a style leaves out drop out of the tab order too.
    for (LabelInput* input : {nameInput.get(), emailInput.get(), passwordInput.get(), repeatInput.get()})
        if (input)
            input->UnregisterForTabbing(this);
    if (QOR::UIManager* manager = QOR::UIManager::GetInstance())
        manager->ClearSceneConnections(this);
    titleLabel->SetText(Text(ProfileSceneRules::TitleKey(style)).c_str());
    confirmButton->SetText(Text(ProfileSceneRules::ConfirmKey(style)).c_str());
    // Style 5 has no title: the active profile's big avatar stands there.
    float y = PlaceCentred(style == PVS_ACCOUNT_MANAGE ? Brask::Ptr<QOR::Component>(bigAvatar.get())
                                                       : Brask::Ptr<QOR::Component>(titleLabel.get()),
                           kTop) +
              kSmallGap;
    nameInput->SetSize(kInputWidth, kInputHeight); // the login styles narrow it
    nameInput->SetHint(Text("prof_profile_name").c_str()); // the account styles give their own
    if (ProfileSceneRules::NeedsServer(style)) {
        y = LayOutAccount(y, fill);
    } else if (IsCreateStyle(style) || style == PVS_UPDATE) {
        // The chooser's buttons hang below its own height.
        y = PlaceCentred(avatarChooser, y) + avatarChooser->GetGenderButton()->GetHeight();
        y = PlaceCentred(lines[0], y + kSmallGap) + kSmallGap;
        {
            nameCaption->SetText(Text("prof_your_name").c_str());
            y = PlaceCentred(nameCaption, y) + kSmallGap;
            y = PlaceCentred(nameInput, y);
            nameInput->RegisterForTabbing(this, 0);
            y = PlaceCentred(errorLabel, y + kSmallGap);
            y = PlaceCentred(lines[1], y + kSmallGap);
        }
        y = PlaceCentred(confirmButton, y + kGap);
    } else if (style == PVS_LIST) {
        // The list takes what the other parts leave over. With a canvas 1300 high and y at 190,
        // height is min(1200, 1196) = 1196 and the list gets 1196 - 190 - 406 - 80 - 30 = 490,
        // where 406 is two buttons with a gap each. On a low canvas it still gets 105, the height
        // of one row.
        const float height = std::min(sceneHeight - 100, kProfileSceneWindowHeight);
        const float listHeight = height - y - 2 * (kProfileSceneButtonHeight + kGap) - kGap - kSmallGap;
        profileList->SetSize(kProfileSceneListWidth, std::max(listHeight, 105.0f));
        y = PlaceCentred(profileList, y);
        secondButton->SetText(Text("prof_add_profile").c_str());
        y = PlaceCentred(secondButton, y + kSmallGap + kGap * 0.5f);
        y = PlaceCentred(confirmButton, y + kGap * 0.5f);
    }
    // PVS_LIST keeps the height its list was computed from; the other styles fit the window to
    // their content plus one gap.
    SetWindowSize(kProfileSceneWindowWidth, style == PVS_LIST ? std::min(sceneHeight - 100, kProfileSceneWindowHeight) : y + kGap);
    Resize();
}

void ProfileScene::ReportOpening() const {
    Game* game = GetVURNGame();
    if (!game)
        return;
    if (IsCreateStyle(style))
        game->GetAnalytics().CreateProfile();
    else if (style == PVS_UPDATE)
        game->GetAnalytics().UpdateProfile();
    else if (style == PVS_LIST)
        game->GetAnalytics().ProfilesList();
    else if (style == PVS_ACCOUNT_NEW)
        game->GetAnalytics().CreateAccS();
    else if (style == PVS_LOGIN || style == PVS_LOGIN_REMEMBERED || style == PVS_LOGIN_LINKED)
        game->GetAnalytics().OnlineLoginS();
}

// The null tests let this work with components that were not made. Text is not trimmed here: a
// name of spaces alone counts as filled, and UpdateProfile then trims it to nothing and refuses it
// with prof_profile_name_err2.
ProfileForm ProfileScene::ReadForm() const {
    ProfileForm form;
    form.nameOrLogin = nameInput && !nameInput->GetText().isEmpty();
    form.rowSelected = profileList && listAdapter && listAdapter->GetProfileByIndex(profileList->GetSelectedIndex());
    form.email = emailInput && !emailInput->GetText().isEmpty();
    form.password = passwordInput && !passwordInput->GetText().isEmpty();
    form.repeatedPassword = repeatInput && !repeatInput->GetText().isEmpty();
    form.privacyChecked = privacyCheck && privacyCheck->IsChecked();
    return form;
}

void ProfileScene::EnableConfirm(bool enabled) {
    confirmEnabled = enabled;
    if (enabled)
        confirmButton->SetNormal();
    else
        confirmButton->SetDisabled();
    confirmButton->AcceptTap(!enabled);
    // A disabled button is also dimmed (the flag removes the state).
    confirmButton->SetVisualState(QOR::Component::Faded, enabled);
}

bool ProfileScene::update(float ms) {
    const bool running = BaseScene::update(ms);
    if (built)
        FollowLoginRequest();
    if (built && style != PVS_NONE) {
        // The form is polled on each update rather than reported by the inputs, so typing, list
        // selection and the check box need no handlers of their own for this.
        const bool enabled = ProfileSceneRules::IsConfirmEnabled(style, ReadForm());
        if (enabled != confirmEnabled)
            EnableConfirm(enabled);
    }
    return running;
}

bool ProfileScene::IsTapOn(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event,
                           const QOR::Component* component) {
    // The cast gives the component's address as a GestureAccepter, which can differ from its
    // Component address when a class has several bases, so that like is compared with like. A null
    // component is no match.
    return component && accepter && event && event->Is(Brask::TapGestureEvent_ClassName) &&
           accepter == static_cast<const Brask::GestureAccepter*>(component);
}

bool ProfileScene::AnswerConfirmDialog(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (!confirmDialog->ProcessGesture(accepter, event))
        return true; // nothing else takes input while the question is up
    if (confirmDialog->answer == ConfirmDialog::Yes) {
        // A profile with an account first takes its push token off the
        // server; the profile goes when the server has answered.
        Brask::Ptr<QOR::Profile> chosen = listAdapter->GetProfileByIndex(profileList->GetSelectedIndex());
        Game* game = GetVURNGame();
        // When the call returns false, the profile is removed at once. When it returns true, the
        // dialog stays open and ProcessGesture swallows input for as long as
        // waitingForTokenRemoval is set.
        if (chosen && chosen->onlineAccount && game && game->DoSendRemoveFirebaseCloudMessagingToken(chosen)) {
            waitingForTokenRemoval = true;
            return true;
        }
        RemoveProfile();
    }
    // After a yes, RemoveProfile has closed the dialog already; these lines are needed for the
    // other answers.
    confirmDialog->open = false;
    confirmDialog->SetVisible(false);
    return true;
}

// The order decides who gets input first: a pending token removal, the notice, the confirm dialog,
// the avatar chooser, then the buttons. Testing the buttons earlier would let taps reach controls
// beneath an open question.
bool ProfileScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (!built || !active)
        return BaseScene::ProcessGesture(accepter, event);
    if (waitingForTokenRemoval)
        return true; // nothing is taken until the server has answered
    if (notice->ProcessGesture(accepter, event))
        return true;
    if (confirmDialog->open)
        return AnswerConfirmDialog(accepter, event);
    // In styles without the chooser, RemoveAllChildren has left it with no parent, so it gets no
    // gestures there.
    if (avatarChooser->GetParent() && avatarChooser->ProcessGesture(accepter, event))
        return true;
    Window* shown = GetWindow();
    Brask::Ptr<Button> close = shown ? shown->GetCloseBtn() : nullptr;
    const bool onClose = IsTapOn(accepter, event, close.get());
    // confirmEnabled is tested here as well, so a tap on the dimmed button does not start
    // OnConfirm.
    const bool onConfirm = confirmEnabled && IsTapOn(accepter, event, confirmButton.get());
    const bool onSecond = style == PVS_LIST && IsTapOn(accepter, event, secondButton.get());
    const bool onRemove = style == PVS_LIST && IsTapOn(accepter, event, listAdapter->GetRemoveButton());
    const bool closeToCreate = onClose && style == PVS_LOGIN_REMEMBERED && !sceneProfile;
    // OnAccountButtons is passed by for the confirm button and for the close that leads to
    // creation, since both are handled further down.
    if (!onConfirm && !closeToCreate && ProfileSceneRules::NeedsServer(style) && OnAccountButtons(accepter, event))
        return true;
    if (!(onConfirm || onSecond || onRemove || closeToCreate))
        return BaseScene::ProcessGesture(accepter, event);
    if (Sounds* sounds = Sounds::GetInstance())
        sounds->Click();
    if (closeToCreate) {
        SetVisualizationStyle(PVS_CREATE_NO_CANCEL); // a profile must be made
    } else if (onConfirm) {
        OnConfirm();
    } else if (onSecond) {
        if (Game* game = GetVURNGame())
            game->GetAnalytics().ProfilesExitCreateNew();
        SetVisualizationStyle(PVS_CREATE);
    } else {
        confirmDialog->SetTextIdentifier("prof_delete_this_profile");
        // The old answer is cleared so that a yes from an earlier question cannot count for this
        // one. The removal itself starts in AnswerConfirmDialog, on a later gesture.
        confirmDialog->answer = ConfirmDialog::Closed;
        confirmDialog->open = true;
        confirmDialog->SetVisible(true);
    }
    return true;
}

// True means the key was used, which also holds when noCancel keeps the screen open; false is for
// an inactive scene. SetSceneActive runs with the style still set, so closing this way is reported
// as a cancel.
bool ProfileScene::OnBackButtonTapped() {
    if (!active)
        return false;
    if (notice->IsShown()) {
        notice->Hide(); // the notice first, the screen stays
        return true;
    }
    if (!noCancel)
        SetSceneActive(false);
    return true;
}

void ProfileScene::OnConfirm() {
    if (IsCreateStyle(style))
        CreateProfile();
    else if (style == PVS_UPDATE)
        UpdateProfile();
    else if (style == PVS_LIST)
        SelectProfile();
    else
        OnAccountConfirm();
}

void ProfileScene::SetProfileErrorMsg(const Brask::String& text) {
    errorLabel->SetText(text.c_str());
    errorLabel->SetVisible(true);
}

void ProfileScene::CreateProfile() {
    Profiles* store = GetStore();
    if (!store)
        return;
    const Brask::String name = nameInput->GetText().Trim();
    // The check returns a text key, which is empty when the name can be used.
    const char* error = ProfileSceneRules::CheckNewProfileName(name, *store);
    if (*error) {
        SetProfileErrorMsg(Text(error));
        return;
    }
    Brask::Ptr<QOR::Profile> profile = store->CreateEmptyProfileObject();
    profile->avatar = avatarChooser->GetAvatar()->GetAvatarFile().Trim();
    profile->SetFavouriteColor(avatarChooser->GetColor());
    profile->gender = avatarChooser->GetGender();
    profile->name = name;
    // The store can still refuse after the check; the connection and the active profile have not
    // been touched by then.
    if (store->AddProfile(profile.get(), true) != QOR::Profiles::RESULT_OK) {
        SetProfileErrorMsg(Text("prof_profile_name_err1"));
        return;
    }
    CloseGameServerConnection();
    store->SetActiveProfile(name);
    RepopulateProfilesList();
    if (Game* game = GetVURNGame())
        game->GetAnalytics().CreateProfileCrate(profile->name, profile->gender, profile->favouriteColor);
    SetVisualizationStyle(PVS_NONE);
}

void ProfileScene::UpdateProfile() {
    Profiles* store = GetStore();
    if (!store || !sceneProfile)
        return;
    const Brask::String name = nameInput->GetText().Trim();
    // An unchanged name skips the checks, which lets a player alter just the picture, colour or
    // gender.
    if (name != sceneProfile->name) {
        // The new name gets the checks of a new profile's (another spelling
        // of the profile's own name is no clash); the store only moves it.
        // An unusable name, empty ones too, is told as such.
        const bool malformed = name.getLength() == 0 || !name.ProfileMatch();
        // The tests stop at the first that refuses, so RenameProfile runs only for a well-formed
        // name that is not taken. A refusal returns before the avatar, colour and gender are
        // written.
        const bool refused = malformed || store->IsNameTaken(name, sceneProfile.get()) ||
                             store->RenameProfile(sceneProfile->name, name) != QOR::Profiles::RESULT_OK;
        if (refused) {
            SetProfileErrorMsg(Text(malformed ? "prof_profile_name_err2" : "prof_profile_name_err1"));
            return;
        }
    }
    sceneProfile->avatar = avatarChooser->GetAvatar()->GetAvatarFile().Trim();
    sceneProfile->SetFavouriteColor(avatarChooser->GetColor());
    sceneProfile->gender = avatarChooser->GetGender();
    if (sceneProfile->onlineAccount)
        if (Game* game = GetVURNGame())
            game->UpdateProfileDataOnline();
    store->SetActiveProfile(sceneProfile->name);
    store->SaveProfilesToMemory();
    RepopulateProfilesList();
    if (Game* game = GetVURNGame())
        game->GetAnalytics().UpdateProfileOk(sceneProfile->gender, sceneProfile->favouriteColor);
    SetVisualizationStyle(PVS_NONE);
}

// The connection belongs to the account of the profile that was active;
// the newly active profile signs in on its own when it goes online.
void ProfileScene::CloseGameServerConnection() {
    if (Game* game = GetVURNGame())
        if (Brask::NetClient* client = game->GetNetClient())
            client->CloseConnection();
}

void ProfileScene::SelectProfile() {
    Profiles* store = GetStore();
    Brask::Ptr<QOR::Profile> chosen = listAdapter->GetProfileByIndex(profileList->GetSelectedIndex());
    if (!store || !chosen)
        return;
    CloseGameServerConnection();
    sceneProfile = chosen;
    store->SetActiveProfile(chosen.get());
    // The rows are reloaded because their order follows recent use. chosen is a pointer of its
    // own, so the report below still names the right profile.
    RepopulateProfilesList();
    if (Game* game = GetVURNGame())
        game->GetAnalytics().PLSelect(chosen->name);
    SetVisualizationStyle(PVS_NONE);
}

void ProfileScene::RepopulateProfilesList() {
    Profiles* store = GetStore();
    // Without a store the list is emptied rather than left with old rows. A row number read before
    // this call may mean another profile after it.
    listAdapter->SetProfiles(store ? store->GetSortedProfiles() : std::vector<Brask::Ptr<QOR::Profile>>());
    listAdapter->NotifyDataSetInvalid();
    listAdapter->SetReady(true);
    listAdapter->NotifyDataSetChanged();
}

void ProfileScene::RemoveProfile() {
    const int index = profileList->GetSelectedIndex();
    // The profile is held here while both the adapter's vector and the store drop it, as its name
    // is needed for the report at the end.
    Brask::Ptr<QOR::Profile> removed = listAdapter->GetProfileByIndex(index);
    if (removed) {
        listAdapter->RemoveItem(index);
        if (Profiles* store = GetStore())
            store->RemoveProfile(removed.get());
    }
    confirmDialog->open = false;
    confirmDialog->SetVisible(false);
    // The rows below have moved up, so the old index would now select another profile: with row 1
    // of three removed, the former row 2 sits at index 1. After -1, ReadForm finds no row
    // selected.
    profileList->SetSelected(-1, false);
    listAdapter->NotifyDataSetChanged();
    if (removed)
        if (Game* game = GetVURNGame())
            game->GetAnalytics().PLRemoveProfile(removed->name);
}

void ProfileScene::SetSceneActive(bool value) {
    // Testing active as well keeps a closing call on an inactive scene from reporting a cancel.
    if (!value && active) {
        if (Game* game = GetVURNGame()) {
            if (IsCreateStyle(style))
                game->GetAnalytics().CreateProfileCancel();
            else if (style == PVS_UPDATE)
                game->GetAnalytics().UpdateProfileCancel();
            else if (style == PVS_ACCOUNT_NEW)
                game->GetAnalytics().CreateAccClose();
            else if (style == PVS_LOGIN || style == PVS_LOGIN_REMEMBERED || style == PVS_LOGIN_LINKED)
                game->GetAnalytics().OLClose();
            else if (style == PVS_LIST)
                game->GetAnalytics().PLCancel(sceneProfile ? sceneProfile->name : Brask::String());
        }
        // Focus and the tab override are given back on closing; the lines below take the override
        // again when a scene that has a style is made active.
        LeaveKeyboard();
    }
    if (value && style != PVS_NONE)
        if (QOR::UIManager* manager = QOR::UIManager::GetInstance())
            manager->SetTabSceneOverride(this);
    BaseScene::SetSceneActive(value);
}

} // namespace VURN
