/*
 * Shows one user's online profile: avatar, status, badges, games, achievements and favourites,
 * with buttons to befriend, ignore and open the account page. CreateComponents loads the layout
 * and collects its parts; InitProfile then asks the details provider for the user, and the answer
 * comes back through ProcessDataEvent, which stores the detail and calls UpdateData. UpdateData
 * can run repeatedly, so the fill methods replace what they added before. Sizes are set in
 * UpdateComponentPositions, after filling and after each resize. A layout part may be absent, so
 * parts are tested before use.
 */
#include "QORUIOnlineProfileWindow.h"

#include "BraskConsoleLog.h"
#include "BraskGameIds.h"
#include "BraskNetClient.h"
#include "BraskOnlineProfileDetailsData.h"
#include "BraskVirtualScreen.h"
#include "QORAchievement.h"
#include "QORAchievements.h"
#include "QORGame.h"
#include "QORLayoutBox.h"
#include "QOROnlineProfileDetail.h"
#include "QORStringManager.h"
#include "QORUIDropdown.h"
#include "QORUIEvents.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "QORUserRelations.h"
#include "QORUsersData.h"
#include "s3eOSExec.h"

#include <algorithm>

namespace QOR {

const char* const UIOnlineProfileWindow::CLASS_NAME = "UIOnlineProfileWindow";
const char* const UIOnlineProfileWindow::LAYOUT = "ComponentsConf/online_profile.yaml";

namespace {

// The type is checked before the cast, so a layout that lacks the name, or uses it for another
// kind of component, gives null instead of a wrong pointer.
template <typename T> Brask::Ptr<T> ProfilePart(const ComponentsLoader& loader, const char* name) {
    Component* part = loader.GetComponent(name);
    return Brask::Ptr<T>(part && part->Is(T::CLASS_NAME) ? static_cast<T*>(part) : nullptr);
}

// Boxes are looked up by name at each use and not kept as members, unlike the parts collected in
// CreateComponents.
LayoutBox* ProfileBox(const ComponentsLoader& loader, const char* name) {
    Component* part = loader.GetComponent(name);
    return part && part->Is(LayoutBox::CLASS_NAME) ? static_cast<LayoutBox*>(part) : nullptr;
}

// Null without a running game, without such a provider, or when the provider does not answer to
// the name. The name must belong to T, since the cast relies on that check alone.
template <typename T> Brask::Ptr<T> ProfileProvider(const char* name) {
    Brask::BaseGame* game = Brask::GetGame();
    Brask::Ptr<Brask::DataProvider> provider = game ? game->GetDataProvider(name) : nullptr;
    return Brask::Ptr<T>(provider && provider->Is(name) ? static_cast<T*>(provider.get()) : nullptr);
}

// Fills the rest of a layout row so the icons stay at its start.
Brask::Ptr<Component> ExpandingSpacer() {
    Brask::Ptr<Component> spacer(new Component());
    spacer->GetLayout()->hSizePolicy = ComponentLayout::Expanding;
    spacer->GetLayout()->vSizePolicy = ComponentLayout::Expanding;
    return spacer;
}

void ShowPart(Component* part, bool visible) {
    if (part)
        part->SetVisible(visible);
}

void SetEnabled(UIComponent* widget, bool enabled) {
    if (!widget)
        return;
    if (enabled)
        widget->Enable();
    else
        widget->Disable();
}

// Used before a picture is replaced, so that the old one does not stay in the tree. A component
// that was never added is left alone.
void RemoveFromItsParent(Component* component) {
    if (component && component->GetParent())
        component->RemoveFromParent();
}

// A web address with a host: the only kind handed to the system.
bool IsAccountPageAddress(const Brask::String& url) {
    const std::string text = url.c_str();
    for (const char* scheme : {"http://", "https://"}) {
        const size_t length = std::char_traits<char>::length(scheme);
        // The scheme is matched in lower case only. At least one character other than a slash must
        // follow it, so a bare scheme and one followed directly by a path are both refused.
        if (text.compare(0, length, scheme) == 0)
            return text.size() > length && text[length] != '/';
    }
    return false;
}

} // namespace

UIOnlineProfileWindow::UIOnlineProfileWindow(int userId, const Settings& settings)
    : UIWindow(255, 255, 255, 255), userId(userId), settings(settings) {
    detailsProvider = ProfileProvider<Brask::DataProvider>(Brask::OnlineProfileDetailsData::CLASS_NAME);
    usersData = ProfileProvider<UsersData>(UsersData::CLASS_NAME);
    relations = ProfileProvider<UserRelations>(UserRelations::CLASS_NAME);
    // Read once here; afterwards the two flags change only through this window's own buttons.
    // Without the relations provider they are not set from it.
    if (relations) {
        isFriend = relations->IsFriend(userId);
        isIgnored = relations->IsIgnored(userId);
    }
    Brask::BaseGame* game = Brask::GetGame();
    Brask::NetClient* client = game ? game->GetNetClient() : nullptr;
    Brask::Ptr<Brask::OnlineAccount> active = client ? client->GetActiveAccount() : nullptr;
    // The signed-in user's account comes from the net client; other users come from the users
    // cache, which may have no entry, so account can stay null.
    if (active && active->userId == userId)
        account = active;
    else if (usersData)
        account = usersData->GetOnlineUser(userId);
    if (detailsProvider)
        detailsProvider->RegisterListener(Brask::WeakPtr<Brask::DataListener>(this));
}

UIOnlineProfileWindow::~UIOnlineProfileWindow() = default;

bool UIOnlineProfileWindow::Is(const char* className) const {
    return className == CLASS_NAME || UIWindow::Is(className);
}

// The loader needs its root and its texts before Load, and the parts can be looked up only after
// it.
void UIOnlineProfileWindow::CreateComponents() {
    loader.SetRootComponent(panel.get());
    loader.SetStringManager(settings.commonTexts.get());
    loader.Load(LAYOUT);
    loadingLabel = new UITextArea(settings.loadingText, UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr);
    loadingLabel->GetTextLabel()->SetHAlign(Brask::TextStyle::H_CENTER);
    loadingLabel->GetTextLabel()->SetVAlign(Brask::TextStyle::V_MIDDLE);
    panel->Add(loadingLabel.get());

    friendBtn = ProfilePart<UITextButton>(loader, "friendBtn");
    ignoreBtn = ProfilePart<UITextButton>(loader, "ignoreBtn");
    moreBtn = ProfilePart<UITextButton>(loader, "moreBtn");
    loginLbl = ProfilePart<UITextArea>(loader, "login_lbl");
    statusLbl = ProfilePart<UITextArea>(loader, "status_lbl");
    gameTitle = ProfilePart<UITextArea>(loader, "game_title");
    iconArea = ProfilePart<Area>(loader, "icon_area");
    achValue = ProfilePart<UITextArea>(loader, "ach_value");
    achLastLbl = ProfilePart<UITextArea>(loader, "ach_last_lbl");
    achLastVal = ProfilePart<UITextArea>(loader, "ach_last_val");
    finishedVal = ProfilePart<UITextArea>(loader, "finished_val");
    playingVal = ProfilePart<UITextArea>(loader, "playing_val");
    favSpeedLbl = ProfilePart<UITextArea>(loader, "fav_speed_lbl");
    favSpeedVal = ProfilePart<UITextArea>(loader, "fav_speed_val");
    plrNumLbl = ProfilePart<UITextArea>(loader, "plr_num_lbl");

    // Made once even if the components are created again. It must exist before badges are filled,
    // because their dropdowns open their lists in it.
    if (!veil) {
        veil = new Area(0, 0, 0, 180);
        veil->SetVisible(false);
        panel->Add(veil.get());
    }
    // Comes last, so the layout's parts, the loading label and the veil are already there for it.
    CreateExtraComponents();
}

void UIOnlineProfileWindow::InitProfile() {
    auto* provider = static_cast<Brask::OnlineProfileDetailsData*>(detailsProvider.get());
    // The loading state is set before the request: if the answer arrived within GetDetail, setting
    // it afterwards would cover a finished profile. Without a provider the loading label stays.
    ShowLoading(!provider || !provider->IsDetailAvailable(userId));
    if (provider)
        provider->GetDetail(userId);
}

// The label and the two buttons go opposite ways, so nobody can act on the friend or details
// button before there is a profile behind it.
void UIOnlineProfileWindow::ShowLoading(bool show) {
    ShowPart(loadingLabel.get(), show);
    SetEnabled(friendBtn.get(), !show);
    SetEnabled(moreBtn.get(), !show);
}

void UIOnlineProfileWindow::SetSize(float width, float height) {
    UIWindow::SetSize(width, height);
    // The layout can be resized only once loaded. It goes before the positioning, which derives
    // icon and avatar sizes from the boxes' new heights.
    if (loader.IsConfigLoaded())
        loader.Resize(true);
    UpdateComponentPositions(width, height);
}

void UIOnlineProfileWindow::ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) {
    if (!event || !event->Is(Brask::OnlineProfileDetailEvent::CLASS_NAME))
        return;
    const auto& profileEvent = static_cast<const Brask::OnlineProfileDetailEvent&>(*event);
    // The provider tells every listener about every user it fetched.
    if (profileEvent.userId != userId)
        return;
    // A detail of another type gives null here. UpdateData then skips the filling of badges,
    // games, achievements and favourites, and the loading state still ends.
    detail = dynamic_cast<const OnlineProfileDetail*>(&profileEvent.detail);
    UpdateData();
    ShowLoading(false);
}

