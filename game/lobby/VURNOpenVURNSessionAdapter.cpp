/*
 * Turns sessions of the lobby list into cards for a list view that hands its old cards back for
 * reuse. GetComponent takes the session at a position, gets a card from CreateArea, sizes it by
 * the UI scale, and then fills in the title, the setting icons and the seats. Because a card may
 * still show another session, the code sets visibility and pictures anew instead of relying on a
 * fresh state. The seats come last, since their result can replace the frame picture that the
 * selection chose.
 */
#include "VURNOpenVURNSessionAdapter.h"

#include "BraskBaseScene.h"
#include "BraskUtils.h"
#include "QORBMLabel.h"
#include "VURNAvatar.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNOpenVURNSessionArea.h"

#include <algorithm>

namespace VURN {

namespace {

constexpr float kMinOpenCardHeight = 210;
// An alpha on the scale where 255 is opaque, not a percentage: 80 is a little under a third.
constexpr float kOptionalSeatOpacity = 80;

// The signed-in player's account; null when nobody is signed in.
Brask::Ptr<Brask::OnlineAccount> OpenCardViewer() {
    Game* game = GetVURNGame();
    return game ? game->GetActiveProfileOnlineAccount() : nullptr;
}

// Ultra-wide screens ignore the game's UI scaling and use 1, which is also the answer while there
// is no game.
float OpenCardScale() {
    if (Brask::Utils::IsUltraWideScreen())
        return 1;
    Game* game = GetVURNGame();
    return game ? game->GetUIScaling() : 1;
}

// Falls back when the session has no settings at all and when the key is absent or holds no
// scalar, so callers can compare the result without further checks.
Brask::String OpenCardSetting(const QOR::MultiplayerSession& session, const char* key, const char* fallback) {
    Brask::Ptr<Brask::ConfigMapping> settings = session.GetSettings();
    return settings && settings->HasScalar(key) ? settings->GetValueAsString(key, fallback) : Brask::String(fallback);
}

// Indexed by the number from GetCardSetFromString. Entry 0 is null because that set is shown
// without an icon.
const char* const kCardSetIcons[] = {nullptr, "settings/card_set_rebalanced.png", "settings/card_set_expansion.png",
                                     "settings/card_set_mix.png"};

void ShowSettingIcons(OpenVURNSessionArea& item, const QOR::MultiplayerSession& session) {
    // Anything other than "digital" counts as the board game rules. The digital rules get no
    // visible icon, so the row marks just the departure from them.
    const Brask::String rules = OpenCardSetting(session, "rules_events", "digital");
    const bool digital = rules == "digital";
    item.rulesIcon->SetTexture(digital ? "settings/rules_digital.png" : "settings/rules_boardgame.png");
    item.rulesIcon->SetVisible(!digital);

    const GameSession::Speed speed = GameSession::GetSpeedFromString(OpenCardSetting(session, "speed", "unlimited"));
    const Brask::String speedIcon = Brask::String("settings/") + GameSession::GetLocKeyFromSpeed(speed) + ".png";
    item.speedIcon->SetTexture(speedIcon.c_str());
    item.speedIcon->SetVisible(true);

    item.startIcon->SetVisible(!session.IsAutoStart());

    const int set = GameSession::GetCardSetFromString(OpenCardSetting(session, "card_set", "original"));
    // A number outside the table is treated like set 0 and hides the icon, so a new card set needs
    // an entry in kCardSetIcons before it shows.
    const char* setIcon = set > 0 && set < int(std::size(kCardSetIcons)) ? kCardSetIcons[set] : nullptr;
    if (setIcon)
        item.cardSetIcon->SetTexture(setIcon);
    item.cardSetIcon->SetVisible(setIcon != nullptr);

    // Places are fixed at x = 0, 50, 100 and 150. A hidden icon leaves a gap and the others do not
    // move up.
    QOR::Area* icons[] = {item.rulesIcon.get(), item.speedIcon.get(), item.startIcon.get(), item.cardSetIcon.get()};
    for (int i = 0; i < 4; ++i) {
        icons[i]->SetPosition(50.0f * float(i), 0);
        icons[i]->SetSize(50, 50);
    }
}

} // namespace

OpenVURNSessionAdapter::OpenVURNSessionAdapter(int userId, const SessionList* sessions, Brask::BaseScene* owner)
    : scene(owner) {
    SetOnlineUserID(userId);
    if (sessions)
        SetList(sessions);
}

QOR::Component* OpenVURNSessionAdapter::CreateArea(QOR::Component* view) {
    return view ? view : new OpenVURNSessionArea();
}

Brask::Ptr<QOR::Component> OpenVURNSessionAdapter::GetComponent(int position, QOR::Component* view,
                                                                QOR::Component* parent, bool selected) {
    QOR::MultiplayerSession* session = GetSessionOn(position);
    if (!session)
        return nullptr;
    // The cast is unchecked: a view handed in for reuse must be an OpenVURNSessionArea, as
    // CreateArea makes them.
    auto* item = static_cast<OpenVURNSessionArea*>(CreateArea(view));
    Brask::Ptr<QOR::Component> held(item);
    item->session = session;

    const float w = parent ? parent->GetWidth() : 0.0f;
    const float s = OpenCardScale();
    // At scale 1 the card is 250 high. At 0.8 the product is 200 and the minimum of 210 takes
    // over, so below 0.84 the title and the seat strip keep shrinking while the card does not.
    const float h = std::max(250 * s, kMinOpenCardHeight);
    item->SetSize(w, h);
    // One layer above the parent, with the title one higher still. Without a parent the card lands
    // on -998.
    const int layer = (parent ? parent->GetDrawLayer(-999) : -999) + 1;
    item->SetDrawLayer(layer);
    item->SetAnimLayer(layer);
    // Has to run on each fill, because it also removes the reserved frame picture that a reused
    // card may still carry.
    item->SetSelected(selected);

    const Brask::Ptr<Brask::OnlineAccount> me = OpenCardViewer();
    const bool reservedForMe = session->GetReservation(onlineUserId) != nullptr;
    // The rank test needs a signed-in account, so a viewer without one still gets the card. The
    // list still receives a component for this position, flattened to nothing, and its title,
    // icons and seats are left unfilled.
    if (OpenCardSetting(*session, "speed", "unlimited") == "superBlitz" && me && me->rank < kSuperBlitzRank &&
        !reservedForMe) {
        item->SetScaleXY(1, 0);
        item->SetHeight(0);
        return held;
    }
    if (item->GetScaleY() == 0)
        item->SetScaleXY(1, 1); // a recycled card that was left out

    QOR::Area& frame = *item->background;
    frame.SetPosition(13, 13);
    frame.SetSize(w - 26, h - 26);

    QOR::BMLabel& title = *item->nameLabel;
    title.SetPosition(25, 11.2f);
    title.SetSize(w - 76, 55 * s);
    title.SetColor(0, 0, 0, 255);
    title.SetHAlign(Brask::TextStyle::H_CENTER);
    title.SetVAlign(Brask::TextStyle::V_BOTTOM);
    title.SetDrawLayer(layer + 1);
    title.SetFontSize2Scale(int(40 * s));
    // The name is escaped because the label reads rich text, where a "<" typed into a session name
    // would be taken as markup. The width check comes after the text and font size are set, as it
    // measures the result.
    title.SetText(Brask::String::escapeHTML(session->GetName().c_str()), Brask::TEXT_MODE_RICH);
    if (title.GetTextWidth() > title.GetWidth())
        title.ResizeTextToFitBMLabel();

    item->iconRow->SetSize(200, 50);
    // The row is 4 icons of 50 wide and is centred in the frame, which is 26 narrower than the
    // card. It hangs 10 below the title, so the title must be placed first.
    item->iconRow->SetPosition((w - 26 - 200) / 2, title.GetBottom() + 10);
    ShowSettingIcons(*item, *session);

    QOR::Area& strip = *item->seatStrip;
    strip.SetPivot(0, 0);
    strip.SetSize(270, 90);
    strip.SetScaleXY(s, s);
    // The strip is laid out at 270 by 90 and scaled as a whole, so seat positions need no scaling.
    // Its top is 81 * s above the frame's bottom while it is 90 * s high: at scale 1 and height
    // 250 it runs from 143 to 233 in a frame of 224, hanging over by 9.
    strip.SetPosition((w - 26 - 270 * s) / 2, (h - 26) - 81 * s);

    // Overrides the picture from SetSelected, so a card with a seat kept for the viewer shows the
    // reserved frame even when selected.
    if (ShowSeats(*item, *session, me ? me->login : Brask::String()))
        frame.SetTexture("lobby/basic_frame_res.png");
    return held;
}

bool OpenVURNSessionAdapter::ShowSeats(OpenVURNSessionArea& item, const QOR::MultiplayerSession& session,
                                       const Brask::String& login) {
    bool reservedForMe = false;
    const std::vector<QOR::LobbySlot>& slots = session.GetSlots();
    for (int i = 0; i < QOR::OpenSessionArea::kSeats; ++i) {
        // Clears what the card's previous session left here. Seats beyond the session's slots then
        // stay hidden.
        item.ResetSeat(i);
        if (i >= int(slots.size()))
            continue;
        const QOR::LobbySlot& slot = slots[size_t(i)];
        QOR::Area& square = *item.seatFrames[size_t(i)];
        QOR::Area& icon = *item.seatMarkers[size_t(i)];
        // The parts are placed by their centres, so the squares start at 15, 75, 135 and 195 on
        // the strip, and 45 is half its height.
        const float x = 40 + 60 * float(i), y = 45;
        square.SetVisible(true);
        square.SetPosition(x, y);
        square.SetSize(50, 50);
        icon.SetBgType(QOR::Area::BgImage);
        icon.SetBgColor(255, 255, 255, 255);
        icon.SetPosition(x, y);
        icon.SetSize(46, 46);

        // A closed seat gets no picture here and its square keeps the empty texture from
        // ResetSeat, unless the viewer sits in it.
        const char* picture = nullptr;
        if (slot.status == QOR::LobbySlot::RESERVED)
            picture = "lobby/player_slot_res.png";
        else if (slot.status != QOR::LobbySlot::CLOSED)
            picture = "lobby/player_slot_opt.png";

        const Brask::OnlineAccount* account = slot.user ? slot.user->account.get() : nullptr;
        if (account) {
            icon.SetVisible(true);
            if (account->userId == onlineUserId) {
                // The viewer's own square is 1.13 times the usual 50 and sits 2 further right. Its
                // picture replaces the one chosen by slot status.
                square.SetPosition(x + 2, y);
                square.SetSize(56.5f, 56.5f);
                picture = "lobby/player_slot_this.png";
                icon.SetTexture("avatars/status_me.png");
            } else {
                // States below IN_SESSION are raised to it for the badge, while the second
                // argument still tests the unraised state for the lobby.
                const int state = std::max(account->onlineState, int(Brask::BraskOnlineState::IN_SESSION));
                icon.SetTexture(Avatar::GetOnlineStatusTexture(
                    Brask::BraskOnlineState::OnlineState(state),
                    account->onlineState == Brask::BraskOnlineState::IN_LOBBY));
            }
        } else if (slot.status == QOR::LobbySlot::RESERVED && !login.isEmpty() && slot.reservedLogin == login) {
            icon.SetTexture("avatars/status_reserved.png");
            icon.SetVisible(true);
            reservedForMe = true;
        } else if (slot.status == QOR::LobbySlot::OPTIONAL) {
            square.SetAlpha(uint8_t(kOptionalSeatOpacity));
        }
        if (picture)
            square.SetTexture(picture);
    }
    return reservedForMe;
}

} // namespace VURN
