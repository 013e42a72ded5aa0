// The pause menu's windows: a challenge's rules, the rulebook page, and in
// a tutorial the chapter list with its load dialog.
#include "VURNPauseScene.h"
#include "VURNChallenge.h"
#include "VURNChallenges.h"
#include "VURNGameShortcuts.h"
#include "VURNSettingsScene.h"

#include "BraskConsoleLog.h"
#include "BraskGestureEvent.h"
#include "BraskVirtualScreen.h"
#include "QORUIEvents.h"
#include "QORUIScrollArea.h"
#include "VURNAnalytics.h"
#include "VURNFontKeys.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNLabel.h"
#include "VURNPauseSceneTexts.h"
#include "VURNSessionConfig.h"
#include "VURNSounds.h"

namespace VURN {

namespace {

// The title is centred on this height: at 270 high it reaches from -85 to 185 in the content area,
// and 185 is where the text starts when there is no picture.
constexpr float kTitleTop = 50;
constexpr float kTitleHeight = 270;
constexpr float kTextMargin = 100;
constexpr float kPictureWidth = 300;
constexpr float kPictureTop = 120;
constexpr int kRulesFontSize = 40;
const CIwColour kChapterPanel = {44, 30, 22, 255};

// The numbered paragraphs of a challenge key, from 0 up to the first gap.
Brask::String Paragraphs(const Brask::String& scenario, const char* kind) {
    Brask::String text;
    // Counting stops at the first missing key, so with desc0, desc1 and desc3 only the first two
    // appear. If number 0 is missing, the result is empty.
    for (int n = 0;; ++n) {
        const Brask::String key = PauseTexts::ChallengeKey(scenario, Brask::String::Format("%s%d", kind, n).c_str());
        if (!PauseTexts::HasText("challengeStrings", key))
            return text;
        text = text + PauseTexts::Text("challengeStrings", key.c_str()) + "<br /><br />";
    }
}

} // namespace

// Descriptions come first and rules after them, each in its own colour. The result is markup and
// has to be set in rich text mode.
Brask::String PauseScene::ChallengeRulesMarkup(const Brask::String& scenario) {
    return Brask::String("<br /><div color='") + DESCRIPTION_COLOUR + "'>" + Paragraphs(scenario, "desc") +
           "</div><div color='" + RULES_COLOUR + "'>" + Paragraphs(scenario, "rules") + "<br /><br /></div>";
}

// Accepts null, so a first opening takes the same path as a later one. The caller's own pointer is
// not cleared; ChallengeRules and ShowMoreRules put a new scene in it right afterwards.
void PauseScene::DropSubScene(QOR::Scene* scene) {
    Brask::BaseGame* game = Brask::GetGame();
    if (scene && game)
        game->RemoveScene(scene, true);
}

// Offline games with a scenario get the challenge's window, all others the rulebook. A call with
// false returns at once and closes nothing.
void PauseScene::ShowRules(bool show) {
    if (!show)
        return;
    Brask::Ptr<GameSession> session = PauseTexts::Session();
    SessionConfig* config = session ? session->GetSessionConfig() : nullptr;
    if (!IsOnlineGame() && config && !config->scenario.isEmpty())
        ChallengeRules(config);
    else
        ShowMoreRules();
}

void PauseScene::ChallengeRules(SessionConfig* config) {
    Brask::BaseGame* game = Brask::GetGame();
    if (!config || !game)
        return;
    // The window is rebuilt on every opening, so its title, picture and text belong to the
    // configuration passed in.
    DropSubScene(challengeRulesWindow.get());
    challengeRulesWindow = new VURN::BaseScene(this);
    game->AddScene(challengeRulesWindow.get());

    const Brask::VirtualScreen* screen = game->GetVirtualScreen();
    // Without a virtual screen the layout assumes 2048 by 1536, which makes the window 2048 - 600
    // = 1448 wide.
    const float vw = screen ? float(int(screen->canvasWidth)) : 2048;
    const float vh = screen ? float(int(screen->canvasHeight)) : 1536;
    Game* vurn = GetVURNGame();
    challengeRulesWindow->SetWindowSize(vw - 600, 1000);
    challengeRulesWindow->SetWindowByCenter(true);
    challengeRulesWindow->SetWindowPosition(vw / 2, vh / 2 + 30);
    challengeRulesWindow->SetWindowScale(vurn ? vurn->GetUIScaling() : 1.0f);
    QOR::Area* area = challengeRulesWindow->GetContentArea();
    Window* window = challengeRulesWindow->GetWindow();
    // Measured only after the window has its size, since everything below is placed from these two
    // numbers.
    const float ww = area->GetWidth(), wh = area->GetHeight();

    Brask::Ptr<QOR::Area> title(QOR::Area::Create3Patch("common/title.png", 0.39f, 0.61f));
    title->SetSize(ww - 300, kTitleHeight);
    title->SetPivot(0.5f, 0.5f);
    area->Add(title, ww / 2, kTitleTop);
    Brask::Ptr<Label> name(new Label(
        PauseTexts::Text("challengeStrings", PauseTexts::ChallengeKey(config->scenario, "name").c_str()).c_str(), 0,
        0, Label::STYLE_WHITE, title->GetWidth() - 150, title->GetHeight() / 2 + 15));
    name->SetPivot(0.5f, 0.5f);
    title->Add(name, title->GetWidth() / 2, title->GetHeight() / 3);

    moreRulesButton = new SettingsButton(PauseTexts::Text("gameStrings", "pausemenu-rulebook").c_str(),
                                         "settings/rules.png");
    moreRulesButton->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
    moreRulesButton->SetSize(850, 150);
    moreRulesButton->SetPivot(0.5f, 0.5f);
    // The button is placed by its centre: 75 is half its height of 150, and 20 is the gap to the
    // bottom edge.
    area->Add(moreRulesButton, ww / 2, wh - 75 - 20);

    // The challenge's list picture, 300 wide, under the title; a scenario
    // that names no challenge of the card set has none and the text starts
    // right below the title.
    float textTop = kTitleTop + kTitleHeight / 2;
    // Leaves a gap of 20 above the button. With the button's top at 830 the text gets 830 - 20 -
    // 185 = 625.
    float scrollHeight = moreRulesButton->GetTop() - 20 - textTop;
    // Cleared first, so that a scenario without a picture does not keep the one from an earlier
    // window.
    challengeRulesPicture = nullptr;
    Brask::Ptr<Challenges> catalogue(new Challenges());
    catalogue->LoadStructFromFile();
    if (Brask::Ptr<Challenge> challenge = catalogue->GetChallenge(config->scenario, config->cardSet)) {
        Brask::Ptr<QOR::Area> picture = challenge->CreateImageInList(false);
        // The width is divided by below, so a picture that reports no width is left out.
        if (picture && picture->GetWidth() > 0) {
            const float scale = kPictureWidth / picture->GetWidth();
            const float height = picture->GetHeight() * scale;
            picture->SetScaleXY(scale, scale);
            picture->SetPivot(0.5f, 0.5f);
            area->Add(picture, ww / 2, height / 2 + kPictureTop);
            challengeRulesPicture = picture;
            textTop = kPictureTop + height;
            // The same gap of 20 as without a picture. A 600 by 400 picture is scaled by 0.5 to a
            // height of 200, the text starts at 320, and with the button's top at 830 it gets 490,
            // ending at 810.
            scrollHeight = moreRulesButton->GetTop() - 140 - height;
        }
    }
    const float textWidth = ww - 2 * kTextMargin;
    Brask::Ptr<QOR::UIScrollArea> scroll(new QOR::UIScrollArea());
    scroll->SetSize(textWidth, scrollHeight);
    // The canvas has the full height of the content area, more than the visible part, and that
    // difference is what can be scrolled.
    scroll->SetCanvasSize(textWidth, wh);
    scroll->SetVerticalScroll(true);
    scroll->SetHorizontalScroll(false);
    // Created empty: font size and wrapping are set before the markup goes in.
    challengeRulesText = new QOR::BMLabel(FontKeys::kTitle, 0, 0, textWidth, wh, "", true);
    challengeRulesText->SetPivot(0, 0);
    challengeRulesText->SetFontSize2Scale(kRulesFontSize);
    challengeRulesText->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    challengeRulesText->SetText(ChallengeRulesMarkup(config->scenario), Brask::TEXT_MODE_RICH);
    scroll->Add(challengeRulesText);
    scroll->ScrollTo(0, 0, 0, Brask::ANIM_EASE_LINEAR);
    area->Add(scroll, kTextMargin, textTop);

    // The frame's close button back on top of the new content.
    if (Brask::Ptr<Button> close = window ? window->GetCloseBtn() : nullptr) {
        close->RemoveFromParent();
        window->Add(close);
    }
    if (window)
        window->SetAppropriateScale();
    // The scene is activated last, when all its content is in place.
    challengeRulesWindow->SetSceneActive(true);
}

// Reached both from ShowRules and from the button in the challenge window, so the Rulebook event
// below covers both ways. Any earlier page is dropped and a new one loaded.
void PauseScene::ShowMoreRules() {
    Brask::BaseGame* game = Brask::GetGame();
    Game* vurn = GetVURNGame();
    if (!game)
        return;
    DropSubScene(rulebookWeb.get());
    rulebookWeb = new Web(this, WebViewInset{50, 50, 50, 50});
    game->AddScene(rulebookWeb.get());
    if (Analytics* analytics = GameAnalytics())
        analytics->Rulebook();
    // The page is given its path only after the scene has joined the game; without a game object
    // the path is empty.
    rulebookWeb->SetActive(vurn ? vurn->GetRulebookPath() : Brask::String());
}

void PauseScene::CreateTutorialChapters() {
    // The rows' plates are see-through: the list lies on a panel of the
    // band's dark wood, so the board does not show through the chapters.
    tutorialChaptersList = new QOR::UIScrollList(kChapterPanel.r, kChapterPanel.g, kChapterPanel.b, kChapterPanel.a,
                                                 QOR::UIScrollList::LIST_SQUEEZED, true, false);
    // The panel colour passed to the constructor needs this background type; the running games'
    // list uses BgNone instead.
    tutorialChaptersList->SetBgType(QOR::Area::BgColor);
    const float width = 0.8f * rootArea->GetWidth();
    // Four fifths of the root area's width, centred: with a root of 2000 the list is 1600 wide and
    // starts at 200.
    tutorialChaptersList->SetSize(width, darkLayer->GetTop() + separator->GetTop() + 30);
    tutorialChaptersList->RegisterListener(QOR::UIOnSelectEvent::CLASS_NAME, this);
    menuLayer->Add(tutorialChaptersList, (rootArea->GetWidth() - width) / 2, 15);
    tutorialChaptersAdapter = new TutorialChaptersAdapter(true);
    tutorialChaptersList->SetAdapter(tutorialChaptersAdapter.get());
    tutorialChaptersList->Enable();
    // The position comes from the adapter, so scrolling has to wait until the adapter is set. The
    // list then opens at the last unlocked chapter.
    tutorialChaptersList->ScrollToPos(tutorialChaptersAdapter->GetLastUnlocked());
}

void PauseScene::ShowLoadTutorialDialog() {
    // An earlier dialog still in the menu leaves it before the new one comes.
    if (loadDialog && loadDialog->GetParent())
        loadDialog->RemoveFromParent();
    // The member is shared with the load dialog of the running games, so at most one of the two is
    // held at a time.
    loadDialog = Brask::Ptr<QOR::UIDialog>(new LoadTutorialDialog());
    // The player's answer comes back through this listener and is handled in OnChapterEvent.
    loadDialog->RegisterListener(QOR::UIDialogSubmitEvent::CLASS_NAME, this);
    loadDialog->SetSize(1000, 600);
    loadDialog->SetBackdrop(100, 100, 100, 100, true);
    // One above the list, which draws on the menu's layer.
    const int layer = tutorialChaptersList->GetDrawLayer(menuLayer->GetDrawLayer(0)) + 1;
    loadDialog->SetDrawLayer(layer);
    loadDialog->SetAnimLayer(layer);
    menuLayer->Add(loadDialog);
    loadDialog->Center();
    loadDialog->OpenWindow(true);
}

// Handles two steps: choosing an entry opens the dialog, and the dialog's submit starts the
// chapter. False passes on everything else, including all events when there is no chapter list.
bool PauseScene::OnChapterEvent(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (!tutorialChaptersList)
        return false;
    if (event->Is(QOR::UIOnSelectEvent::CLASS_NAME) &&
        accepter == static_cast<Brask::GestureAccepter*>(tutorialChaptersList.get())) {
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->Click();
        ShowLoadTutorialDialog();
        return true;
    }
    if (!event->Is(QOR::UIDialogSubmitEvent::CLASS_NAME) || !loadDialog ||
        accepter != static_cast<Brask::GestureAccepter*>(loadDialog.get()))
        return false;
    LoadTutorialDialog* answered = GetLoadDialog();
    // A dialog closed without confirming ends here: the event is used up and the running game
    // stays.
    if (!answered || !answered->confirmed)
        return true;
    const int index = tutorialChaptersList->GetSelectedIndex();
    // Chapters start at 1, so 0 stands for no selection. An index of -1 gives chapter 0, which is
    // logged and starts nothing.
    const int chapter = index < 0 ? 0 : tutorialChaptersAdapter->GetChapter(index);
    if (chapter < 1) {
        Brask::ConsoleLog::Error("PauseScene", Brask::String::Format("no chapter is selected (entry %d)", index));
        return true;
    }
    if (Analytics* analytics = GameAnalytics())
        analytics->TutorialLoadFromPauseMenu(chapter);
    // The running game goes on the next frame, outside its own gestures.
    if (Game* game = GetVURNGame())
        game->StartTutorialLater(chapter);
    return true;
}

} // namespace VURN
