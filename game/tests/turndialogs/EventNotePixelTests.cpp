// A revealed event card with its note and OK, drawn for real in the
// windows testers played in: the OpenGL back end through Mesa's software
// renderer under SDL's offscreen driver, in Spanish. Saved beside the test
// program as event_note_<width>x<height>_<lines>.png for a person to look at.
#include "GameScenePixels.h"
#include "TextLegibility.h"

#include "VURNDataLoader.h"
#include "VURNEvents.h"
#include "VURNGameSessionStates.h"
#include "VURNKeyTexts.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNTestWorldBase.h"

#include <string>
#include <vector>

using Brask::Ptr;

namespace {

using namespace ScenePixels;

struct EventNoteCase {
    int width, height;
    const char* note;
    const char* name;
};

class EventNoteWindow : public GameScenePixels, public ::testing::WithParamInterface<EventNoteCase> {
protected:
    EventNoteWindow() {
        windowWidth = GetParam().width;
        windowHeight = GetParam().height;
    }
    void SetUp() override {
        GameScenePixels::SetUp();
        if (HasFatalFailure())
            return;
        loader = VURNTest::InstallCatalogue(VURNTest::ReadCatalogue("CivilCards.yaml"),
                                            VURNTest::ReadCatalogue("MilitaryCards.yaml"));
        for (int i = 0; i < 2; ++i)
            VURNTest::JoinSeat(*session, seats, new VURN::Player(session.get()), i);
        session->SetThisPlayer(seats[0].get());
    }
    void TearDown() override {
        VURNTest::ClearUndoLists(seats);
        if (session)
            session->RemoveAllPlayers();
        seats.clear();
        GameScenePixels::TearDown();
        VURNTest::UninstallCatalogue(loader);
    }
    // How many pixels of the card's bottom rim, as the card is shown in this
    // frame, are the rim's green, and how many were looked at.
    std::pair<int, int> RimGreen(QOR::Component& card) {
        const float scale = card.animValues.Get(QOR::Component::SCALEY);
        const float h = card.GetHeight() * scale, w = card.GetWidth() * card.animValues.Get(QOR::Component::SCALEX);
        const float cx = card.animValues.Get(QOR::Component::X), cy = card.animValues.Get(QOR::Component::Y);
        const float bottom = cy + h * (1 - card.GetPivot().y), left = cx - w * card.GetPivot().x;
        int green = 0, seen = 0;
        for (float x = left + w * 0.1f; x < left + w * 0.9f; x += 4) {
            const Pixel p = AtWindow(*game, x, bottom - 4, windowHeight);
            green += p[1] > p[0] + 30 && p[1] > p[2] + 30 ? 1 : 0;
            ++seen;
        }
        return {green, seen};
    }

    Ptr<VURN::DataLoader> loader;
    std::vector<Ptr<VURN::Player>> seats;
};

// The card comes up from the event board, and when its OK would leave the
// window it glides higher with its note and OK: in no frame does the note
// lie over the card's foot, and at rest the note stands between the card
// and the OK, every one of them inside the window.
TEST_P(EventNoteWindow, TheNoteNeverLiesOverTheCardsFoot) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    const EventNoteCase& c = GetParam();
    VURNTest::UseTexts(*game, "ES");
    Frames(5);
    Ptr<VURN::MilitaryCard> card(new VURN::MilitaryCard(loader->TouchCertainMilitary("CRUSADES")));
    scene->GetEventBoard()->GetCurrentEvents()->AddCardToDeck(card.get(), false);
    ASSERT_EQ(card.get(), scene->RevealTopEvent().get());
    Frames(62); // the reveal's second
    Ptr<VURN::GameSession::EventEvaluation> state(new VURN::GameSession::EventEvaluation(scene.get()));
    state->CreateOKButton(card.get());
    state->ShowInfoArea(c.note, card.get());
    QOR::Component* note = state->GetInfoArea();
    QOR::Component* ok = state->GetOKButton();
    ASSERT_TRUE(note && ok);
    const float noteTop = note->GetTop();
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        Frames(1);
        DrawWindow(*game, *renderer, CIwColour(0, 0, 0, 255), windowWidth, windowHeight);
        const float shownNoteTop = note->animValues.Get(QOR::Component::Y) + (note->GetTop() - note->GetY());
        const float shownCardBottom =
            card->animValues.Get(QOR::Component::Y) +
            card->GetHeight() * card->animValues.Get(QOR::Component::SCALEY) * (1 - card->GetPivot().y);
        EXPECT_LE(shownCardBottom, shownNoteTop) << "the card's foot under the note";
        const auto [green, seen] = RimGreen(*card);
        EXPECT_GE(green, seen * 9 / 10) << "of the card's bottom rim in sight";
        if (frame == 3)
            ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/event_note_" + c.name + "_moving.png",
                                       windowWidth, windowHeight, true);
    }
    Frames(30);
    DrawWindow(*game, *renderer, CIwColour(0, 0, 0, 255), windowWidth, windowHeight);
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/event_note_" + c.name + ".png", windowWidth,
                               windowHeight, true);
    EXPECT_LE(note->GetTop(), noteTop) << "the note moves up only";
    EXPECT_LT(card->GetBottom(), note->GetTop());
    EXPECT_LT(note->GetBottom(), ok->GetTop());
    const Brask::VirtualScreen* screen = game->GetVirtualScreen();
    ASSERT_NE(nullptr, screen);
    const TextLegibility::Box canvas{0, 0, screen->canvasWidth, screen->canvasHeight};
    for (QOR::Component* each : {(QOR::Component*)card.get(), note, ok})
        EXPECT_TRUE(TextLegibility::Inside(TextLegibility::WorldBox(*each), canvas));
}

// The note of the Crusades as a Spanish game writes it, and one a line
// longer, which sends the OK out of the smaller window too.
INSTANTIATE_TEST_SUITE_P(
    Windows, EventNoteWindow,
    ::testing::Values(EventNoteCase{1280, 800, "Jugador verde es el más fuerte.\nMira es la más débil.", "1280x800_2"},
                      EventNoteCase{1000, 700, "Jugador verde es el más fuerte.\nMira es la más débil.", "1000x700_2"},
                      EventNoteCase{1000, 700,
                                    "Jugador verde es el más fuerte.\nMira es la más débil.\nNadie pierde cultura.",
                                    "1000x700_3"},
                      EventNoteCase{1000, 700,
                                    "Jugador verde es el más fuerte.\nMira es la más débil.\nNadie pierde "
                                    "cultura.\nJugador verde gana 4 de cultura.",
                                    "1000x700_4"}),
    [](const ::testing::TestParamInfo<EventNoteCase>& info) { return std::string(info.param.name); });

} // namespace
