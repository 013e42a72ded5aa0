// A game against the computer with a card of the row shown in its detail,
// left open while a person sizes the window to one shape after another,
// then shown afresh in a tall, narrow window. At each shape the enlarged
// card, its browsing controls and its action menu lie inside the window,
// the cards in the hand keep their names in it, and no text of the detail is
// smaller than the detail's smallest text at 1280 x 800 scaled by the
// window. Drawn on OpenGL under the caller's driver (xvfb-run with x11, an
// X screen of at least 1280 x 800), in English and in German.
#include "TableDriver.h"
#include "TableSteps.h"

#include "QORUIScrollList.h"
#include "VURNActionMenu.h"
#include "VURNButton.h"
#include "VURNCardDetailArea.h"
#include "VURNCardRow.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNHandManager.h"
#include "VURNMenuGameSetting.h"
#include "VURNMilitaryCard.h"
#include "VURNMyCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TableTest::ResizedBoard {

namespace {

using Steps::kScreenFrames;
using Steps::kSettleFrames;

// Frames the board's landscape takes to glide to its fit.
constexpr int kBoardFitFrames = 200;
// A card in hand shows in the window down to this share of its height:
// the hand's fan may take its foot below the edge, never its middle, where
// a military card writes its name.
constexpr float kShownShare = 0.9f;
// The tall, narrow window the detail is shown afresh in.
constexpr Steps::WindowShape kTallNarrow{700, 780};

class ResizedBoard : public ::testing::TestWithParam<const char*> {
protected:
    std::string Shot(const std::string& what) const { return what + "-" + GetParam(); }

    VURN::GameScene* Board() const {
        Brask::Ptr<VURN::GameSession> session = table->Game().GetVURNGameSession();
        return session ? session->GetVURNGameScene().get() : nullptr;
    }

    // From the main menu through the set-up into a game against the computer.
    void StartAGame() {
        ASSERT_TRUE(Steps::ClickText(*table, "common", "local_game", "main menu"));
        ASSERT_TRUE(Steps::ClickText(*table, "common", "custom_game", "main menu, local game"));
        table->Frames(30);
        if (table->Showing(table->Text("common", "training_ai_info"))) {
            ASSERT_TRUE(Steps::ClickText(*table, "common", "ok", "notice of the training opponent"));
        }
        table->Frames(kSettleFrames);
        ASSERT_TRUE(Steps::ClickText(*table, "common", "start_game", "new-game set-up"));
        ASSERT_TRUE(table->WaitFor([this] { return Steps::Current(*table, VURN::GameScene::CLASS_NAME); }, kScreenFrames))
            << table->Describe();
        table->Frames(kBoardFitFrames);
    }

    // The first card of the row from `slot` on (the first slots cost one
    // action) tapped until its detail shows at rest.
    // With `handCard`, the first that goes into the hand when taken (no wonder).
    VURN::CardDetailArea* ShowACardOfTheRow(int slot, bool handCard = false) {
        VURN::GameScene* board = Board();
        if (!board || !board->GetCardRow())
            return nullptr;
        VURN::CivilCard* card = nullptr;
        for (; slot < VURN::CardRow::GetSlotCount() && !card; ++slot) {
            card = board->GetCardRow()->GetCardBySlotIndex(slot).get();
            if (card && handCard && (!card->GetCivil() || card->GetCivil()->IsWonder()))
                card = nullptr;
        }
        EXPECT_NE(nullptr, card) << "a card in the row";
        VURN::CardDetailArea* detail = board->GetCardDetailArea();
        if (!card || !detail)
            return nullptr;
        const bool shown = table->WaitFor(
            [&] {
                if (detail->IsShown())
                    return true;
                table->Click(card);
                return false;
            },
            kScreenFrames);
        EXPECT_TRUE(shown) << "a tap on a card of the row shows its detail; " << table->Describe();
        table->Frames(kSettleFrames);
        return shown ? detail : nullptr;
    }

    // The detail's parts lie in the window; its smallest text is kept
    // under `when` with the window's scale.
    void ExpectDetailInWindow(VURN::CardDetailArea& detail, const std::string& when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(detail.IsShown());
        Steps::ExpectInsideWindow(*table, detail.GetEnlargedCard(), "the enlarged card");
        Steps::ExpectInsideWindow(*table, detail.GetActionMenu(), "the action menu with its lower plate");
        for (auto [part, what] : Steps::NamedParts{{detail.GetPrevButton(), "the previous card's arrow"},
                                                   {detail.GetNextButton(), "the next card's arrow"},
                                                   {detail.GetPositionBadge(), "the card's place in the row"}})
            if (TableDriver::Shown(part))
                Steps::ExpectInsideWindow(*table, part, what);
        const Steps::TextSize smallest = Steps::SmallestText(*table, detail);
        EXPECT_GT(smallest.pixels, 0) << "the detail shows no text";
        smallestTexts[when] = {smallest, Steps::WindowScale(*table)};
    }

