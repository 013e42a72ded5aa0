// The tutorial's continue dialog and chapter list over the active
// profile's save folder on a temporary ram drive: what the saves on disk
// show and unlock, the rows in both styles, and the dialog driven by taps
// through the gesture engine.
#include "CountingSounds.h"
#include "KitWorld.h"
#include "ProfileSaves.h"
#include "RecordingAnalytics.h"
#include "VURNKeyTexts.h"

#include "BraskConfig.h"
#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "BraskGestureEvent.h"
#include "BraskOptions.h"
#include "QOREventSaver.h"
#include "VURNTutorialChapterItem.h"
#include "VURNTutorialChaptersAdapter.h"
#include "VURNTutorialContinueDialog.h"
#include "VURNSounds.h"

#include <string>
#include <vector>

using Brask::Ptr;
using VURN::ConfirmDialog;
using VURN::TutorialChapterItem;
using VURN::TutorialChaptersAdapter;
using VURN::TutorialContinueDialog;

namespace {

// These lie outside the fixture because the console sink is a plain function and has no fixture to
// write to. SetUp empties the list, since it would otherwise carry lines over from one test to the
// next.
std::vector<std::string> gErrors;
void KeepErrors(bool error, const Brask::String&, const Brask::String& text) {
    if (error)
        gErrors.push_back(text.c_str());
}

// The stems the dialog and the list look for.
std::vector<std::string> AllStems() {
    // The numbering starts at 2 because chapter 1 has no save of its own: it is unlocked even when
    // the folder is empty. With ten chapters this gives the autosave and nine chapter stems.
    std::vector<std::string> stems{"autosavetutorial"};
    for (int chapter = 2; chapter <= TutorialChaptersAdapter::kChapterCount; ++chapter)
        stems.push_back("tut_chap" + std::to_string(chapter));
    return stems;
}

// Records the saves it is asked to load instead of loading them: what the
// game's StartTutorial loads for a saved chapter.
class LoadRecordingGame : public WindowsTest::WindowsGame {
public:
    // Returning true tells the caller that the load worked, so the code after it runs as it would
    // for a real save. The names are kept in order, so a second load would show up as a second
    // entry.
    bool LoadGameFromFile(const Brask::String& name) override {
        loaded.emplace_back(name.c_str());
        return true;
    }
    std::vector<std::string> loaded;
};

// The tests share one pattern: Keep lays out the save folder, Open puts a dialog over it, and taps
// then reach the dialog through the scene. Keep has to come first, because the dialog picks its
// buttons from the saves when it is constructed. Clicks, analytics events, error lines and
// recorded loads are what the tests read back.
class ChapterSaves : public KitTest::World {
protected:
    // Loaded casts the game to this class without a check, so the two must be changed together.
    WindowsTest::WindowsGame* NewGame() override { return new LoadRecordingGame(); }
    const std::vector<std::string>& Loaded() const { return static_cast<LoadRecordingGame*>(game.get())->loaded; }

    void SetUp() override {
        KitTest::World::SetUp();
        // The click counts mean something only if the fixture's own counter is the instance that
        // the game plays its sounds through.
        ASSERT_EQ(&sounds, VURN::Sounds::GetInstance());
        game->SetOptions(Ptr<Brask::Options>(new Brask::Options("ram://options")));
        game->GetOptions()->SetSoundVolume(1, false);
        TutorialTest::SignIn(*game, {"Ann"});
        // With keys in place of texts, a label can be compared with its key, such as
        // "continue_yes", whatever the shipped wording is.
        VURNTest::UseKeysAsTexts(*game);
        game->GetAnalytics().SetInterface(&analytics);
        gErrors.clear();
        Brask::ConsoleLog::SetSink(&KeepErrors);
    }
    // The sink and the analytics are unhooked before the base class tears the world down: the
    // calls need the game, and the recorder belongs to this fixture, not to the game.
    void TearDown() override {
        Brask::ConsoleLog::SetSink(nullptr);
        game->GetAnalytics().SetInterface(nullptr);
        KitTest::World::TearDown();
    }

