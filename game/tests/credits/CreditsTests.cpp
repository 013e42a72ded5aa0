// The credits page: opened from the main menu's extras page and closed by
// its button or the back key, the page built from the credits file (names,
// nicknames, portraits, colours, compact paragraphs, rows of the wrong
// shape), the automatic scrolling and dragging, and the corner taps.
#include "CreditsWorld.h"

#include "BraskOptions.h"
#include "QORUIScrollArea.h"
#include "VURNAvatar.h"
#include "VURNLabel.h"
#include "s3eKeyboard.h"

#include <algorithm>
#include <set>

using VURN::CreditPerson;
using VURN::CreditsScene;

namespace CreditsTest {

namespace {

// Label texts can hold HTML codes, so they are decoded before being compared with plain names such
// as Jo "Kit" *x Orr. The decoding works on a local copy and the label keeps its text; the
// returned std::string copies the characters before that local goes away.
std::string TextOf(const VURN::Label* label) {
    Brask::String text(label->GetText());
    text.replaceHTMLCodes();
    return text.c_str();
}

// Looks an entry up by the name as shown, not by the row in the file: "  Bo  " is found as "Bo"
// and the row "Ravel", "Ann" as "Ann Ravel". The first match wins, and null means no entry has the
// name. The pointer still belongs to the page, so it must not be kept after the page is gone.
const CreditPerson* EntryNamed(const CreditsScene& credits, const std::string& name) {
    for (const auto& entry : credits.GetEntries())
        if (TextOf(entry->GetNameLabel()) == name)
            return entry.get();
    return nullptr;
}

} // namespace

class Credits : public CreditsWorld {};

TEST_F(Credits, TheExtrasButtonOpensThePageOverThePausedMenuAndCloseOrBackReturns) {
    OpenMenu();
    // Counted after the menu is open, so that the page is the one scene that can be added to it.
    const unsigned scenesBefore = game->GetScenesCount();
    CreditsScene* credits = OpenCredits();
    ASSERT_NE(nullptr, credits);
    EXPECT_EQ(scenesBefore + 1, game->GetScenesCount());
    EXPECT_TRUE(credits->IsShown());
    EXPECT_TRUE(menu->IsPaused());
    EXPECT_FALSE(menu->GetPopupMessage()->IsShown()) << "no coming-soon notice any more";
    EXPECT_TRUE(Logged("CR"));

    TapOn(credits->GetCloseButton());
    EXPECT_FALSE(credits->IsShown());
    EXPECT_FALSE(menu->IsPaused());
    EXPECT_TRUE(Logged("CRX"));

    // The same page again, now closed by the back key.
    TapOn(menu->GetCreditsButton());
    // The same pointer and an unchanged scene count together show that closing hides the page and
    // opening shows it again, without building a second one.
    EXPECT_EQ(credits, menu->GetCreditsScene());
    EXPECT_EQ(scenesBefore + 1, game->GetScenesCount()) << "the page is built once";
    EXPECT_TRUE(credits->IsShown());
    Key(s3eKeyBack);
    EXPECT_FALSE(credits->IsShown());
    EXPECT_FALSE(menu->IsPaused());
    // The menu takes taps again.
    TapOn(menu->GetCreditsButton());
    EXPECT_TRUE(credits->IsShown());
}

TEST_F(Credits, TheShippedFileShowsEveryCategoryWithGeneratedPortraits) {
    CreditsScene* credits = OpenCredits();
    ASSERT_NE(nullptr, credits);
    ASSERT_GE(credits->GetCategories().size(), 3u);
    // Has to stop the test when it fails, because the loop below uses one index for both lists.
    ASSERT_EQ(credits->GetCategories().size(), credits->GetTitleLabels().size());
    for (size_t i = 0; i < credits->GetCategories().size(); ++i)
        EXPECT_NE(std::string::npos, TextOf(credits->GetTitleLabels()[i].get())
                                         .find(" " + std::string(credits->GetCategories()[i].name.c_str()) + " "))
            << "between the heading's ornaments";
    EXPECT_FALSE(credits->GetEntries().empty());
    for (const auto& entry : credits->GetEntries()) {
        SCOPED_TRACE(TextOf(entry->GetNameLabel()));
        // An entry without a portrait still has an avatar object, but a hidden one, so its file is
        // not looked up.
        if (entry->GetAvatar()->IsVisible()) {
            EXPECT_TRUE(InRom(entry->GetAvatar()->GetAvatarFile()));
        }
        EXPECT_GE(entry->GetColour(), Brask::COLOR_RED);
        EXPECT_LE(entry->GetColour(), Brask::COLOR_YELLOW);
    }
    EXPECT_EQ("thanks_for_play", TextOf(credits->GetThanksLabel())) << "the menu world shows keys as texts";
    EXPECT_TRUE(InRom(CreditsScene::BACKGROUND));
    EXPECT_TRUE(InRom("common/close_frame.png"));
    EXPECT_TRUE(InRom("common/qor.png"));
}

TEST_F(Credits, EveryPortraitTheFileCanAskForExists) {
    CreditsScene* credits = OpenCredits();
    ASSERT_NE(nullptr, credits);
    // The list is held by reference, so the rows are valid while the page that owns the portrait
    // lists lives.
    struct Row {
        const char* kind;
        const std::vector<Brask::String>& list;
        size_t size;
    };
    const Row rows[] = {{"M", credits->GetMalePortraits(), 37},
                        {"F", credits->GetFemalePortraits(), 15},
                        {"P", credits->GetAIPortraits(), 6}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(row.size, row.list.size());
        std::set<std::string> distinct;
        for (const Brask::String& picture : row.list) {
            EXPECT_TRUE(InRom(picture)) << picture.c_str();
            distinct.insert(picture.c_str());
        }
        // The set drops repeats, so one picture listed twice among the 37 would leave 36 distinct
        // names and fail here.
        EXPECT_EQ(row.list.size(), distinct.size());
    }
}

// One file of every kind of row; each row's entry checked in a table.
TEST_F(Credits, RowsBecomeEntriesWithNamesPlacesPortraitsAndColours) {
    // Written before the page is opened, because the rows are read when the page is built. Of the
    // eight rows under "Makers" five survive: the one with two items, the scalar and the mapping
    // are dropped. With "Untitled" from the nameless category that makes six entries.
    WriteCreditsFile(R"(
- name: "Makers"
  persons:
    - ["Ravel", "Ann", "avatars/user/female3.png", "BLUE"]
    - ["", "  Bo  ", "", "GREEN"]
    - ["", "www.example.test", "", "PURPLE"]
    - ["Orr", "Jo *Kit* *x", "M", "RED"]
    - ["", "Pia", "P", "YELLOW"]
    - ["", "Short row"]
    - "a scalar"
    - {name: "a mapping"}
- "no category"
- persons:
    - ["", "Untitled", "F", "RED"]
)");
    CreditsScene* credits = OpenCredits();
    ASSERT_NE(nullptr, credits);
    ASSERT_EQ(2u, credits->GetCategories().size()) << "the scalar category is skipped";
    EXPECT_EQ(5u, credits->GetCategories()[0].persons.size()) << "rows of the wrong shape are skipped";
    EXPECT_TRUE(credits->GetCategories()[1].name.isEmpty()) << "a category without a name has an empty title";

    // What one row of the file must turn into. An entry with a portrait stands at x 400 and one
    // without at 250, except the www row, which has no portrait and still stands at 400.
    struct Row {
        const char* shown;
        bool portrait;
        float x;
        Brask::Color colour; // none: any of the four
        const char* picture; // exact file, or null for a drawn one
    };
    // The second column is shown before the first, a pair of asterisks becomes quotation marks and
    // a lone asterisk stays. PURPLE is not one of the four colours, so that row carries COLOR_NONE
    // and is checked against the range alone.
    const Row rows[] = {
        {"Ann Ravel", true, 400, Brask::COLOR_BLUE, "avatars/user/female3.png"},
        {"Bo", false, 250, Brask::COLOR_GREEN, nullptr},
        {"www.example.test", false, 400, Brask::COLOR_NONE, nullptr},
        {"Jo \"Kit\" *x Orr", true, 400, Brask::COLOR_RED, nullptr},
        {"Pia", true, 400, Brask::COLOR_YELLOW, nullptr},
        {"Untitled", true, 400, Brask::COLOR_RED, nullptr},
    };
    ASSERT_EQ(std::size(rows), credits->GetEntries().size());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        const CreditPerson* entry = EntryNamed(*credits, row.shown);
        ASSERT_NE(nullptr, entry);
        EXPECT_FLOAT_EQ(row.x, entry->GetX());
        EXPECT_EQ(row.portrait, entry->GetAvatar()->IsVisible());
        if (row.colour != Brask::COLOR_NONE) {
            EXPECT_EQ(row.colour, entry->GetColour());
        }
        EXPECT_GE(entry->GetColour(), Brask::COLOR_RED);
        EXPECT_LE(entry->GetColour(), Brask::COLOR_YELLOW);
        // Holds for the PURPLE row too: whichever colour the entry ended up with, its avatar must
        // have the same one.
        EXPECT_EQ(entry->GetColour(), entry->GetAvatar()->GetAvatarColor());
        if (row.picture) {
            EXPECT_EQ(std::string(row.picture), entry->GetAvatar()->GetAvatarFile().c_str());
        }
        if (row.portrait) {
            EXPECT_TRUE(InRom(entry->GetAvatar()->GetAvatarFile()));
        }
    }
    const auto& male = credits->GetMalePortraits();
    const auto& ai = credits->GetAIPortraits();
    // For a row that gives a letter instead of a file the exact picture is not fixed, so the test
    // asks whether it comes from the right list: M from the male portraits, P from the AI ones.
    auto in = [](const std::vector<Brask::String>& list, const Brask::String& picture) {
        return std::find(list.begin(), list.end(), picture) != list.end();
    };
    EXPECT_TRUE(in(male, EntryNamed(*credits, "Jo \"Kit\" *x Orr")->GetAvatar()->GetAvatarFile()));
    EXPECT_TRUE(in(ai, EntryNamed(*credits, "Pia")->GetAvatar()->GetAvatarFile()));
    // An entry without a portrait sits 100 units higher than one with one.
    const float annY = EntryNamed(*credits, "Ann Ravel")->GetY();
    // Bo is the row right after Ann. A row takes 200 units and the missing portrait takes 100
    // back, so he is expected at annY + 100.
    EXPECT_FLOAT_EQ(annY + 200 - 100, EntryNamed(*credits, "Bo")->GetY());
}