// Without a signed-in account the answer is true, which hides the friend and ignore buttons: there
// is nobody on whose behalf they could act.
bool UIOnlineProfileWindow::IsOwnProfile() const {
    Game* game = GetQORGame();
    Brask::Ptr<Brask::OnlineAccount> own = game ? game->GetActiveProfileOnlineAccount() : nullptr;
    return !own || own->userId == userId;
}

void UIOnlineProfileWindow::UpdateData() {
    Brask::BaseGame* game = Brask::GetGame();
    const int32_t thisGame = game ? int32_t(game->GetGameID()) : -1;
    const bool own = IsOwnProfile();
    if (friendBtn) {
        friendBtn->SetText(isFriend ? settings.removeFriendText.c_str() : settings.addFriendText.c_str());
        friendBtn->RegisterListener(UIButtonEvent::CLASS_NAME, this);
        friendBtn->SetVisible(!own);
    }
    if (ignoreBtn) {
        ignoreBtn->SetText(isIgnored ? settings.unignoreText.c_str() : settings.ignoreText.c_str());
        ignoreBtn->RegisterListener(UIButtonEvent::CLASS_NAME, this);
        // A friend cannot be ignored directly: the button appears once the friendship is removed.
        // ProcessGesture keeps the same rule.
        ignoreBtn->SetVisible(!isFriend && !own);
    }
    if (moreBtn) {
        moreBtn->SetText(settings.detailsText.c_str());
        moreBtn->RegisterListener(UIButtonEvent::CLASS_NAME, this);
    }
    // The avatar is made once and later updates keep it. The cached account is used if it belongs
    // to the running game; otherwise a detail for this game fills a temporary account with rank,
    // gender, colour and picture; failing both, the maker gets null and decides what to show.
    if (!avatar && settings.avatarMaker) {
        if (account && account->gameId == thisGame) {
            avatar = settings.avatarMaker(account.get());
        } else if (detail && detail->gameId == thisGame) {
            Brask::Ptr<Brask::OnlineAccount> shown = Brask::OnlineAccount::CreateEmpty();
            // The detail supplies the looks but not the login, which comes from the cached account
            // even if that belongs to another game.
            if (account)
                shown->login = account->login;
            shown->rank = detail->onlineRank;
            shown->SetGender(detail->gender);
            shown->SetColor(detail->favoriteColor);
            shown->avatar = detail->avatarFile;
            avatar = settings.avatarMaker(shown.get());
        } else {
            avatar = settings.avatarMaker(nullptr);
        }
        if (Component* area = loader.GetComponent("avatar_area"); area && avatar)
            area->Add(avatar.get());
    }
    // Without a cached account there is no login to show.
    if (loginLbl) {
        Brask::String login = account ? account->login : Brask::String();
        loginLbl->SetText(login.escapeHTML().c_str()); // a player's name is no markup
    }
    if (avatar && statusLbl && usersData)
        statusLbl->SetText(usersData->GetUserOnlineStatus(userId, settings.commonTexts.get()).c_str());

    if (detail) {
        FillBadges();
        FillGames();
        FillAchievements();
        FillFavourites();
    }
    // Newly added icons have no final size yet, so they are laid out again here. Before the panel
    // has a size this is skipped, and SetSize does it later.
    if (panel->GetWidth() > 0 && panel->GetHeight() > 0)
        UpdateComponentPositions(panel->GetWidth(), panel->GetHeight());
}