    static Brask::String EventsOf(const std::string& stem) {
        return QOR::EventSaver().GetEventsFilePath(Brask::String(stem.c_str()));
    }
    // Exactly these saves exist: stems and chapter numbers.
    void Keep(const std::vector<std::string>& stems, const std::vector<int>& chapters = {}) {
        // Every known stem is deleted first, because the tests call this in loops. Without it the
        // chapter 2 save of one case would still be there in the next and show a button that the
        // case rules out.
        for (const std::string& stem : AllStems())
            Brask::File::fileDelete(EventsOf(stem).c_str());
        std::vector<std::string> wanted = stems;
        for (int chapter : chapters)
            wanted.push_back("tut_chap" + std::to_string(chapter));
        for (const std::string& stem : wanted) {
            // An empty file is enough here, as what is shown and unlocked depends on whether a
            // save exists. The test that loads a chapter writes real content over it.
            Brask::File::fileCreateEmpty(EventsOf(stem).c_str());
            ASSERT_TRUE(Brask::File::fileExists(EventsOf(stem).c_str())) << EventsOf(stem).c_str();
        }
    }

    // Opened as the menu opens it, in the middle of the screen, offered
    // every gesture of the scene first.
    Ptr<TutorialContinueDialog> Open() {
        Ptr<TutorialContinueDialog> dialog(new TutorialContinueDialog(kit.get(), 1800, 480, "continue_", true));
        kit->GetRootArea()->Add(dialog);
        dialog->SetPosition(1024, 768);
        dialog->SetVisible(true);
        dialog->open = true;
        // The scene's hook holds a plain pointer and so does not keep the dialog alive. A test
        // that drops its dialog and goes on has to clear kit->first before that.
        TutorialContinueDialog* held = dialog.get();
        kit->first = [this, held](Brask::GestureAccepter* a, const Brask::GestureEvent* e) {
            // Selections are counted before the dialog gets the gesture, so the count does not
            // depend on whether the dialog takes it.
            if (e->Is(QOR::UIOnSelectEvent::CLASS_NAME))
                ++selections;
            return held->ProcessGesture(a, e);
        };
        Frames(5);
        return dialog;
    }
    void TapOn(QOR::Component& component) {
        const CIwFVec2 at = CentreOf(component);
        Tap(at.x, at.y);
    }
    // The index counts from 0, so row 2 is chapter 3. The list has views only for the rows it
    // currently shows, and a row scrolled out of sight gives null; callers that need the row must
    // check for that.
    static TutorialChapterItem* Row(TutorialContinueDialog& dialog, int index) {
        const auto& views = dialog.GetChapterList()->GetViews();
        auto found = views.find(index);
        return found == views.end() ? nullptr : static_cast<TutorialChapterItem*>(found->second.get());
    }
    static std::vector<int> Unlocked(const TutorialChaptersAdapter& adapter) {
        std::vector<int> chapters;
        for (const TutorialChaptersAdapter::Entry& entry : adapter.GetEntries())
            if (entry.unlocked)
                chapters.push_back(entry.chapter);
        return chapters;
    }
    // This needs the list and its adapter, which exist only once the chapters have been shown. It
    // turns the selected index into a chapter number, so index 3 gives 4.
    static int SelectedChapter(TutorialContinueDialog& dialog) {
        return dialog.GetChaptersAdapter()->GetChapter(dialog.GetChapterList()->GetSelectedIndex());
    }

