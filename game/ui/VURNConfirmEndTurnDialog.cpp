/*
 * Builds the warning's text and buttons from what the seat's PlayerImage predicts, and lays them
 * out. PrepareContent resets the shared text and body and hands over to one Prepare method, which
 * appends to the text; AddDetailButton measures the text so far to place a button under it.
 * ArrangeSizes must follow, once for each set of new buttons, to put the finished text into the
 * body and add the buttons to the dialog. Show goes through this for the summary and for every
 * topic it offers to find one common height, while SwitchContent later replaces the content within
 * that height.
 */
#include "VURNConfirmEndTurnDialog.h"

#include "QORAchievement.h"
#include "QORAchievements.h"
#include "QORBMLabel.h"
#include "QORUIManager.h"
#include "VURNCivil.h"
#include "VURNFancyLabel.h"
#include "VURNFontKeys.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesLog.h"
#include "VURNRulesText.h"
#include "VURNTokenBankTables.h"

#include <algorithm>

namespace VURN {

const char* const ConfirmEndTurnDialog::CLASS_NAME = "ConfirmEndTurnDialog";

namespace {

constexpr float kConfirmEndTurnDialogWidth = 1400;
constexpr float kConfirmEndTurnDialogHeight = 600;
constexpr float kMinHeight = 200;
constexpr float kConfirmEndTurnDialogTouchMargin = 1000;
constexpr int kLayer = 7;
const char* const kSep = "<br /><br />";
const char* const kBr = "<br />";

Brask::Ptr<ButtonRound> RoundButton(const char* key, float width) {
    Brask::Ptr<ButtonRound> button(new ButtonRound(GameText(key), width, ButtonRound::Standard));
    button->SetPivot(0.5f, 0.5f);
    // Named by its text's key, so that a test finds it as a person does.
    button->SetName(Brask::String(key));
    return button;
}

// The seat's rules model while the seat still sits in the running session.
PlayerImage* SeatedImage(Player* seat) {
    // Membership is checked against the session's present seats, so a player kept alive from an
    // earlier session gives null, as do a null seat and no session.
    GameSession* session = GetVURNGameSession();
    if (!seat || !session)
        return nullptr;
    const std::vector<Brask::Ptr<Player>> seats = session->GetAllPlayers();
    if (std::find(seats.begin(), seats.end(), seat) == seats.end())
        return nullptr;
    return seat->GetPlayerImage();
}

} // namespace

ConfirmEndTurnDialog::ConfirmEndTurnDialog() { Init(); }

ConfirmEndTurnDialog::~ConfirmEndTurnDialog() {
    body = nullptr;
    caption = nullptr;
    cancelButton = nullptr;
    confirmButton = nullptr;
    while (!detailButtons.empty())
        detailButtons.pop_back();
}

// Compares addresses, not characters: callers pass the CLASS_NAME constant itself, and a string of
// their own with the same letters need not match.
bool ConfirmEndTurnDialog::Is(const char* className) const {
    return className == CLASS_NAME || Dialog::Is(className);
}

// Belongs to construction only: each run creates and adds a new caption, body and pair of buttons
// without removing earlier ones. It runs after the base constructor and so replaces the base's
// layer 6 and touch margin of 1024.
void ConfirmEndTurnDialog::Init() {
    player = nullptr;
    topic = TopicNone;
    SetSize(kConfirmEndTurnDialogWidth, kConfirmEndTurnDialogHeight);
    for (float& margin : touchExtension)
        margin = kConfirmEndTurnDialogTouchMargin;
    SetDrawLayer(kLayer);
    SetAnimLayer(kLayer);

    caption = new FancyLabel(1000, 100);
    caption->SetPivot(0.5f, 0.5f);
    caption->SetText(GameText("warning-caption"));
    // With its pivot in its middle and y at 0, the caption lies across the dialog's top edge.
    Add(caption, GetWidth() * 0.5f, 0);

    body = new QOR::BMLabel(FontKeys::kCost, 0, 0, 1200, 1000, "", true);
    body->SetMultiline(Brask::TextStyle::WRAP_ANYWHERE);
    body->SetFontSize2Scale(40);
    body->SetVAlign(Brask::TextStyle::V_MIDDLE);
    body->SetHAlign(Brask::TextStyle::H_CENTER);
    body->SetColor(51, 29, 11, 255);
    Add(body);

    cancelButton = RoundButton("warning-cancel", 400);
    // The two answers are centred at x 350 and 1050 of 1400. Their y is provisional, as Show moves
    // them to the bottom edge of the height it works out.
    Add(cancelButton, GetWidth() * 0.25f, GetHeight());
    confirmButton = RoundButton("warning-end-turn", 400);
    Add(confirmButton, GetWidth() * 0.75f, GetHeight());

    if (minimizeButton)
        minimizeButton->SetVisible(false);
    // Both flags are read by the base: this one is passed inverted to ClearOpenedWindows, the next
    // makes Show and Hide enter the dialog in the session's hideables and take it out.
    closesZoomArea = false;
    closedWithEsc = true;
}

// Measures first and builds afterwards. The size has to be final before Dialog::Show, which scales
// and centres the dialog by it and registers the buttons that exist by then.
void ConfirmEndTurnDialog::Show(Player* seat) {
    player = seat;
    PrepareContent(TopicSummary, true);
    float height = ArrangeSizes();
    // The summary's buttons name every topic that may be switched to.
    std::vector<DetailTopic> topics;
    for (const auto& entry : detailButtons)
        topics.push_back(entry.second);
    for (DetailTopic each : topics) {
        // Without creating buttons the summary's own stay in the list, and the text still gets the
        // same separators, so the height measured equals that of the topic when it is really
        // opened.
        PrepareContent(each, false);
        height = std::max(height, ArrangeSizes());
    }
    // The summary is built anew because every ArrangeSizes above moved its buttons down by another
    // 150, and because text and topic now belong to the last topic measured.
    PrepareContent(TopicSummary, true);
    ArrangeSizes();
    SetSize(GetWidth(), height);
    cancelButton->SetPosition(cancelButton->GetX(), height);
    confirmButton->SetPosition(confirmButton->GetX(), height);
    Dialog::Show();
}

// The topic's buttons are new objects, so they have to be made tappable and registered again;
// Dialog::Show is not run here to do it.
void ConfirmEndTurnDialog::SwitchContent(DetailTopic value) {
    PrepareContent(value, true);
    ArrangeSizes();
    SetAcceptingEvents();
}

void ConfirmEndTurnDialog::FitBody() {
    body->SetText(text, Brask::TEXT_MODE_RICH);
    body->CheckMinimalRealHeight();
}

// The separator is added whether or not a button is made, which keeps a measuring pass as high as
// a real one.
void ConfirmEndTurnDialog::AddDetailButton(const Brask::String& label, DetailTopic value, bool create) {
    if (create) {
        Brask::Ptr<ButtonRound> button(new ButtonRound(label, 600, ButtonRound::Standard));
        FitBody();
        // Only the raw text height is stored here, before the separator is appended; ArrangeSizes
        // turns it into the final position.
        button->SetPosition(button->GetX(), body->GetTextHeight());
        detailButtons.emplace_back(button, value);
    }
    text.Append(kSep);
}

// The buttons leave the dialog before the list lets go of them, otherwise the old ones would
// remain its children beside the new content.
void ConfirmEndTurnDialog::ClearDetailButtons() {
    for (auto& entry : detailButtons)
        entry.first->RemoveFromParent();
    detailButtons.clear();
}

// Returns the body's lower edge plus 70, at least 200: a text 300 high under the body's y of 100
// needs 470.
float ConfirmEndTurnDialog::ArrangeSizes() {
    FitBody();
    body->SetSize(body->GetWidth(), body->GetTextHeight());
    for (auto& entry : detailButtons) {
        ButtonRound& button = *entry.first;
        button.SetPivot(0.5f, 0.5f);
        if (button.GetParent() != this)
            Add(entry.first);
        // The shift is relative, so a second call on the same buttons moves them again. A button
        // stored at text height 240 gets its centre at 390, which is 50 below the text's end at
        // 340; scaled to 0.6 it is about 74 high and clears the text by about 13.
        button.SetPosition(GetWidth() * 0.5f, button.GetY() + 150);
        button.SetSize(700, 123);
        button.SetScaleXY(0.6f, 0.6f);
    }
    return std::max(kMinHeight, body->GetY() + body->GetHeight() + 70);
}

// Runs from Dialog::Show and from SwitchContent. Without a session the scene is null, and without
// a manager the buttons still accept taps but get no highlight or hotkey.
void ConfirmEndTurnDialog::SetAcceptingEvents() {
    Dialog::SetAcceptingEvents();
    QOR::UIManager* manager = QOR::UIManager::GetInstance();
    // The board this dialog belongs to.
    GameSession* session = GetVURNGameSession();
    Brask::Ptr<GameScene> board = session ? session->GetVURNGameScene() : nullptr;
    QOR::Scene* scene = board.get();
    confirmButton->AcceptTap(false);
    if (manager) {
        manager->RegisterHighlightable(confirmButton.get(), scene);
        manager->RegisterTapHotkey("ok", confirmButton.get(), scene);
    }
    cancelButton->AcceptTap(false);
    if (manager)
        manager->RegisterHighlightable(cancelButton.get(), scene);
    for (auto& entry : detailButtons) {
        entry.first->AcceptTap(false);
        if (manager)
            manager->RegisterHighlightable(entry.first.get(), scene);
    }
}

bool ConfirmEndTurnDialog::IsThisConfirmButon(const Brask::Ptr<QOR::Component>& c) const {
    return c && c.get() == confirmButton.get();
}

bool ConfirmEndTurnDialog::IsThisCancelButon(const Brask::Ptr<QOR::Component>& c) const {
    return c && c.get() == cancelButton.get();
}

// Looks the component up by address among the current buttons. Null, the two answers and buttons
// of an earlier topic give TopicNone.
ConfirmEndTurnDialog::DetailTopic ConfirmEndTurnDialog::GetDetailButtonTopic(
    const Brask::Ptr<QOR::Component>& c) const {
    if (c)
        for (const auto& entry : detailButtons)
            if (entry.first.get() == c.get())
                return entry.second;
    return TopicNone;
}

bool ConfirmEndTurnDialog::IsThisDetailButton(const Brask::Ptr<QOR::Component>& c) const {
    return GetDetailButtonTopic(c) != TopicNone;
}

void ConfirmEndTurnDialog::PrepareContent(DetailTopic value, bool createButtons) {
    topic = value;
    text = "";
    body->SetPosition(100, 100);
    // ArrangeSizes shrank the body to the previous text, so the full area is restored before
    // anything new is measured.
    body->SetSize(1200, 1000);
    // Clearing comes before the seat check, so a seat that is gone leaves no buttons of the former
    // topic behind.
    if (createButtons)
        ClearDetailButtons();
    // A seat that left the session has nothing to warn about.
    if (!SeatedImage(player.get())) {
        text.Append(kBr);
        return;
    }
    // The Prepare methods use the player and its image without checking them; the test above is
    // what allows that.
    switch (value) {
    case TopicSummary: PrepareSummary(createButtons); break;
    case TopicUprising: PrepareUprising(createButtons); break;
    case TopicTactic: PrepareTactic(createButtons); break;
    case TopicCorruption: PrepareCorruption(createButtons); break;
    case TopicFamine: PrepareFamine(createButtons); break;
    default: text.Append(kBr); break;
    }
}

void ConfirmEndTurnDialog::PrepareSummary(bool createButtons) {
    Player* seat = player.get();
    PlayerImage& image = *seat->GetPlayerImage();
    GameSession* session = GetVURNGameSession();
    int shown = 0;
    // Every warning after the first is set apart by a blank line.
    auto next = [&]() {
        // The first call sees 0 and adds nothing. After a warning with a detail button one
        // separator is already there, so the following warning starts four breaks down and the
        // button has room between them.
        if (shown++ > 0)
            text.Append(kSep);
    };

    if (const int uprising = image.PredictUprising(); uprising >= 1) {
        next();
        text.Append(GameText("warning-uprising", uprising));
        AddDetailButton(GameText("warning-more-uprising"), TopicUprising, createButtons);
    }
    // Under rules before 266 the leader's choice takes one unused civil
    // action, so one alone is no warning; the text names them all.
    int unused = image.GetCivilActions();
    // With one action left and the choice pending under version 265, unused drops to 0 and nothing
    // is shown; with two left it is 1, and the warning appears naming 2.
    if (image.HasALeader("ULMARID") && seat->pendingUlmaridChoice >= 1 && session && session->GetVersion() < 266)
        --unused;
    if (unused >= 1) {
        next();
        text.Append(GameText("warning-civil", image.GetCivilActions()));
    }
    // Cannot appear together with the warning above, which needs at least one civil action left.
    if (image.GetCivilActions() == 0 && image.CanUseSelivorus()) {
        next();
        text.Append(GameText("warning-civil-selivorus", image.leader ? image.leader->GetMsgName() : Brask::String()));
    }
    Military* best = nullptr;
    bool fromHand = false;
    // The call fills best and fromHand; the summary needs only the origin, and PrepareTactic asks
    // again for the card's name.
    if (const int gain = image.PredictBetterTactic(best, fromHand); gain > 0) {
        next();
        text.Append(fromHand ? GameText("warning-tactic-play", gain) : GameText("warning-tactic-copy", 2));
        AddDetailButton(GameText("warning-more-tactics"), TopicTactic, createButtons);
    }
    if (image.CanUseLiner()) {
        next();
        text.Append(GameText("warning-liner"));
    }
    if (image.CanBuildAnyUnitWithMolvedari(false)) {
        next();
        text.Append(GameText("warning-molvedari", image.leader ? image.leader->GetMsgName() : Brask::String()));
    }
    if (image.ForgotBuildRedCross()) {
        next();
        text.Append(GameText("warning-forgot-build-redcross"));
    }
    if (const int famine = image.PredictFamine(); famine > 0) {
        next();
        // The text gets the missing food and its price in culture: 3 missing gives 3 and 12.
        text.Append(GameText("warning-famine", famine, 4 * famine));
        AddDetailButton(GameText("warning-more-famine"), TopicFamine, createButtons);
    }
    int res = 0;
    int food = 0;
    if (const int lost = image.PredictCorruption(res, food); lost >= 1) {
        next();
        // The split of the loss picks the text: res 3 with food 0 names resources, res 0 with food
        // 2 names food, and both above 0 take the combined one. The total is passed negated, a
        // loss of 4 as -4.
        const char* key = food == 0 ? "warning-corruption-res"
                          : res == 0 ? "warning-corruption-food"
                                     : "warning-corruption-res+food";
        text.Append(GameText(key, -lost));
        AddDetailButton(GameText("warning-more-corruption"), TopicCorruption, createButtons);
    }

    // Returning here keeps a count of 0 from ever reaching the achievement below.
    if (shown == 0) {
        text.Append(kBr);
        return;
    }
    // The count lies between 1 and 8. It is set on every build of the summary, twice during one
    // Show and again on coming back from a topic, so it must not be treated as a running sum.
    if (session && session->CanSendAchievements(seat, true))
        if (Brask::Ptr<QOR::Achievements> all = Rules::GameAchievements())
            if (QOR::Achievement* achievement = all->GetAchievement("first_warnings"))
                achievement->SetObjectivesAttempt(shown);
    text.Append(kBr);
}

// The way back is an ordinary detail button carrying TopicSummary, so the lookup that opens topics
// also serves it.
void ConfirmEndTurnDialog::EndDetails(bool createButtons) {
    text.Append(kBr);
    AddDetailButton(GameText("warning-more-back"), TopicSummary, createButtons);
    text.Append(kBr);
}

void ConfirmEndTurnDialog::PrepareUprising(bool createButtons) {
    const PlayerImage& image = *player->GetPlayerImage();
    const int need = image.GetSmilesNeededByPopulation();
    const int happy = image.happyFaces;
    const int free = image.freeWorkers;
    // With 5 needed, 3 happy and 1 free worker, 2 are missing and the text further down names 1 as
    // left after the free worker. Nothing is clamped; the summary offers this topic only when an
    // uprising is predicted.
    const int missing = need - happy;
    text.Append(GameText("warning-details-uprising-intro"));
    text.Append(kSep);
    text.Append(GameText("warning-details-uprising-happy", happy, need, missing));
    text.Append(kSep);
    if (free >= 1) {
        text.Append(GameText("warning-details-uprising-free", free));
        text.Append(" ");
        text.Append(GameText("warning-details-uprising-free1", missing - free));
    } else {
        text.Append(GameText("warning-details-uprising-nofree"));
        text.Append(" ");
        text.Append(GameText("warning-details-uprising-nofree1", missing));
    }
    text.Append(kSep);
    text.Append(GameText("warning-details-uprising-solution"));
    EndDetails(createButtons);
}

void ConfirmEndTurnDialog::PrepareTactic(bool createButtons) {
    PlayerImage& image = *player->GetPlayerImage();
    Military* best = nullptr;
    bool fromHand = false;
    // Predicted anew instead of kept from the summary, so the card and the gain match the state at
    // the moment the topic is opened.
    const int gain = image.PredictBetterTactic(best, fromHand);
    text.Append(GameText("warning-details-tactic"));
    text.Append(kSep);
    // Without a better card there is nothing to name.
    if (best && gain > 0) {
        const Brask::String name = best->GetMsgName();
        text.Append(GameText(fromHand ? "warning-details-tactic-play" : "warning-details-tactic-copy"));
        text.Append(" ");
        text.Append(GameText(fromHand ? "warning-details-tactic-play1" : "warning-details-tactic-copy1", gain, name));
    }
    EndDetails(createButtons);
}

void ConfirmEndTurnDialog::PrepareCorruption(bool createButtons) {
    const PlayerImage& image = *player->GetPlayerImage();
    int res = 0;
    int food = 0;
    image.PredictCorruption(res, food);
    const int blue = image.blueBank;
    const int level = TokenBankTables::GetCorruption(blue);
    text.Append(GameText("warning-details-corruption"));
    text.Append(kSep);
    // Begins with a space because it continues the sentence of the level text it is appended to.
    // At a level other than 2, 4 or 6 neither is added.
    Brask::String loss(" ");
    if (food == 0)
        loss.Append(GameText("warning-details-corruption-res", res));
    else if (res == 0)
        loss.Append(GameText("warning-details-corruption-food", food));
    else
        loss.Append(GameText("warning-details-corruption-res+food", res, food));
    loss.Append(kSep);
    if (level == 2) {
        text.Append(GameText("warning-details-corruption-small"));
        text.Append(loss);
        const bool stageBuilt = image.HasUnfinishedWonder() && image.wonderStagesBuilt >= 1;
        text.Append(GameText(stageBuilt ? "warning-details-corruption-small1-wonder"
                                        : "warning-details-corruption-small1",
                             11 - blue));
    } else if (level == 4) {
        text.Append(GameText("warning-details-corruption-medium"));
        text.Append(loss);
        // Each number is the distance from the blue bank to a bound of 6 or 11: a bank of 4 gives
        // 2 and 7. The lowest level adds the distance to 1 as well.
        text.Append(GameText("warning-details-corruption-medium1", 6 - blue, 11 - blue));
    } else if (level == 6) {
        text.Append(GameText("warning-details-corruption-big"));
        text.Append(loss);
        text.Append(GameText("warning-details-corruption-big1", 1 - blue, 6 - blue, 11 - blue));
    }
    EndDetails(createButtons);
}

void ConfirmEndTurnDialog::PrepareFamine(bool createButtons) {
    const PlayerImage& image = *player->GetPlayerImage();
    int res = 0;
    int food = 0;
    image.PredictCorruption(res, food);
    const int stored = image.food;
    const int produced = image.CountFoodProduction(false);
    // Corruption is taken from the store before production is added: 3 stored, 1 lost and 2
    // produced leave 4. With 6 eaten, 2 are missing and cost 8 culture.
    const int available = stored - food + produced;
    const int eaten = image.GetCurrentConsumption();
    const int missing = eaten - available;
    text.Append(GameText("warning-details-famine"));
    text.Append(kSep);
    if (food >= 1)
        text.Append(GameText("warning-details-famine1-cor", stored, food, produced, available));
    else
        text.Append(GameText("warning-details-famine1", stored, produced, available));
    text.Append(kSep);
    text.Append(GameText("warning-details-famine2", eaten, missing));
    text.Append(" ");
    // Each missing food costs four culture.
    if (missing == 1)
        text.Append(GameText("warning-details-famine3-one", 4));
    else
        text.Append(GameText("warning-details-famine3-more", 4 * missing));
    text.Append(kSep);
    text.Append(GameText("warning-details-famine-solution"));
    EndDetails(createButtons);
}

} // namespace VURN
