// The menus' own screens (settings, challenges, statistics, achievements)
// opened from the main menu and left open while a person sizes the window
// to one shape after another. At each shape every control lies inside the
// window, lies where it lies when the screen is opened at that shape in a
// program started anew, and answers a tap; what the person chose before
// the resize stays chosen. What a screen shows to be read keeps a readable
// height at each shape, a low, wide window included. Drawn on OpenGL under the caller's driver
// (xvfb-run with x11, an X screen of at least 1280 x 800), in English and
// in German.
#include "TableDriver.h"
#include "TableSteps.h"

#include "QORAchievementList.h"
#include "QORBMLabel.h"
#include "QORUICheckBox.h"
#include "QORUIDropdown.h"
#include "QORUIScrollList.h"
#include "QORUITextButton.h"
#include "VURNAchievementsScene.h"
#include "VURNButtonRound.h"
#include "VURNChallengesScene.h"
#include "VURNGameSession.h"
#include "VURNLanguagesAdapter.h"
#include "VURNLabel.h"
#include "VURNMenuScene1.h"
#include "VURNSettingsScene.h"
#include "VURNSettingsTab.h"
#include "VURNSlider.h"
#include "VURNStatisticsScene.h"
#include "VURNWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace TableTest::ResizedMenus {

namespace {

using Steps::kScreenFrames;
using Steps::kSettleFrames;
using Steps::kStartFrames;

// Window pixels a part may lie apart from its place in a fresh opening:
// the canvas is cut to whole units in both runs, the rounding differs.
constexpr int kSlackPixels = 3;

using Parts = std::vector<std::pair<QOR::Component*, std::string>>;
// Where each named part lies in the window.
using Layout = std::map<std::string, SDL_Rect>;

VURN::MenuScene1* Menu(const TableDriver& table) { return Steps::SceneOf<VURN::MenuScene1>(table); }

// An arrow of the main menu clicked, and the page it leads to at rest.
bool MenuToPage(TableDriver& table, QOR::Component* (*arrow)(VURN::MenuScene1&), int page) {
    VURN::MenuScene1* menu = Menu(table);
    if (!menu || !table.Click(arrow(*menu)))
        return false;
    return table.WaitFor([&] { return menu->GetCurrentPage() == page && !menu->GetPageStrip()->IsAnimating(); },
                         kScreenFrames);
}

QOR::Component* ToProfile(VURN::MenuScene1& menu) { return menu.GetToProfileButton(); }
QOR::Component* BackFromProfile(VURN::MenuScene1& menu) { return menu.GetProfileBackButton(); }

// The share of the last saved frame's pixels that are black: where no
// scene drew (a scene left in the old shape leaves the rest black).
double BlackShare(const TableDriver& table) {
    const std::vector<uint8_t>& frame = table.LastFrame();
    if (frame.empty())
        return 0;
    size_t black = 0;
    for (size_t i = 0; i + 3 < frame.size(); i += 4)
        black += frame[i] < 8 && frame[i + 1] < 8 && frame[i + 2] < 8;
    return double(black) / double(frame.size() / 4);
}

Layout Measure(const TableDriver& table, const Parts& parts) {
    Layout layout;
    for (const auto& [part, name] : parts)
        if (TableDriver::Shown(part))
            layout[name] = Steps::OnWindow(table, *part);
    return layout;
}

// One screen of the menus as a person meets it.
struct Screen {
    std::string name;
    // From the main menu's first page until the screen shows at rest.
    std::function<bool(TableDriver&)> open;
    // Its controls shown now, each named.
    std::function<Parts(TableDriver&)> parts;
    // A tap on its controls at the shape of the index, checked to act.
    std::function<void(TableDriver&, size_t)> act;
    // Its way back to the main menu's first page.
    std::function<bool(TableDriver&)> close;
    // Checks that what it shows can be read at the present shape.
    std::function<void(TableDriver&)> readable;
    // The component that holds its texts.
    std::function<QOR::Component*(TableDriver&)> texts;
};

class ResizedMenus : public ::testing::TestWithParam<const char*> {
protected:
    std::string Run(const std::string& what) const { return what + "-" + GetParam(); }