// Returns a new component that the caller must take into a Ptr. A badge with an adapter becomes a
// dropdown whose list opens in the veil; one without is a plain image.
Component* UIOnlineProfileWindow::MakeBadge(const BadgeInfo& badge) {
    if (Brask::Ptr<UIDropdownAdapter> adapter = GetBadgeAdapter(badge)) {
        UIDropdown* dropdown = new UIDropdown(UIDropdown::ALIGN_CENTER);
        dropdown->SetAdapter(adapter.get());
        dropdown->SetListContainer(veil.get());
        return dropdown;
    }
    return Area::CreateImage(GetBadgesPath(badge.image).c_str());
}

void UIOnlineProfileWindow::FillBadges() {
    Component* box = loader.GetComponent("badges_box");
    LayoutBox* row = ProfileBox(loader, "badges_img_container");
    const bool any = !detail->badges.empty() || !detail->superbadges.empty();
    // The box around the row is hidden when there are neither badges nor superbadges, so no empty
    // frame remains.
    ShowPart(box, any);
    if (!row)
        return;
    // Every update builds the row afresh, so repeated answers add nothing.
    row->RemoveAllChildren();
    if (!any)
        return;
    // At most three badges stand at the start, then the spacer, then the superbadges pushed to the
    // end. Five badges and one superbadge give three icons, the gap and one icon.
    for (size_t i = 0; i < detail->badges.size() && i < 3; ++i)
        row->Add(Brask::Ptr<Component>(MakeBadge(detail->badges[i])));
    row->Add(ExpandingSpacer());
    for (size_t i = 0; i < detail->superbadges.size() && i < kMaxSuperBadges; ++i)
        row->Add(Brask::Ptr<Component>(MakeBadge(detail->superbadges[i])));
}

