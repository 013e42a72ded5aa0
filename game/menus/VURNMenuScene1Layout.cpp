// Where the main menu's components sit on the three-page strip, the
// interface scale, the profile holder growing with its content, and the
// avatar's badges flying between the avatar and the holder.
#include "VURNMenuScene1.h"
#include "VURNSettingsScene.h"
#include "VURNStatisticsScene.h"

#include "BraskUtils.h"
#include "QORNotifCircle.h"
#include "VURNAvatar.h"
#include "VURNButton.h"
#include "VURNButtonProfiles.h"
#include "VURNButtonRound.h"
#include "VURNGame.h"
#include "VURNWindow.h"

#include <algorithm>

namespace VURN {

namespace {

// Cuts the fraction off, toward zero: 1536.75 becomes 1536. The layout's W and H pass through it,
// so the three pages meet on whole units.
float Whole(float value) { return float(int(value)); }

// The holder never shrinks below this height.
constexpr float kMinimumHolderHeight = 761;
// The red mark at the login button's right end.
constexpr float kLoginMarkWidth = 40;

// Each one 30 right of the right edge of the one before, keeping its y.
void PlaceInRow(QOR::Component& first, std::initializer_list<QOR::Component*> rest) {
    // Works from scaled widths, so the scales have to be set before the row is laid. With the
    // first icon at x 1000, 125 wide and at scale 1, the second lands at 1155.
    float right = first.GetX() + first.GetScaledWidth();
    for (QOR::Component* each : rest) {
        each->SetPosition(right + 30, each->GetY());
        right = each->GetX() + each->GetScaledWidth();
    }
}

} // namespace

// Gives one scale to the listed components and skips those that are null. It moves none of them,
// yet SetMobilesLayout reads these scales to push pieces against the right and bottom edges, so
// the scale has to be in place before that layout runs. Run afterwards, it would also overwrite
// the scales set there for the settings button and the profile holder.
void MenuScene1::ResizeMobilesLayout(float scale) {
    for (QOR::Component* each :
         std::initializer_list<QOR::Component*>{mainPage.get(), toProfileButton.get(), toExtrasButton.get(),
                                                settingsButton.get(), profileBackButton.get(),
                                                extrasBackButton.get(), extrasWindow.get(), moreGamesBox.get(),
                                                facebookIcon.get(), twitterIcon.get(), makerIcon.get(),
                                                discordIcon.get(), profilesButton.get(), profileHolder.get(),
                                                socialServiceIcon.get(), accountLogo.get()})
        if (each)
            each->SetScaleXY(scale, scale);
    onTurnCircle->SetPosition(onlineGameButton->GetWidth() * onlineGameButton->GetScaleX() + 10,
                              onlineGameButton->GetHeight() * onlineGameButton->GetScaleY());
}

// The order of the steps matters, because later ones read the sizes, scales and edges left by
// earlier ones: the avatar is fitted between the title and the arrows, and the settings button
// borrows an icon's y.
void MenuScene1::SetMobilesLayout() {
    Game* game = GetVURNGame();
    const float W = Whole(GetRootArea()->GetWidth());
    const float H = Whole(GetRootArea()->GetHeight());
    const float uiScaling = game ? game->GetRawUIScaling() : 1.0f;
    const bool cutouts = Brask::Utils::IsDisplayWithScreenCutouts();
    const bool notched = Brask::Utils::IsIPhoneXLayout();

    // The middle page is the one left in view. For W = 2048 the strip starts at -2048 and is 6144
    // wide; its pages have their middles at 1024, 3072 and 5120, which the code below writes as
    // stripW / 6, stripW / 2 and 2.5 * W.
    pageStrip->SetPosition(-W, 0);
    pageStrip->SetSize(3 * W, H);
    const float stripW = pageStrip->GetWidth();

    titleImage->SetSize(1620, 390);
    titleImage->SetPivot(0.5f, 0.5f);
    if (wideScreen) {
        titleImage->SetScaleXY(uiScaling, uiScaling);
        // Keeps the title's upper edge nearly still while it scales about its middle. At scale 1
        // the middle is at 195 + 200 - 150 = 245, as on a narrow screen; at 1.2 it is at 285, half
        // the scaled height is 234, and the edge is at 51 instead of 50.
        titleImage->SetPosition(stripW / 2, titleImage->GetHeight() / 2 + 200 * uiScaling - 150);
    } else {
        titleImage->SetPosition(stripW / 2, titleImage->GetHeight() / 2 + 50);
    }

    mainPage->SetSize(W, H);
    mainPage->SetPivot(0.5f, 0.5f);
    mainPage->SetPosition(stripW / 2, H / 2);

    accordion->SetSize(1000, 1100);
    accordion->SetPivot(0.5f, 0.5f);
    accordion->SetPosition(1350, H / 2 - accordion->GetHeight() / 2 + 600);
    if (wideScreen)
        accordion->SetPosition(accordion->GetX(), accordion->GetY() + 100);
    accordion->AssembleItems(false);

    versionLabel->SetPivot(0.5f, 0.5f);
    versionLabel->SetSize(400, 30);
    versionLabel->SetPosition(stripW / 2, H - 30);

    profilesButton->SetSize(374, 201);
    // Pushes both logos clear of a screen cutout. The icon's 411 is 40 past the account logo's
    // end, 150 + 221 = 371, at scale 1.
    const float G = cutouts ? 100.0f : 0.0f;
    if (socialServiceIcon) {
        socialServiceIcon->SetSize(128, 128);
        socialServiceIcon->SetPosition(G + 411, 5);
    }
    accountLogo->SetSize(221, 125);
    accountLogo->SetPosition(G + 150, 5);

    profileHolder->SetSize(1100, 900);
    profileHolder->SetPivot(0.5f, 0.5f);
    profileHolder->SetPosition(stripW / 6 + 50, (H + avatar->GetHeight() / 2) / 2 - 50);
    if (wideScreen) {
        // The avatar stands on the holder at scale 1.
        const float K = profileHolder->GetTop() - 30 - avatar->GetHeight();
        // K is the room left over an avatar standing 30 above the holder; below zero, the avatar
        // would stick out of the screen. The scale then fits the span from the avatar's top to 100
        // below the holder into H. With H = 1200, an avatar 400 high and the holder at scale 1,
        // the holder runs from 200 to 1100, K is -230, and the scale is 1200 / 1430, about 0.84.
        if (K < 0) {
            const float bottom = profileHolder->GetBottom();
            if (!Brask::Utils::IsUltraWideScreen())
                profileHolder->SetPosition(profileHolder->GetX(), profileHolder->GetY() + 40);
            const float scale = H / (bottom - K + 100);
            profileHolder->SetScaleXY(scale, scale);
        }
    }
    // Needs the holder's size from above, since widths and rows inside are shares of it.
    SetProfileComponents();

    for (Button* arrow : {profileBackButton.get(), toProfileButton.get(), toExtrasButton.get(),
                          extrasBackButton.get()})
        arrow->SetSize(350, 194);
    const float arrowY = H - profileBackButton->GetHeight() * profileBackButton->GetScaleY();
    // Each pair of arrows meets at a border between two pages. For W = 2048 and scale 1 they start
    // at 1698 and 2048, then at 3746 and 4096.
    profileBackButton->SetPosition(W - profileBackButton->GetScaledWidth(), arrowY);
    toProfileButton->SetPosition(W, arrowY);
    toExtrasButton->SetPosition(2 * W - toExtrasButton->GetScaledWidth(), arrowY);
    extrasBackButton->SetPosition(2 * W, arrowY);
    profileBackButton->SetMenuVisual(true);
    toProfileButton->SetMenuVisual(false);
    toExtrasButton->SetMenuVisual(true);
    extrasBackButton->SetMenuVisual(false);
    PlaceAvatarOnMainPage();

    discordIcon->SetSize(125, 125);
    discordIcon->SetPosition(notched ? stripW - 670 : stripW - 750, 13);
    facebookIcon->SetSize(125, 125);
    // Only y is set for the icons after the first; PlaceInRow supplies their x.
    facebookIcon->SetY(13);
    twitterIcon->SetSize(132, 132);
    twitterIcon->SetY(10);
    makerIcon->SetSize(236, 125);
    makerIcon->SetY(13);
    PlaceInRow(*discordIcon, {facebookIcon.get(), twitterIcon.get(), makerIcon.get()});

    extrasWindow->SetPosition(notched ? 2.5f * W : 2.5f * W - 180, H / 2);

    moreGamesBox->SetSize(752, 467);
    moreGamesBox->SetPosition(stripW - moreGamesBox->GetScaledWidth(), H - moreGamesBox->GetScaledHeight());
    moreGamesImage->SetSize(490, 389);
    moreGamesImage->SetTouchExtension(0, 0, 200, 1000);
    // The picture rises out of the box: y is 100 - 389 = -289, so only its last 100 units reach
    // below the box's upper edge.
    moreGamesImage->SetPosition(moreGamesImage->GetWidth() - 240, 100 - moreGamesImage->GetHeight());
    moreGamesButton->SetSize(350, 194);
    moreGamesButton->SetPosition(moreGamesBox->GetWidth() - 350, moreGamesBox->GetHeight() - 194);
    moreGamesButton->SetMenuVisual(true);

    const float rootW = GetRootArea()->GetWidth();
    settingsButton->SetPosition(rootW - settingsButton->GetScaledWidth(), 0);
    if (cutouts) {
        settingsButton->SetScaleXY(0.8f, 0.8f);
        settingsButton->SetPosition(settingsButton->GetX() - 100, makerIcon->GetY());
    }
    // Comes after the cutout case, so that the backing takes the button's final scale.
    if (settingsBacking) {
        settingsBacking->SetScaleXY(settingsButton->GetScaleX(), settingsButton->GetScaleX());
        settingsBacking->SetPosition(rootW - settingsButton->GetScaledWidth() / 2, 0);
    }
    settingsCircle->SetPosition(0, settingsButton->GetHeight());

    PlaceInRow(*discordIcon, {facebookIcon.get(), twitterIcon.get(), makerIcon.get()});

    const float sx = profilesButton->GetScaleX();
    profilesButton->SetPosition(15 * sx + (cutouts ? 90 : 0),
                                H - profilesButton->GetHeight() * profilesButton->GetScaleY() - 15 * sx);
}

void MenuScene1::PlaceAvatarOnMainPage() {
    const float H = Whole(GetRootArea()->GetHeight());
    const float w = avatar->GetWidth(), h = avatar->GetHeight();
    // The picture's frame and the name plate hold the badges; the badges
    // themselves fly to the profile page and back.
    const float top = std::min(avatar->GetFrame()->GetTop(), avatar->GetNamePlate()->GetTop());
    const float bottom = std::max(avatar->GetFrame()->GetBottom(), avatar->GetNamePlate()->GetBottom());
    // The room between the title and the page arrows, in the main page's units.
    constexpr float kClearance = 20;
    const float pageScale = mainPage->GetScaleY();
    // Turns strip coordinates into the main page's own. With the title ending at 380, the page's
    // top at 100 and a page scale of 0.5, the room starts at (380 + 20 - 100) / 0.5 = 600.
    const float roomTop = (titleImage->GetBottom() + kClearance - mainPage->GetTop()) / pageScale;
    const float roomBottom =
        (std::min(toProfileButton->GetTop(), toExtrasButton->GetTop()) - kClearance - mainPage->GetTop()) / pageScale;
    constexpr float kSmallest = 0.4f;
    // A room of 400 for a group 500 high gives 0.8. The avatar is never enlarged, and below 0.4 it
    // stops shrinking, so in a very low room the group can be taller than the room.
    const float scale = std::clamp((roomBottom - roomTop) / (bottom - top), kSmallest, 1.0f);
    // Middle of the page (a little lower on a wide one), moved only as far as the room asks.
    const float y = H / 2 + (wideScreen ? 50 : 0);
    // The avatar scales about its middle, hence the h / 2. Take h = 400, top = -40, bottom = 460,
    // a room from 500 to 900 and y = 768: the scale is 0.8, the wished top 576 is pulled up to
    // 500, and the avatar's y becomes 500 + 192 = 692. The outer max lets the title win: a group
    // too tall for the room runs over the arrows instead.
    const float groupTop = std::max(roomTop, std::min(y + (top - h / 2) * scale, roomBottom - (bottom - top) * scale));
    // Puts the avatar's right edge against the accordion's left one.
    avatarHome = CIwFVec2(accordion->GetLeft() - w * scale / 2, groupTop - (top - h / 2) * scale);
    avatarHomeScale = scale;
    // The home place and scale are stored even while the avatar has another parent, so they match
    // the current layout when it returns; only an avatar on the main page is moved at once.
    if (avatar->GetParent() != mainPage.get())
        return;
    avatar->SetScaleXY(scale, scale);
    avatar->SetPosition(avatarHome.x, avatarHome.y);
}

void MenuScene1::SetProfileComponents() {
    const float HW = profileHolder->GetWidth();
    const float holderH = profileHolder->GetHeight();
    accountPanel->SetPivot(0, 0);
    accountPanel->SetPosition(0.15f * HW, 310);
    accountPanel->SetSize(0.7f * HW, 350);
    const float PW = accountPanel->GetWidth();

    onlineAccountLabel->SetPosition(PW / 2, 10);
    onlineAccountLabel->SetSize(PW, 40);
    loginLabel->SetPosition(PW / 2, 70);
    loginLabel->SetSize(PW, 85);
    const float loginBottom = loginLabel->GetBottom();
    rankLabel->SetPosition(0, loginBottom - 40);
    rankLabel->SetSize(100, 40);
    // Unlike the rank label, this one is placed in the holder's coordinates, so the panel's left
    // and top are added. Both labels start 40 above the login label's lower edge.
    statusLabel->SetPosition(accountPanel->GetLeft() + PW - 150, accountPanel->GetTop() + loginBottom - 40);
    statusLabel->SetSize(150, 40);

    for (QOR::UITextButton* button : {manageAccountButton.get(), logoutButton.get(), linkButton.get()}) {
        button->SetPivot(0.5f, 0.5f);
        button->SetSize(0.5f * PW, 100);
    }
    // With a panel 770 wide the two buttons are 385 wide around 169 and 601, which leaves about 46
    // between them and lets each overhang the panel by about 23.
    manageAccountButton->SetPosition(0.22f * PW, loginBottom + 70);
    logoutButton->SetPosition(0.78f * PW, loginBottom + 70);
    linkButton->SetPosition(0.5f * PW, manageAccountButton->GetBottom() + 70);
    tapToLoginButton->SetPosition(0.15f * HW, 310);
    tapToLoginButton->SetSize(0.5f * HW, 100);
    loginWarningMark->SetSize(kLoginMarkWidth, 100);
    loginWarningMark->SetPosition(tapToLoginButton->GetWidth() - kLoginMarkWidth / 2, tapToLoginButton->GetHeight() / 2);
    // The caption ends short of the mark at the button's right end: with
    // the button's own margin it ran into the red mark.
    tapToLoginButton->SetPadding(12, kLoginMarkWidth + 30, 20, 30);

    const float achH = achievementsButton->GetHeight();
    for (ButtonRound* button : {achievementsButton.get(), statisticsButton.get(), leaderboardButton.get()})
        button->SetPivot(0.5f, 0.5f);
    // These heights are counted from the holder's lower edge. ResizeProfileHolder repeats the
    // factors 1.1, 2.2 and 0.1, so a change here has to be made there too.
    achievementsButton->SetPosition(HW / 2, holderH - 1.1f * achH);
    statisticsButton->SetPosition(0.7f * HW, holderH - 2.2f * achH);
    leaderboardButton->SetPosition(0.3f * HW, statisticsButton->GetY());
    profileBand->SetPivot(0.5f, 0.5f);
    profileBand->SetSize(HW - 110, achH);
    profileBand->SetPosition(HW / 2, statisticsButton->GetY() - 0.1f * achH);
}

void MenuScene1::ResizeProfileHolder() {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::Profile> profile = game ? game->GetActiveProfile() : nullptr;
    // The lowest thing in use decides the height. Without an online account that is the login
    // button; with one, it is a button inside the panel, whose top is added to get holder
    // coordinates. A linked profile needs no room for the link button.
    float end = tapToLoginButton->GetBottom();
    if (profile && game->GetActiveProfileOnlineAccount()) {
        const bool linked = profile->linked;
        end = accountPanel->GetTop() + (linked ? manageAccountButton->GetBottom() : linkButton->GetBottom());
    }
    const float achH = achievementsButton->GetHeight();
    // For end = 410 and buttons 150 high this gives 410 + 345 + 120 = 875; with buttons 90 high
    // the sum is 737 and the minimum of 761 applies.
    const float height = std::max(kMinimumHolderHeight, end + 2.3f * achH + 120);
    if (height != profileHolder->GetHeight())
        profileHolder->SetSize(profileHolder->GetWidth(), height);
    statisticsButton->SetY(height - 2.2f * achH);
    leaderboardButton->SetY(height - 2.2f * achH);
    achievementsButton->SetY(height - 1.1f * achH);
    profileBand->SetY(statisticsButton->GetY() - 0.1f * achH);
}

void MenuScene1::MoveAvatarRankToProfile(float duration, Brask::AnimEaseType easeIn, Brask::AnimEaseType easeOut) {
    Brask::Ptr<QOR::Area> rank = avatar->GetRankLabel();
    // An empty rank has no width to divide by below, so it stays where it is.
    if (!rank || rank->GetWidth() <= 0)
        return;
    // The rank is scaled to the label's width: 80 wide under a label of 100 gives 1.25. The target
    // is found in the avatar's coordinates before the animation begins, and the end values are set
    // between BeginAnimation and AddAnimationKeyframe.
    const float r = rankLabel->GetWidth() / rank->GetWidth();
    CIwFVec2 target = avatar->GetModelPos2(rankLabel->GetWorldPosOfCenter2());
    target.x += rankLabel->GetWidth() / 2;
    target.y -= r * rank->GetHeight() / 2;
    rank->BeginAnimation();
    rank->SetScaleXY(r, r);
    rank->SetPosition(target.x, target.y);
    rank->AddAnimationKeyframe(duration, easeIn, easeOut);
}

void MenuScene1::MoveAvatarStatusToProfile(float duration, Brask::AnimEaseType easeIn, Brask::AnimEaseType easeOut) {
    Brask::Ptr<QOR::Area> badge = avatar->GetOnlineStateArea();
    if (!badge)
        return;
    CIwFVec2 target = avatar->GetModelPos2(statusLabel->GetWorldPosOfCenter2());
    // From the label's middle to a place near its right end: a label 150 wide and a badge 40 wide
    // give 75 - 20 = 55.
    target.x += statusLabel->GetWidth() / 2 - badge->GetWidth() / 2;
    target.y -= badge->GetHeight();
    badge->BeginAnimation();
    badge->SetScaleXY(1, 1);
    badge->SetPosition(target.x, target.y);
    badge->AddAnimationKeyframe(duration, easeIn, easeOut);
}

// Undoes both flights with one duration. Each part may be missing and is checked on its own. Both
// animations are begun before ResetRankAndStatePos and get their keyframes after it, because that
// single call serves the two. Only the rank needs its scale put back, as the flight to the profile
// leaves the badge at 1.
void MenuScene1::ResetAvatarIcons(float duration, Brask::AnimEaseType easeIn, Brask::AnimEaseType easeOut) {
    Brask::Ptr<QOR::Area> rank = avatar->GetRankLabel();
    Brask::Ptr<QOR::Area> badge = avatar->GetOnlineStateArea();
    if (rank)
        rank->BeginAnimation();
    if (badge)
        badge->BeginAnimation();
    if (rank)
        rank->SetScaleXY(1, 1);
    avatar->ResetRankAndStatePos();
    if (rank)
        rank->AddAnimationKeyframe(duration, easeIn, easeOut);
    if (badge)
        badge->AddAnimationKeyframe(duration, easeIn, easeOut);
}

} // namespace VURN
