/*
 * Shows a player as a stack of child pictures: frame, portrait, name plate, rank, online state and
 * game badges. The constructor makes the fixed pieces; SetSmall and SetBig then move and resize
 * them, and the setters for colour, portrait and state change their textures. A game player, a
 * local profile or an online account is filled in through these same setters. The name plate's
 * place depends on the avatar's size and on whether the strength badge shows, so methods that
 * touch either end in SetNamePosition. Reminders, tokens and the strength bonus are created when
 * first needed.
 */
#include "VURNAvatar.h"

#include "BraskOnlineAccount.h"
#include "BraskResourceGroupScope.h"
#include "BraskTextureAtlasHelper.h"
#include "QORProfiles.h"
#include "VURNAreaDecorator.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNLabel.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"

#include <algorithm>
#include <cstdio>

namespace VURN {

namespace {

using BgType = QOR::Area::BgType;

// Also stands for "no picture chosen": IsOwnPicture refuses it, so that a fallback can take its
// place.
constexpr const char* kVoidPicture = "avatars/void_avatar.png";
// Markup for the name label. UpdateShownName puts it before the escaped name, so it must not go
// through the escaping itself.
constexpr const char* kAIMark = "<img src='avatars/replaced_by_ai.png' h='55' valign='b' /> ";
constexpr float kTokenSize = 70;

// Avatars show on every screen: what they load is filed under the permanent
// group, so a scene's release never drops their pictures.
class AvatarPermanentGroup : public Brask::ResourceGroupScope {
public:
    AvatarPermanentGroup() : ResourceGroupScope(Brask::RG_PERMANENT) {}
};

void Dress(QOR::Area& area, const char* image) {
    // A named local, so that it lives until the function returns and covers the load below.
    const AvatarPermanentGroup permanent;
    area.SetTexture(image);
}

Brask::String ColourName(Brask::Color colour) { return Brask::Utils::GetColorAsString(colour); }

// Upper-case letters, digits and underscores only, so that an identifier
// never leaves the picture folder it is put in.
bool IsPlainIdentifier(const Brask::String& id) {
    // GetAvatarFileForLeader relies on this: a card that was not found gives an empty identifier,
    // which must fail here.
    if (id.isEmpty())
        return false;
    for (int i = 0; i < id.getLength(); ++i) {
        const char c = id[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    return true;
}

// Null without a game; callers test for that and fall back to a text of their own.
Brask::Ptr<QOR::StringManager> CommonTexts() {
    Game* game = GetVURNGame();
    return game ? game->GetCommonTexts() : nullptr;
}

} // namespace

// Accepts a path under "avatars/" that the atlas helper allows. Player and profile pictures are
// tested here before they are shown.
bool Avatar::IsOwnPicture(const Brask::String& path) {
    return path.StartsWith("avatars/") && path != kVoidPicture && Brask::TextureAtlasHelper::IsAllowedPath(path.c_str());
}

Avatar::Avatar() {
    const AvatarPermanentGroup permanent;
    labelHandling = false;
    SetSize(kSmallWidth, kSmallHeight);
    avatarColor = Brask::COLOR_GREEN;
    const float w = kSmallWidth, h = kSmallHeight;

    frame = MakeImage("avatars/frame_green.png", false);
    Place(*frame, 64, 7, 157, 158);
    Add(frame, 64, 7);

    // `picture` does not exist yet, so this call goes no further than the base class; the portrait
    // made next stays hidden until a later SetAvatarFile.
    SetAvatarFile(kVoidPicture);
    picture = new QOR::Area(QOR::Area::BgImage);
    picture->SetPivot(0.5f, 0.5f);
    picture->SetVisible(false);
    Add(picture, 0, 0);

    frameBottom = MakeImage("avatars/frame_green_bottom.png", false);
    frameBottom->SetVisible(false);
    // Added after the portrait, so that the lower part of the frame follows it in the child order.
    Add(frameBottom, 64, 7);

    namePlate = MakeImage("avatars/name_green.png", true);
    Add(namePlate, 0, 0);
    // Not added to a parent here: SetSmall, called at the end, puts it on the name plate.
    nameLabel = new Label("", 0, 0, Label::STYLE_AVATAR_NAME, 216, 56);
    nameLabel->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);

    statusBadge = MakeImage("avatars/status_none.png", false);
    statusBadge->SetVisible(false);
    Add(statusBadge, 0, 0);

    rankBadge = MakeImage("avatars/rank.png", true);
    rankBadge->SetVisible(false);
    Add(rankBadge, 0, 0);
    rankLabel = new QOR::BMLabel("#benguiat", "1", false);
    rankLabel->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    rankLabel->SetFontSize2Scale(60);
    rankLabel->SetPivot(0.5f, 0.5f);
    rankLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
    rankLabel->SetHAlign(Brask::TextStyle::H_CENTER);
    rankLabel->SetColor(0, 0, 0, 255);
    rankLabel->SetVisible(false);
    // A child of the badge, so its position counts from the badge and it moves along with it.
    rankBadge->Add(rankLabel, 0, 0);

    sandClock = MakeImage("avatars/sand_clock.png", true);
    Place(*sandClock, w * 0.8f, h * 0.18f, h * 0.3f, h * 0.376f);
    sandClock->SetVisible(false);
    Add(sandClock, w * 0.8f, h * 0.18f);

    strengthBadge = MakeImage("avatars/strength_green.png", true);
    strengthBadge->SetSize(h * 0.3f, h * 0.3f);
    strengthBadge->SetVisible(false);
    Add(strengthBadge, h * 0.3f, h * 0.55f);

    // The fixed reference point of the two tokens: the strength badge's
    // rectangle of this moment.
    tokenAnchor = new QOR::Area(QOR::Area::BgNone);
    tokenAnchor->SetSize(h * 0.3f, h * 0.3f);
    tokenAnchor->SetDrawLayer(7);
    tokenAnchor->SetAnimLayer(7);
    // The badge is placed by its centre and this area by its corner, hence half the size is taken
    // off. SetSmall and SetBig move the badge but leave this area where it is.
    Add(tokenAnchor, h * 0.3f - h * 0.15f, h * 0.55f - h * 0.15f);

    colonizationBadge = MakeImage("avatars/colonization_bonus.png", true);
    colonizationBadge->SetSize(h * 0.3f, h * 0.3f);
    colonizationBadge->SetVisible(false);
    Add(colonizationBadge, h * 0.3f, h * 0.2f);

    // Comes last because it dereferences nearly all the pieces made above.
    Avatar::SetSmall();
}

Avatar::~Avatar() = default;

bool Avatar::Is(const char* className) const { return QOR::Avatar::Is(className); }

// `centred` decides what later positions mean: the picture's centre if true, its corner if not.
Brask::Ptr<QOR::Area> Avatar::MakeImage(const char* image, bool centred) {
    const AvatarPermanentGroup permanent;
    Brask::Ptr<QOR::Area> area(new QOR::Area(image, QOR::Area::BgImage));
    if (centred)
        area->SetPivot(0.5f, 0.5f);
    return area;
}

void Avatar::Place(QOR::Area& area, float x, float y, float width, float height) {
    area.SetSize(width, height);
    area.SetPosition(x, y);
}

// ---- layout ----------------------------------------------------------------

void Avatar::SetSmall() {
    // Set before the rest, since the height read below and the plate's place in SetNamePosition
    // come from it.
    SetSize(kSmallWidth, kSmallHeight);
    big = false;
    const float h = GetHeight();
    Place(*frame, 64, 7, 157, 158);
    Place(*namePlate, 140, h - 33, 256, 66);
    // The label is taken off and added again at its new offset, so that changing the size does not
    // leave it on the plate twice.
    namePlate->RemoveAllChildren();
    Place(*nameLabel, 20, 0, namePlate->GetWidth() - 40, namePlate->GetHeight() - 10);
    nameLabel->SetFontSize2Scale(30);
    namePlate->Add(nameLabel, 20, 0);
    Place(*picture, 140, 105, 171, 171);
    picture->clipEnabled = true;
    picture->clipFollowsSize = false;
    // The portrait is 171 high but shown down to 131.5, so its lowest 39.5 units are cut off.
    picture->clipRect = Brask::RectT<float>{0, 0, 171, 131.5f};
    Place(*frameBottom, 64, 7, 157, 158);
    Place(*statusBadge, 180, 129, 32, 32);
    Place(*rankBadge, 60, 120, 70, 55);
    Place(*rankLabel, rankBadge->GetWidth() * 0.5f, rankBadge->GetHeight() * 0.5f + 4, rankBadge->GetWidth() - 20,
          rankBadge->GetHeight() - 20);
    rankLabel->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    rankLabel->SetFontSize2Scale(24);
    Place(*strengthBadge, h * 0.25f, h * 0.55f, h * 0.35f, h * 0.35f);
    Place(*colonizationBadge, h * 0.25f, h * 0.2f, h * 0.3f, h * 0.3f);
    SetNamePosition();
}

// `s` scales the whole layout; at 1 the numbers below are the plain units. Clipping was already
// switched on by SetSmall in the constructor, so here the rectangle alone changes.
void Avatar::SetBig(float s) {
    SetSize(kBigWidth * s, kBigHeight * s);
    big = true;
    const float w = GetWidth(), h = GetHeight();
    Place(*frame, 20 * s, 36 * s, 600 * s, 455 * s);
    // The same colour is applied again because `big` is now true, which makes the frame and its
    // bottom load their "frame_this_" pictures.
    SetAvatarColor(GetAvatarColor());
    // At factor 1 the plate is 165 high with its centre 87.45 above the lower edge, which leaves a
    // gap of 4.95 below it.
    Place(*namePlate, w * 0.5f, h - 0.53f * 165 * s, w, 165 * s);
    namePlate->RemoveAllChildren();
    Place(*nameLabel, 50 * s, 8 * s, w - 100 * s, 165 * s - 35 * s);
    // The font size is cut to a whole number: a factor of 0.33 gives 23.
    nameLabel->SetFontSize2Scale(int(70 * s));
    namePlate->Add(nameLabel, 50 * s, 8 * s);
    Place(*picture, w * 0.5f, 250 * s, 555 * s, 555 * s);
    picture->clipRect = Brask::RectT<float>{0, 0, 555 * s, 479 * s};
    Place(*frameBottom, 20 * s, 263.5f * s, 600 * s, 227.5f * s);
    Place(*statusBadge, 430 * s, 365 * s, 94 * s, 94 * s);
    SetOnlineStatusColor();
    Place(*rankBadge, 120 * s, 390 * s, 192 * s, 151 * s);
    Place(*rankLabel, rankBadge->GetWidth() * 0.5f, rankBadge->GetHeight() * 0.5f + 10 * s,
          rankBadge->GetWidth() - 20 * s, rankBadge->GetHeight() - 20 * s);
    rankLabel->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    rankLabel->SetFontSize2Scale(int(60 * s));
    Place(*strengthBadge, h / 6, h * 0.55f, h * 0.35f, h * 0.35f);
    Place(*colonizationBadge, h / 6, h * 0.2f, h * 0.3f, h * 0.3f);
    SetNamePosition();
}

// The frame stands for the avatar here, not the whole component, which also holds the plate and
// the badges.
CIwFVec2 Avatar::GetAvatarRelativePos() const { return CIwFVec2(frame->GetX(), frame->GetY()); }
CIwFVec2 Avatar::GetAvatarRelativeSize() const { return CIwFVec2(frame->GetWidth(), frame->GetHeight()); }

// The places SetBig uses at factor 1, applied whatever the present size or factor is.
void Avatar::ResetRankAndStatePos() {
    Place(*statusBadge, 430, 365, 94, 94);
    Place(*rankBadge, 120, 390, 192, 151);
}

// Mirrors the portrait about its centred pivot; a second call turns it back.
void Avatar::FlipImage() { picture->SetScaleXY(-picture->GetScaleX(), picture->GetScaleY()); }

void Avatar::SetNamePosition() {
    if (!namePlate)
        return;
    const float w = GetWidth();
    float x = w * 0.5f;
    // In the small layout the plate sits a twentieth of the width right of the middle, or 5 units
    // left of it while the strength badge shows.
    if (!big)
        x = strengthBadge->IsVisible() ? w * 0.5f - 5 : w * 0.5f + w / 20;
    // The limit is on the plate's right edge, x on its centre: a plate 256 wide at scale 1 with a
    // limit of 300 is centred at 172 at most.
    if (namePlateBounded)
        x = std::min(x, namePlateRight - namePlate->GetWidth() * namePlate->GetScaleX() * 0.5f);
    namePlate->SetPosition(x, namePlate->GetY());
}

// The limit is stored, so later layout, badge and name changes respect it too.
void Avatar::KeepNamePlateLeftOf(float right) {
    namePlateBounded = true;
    namePlateRight = right;
    SetNamePosition();
}

// ---- colour ----------------------------------------------------------------

void Avatar::SetAvatarColor(Brask::Color colour) {
    QOR::Avatar::SetAvatarColor(colour);
    // Without a colour the neutral look is used, and the strength badge keeps the colour it had.
    if (colour == Brask::COLOR_NONE) {
        SetBgColor("optional");
        SetAvatarFrameBottom("optional");
        SetNameLabelColor("optional");
        return;
    }
    const Brask::String name = ColourName(colour);
    SetBgColor(name);
    SetNameLabelColor(name);
    SetAvatarFrameBottom(name);
    SetStrengthColor(name);
}

void Avatar::SetBgColor(const Brask::String& name) {
    // This look has one picture for both sizes, so `big` does not matter here.
    if (name == "optional")
        Dress(*frame, "avatars/frame_optional.png");
    else
        Dress(*frame, ((big ? "avatars/frame_this_" : "avatars/frame_") + name + ".png").c_str());
}

void Avatar::SetAvatarFrameBottom(const Brask::String& name) {
    // An empty name means no lower frame part at all, as for a closed slot.
    if (name.isEmpty()) {
        frameBottom->SetVisible(false);
        return;
    }
    const bool bigImage = big && name != "optional";
    Dress(*frameBottom, ((bigImage ? "avatars/frame_this_" : "avatars/frame_") + name + "_bottom.png").c_str());
    frameBottom->SetVisible(true);
}

void Avatar::SetNameLabelColor(const Brask::String& name) {
    if (namePlate)
        Dress(*namePlate, ("avatars/name_" + name + ".png").c_str());
}

void Avatar::SetStrengthColor(const Brask::String& name) {
    Dress(*strengthBadge, ("avatars/strength_" + name + ".png").c_str());
}

// Dresses the pieces without changing the stored avatar colour. SetBig dresses from that stored
// colour again, so the slot look has to be set after it.
void Avatar::SetColorBySlotStatus(int32_t status) {
    if (status == SLOT_CLOSED) {
        Dress(*frame, "avatars/none.png");
        SetAvatarFrameBottom("");
        SetNameLabelColor("red");
        return;
    }
    const char* look = "";
    switch (status) {
    case SLOT_REQUIRED:
    // Both statuses share one look. In the small size it loads "avatars/frame_required.png", its
    // "_bottom" partner and "avatars/name_required.png".
    case SLOT_AI: look = "required"; break;
    case SLOT_RESERVED: look = "reserved"; break;
    case SLOT_OPTIONAL: look = "optional"; break;
    default: break;
    }
    // A status outside 0 to 4 has the empty look name.
    SetBgColor(look);
    SetNameLabelColor(look);
    SetAvatarFrameBottom(look);
}

// ---- picture ---------------------------------------------------------------

void Avatar::SetAvatarFile(const Brask::String& path) {
    // The base class gets the path even while there is no portrait to show it, as happens in the
    // constructor.
    QOR::Avatar::SetAvatarFile(path);
    if (!picture)
        return;
    const AvatarPermanentGroup permanent;
    picture->SetTexture(path.c_str());
    // Brings back a portrait that ClearAvatarImage or ClearAvatar has hidden.
    picture->SetVisible(true);
}

void Avatar::SetDefaultAvatarImg() { SetAvatarFile(kVoidPicture); }

void Avatar::SetByRankAndGender(Brask::Gender gender) {
    // One picture for every five ranks, up to eleven: ranks 0 to 4 give 1, rank 12 gives 3, and 50
    // or more gives 11. `rank` must therefore be set before this method is called.
    const int n = std::min(rank / 5, 10) + 1;
    if (gender == Brask::GENDER_UNKNOWN)
        SetAvatarFile(kVoidPicture);
    else if (gender == Brask::GENDER_FEMALE)
        SetAvatarFile(Brask::String::Format("avatars/user/female%d.png", n));
    else if (gender == Brask::GENDER_MALE)
        SetAvatarFile(Brask::String::Format("avatars/user/male%d.png", n));
    UpdateRankLabel();
    SetNamePosition();
}

void Avatar::SetAIAvatar(int number, Brask::Gender gender) {
    // Number 3 gives "avatars/ai/aif3.png" for female and "avatars/ai/ai3.png" for any other
    // gender, unknown included.
    SetAvatarFile(Brask::String::Format("avatars/ai/ai%s%d.png", gender == Brask::GENDER_FEMALE ? "f" : "", number));
}

Brask::String Avatar::GetAvatarFileForLeader(const Brask::String& leaderId) {
    DataLoader* loader = DataLoader::GetInstance();
    // "NONE" is made of allowed letters and would pass the identifier test, so it needs a test of
    // its own.
    Civil* card = loader && leaderId != "NONE" && IsPlainIdentifier(leaderId) ? loader->TouchCertainCivil(leaderId)
                                                                              : nullptr;
    const Brask::String base = card ? card->GetOriginalIdentifier() : Brask::String();
    // The card's own identifier goes into the path, so it is tested as well; a missing card leaves
    // it empty and ends here with the void picture.
    if (!IsPlainIdentifier(base))
        return kVoidPicture;
    return "avatars/common/" + base + ".png";
}

// Hides the portrait but does not forget its path.
void Avatar::ClearAvatarImage() { picture->SetVisible(false); }

// ---- name ------------------------------------------------------------------

void Avatar::SetLoginName(const Brask::String& name) {
    // Kept unescaped; escaping happens when the text is built, so switching the computer mark does
    // not escape the name twice.
    loginName = name;
    UpdateShownName();
}

void Avatar::ShowAsAI(bool on) {
    shownAsAI = on;
    UpdateShownName();
}

void Avatar::UpdateShownName() {
    Brask::String text(shownAsAI ? kAIMark : "");
    // The label reads markup, as the mark's picture shows, so a name such as "<b>" must be escaped
    // to appear as typed.
    text.Append(Brask::String::escapeHTML(loginName.c_str()));
    nameLabel->SetText(text.c_str());
}

void Avatar::SetVisibleName(bool on) {
    if (namePlate)
        namePlate->SetVisible(on);
    nameLabel->SetVisible(on);
}

// ---- rank and online state --------------------------------------------------

void Avatar::SetRankValue(int value) {
    rank = value;
    UpdateRankLabel();
}

void Avatar::UpdateRankLabel() { rankLabel->SetText(Brask::String::Format("%d", rank).c_str()); }

void Avatar::SetVisibleRank(bool on) {
    if (rankBadge)
        rankBadge->SetVisible(on);
    rankLabel->SetVisible(on);
}

void Avatar::SetOnlineState(OnlineState state) {
    // The base class stores the state first, because the badge is then dressed from
    // GetOnlineState.
    QOR::Avatar::SetOnlineState(state);
    SetOnlineStatusColor();
}

const char* Avatar::GetOnlineStatusTexture(OnlineState state) {
    switch (state) {
    case IN_THIS_SESSION: return "avatars/status_green.png";
    case IN_LOBBY:
    case ELSEWHERE: return "avatars/status_orange.png";
    case OFFLINE: return "avatars/status_red.png";
    default: return "avatars/status_none.png";
    }
}

const char* Avatar::GetOnlineStatusTexture(Brask::BraskOnlineState::OnlineState state, bool thisGame) {
    if (state == Brask::BraskOnlineState::IN_SESSION && thisGame)
        return "avatars/status_green.png";
    // Relies on the order of the enum: a state that comes before OFFLINE counts as online
    // somewhere else.
    if (state < Brask::BraskOnlineState::OFFLINE)
        return "avatars/status_orange.png";
    return "avatars/status_red.png";
}

void Avatar::SetOnlineStatusColor() {
    // Offline mode wins over the stored state, whatever that is.
    if (statusBadge)
        Dress(*statusBadge, offlineMode ? "avatars/status_offline_mode.png" : GetOnlineStatusTexture(GetOnlineState()));
}

void Avatar::SetOfflineMode(bool on) {
    // Set before the state, since SetOnlineState redraws the badge and reads this flag. Switching
    // the mode off leaves the state OFFLINE, so the badge turns red until another state is set.
    offlineMode = on;
    SetOnlineState(OFFLINE);
}

void Avatar::SetVisibleOnlineStatus(bool on) {
    if (statusBadge)
        statusBadge->SetVisible(on);
}

// Empties what belongs to the person; the colour, the size and the game badges stay as they are.
void Avatar::ClearAvatar() {
    picture->SetVisible(false);
    SetOnlineState(OFFLINE);
    SetLoginName("");
    SetRankValue(0);
    SetVisibleRank(false);
    SetNamePosition();
}

// ---- filling ---------------------------------------------------------------

void Avatar::SetFromPlayer(Player* player, bool respectSkip) {
    // While the session skips interface updates, a caller that respects this leaves the avatar
    // entirely unchanged, name position included.
    if (respectSkip) {
        Game* game = GetVURNGame();
        Brask::Ptr<GameSession> session = game ? game->GetVURNGameSession() : nullptr;
        if (session && session->ShouldSkipIfaceUpdates())
            return;
    }
    // Without a player the old content stays and only the plate is placed again.
    if (player) {
        // Marked once the server has given the seat to the computer;
        // `replaced` is a user who handed the seat to another user.
        shownAsAI = player->toBeReplacedByAI;
        SetLoginName(player->GetName());
        // Stays "NONE" for a seat without a leader, and GetAvatarFileForLeader then answers with
        // the void picture.
        Brask::String leader("NONE");
        if (PlayerArea* area = player->GetPlayerArea())
            if (Brask::Ptr<CivilCard> card = area->GetLeader(); card && card->GetCivil())
                leader = card->GetCivil()->GetOriginalIdentifier();
        // Players know a seat by the picture chosen for it (a profile's, a
        // computer opponent's), so that picture stands for the seat wherever
        // it is drawn; the leader's only for a seat without one.
        const Brask::String& own = player->GetAvatar();
        SetAvatarFile(IsOwnPicture(own) ? own : GetAvatarFileForLeader(leader));
        SetAvatarColor(player->GetPlayerColor());
        // Without an image the badges keep their last numbers. The bonus comes after the strength
        // value but has its own badge, so neither overwrites the other.
        if (PlayerImage* image = player->GetPlayerImage()) {
            SetStrengthValue(image->strengthRating);
            // The leader's bonus, which the strength rating leaves out; the
            // seat's scenario bonus is already in the rating.
            SetStrengthBonusValue(image->kalvirandusValue);
            SetColonizationBonusValue(image->explorationBonus);
        }
    }
    SetNamePosition();
}

void Avatar::LoadFromProfile(Brask::Ptr<QOR::Profile> profile) {
    if (!profile) {
        SetAvatarFile(kVoidPicture);
        SetAvatarColor(Brask::COLOR_GREEN);
        Brask::Ptr<QOR::StringManager> texts = CommonTexts();
        // Written straight to the label, here and for a profile's name below: `loginName` is not
        // changed, and a later SetLoginName or ShowAsAI replaces this text.
        nameLabel->SetText(texts ? texts->GetText("green").c_str() : "");
        SetNamePosition();
        return;
    }
    SetAvatarColor(profile->favouriteColor);
    if (Brask::OnlineAccount* account = profile->onlineAccount.get()) {
        // Assigned directly because SetByRankAndGender below picks the portrait by it and
        // refreshes the rank label.
        rank = account->rank;
        // The engine's state taken as it stands, as the lobby's list does.
        QOR::Avatar::SetOnlineState(OnlineState(account->onlineState));
        SetVisibleRank(true);
    } else {
        // Rank 1 selects the first portrait of the gender; the badge is hidden, so the number is
        // not shown.
        rank = 1;
        SetVisibleRank(false);
    }
    nameLabel->SetText(Brask::String::escapeHTML(profile->name.c_str()).c_str());
    SetByRankAndGender(Brask::Gender(profile->gender));
    // The picture chosen for the profile, when it chose one: the set-up's
    // seat takes it from here into the game.
    if (IsOwnPicture(profile->avatar))
        SetAvatarFile(profile->avatar);
    // The state above went to the base class alone, which leaves the badge to be dressed here.
    SetOnlineStatusColor();
    SetNamePosition();
}

// "#AI3F" gives number 3 and female. One digit is read, so "#AI12" gives number 1 and male. For
// other logins the outputs are not touched.
bool Avatar::ParseAILogin(const Brask::String& login, int& number, Brask::Gender& gender) {
    if (!login.StartsWith("#AI"))
        return false;
    // A login shorter than five characters has no character 3 or 4: the
    // bounded reads give nothing there (number 0, male) instead of reading
    // past the end of the login.
    number = login.getSubString(3, 1).getAsInt();
    gender = login[4] == 'F' ? Brask::GENDER_FEMALE : Brask::GENDER_MALE;
    return true;
}

void Avatar::LoadFromOnlineAccount(Brask::OnlineAccount* account, const Brask::SessionId& sessionId) {
    if (!account)
        return;
    // The second argument says whether the account is in the very session passed in, not just in
    // some session.
    SetOnlineState(Brask::BraskOnlineState::OnlineState(account->onlineState), account->sessionId == sessionId.id);
    int number = 0;
    Brask::Gender gender = Brask::GENDER_MALE;
    if (ParseAILogin(account->login, number, gender)) {
        // Set before SetLoginName, which builds the shown text from both the flag and the name.
        shownAsAI = true;
        Brask::String key("online_");
        // Only the characters the login has: a short one must not be read
        // past its end.
        key.Append(account->login.getSubString(1, 4).toLower());
        // For "#AI3F" the key is "online_ai3f"; if the texts are not available, the key itself is
        // shown as the name.
        Brask::Ptr<QOR::StringManager> texts = CommonTexts();
        SetLoginName(texts ? texts->GetText(key) : key);
        SetAIAvatar(number, gender);
        SetVisibleRank(false);
    } else {
        // Must precede SetByRankAndGender, which reads it for the portrait and the label.
        rank = account->rank;
        SetLoginName(account->login);
        SetByRankAndGender(Brask::Gender(account->gender));
        SetVisibleRank(true);
    }
    SetNamePosition();
}

// ---- game badges -----------------------------------------------------------

void Avatar::SetBadgeNumber(QOR::Area& badge, int value) {
    // SetNumber adds digits without removing old ones, so without this a new value would be drawn
    // over the last one.
    badge.RemoveAllChildren();
    AreaDecorator::SetNumber(value, &badge, badge.GetWidth() * 0.5f, badge.GetHeight() * 0.5f, "Cards/img/big_", 0.5f,
                             false, false);
}

void Avatar::SetStrengthValue(int value) {
    SetBadgeNumber(*strengthBadge, value);
    SetNamePosition();
}

void Avatar::SetColonizationBonusValue(int value) {
    SetBadgeNumber(*colonizationBadge, value);
    // The value decides the visibility again on each call, overriding an earlier
    // SetVisibleColonizationBonus.
    colonizationBadge->SetVisible(value != 0);
    SetNamePosition();
}

void Avatar::SetStrengthBonusValue(int value) {
    if (strengthBonusBadge) {
        // The leader's bonus is 0 or the card's value, so a shown badge keeps
        // its number until 0 removes it.
        if (value == 0) {
            // Taken out of the children before the pointer is dropped; the null pointer then lets
            // a later value build a new badge.
            RemoveChild(strengthBonusBadge);
            strengthBonusBadge = nullptr;
        }
        return;
    }
    if (value == 0)
        return;
    // The value chooses the picture, so 4 loads "Cards/img/kalvirandus_plus4.png".
    strengthBonusBadge = MakeImage(Brask::String::Format("Cards/img/kalvirandus_plus%d.png", value).c_str(), false);
    const float h = strengthBadge->GetHeight() * 4 / 7;
    const Brask::Texture* texture = strengthBonusBadge->GetTexture();
    // Falls back to a square when there is no texture or its height is 0, which also avoids a
    // division by zero.
    const float ratio = texture && texture->getVirtualHeight() > 0
                            ? float(texture->getVirtualWidth()) / float(texture->getVirtualHeight())
                            : 1.0f;
    strengthBonusBadge->SetSize(ratio * h, h);
    strengthBonusBadge->SetVisible(strengthBadge->IsVisible());
    // Starts at three quarters of the strength badge's width with the lower edges level. A
    // strength badge 70 high gets a bonus picture 40 high.
    Add(strengthBonusBadge, strengthBadge->GetLeft() + strengthBadge->GetWidth() * 3 * 0.25f,
        strengthBadge->GetBottom() - h);
}

void Avatar::SetVisibleStrength(bool on) {
    strengthBadge->SetVisible(on);
    if (strengthBonusBadge)
        strengthBonusBadge->SetVisible(on);
    // The plate's place in the small layout depends on this badge being visible.
    SetNamePosition();
}

void Avatar::SetVisibleColonizationBonus(bool on) {
    colonizationBadge->SetVisible(on);
    SetNamePosition();
}

// ---- reminders and indicators ----------------------------------------------

void Avatar::SetThinking(bool on) { sandClock->SetVisible(on); }

void Avatar::SetPulsing(bool on) { SetVisualState(QOR::Component::Pulsing, !on); }

void Avatar::FlashRankArea() {
    rankBadge->BeginAnimation();
    // The scale is set before each keyframe, which takes it up: the badge grows to 1.3 and then
    // returns to 1. The order of these pairs matters.
    rankBadge->SetScaleXY(1.3f, 1.3f);
    rankBadge->AddAnimationKeyframe(0.4f, Brask::AnimEaseType(1), Brask::AnimEaseType(0));
    rankBadge->SetScaleXY(1, 1);
    rankBadge->AddAnimationKeyframe(0.4f, Brask::AnimEaseType(1), Brask::AnimEaseType(0));
}

void Avatar::SetDebugAiVal(bool high, float value) {
    // The values are stored even outside debug mode, where no label is made or updated.
    debugAiHigh = high;
    debugAiValue = value;
    Game* game = GetVURNGame();
    if (!game || !game->IsDebugMode())
        return;
    const Brask::String text = Brask::String::Format("%.2f", value);
    if (debugAiLabel) {
        debugAiLabel->SetText(text.c_str());
    } else {
        debugAiLabel = new QOR::BMLabel("#roboto", GetWidth() - 100, GetHeight() - 100, 70, 30, text.c_str(), false);
        Add(debugAiLabel, GetWidth() - 100, GetHeight() - 100);
        debugAiLabel->SetBgType(QOR::Area::BgColor);
        debugAiLabel->SetBgColor(0, 0, 0, 255);
        debugAiLabel->SetFontSize2Scale(25);
        debugAiLabel->SetTextAutoresizing(true);
    }
    if (high)
        debugAiLabel->SetColor(255, 0, 0, 255);
    else
        debugAiLabel->SetColor(255, 255, 255, 255);
}

// Empty until a value has been set in debug mode.
const char* Avatar::GetDebugAiText() const { return debugAiLabel ? debugAiLabel->GetText() : ""; }

void Avatar::SetRedCrossReminderVisible(bool on) {
    if (redCrossReminder) {
        redCrossReminder->SetVisible(on);
    } else if (on) {
        redCrossReminder = MakeImage("GameScene/redCrossReminder.png", true);
        redCrossReminder->SetSize(102, 76);
        Add(redCrossReminder, -50, GetHeight() * 0.5f);
    }
    // The reminder is centred 50 units left of the avatar, so the touch area is widened while it
    // shows and set back to 0 when it does not.
    SetTouchExtension(on ? kRedCrossReach : 0, 0, 0, 0);
}

bool Avatar::IsRedCrossReminderVisible() const { return redCrossReminder && redCrossReminder->IsVisible(); }

void Avatar::SetUsedLeaderReminderVisible(bool on, const Brask::String& leaderId) {
    if (usedLeaderReminder) {
        // An existing reminder keeps its picture whatever `leaderId` says; RemoveLeaderReminder
        // has to come first to show another leader.
        usedLeaderReminder->SetVisible(on);
    } else if (on && IsPlainIdentifier(leaderId)) {
        // The identifier becomes part of a file name, hence the test above; one that fails it
        // makes no reminder.
        usedLeaderId = leaderId;
        usedLeaderReminder = MakeImage(("GameScene/reminder" + leaderId + ".png").c_str(), true);
        usedLeaderReminder->SetSize(kTokenSize, kTokenSize);
        Add(usedLeaderReminder, GetWidth() - 70, GetHeight() / 5.3f);
    }
    // The sand clock stays above the reminder.
    if (sandClock) {
        Brask::Ptr<QOR::Area> clock = sandClock;
        // Adding the clock again puts it at the end of the child list, at the position it had.
        RemoveChild(clock);
        Add(clock, clock->GetX(), clock->GetY());
    }
}

bool Avatar::IsUsedLeaderReminderVisible() const { return usedLeaderReminder && usedLeaderReminder->IsVisible(); }

void Avatar::RemoveLeaderReminder() {
    if (!usedLeaderReminder)
        return;
    RemoveChild(usedLeaderReminder);
    usedLeaderReminder = nullptr;
    // Cleared with the picture, so the next request starts from its own identifier.
    usedLeaderId = Brask::String();
}

// Shows or hides one of two tokens that share a place by the anchor. A lone token stands 50 below
// the anchor's top; a pair stands at 15 and 85, which is 70 apart, the token size, so they touch
// without overlapping.
void Avatar::ShowToken(Brask::Ptr<QOR::Area>& token, Brask::Ptr<QOR::Area>& other, const char* image, bool on) {
    const float x = tokenAnchor->GetX() - 40, y0 = tokenAnchor->GetY();
    const bool otherShown = other && other->IsVisible();
    if (!on) {
        // The remaining token returns to the middle place only if this one was really showing
        // beside it.
        if (token && token->IsVisible() && otherShown)
            other->SetPosition(x, y0 + 50);
        if (token)
            token->SetVisible(false);
        return;
    }
    // `token` refers to the caller's member, so the picture is kept for the next time. It must
    // exist before the comparison below, where two null pointers would count as equal.
    if (!token) {
        token = MakeImage(image, true);
        token->SetSize(kTokenSize, kTokenSize);
        token->SetDrawLayer(3);
        token->SetAnimLayer(3);
        Add(token, x, y0 + 50);
    }
    // The leader-choice token stands above the castle token.
    const bool above = token == leaderChoiceToken;
    if (otherShown) {
        // Both tokens are moved, since the one already shown was standing alone in the middle.
        other->SetPosition(x, y0 + (above ? 85 : 15));
        token->SetPosition(x, y0 + (above ? 15 : 85));
    } else {
        token->SetPosition(x, y0 + 50);
    }
    token->SetVisible(true);
}

void Avatar::SetUlmaridReminderVisible(bool on) {
    ShowToken(leaderChoiceToken, castleToken, "GameScene/ulmarid_token.png", on);
}

bool Avatar::IsUlmaridReminderVisible() const { return leaderChoiceToken && leaderChoiceToken->IsVisible(); }

void Avatar::SetHimejiReminderVisible(bool on) { ShowToken(castleToken, leaderChoiceToken, "GameScene/himeji_token.png", on); }

bool Avatar::IsHimejiReminderVisible() const { return castleToken && castleToken->IsVisible(); }

} // namespace VURN