    KitTest::CountingSounds sounds;
    QORTest::RecordingAnalytics analytics;
    // List selections the scene heard.
    int selections = 0;
};

// Two saves decide everything here. The autosave brings the Yes button and the message about going
// on; without it the message is the finished one. The save of chapter 2 brings the chapter button,
// which is why chapter 10 alone does not show it.
TEST_F(ChapterSaves, TheQuestionFollowsTheSavesOnDisk) {
    struct Case {
        const char* name;
        std::vector<std::string> stems;
        std::vector<int> chapters;
        bool yes, select;
        // With an autosave the button is centred: (1800 - 500) / 2 = 650. Without one it moves to
        // 1250, the place of the hidden Yes button, which leaves a margin of 50 on the right to
        // match the No button on the left.
        float selectX;
        const char* message;
    };
    const Case cases[] = {
        {"autosave and chapter 2", {"autosavetutorial"}, {2}, true, true, 650, "continue_last_game_tutorial"},
        {"chapters 2 and 10, no autosave", {}, {2, 10}, false, true, 1250, "continue_last_game_tutorial_finished"},
        {"autosave only", {"autosavetutorial"}, {}, true, false, 650, "continue_last_game_tutorial"},
        {"chapter 10 beside the autosave", {"autosavetutorial"}, {2, 10}, true, true, 650,
         "continue_last_game_tutorial"},
        {"chapter 10 alone", {}, {10}, false, false, 1250, "continue_last_game_tutorial_finished"},
    };
    for (const Case& c : cases) {
        Keep(c.stems, c.chapters);
        // A new dialog is made for each case and checked at once, with no frame run and no tap
        // sent, so all of this has to be settled by the constructor.
        TutorialContinueDialog dialog(kit.get(), 1800, 480, "continue_", true);
        EXPECT_EQ(c.yes, dialog.GetYesButton()->IsVisible()) << c.name;
        EXPECT_TRUE(dialog.GetNoButton()->IsVisible()) << c.name;
        EXPECT_EQ(c.select, dialog.GetSelectButton()->IsVisible()) << c.name;
        EXPECT_FALSE(dialog.GetLoadButton()->IsVisible()) << c.name;
        EXPECT_FLOAT_EQ(1250, dialog.GetYesButton()->GetX()) << c.name;
        EXPECT_FLOAT_EQ(50, dialog.GetNoButton()->GetX()) << c.name;
        EXPECT_FLOAT_EQ(c.selectX, dialog.GetSelectButton()->GetX()) << c.name;
        EXPECT_FLOAT_EQ(330, dialog.GetSelectButton()->GetY()) << c.name << ": at the bottom";
        EXPECT_FLOAT_EQ(500, dialog.GetSelectButton()->GetWidth()) << c.name;
        EXPECT_STREQ(c.message, dialog.GetTextKey().c_str()) << c.name;
        EXPECT_STREQ(c.message, dialog.GetMessageLabel()->GetText()) << c.name;
        EXPECT_STREQ("continue_yes", dialog.GetYesButton()->GetLabel()->GetText()) << c.name;
        EXPECT_STREQ("continue_no", dialog.GetNoButton()->GetLabel()->GetText()) << c.name;
        EXPECT_STREQ("tut_select_btn", dialog.GetSelectButton()->GetLabel()->GetText()) << c.name;
        EXPECT_EQ(nullptr, dialog.GetChapterList()) << c.name << ": no list before it is asked for";
    }
}

// A gap in the saves does not lock what comes after it, but it does stop the preselection. With
// saves 2, 3, 4 and 7, chapter 7 is unlocked, yet the list selects 4, the end of the unbroken run
// from chapter 1. With only 6 saved that run ends at chapter 1 itself.
TEST_F(ChapterSaves, EachChapterIsUnlockedByItsOwnSave) {
    struct Case {
        const char* name;
        std::vector<int> saved;
        std::vector<int> unlocked;
        int selected;
    };
    const Case cases[] = {
        {"chapters 2, 3, 4, 7", {2, 3, 4, 7}, {1, 2, 3, 4, 7}, 4},
        {"chapters 2 to 10", {2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10},
        {"chapter 6 only", {6}, {1, 6}, 1},
        {"no save", {}, {1}, 1},
    };
    for (const Case& c : cases) {
        Keep({}, c.saved);
        Ptr<TutorialContinueDialog> dialog = Open();
        dialog->ShowChapters();
        Frames(3);
        TutorialChaptersAdapter* adapter = dialog->GetChaptersAdapter();
        ASSERT_NE(nullptr, adapter) << c.name;
        EXPECT_EQ(10, adapter->GetCount()) << c.name;
        EXPECT_EQ(c.unlocked, Unlocked(*adapter)) << c.name;
        EXPECT_EQ(c.selected, SelectedChapter(*dialog)) << c.name;
        for (int index = 0; index < adapter->GetCount(); ++index) {
            const bool unlocked = adapter->GetEntries()[size_t(index)].unlocked;
            EXPECT_EQ(unlocked, adapter->Select(index)) << c.name << ", entry " << index;
            // Rows out of sight have no view to ask, so the row check covers those shown, while
            // the adapter check above covers all ten entries.
            if (TutorialChapterItem* row = Row(*dialog, index)) {
                EXPECT_EQ(unlocked, row->IsUnlocked()) << c.name << ", row " << index;
            }
        }
        // Valid indices run from 0 to 9; -1 and 10 are the first ones outside on either side and
        // must be refused.
        EXPECT_FALSE(adapter->Select(-1)) << c.name;
        EXPECT_FALSE(adapter->Select(10)) << c.name;
        // The hook still points to this case's dialog, which is about to go, so it is cleared
        // before the dialog leaves the scene.
        kit->first = nullptr;
        dialog->RemoveFromParent();
    }
}

TEST_F(ChapterSaves, TheChapterButtonSwitchesToTheListForGood) {
    Keep({"autosavetutorial"}, {2, 3, 4});
    Ptr<TutorialContinueDialog> dialog = Open();
    TapOn(*dialog->GetSelectButton());
    EXPECT_EQ(1, sounds.clicks);
    // Closed is also the answer of a dialog nobody has answered, so an owner that looks at it now
    // finds neither Yes nor No.
    EXPECT_EQ(ConfirmDialog::Closed, dialog->answer) << "the menu acts on nothing yet";
    EXPECT_TRUE(dialog->open && dialog->IsVisible()) << "the dialog stays open";
    // Opening the list changes the dialog from 1800 by 480 to 1700 by 1000. The list is centred in
    // the new width, 150 + 1400 + 150, and ends at 80 + 750 = 830, which leaves 20 units above the
    // load button at 850.
    EXPECT_FLOAT_EQ(1700, dialog->GetWidth());
    EXPECT_FLOAT_EQ(1000, dialog->GetHeight());
    QOR::UIScrollList* list = dialog->GetChapterList();
    ASSERT_NE(nullptr, list);
    EXPECT_TRUE(list->IsVisible());
    EXPECT_TRUE(list->IsEnabled());
    EXPECT_FALSE(list->HasVerticalScrollbar());
    EXPECT_FLOAT_EQ(150, list->GetX());
    EXPECT_FLOAT_EQ(80, list->GetY());
    EXPECT_FLOAT_EQ(1400, list->GetWidth());
    EXPECT_FLOAT_EQ(750, list->GetHeight());
    EXPECT_TRUE(dialog->GetLoadButton()->IsVisible());
    EXPECT_FLOAT_EQ(600, dialog->GetLoadButton()->GetX()) << "centred";
    EXPECT_FLOAT_EQ(850, dialog->GetLoadButton()->GetY()) << "at the bottom";
    EXPECT_STREQ("tut_load_btn", dialog->GetLoadButton()->GetLabel()->GetText());
    for (QOR::Component* hidden : {(QOR::Component*)dialog->GetYesButton(), (QOR::Component*)dialog->GetNoButton(),
                                   (QOR::Component*)dialog->GetSelectButton(),
                                   (QOR::Component*)dialog->GetMessageLabel()})
        EXPECT_FALSE(hidden->IsVisible());
    EXPECT_EQ(4, SelectedChapter(*dialog));
    EXPECT_EQ(std::vector<std::string>{"TUP"}, analytics.events);

    // A second call must be harmless: it keeps the same list object and reports no second event.
    dialog->ShowChapters();
    EXPECT_EQ(list, dialog->GetChapterList()) << "made once";
    EXPECT_EQ(1u, analytics.events.size());
}

TEST_F(ChapterSaves, TheLoadButtonStartsTheChapterTappedInTheList) {
    Keep({"autosavetutorial"}, {2, 3, 4});
    Ptr<TutorialContinueDialog> dialog = Open();
    TapOn(*dialog->GetSelectButton());
    EXPECT_EQ(nullptr, Row(*dialog, 2)) << "the list starts at the selected chapter 4";
    // A finger pulls the list down to the earlier chapters.
    const CIwFVec2 middle = CentreOf(*dialog->GetChapterList());
    // The drag covers 500 units downwards. Rows 2 and 5 both have to be in view after it, since
    // the taps below need each of them.
    Drag(middle.x, middle.y - 200, middle.x, middle.y + 300);
    Frames(60);
    ASSERT_NE(nullptr, Row(*dialog, 2));
    ASSERT_NE(nullptr, Row(*dialog, 5));
    // Opening the list has already made a click and sent an event, so both records start afresh
    // before the taps that are under test.
    analytics.events.clear();
    sounds.clicks = 0;

    selections = 0;
    // Row 5 is chapter 6, which is locked because only 2, 3 and 4 are saved. The tap must leave
    // chapter 4 selected, raise no selection event and make no click.
    TapOn(*Row(*dialog, 5));
    EXPECT_EQ(4, SelectedChapter(*dialog)) << "a locked chapter is not selected";
    EXPECT_EQ(0, selections);
    TapOn(*Row(*dialog, 2));
    EXPECT_EQ(3, SelectedChapter(*dialog));
    EXPECT_EQ(1, selections) << "the scene hands the selection over";
    EXPECT_EQ(1, sounds.clicks) << "a click for the selection, none for the locked row";
    EXPECT_TRUE(Row(*dialog, 2)->GetTexture() ==
                Brask::ResourceManager::GetInstance()->GetTexture(TutorialChapterItem::PLATE_SELECTED, true));

    // Keep made both files empty. Giving the chapter's save the nine bytes of "chapter 3" lets the
    // size of the autosave tell later whether it was replaced: it goes from 0 to 9.
    ASSERT_TRUE(Brask::File::saveAtomically(EventsOf("tut_chap3").c_str(), "chapter 3", 9));
    TapOn(*dialog->GetLoadButton());
    EXPECT_EQ(std::vector<std::string>{"tut_chap3"}, Loaded()) << "the game started the chapter once";
    Brask::File autosave;
    ASSERT_TRUE(autosave.open(EventsOf("autosavetutorial").c_str(), "rb", true));
    EXPECT_EQ(9, autosave.getFileSize()) << "the chapter's save replaced the tutorial's autosave";
    EXPECT_EQ(std::vector<std::string>{"TUPXS id=3"}, analytics.events);
    // One click came from selecting the row and the second from the load button.
    EXPECT_EQ(2, sounds.clicks);
    EXPECT_TRUE(gErrors.empty());
}

TEST_F(ChapterSaves, TheLoadButtonStartsNothingWithoutAnUnlockedSelection) {
    Keep({"autosavetutorial"}, {2, 3});
    Ptr<TutorialContinueDialog> dialog = Open();
    // The load button is still hidden at this point and no finger could reach it, so the tap is
    // handed straight to ProcessGesture.
    Brask::TapGestureEvent tap;
    // Before the list exists nothing is selected.
    EXPECT_FALSE(dialog->ProcessGesture(dialog->GetLoadButton(), &tap));
    EXPECT_TRUE(Loaded().empty());
    EXPECT_EQ(1u, gErrors.size());

    // The selected chapter's save goes away under the list.
    TapOn(*dialog->GetSelectButton());
    ASSERT_EQ(3, SelectedChapter(*dialog));
    Brask::File::fileDelete(EventsOf("tut_chap3").c_str());
    // The adapter has to be told to look at the saves again; after that chapter 3 is no longer
    // unlocked although the list is still open.
    dialog->GetChaptersAdapter()->UpdateData();
    // The refused tap before the list existed has already left an error line, which would spoil
    // the count for the next one.
    gErrors.clear();
    analytics.events.clear();
    const int clicksBefore = sounds.clicks;
    TapOn(*dialog->GetLoadButton());
    EXPECT_TRUE(Loaded().empty());
    // Starting a chapter overwrites the autosave, so a refusal has to come before that step, or
    // the player would lose the game he could continue.
    EXPECT_TRUE(Brask::File::fileExists(EventsOf("autosavetutorial").c_str()))
        << "the tutorial to continue is kept";
    EXPECT_EQ(1u, gErrors.size()) << "one line per refused tap";
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_EQ(0, sounds.clicks - clicksBefore) << "a refused tap makes no click";
}

// The owner acts on a gesture the dialog takes, by its answer: the chapter
// button, the load button and the list's selection are the dialog's own
// business and are not taken; Yes, No and close are.
TEST_F(ChapterSaves, OnlyYesNoAndCloseAreTakenForTheOwnerToAnswer) {
    Keep({"autosavetutorial"}, {2, 3});
    Brask::TapGestureEvent tap;
    QOR::UIOnSelectEvent select;
    {
        Ptr<TutorialContinueDialog> dialog = Open();
        // The gestures below are passed to the dialog by hand to read its return value, so the
        // scene's hook is taken out of the way.
        kit->first = nullptr;
        EXPECT_FALSE(dialog->ProcessGesture(dialog->GetSelectButton(), &tap)) << "the chapter button";
        EXPECT_EQ(ConfirmDialog::Closed, dialog->answer);
        ASSERT_NE(nullptr, dialog->GetChapterList());
        EXPECT_FALSE(dialog->ProcessGesture(dialog->GetChapterList(), &select)) << "the list's selection";
        EXPECT_FALSE(dialog->ProcessGesture(dialog->GetLoadButton(), &tap)) << "the load button";
        // No row was tapped: chapter 3 was selected when the list opened, as the last of the
        // unbroken run of saves.
        EXPECT_EQ(std::vector<std::string>{"tut_chap3"}, Loaded()) << "and it started the chapter";
        EXPECT_TRUE(dialog->IsVisible());
        // The answer is Closed both here and after the chapter button. Only the return value tells
        // the owner that the dialog is finished, so it must be true here and false there.
        EXPECT_TRUE(dialog->ProcessGesture(dialog->GetCloseBtn().get(), &tap)) << "the close button";
        EXPECT_EQ(ConfirmDialog::Closed, dialog->answer);
        dialog->RemoveFromParent();
    }
    // Each answer gets a fresh dialog, because the answer stays in the dialog once it is given.
    for (bool yes : {true, false}) {
        Ptr<TutorialContinueDialog> dialog = Open();
        kit->first = nullptr;
        EXPECT_TRUE(dialog->ProcessGesture(yes ? dialog->GetYesButton() : dialog->GetNoButton(), &tap));
        EXPECT_EQ(yes ? ConfirmDialog::Yes : ConfirmDialog::No, dialog->answer);
        dialog->RemoveFromParent();
    }
}

TEST_F(ChapterSaves, AClosedDialogHearsNoMoreFromItsList) {
    Keep({"autosavetutorial"}, {2});
    Ptr<TutorialContinueDialog> dialog = Open();
    TapOn(*dialog->GetSelectButton());
    QOR::UIScrollList* list = dialog->GetChapterList();
    ASSERT_NE(nullptr, list);
    QOR::UIOnSelectEvent select;
    selections = 0;
    const int clicks = sounds.clicks;
    // The event is raised on the list directly, without a tap on a row. This first round shows
    // that scene and sound do react while the dialog is open, without which the silence after
    // closing would prove nothing.
    list->InvokeListeners(QOR::UIOnSelectEvent::CLASS_NAME, &select);
    EXPECT_EQ(1, selections);
    EXPECT_EQ(clicks + 1, sounds.clicks) << "open: the selection clicks";

    TapOn(*dialog->GetCloseBtn());
    EXPECT_FALSE(dialog->IsVisible());
    EXPECT_EQ(ConfirmDialog::Closed, dialog->answer);
    selections = 0;
    const int closedClicks = sounds.clicks;
    // The list can still be used here because the test holds the dialog that owns it. False means
    // that no listener took the event.
    EXPECT_FALSE(list->InvokeListeners(QOR::UIOnSelectEvent::CLASS_NAME, &select));
    EXPECT_EQ(0, selections) << "the scene no longer listens";
    EXPECT_EQ(closedClicks, sounds.clicks);
}

// Is has to say yes to the dialog's own class and to each class it builds on, and no to classes it
// merely contains, such as the list and its rows.
TEST_F(ChapterSaves, TheDialogAnswersForItsClassesOnly) {
    TutorialContinueDialog dialog(kit.get(), 1800, 480, "continue_", true);
    EXPECT_STREQ("TutorialContinueDialog", dialog.GetQORClassName());
    for (const char* name : {TutorialContinueDialog::CLASS_NAME, ConfirmDialog::CLASS_NAME,
                             QOR::MultiArea::CLASS_NAME, QOR::Area::CLASS_NAME, QOR::Component::CLASS_NAME,
                             Brask::GestureAccepter_ClassName})
        EXPECT_TRUE(dialog.Is(name)) << name;
    for (const char* name : {QOR::UIScrollList::CLASS_NAME, TutorialChapterItem::CLASS_NAME})
        EXPECT_FALSE(dialog.Is(name)) << name;
}

// ---- the rows -------------------------------------------------------------

TEST_F(ChapterSaves, RowsShrinkHalfAsMuchAsTheInterface) {
    // A row loses half of what the interface loses. At a scaling of 0.7 the loss is 0.3, so rows
    // are drawn at 1 - 0.15 = 0.85: the parent's 1000 becomes 850 and the height of 120 becomes
    // 102.
    struct Case {
        int surfaceWidth, surfaceHeight;
        float scaling, width, height;
    };
    for (const Case& c : {Case{2048, 1536, 1.0f, 1000, 120}, Case{2200, 1100, 0.7f, 850, 102}}) {
        // The surface is set before the row is made, since the row takes its size from the scaling
        // in force at that moment.
        UseSurface(c.surfaceWidth, c.surfaceHeight);
        ASSERT_FLOAT_EQ(c.scaling, game->GetUIScaling());
        TutorialChaptersAdapter adapter(false);
        QOR::Area parent;
        parent.SetSize(1000, 600);
        Ptr<QOR::Component> row = adapter.GetComponent(0, nullptr, &parent, false);
        ASSERT_NE(nullptr, row);
        EXPECT_NEAR(c.width, row->GetWidth(), 1e-3) << c.scaling;
        EXPECT_NEAR(c.height, row->GetHeight(), 1e-3) << c.scaling;
        QOR::UITextArea* title = static_cast<TutorialChapterItem*>(row.get())->GetChapterLabel();
        EXPECT_FLOAT_EQ(200, title->GetX());
        // The title starts at 200 and leaves 100 free at the right end, so a row of 850 has a
        // title of 550. The offsets and the font size of 40 stay the same at both scalings; only
        // the row around them shrinks.
        EXPECT_NEAR(c.width - 300, title->GetWidth(), 1e-3);
        EXPECT_NEAR(c.height - 12, title->GetHeight(), 1e-3);
        EXPECT_EQ(40, title->GetTextLabel()->GetExplicitFontSize());
    }
}

TEST_F(ChapterSaves, RowsAreRecycledAndLookTheirState) {
    // With only chapter 2 saved, entries 0 and 1 are unlocked and the others locked, which gives
    // the table below both states in both styles.
    Keep({}, {2});
    QOR::Area parent;
    parent.SetSize(1000, 600);
    Ptr<QOR::Area> plain(new QOR::Area());
    TutorialChaptersAdapter dialogStyle(false);
    Ptr<QOR::Component> row = dialogStyle.GetComponent(1, plain.get(), &parent, false);
    ASSERT_TRUE(row && row->Is(TutorialChapterItem::CLASS_NAME)) << "a plain area is not reused";
    EXPECT_NE(plain.get(), row.get());
    // Reuse depends on the kind of component and not on the index: the row made for entry 1 serves
    // entry 2. Past the last entry there is no row at all.
    EXPECT_EQ(row.get(), dialogStyle.GetComponent(2, row.get(), &parent, false).get()) << "a row is reused";
    EXPECT_EQ(nullptr, dialogStyle.GetComponent(10, nullptr, &parent, false));

    struct Case {
        bool pauseMenu;
        int index;
        bool selected;
        const char* picture;
        CIwColour text;
        uint8_t alpha;
        const char* title;
    };
    const CIwColour black(0, 0, 0, 255), grey(70, 70, 70, 255);
    // The style chooses between the button and plate pictures for rows that are not selected. A
    // selected row has the same plate in both styles, and locked rows have grey text.
    const Case cases[] = {
        {false, 1, false, TutorialChapterItem::BUTTON, black, 255, "tut_chap2"},
        {false, 2, false, TutorialChapterItem::BUTTON_LOCKED, grey, 130, "tut_chap3"},
        // The selected plate is light too: black text on it.
        {false, 1, true, TutorialChapterItem::PLATE_SELECTED, black, 255, "tut_chap2"},
        {false, 0, false, TutorialChapterItem::BUTTON, black, 255, "tut_chap1"},
        {true, 0, false, TutorialChapterItem::PLATE, black, 255, "tut_chap1"},
        {true, 9, false, TutorialChapterItem::PLATE_LOCKED, grey, 130, "tut_chap10"},
        {true, 0, true, TutorialChapterItem::PLATE_SELECTED, black, 255, "tut_chap1"},
    };
    TutorialChaptersAdapter pauseStyle(true);
    for (const Case& c : cases) {
        TutorialChaptersAdapter& adapter = c.pauseMenu ? pauseStyle : dialogStyle;
        // The same row each time: a recycled row takes on the new state whole.
        row = adapter.GetComponent(c.index, row.get(), &parent, c.selected);
        auto* item = static_cast<TutorialChapterItem*>(row.get());
        EXPECT_TRUE(item->GetTexture() == Brask::ResourceManager::GetInstance()->GetTexture(c.picture, true))
            << c.picture;
        // The comparison above would also hold if the picture were missing and both sides were
        // null, so the texture is checked on its own.
        EXPECT_NE(nullptr, item->GetTexture()) << c.picture;
        EXPECT_EQ(QOR::Area::Bg3Patch, item->GetBgType());
        // The picture is cut at 0.4 and 0.6 of its width, so only the middle fifth stretches and
        // the ends keep their shape at any row width.
        EXPECT_FLOAT_EQ(0.4f, item->GetPatchU0());
        EXPECT_FLOAT_EQ(0.6f, item->GetPatchU1());
        const CIwColour text = item->GetChapterLabel()->GetTextColor();
        EXPECT_EQ(c.text.r, text.r) << c.picture;
        EXPECT_EQ(c.text.g, text.g) << c.picture;
        EXPECT_EQ(c.text.b, text.b) << c.picture;
        EXPECT_EQ(c.text.a, text.a) << c.picture;
        // A locked title is faded through the label's own colour, with alpha 130, while the alpha
        // of its text colour stays at 255. That is why the two are checked separately.
        EXPECT_EQ(c.alpha, item->GetChapterLabel()->GetColor().a) << c.picture;
        EXPECT_STREQ(c.title, item->GetChapterLabel()->GetText().c_str());
        EXPECT_EQ(Brask::TextStyle::H_LEFT, item->GetChapterLabel()->GetTextLabel()->GetHAlign());
        EXPECT_EQ(Brask::TextStyle::V_MIDDLE, item->GetChapterLabel()->GetTextLabel()->GetVAlign());
    }
}

} // namespace