    // A program seated with Ann's profile in the test's language, sized to
    // `shape` once the main menu shows; `script` plays then.
    bool RunAt(const std::string& name, const Steps::WindowShape& shape, const std::function<void(TableDriver&)>& script) {
        TableDriver table(name, shape.width, shape.height);
        const std::string language = GetParam();
        table.beforeStart = [language] { Steps::SeatProfileIn(language); };
        return table.Run(
            [&] {
                ASSERT_TRUE(Steps::MainMenuShown(table));
                ASSERT_EQ(language, table.Game().GetCurrentLanguage().c_str());
                ASSERT_TRUE(table.ResizeWindow(shape.width, shape.height));
                script(table);
                if (!HasFatalFailure())
                    Steps::ExitProgram(table);
            },
            kStartFrames * 2);
    }

    // The layout of the screen opened at `shape` in a program of its own.
    Layout FreshLayout(const Screen& screen, const Steps::WindowShape& shape) {
        Layout layout;
        const std::string shot = Run(screen.name + "-fresh-" + Steps::ShapeName(shape));
        EXPECT_TRUE(RunAt(shot, shape, [&](TableDriver& table) {
            ASSERT_TRUE(screen.open(table)) << table.Describe();
            table.Frames(30);
            table.Screenshot(shot);
            layout = Measure(table, screen.parts(table));
            if (screen.readable)
                screen.readable(table);
            MeasureTexts(table, screen, Steps::ShapeName(shape) + " opened there");
            ASSERT_TRUE(screen.close(table)) << table.Describe();
        }));
        return layout;
    }

    // The screen's texts now, each and the smallest, kept under `when`
    // with the window's scale against 1280 x 800.
    void MeasureTexts(TableDriver& table, const Screen& screen, const std::string& when) {
        QOR::Component* root = screen.texts ? screen.texts(table) : nullptr;
        if (!root)
            return;
        const Steps::TextSize smallest = Steps::SmallestText(table, *root);
        EXPECT_GT(smallest.pixels, 0) << "no text of the " << screen.name << " shows at " << when;
        smallestTexts[when] = {smallest, Steps::WindowScale(table)};
        everyText[when] = {Steps::ShownTextSizes(table, *root), Steps::WindowScale(table)};
    }

    // No text smaller than the screen's smallest text opened at 1280 x 800,
    // and no text smaller than itself there, scaled by the window: the
    // texts of a screen laid out for a smaller window may shrink with it,
    // no more.
    void ExpectTextsNoSmallerThanAt1280x800(const Screen& screen) {
        if (!screen.texts)
            return;
        Steps::ExpectTextsNoSmallerThan(smallestTexts, "1280x800 opened there");
        Steps::ExpectEveryTextNoSmallerThan(everyText, "1280x800 opened there");
    }

    Steps::SmallestTexts smallestTexts;
    Steps::MeasuredTexts everyText;

