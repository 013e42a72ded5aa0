// The notices the main menu opens over its profile and Extras pages, each
// closed by the Escape key as a person presses it (SDL's event queue): the
// notice closes and nothing under it changes: the page stays, no exit
// question opens. Drawn on OpenGL under the caller's driver (xvfb-run with x11).
#include "TableDriver.h"
#include "TableSteps.h"

#include "VURNButtonRound.h"
#include "VURNExitDialog.h"
#include "VURNConfirmDialog.h"
#include "VURNLabel.h"
#include "VURNMenuGameSetting.h"
#include "VURNMenuScene1.h"
#include "VURNSimplePopupMessage.h"

#include <gtest/gtest.h>

#include <string>

namespace TableTest::MenuNotices {

namespace {

using Steps::kScreenFrames;
using Steps::kStartFrames;

VURN::MenuScene1* NoticeMenu(const TableDriver& table) { return Steps::SceneOf<VURN::MenuScene1>(table); }

bool PageAtRest(TableDriver& table, int page) {
    VURN::MenuScene1* menu = NoticeMenu(table);
    return menu && table.WaitFor(
                       [&] { return menu->GetCurrentPage() == page && !menu->GetPageStrip()->IsAnimating(); },
                       kScreenFrames);
}

bool NoticeShown(const VURN::MenuScene1& menu) {
    return menu.GetPopupMessage() && menu.GetPopupMessage()->IsShown() && menu.GetPopupMessage()->IsVisible();
}

// The arrow that leads from a page one step towards another.
QOR::Component* ArrowTowards(VURN::MenuScene1& menu, int from, int to) {
    if (from < to)
        return from == 0 ? menu.GetProfileBackButton() : menu.GetToExtrasButton();
    return from == 2 ? menu.GetExtrasBackButton() : menu.GetToProfileButton();
}

bool ToPage(TableDriver& table, int page) {
    VURN::MenuScene1* menu = NoticeMenu(table);
    while (menu && menu->GetCurrentPage() != page) {
        const int next = menu->GetCurrentPage() + (page > menu->GetCurrentPage() ? 1 : -1);
        if (!table.Click(ArrowTowards(*menu, menu->GetCurrentPage(), page)) || !PageAtRest(table, next))
            return false;
    }
    return menu != nullptr;
}

struct Notice {
    const char* name;
    // The page (0 profile, 2 Extras) and its button that opens the notice.
    int page;
    QOR::Component* (*button)(VURN::MenuScene1&);
    // The key of the text it shows.
    const char* key;
};

const Notice kNotices[] = {
    {"news", 2, [](VURN::MenuScene1& m) -> QOR::Component* { return m.GetNewsButton(); }, "news_no_page"},
    {"privacy", 2, [](VURN::MenuScene1& m) -> QOR::Component* { return m.GetPrivacyButton(); }, "privacy_no_page"},
    {"rate-us", 2, [](VURN::MenuScene1& m) -> QOR::Component* { return m.GetRateUsButton(); }, "rate_us_no_store"},
    {"leaderboard", 0, [](VURN::MenuScene1& m) -> QOR::Component* { return m.GetLeaderboardButton(); },
     "warn_message_no_acc"},
};

} // namespace

TEST(MenuNotices, EscapeClosesTheNoticeOnTopAndNothingUnderIt) {
    TableDriver table("menu-notices");
    table.beforeStart = [] { Steps::SeatProfile(); };
    const bool ran = table.Run(
        [&] {
            ASSERT_TRUE(Steps::MainMenuShown(table));
            VURN::MenuScene1* menu = NoticeMenu(table);
            ASSERT_NE(nullptr, menu);
            for (const Notice& notice : kNotices) {
                SCOPED_TRACE(notice.name);
                ASSERT_TRUE(ToPage(table, notice.page));
                ASSERT_TRUE(table.Click(notice.button(*menu))) << "the button on the Extras page";
                ASSERT_TRUE(table.WaitFor([&] { return NoticeShown(*menu); }, kScreenFrames));
                table.Frames(30);
                EXPECT_EQ(std::string(menu->GetPopupMessage()->GetMessageLabel()->GetText()),
                          std::string(table.Text("common", notice.key).c_str()));
                table.Screenshot(std::string("notice-") + notice.name);

                table.Key(SDL_SCANCODE_ESCAPE);
                table.Frames(30);
                table.Screenshot(std::string("notice-") + notice.name + "-escape");
                EXPECT_FALSE(NoticeShown(*menu)) << "the notice closes";
                EXPECT_FALSE(menu->GetExitDialog() && menu->GetExitDialog()->IsShown())
                    << "no exit question opens over the notice";
                EXPECT_EQ(notice.page, menu->GetCurrentPage()) << "the page stays";
                EXPECT_TRUE(Steps::Current(table, VURN::MenuScene1::CLASS_NAME));
                EXPECT_TRUE(TableDriver::Shown(notice.button(*menu))) << "its button is there as before";
            }
            // Without a notice the key leaves the page for the main page.
            table.Key(SDL_SCANCODE_ESCAPE);
            EXPECT_TRUE(PageAtRest(table, 1));
            if (!HasFatalFailure())
                Steps::ExitProgram(table);
        },
        kStartFrames * 2);
    EXPECT_TRUE(ran);
}

// The notice of the training opponent, opened by the first game against
// the computer in a 1280 x 800 window, in English and in German: it
// stands below the set-up's title, whose letters it covered, and its own
// text lies inside it.
TEST(MenuNotices, TheTrainingNoticeLeavesTheSetUpsTitleUncovered) {
    for (const char* language : {"EN", "DE"}) {
        SCOPED_TRACE(language);
        TableDriver table(std::string("training-notice-") + language);
        table.beforeStart = [language] { Steps::SeatProfileIn(language); };
        const bool ran = table.Run(
            [&] {
                ASSERT_TRUE(Steps::MainMenuShown(table));
                ASSERT_TRUE(Steps::ClickText(table, "common", "local_game", "main menu"));
                ASSERT_TRUE(Steps::ClickText(table, "common", "custom_game", "main menu, local game"));
                VURN::MenuGameSetting* setup = nullptr;
                ASSERT_TRUE(table.WaitFor(
                    [&] {
                        setup = Steps::SceneOf<VURN::MenuGameSetting>(table);
                        return setup && setup->GetTrainingInfoDialog() &&
                               TableDriver::Shown(setup->GetTrainingInfoDialog());
                    },
                    kScreenFrames));
                table.Frames(60);
                table.Screenshot("training-notice");
                VURN::Label& title = *setup->GetTitleLabel();
                const float w = title.GetWidth(), h = title.GetHeight();
                const float tw = title.GetTextWidth(), th = title.GetTextHeight();
                const SDL_Rect words =
                    Steps::OnWindow(table, title, (w - tw) / 2, (h - th) / 2, (w + tw) / 2, (h + th) / 2);
                VURN::ConfirmDialog& notice = *setup->GetTrainingInfoDialog();
                const SDL_Rect frame = Steps::OnWindow(table, notice);
                EXPECT_LE(words.y + words.h, frame.y)
                    << "the title " << Steps::Text(words) << " under the notice " << Steps::Text(frame);
                QOR::BMLabel& text = *notice.GetMessageLabel();
                EXPECT_TRUE(Steps::Inside(Steps::OnWindow(table, text), frame)) << "the notice's text inside it";
                ASSERT_TRUE(Steps::ClickText(table, "common", "ok", "notice of the training opponent"));
                table.Frames(30);
                EXPECT_FALSE(TableDriver::Shown(&notice)) << "OK closes it";
                // Back from the set-up to the main menu, and out.
                table.Key(SDL_SCANCODE_ESCAPE);
                ASSERT_TRUE(table.WaitFor([&] { return Steps::Current(table, VURN::MenuScene1::CLASS_NAME); },
                                          kScreenFrames));
                if (!HasFatalFailure())
                    Steps::ExitProgram(table);
            },
            kStartFrames * 2);
        EXPECT_TRUE(ran);
    }
}

} // namespace TableTest::MenuNotices