// Shows the games the user has and the one this profile belongs to. Both need an icon maker, while
// the title is set without one.
void UIOnlineProfileWindow::FillGames() {
    if (LayoutBox* row = ProfileBox(loader, "games_img_container"); row && settings.appIconMaker) {
        row->RemoveAllChildren();
        bool omShown = false;
        size_t shown = 0;
        for (int32_t id : detail->gamesList) { // ascending: the set's order
            if (shown >= kMaxGames)
                break;
            const Brask::QORApp app = Brask::GetAppId(Brask::GameId(id));
            // Several game ids can map to this application, and it gets a single icon.
            if (app == Brask::QOR_APP_3) {
                if (omShown)
                    continue;
                omShown = true;
            }
            // Counted only when an icon was made, so applications without one do not use up places
            // in the row.
            if (Brask::Ptr<Area> icon = settings.appIconMaker(app)) {
                row->Add(Brask::Ptr<Component>(icon.get()));
                ++shown;
            }
        }
        row->Add(ExpandingSpacer());
    }
    const Brask::QORApp app = Brask::GetAppId(Brask::GameId(detail->gameId));
    if (gameTitle)
        gameTitle->SetText(GetGameLocalization(app).c_str());
    // The previous icon leaves the tree first, otherwise each answer would stack another one in
    // the area. It stays null if the maker gives nothing.
    RemoveFromItsParent(currentGameIcon.get());
    currentGameIcon = nullptr;
    if (settings.appIconMaker && iconArea) {
        currentGameIcon = settings.appIconMaker(app);
        if (currentGameIcon) {
            iconArea->Add(Brask::Ptr<Component>(currentGameIcon.get()));
            currentGameIcon->SetSize(143, 143);
        }
    }
}

