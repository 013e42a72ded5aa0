/*
 * Turns a session config into a window with seats, settings and a round picker, and loads the
 * session for watching from the picked round. The constructor runs the whole chain: users and
 * slots are read first, avatars and round starts are made from them, and the components are built
 * last; SetSize then gives them their places. A press on the load button sends a request through
 * SpectateRequest, whose callbacks end in ProcessLoadData or OnGiveUp. The slider's value ties
 * both halves together: it is the key into roundStarts.
 */
#include "VURNSpectatorWindow.h"

#include "BraskConsoleLog.h"
#include "QOREventSession.h"
#include "VURNAvatar.h"
#include "VURNCivil.h"
#include "VURNDataLoader.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNReplayWindow.h"
#include "VURNRoundsSlider.h"
#include "VURNSessionSeatSettings.h"
#include "VURNSettingsButton.h"
#include "VURNShowSpectaterWindowHelper.h"

#include <algorithm>
#include <set>

namespace VURN {

const char* const SpectatorWindow::CLASS_NAME = "SpectatorWindow";

namespace {

constexpr uint8_t kResignedOpacity = 127;
constexpr float kRoundCaptionHeight = 80;

struct StateLook {
    const char* key;
    uint8_t r, g, b;
};
// Indexed by the description's state, so the order of the rows matters: state 1 gives
// "spec_state_running" in 255, 228, 0. InitComponents checks the range first.
constexpr StateLook kStateLooks[] = {
    {"spec_state_open", 255, 12, 0},     {"spec_state_running", 255, 228, 0}, {"spec_state_finished", 44, 207, 0},
    {"spec_state_droped", 255, 12, 0},   {"spec_state_canceled", 255, 12, 0},
};

struct CardSetLook {
    const char* key;
    const char* icon;
};
// Indexed by the number GameSession::GetCardSetFromString returns; a new row must stand at that
// number's place.
constexpr CardSetLook kCardSetLooks[] = {
    {"card_set_orig", "settings/card_set_original.png"},
    {"card_set_rebalanced", "settings/card_set_rebalanced.png"},
    {"card_set_expansion", "settings/card_set_expansion.png"},
    {"card_set_mix", "settings/card_set_mix.png"},
};

// The pointer leads into the description's own settings and must not outlive it; null when they
// are absent or not a map.
const Brask::ConfigMapping* SettingsOf(const QOR::OnlineSessionDescription& description) {
    return description.settings && description.settings->IsMap() ? &description.settings->AsMapping() : nullptr;
}

Brask::String SettingText(const QOR::OnlineSessionDescription& description, const char* key, const char* fallback) {
    const Brask::ConfigMapping* settings = SettingsOf(description);
    return settings && settings->HasScalar(key) ? settings->GetValueAsString(key, fallback) : Brask::String(fallback);
}

// The leader's portrait when the identifier names a leader card; else empty.
Brask::String LeaderPicture(const Brask::String& leaderId) {
    // An empty result tells the caller to leave the avatar's picture as it is. An empty identifier
    // is never looked up.
    DataLoader* loader = DataLoader::GetInstance();
    Civil* card = loader && !leaderId.isEmpty() ? loader->TouchCertainCivil(leaderId) : nullptr;
    return card && card->IsLeader() ? Avatar::GetAvatarFileForLeader(leaderId) : Brask::String();
}

void StyleFrameButton(QOR::UITextButton& button) {
    button.SetNormalBgColor(CIwColour{255, 255, 255, 255});
    button.Set3PatchU(1.0f / 3, 2.0f / 3);
    button.SetNormalTexture(Brask::String("common/frames/normal_but.png"));
    button.SetPressedTexture(Brask::String("common/frames/normal_but_pressed.png"));
    button.SetDisabledTexture(Brask::String("common/frames/normal_but_dis.png"));
    button.SetTextColor(236, 221, 192, 255);
    button.SetBgType(QOR::Area::Bg3Patch);
    button.SetPadding(20, 30, 30, 30);
}

} // namespace

// A null config becomes an empty mapping, so later code can use sessionConfig without a check. The
// order in the body is binding: LoadSlots looks users up in playersInfo, UpdatePlayersSlots reads
// the slots, and InitComponents needs the avatars and the number of round starts.
SpectatorWindow::SpectatorWindow(Brask::Ptr<Brask::ConfigMapping> config)
    : sessionConfig(config ? config : Brask::Ptr<Brask::ConfigMapping>(new Brask::ConfigMapping())),
      description(Brask::Ptr<Brask::Config>(sessionConfig.get())),
      request([this](Brask::Ptr<Brask::ConfigMapping> answer) { ProcessLoadData(answer); }, [this] { OnGiveUp(); }) {
    playersInfo = Brask::NetPlayersInfo::LoadFromConfig(description.users.get());
    LoadSlots();
    UpdatePlayersSlots();
    CalcRoundsEvents();
    InitComponents();
}

// Defined here because the header only declares Avatar, RoundsSlider and SettingsButton. The
// request is the last member and so is destroyed first; it cancels a pending wait while the rest
// of the window, which its callbacks use, still exists.
SpectatorWindow::~SpectatorWindow() = default;

bool SpectatorWindow::Is(const char* className) const {
    // Compares addresses, not text: pass the CLASS_NAME constant itself.
    return className == CLASS_NAME || QOR::UIWindow::Is(className);
}

int SpectatorWindow::GetSessionID() const { return sessionConfig->GetValueAsInt("sessionID", -1); }

// Never returns null. The first player with this user id fills the account; without a match it
// stays as CreateEmpty made it, and the slot keeps that blank account.
Brask::Ptr<QOR::LobbyOnlineAccount> SpectatorWindow::GetOnlineAccByUserID(int userId) const {
    Brask::Ptr<QOR::LobbyOnlineAccount> account(new QOR::LobbyOnlineAccount(Brask::OnlineAccount::CreateEmpty()));
    for (const Brask::NetPlayersInfo::PlayerInfo& player : playersInfo->GetPlayerInfos()) {
        if (player.userId != userId)
            continue;
        account->account->SetLogin(player.login);
        account->account->userId = userId;
        account->account->SetColor(player.color);
        account->isAI = player.isAI;
        break;
    }
    return account;
}

void SpectatorWindow::LoadSlots() {
    slots.clear();
    if (!description.slots || !description.slots->IsSeq())
        return;
    for (const Brask::Ptr<Brask::Config>& entry : description.slots->AsSeq()) {
        if (slots.size() >= MAX_SEATS)
            break;
        QOR::LobbySlot slot;
        // The id is the position in the list. An entry that is not a map still takes a slot, with
        // user id 0, so the slots after it keep their numbers.
        slot.id = (int32_t)slots.size();
        if (entry && entry->IsMap()) {
            const Brask::ConfigMapping& map = entry->AsMapping();
            slot.name = map.GetValueAsString("name", "");
            // Settings come either as a nested map or as JSON text in a scalar; with neither, the
            // slot's settings stay untouched.
            if (map.HasMap("settings"))
                slot.settings = map.GetValue("settings");
            else if (map.HasScalar("settings"))
                slot.settings = Brask::Config::LoadFromJsonString(map.GetValueAsString("settings", ""));
            slot.userId = map.GetValueAsInt("user_id", 0);
        } else {
            slot.userId = 0;
        }
        slot.user = GetOnlineAccByUserID(slot.userId);
        slots.push_back(slot);
    }
}

// Makes one avatar per slot but fills them from the front with the occupied seats. With four slots
// and the second one empty, avatars 0 to 2 show the players and avatar 3 stays as created. Needs
// LoadSlots to have run.
void SpectatorWindow::UpdatePlayersSlots() {
    const SessionSeatSettings seats = SessionSeatSettings::Read(SettingsOf(description));
    const std::map<int, Brask::String>& leaders = seats.leaders;
    const std::set<int>& resigned = seats.resigned;
    const bool hasResigned = seats.resignedListed;

    Game* game = GetVURNGame();
    Brask::Ptr<Brask::OnlineAccount> local = game ? game->GetActiveProfileOnlineAccount() : nullptr;
    std::vector<Brask::Color> requested;
    size_t localPos = 0;
    std::vector<const QOR::LobbySlot*> seated;
    for (const QOR::LobbySlot& slot : slots) {
        if (!slot.user || !slot.user->account || !slot.user->account->IsCreated())
            continue;
        const Brask::Color colour = slot.user->account->GetColor();
        if (local && local->userId == slot.user->GetUserId()) {
            localPos = seated.size();
            // The local player's colour goes to the front of the requests, while seated keeps the
            // slot order. The two lists therefore differ, and localPos is kept to match them again
            // below.
            requested.insert(requested.begin(), colour);
        } else {
            requested.push_back(colour);
        }
        seated.push_back(&slot);
    }
    const std::vector<Brask::Color> colours = GameSession::GetPlayerColors(requested);

    avatars.clear();
    for (size_t i = 0; i < slots.size(); ++i)
        avatars.push_back(Brask::Ptr<Avatar>(new Avatar()));
    for (size_t i = 0; i < seated.size() && i < avatars.size(); ++i) {
        Avatar& avatar = *avatars[i];
        const QOR::LobbyOnlineAccount& account = *seated[i]->user;
        // Logins are free text; escaped, their markup characters show as plain characters.
        avatar.SetLoginName(Brask::String::escapeHTML(account.account->login.c_str()));
        auto leader = leaders.find(account.GetUserId());
        const Brask::String picture = leader == leaders.end() ? Brask::String() : LeaderPicture(leader->second);
        if (!picture.isEmpty())
            avatar.SetAvatarFile(picture);
        avatar.SetAlpha(255);
        // Translates a seat into its place in the colour list. With the local player at seat 2 of
        // four, the list holds seats 2, 0, 1, 3: seats 0 and 1 read places 1 and 2, seat 2 reads
        // place 0, and seat 3 stays at 3. Without a local player localPos is 0 and each seat reads
        // its own place.
        const size_t at = i < localPos ? i + 1 : (i == localPos ? 0 : i);
        if (at < colours.size())
            avatar.SetAvatarColor(colours[at]);
        // When the settings list resigned players, those are shown at about half opacity and no
        // seat gets the AI mark; the mark appears only without such a list.
        if (hasResigned) {
            if (resigned.count(account.GetUserId()))
                avatar.SetAlpha(kResignedOpacity);
        } else if (account.isAI) {
            avatar.ShowAsAI(true);
        }
    }
}

void SpectatorWindow::CalcRoundsEvents() {
    std::vector<Brask::Ptr<Brask::BaseEvent>> events;
    QOR::EventSession::LoadBinarySessionEvents(sessionConfig, 0, events);
    // The player count comes from the raw users list, not from the slots, which stop at MAX_SEATS.
    // It is 0 when there is no list.
    const int players = description.users && description.users->IsSeq()
                            ? (int)description.users->AsSeq().size()
                            : 0;
    roundStarts = ReplayWindow::GetRoundsEventsCount(events, players);
}

Brask::Ptr<QOR::UITextButton> SpectatorWindow::MakeFrameButton(const char* key) {
    Brask::Ptr<QOR::UITextButton> button(new QOR::UITextButton(ShowSpectatorWindowHelper::CommonText(key).c_str(), 128,
                                                               21, 21, 255, QOR::UITextArea::FIT_SHRINK_TEXT, nullptr));
    button->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
    StyleFrameButton(*button);
    Add(Brask::Ptr<QOR::Component>(button.get()));
    return button;
}

// Adds to settingsBox, so the box must exist before the first call; the order of calls is the
// order of the children.
Brask::Ptr<SettingsButton> SpectatorWindow::AddSettingsButton(const Brask::String& caption, const Brask::String& icon) {
    Brask::Ptr<SettingsButton> button(new SettingsButton(caption.c_str(), icon.c_str()));
    button->GetLayout()->hAlign = QOR::ComponentLayout::Center;
    button->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
    settingsBox->Add(Brask::Ptr<QOR::Component>(button.get()));
    return button;
}

void SpectatorWindow::InitComponents() {
    using Helper = ShowSpectatorWindowHelper;
    panel->SetTexture("lobby/basic_frame.png");
    panel->SetBgType(QOR::Area::Bg9Patch);
    panel->SetBgColor(255, 255, 255, 255);
    SetTouchExtension(0, 0, 0, 50);

    titleButton = new QOR::UITextButton(Brask::String::escapeHTML(description.sessionName.c_str()).c_str(),
                                        "GameScene/dialogs/title.png", QOR::UITextArea::FIT_SHRINK_TEXT, nullptr);
    titleButton->SetPadding(0, 30, 0, 30);
    titleButton->SetBgType(QOR::Area::Bg3Patch);
    titleButton->SetTextColor(255, 255, 255, 255);
    titleButton->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
    Add(Brask::Ptr<QOR::Component>(titleButton.get()));

    statusText = new QOR::UITextButton("STATUS", QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr);
    statusText->SetTextColor(255, 255, 255, 255);
    // A state outside the table, here below 0 or above 4, keeps the white "STATUS" text set above.
    if (description.state >= 0 && description.state < (int)std::size(kStateLooks)) {
        const StateLook& look = kStateLooks[description.state];
        statusText->SetText(Helper::CommonText(look.key).c_str());
        statusText->SetTextColor(look.r, look.g, look.b, 255);
    }
    titleButton->Add(Brask::Ptr<QOR::Component>(statusText.get()));

    spectatorCloseButton = MakeFrameButton("spec_win_close");
    loadButton = MakeFrameButton("spec_win_load");

    settingsBox = new QOR::LayoutVBox();
    settingsBox->SetName("_settingsArea");
    Add(Brask::Ptr<QOR::Component>(settingsBox.get()));

    const Brask::String rules = SettingText(description, "rules_events", "digital");
    rulesButton = AddSettingsButton(Helper::CommonText(rules == "boardgame" ? "rules_tabletop" : "rules_digital"),
                                    rules == "digital" ? "settings/rules_digital.png" : "settings/rules_boardgame.png");
    const int cardSet = GameSession::GetCardSetFromString(SettingText(description, "card_set", "original"));
    // An unknown card set gets an empty caption and the icon of the original set instead of
    // reading past the table.
    const bool knownSet = cardSet >= 0 && cardSet < (int)std::size(kCardSetLooks);
    cardSetButton = AddSettingsButton(knownSet ? Helper::CommonText(kCardSetLooks[cardSet].key) : Brask::String(),
                                      knownSet ? kCardSetLooks[cardSet].icon : "settings/card_set_original.png");
    // One key serves twice: as the caption's text key and as the icon's file name under
    // "settings/".
    const char* speedKey =
        GameSession::GetLocKeyFromSpeed(GameSession::GetSpeedFromString(SettingText(description, "speed", "unlimited")));
    speedButton = AddSettingsButton(Helper::CommonText(speedKey), "settings/" + Brask::String(speedKey) + ".png");

    roundSelectLabel = new QOR::UITextArea(Helper::CommonText("spec_win_round_select") + ":",
                                           QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr);
    roundSelectLabel->SetTextColor(57, 39, 24, 255);
    roundSelectLabel->GetLayout()->hAlign = QOR::ComponentLayout::Center;
    roundSelectLabel->GetLayout()->hSizePolicy = QOR::ComponentLayout::Expanding;
    settingsBox->Add(Brask::Ptr<QOR::Component>(roundSelectLabel.get()));
    // One step per known round start, beginning at 0. RoundsSlider's current value is later used
    // as a key of roundStarts, so its numbering and the map's keys must agree.
    slider = new RoundsSlider((int)roundStarts.size(), 0);
    slider->GetLayout()->hAlign = QOR::ComponentLayout::Center;
    slider->GetLayout()->hSizePolicy = QOR::ComponentLayout::Expanding;
    settingsBox->Add(Brask::Ptr<QOR::Component>(slider.get()));

    slotsBackground = QOR::Area::Create9Patch("lobby/detail_slots_bg.png", 0.4f, 0.6f, 0.4f, 0.6f);
    Add(Brask::Ptr<QOR::Component>(slotsBackground.get()));
    for (const Brask::Ptr<Avatar>& avatar : avatars)
        slotsBackground->Add(Brask::Ptr<QOR::Component>(avatar.get()));
}

// Four portraits share the width less 160. A width of 1000 gives 210; from 1048 on the limit of
// 222 holds.
float SpectatorWindow::PortraitSize(float width) { return std::min((width - 160) / 4, 222.0f); }

void SpectatorWindow::SetSize(float width, float height) {
    // The base class goes first, since the panel's width and height are read right after it.
    QOR::UIWindow::SetSize(width, height);
    const float w = panel->GetWidth(), h = panel->GetHeight();
    SetTouchExtension(100, 100, 100, 100);
    panel->SetTouchExtension(100, 100, 100, 100);

    titleButton->SetPosition(140, 40);
    titleButton->SetSize(width - 280, 100);
    titleButton->SetTextfitType(QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW);
    // Builds on the y of 40 set above: 40 - 85 = -45, so the title stands out over the top edge,
    // and by 20 on either side.
    titleButton->SetPosition(-20, titleButton->GetY() - 85);
    titleButton->SetSize(w + 40, 100);
    const float th = titleButton->GetHeight();
    titleButton->SetPadding(th / 4, th + 120, th / 4, th + 20);

    // Two buttons with gaps of 40 at the left, between them and at the right. For a width of 1000
    // each is 440 wide, from 40 to 480 and from 520 to 960.
    const float buttonWidth = (width - 120) / 2;
    spectatorCloseButton->SetPosition(40, height - 140);
    loadButton->SetPosition(40 + buttonWidth + 40, height - 140);
    for (QOR::UITextButton* button : {spectatorCloseButton.get(), loadButton.get()}) {
        button->SetSize(buttonWidth, 100);
        button->SetPivot(0.5f, 0.5f);
        // With the pivot in the middle, the position names the button's centre, hence the added
        // half width and half height (50). The further 65 moves the button down: its centre lies
        // at height - 25, so 25 of its 100 reach below the window.
        button->SetPosition(button->GetX() + buttonWidth / 2, button->GetY() + 50 + 65);
        button->SetScaleXY(1, 1);
    }

    if (QOR::BMLabel* label = statusText->GetTextLabel()) {
        label->SetFontSize2Scale(38);
        label->SetHAlign(Brask::TextStyle::H_RIGHT);
    }
    statusText->SetSize(130, th);
    // Starts 260 before the title's right end and is 130 wide, which leaves 130 free behind it.
    statusText->SetPosition(titleButton->GetWidth() - 130 - 130, 0);

    const float titleBottom = titleButton->GetY() + th;
    // The box ends where the players' panel begins, and the caption takes
    // the height of its one line: reaching 55 further down with a caption
    // 120 high, the box laid the slider's round numbers under the panel,
    // and a watcher could not tell from which round the replay starts.
    const float panelTop = h / 1.7f - 20;
    settingsBox->SetPosition(0, titleBottom);
    settingsBox->SetSize(width, panelTop - titleBottom);
    settingsBox->marginTop = QOR::LayoutSize(20, false);
    settingsBox->marginLeft = QOR::LayoutSize(50, false);
    settingsBox->marginRight = QOR::LayoutSize(50, false);
    for (SettingsButton* button : {rulesButton.get(), cardSetButton.get(), speedButton.get()}) {
        button->SetSize(650, 90);
        button->SetPadding(20, 80, 35, 140);
        button->SetScaleXY(1, 1);
        button->SetTextfitType(QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW);
        if (QOR::BMLabel* label = button->GetTextLabel())
            label->SetFontSize2Scale(35);
    }
    roundSelectLabel->SetSize(roundSelectLabel->GetWidth(), kRoundCaptionHeight);
    if (QOR::BMLabel* label = roundSelectLabel->GetTextLabel())
        label->SetFontSize2Scale(40);
    slider->SetBarThickness(120);
    slider->SetSize(slider->GetWidth(), 200);
    // Runs after the children have their final sizes, since the box places them by these.
    settingsBox->DoLayout();

    const float d = PortraitSize(width);
    // For a width of 1000 (d = 210) and a height of 1600 this is min(390, 640) = 390; at a height
    // of 900 the second limit wins with 360.
    const float panelHeight = std::min(d + 180, 0.4f * height);
    // The same top as panelTop above. Change both together, or the settings box and this panel
    // overlap or drift apart.
    slotsBackground->SetPosition(-28, h / 1.7f - 20);
    slotsBackground->SetSize(w + 56, panelHeight);
    const float n = (float)avatars.size();
    for (size_t i = 0; i < avatars.size(); ++i) {
        Avatar& avatar = *avatars[i];
        // Must come before the measuring, as the scale is worked out from the small form's longer
        // side: a side of 300 with d = 210 gives 0.7. A side of 0 keeps scale 1 and avoids a
        // division by zero.
        avatar.SetSmall();
        const float side = std::max(avatar.GetWidth(), avatar.GetHeight());
        const float scale = side > 0 ? d / side : 1.0f;
        avatar.SetScaleXY(scale, scale);
        // Centres the row for any number of avatars. With w = 1000, d = 210 and three avatars the
        // background is 1056 wide and the row starts at 528 - 315 = 213; the others follow at 423
        // and 633, leaving 213 at the right.
        avatar.SetPosition((w + 56) / 2 - d * n / 2 + d * (float)i, (panelHeight - d) / 2 + 10);
    }
    SetTouchExtension(100, 100, 100, 50);
}

bool SpectatorWindow::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (event && event->Is(QOR::UIButtonEvent::CLASS_NAME)) {
        if (loadButton && sender == static_cast<Brask::GestureAccepter*>(loadButton.get())) {
            Load();
            return true;
        }
        if (spectatorCloseButton && sender == static_cast<Brask::GestureAccepter*>(spectatorCloseButton.get())) {
            CloseWindow(true);
            return true;
        }
    }
    // The title and settings buttons report here too; their presses have no case above and go on
    // to the base class.
    return QOR::UIWindow::ProcessGesture(sender, event);
}