TEST_F(Credits, AfterACompactNameTheRestOfTheCategoryIsOneParagraph) {
    // Seven persons give two entries and two paragraphs. From quillfen44 on, the rest of "Helpers"
    // joins the paragraph, even Cy, who asks for a portrait and a colour. The next category starts
    // afresh, so Dee is an entry again until t3mok.
    WriteCreditsFile(R"(
- name: "Helpers"
  persons:
    - ["", "Ada", "M", "RED"]
    - ["", "quillfen44", "M", "RED"]
    - ["", "Ben", "", ""]
    - ["", "  Cy ", "F", "BLUE"]
- name: "More"
  persons:
    - ["", "Dee", "F", "GREEN"]
    - ["", "t3mok", "", ""]
    - ["", "Eve", "", ""]
)");
    CreditsScene* credits = OpenCredits();
    ASSERT_NE(nullptr, credits);
    ASSERT_EQ(2u, credits->GetEntries().size());
    EXPECT_TRUE(EntryNamed(*credits, "Ada"));
    EXPECT_TRUE(EntryNamed(*credits, "Dee"));
    ASSERT_EQ(2u, credits->GetCompactLabels().size());
    EXPECT_EQ("quillfen44, Ben, Cy", TextOf(credits->GetCompactLabels()[0].get()));
    EXPECT_EQ("t3mok, Eve", TextOf(credits->GetCompactLabels()[1].get()));
    // The paragraph comes below the entries and the thank-you line below it.
    EXPECT_GT(credits->GetCompactLabels()[0]->GetY(), EntryNamed(*credits, "Ada")->GetY());
    EXPECT_GT(credits->GetThanksLabel()->GetY(), credits->GetCompactLabels()[1]->GetY());
}