// Completed and total counts are shown as one text, 12 of 40 as "12/40".
void UIOnlineProfileWindow::FillAchievements() {
    if (achValue)
        achValue->SetText(Brask::String::Format("%d/%d", detail->completedAchievementsCount,
                                                detail->achievementsTotalCount)
                              .c_str());
    if (achLastLbl && achLastVal) {
        // Without texts or a last achievement both labels are hidden. If the id is not among the
        // game's achievements, neither branch touches the labels and they stay as they were.
        if (!settings.achievementTexts || detail->lastCompletedAchi.isEmpty()) {
            achLastLbl->SetVisible(false);
            achLastVal->SetVisible(false);
        } else {
            Game* game = GetQORGame();
            Brask::Ptr<Achievements> achievements = game ? game->GetAchievements() : nullptr;
            if (Achievement* found = achievements ? achievements->GetAchievement(detail->lastCompletedAchi.c_str()) : nullptr) {
                RemoveFromItsParent(lastAchievementImage.get());
                lastAchievementImage = Area::CreateImage(("achievements/images/" + found->GetPostImage()).c_str());
                lastAchievementImage->SetSize(90, 90);
                if (!settings.achievementFrameImage.isEmpty()) {
                    Brask::Ptr<Area> frame(Area::CreateImage(settings.achievementFrameImage.c_str()));
                    frame->SetSize(100, 100);
                    // The frame is 100 wide around a picture of 90, so an offset of -5 leaves 5 on
                    // each side.
                    lastAchievementImage->Add(Brask::Ptr<Component>(frame.get()), -5, -5);
                }
                achLastLbl->SetVisible(true);
                achLastVal->SetVisible(true);
                // Placed left of the text: the picture spans -115 to -25 and its frame -120 to
                // -20, which leaves 20 before the text starts. The height is centred later in
                // UpdateComponentPositions.
                achLastVal->Add(Brask::Ptr<Component>(lastAchievementImage.get()), -115, 0);
                achLastVal->SetText(settings.achievementTexts->Msg(detail->lastCompletedAchi).c_str());
            }
        }
    }
    if (finishedVal)
        finishedVal->SetText(Brask::String::Format("%d", detail->finishedOnlineGames).c_str());
    if (playingVal)
        playingVal->SetText(Brask::String::Format("%d", detail->currentlyPlaying).c_str());
}

void UIOnlineProfileWindow::FillFavourites() {
    Brask::BaseGame* game = Brask::GetGame();
    const int32_t thisGame = game ? int32_t(game->GetGameID()) : -1;
    if (favSpeedLbl && favSpeedVal) {
        // Known speeds are shown. With none, the labels are hidden if the profile is for another
        // game; for the running game they keep the visibility they have.
        if (!detail->favoriteSpeeds.empty()) {
            favSpeedVal->SetVisible(true);
            favSpeedLbl->SetVisible(true);
            favSpeedVal->SetText(GetSpeedText().c_str());
        } else if (detail->gameId != thisGame) {
            favSpeedVal->SetVisible(false);
            favSpeedLbl->SetVisible(false);
        }
    }
    LayoutBox* box = ProfileBox(loader, "plr_num_box");
    if (!plrNumLbl || !box)
        return;
    if (detail->favoritePlayersCount.empty()) {
        plrNumLbl->SetVisible(false);
        return;
    }
    plrNumLbl->SetVisible(true);
    // The old row of icons is taken out before the new one is built, so the box holds one at a
    // time.
    RemoveFromItsParent(playersCount.get());
    playersCount = CreatePlayersCountComponent(detail->favoritePlayersCount);
    playersCount->GetLayout()->vAlign = ComponentLayout::Middle;
    playersCount->GetLayout()->hSizePolicy = ComponentLayout::Expanding;
    box->Add(playersCount);
    // The box is laid out at once, because its new child was added after the last layout.
    box->DoLayout();
}

