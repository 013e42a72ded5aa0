/*
 * Asks how to go on with a saved tutorial and can turn in place into a chapter picker. The
 * constructor looks at the save files to decide which buttons and which question to show.
 * ProcessGesture handles the dialog's own controls first and passes the rest to the confirm
 * dialog. ShowChapters builds the adapter and list, hides the question's controls and resizes; the
 * load button then hands the selected chapter to the game. The scene is held by a soft link and
 * listens to the list until StopListening.
 */
#include "VURNTutorialContinueDialog.h"

#include "BraskConsoleLog.h"
#include "BraskGestureEvent.h"
#include "QORScene.h"
#include "VURNGame.h"
#include "VURNGameShortcuts.h"
#include "VURNSounds.h"

namespace VURN {

const char* const TutorialContinueDialog::CLASS_NAME = "TutorialContinueDialog";

namespace {

constexpr float kButtonWidth = 500;
constexpr float kButtonHeight = 100;
constexpr float kSelectWidthResized = 300;
constexpr float kBottomMargin = 50;
constexpr float kListWidth = 1700;
constexpr float kListHeight = 1000;
constexpr const char* kTutorialAutosave = "autosavetutorial";

Brask::Ptr<ButtonRound> NewButton(const char* key) {
    Brask::Ptr<ButtonRound> button(
        new ButtonRound(Window::commonText(key), kButtonWidth, kButtonHeight, ButtonRound::Standard));
    button->AcceptTap(false);
    return button;
}

// A null component answers false first, so a list that is not built yet matches nothing, not even
// a null accepter. The cast brings both pointers to the same base before they are compared.
bool IsFrom(Brask::GestureAccepter* accepter, QOR::Component* component) {
    return component && accepter == static_cast<Brask::GestureAccepter*>(component);
}

} // namespace

TutorialContinueDialog::TutorialContinueDialog(QOR::Scene* openingScene, float width, float height,
                                               const char* keyPrefix, bool flag)
    : ConfirmDialog(openingScene, width, height, keyPrefix, flag) {
    scene.AssignPtr(openingScene);
    ButtonRound* yes = GetYesButton();
    ButtonRound* no = GetNoButton();
    // Yes goes to the right and No to the left, each keeping its height on the dialog: at width
    // 1800 their x positions are 1250 and 50.
    yes->SetPosition(width - 550, yes->GetY());
    no->SetPosition(50, no->GetY());

    selectButton = NewButton("tut_select_btn");
    loadButton = NewButton("tut_load_btn");
    Add(selectButton);
    Add(loadButton);
    loadButton->SetVisible(false);

    const bool secondSaved = TutorialChaptersAdapter::IsSaved(Game::GetTutorialChapterSaveFile(2));
    const bool lastSaved =
        TutorialChaptersAdapter::IsSaved(Game::GetTutorialChapterSaveFile(TutorialChaptersAdapter::kChapterCount));
    const bool autosaved = TutorialChaptersAdapter::IsSaved(kTutorialAutosave);
    selectButton->SetVisible(secondSaved);
    yes->SetVisible(autosaved);
    // Must follow the visibility of Yes, which decides where the select button goes.
    PlaceSelectButton(width, height);
    // The finished text needs a save of the last chapter and no autosave. With an autosave there
    // is still a game to continue, so the usual question stays.
    SetTextIdentifier(lastSaved && !autosaved ? "continue_last_game_tutorial_finished"
                                              : "continue_last_game_tutorial");
}

TutorialContinueDialog::~TutorialContinueDialog() { StopListening(); }

bool TutorialContinueDialog::Is(const char* className) const {
    return className == CLASS_NAME || ConfirmDialog::Is(className);
}

void TutorialContinueDialog::PlaceSelectButton(float width, float height) {
    ButtonRound* yes = GetYesButton();
    // Centring uses the button's current width: in a dialog of 1800 x 480 a button of 500 x 100
    // lands at (650, 330), and one 300 wide at x 750.
    if (yes->IsVisible())
        selectButton->SetPosition(width / 2 - selectButton->GetWidth() / 2,
                                  height - selectButton->GetHeight() - kBottomMargin);
    else
        selectButton->SetPosition(yes->GetX(), yes->GetY());
}

void TutorialContinueDialog::ShowChapters() {
    // An existing list means the switch has been made. Leaving here also keeps the scene from
    // being registered twice.
    if (chapterList)
        return;
    if (Analytics* analytics = GameAnalytics())
        analytics->TutorialChapters();
    chaptersAdapter = new TutorialChaptersAdapter(false);
    chapterList = new QOR::UIScrollList(QOR::UIScrollList::LIST_SQUEEZED, true, false);
    if (QOR::Scene* listener = scene.get())
        chapterList->RegisterListener(QOR::UIOnSelectEvent::CLASS_NAME, listener);
    Add(chapterList);

    GetYesButton()->SetVisible(false);
    GetNoButton()->SetVisible(false);
    selectButton->SetVisible(false);
    GetMessageLabel()->SetVisible(false);
    loadButton->SetVisible(true);
    // Comes after the list is created, because SetSize gives the list its place and size only when
    // it exists.
    SetSize(kListWidth, kListHeight);

    // Scrolling and selecting use indices into the adapter's entries, so both wait until the
    // adapter is set.
    chapterList->SetAdapter(chaptersAdapter.get());
    chapterList->Enable();
    const int last = chaptersAdapter->GetLastUnlocked();
    chapterList->ScrollToPos(last);
    chapterList->SetSelected(last, false);
}

void TutorialContinueDialog::SetSize(float width, float height) {
    if (chapterList) {
        // At 1700 x 1000 the list is 1400 x 750 and ends at y 830, which leaves 20 above the load
        // button at y 850. Changing one of these numbers means checking the others.
        chapterList->SetPosition(150, 80);
        chapterList->SetSize(width - 300, height - 250);
    }
    if (selectButton) {
        // Resized before it is placed, since PlaceSelectButton reads its width.
        selectButton->SetSize(kSelectWidthResized, kButtonHeight);
        PlaceSelectButton(width, height);
    }
    if (loadButton)
        loadButton->SetPosition(width / 2 - loadButton->GetWidth() / 2,
                                height - loadButton->GetHeight() - kBottomMargin);
    ConfirmDialog::SetSize(width, height);
}

bool TutorialContinueDialog::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (!accepter || !event)
        return false;
    // The chapter button, the load button and the list's selection act here
    // and answer false: the owner acts on the Yes, No and close answers only.
    const bool tap = event->Is(Brask::TapGestureEvent_ClassName);
    if (tap && IsFrom(accepter, selectButton.get())) {
        PlayClick();
        ShowChapters();
        // Opening the list is neither Yes nor No, so the answer is left at Closed, and false keeps
        // the owner from acting on it.
        answer = Closed;
        return false;
    }
    if (tap && IsFrom(accepter, loadButton.get())) {
        ChooseSelectedChapter();
        return false;
    }
    if (IsFrom(accepter, chapterList.get()) && event->Is(QOR::UIOnSelectEvent::CLASS_NAME)) {
        PlayClick();
        return false;
    }
    const bool handled = ConfirmDialog::ProcessGesture(accepter, event);
    // A gesture that was taken and hid the dialog has closed it, so the scene stops listening now
    // and not only at destruction.
    if (handled && !IsVisible())
        StopListening();
    return handled;
}