TEST_F(Credits, AFileThatIsNoListGivesOnlyTheThankYouLine) {
    // Three ways to have no list: valid YAML of another kind, YAML that does not parse, and an
    // empty file.
    for (const char* text : {"name: \"a mapping\"\n", "[unclosed\n", ""}) {
        SCOPED_TRACE(text);
        WriteCreditsFile(text);
        if (menu)
            game->RemoveScene(menu.get(), false);
        // The menu keeps the page it has built, so a new menu is needed for each text; with the
        // old one the page would still show the previous file.
        OpenMenu();
        CreditsScene* credits = OpenCredits();
        ASSERT_NE(nullptr, credits);
        EXPECT_TRUE(credits->GetCategories().empty());
        EXPECT_TRUE(credits->GetEntries().empty());
        ASSERT_NE(nullptr, credits->GetThanksLabel());
        EXPECT_TRUE(credits->IsShown());
    }
}

// A language without its own credits file (a downloaded pack) shows the
// English credits rather than an empty page.
TEST_F(Credits, ALanguageWithoutItsOwnFileShowsTheEnglishCredits) {
    game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
    WriteCreditsFile("- name: \"English makers\"\n  persons:\n    - [\"\", \"Ann\", \"\", \"RED\"]\n");
    // The order of the rows matters. The first must run while no Polish file exists; the second
    // writes one, which is still there for the third, where English must not pick it up. The
    // Polish category has no persons and still counts as a category.
    const struct {
        const char* language;
        const char* ownFile; // the language's own credits file, or null
        const char* category;
    } rows[] = {
        {"PL", nullptr, "English makers"},
        {"PL", "- name: \"Polish makers\"\n", "Polish makers"},
        {"EN", nullptr, "English makers"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.language) + (row.ownFile ? " with its own file" : ""));
        if (row.ownFile)
            WriteCreditsFile(row.ownFile, "pl");
        // Set before the menu and page are made anew, since the language decides which file the
        // page reads while it is built.
        game->GetOptions()->SetLanguage(row.language, false);
        if (menu)
            game->RemoveScene(menu.get(), false);
        OpenMenu();
        CreditsScene* credits = OpenCredits();
        ASSERT_NE(nullptr, credits);
        ASSERT_EQ(1u, credits->GetCategories().size());
        EXPECT_STREQ(row.category, credits->GetCategories()[0].name.c_str());
    }
    game->SetOptions(nullptr);
}