// Depends on sizes already set by the loader and on the children added by the fill methods, so it
// runs after both. Parts not made yet are skipped.
void UIOnlineProfileWindow::UpdateComponentPositions(float width, float height) {
    if (loadingLabel) {
        loadingLabel->SetSize(width, height);
        loadingLabel->CenterX();
        loadingLabel->CenterY();
    }
    if (veil) {
        veil->SetPosition(0, 0);
        veil->SetSize(panel->GetWidth(), panel->GetHeight());
    }
    Brask::BaseGame* game = Brask::GetGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    // A window taller than the virtual screen is scaled down to leave 100 units free: a panel of
    // 1200 on a screen of 1000 gets (1000 - 100) / 1200 = 0.75. The height tests also keep the
    // division from meeting zero.
    if (screen && screen->virtualHeight > 0 && height > float(screen->virtualHeight) && panel->GetHeight() > 0) {
        const float scale = (float(screen->virtualHeight) - 100) / panel->GetHeight();
        panel->SetScaleXY(scale, scale);
    }
    if (LayoutBox* badges = ProfileBox(loader, "badges_img_container")) {
        // Icons are square, with the row's height as their side.
        const float side = badges->GetHeight();
        for (const Brask::Ptr<Component>& child : badges->GetChildren())
            child->SetSize(side, side);
        badges->DoLayout();
    }
    if (LayoutBox* games = ProfileBox(loader, "games_img_container")) {
        // Same for the games, but capped: a row of 200 gives icons of 150, centred vertically by
        // the alignment below.
        const float side = std::min(games->GetHeight(), 150.0f);
        for (const Brask::Ptr<Component>& child : games->GetChildren()) {
            child->GetLayout()->vAlign = ComponentLayout::Middle;
            child->SetSize(side, side);
        }
        games->DoLayout();
    }
    // The avatar is scaled, not resized, to the height of its area: 200 in an area of 300 gives
    // 1.5. One without a height yet is skipped, as it would divide by zero.
    if (Component* area = loader.GetComponent("avatar_area"); area && avatar && avatar->GetHeight() > 0) {
        const float scale = area->GetHeight() / avatar->GetHeight();
        avatar->SetScaleXY(scale, scale);
        avatar->CenterX();
        avatar->CenterY();
    }
    if (currentGameIcon) {
        currentGameIcon->CenterX();
        currentGameIcon->CenterY();
    }
    if (lastAchievementImage)
        lastAchievementImage->CenterY();
}

// The button is converted to GestureAccepter first, since a base class may sit at another address
// within the object. A null button matches nothing, not even a null accepter.
bool UIOnlineProfileWindow::IsButton(Brask::GestureAccepter* accepter, const Brask::Ptr<UITextButton>& button) const {
    return button && accepter == static_cast<Brask::GestureAccepter*>(button.get());
}

// Handles presses of the three profile buttons and leaves other events to the base window. Each
// relation change is sent, confirmed with a popup and reflected on the buttons at once, without
// waiting for the server's answer.
bool UIOnlineProfileWindow::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (!event || !event->Is(UIButtonEvent::CLASS_NAME))
        return UIWindow::ProcessGesture(accepter, event);
    Game* game = GetQORGame();
    const Brask::String login = account ? account->login : Brask::String();
    if (IsButton(accepter, friendBtn)) {
        if (isFriend) {
            if (relations)
                relations->RemoveFriend(userId);
            if (game)
                game->CreateAndShowRemoveFriendPopup(login);
            // From here on the window treats the user as a stranger, so the ignore button appears
            // and works.
            isFriend = false;
            friendBtn->SetText(settings.addFriendText.c_str());
            if (ignoreBtn) {
                ignoreBtn->SetVisible(true);
                ignoreBtn->Enable();
            }
            // The same size is set again to lay the buttons out anew now that one more is visible.
            SetSize(panel->GetWidth(), panel->GetHeight());
        } else {
            // The flag and the button's text stay, because a request makes no friend until the
            // other user accepts. Ignoring is disabled meanwhile.
            if (relations)
                relations->SendFriendRequest(userId);
            if (game)
                game->CreateAndShowFriendReqPopup(login);
            if (ignoreBtn)
                ignoreBtn->Disable();
        }
        return true;
    }
    if (IsButton(accepter, ignoreBtn)) {
        // Lifting an ignore is tested first and works whatever the friendship flag says; starting
        // one needs a user who is not a friend. The press counts as handled in either case.
        if (isIgnored) {
            if (relations)
                relations->UnignoreUser(userId);
            if (game)
                game->CreateAndShowUnignoreUserPopup(login);
            isIgnored = false;
            ignoreBtn->SetText(settings.ignoreText.c_str());
        } else if (!isFriend) {
            if (relations)
                relations->IgnoreUser(userId);
            if (game)
                game->CreateAndShowIgnoreUserPopup(login);
            isIgnored = true;
            ignoreBtn->SetText(settings.unignoreText.c_str());
        }
        return true;
    }
    if (IsButton(accepter, moreBtn)) {
        OpenAccountPage();
        return true;
    }
    return UIWindow::ProcessGesture(accepter, event);
}

