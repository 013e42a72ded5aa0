/*
 * Builds, lays out and updates the panel of one picked session and answers taps on it. InitUI runs
 * the base set-up first, then adds the settings box and moves the base's seat widgets into a
 * strip. SetSize lets the base place its widgets, then shifts and scales them and lays out the box
 * before the strip, because the strip's top depends on where the last settings button ends.
 * UpdatePlayersSlots repaints seats from the session's slots and JSON settings once the game is no
 * longer open. ProcessGesture handles the setting and replay buttons itself and passes other
 * events to the base.
 */
#include "VURNSessionDetail.h"

#include "BraskConsoleLog.h"
#include "QORLobbyData.h"
#include "VURNAvatar.h"
#include "VURNCardSetAdapter.h"
#include "VURNConfirmDialog.h"
#include "VURNGameSession.h"
#include "VURNGameShortcuts.h"
#include "VURNLobbyLook.h"
#include "VURNLobbyTableTexts.h"
#include "VURNRulesSettingsAdapter.h"
#include "VURNSettingsButton.h"
#include "VURNSlotSettingsAdapter.h"
#include "VURNSpeedSettingsAdapter.h"
#include "VURNStartSettingsAdapter.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>
#include <set>

namespace VURN {

namespace {

// The settings' JSON texts ("leaders", "resigned") are short.
constexpr int kMaxDetailJsonBytes = 4096;
// Used for two cases: optional seats in SetSlotType and resigned players in UpdatePlayersSlots.
constexpr uint8_t kDimmedSeatAlpha = 127;
// Left on both sides, so the panel is 40 narrower than the width given to SetSize.
constexpr float kPanelMargin = 20;
// The seats of the strip shrink no smaller on a low panel.
constexpr float kSmallestSeat = 60;
// The strip's own dark brown, legible on its light ground.
const CIwColour kNoteInk{57, 39, 24, 255};

// Indexed by the card set number, 0 to 3, in step with the icon table below: a new card set needs
// an entry at the same place in both, and a wider clamp in BuildSettingsBox.
const char* const kDetailCardSetKeys[] = {"card_set_orig", "card_set_rebalanced", "card_set_expansion",
                                          "card_set_mix"};
const char* const kDetailCardSetIcons[] = {"settings/card_set_original.png", "settings/card_set_rebalanced.png",
                                           "settings/card_set_expansion.png", "settings/card_set_mix.png"};

bool SameAccepter(const Brask::GestureAccepter* sender, const QOR::Component* widget) {
    // The widget is converted to its GestureAccepter base before the comparison, so both pointers
    // mean the same subobject. A widget that was not created matches no sender, not even a null
    // one.
    return widget && sender == static_cast<const Brask::GestureAccepter*>(widget);
}

void StyleDetailButton(QOR::UITextButton& button) {
    StyleLobbyFrameButton(button, CIwColour{236, 221, 192, 255});
    button.SetTextfitType(QOR::UITextArea::FIT_SHRINK_TEXT);
}
// A user id written as a plain decimal ("leaders" keys).
bool DetailUserId(const char* text, int& out) {
    const char* end = text + std::strlen(text);
    // from_chars reports an error for empty text and for numbers beyond int, and it stops at the
    // first character that is no digit. For "12a" it writes 12 to out, yet the function returns
    // false because the end was not reached, so out counts only when the result is true.
    auto [at, error] = std::from_chars(text, end, out);
    return error == std::errc() && at == end && at != text;
}

void MoveInto(QOR::Component& holder, QOR::Component* child) {
    if (!child)
        return;
    // The extra reference keeps the child alive between leaving its old parent and joining the new
    // one, when the old parent may have held the last reference.
    Brask::Ptr<QOR::Component> keep(child);
    child->RemoveFromParent();
    holder.Add(Brask::RefCountedPtr<QOR::Component>(child));
}

} // namespace

VURNSessionDetail::VURNSessionDetail(QOR::Scene* scene, QOR::LobbyData* data, QOR::MultiplayerSession* session)
    : QOR::SessionDetail(scene, data, session) {}

// Defined here because the header only declares SettingsButton, while releasing the button
// pointers needs the full type.
VURNSessionDetail::~VURNSessionDetail() = default;

// The casts of seat avatars to Avatar throughout this class rest on the seats being made by this
// factory. An override that returns another type would break them.
QOR::Avatar* VURNSessionDetail::GetAvatar() { return new Avatar(); }

Brask::String VURNSessionDetail::Setting(const char* key, const char* fallback) const {
    Brask::Ptr<Brask::ConfigMapping> settings = session ? session->GetSettings() : nullptr;
    // The fallback covers three cases alike: no session, a session without settings, and a key
    // that is missing or holds no scalar.
    return settings && settings->HasScalar(key) ? settings->GetValueAsString(key, fallback) : Brask::String(fallback);
}

// ---- building ----

void VURNSessionDetail::InitUI() {
    // The base goes first: the title, close and action buttons used below must exist by then.
    QOR::SessionDetail::InitUI();
    SetBgColor(255, 255, 255, 255);
    SetTexture("lobby/basic_frame.png");
    SetBgType(QOR::Area::Bg9Patch);
    touchExtension[3] = 50; // the action buttons hang below the frame

    titleButton->SetNormalTexture(Brask::String("GameScene/dialogs/title.png"));
    titleButton->SetBgType(QOR::Area::Bg3Patch);
    titleButton->SetNormalBgColor(CIwColour{255, 255, 255, 255});
    titleButton->SetTextColor(255, 255, 255, 255);
    closeButton->SetVisible(false);

    const std::pair<QOR::UITextButton*, const char*> captions[] = {
        {deleteButton.get(), "session_cancel"}, {startButton.get(), "session_start"},
        {joinButton.get(), "session_join"},     {leaveButton.get(), "session_leave"},
        {loadButton.get(), "session_load"}};
    for (const auto& [button, key] : captions)
        button->SetText(LobbyStringsText(key).c_str());
    // Dropping a game is never offered here.
    dropButton->RemoveFromParent();

    // A repeated InitUI keeps the replay button it already has, so the listener is registered and
    // the child added once. The settings box and the strip are instead rebuilt each time.
    if (!replayButton) {
        replayButton = new QOR::UITextButton(CommonStringsText("spectate_replay_btn").c_str(),
                                             QOR::UITextArea::FIT_SHRINK_TEXT, nullptr);
        replayButton->SetName("replay_btn");
        replayButton->stayPressed = false;
        replayButton->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
        Add(Brask::RefCountedPtr<QOR::Component>(replayButton.get()));
    }
    // The drop button is styled too although it has left the panel: the member still holds it, and
    // SetSize goes on placing it with the others.
    for (QOR::UITextButton* button : {deleteButton.get(), startButton.get(), joinButton.get(), leaveButton.get(),
                                      dropButton.get(), loadButton.get(), replayButton.get(), profileButton.get(),
                                      kickButton.get()})
        StyleDetailButton(*button);
    // Set once here from the session type; UpdateUIState does not revisit it.
    replayButton->SetVisible(session && session->GetSessionType() == QOR::MultiplayerSession::FINISHED);

    BuildSettingsBox();
    joinButton->Enable();
    BuildSlotsStrip();
    profileButton->SetText(LobbyStringsText("show_player_profile").c_str());
    kickButton->SetText(LobbyStringsText("kick_player").c_str());
}

Brask::Ptr<SettingsButton> VURNSessionDetail::AddSettingsButton(const Brask::String& caption,
                                                                const Brask::String& icon) {
    Brask::Ptr<SettingsButton> button(new SettingsButton(caption.c_str(), icon.c_str()));
    // The box centres the button and stretches it across its width, which is why LayoutSettingsBox
    // can give it a width of 0.
    button->GetLayout()->hAlign = QOR::ComponentLayout::Center;
    button->GetLayout()->hSizePolicy = QOR::ComponentLayout::Expanding;
    button->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
    // Needs settingsBox to exist, so BuildSettingsBox creates the box before its first call.
    // Buttons stack in the order they are added.
    settingsBox->Add(Brask::Ptr<QOR::Component>(button.get()));
    return button;
}

void VURNSessionDetail::BuildSettingsBox() {
    // A rebuild detaches the old box with its buttons first, otherwise both boxes would show.
    if (settingsBox)
        settingsBox->RemoveFromParent();
    settingsBox = new QOR::LayoutVBox();
    settingsBox->SetName("_settingsArea");
    Add(Brask::RefCountedPtr<QOR::Component>(settingsBox.get()));

    const Brask::String rules = Setting("rules_events", "digital");
    rulesButton = AddSettingsButton(CommonStringsText(rules == "boardgame" ? "rules_tabletop" : "rules_digital"),
                                    rules == "digital" ? "settings/rules_digital.png" : "settings/rules_boardgame.png");
    // The clamp keeps the index inside the two four-entry tables whatever number the stored text
    // yields: a result of -1 would become 0, the original set.
    const int cardSet = std::clamp(GameSession::GetCardSetFromString(Setting("card_set", "original")), 0, 3);
    cardSetButton = AddSettingsButton(CommonStringsText(kDetailCardSetKeys[cardSet]), kDetailCardSetIcons[cardSet]);
    const Brask::String speedKey =
        GameSession::GetLocKeyFromSpeed(GameSession::GetSpeedFromString(Setting("speed", "unlimited")));
    // The speed's text key doubles as the icon's file name, so a new speed needs a picture named
    // after its key.
    speedButton = AddSettingsButton(CommonStringsText(speedKey), "settings/" + speedKey + ".png");
    // Cleared before the type check, so a rebuild for a started game does not keep a button that
    // belonged to the old box.
    startModeButton = nullptr;
    if (session && session->GetSessionType() == QOR::MultiplayerSession::OPEN) {
        const Brask::String mode = session->IsAutoStart() ? "auto" : "manual";
        startModeButton = AddSettingsButton(CommonStringsText("start_" + mode), "settings/start_" + mode + ".png");
    }
}

void VURNSessionDetail::UpdateUIState() {
    QOR::SessionDetail::UpdateUIState();
    // The start mode tells only while the game is open: a game started
    // under the detail drops it.
    if (startModeButton && settingsBox && session && session->GetSessionType() != QOR::MultiplayerSession::OPEN) {
        startModeButton->RemoveFromParent();
        startModeButton = nullptr;
        // The box has one button fewer now, so the remaining ones are laid out again.
        settingsBox->DoLayout();
    }
}

void VURNSessionDetail::BuildSlotsStrip() {
    if (slotsBackground)
        slotsBackground->RemoveFromParent();
    slotsBackground = QOR::Area::Create9Patch("lobby/detail_slots_bg.png", 0.4f, 0.6f, 0.4f, 0.6f);
    Add(Brask::RefCountedPtr<QOR::Component>(slotsBackground.get()));
    // The avatars, seat buttons, names and join buttons are parallel lists with one entry per
    // seat. Once moved, their positions count from the strip's corner and not from the panel's,
    // which LayoutSlotsStrip relies on.
    for (size_t i = 0; i < avatars.size(); ++i) {
        static_cast<Avatar&>(*avatars[i]).SetVisibleOnlineStatus(true);
        MoveInto(*slotsBackground, avatars[i].get());
        MoveInto(*slotsBackground, seatButtons[i].get());
        MoveInto(*slotsBackground, seatNames[i].get());
        // The portrait's plate names the player; the seat's own name would
        // only crowd the strip.
        seatNames[i]->SetVisible(false);
        MoveInto(*slotsBackground, seatJoinButtons[i].get());
    }
    // Under the seats, where a seat's Join would be.
    if (oneLiveGameNote) {
        MoveInto(*slotsBackground, oneLiveGameNote.get());
        oneLiveGameNote->SetTextColor(kNoteInk);
    }
}

// ---- layout ----

void VURNSessionDetail::SetSize(float w, float h) {
    // The arguments are the size of the surrounding area, not of the panel. For 1280 x 800 the
    // base gets 1240 x 660, and the position (20, 70) set below centres that in the area.
    QOR::SessionDetail::SetSize(w - 2 * kPanelMargin, h - 140);
    // A size can arrive before InitUI has built the widgets; only the base call is done then.
    if ((w <= 0 && h <= 0) || !titleButton || !settingsBox)
        return;
    SetPosition(kPanelMargin, 70);
    const float pw = GetWidth(), ph = GetHeight();
    const float s = GameUIScaling();

    // Copied before the loop below, which moves each button by the same amount. Copied afterwards,
    // the delete button's shift would be applied to the replay button twice.
    replayButton->SetPosition(deleteButton->GetX(), deleteButton->GetY());
    replayButton->SetSize(deleteButton->GetWidth(), deleteButton->GetHeight());
    for (QOR::UITextButton* button : {deleteButton.get(), startButton.get(), joinButton.get(), leaveButton.get(),
                                      dropButton.get(), loadButton.get(), replayButton.get()}) {
        button->SetPivot(0.5f, 0.5f);
        // With the pivot in the middle, the position names the centre, so half the size is added.
        // Scaling by s then shrinks or grows a button around its own centre instead of pulling it
        // towards a corner.
        button->SetPosition(button->GetX() + button->GetWidth() / 2, button->GetY() + 65 + button->GetHeight() / 2);
        button->SetScaleXY(s, s);
    }
    if (session && session->GetSessionType() == QOR::MultiplayerSession::FINISHED) {
        // A finished game centres the replay button and sets the load button 20 to its right. With
        // pw 1000, s 1 and widths of 200 and 160, replay ends at 600 and load is centred at 700,
        // so it starts at 620.
        replayButton->SetX(pw / 2);
        const float replayRight = pw / 2 + replayButton->GetWidth() * s / 2;
        loadButton->SetX(replayRight + 20 + loadButton->GetWidth() * s / 2);
    }

    titleButton->SetTextfitType(QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW);
    // Moved up over the frame's top edge and made 20 wider than the panel on each side.
    // LayoutSettingsBox reads the title's bottom, so this has to come before it.
    titleButton->SetPosition(-20, titleButton->GetY() - 85);
    titleButton->SetSize(pw + 40, 100);
    const float th = titleButton->GetHeight();
    titleButton->SetPadding(th / 4, th + 20, th / 4, th + 20);

    LayoutSettingsBox(w, ph, s);
    LayoutSlotsStrip(w, h, s);
    // The game's panel has no column for players without a seat.
    unassignedArea->SetVisible(false);
}

void VURNSessionDetail::LayoutSettingsBox(float w, float ph, float s) {
    const float titleBottom = titleButton->GetY() + titleButton->GetHeight();
    settingsBox->SetPosition(0, titleBottom);
    // The title's bottom cancels out: the box ends at ph / 2 - 20 + 55 * s, which is 55 * s below
    // the strip's usual top. LayoutSlotsStrip therefore measures the buttons themselves and not
    // the box.
    settingsBox->SetSize(w - 2 * kPanelMargin, ph / 2 - 20 - titleBottom + 55 * s);
    settingsBox->marginLeft = QOR::LayoutSize(150 * s, false);
    settingsBox->marginRight = QOR::LayoutSize(150 * s, false);
    std::vector<SettingsButton*> buttons = {rulesButton.get(), cardSetButton.get(), speedButton.get()};
    // The start mode button exists only for an open session, so it joins the list on its own; the
    // other three are there whenever the box is.
    if (startModeButton)
        buttons.push_back(startModeButton.get());
    for (SettingsButton* button : buttons) {
        button->SetSize(0, 90);
        button->SetScaleXY(s, s);
        button->SetTextfitType(QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW);
        if (QOR::BMLabel* label = button->GetTextLabel())
            label->SetFontSize2Scale(35);
    }
    settingsBox->DoLayout();
    // The box sized the buttons, which set their own paddings: these win.
    for (SettingsButton* button : buttons)
        button->SetPadding(20 * s, 80 * s, 35 * s, 140 * s);
}

void VURNSessionDetail::LayoutSlotsStrip(float w, float h, float s) {
    const float pw = GetWidth(), ph = GetHeight();
    const size_t n = avatars.size();
    QOR::MultiplayerLobbyV2* lobby = Lobby();
    const float most = lobby && lobby->IsWide() ? 184.0f : 222.0f;
    // Seats share the width left after the margins, up to a cap. With w 1280 and five seats the
    // share is 240, so the cap of 222, or 184 in a wide lobby, applies; with eight seats it is
    // 150. No seats at all would divide by zero, hence the check.
    float cell = n ? std::min((w - 4 * kPanelMargin) / float(n), most) : most;
    float stripHeight = std::min(cell + 180 * s, 0.4f * h);
    float top = ph / 2 - 20;
    // On a low panel the strip goes under the settings' last button, ending
    // above the action buttons, the seats shrinking with it.
    float settingsBottom = 0;
    // Button positions count from the box, so the box's own Y is added to compare them with the
    // panel's coordinates. Hidden buttons take no part.
    for (const auto& button : settingsBox->GetChildren())
        if (button->IsVisible())
            settingsBottom = std::max(settingsBottom, settingsBox->GetY() + button->GetBottom());
    if (settingsBottom > top) {
        top = settingsBottom + 5;
        // Example with s 1 and a cell of 184: settings ending at 400 put the top at 405, and a
        // delete button starting at 640 leaves a height of 225. The cell becomes 225 - 120 = 105.
        // The height stops at 0 and the cell at kSmallestSeat, so neither turns negative.
        stripHeight = std::max(std::min(stripHeight, deleteButton->GetTop() - 10 - top), 0.0f);
        cell = std::min(cell, std::max(stripHeight - 120 * s, kSmallestSeat));
    }
    // The strip reaches 28 past the panel on both sides, so widths inside it are counted from pw +
    // 56.
    slotsBackground->SetPosition(-28, top);
    slotsBackground->SetSize(pw + 56, stripHeight);
    for (size_t i = 0; i < n; ++i) {
        Avatar& avatar = static_cast<Avatar&>(*avatars[i]);
        avatar.SetSmall();
        const float side = std::max(avatar.GetWidth(), avatar.GetHeight());
        // The longer side fills the cell and the proportions stay: a 150 x 200 avatar in a cell of
        // 100 gets scale 0.5 and shows as 75 x 100. An avatar without a size keeps scale 1 instead
        // of dividing by zero.
        const float scale = side > 0 ? cell / side : 1.0f;
        avatar.SetScaleXY(scale, scale);
        // Centres the whole row in the strip. With pw 1000, four seats and a cell of 200, the
        // first seat starts at 528 - 400 = 128 and the next at 328.
        const float x = (pw + 56) / 2 - float(n) * cell / 2 + float(i) * cell;
        const float y = (stripHeight - cell) / 2 + 10;
        avatar.SetPosition(x, y);
        const float width = avatar.GetWidth() * scale, height = avatar.GetHeight() * scale;
        // The seat button gets the avatar's scaled size, so the area that takes the tap matches
        // the visible portrait.
        seatButtons[i]->SetPosition(x, y);
        seatButtons[i]->SetSize(width, height);
        seatNames[i]->SetPivot(0, 0);
        seatNames[i]->SetPosition(x, y - 50 * s);
        seatNames[i]->SetSize(cell, 45 * s);
        seatJoinButtons[i]->SetPosition(x + 10, y + height);
        // Takes the room left under the portrait less 10, and collapses to 0 on a strip too low
        // for it.
        seatJoinButtons[i]->SetSize(cell - 20, std::max(stripHeight - y - height - 10, 0.0f));
    }
    if (oneLiveGameNote) {
        // The note starts below the lowest portrait. Heights are multiplied by the scale because
        // GetHeight gives the unscaled size, as in the seat loop above.
        float seatsBottom = 0;
        for (size_t i = 0; i < n; ++i)
            seatsBottom = std::max(seatsBottom, avatars[i]->GetY() + avatars[i]->GetHeight() * avatars[i]->GetScaleY());
        const float side = 40 * s;
        if (QOR::BMLabel* label = oneLiveGameNote->GetTextLabel())
            label->SetFontSize2Scale(30);
        oneLiveGameNote->SetTextfitType(QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW);
        oneLiveGameNote->SetPivot(0, 0);
        oneLiveGameNote->SetPosition(side, seatsBottom + 5);
        oneLiveGameNote->SetSize(pw + 56 - 2 * side, std::max(stripHeight - seatsBottom - 20, 0.0f));
    }
}

// ---- seats ----

void VURNSessionDetail::SetSlotType(int seat, SlotStatus status) {
    // Seats outside the list are ignored, negative ones first, since the cast to size_t would turn
    // them into huge numbers.
    if (seat < 0 || size_t(seat) >= avatars.size())
        return;
    Avatar& avatar = static_cast<Avatar&>(*avatars[size_t(seat)]);
    avatar.SetVisible(true);
    avatar.SetOnlineStatusColor();
    avatar.SetColorBySlotStatus(status);
    // Both cases set the alpha, so a seat that stops being optional loses its dimming.
    avatar.SetAlpha(status == QOR::MultiplayerLobbyV2::OPTIONAL ? kDimmedSeatAlpha : 255);
}

namespace {

// A setting that holds JSON text; null when absent, empty, too long or not JSON.
Brask::Ptr<Brask::Config> DetailSettingJson(const Brask::String& text, const char* key) {
    if (text.isEmpty())
        return nullptr;
    // The length is checked before parsing, so an oversized text costs no more than a log entry.
    // The caller then goes on as if the setting were absent.
    if (text.getLength() > kMaxDetailJsonBytes) {
        Brask::ConsoleLog::Error("Lobby", Brask::String::Format("the session's \"%s\" is too long; ignored", key));
        return nullptr;
    }
    return Brask::Config::LoadFromJsonString(text);
}

} // namespace

void VURNSessionDetail::UpdatePlayersSlots() {
    QOR::SessionDetail::UpdatePlayersSlots();
    if (session && session->GetSessionType() == QOR::MultiplayerSession::OPEN && joinButton &&
        joinButton->GetParent() != this) {
        // The framework put "Join" into its column of unseated players: it
        // stays an action button here.
        MoveInto(*this, joinButton.get());
        joinButton->SetText(LobbyStringsText("session_join").c_str());
        StyleDetailButton(*joinButton);
        // The button comes back with the place and size it had in the column, so the whole panel
        // is laid out again. The parent's size is passed because SetSize takes off the margins
        // itself; passing the panel's own size would shrink it at each call.
        if (GetParent())
            SetSize(GetParent()->GetWidth(), GetParent()->GetHeight());
    }
    if (unassignedArea)
        unassignedArea->SetVisible(false);
    // Leaders, player colours and resignations are applied only once the game has left the open
    // state.
    if (!session || session->GetSessionType() == QOR::MultiplayerSession::OPEN)
        return;

    // Leader names by user id, read from a JSON object whose keys are the ids. Entries with a key
    // that is no whole number or a value that is no scalar are skipped, and the rest still count.
    std::map<int, Brask::String> leaders;
    if (Brask::Ptr<Brask::Config> tree = DetailSettingJson(Setting("leaders", ""), "leaders"); tree && tree->IsMap())
        for (const auto& [key, value] : tree->AsMap())
            if (int userId = 0; value && value->IsScalar() && DetailUserId(key.c_str(), userId))
                leaders[userId] = value->AsString();
    std::set<int> resigned;
    Brask::Ptr<Brask::Config> resignedTree = DetailSettingJson(Setting("resigned", ""), "resigned");
    // An empty list counts as known too: with "[]" nobody is dimmed, but the computer player marks
    // go away all the same.
    const bool hasResigned = resignedTree && resignedTree->IsSeq();
    if (hasResigned)
        for (const Brask::Ptr<Brask::Config>& id : resignedTree->AsSeq())
            if (id && id->IsScalar())
                resigned.insert(id->AsInt());

    // The signed-in user's colour first, the others in seat order.
    const int me = OwnUserId();
    std::vector<Brask::Color> requested;
    std::vector<size_t> seatedRows;
    size_t mine = 0;
    bool meSeated = false;
    const std::vector<QOR::LobbySlot>& seats = session->GetSlots();
    // Stops at the shorter of the two lists, as the session may have more slots than the panel has
    // avatars. Rows are recorded only for taken seats with an account, so later indices count
    // seated players and not seats.
    for (size_t i = 0; i < seats.size() && i < avatars.size(); ++i) {
        const QOR::LobbySlot& seat = seats[i];
        if (!seat.user || !seat.user->account)
            continue;
        const Brask::Color colour = seat.user->account->GetColor();
        if (me >= 0 && seat.user->GetUserId() == me) {
            mine = seatedRows.size();
            meSeated = true;
            // Moved to the front so that GetPlayerColors sees the signed-in user's wish first;
            // mine remembers the row, because the colours no longer follow seat order.
            requested.insert(requested.begin(), colour);
        } else {
            requested.push_back(colour);
        }
        seatedRows.push_back(i);
    }
    const std::vector<Brask::Color> colours = GameSession::GetPlayerColors(requested);
    for (size_t n = 0; n < seatedRows.size(); ++n) {
        Avatar& avatar = static_cast<Avatar&>(*avatars[seatedRows[n]]);
        const QOR::LobbyOnlineAccount& user = *seats[seatedRows[n]].user;
        auto leader = leaders.find(user.GetUserId());
        if (leader != leaders.end() && !leader->second.isEmpty())
            avatar.SetAvatarFile(Avatar::GetAvatarFileForLeader(leader->second));
        // Clears dimming left by SetSlotType or by an earlier update before the resigned check
        // below may dim the seat again.
        avatar.SetAlpha(255);
        // Turns the row back into an index of the reordered colours. With rows A, B, me, C the
        // request was me, A, B, C: A takes 1, B takes 2, me takes 0 and C keeps 3. Rows after the
        // user's own need no shift, and neither does any row when the user has no seat.
        const size_t at = !meSeated ? n : n < mine ? n + 1 : n == mine ? 0 : n;
        // Fewer colours than seated players leave the remaining avatars as they are.
        if (at < colours.size())
            avatar.SetAvatarColor(colours[at]);
        // Once the resigned players are known, nobody is marked as a
        // computer player (the seat's login alone would mark one).
        avatar.ShowAsAI(!hasResigned && user.isAI);
        if (hasResigned && resigned.count(user.GetUserId()))
            avatar.SetAlpha(kDimmedSeatAlpha);
    }
}

// ---- questions and tooltips ----

QOR::ConfirmDialog* VURNSessionDetail::CreateDropConfirmDialog() {
    return new VURNConfirmDialog("Do you really wanna drop the beat?");
}

QOR::ConfirmDialog* VURNSessionDetail::CreateKickConfirmDialog() {
    // The session or the user may be gone by now; the question is then asked with an empty login.
    const Brask::Ptr<QOR::LobbyOnlineAccount> user = session ? session->GetOnlineUserByID(kickUserId) : nullptr;
    const Brask::String login = user && user->account ? user->account->login : Brask::String();
    Brask::Ptr<QOR::StringManager> texts = LobbyTable("lobbyStrings");
    // Logins come from outside: escaped before they enter the markup.
    const Brask::String escaped = Brask::String::escapeHTML(login.c_str());
    // Without the string table the dialog shows just the escaped login.
    const Brask::String question = texts ? texts->Msg("kick_dialog_text", escaped) : escaped;
    return new VURNConfirmDialog(question.c_str());
}

void VURNSessionDetail::DisplaySlotTooltip(const char* type) {
    // For "required" the title comes from slot_type_required and the text from
    // slot_type_required_desc, so a new seat type needs both entries.
    const Brask::String key = Brask::String("slot_type_") + type;
    const Brask::String title = CommonStringsText(key);
    DisplayTooltip(new SlotSettingsAdapter(
        {QOR::UIBIgPreviewData(title.c_str(), title.c_str(), CommonStringsText(key + "_desc").c_str(), "", "")}));
}

void VURNSessionDetail::DisplayOwnerTooltip() {
    DisplayTooltip(new SlotSettingsAdapter({QOR::UIBIgPreviewData("Owner", LobbyStringsText("owner_tooltip").c_str(),
                                                                  LobbyStringsText("owner_tooltip_desc").c_str(), "",
                                                                  "")}));
}
void VURNSessionDetail::DisplayRequiredTooltip() { DisplaySlotTooltip("required"); }
void VURNSessionDetail::DisplayOptionalTooltip() { DisplaySlotTooltip("optional"); }
void VURNSessionDetail::DisplayReservedTooltip() { DisplaySlotTooltip("reserved"); }
void VURNSessionDetail::DisplayClosedTooltip() { DisplaySlotTooltip("closed"); }

void VURNSessionDetail::ShowProfileWindow(int userId) {
    QOR::SessionDetail::ShowProfileWindow(userId);
    // Tagged after the window is shown; TagProfile itself drops the tag outside the lobby.
    TagProfile();
}

// ---- gestures ----

bool VURNSessionDetail::ShowSettingTooltip(Brask::GestureAccepter* sender) {
    if (SameAccepter(sender, rulesButton.get())) {
        // Every value other than "digital" gets the tabletop texts.
        const bool digital = Setting("rules_events", "digital") == "digital";
        const char* name = digital ? "digital" : "boardgame";
        const char* key = digital ? "rules_digital" : "rules_tabletop";
        DisplayTooltip(new RulesSettingsAdapter({QOR::UIBIgPreviewData(
            name, CommonStringsText(key).c_str(), CommonStringsText(Brask::String(key) + "_description").c_str(), "",
            "")}));
        PlayClick();
        return true;
    }
    if (SameAccepter(sender, speedButton.get())) {
        // The key is derived as in BuildSettingsBox, so the tooltip and the button name the same
        // speed.
        const Brask::String key =
            GameSession::GetLocKeyFromSpeed(GameSession::GetSpeedFromString(Setting("speed", "unlimited")));
        DisplayTooltip(new SpeedSettingsAdapter({QOR::UIBIgPreviewData(
            key.c_str(), CommonStringsText(key).c_str(), CommonStringsText(key + "_desc").c_str(), "", "")}));
        return true;
    }
    if (startModeButton && SameAccepter(sender, startModeButton.get())) {
        // Reads the session without a check: ProcessGesture, the caller, has already returned when
        // there is none.
        const bool automatic = session->IsAutoStart();
        const Brask::String key = automatic ? "start_auto" : "start_manual";
        DisplayTooltip(new StartSettingsAdapter({QOR::UIBIgPreviewData(automatic ? "auto" : "manual",
                                                                       CommonStringsText(key).c_str(),
                                                                       CommonStringsText(key + "_desc").c_str(), "",
                                                                       "")}));
        return true;
    }
    if (SameAccepter(sender, cardSetButton.get())) {
        // The entries are filled by the helper from the current card set, unlike the one-entry
        // tooltips above.
        std::vector<QOR::UIBIgPreviewData> entries;
        PushChoiceToExpansionDropdown(entries, GameSession::GetCardSetFromString(Setting("card_set", "original")));
        DisplayTooltip(new SettingsAdapter(entries));
        return true;
    }
    return false;
}

void VURNSessionDetail::TagProfile() {
    Analytics* analytics = GameAnalytics();
    // Profile views count only in the lobby, so the same panel in the loading dialog sends
    // nothing.
    if (!analytics || !session || !InLobby())
        return;
    switch (session->GetSessionType()) {
    case QOR::MultiplayerSession::OPEN: analytics->LobbyOpenUserProfile(); break;
    case QOR::MultiplayerSession::RUNNING: analytics->LobbyRunningUserProfile(); break;
    case QOR::MultiplayerSession::FINISHED: analytics->LobbyFinishedUserProfile(); break;
    default: break;
    }
}

void VURNSessionDetail::TagAction(Brask::GestureAccepter* sender) {
    Analytics* analytics = GameAnalytics();
    if (!analytics)
        return;
    // Buttons without a branch, such as load and kick, send no tag here. A kick is counted in
    // ProcessGesture once its dialog is confirmed.
    if (SameAccepter(sender, joinButton.get()))
        analytics->LobbyOpenSessionJoin();
    else if (SameAccepter(sender, leaveButton.get()))
        analytics->LobbyOpenSessionLeave();
    else if (SameAccepter(sender, deleteButton.get()))
        analytics->LobbyOpenSessionDelete();
    else if (SameAccepter(sender, startButton.get()))
        analytics->LobbyOpenSessionStart();
    else if (SameAccepter(sender, profileButton.get()))
        TagProfile();
}

bool VURNSessionDetail::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (!event || !session)
        return false;
    if (event->Is(QOR::UIButtonEvent::CLASS_NAME)) {
        PlayClick();
        // Setting buttons and the replay button end here and do not reach the base. The other
        // buttons are tagged at most and then go on to the base, which carries out the action.
        if (ShowSettingTooltip(sender))
            return true;
        if (SameAccepter(sender, replayButton.get())) {
            spectatorHelper.LoadSession(session->GetSessionId().id);
            return true;
        }
        if (InLobby())
            TagAction(sender);
        // Outside the lobby the framework's load path runs as it is: the
        // listeners hear of the load, and a refused load releases the button.
    }
    // Only a submit from the kick dialog with confirmed set is counted, so a declined question
    // leaves no tag. The event still goes on to the base in either case.
    if (event->Is(QOR::UIDialogSubmitEvent::CLASS_NAME) && kickDialog && SameAccepter(sender, kickDialog.get()) &&
        kickDialog->confirmed)
        if (Analytics* analytics = GameAnalytics())
            analytics->LobbyOpenSessionKick();
    return QOR::SessionDetail::ProcessGesture(sender, event);
}

} // namespace VURN