TEST_F(Credits, ThePageScrollsByItselfStopsWhileHeldAndAtItsEnd) {
    CreditsScene* credits = OpenCredits();
    ASSERT_NE(nullptr, credits);
    QOR::UIScrollArea& page = *credits->GetScrollArea();
    Frames(5);
    const float before = PageTop(*credits);
    Frames(10, 20);
    // Ten frames of 20 ms are 200 ms, so the top must have moved up by 200 times the scroll speed.
    // PageTop falls as the page scrolls on.
    EXPECT_NEAR(before - 10 * 20 * CreditsScene::kScrollSpeed, PageTop(*credits), 0.5f);

    // Held: the page stays where the finger keeps it.
    const float x = page.GetWorldPosOfCenter2().x, y = 900;
    // The press takes effect in the frame that follows, so the state is read after Frame().
    Button(true, x, y);
    Frame();
    EXPECT_FALSE(credits->IsAutoScrolling());
    const float held = PageTop(*credits);
    Frames(10, 20);
    EXPECT_NEAR(held, PageTop(*credits), 0.5f);
    // Dragged up by 300: the page follows.
    for (int i = 1; i <= 6; ++i) {
        // Six steps of 50 with a frame after each take the finger from 900 to 600. The tolerance
        // of 40 lets the page trail the finger by less than one step.
        Move(x, y - 50.0f * i);
        Frame();
    }
    EXPECT_NEAR(held - 300, PageTop(*credits), 40);
    // Released where the last move ended, so letting go adds no further dragging.
    Button(false, x, y - 300);
    Frame();
    EXPECT_TRUE(credits->IsAutoScrolling());

    // Left alone, it stops when its end reaches the bottom of the backdrop.
    Frames(2000, 50);
    // The top is negative once scrolled: a canvas of 5000 over a backdrop of 1536 would end at
    // -3464. The check below allows one frame of 50 ms beyond that, as the page moves in whole
    // frames.
    const float end = -(page.GetCanvas()->GetHeight() - credits->GetBackground()->GetHeight());
    EXPECT_NEAR(end, PageTop(*credits), 50 * CreditsScene::kScrollSpeed + 0.5f);
    const float stopped = PageTop(*credits);
    Frames(20, 50);
    EXPECT_FLOAT_EQ(stopped, PageTop(*credits));
    // Opened again, it starts from the top.
    TapOn(credits->GetCloseButton());
    TapOn(menu->GetCreditsButton());
    // The page may already be moving again after the tap, so the top is not compared with zero; up
    // to 30 frames of 50 ms, 1500 ms of scrolling, are allowed.
    EXPECT_GT(PageTop(*credits), -30 * 50 * CreditsScene::kScrollSpeed);
}