// The address comes with the profile detail, so nothing happens until that has arrived.
void UIOnlineProfileWindow::OpenAccountPage() {
    if (!detail)
        return;
    if (!IsAccountPageAddress(detail->accountUrl)) {
        // The scheme at most: the address itself may carry personal data.
        const std::string text = detail->accountUrl.c_str();
        // A colon within the first 17 characters marks the scheme, so an address starting with
        // "mailto:" is logged as "mailto". A later colon or none is logged as "no scheme".
        const size_t colon = text.find(':');
        Brask::ConsoleLog::Error("PROFILE", Brask::String::Format("account page refused: not a web address (%s)",
                                                                  colon == std::string::npos || colon > 16
                                                                      ? "no scheme"
                                                                      : text.substr(0, colon).c_str()));
        return;
    }
    s3eOSExecExecute(detail->accountUrl.c_str(), S3E_FALSE);
}

// The name "star" becomes "common/badges/star.png".
Brask::String UIOnlineProfileWindow::GetBadgesPath(const Brask::String& name) {
    return "common/badges/" + name + ".png";
}

// Applications other than these three, or a window without common texts, give an empty string,
// which leaves the game title blank.
Brask::String UIOnlineProfileWindow::GetGameLocalization(Brask::QORApp app) const {
    const char* key = app == Brask::QOR_APP_1   ? "fallowmere_app_name"
                      : app == Brask::QOR_APP_2 ? "vurn_app_name"
                      : app == Brask::QOR_APP_3 ? "omberlin_app_name"
                                                : nullptr;
    return key && settings.commonTexts ? settings.commonTexts->Msg(key) : Brask::String();
}

Brask::String UIOnlineProfileWindow::GetThisGameLocalization() const {
    Brask::BaseGame* game = Brask::GetGame();
    return game ? GetGameLocalization(game->GetGameID()) : Brask::String();
}

// Draws each player count as a group of overlapping icons. Counts beyond kMaxPlayerCounts are
// dropped and the others are clamped, so the number of images stays bounded whatever the profile
// says.
Brask::Ptr<Component> UIOnlineProfileWindow::CreatePlayersCountComponent(const std::vector<int32_t>& counts) {
    constexpr float kIconWidth = 51, kIconHeight = 48, kGap = 24;
    std::vector<int32_t> shown;
    for (size_t i = 0; i < counts.size() && i < kMaxPlayerCounts; ++i)
        shown.push_back(std::clamp(counts[i], 0, kMaxPlayersInCount));
    // Starting at minus one gap cancels the gap added before the first group. Counts of 1 and 2
    // give -24 + (24 + 51) + (24 + 76.5) = 151.5. With no counts the width stays -24, which
    // SetSize below raises to 0.
    float width = -kGap;
    for (int32_t n : shown)
        width += kGap + kIconWidth * (1 + float(n - 1) / 2);
    Brask::Ptr<Component> component(new Component());
    component->SetSize(std::max(width, 0.0f), kIconHeight);
    float x = width;
    // Placed from the right edge leftwards, last group first. For counts 1 and 2, x goes from
    // 151.5 to 100.5 and 75 for the pair, to 51 after the gap and to 0 for the single icon, so the
    // groups fill the width exactly.
    for (auto entry = shown.rbegin(); entry != shown.rend(); ++entry) {
        for (int32_t icon = 0; icon < *entry; ++icon) {
            // The first icon of a group takes its full width, and each further one moves half a
            // width, overlapping its neighbour. The width sum above uses the same step, so change
            // them together.
            x -= icon == 0 ? kIconWidth : kIconWidth / 2;
            Brask::Ptr<Area> image(Area::CreateImage("Friendlist/users_count_icon.png"));
            image->SetSize(kIconWidth, kIconHeight);
            component->Add(Brask::Ptr<Component>(image.get()), x, 0);
        }
        x -= kGap;
    }
    return component;
}

} // namespace QOR