    // The screen opened at the first shape, then the window sized to each
    // shape after it.
    void LaysOutAsOpenedAtEachShape(const Screen& screen) {
        const std::vector<Steps::WindowShape>& shapes = Steps::ResizedShapes();
        std::map<std::string, Layout> fresh;
        for (size_t i = 1; i < shapes.size() && !HasFatalFailure(); ++i)
            if (!fresh.count(Steps::ShapeName(shapes[i])))
                fresh[Steps::ShapeName(shapes[i])] = FreshLayout(screen, shapes[i]);
        if (HasFatalFailure())
            return;
        const bool ran = RunAt(Run(screen.name + "-resized"), shapes.front(), [&](TableDriver& table) {
            ASSERT_TRUE(screen.open(table)) << table.Describe();
            screen.act(table, 0);
            for (size_t i = 1; i < shapes.size() && !HasFatalFailure(); ++i) {
                const std::string shape = Steps::ShapeName(shapes[i]);
                SCOPED_TRACE("window " + shape);
                ASSERT_TRUE(table.ResizeWindow(shapes[i].width, shapes[i].height));
                table.Frames(30);
                table.Screenshot(Run(screen.name + "-" + shape));
                const Parts parts = screen.parts(table);
                for (const auto& [part, name] : parts)
                    Steps::ExpectInsideWindow(table, part, name);
                const Layout now = Measure(table, parts);
                for (const auto& [name, was] : fresh[shape]) {
                    auto at = now.find(name);
                    if (at == now.end())
                        continue; // shown in one state of the screen only
                    const SDL_Rect& is = at->second;
                    EXPECT_TRUE(std::abs(is.x - was.x) <= kSlackPixels && std::abs(is.y - was.y) <= kSlackPixels &&
                                std::abs(is.w - was.w) <= kSlackPixels && std::abs(is.h - was.h) <= kSlackPixels)
                        << name << " lies at " << Steps::Text(is) << ", opened at this shape it lies at "
                        << Steps::Text(was);
                }
                if (screen.readable)
                    screen.readable(table);
                MeasureTexts(table, screen, shape + " resized to");
                screen.act(table, i);
            }
            ASSERT_TRUE(screen.close(table)) << table.Describe();
        });
        EXPECT_TRUE(ran);
        ExpectTextsNoSmallerThanAt1280x800(screen);
    }
};

// ---- settings ----

// A tap on the language list's row of `code`; true once it is the
// language chosen (not applied before an OK).
bool ChooseLanguage(TableDriver& table, VURN::SettingsScene& settings, const Brask::String& code) {
    const int position = settings.GetLanguageAdapter()->GetLangPosition(code);
    auto view = settings.GetLanguageList()->GetViews().find(position);
    if (view == settings.GetLanguageList()->GetViews().end() || !table.Click(view->second.get()))
        return false;
    return table.WaitFor([&] { return settings.GetPendingLanguage() == code; }, kScreenFrames);
}

int OpenTab(const VURN::SettingsScene& settings) {
    for (size_t i = 0; i < settings.GetTabs().size(); ++i)
        if (settings.GetTabs()[i]->IsActive())
            return int(i);
    return -1;
}

Parts SettingsParts(const TableDriver& table) {
    VURN::SettingsScene* settings = Steps::SceneOf<VURN::SettingsScene>(table);
    if (!settings)
        return {};
    Parts parts{{settings->GetWindow(), "the settings window"}};
    for (size_t i = 0; i < settings->GetTabs().size(); ++i)
        parts.emplace_back(settings->GetTabs()[i].get(), "tab " + std::to_string(i));
    const int tab = OpenTab(*settings);
    if (tab < 0)
        return parts;
    parts.emplace_back(settings->GetOkButton(tab), "the open tab's OK");
    parts.emplace_back(settings->GetPanel(tab), "the open tab's panel");
    const Parts controls{{settings->GetMusicSlider(), "the music slider"},
                         {settings->GetSoundSlider(), "the sound slider"},
                         {settings->GetNotifDropdown(), "the notification choice"},
                         {settings->GetLanguageList(), "the language list"},
                         {settings->GetSpeedDropdown(0), "the replay speed against the computer"},
                         {settings->GetSpeedDropdown(1), "the turn-based online replay speed"},
                         {settings->GetSpeedDropdown(2), "the live online replay speed"},
                         {settings->GetSpeedDropdown(3), "the pass-and-play replay speed"},
                         {settings->GetFpsSlider(), "the frame rate slider"},
                         {settings->GetFpsLabel(), "the frame rate"},
                         {settings->GetLowResBox(), "the low-resolution box"},
                         {settings->GetLowResLabel(), "the low-resolution label"}};
    for (const auto& [part, name] : controls)
        if (part && TableDriver::Shown(part))
            parts.emplace_back(part, name);
    return parts;
}

Screen SettingsScreen() {
    Screen screen;
    screen.name = "settings";
    screen.open = [](TableDriver& table) {
        VURN::MenuScene1* menu = Menu(table);
        if (!menu || !table.Click(menu->GetSettingsButton()))
            return false;
        return table.WaitFor(
            [&] {
                VURN::SettingsScene* settings = Steps::SceneOf<VURN::SettingsScene>(table);
                return settings && settings->IsOpen() && TableDriver::Shown(settings->GetOkButton(0)) &&
                       !settings->GetWindow()->IsAnimating();
            },
            kScreenFrames);
    };
    screen.parts = SettingsParts;
    // Each shape opens the next tab; the tab opened before the resize is
    // still the open one, and the low-resolution box ticked on the
    // graphics tab is still ticked after the next resize.
    screen.act = [openTab = -1, ticked = false, chosen = Brask::String()](TableDriver& table, size_t shape) mutable {
        VURN::SettingsScene* settings = Steps::SceneOf<VURN::SettingsScene>(table);
        ASSERT_NE(nullptr, settings);
        // The main menu under the dimming is drawn at the new shape too.
        if (shape > 0) {
            EXPECT_LT(BlackShare(table), 0.02) << "black, undrawn, around the settings";
        }
        if (openTab >= 0) {
            EXPECT_EQ(openTab, OpenTab(*settings)) << "the tab open before the resize";
            EXPECT_TRUE(TableDriver::Shown(settings->GetPanel(openTab)));
        }
        if (!chosen.isEmpty()) {
            EXPECT_EQ(std::string(chosen.c_str()), settings->GetPendingLanguage().c_str())
                << "the language chosen before the resize";
            EXPECT_EQ(settings->GetLanguageAdapter()->GetLangPosition(chosen),
                      settings->GetLanguageList()->GetSelectedIndex());
            // The language in use chosen again: the OK at the end keeps it.
            EXPECT_TRUE(ChooseLanguage(table, *settings, table.Game().GetCurrentLanguage()));
            chosen = Brask::String();
        }
        if (ticked) {
            ASSERT_NE(nullptr, settings->GetLowResBox());
            EXPECT_TRUE(settings->GetLowResBox()->IsChecked()) << "the box ticked before the resize";
            // Unticked again: with the box ticked the graphics OK would change the resolution.
            ASSERT_TRUE(table.Click(settings->GetLowResBox()));
            EXPECT_TRUE(table.WaitFor([&] { return !settings->GetLowResBox()->IsChecked(); }, kSettleFrames));
            ticked = false;
        }
        const int count = int(settings->GetTabs().size());
        const int next = (OpenTab(*settings) + 1) % count;
        ASSERT_TRUE(table.Click(settings->GetTabs()[size_t(next)].get()));
        ASSERT_TRUE(table.WaitFor([&] { return OpenTab(*settings) == next; }, kScreenFrames))
            << "a tap on tab " << next << " opens it";
        table.Frames(kSettleFrames);
        const std::string shapeName = Steps::ShapeName(Steps::ResizedShapes()[shape]);
        table.Screenshot("settings-tab" + std::to_string(next) + "-" + shapeName);
        for (const auto& [part, name] : SettingsParts(table))
            Steps::ExpectInsideWindow(table, part, name);
        if (settings->GetLowResBox() && TableDriver::Shown(settings->GetLowResBox())) {
            ASSERT_FALSE(settings->GetLowResBox()->IsChecked());
            ASSERT_TRUE(table.Click(settings->GetLowResBox()));
            EXPECT_TRUE(table.WaitFor([&] { return settings->GetLowResBox()->IsChecked(); }, kSettleFrames))
                << "a tap ticks the low-resolution box";
            ticked = true;
        }
        if (shape == 0 && settings->GetLanguageList() && TableDriver::Shown(settings->GetLanguageList())) {
            // The list opens scrolled to the language in use: the row below it is in view.
            const Brask::String other = table.Game().GetCurrentLanguage() == "EN" ? "CS" : "ZH";
            ASSERT_TRUE(ChooseLanguage(table, *settings, other)) << "a tap on a language's row chooses it";
            chosen = other;
        }
        openTab = next;
    };
    screen.close = [](TableDriver& table) {
        VURN::SettingsScene* settings = Steps::SceneOf<VURN::SettingsScene>(table);
        if (!settings)
            return false;
        const int tab = OpenTab(*settings);
        if (tab < 0 || (settings->GetLowResBox() && settings->GetLowResBox()->IsChecked()))
            return false;
        if (!table.Click(settings->GetOkButton(tab)))
            return false;
        return table.WaitFor([&] { return !settings->IsOpen() && !TableDriver::Shown(settings->GetWindow()); },
                             kScreenFrames) &&
               Steps::MainMenuShown(table);
    };
    return screen;
}

// ---- challenges ----

Screen ChallengesScreen() {
    Screen screen;
    screen.name = "challenges";
    screen.open = [](TableDriver& table) {
        VURN::MenuScene1* menu = Menu(table);
        if (!menu || !table.Click(menu->GetLocalGameButton()))
            return false;
        if (!table.WaitFor([&] { return TableDriver::Shown(menu->GetChallengesButton()); }, kScreenFrames))
            return false;
        table.Frames(kSettleFrames);
        if (!table.Click(menu->GetChallengesButton()))
            return false;
        return table.WaitFor(
            [&] {
                VURN::ChallengesScene* challenges = Steps::SceneOf<VURN::ChallengesScene>(table);
                return Steps::Current(table, VURN::ChallengesScene::CLASS_NAME) && challenges &&
                       TableDriver::Shown(challenges->GetPlayButton());
            },
            kScreenFrames) &&
               table.Frames(kSettleFrames);
    };
    screen.parts = [](TableDriver& table) {
        VURN::ChallengesScene* challenges = Steps::SceneOf<VURN::ChallengesScene>(table);
        if (!challenges)
            return Parts{};
        return Parts{{challenges->GetWindow()->GetCloseBtn().get(), "the close button"},
                     {challenges->GetPlayButton(), "the play button"},
                     {challenges->GetTitleLabel(), "the challenge's title"},
                     {challenges->GetLargePicture(), "the challenge's picture"},
                     {challenges->GetListArea(), "the list of challenges"},
                     {challenges->GetDescriptionArea(), "the description"},
                     {challenges->GetTab(challenges->GetCardSet()), "the front bookmark"}};
    };
    // The front bookmark pages to the next card set's challenges.
    screen.act = [](TableDriver& table, size_t shape) {
        VURN::ChallengesScene* challenges = Steps::SceneOf<VURN::ChallengesScene>(table);
        ASSERT_NE(nullptr, challenges);
        const int before = challenges->GetCardSet();
        ASSERT_TRUE(table.Click(challenges->GetTab(before)));
        ASSERT_TRUE(table.WaitFor([&] { return challenges->GetCardSet() != before; }, kScreenFrames))
            << "a tap on the front bookmark pages to another card set";
        table.Frames(kSettleFrames);
        table.Screenshot("challenges-paged-" + Steps::ShapeName(Steps::ResizedShapes()[shape]));
        Steps::ExpectInsideWindow(table, challenges->GetTab(challenges->GetCardSet()), "the new front bookmark");
    };
    screen.close = [](TableDriver& table) {
        VURN::ChallengesScene* challenges = Steps::SceneOf<VURN::ChallengesScene>(table);
        return challenges && table.Click(challenges->GetWindow()->GetCloseBtn().get()) && Steps::MainMenuShown(table);
    };
    screen.texts = [](TableDriver& table) -> QOR::Component* {
        VURN::ChallengesScene* challenges = Steps::SceneOf<VURN::ChallengesScene>(table);
        return challenges ? challenges->GetRootArea() : nullptr;
    };
    // At least three lines of the description's text lie wholly in its
    // place in the window; its first line is the break that opens it.
    screen.readable = [](TableDriver& table) {
        VURN::ChallengesScene* challenges = Steps::SceneOf<VURN::ChallengesScene>(table);
        ASSERT_NE(nullptr, challenges);
        QOR::UIScrollArea* area = challenges->GetDescriptionArea();
        QOR::BMLabel* text = challenges->GetDescriptionLabel();
        ASSERT_TRUE(TableDriver::Shown(area) && text);
        const int lines = text->GetLinesCount();
        ASSERT_GT(lines, 1) << "the description has no text";
        const float line = text->GetTextHeight() / float(lines);
        const SDL_Rect place = Steps::OnWindow(table, *area);
        const int top = std::max(place.y, 0);
        const int bottom = std::min(place.y + place.h, table.Height());
        int shown = 0;
        for (int i = 1; i < lines; ++i) {
            const SDL_Rect at = Steps::OnWindow(table, *text, 0, line * float(i), text->GetWidth(), line * float(i + 1));
            shown += at.y >= top && at.y + at.h <= bottom;
        }
        EXPECT_GE(shown, std::min(3, lines - 1))
            << "lines of the description shown; its place in the window is " << Steps::Text(place);
        // Its first line of words starts below the fade over the place's
        // top edge, which would cut the letters' tops.
        QOR::Area* fade = challenges->GetTopFade();
        ASSERT_TRUE(fade);
        const SDL_Rect faded = Steps::OnWindow(table, *fade);
        const SDL_Rect first = Steps::OnWindow(table, *text, 0, line, text->GetWidth(), 2 * line);
        EXPECT_GE(first.y, faded.y + faded.h) << "the description's first line lies at " << Steps::Text(first)
                                              << ", the fade over its top at " << Steps::Text(faded);
        // No line shown whole lies under a fade: the one at the foot lies
        // only on what the place cuts off of the line that crosses it.
        QOR::Area* foot = challenges->GetBottomFade();
        ASSERT_TRUE(foot);
        const SDL_Rect footFaded = Steps::OnWindow(table, *foot);
        for (int i = 1; i < lines; ++i) {
            const SDL_Rect at = Steps::OnWindow(table, *text, 0, line * float(i), text->GetWidth(), line * float(i + 1));
            if (at.y < top || at.y + at.h > bottom)
                continue;
            const bool underFoot = TableDriver::Shown(foot) && footFaded.h > 0 && at.y + at.h > footFaded.y + 1 &&
                                   at.y < footFaded.y + footFaded.h;
            const bool underTop = at.y < faded.y + faded.h - 1 && at.y + at.h > faded.y;
            EXPECT_FALSE(underFoot || underTop)
                << "line " << i << " of the description is shown whole at " << Steps::Text(at) << " under a fade at "
                << Steps::Text(underFoot ? footFaded : faded);
        }
    };
    return screen;
}

// ---- statistics ----

Screen StatisticsScreen() {
    Screen screen;
    screen.name = "statistics";
    screen.open = [](TableDriver& table) {
        if (!MenuToPage(table, ToProfile, 0))
            return false;
        VURN::MenuScene1* menu = Menu(table);
        if (!table.Click(menu->GetStatisticsButton()))
            return false;
        return table.WaitFor(
            [&] {
                VURN::StatisticsScene* statistics = Steps::SceneOf<VURN::StatisticsScene>(table);
                return statistics && TableDriver::Shown(statistics->GetBackButton());
            },
            kScreenFrames) &&
               table.Frames(kSettleFrames);
    };
    screen.parts = [](TableDriver& table) {
        VURN::StatisticsScene* statistics = Steps::SceneOf<VURN::StatisticsScene>(table);
        if (!statistics)
            return Parts{};
        return Parts{{statistics->GetBackButton(), "the back button"},
                     {statistics->GetDropdown(0), "the players filter"},
                     {statistics->GetDropdown(1), "the rules filter"},
                     {statistics->GetDropdown(2), "the computer levels filter"},
                     {statistics->GetPageView(), "the figures"}};
    };
    // One filter a shape: opened, its list lies in the window, and a row
    // chosen becomes the filter: the second row, or the first when the
    // second is the filter already (a tap on the chosen row just after the
    // list opened only confirms it there and leaves the list open).
    screen.act = [](TableDriver& table, size_t shape) {
        VURN::StatisticsScene* statistics = Steps::SceneOf<VURN::StatisticsScene>(table);
        ASSERT_NE(nullptr, statistics);
        QOR::UIDropdown* filter = statistics->GetDropdown(int(shape % 3));
        ASSERT_TRUE(table.Click(filter));
        ASSERT_TRUE(table.WaitFor([&] { return filter->IsOpened(); }, kScreenFrames)) << "a tap opens the filter";
        table.Frames(kSettleFrames);
        table.Screenshot("statistics-filter-" + Steps::ShapeName(Steps::ResizedShapes()[shape]));
        QOR::UIScrollList* list = filter->GetList();
        ASSERT_NE(nullptr, list);
        Steps::ExpectInsideWindow(table, list, "the open filter's list");
        auto second = list->GetViews().find(1);
        ASSERT_NE(list->GetViews().end(), second);
        Steps::ExpectInsideWindow(table, second->second.get(), "the filter's second row");
        const int choice = list->GetSelectedIndex() == 1 ? 0 : 1;
        auto row = list->GetViews().find(choice);
        ASSERT_NE(list->GetViews().end(), row);
        ASSERT_TRUE(table.Click(row->second.get()));
        EXPECT_TRUE(
            table.WaitFor([&] { return !filter->IsOpened() && list->GetSelectedIndex() == choice; }, kScreenFrames))
            << "a tap on row " << choice << " chooses it";
        table.Frames(kSettleFrames);
    };
    screen.close = [](TableDriver& table) {
        VURN::StatisticsScene* statistics = Steps::SceneOf<VURN::StatisticsScene>(table);
        if (!statistics || !table.Click(statistics->GetBackButton()))
            return false;
        return table.WaitFor([&] { return !Steps::SceneOf<VURN::StatisticsScene>(table) || !TableDriver::Shown(statistics->GetRootArea()); },
                             kScreenFrames) &&
               MenuToPage(table, BackFromProfile, 1) && Steps::MainMenuShown(table);
    };
    screen.texts = [](TableDriver& table) -> QOR::Component* {
        VURN::StatisticsScene* statistics = Steps::SceneOf<VURN::StatisticsScene>(table);
        return statistics ? statistics->GetRootArea() : nullptr;
    };
    // The figures take at least a third of the window's height: their ten
    // lines at a size that reads.
    screen.readable = [](TableDriver& table) {
        VURN::StatisticsScene* statistics = Steps::SceneOf<VURN::StatisticsScene>(table);
        ASSERT_NE(nullptr, statistics);
        QOR::Component* figures = statistics->GetPageView();
        ASSERT_TRUE(TableDriver::Shown(figures)) << "the figures are not shown";
        const SDL_Rect at = Steps::OnWindow(table, *figures);
        EXPECT_GE(at.h * 3, table.Height()) << "the figures lie at " << Steps::Text(at) << " in a window "
                                            << table.Height() << " pixels high";
    };
    return screen;
}

// ---- achievements ----

VURN::AchievementsScene* Achievements() { return VURN::AchievementsScene::Find(); }

Screen AchievementsScreen() {
    Screen screen;
    screen.name = "achievements";
    screen.open = [](TableDriver& table) {
        if (!MenuToPage(table, ToProfile, 0))
            return false;
        if (!table.Click(Menu(table)->GetAchievementsButton()))
            return false;
        return table.WaitFor(
            [&] {
                VURN::AchievementsScene* achievements = Achievements();
                return achievements && achievements->IsShown() && TableDriver::Shown(achievements->GetCloseButton()) &&
                       !achievements->GetRootArea()->IsAnimating();
            },
            kScreenFrames) &&
               table.Frames(kSettleFrames);
    };
    screen.parts = [](TableDriver&) {
        VURN::AchievementsScene* achievements = Achievements();
        if (!achievements)
            return Parts{};
        Parts parts{{achievements->GetHeader(), "the header"},
                    {achievements->GetBody(), "the list's page"},
                    {achievements->GetList(), "the list"},
                    {achievements->GetCloseButton(), "the close button"},
                    {achievements->GetTotalProgressBar(), "the total progress"}};
        for (size_t i = 0; i < achievements->GetTabLabels().size(); ++i)
            parts.emplace_back(achievements->GetTabLabels()[i].get(), "tab " + std::to_string(i));
        return parts;
    };
    // Each shape opens another category; the one open before the resize
    // is still open.
    screen.act = [openTab = 0](TableDriver& table, size_t shape) mutable {
        VURN::AchievementsScene* achievements = Achievements();
        ASSERT_NE(nullptr, achievements);
        EXPECT_EQ(openTab, achievements->GetCurrentTab()) << "the category open before the resize";
        const int count = int(achievements->GetTabLabels().size());
        ASSERT_GT(count, 1);
        const int next = (achievements->GetCurrentTab() + 1) % count;
        ASSERT_TRUE(table.Click(achievements->GetTabLabels()[size_t(next)].get()));
        ASSERT_TRUE(table.WaitFor([&] { return achievements->GetCurrentTab() == next; }, kScreenFrames))
            << "a tap on tab " << next << " opens its category";
        table.Frames(kSettleFrames);
        table.Screenshot("achievements-tab" + std::to_string(next) + "-" +
                         Steps::ShapeName(Steps::ResizedShapes()[shape]));
        openTab = next;
    };
    screen.close = [](TableDriver& table) {
        VURN::AchievementsScene* achievements = Achievements();
        if (!achievements || !table.Click(achievements->GetCloseButton()))
            return false;
        return table.WaitFor([&] { return !achievements->IsShown(); }, kScreenFrames) &&
               table.Frames(kSettleFrames) && MenuToPage(table, BackFromProfile, 1) && Steps::MainMenuShown(table);
    };
    return screen;
}

} // namespace

TEST_P(ResizedMenus, SettingsLayThemselvesOutAsOpenedAtEachWindowShape) {
    LaysOutAsOpenedAtEachShape(SettingsScreen());
}

TEST_P(ResizedMenus, ChallengesLayThemselvesOutAsOpenedAtEachWindowShape) {
    LaysOutAsOpenedAtEachShape(ChallengesScreen());
}

TEST_P(ResizedMenus, StatisticsLayThemselvesOutAsOpenedAtEachWindowShape) {
    LaysOutAsOpenedAtEachShape(StatisticsScreen());
}

TEST_P(ResizedMenus, AchievementsLayThemselvesOutAsOpenedAtEachWindowShape) {
    LaysOutAsOpenedAtEachShape(AchievementsScreen());
}

INSTANTIATE_TEST_SUITE_P(Languages, ResizedMenus, ::testing::Values("EN", "DE"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace TableTest::ResizedMenus
