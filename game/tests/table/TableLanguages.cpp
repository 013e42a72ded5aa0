// The program in each of its translated languages, chosen in an earlier
// session: the main menu, the new-game set-up and the board of a new game
// are drawn in the language's own texts, saved beside the test as PNG, and
// checked as the dialogs of whole games are: no string key shows, every
// text lies within its box and no picture covers it.
#include "TableDriver.h"
#include "TableSteps.h"

#include "BraskStringManager.h"
#include "QORScene.h"
#include "VURNCivil.h"
#include "VURNCardDetailArea.h"
#include "VURNCardRow.h"
#include "VURNCivilCard.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNMenuGameSetting.h"
#include "VURNMenuScene1.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace TableTest::Languages {

class Language : public ::testing::TestWithParam<const char*> {
protected:
    // The scene of the class on the stack, or null.
    template <typename S> S* SceneOf() const {
        for (unsigned i = 0; i < table->Game().GetScenesCount(); ++i)
            if (auto* scene = dynamic_cast<S*>(table->Game().GetScene(i)))
                return scene;
        return nullptr;
    }
    void ExpectDrawnWhole(QOR::Scene* scene, const std::string& shot) {
        ASSERT_NE(nullptr, scene) << shot;
        table->Screenshot(shot);
        Steps::ExpectDrawnWhole(*table, *scene->GetRootArea(), shot);
    }

    // The civil cards on the board carry the language's names, not the
    // English ones.
    void ExpectCardsNamedInTheLanguage(QOR::Scene* scene, const std::string& language) {
        ASSERT_NE(nullptr, scene);
        Brask::Ptr<Brask::StringManager> names(new Brask::StringManager(language.c_str()));
        Brask::Ptr<Brask::StringManager> english(new Brask::StringManager("EN"));
        ASSERT_TRUE(names->LoadFromYaml(("rom://Localization_strings/CivilCards_card_names_" + language + ".yaml").c_str()));
        ASSERT_TRUE(english->LoadFromYaml("rom://Localization_strings/CivilCards_card_names_EN.yaml"));
        int cards = 0, translated = 0;
        std::function<void(QOR::Component&)> look = [&](QOR::Component& c) {
            if (auto* card = dynamic_cast<VURN::CivilCard*>(&c); card && card->IsVisible() && card->GetTitleLabel()) {
                const Brask::String id = card->GetCivil()->GetIdentifier();
                const std::string shown = card->GetTitleLabel()->GetText();
                ++cards;
                EXPECT_EQ(std::string(names->Msg(id).c_str()), shown) << id.c_str();
                translated += shown != english->Msg(id).c_str();
            }
            for (const auto& child : c.GetChildren())
                look(*child);
        };
        look(*scene->GetRootArea());
        EXPECT_GT(cards, 5) << "the card row is laid out";
        EXPECT_GT(translated, 0) << "names differ from the English ones";
    }

    // A card of the row, tapped: its detail with the action menu, drawn
    // and checked, then closed by a tap on it.
    void OpenACardOfTheRow() {
        VURN::GameScene* board = SceneOf<VURN::GameScene>();
        ASSERT_NE(nullptr, board);
        VURN::CivilCard* card = nullptr;
        std::function<void(QOR::Component&)> look = [&](QOR::Component& c) {
            if (auto* civil = dynamic_cast<VURN::CivilCard*>(&c); civil && civil->IsVisible() && !card)
                card = civil;
            for (const auto& child : c.GetChildren())
                look(*child);
        };
        look(*board->GetCardRow());
        ASSERT_NE(nullptr, card) << "a card in the row";
        VURN::CardDetailArea* detail = board->GetCardDetailArea();
        ASSERT_TRUE(table->WaitFor(
            [&] {
                if (detail && detail->IsShown())
                    return true;
                table->Click(card);
                return false;
            },
            Steps::kScreenFrames))
            << table->Describe();
        table->Frames(Steps::kSettleFrames);
        table->Screenshot("card-detail");
        Steps::ExpectDrawnWhole(*table, *detail, "card-detail");
        table->Click(detail);
        table->Frames(Steps::kSettleFrames);
    }

    std::unique_ptr<TableDriver> table;
};

TEST_P(Language, MenuSetUpAndBoardReadInTheLanguage) {
    const std::string language = GetParam();
    table = std::make_unique<TableDriver>("language-" + language);
    table->beforeStart = [language] { Steps::SeatProfileIn(language); };
    const bool ran = table->Run(
        [&] {
            ASSERT_TRUE(Steps::MainMenuShown(*table)) << "the program opens the main menu";
            ASSERT_EQ(language, table->Game().GetCurrentLanguage().c_str());
            // The menu's own words, not the English ones.
            EXPECT_NE(std::string("Local game"), table->Text("common", "local_game").c_str());
            table->Frames(Steps::kSettleFrames);
            ExpectDrawnWhole(SceneOf<VURN::MenuScene1>(), "main-menu");

            ASSERT_TRUE(Steps::ClickText(*table, "common", "local_game", "main menu"));
            ASSERT_TRUE(Steps::ClickText(*table, "common", "custom_game", "main menu, local game"));
            table->Frames(30);
            if (table->Showing(table->Text("common", "training_ai_info"))) {
                ASSERT_TRUE(Steps::ClickText(*table, "common", "ok", "notice of the training opponent"));
            }
            table->Frames(Steps::kSettleFrames);
            ExpectDrawnWhole(SceneOf<VURN::MenuGameSetting>(), "set-up");

            ASSERT_TRUE(Steps::ClickText(*table, "common", "start_game", "new-game set-up"));
            ASSERT_TRUE(
                table->WaitFor([this] { return Steps::Current(*table, VURN::GameScene::CLASS_NAME); }, Steps::kScreenFrames))
                << table->Describe();
            table->Frames(120);
            ExpectDrawnWhole(SceneOf<VURN::GameScene>(), "board");
            ExpectCardsNamedInTheLanguage(SceneOf<VURN::GameScene>(), language);
            OpenACardOfTheRow();
            ASSERT_TRUE(Steps::LeaveGame(*table));
            Steps::ExitProgram(*table);
        },
        Steps::kStartFrames * 2);
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Translated, Language, ::testing::Values("CS", "DE", "ES", "ZH", "KO"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace TableTest::Languages