void SpectatorWindow::Load() {
    // Kept until the answer comes, so that ProcessLoadData can check it against the session that
    // was asked for.
    requestedSessionId = GetSessionID();
    if (!ShowSpectatorWindowHelper::IsSessionIDValid(requestedSessionId) ||
        !request.Send(requestedSessionId, true, true)) {
        ShowSpectatorWindowHelper::ShowInfoDialog(ShowSpectatorWindowHelper::CommonText("spectate_input_error"));
        return;
    }
    // Disabled only once the request is out, against a second press during the wait. OnGiveUp or a
    // rejected answer enables it again.
    loadButton->Disable();
}

// By now the request has cancelled itself and taken down the connection overlay, so only the
// button and the message are left to do.
void SpectatorWindow::OnGiveUp() {
    loadButton->Enable();
    ShowSpectatorWindowHelper::ShowInfoDialog(ShowSpectatorWindowHelper::CommonText("spectate_input_error"));
}

void SpectatorWindow::ProcessLoadData(Brask::Ptr<Brask::ConfigMapping> config) {
    // The check must read requestedSessionId before the next line resets it. A result of 0 means
    // the answer can be used, and config is dereferenced only after that; other values choose the
    // message.
    const int reason = ShowSpectatorWindowHelper::IsSessionDataValid(config.get(), requestedSessionId);
    requestedSessionId = 0;
    if (reason != 0) {
        request.HideWaiting();
        loadButton->Enable();
        ShowSpectatorWindowHelper::ShowInfoDialog(
            ShowSpectatorWindowHelper::CommonText(ShowSpectatorWindowHelper::ReasonKey(reason)));
        return;
    }
    // From here on GetSessionID reads the new answer, while the description, slots and roundStarts
    // still come from the config given to the constructor.
    sessionConfig = config;
    // Looks up the start of the picked round. A round without an entry yields 0, as the map's
    // operator[] adds a zero for a new key.
    if (!ReplayWindow::SetLoadConfigToSpectate(*config, roundStarts[slider->GetCurrentValue()]))
        return;
    // The game gets the config only after SetLoadConfigToSpectate has accepted it with the chosen
    // start. The connection overlay is not taken down on this path.
    if (Game* game = GetVURNGame())
        game->SetLoadDataConfig(config);
}

} // namespace VURN