TEST_F(Credits, TheCornerCodeAsTheFirstSixTapsSwitchesDeveloperMode) {
    CreditsScene* credits = OpenCredits();
    ASSERT_NE(nullptr, credits);
    // Remembered instead of assumed, so the test holds whichever mode the game starts in.
    const bool before = game->IsDebugMode();
    // Digit 1 is tap area 0, 2 is area 1 and 3 is area 2. A failed ASSERT in here leaves the
    // lambda, not the whole test.
    const auto tapDigits = [&](const std::string& digits) {
        for (char digit : digits) {
            ASSERT_NE(nullptr, credits->GetTapArea(digit - '1'));
            TapOn(credits->GetTapArea(digit - '1'));
        }
    };
    // Top left 1, bottom left 2, bottom right 3.
    tapDigits("1233");
    EXPECT_EQ("1233", std::string(credits->GetEnteredSequence().c_str()));
    // Together with "1233" this makes six taps, 123311.
    tapDigits("11");
    EXPECT_EQ(before, game->IsDebugMode()) << "six taps that are not the code";
    TapOn(credits->GetCloseButton());
    EXPECT_EQ("", std::string(credits->GetEnteredSequence().c_str()));
    TapOn(menu->GetCreditsButton());
    tapDigits("2");
    EXPECT_EQ("2", std::string(credits->GetEnteredSequence().c_str())) << "opening starts a new sequence";
    // The 2 tapped before counts as the first tap, so the first six are that 2 and five digits of
    // the code. Closing the page clears this, which is why it is reopened before the next try.
    tapDigits(CreditsScene::kAccessCode);
    EXPECT_EQ(before, game->IsDebugMode()) << "a wrong tap before the code";
    TapOn(credits->GetCloseButton());
    TapOn(menu->GetCreditsButton());
    tapDigits(CreditsScene::kAccessCode);
    EXPECT_EQ(!before, game->IsDebugMode()) << "the code as the first six taps";
    EXPECT_EQ("", std::string(credits->GetEnteredSequence().c_str())) << "a match empties the sequence";
    // Needs no reopening, because the match has just emptied the sequence and counting starts
    // again. It also leaves the game in the mode it had at the start.
    tapDigits(CreditsScene::kAccessCode);
    EXPECT_EQ(before, game->IsDebugMode()) << "the code again switches it back";
    TapOn(credits->GetCloseButton());
}

} // namespace CreditsTest