void TutorialContinueDialog::ChooseSelectedChapter() {
    // Without a list the index is -1, which GetChapter turns into chapter 0. The range test below
    // then fails before Select is reached, so a null adapter is never dereferenced.
    const int index = chapterList ? chapterList->GetSelectedIndex() : -1;
    const int chapter = chaptersAdapter ? chaptersAdapter->GetChapter(index) : 0;
    // A chapter whose save is gone would start nothing of its own: the game
    // would throw the tutorial's autosave away and begin a new tutorial.
    // Only an unlocked chapter the list offers starts.
    if (chapter < 1 || chapter > TutorialChaptersAdapter::kChapterCount || !chaptersAdapter->Select(index)) {
        Brask::ConsoleLog::Error("Tutorial",
                                 Brask::String::Format("no unlocked chapter is selected (entry %d)", index));
        return;
    }
    if (Analytics* analytics = GameAnalytics())
        analytics->TutorialChaptersSelect(chapter);
    PlayClick();
    if (Game* game = GetVURNGame())
        game->StartTutorial(chapter);
}

void TutorialContinueDialog::StopListening() {
    // No list means nothing was registered. The list is kept afterwards, so this may run on
    // closing and again in the destructor.
    if (!chapterList)
        return;
    if (QOR::Scene* listener = scene.get())
        chapterList->RemoveListener(QOR::UIOnSelectEvent::CLASS_NAME, listener);
}

} // namespace VURN