    // The cards in the own seat's hands show in the window down to their
    // foot, their names with them.
    void ExpectHandCardsInWindow(VURN::Player& seat) {
        VURN::HandManager* hands = seat.GetHandManager();
        ASSERT_NE(nullptr, hands);
        std::vector<VURN::MyCard*> cards;
        for (int i = 0; i < hands->GetCivilCardsCount(); ++i)
            cards.push_back(hands->GetCivilCardOnIndex(i));
        for (int i = 0; i < hands->GetMilitaryCardsCount(); ++i)
            cards.push_back(hands->GetMilitaryCardOnIndex(i));
        EXPECT_FALSE(cards.empty()) << "the seat holds a card in hand";
        const SDL_Rect window{0, 0, table->Width(), table->Height()};
        for (VURN::MyCard* card : cards) {
            ASSERT_NE(nullptr, card);
            const SDL_Rect shown = Steps::OnWindow(*table, *card, 0, 0, card->GetWidth(), kShownShare * card->GetHeight());
            EXPECT_TRUE(Steps::Inside(shown, window))
                << "the card in hand at " << Steps::Text(shown) << " runs out of the " << table->Width() << " x "
                << table->Height() << " window";
        }
    }

    // No text of the detail smaller than its smallest text at 1280 x 800,
    // scaled by the window.
    void ExpectTextsNoSmallerThanAt1280x800() {
        Steps::ExpectTextsNoSmallerThan(smallestTexts, "1280x800 resized to");
    }

    std::unique_ptr<TableDriver> table;
    Steps::SmallestTexts smallestTexts;
};

} // namespace

TEST_P(ResizedBoard, CardDetailAndBoardLayThemselvesOutForEachWindowShape) {
    const std::vector<Steps::WindowShape>& shapes = Steps::ResizedShapes();
    const std::string language = GetParam();
    table = std::make_unique<TableDriver>(Shot("detail-resized"), shapes.front().width, shapes.front().height);
    table->beforeStart = [language] { Steps::SeatProfileIn(language); };
    const bool ran = table->Run(
        [&] {
            ASSERT_TRUE(Steps::MainMenuShown(*table));
            ASSERT_TRUE(table->ResizeWindow(shapes.front().width, shapes.front().height));
            StartAGame();
            if (HasFatalFailure())
                return;
            Brask::Ptr<VURN::GameSession> session = table->Game().GetVURNGameSession();
            VURN::Player* seat = session ? session->GetThisVURNPlayer() : nullptr;
            ASSERT_NE(nullptr, seat);
            // A card of the row taken into the hand through its detail's menu.
            VURN::CardDetailArea* detail = ShowACardOfTheRow(0, true);
            ASSERT_NE(nullptr, detail);
            ASSERT_TRUE(detail->GetActionMenu() && detail->GetActionMenu()->GetList());
            const auto& rows = detail->GetActionMenu()->GetList()->GetViews();
            ASSERT_FALSE(rows.empty()) << "the card's menu offers to take it";
            ASSERT_TRUE(table->Click(rows.begin()->second.get()));
            ASSERT_TRUE(table->WaitFor([&] { return seat->GetHandManager()->GetCivilCardsCount() > 0; }, kScreenFrames))
                << "the card taken lies in the hand";
            table->Frames(kSettleFrames);
            ASSERT_EQ(detail, ShowACardOfTheRow(4));
            table->Screenshot(Shot("detail-" + Steps::ShapeName(shapes.front())));
            ExpectDetailInWindow(*detail, Steps::ShapeName(shapes.front()) + " shown at");
            for (size_t i = 1; i < shapes.size() && !HasFatalFailure(); ++i) {
                const std::string shape = Steps::ShapeName(shapes[i]);
                ASSERT_TRUE(table->ResizeWindow(shapes[i].width, shapes[i].height));
                table->Frames(kSettleFrames);
                table->Screenshot(Shot("detail-" + shape));
                ExpectDetailInWindow(*detail, shape + " resized to");
                // The detail closes on a tap on the enlarged card and
                // opens again on the card: the board at this shape.
                ASSERT_TRUE(table->Click(detail->GetEnlargedCard()));
                ASSERT_TRUE(table->WaitFor([&] { return !detail->IsShown(); }, kScreenFrames))
                    << "a tap beside the card closes its detail, " << shape;
                table->Frames(kBoardFitFrames);
                table->Screenshot(Shot("board-" + shape));
                {
                    SCOPED_TRACE("the board at " + shape);
                    ExpectHandCardsInWindow(*seat);
                }
                ASSERT_EQ(detail, ShowACardOfTheRow(4));
            }
            // Shown afresh in a tall, narrow window.
            ASSERT_TRUE(table->Click(detail->GetEnlargedCard()));
            ASSERT_TRUE(table->WaitFor([&] { return !detail->IsShown(); }, kScreenFrames));
            ASSERT_TRUE(table->ResizeWindow(kTallNarrow.width, kTallNarrow.height));
            table->Frames(kBoardFitFrames);
            ASSERT_EQ(detail, ShowACardOfTheRow(4));
            table->Screenshot(Shot("detail-shown-at-" + Steps::ShapeName(kTallNarrow)));
            ExpectDetailInWindow(*detail, Steps::ShapeName(kTallNarrow) + " shown at");
            ASSERT_TRUE(table->Click(detail->GetEnlargedCard()));
            table->Frames(kSettleFrames);
            ASSERT_TRUE(Steps::LeaveGame(*table));
            Steps::ExitProgram(*table);
        },
        Steps::kStartFrames * 2);
    EXPECT_TRUE(ran);
    if (!HasFatalFailure())
        ExpectTextsNoSmallerThanAt1280x800();
}

INSTANTIATE_TEST_SUITE_P(Languages, ResizedBoard, ::testing::Values("EN", "DE"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace TableTest::ResizedBoard
