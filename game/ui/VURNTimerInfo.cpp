/*
 * Builds a dialog with a name label and a countdown label for each player in the session, and
 * refills them whenever it opens. The constructor fixes the number of rows and keeps the labels in
 * two vectors that share one index. SetSize stacks the rows under the speed texts and derives the
 * window's height from their number. OpenWindow fetches the player list afresh, pairs it with the
 * rows by index and links each player's clock to its label.
 */
#include "VURNTimerInfo.h"

#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"

namespace VURN {

const char* const TimerInfo::CLASS_NAME = "TimerInfo";

namespace {

// The window lists every player's reserve; a seat's countdown is hidden on
// the board while the seat is off turn, which must not empty its row here.
class ReserveRowLabel : public QOR::CountDownTimerLabel {
public:
    ReserveRowLabel() : QOR::CountDownTimerLabel(true) {}
    void SetTimerVisibility(bool) override {}
};

} // namespace

namespace {

constexpr const char* kReplacedMark = "<img src='avatars/replaced_by_ai_white.png' h='55' valign='b'/>";
constexpr float kMargin = 40;
constexpr float kRow = 80;

} // namespace

Brask::Ptr<QOR::UITextArea> TimerInfo::MakeText(const char* text) {
    Brask::Ptr<QOR::UITextArea> area(new QOR::UITextArea(text, QOR::UITextArea::FIT_SHRINK_TEXT, ""));
    area->SetTextColor(255, 255, 255, 255);
    return area;
}

TimerInfo::TimerInfo() : QOR::UIDialog("common/ActionFrame.png") {
    GetPanel()->SetBgType(QOR::Area::Bg9Patch);
    GetPanel()->Set9PatchUV(0.49f, 0.51f, 0.35f, 0.65f);
    SetBackdrop(0, 0, 0, 150, true);
    CloseOnInsideGesture(true);
    closeOnTap = true;
    SetDrawLayer(8);
    SetAnimLayer(8);

    // Game and session may both be null: the window then has no rows, uses the key of
    // SPEED_ENDLESS and, without a game, leaves its texts empty.
    Game* game = GetVURNGame();
    Brask::Ptr<GameSession> running = game ? game->GetVURNGameSession() : nullptr;
    // Has to precede the loop below, because PlayersInGame reads the players through this link.
    session.AssignPtr(running.get());

    separator = new QOR::Area("achievements/separator.png", QOR::Area::BgImage);
    Add(separator);
    for (size_t i = 0; i < PlayersInGame().size(); ++i) {
        Brask::Ptr<QOR::UITextArea> name = MakeText("");
        Brask::Ptr<QOR::CountDownTimerLabel> timer(new ReserveRowLabel());
        timer->SetColor(255, 255, 255, 255);
        nameLabels.push_back(name);
        timerLabels.push_back(timer);
        Add(name);
        Add(timer);
    }

    Brask::Ptr<QOR::StringManager> common = game ? game->GetStringManager("common") : nullptr;
    const Brask::String key(GameSession::GetLocKeyFromSpeed(running ? running->GetSpeed() : GameSession::SPEED_ENDLESS));
    speedTitle = MakeText(common ? common->GetText(key).c_str() : "");
    speedDescription = MakeText(common ? common->GetText(key + "_desc").c_str() : "");
    if (QOR::BMLabel* label = speedDescription->GetTextLabel())
        label->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetGTexts() : nullptr;
    playersHeader = MakeText(texts ? texts->Msg("timer_info_players").c_str() : "");
    reserveHeader = MakeText(texts ? texts->Msg("timer_info_reserve").c_str() : "");
    Add(speedTitle);
    Add(speedDescription);
    Add(playersHeader);
    Add(reserveHeader);
    Enable();
}

TimerInfo::~TimerInfo() = default;

// Compares addresses, not characters, so an equal name stored elsewhere is left to the base
// class's test.
bool TimerInfo::Is(const char* className) const { return className == CLASS_NAME || QOR::UIDialog::Is(className); }

// Entries that are not of this game's Player type are skipped, so an index here counts only the
// players kept; a null session gives an empty list.
std::vector<Player*> TimerInfo::PlayersInGame() const {
    std::vector<Player*> inGame;
    if (GameSession* running = session.get())
        for (const Brask::Ptr<Brask::Player>& each : running->GetPlayers())
            if (Player* player = dynamic_cast<Player*>(each.get()))
                inGame.push_back(player);
    return inGame;
}

void TimerInfo::SetSize(float width, float) {
    const float w = width - 2 * kMargin, half = w / 2;
    speedTitle->SetSize(w, 100);
    speedTitle->SetPosition(kMargin, kMargin);
    speedDescription->SetSize(w, 200);
    speedDescription->SetPosition(kMargin, speedTitle->GetBottom() + kMargin);
    const float y = speedDescription->GetBottom() + kMargin;
    playersHeader->SetSize(half, kRow);
    playersHeader->SetPosition(kMargin, y);
    reserveHeader->SetSize(half, kRow);
    reserveHeader->SetPosition(playersHeader->GetRight(), y);
    separator->SetSize(w, 70);
    // Starts 40 above the headers' lower edge, so its 70 overlap the headers by 40 and the first
    // row by 30.
    separator->SetPosition(playersHeader->GetLeft(), reserveHeader->GetBottom() - 40);
    float rowY = y + kRow;
    float last = y;
    for (size_t i = 0; i < nameLabels.size(); ++i, rowY += kRow) {
        nameLabels[i]->SetSize(half, kRow);
        nameLabels[i]->SetPosition(kMargin, rowY);
        timerLabels[i]->SetSize(half, kRow);
        timerLabels[i]->SetPosition(nameLabels[i]->GetRight(), rowY);
        timerLabels[i]->SetFontSize2Scale(60);
        last = rowY;
    }
    // With two rows `last` is y + 160 and the height y + 320; with none it stays y, giving y +
    // 160. The qualified call keeps this override from calling itself.
    QOR::UIWindow::SetSize(width, last + kRow + kRow);
}

void TimerInfo::OpenWindow(bool animated) {
    const std::vector<Player*> players = PlayersInGame();
    // Rows belong to positions, not to players: if the first of three has left, the other two move
    // up to rows 0 and 1 and row 2 is hidden.
    for (size_t j = 0; j < nameLabels.size(); ++j) {
        if (j >= players.size()) {
            nameLabels[j]->SetVisible(false);
            timerLabels[j]->SetVisible(false);
            continue;
        }
        Player* player = players[j];
        // The seat the server handed to a computer opponent.
        const bool computer = player->toBeReplacedByAI;
        Brask::String text(computer ? kReplacedMark : "");
        text.Append(player->GetMsgName());
        nameLabels[j]->SetText(text.c_str());
        nameLabels[j]->SetVisible(true);
        timerLabels[j]->SetVisible(!computer);
        if (QOR::CountDownTimer* timer = player->GetOnlineTimer())
            timer->SubscribeLabel(timerLabels[j].get());
    }
    QOR::UIDialog::OpenWindow(animated);
    submitted = false;
}

} // namespace VURN
