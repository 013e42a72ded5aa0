// The speaking bubble: how its text types out, where its parts go, and the
// info panel's fades under the board.
#include "TutorialWorld.h"

#include "BraskResourceManager.h"
#include "VURNPlayer.h"

#include <memory>
#include <string>

using Bubble = VURN::TutorialTools::SpeakingBubble;
using TutorialTest::ScriptedTutorial;
using TutorialTest::TutorialSceneWorld;

namespace {

TEST(TutorialBubble, TypingShowsWholeWordsByBudget) {
    struct Case {
        const char* text;
        int budget;
        const char* shown;
        bool finished;
    } cases[] = {
        {"Hello world... friend", 0, "Hello", false},
        {"Hello world... friend", 5, "Hello", false},
        {"Hello world... friend", 6, "Hello world...", false},
        {"Hello world... friend", 64, "Hello world...", false},
        {"Hello world... friend", 65, "Hello world... friend", true},
        // A text without spaces is whole at once.
        {"Why", 0, "Why", true},
        // A pause mark costs 10 more than its own unit; the byte after a
        // tag's end is passed over.
        {"Go <>on now", 2, "Go", false},
        {"Go <>on now", 15, "Go <>on", false},
        {"Go <>on now", 16, "Go <>on now", true},
        {"A <b>bold</b> word", 1, "A", false},
        {"A <b>bold</b> word", 10, "A <b>bold</b> word", true},
        {"", 0, "", true},
    };
    for (const Case& c : cases) {
        const Bubble::Typed typed = Bubble::TypeText(c.text, c.budget);
        EXPECT_EQ(std::string(c.text).substr(0, typed.bytes), c.shown) << c.text << " @" << c.budget;
        EXPECT_EQ(typed.finished, c.finished) << c.text << " @" << c.budget;
    }
}

TEST(TutorialBubble, LayoutPlacesBodyAndArrowByKind) {
    struct Case {
        int kind;
        float x, y, textW, textH, arrowW;
        float bodyW, bodyH, bx, by, bw, bh, bodyX, bodyY, arrowX, arrowY;
    } cases[] = {
        {0, 300, 900, 200, 50, 80, 400, 140, 240, 900, 400, 230, 0, 90, 60, 0},
        {1, 300, 900, 200, 50, 80, 400, 140, 240, 670, 400, 230, 0, 0, 60, 110},
        // Never higher than y = -40.
        {1, 300, 100, 200, 50, 80, 400, 140, 240, -40, 400, 230, 0, 0, 60, 110},
        {2, 1500, 900, 200, 50, 80, 400, 140, 1160, 900, 400, 230, 0, 90, 260, 0},
        {3, 1500, 900, 200, 50, 80, 400, 140, 1160, 670, 400, 230, 0, 0, 260, 110},
        {4, 300, 900, 200, 50, 80, 400, 160, 300, 900, 490, 160, 90, 0, 0, 0},
        {5, 1500, 900, 200, 50, 80, 400, 160, 1010, 900, 490, 160, 0, 0, 370, 0},
        // A text within 100 of the limit takes the whole limit.
        {0, 300, 900, 850, 300, 80, 1000, 380, 240, 900, 1000, 470, 0, 90, 60, 0},
        {0, 300, 900, 700, 50, 80, 780, 140, 240, 900, 780, 230, 0, 90, 60, 0},
    };
    for (const Case& c : cases) {
        const Bubble::Layout l = Bubble::ComputeLayout(c.x, c.y, c.kind, 920, c.textW, c.textH, c.arrowW);
        ASSERT_TRUE(l.valid) << c.kind;
        EXPECT_EQ(l.bodyWidth, c.bodyW) << c.kind;
        EXPECT_EQ(l.bodyHeight, c.bodyH) << c.kind;
        EXPECT_EQ(l.x, c.bx) << c.kind;
        EXPECT_EQ(l.y, c.by) << c.kind;
        EXPECT_EQ(l.width, c.bw) << c.kind;
        EXPECT_EQ(l.height, c.bh) << c.kind;
        EXPECT_EQ(l.bodyX, c.bodyX) << c.kind;
        EXPECT_EQ(l.bodyY, c.bodyY) << c.kind;
        EXPECT_EQ(l.arrowX, c.arrowX) << c.kind;
        EXPECT_EQ(l.arrowY, c.arrowY) << c.kind;
        EXPECT_EQ(l.labelY, (c.bodyH - c.textH) / 2) << c.kind;
    }
    EXPECT_FALSE(Bubble::ComputeLayout(0, 0, 6, 920, 10, 10, 0).valid);
}

// A card the board's zoom moved to the screen's edge or past it (the tutor
// card left of the opponent's board) takes its bubble's body onto the
// screen; a body on the screen keeps the layout its kind gives, even when
// its arrow points past the edge, and so does one below a point on it.
TEST(TutorialBubble, ABubbleOfAPointOffTheScreenStaysOnTheScreen) {
    struct Case {
        int kind;
        float x, y;
        float bx, by; // the bubble's top left afterwards
    } cases[] = {
        {5, -580, 700, 0, 700},     // far left of the screen
        {5, 0.5f, 48, 0, 48},       // the step-90 line: a point on the left edge
        {0, -100, 1500, 0, 1500},   // left, the body below a point on the screen: sideways only
        {0, 300, 1700, 240, 1306},  // below the screen
        {3, 2400, -300, 1648, -40}, // right and above, as high as a bubble may be
        {0, 300, 900, 240, 900},    // on the screen: as laid out
        {0, 300, 1500, 240, 1500},  // on the screen, the body below it: as laid out
        {1, 300, 100, 240, -40},    // on the screen: the top margin stays
        {5, 2068, 460, 1578, 460},  // the card list's point past the right edge
    };
    for (const Case& c : cases) {
        Bubble::Layout l = Bubble::ComputeLayout(c.x, c.y, c.kind, 920, 200, 50, 80);
        Bubble::KeepOnScreen(l, c.y, 2048, 1536);
        EXPECT_EQ(l.x, c.bx) << c.kind << " at " << c.x << "," << c.y;
        EXPECT_EQ(l.y, c.by) << c.kind << " at " << c.x << "," << c.y;
    }
    // Made on a board, the bubble lies inside its root.
    TutorialSceneWorld world;
    Brask::Ptr<Bubble> bubble(new Bubble());
    bubble->Create(world.scene.get(), -580, 700, 5, "Your opponent's turn.");
    QOR::Area* root = world.scene->GetRootArea();
    EXPECT_GE(bubble->GetX(), 0);
    EXPECT_LE(bubble->GetX() + bubble->GetWidth(), root->GetWidth());
    bubble->RemoveFromParent();
}

TEST(TutorialBubble, NarrowKindsLoseTenAndTakeTheNarrowLimit) {
    struct Case {
        int kind;
        bool small;
        int reduced;
        float limit;
    } cases[] = {{15, false, 5, 680}, {15, true, 5, 640}, {5, true, 5, 920}, {0, false, 0, 920}};
    for (const Case& c : cases) {
        int kind = c.kind;
        EXPECT_EQ(Bubble::WidthLimit(kind, c.small), c.limit) << c.kind;
        EXPECT_EQ(kind, c.reduced);
    }
}

TEST(TutorialBubble, ABubbleTypesFrameByFrameAndATapJumpsAhead) {
    TutorialSceneWorld world;
    Brask::Ptr<Bubble> bubble(new Bubble());
    bubble->Create(world.scene.get(), 300, 900, 0, "One two three four five six seven eight nine ten");
    ASSERT_NE(bubble->GetLabel(), nullptr);
    EXPECT_STREQ(bubble->GetLabel()->GetText(), "One");
    EXPECT_FALSE(bubble->IsFinished());
    EXPECT_EQ(bubble->GetParent(), world.scene->GetRootArea());
    EXPECT_EQ(bubble->GetDrawLayer(0), 7);
    bubble->Animate(100); // 9 units
    EXPECT_STREQ(bubble->GetLabel()->GetText(), "One two three");
    bubble->Animate(10000);
    EXPECT_TRUE(bubble->IsFinished());
    EXPECT_STREQ(bubble->GetLabel()->GetText(), "One two three four five six seven eight nine ten");
    bubble->RemoveFromParent();
}

// A line names the player in the seat's colour; the name itself, typed by a
// person, enters the rich text escaped, so markup in it opens no tag.
TEST(TutorialBubble, PlayerNamesEnterTextsColouredAndEscaped) {
    TutorialSceneWorld world;
    world.game->GetTTexts()->SetText("tut-test-name", "Hello [s]!");
    world.players[0]->SetPlayerColor(Brask::COLOR_YELLOW);
    const std::string colour = VURN::Player::MessageColourOf(Brask::COLOR_YELLOW);
    ASSERT_FALSE(colour.empty());
    struct Case {
        const char* name;
        std::string shown;
    } cases[] = {
        {"Eve", "Eve"},
        {"<b>Eve</b>", "&lt;b&gt;Eve&lt;/b&gt;"},
        {"</div><div color='ff0000'>X", "&lt;/div&gt;&lt;div color=&apos;ff0000&apos;&gt;X"},
    };
    for (const Case& c : cases) {
        world.players[0]->SetName(c.name);
        auto tutorial = world.Scripted({[](ScriptedTutorial&) {}});
        const std::string text = tutorial->FormatText("tut-test-name").c_str();
        EXPECT_EQ(text, "Hello <div color='" + colour + "'>" + c.shown + "</div>!") << c.name;
    }
}

// The lines are set in the face of the costs and the log, not the titles'.
TEST(TutorialBubble, ALineIsSetInTheLinesFace) {
    TutorialSceneWorld world;
    std::unique_ptr<Brask::ResourceManager> resources;
    if (!Brask::ResourceManager::GetInstance())
        resources = std::make_unique<Brask::ResourceManager>();
    Brask::Ptr<Bubble> bubble(new Bubble());
    bubble->Create(world.scene.get(), 300, 900, 0, "One two three");
    ASSERT_NE(bubble->GetLabel(), nullptr);
    Brask::FontSimple* lines = Brask::ResourceManager::GetFont("#roboto");
    ASSERT_NE(lines, nullptr);
    EXPECT_NE(lines, Brask::ResourceManager::GetFont("#merri"));
    EXPECT_EQ(bubble->GetLabel()->GetFont(), lines);
    bubble->RemoveFromParent();
}

TEST(TutorialBubble, TheInfoPanelFadesOutWaitsForTheBubbleAndFadesIn) {
    TutorialSceneWorld world;
    auto tutorial = world.Scripted({[](ScriptedTutorial& t) {
                                        t.SetSpeaker(t.GetScene()->GetRootArea());
                                        t.AddLineString("A long line that types for a while before it is done.");
                                        t.LastItemWaitsWithHint("tut-hint-pop");
                                    },
                                    [](ScriptedTutorial& t) { t.AddWaitForSignal("never"); }});
    tutorial->Start();
    EXPECT_EQ(tutorial->GetHintState(), 1);
    EXPECT_EQ(tutorial->GetHintKind(), 1);
    // The fade-out takes 250 ms ...
    for (int i = 0; i < 15; ++i)
        tutorial->ProcessHints(16);
    EXPECT_EQ(tutorial->GetHintState(), 1);
    tutorial->ProcessHints(16);
    EXPECT_EQ(tutorial->GetHintState(), 2);
    EXPECT_STREQ(world.scene->GetHintLabel()->GetText(), "tut-hint-pop");
    // ... then the text waits for the bubble to finish typing.
    tutorial->ProcessHints(16);
    EXPECT_EQ(tutorial->GetHintState(), 2);
    tutorial->GetBubble()->Animate(10000);
    tutorial->ProcessHints(16);
    EXPECT_EQ(tutorial->GetHintState(), 3);
    for (int i = 0; i < 16; ++i)
        tutorial->ProcessHints(16);
    EXPECT_EQ(tutorial->GetHintState(), 0);
    // The same text and kind again changes nothing; clearing fades out and stays empty.
    tutorial->SetInfo("tut-hint-pop");
    EXPECT_EQ(tutorial->GetHintState(), 0);
    tutorial->ClearInfo();
    EXPECT_EQ(tutorial->GetHintState(), 1);
    for (int i = 0; i < 16; ++i)
        tutorial->ProcessHints(16);
    EXPECT_EQ(tutorial->GetHintState(), 0);
    EXPECT_STREQ(world.scene->GetHintLabel()->GetText(), "");
}

TEST(TutorialBubble, ANewTextWhileFadingInFadesOutForTheTimeAlreadyShown) {
    TutorialSceneWorld world;
    auto tutorial = world.Scripted({[](ScriptedTutorial&) {}});
    tutorial->SetHint("first", 1);
    for (int i = 0; i < 20; ++i)
        tutorial->ProcessHints(16); // out, then in (no bubble)
    ASSERT_EQ(tutorial->GetHintState(), 3);
    tutorial->ProcessHints(100);
    tutorial->SetHint("second", 2);
    EXPECT_EQ(tutorial->GetHintState(), 1);
    tutorial->SetHint("third", 2);
    EXPECT_EQ(tutorial->GetHintText(), "third") << "a running fade-out shows the newest text";
}

} // namespace
