// The local statistics page: which records count under the filters, the
// figures they add up to, the filled template written for the web view,
// and the page's text on a platform without a web view.
#include "QORStringManager.h"
#include "QORUIDropdown.h"
#include "QORUIEvents.h"
#include "QORUITextArea.h"
#include "StatsWorld.h"
#include "VURNStatisticsScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each test writes game records into the profile's folder, has the game build a new uploader that
// reads them, and lets one statistics page count them. Filters are set before ShowStatistics,
// which computes the figures behind GetData and fills the template into data.html under the ram
// folder. Tests then check the numbers themselves or the written page, where a value is found by
// its label. The last test loads the page's controls and sends dropdown events, which must refresh
// the visible text without a call to ShowStatistics.
class StatisticsPage : public StatsTest::World {
protected:
    void SetUp() override {
        StatsTest::World::SetUp();
        page = new VURN::StatisticsScene();
    }
    void TearDown() override {
        // The page is let go first, while the game object it works with still exists.
        page = nullptr;
        StatsTest::World::TearDown();
    }
    // The profile's records in YAML form, read by a new uploader.
    void Records(const std::string& yaml) {
        // The order matters: the new uploader reads this file, so writing it after the call would
        // leave the page counting the earlier records.
        WriteHost("stats/custom/conf.yaml", yaml);
        game->RecreatStatsUploader();
    }
    std::string Written() const {
        // A missing file reads as an empty string, for which Cell answers with its "<no ...>"
        // marker, so the test fails with the label named.
        std::ifstream in(root / "ram" / "statisticsram" / "data.html", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The value cell after a label cell of the shipped template.
    static std::string Cell(const std::string& html, const std::string& label) {
        const size_t at = html.find("<th>" + label + "</th><td>");
        if (at == std::string::npos)
            return "<no " + label + ">";
        // The 13 is "<th>" (4 characters) plus "</th><td>" (9). A four-letter label found at 100
        // has its value at 117, running up to the next "</td>".
        const size_t start = at + label.size() + 13;
        return html.substr(start, html.find("</td>", start) - start);
    }
    std::string Text(const char* key) { return game->GetCommonTexts()->GetText(key).c_str(); }

    Brask::Ptr<VURN::StatisticsScene> page;
};

// Records 7 and 8 must stay out: one has two human players, the other no opponent at all. Their
// scores of 90 and 99 lie above every counted one, so letting either in would push bestCulture
// past the expected 80.
const char* const kMixedRecords =
    "- {digi_rules: true, players: [user, '0', '1'], id: 1, running: false,"
    "   result: [[0, '40'], [1, '38'], [2, '35']]}\n"               // won by 2, result 1
    "- {digi_rules: true, players: [user, '2', '0'], id: 2, running: false,"
    "   result: [[0, '54'], [1, '61'], [2, '54']]}\n"               // behind: 0.25
    "- {digi_rules: false, players: [user, '3'], id: 3, running: false,"
    "   result: [[0, '80'], [1, '80']]}\n"                          // a tie for first: margin 0, 0.5
    "- {digi_rules: false, players: [user, '1'], id: 4, running: false, resigned: true,"
    "   result: [[0, resign], [1, '-1']]}\n"                        // resigned
    "- {digi_rules: true, players: [user, '0'], id: 5, running: false}\n"   // cancelled
    "- {digi_rules: true, players: [user, '0'], id: 6, running: true}\n"    // still running
    "- {digi_rules: true, players: [user, user], id: 7, running: false, result: [[0, '90'], [1, '10']]}\n"
    "- {digi_rules: true, players: [user], id: 8, running: false, result: [[0, '99']]}\n";

// A resigned game counts as a game with result 0 but adds no culture. With all filters open the
// culture is 40 + 54 + 80 = 174 over three games, average 58, while the result is 1.75 over four
// games, 0.4375. Domination is the lead over the best opponent, 40 - 38 = 2 in game 1; being
// behind or tied adds nothing, though the tie still counts as a victory.
TEST_F(StatisticsPage, FiltersChooseTheRecordsAndTheFiguresFollow) {
    Records(kMixedRecords);
    struct Case {
        // These are dropdown positions, with 0 meaning no restriction. Position 1 of the player
        // filter is two players, so the position is one less than the player count.
        int players, rules, ai;
        int counted, resigned, victories, bestCulture, totalCulture, totalDomination, bestDomination;
        float averageResult;
    } cases[] = {
        // all: games 1-4 count; victories 1 and 3
        {0, 0, 0, 4, 1, 2, 80, 174, 2, 2, (1.0f + 0.25f + 0.5f) / 4},
        {1, 0, 0, 2, 1, 1, 80, 80, 0, 0, 0.5f / 2},       // two players: 3 and 4
        {2, 0, 0, 2, 0, 1, 54, 94, 2, 2, (1.0f + 0.25f) / 2},
        {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},                 // no four-player games
        {0, 1, 0, 2, 0, 1, 54, 94, 2, 2, (1.0f + 0.25f) / 2},   // digital rules
        {0, 2, 0, 2, 1, 1, 80, 80, 0, 0, 0.5f / 2},             // tabletop rules
        {0, 0, 1, 1, 0, 1, 80, 80, 0, 0, 0.5f},                 // training only
        {0, 0, 7, 2, 1, 1, 40, 40, 2, 2, 1.0f / 2},             // easy and medium
        {0, 0, 6, 3, 1, 2, 80, 120, 2, 2, (1.0f + 0.5f) / 3},    // training to medium
        {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},                 // an index past the table
    };
    for (const Case& c : cases) {
        page->SetFilters(c.players, c.rules, c.ai);
        page->ShowStatistics();
        const VURN::StatisticDataToShow& d = *page->GetData();
        const std::string at = std::to_string(c.players) + "/" + std::to_string(c.rules) + "/" + std::to_string(c.ai);
        EXPECT_EQ(d.gamesCounted, c.counted) << at;
        EXPECT_EQ(d.resignedGames, c.resigned) << at;
        EXPECT_EQ(d.victories, c.victories) << at;
        EXPECT_EQ(d.bestCulture, c.bestCulture) << at;
        EXPECT_EQ(d.totalCulture, c.totalCulture) << at;
        EXPECT_EQ(d.totalDomination, c.totalDomination) << at;
        EXPECT_EQ(d.bestDomination, c.bestDomination) << at;
        EXPECT_NEAR(d.averageResult, c.averageResult, 1e-5) << at;
        // Culture is averaged over the games played to the end. The guard avoids a division by
        // zero when nothing was counted, or nothing but resignations.
        if (c.counted > c.resigned) {
            EXPECT_EQ(d.averageCulture, c.totalCulture / (c.counted - c.resigned)) << at;
        }
    }
}

// One opponent outside the set drops the whole game: filter 6 takes "3" with "1" but refuses "1"
// with "2". A game between humans is refused even by filter 0, and an "unknown" opponent passes
// filter 2 just as "0" does.
TEST_F(StatisticsPage, ComputerLevelSetsKeepAGameOnlyWhenEveryOpponentFits) {
    struct Case {
        std::vector<Brask::String> players;
        int filter;
        bool kept;
    } cases[] = {
        {{"user", "3", "1"}, 6, true},  {{"user", "1", "2"}, 6, false}, {{"user", "2"}, 4, true},
        {{"user", "2"}, 3, false},      {{"user", "user"}, 0, false},   {{"unknown", "user"}, 2, true},
        {{"user", "0", "0", "0"}, 2, true}, {{"user", "0"}, 10, false},  {{"user", "0", "2"}, 8, true},
    };
    for (const Case& c : cases) {
        // MeetsAILevel gets no filter argument and uses the one held by the page, so it has to be
        // set before each check.
        page->SetFilters(0, 0, c.filter);
        EXPECT_EQ(page->MeetsAILevel(c.players), c.kept) << c.filter << " " << c.players.size();
    }
    // The second call allows no level and has -1 in all four opponent slots. Nothing is there to
    // refuse, so the answer is true, while MeetsAILevel itself turns away the game without
    // computer opponents above.
    EXPECT_TRUE(VURN::StatisticsScene::MeetsAILevelHelper(true, false, false, false, 3, -1, -1, -1));
    EXPECT_TRUE(VURN::StatisticsScene::MeetsAILevelHelper(false, false, false, false, -1, -1, -1, -1))
        << "the helper leaves the no-opponent rule to its caller";
}

TEST_F(StatisticsPage, ThePageCarriesTheFiguresInTheirFormats) {
    Records("- {digi_rules: true, players: [user, '0', '1'], id: 1, running: false,"
            " result: [[0, '40'], [1, '38'], [2, '35']]}\n");
    page->ShowStatistics();
    const std::string html = Written();
    EXPECT_EQ(Cell(html, Text("stats_games_finished")), "1");
    EXPECT_EQ(Cell(html, Text("stats_victories")), "1");
    EXPECT_EQ(Cell(html, Text("stats_victory_rate")), "100%");
    EXPECT_EQ(Cell(html, Text("stats_avg_result")), "1.00");
    EXPECT_EQ(Cell(html, Text("stats_total_domination")), "2");
    EXPECT_EQ(Cell(html, Text("stats_best_culture")), "40");
    // These are beginnings of placeholder names. One still found in the page means that a text or
    // figure was not filled in.
    for (const char* placeholder : {"#stats_", "#game", "#victor", "#avg", "#total", "#highest", "#best"})
        EXPECT_EQ(html.find(placeholder), std::string::npos) << placeholder;
}

TEST_F(StatisticsPage, WithoutCountedGamesTheFiguresShowDashes) {
    // Both inputs lead to zero counted games: an empty file, and a finished game that is left out
    // because both players are human.
    for (const char* records : {"", "- {players: [user, user], id: 1, running: false, result: [[0, '9'], [1, '1']]}\n"}) {
        Records(records);
        page->ShowStatistics();
        const std::string html = Written();
        for (const char* zero : {"stats_games_finished", "stats_resignations", "stats_victories"})
            EXPECT_EQ(Cell(html, Text(zero)), "0") << zero;
        // Rates, averages, totals and bests have no meaning without a game, so they show a dash
        // where the plain counts show 0.
        for (const char* dash : {"stats_victory_rate", "stats_avg_result", "stats_total_culture", "stats_best_culture",
                                 "stats_avg_culture", "stats_total_domination", "stats_best_domination"})
            EXPECT_EQ(Cell(html, Text(dash)), "-") << dash;
    }
}

TEST_F(StatisticsPage, TextsEnterThePageEscapedAndOnlyOnce) {
    // Both texts contain something that looks like a placeholder. If the page were filled by
    // repeated replacement over its whole content, a later pass would put a figure inside them.
    game->GetCommonTexts()->SetText("stats_info", "<b>#victories & more</b>");
    game->GetCommonTexts()->SetText("stats_games_finished", "Games #gameFinished");
    Records("");
    page->ShowStatistics();
    const std::string html = Written();
    EXPECT_NE(html.find("&lt;b&gt;#victories &amp; more&lt;/b&gt;"), std::string::npos) << html;
    EXPECT_NE(html.find("<th>Games #gameFinished</th><td>0</td>"), std::string::npos)
        << "a placeholder inside a text is left alone";
    EXPECT_EQ(html.find("<b>"), std::string::npos);
}

TEST_F(StatisticsPage, WithoutAnUploaderThereAreNoRecords) {
    // The records are loaded first, so a page that still used the old uploader would count 4 games
    // here instead of 0.
    Records(kMixedRecords);
    game->SetProfiles(Brask::Ptr<QOR::Profiles>(new QOR::Profiles()));
    game->RecreatStatsUploader(); // no active profile: an uploader that keeps nothing
    page->ShowStatistics();
    EXPECT_EQ(page->GetData()->gamesCounted, 0);
}

TEST_F(StatisticsPage, WithoutAWebViewTheFiguresShowAsTextAndFiltersRebuildThem) {
    Records(kMixedRecords);
    page->loadResources();
    QOR::UITextArea* figures = page->GetFiguresText();
    ASSERT_NE(figures, nullptr) << "the Linux back end has no web view";
    const std::string shown = figures->GetText().c_str();
    // The finished games leave out the resigned one, 4 - 1 = 3, although gamesCounted is 4. The
    // average below still divides by all four: 0.4375, shown as 0.44.
    EXPECT_NE(shown.find(Text("stats_games_finished") + ": 3"), std::string::npos) << shown;
    EXPECT_NE(shown.find(Text("stats_avg_result") + ": 0.44"), std::string::npos) << shown;
    // Stops the test before the events below are sent to a null dropdown.
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(page->GetDropdown(i), nullptr) << i;

    QOR::UIOpenEvent open;
    page->ProcessGesture(page->GetDropdown(2), &open);
    EXPECT_FALSE(figures->IsVisible()) << "the open list draws where the page is";
    QOR::UIOnSelectEvent select;
    // Position 1 of the third dropdown keeps training opponents only, which leaves record 3.
    // Selecting must store the filter, count again, rewrite the text and show it again, all within
    // this one event.
    select.position = 1;
    EXPECT_TRUE(page->ProcessGesture(page->GetDropdown(2), &select));
    EXPECT_TRUE(figures->IsVisible());
    EXPECT_EQ(page->GetData()->gamesCounted, 1) << "training opponents only";
    EXPECT_NE(std::string(figures->GetText().c_str()).find(Text("stats_games_finished") + ": 1"), std::string::npos);
}

} // namespace
