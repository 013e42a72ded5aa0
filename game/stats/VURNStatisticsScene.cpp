/*
 * Sums stored game records into ten figures and shows them as a filled HTML page in a web view, or
 * as text where there is none. loadResources builds the layout once and then calls ShowStatistics,
 * which a select event from a filter dropdown calls again after changing that filter's index.
 * ShowStatistics clears the shared data object, adds up the records that pass all three filters,
 * derives rates and averages, and only then writes the page. The filter indices are row numbers of
 * the item tables, so tables, switches and level sets must keep the same order. After any layout
 * pass the page view and list layer need fitting again, because their sizes are copied from other
 * areas.
 */
#include "VURNStatisticsScene.h"

#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "BraskGestureEvent.h"
#include "BraskUtils.h"
#include "QORLayoutBox.h"
#include "QORStringManager.h"
#include "QORUIDropdown.h"
#include "QORUIEvents.h"
#include "QORUIManager.h"
#include "QORUIScrollList.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "QORWebView.h"
#include "VURNBaseScene.h"
#include "VURNComponentsLoader.h"
#include "VURNCustomGameStat.h"
#include "VURNFontKeys.h"
#include "VURNGame.h"
#include "VURNSettingsArea.h"
#include "VURNSettingsDetailArea.h"
#include "VURNStatsUploader.h"
#include "s3eFile.h"
#include "s3eWebView.h"

#include <algorithm>
#include <cstdlib>

namespace VURN {

const char* const StatisticsScene::CLASS_NAME = "StatisticsScene";
const char* const StatisticsScene::LAYOUT = "ComponentsConf/statisticsScene.yaml";
const char* const StatisticsScene::TEMPLATE = "statistics/index.html";
// ShowStatistics appends the file name directly to this, so the trailing slash has to stay.
const char* const StatisticsScene::PAGE_FOLDER = "statisticsram/";

namespace {

// The least share of the screen's height the figures take: ten lines of
// them at a size that reads.
constexpr float kLeastPageShare = 1.0f / 3.0f;

// The row number is what counts: the dropdown's position goes into playersFilter and
// MeetsNumOfPlayers switches on it. Row 4, for example, must stay the one that accepts 2 or 3
// players, so a row inserted or moved here needs the same change there.
const StatisticsFilterItem kPlayerItems[] = {
    {"stats_24players", "stats_24players", "statistics/images/vurn_statistics_icon_players_2-4.png"},
    {"stats_2players", "stats_2players", "statistics/images/vurn_statistics_icon_players_2.png"},
    {"stats_3players", "stats_3players", "statistics/images/vurn_statistics_icon_players_3.png"},
    {"stats_4players", "stats_4players", "statistics/images/vurn_statistics_icon_players_4.png"},
    {"stats_23players", "stats_23players", "statistics/images/vurn_statistics_icon_players_2-3.png"},
    {"stats_34players", "stats_34players", "statistics/images/vurn_statistics_icon_players_3-4.png"},
};

// Rows match the cases of MeetsRules: 0 takes both kinds of rules, 1 digital only, 2 tabletop
// only.
const StatisticsFilterItem kRulesItems[] = {
    {"digital_board", "stats_rules_digital_tabletop", "achievements/images/win_game_modes.png"},
    {"digital", "stats_rules_digital", "settings/rules_digital.png"},
    {"boardgame", "stats_rules_tabletop", "settings/rules_boardgame.png"},
};

// Each row shares its index with a row of kAILevels, which holds the levels it lets through.
const StatisticsFilterItem kAIItems[] = {
    {"stats_any_ai", "stats_any_ai", "statistics/images/vurn_statistics_icon_ai_training-hard.png"},
    {"stats_ai_a", "stats_ai_a", "statistics/images/vurn_statistics_icon_ai_training.png"},
    {"stats_ai_i", "stats_ai_i", "statistics/images/vurn_statistics_icon_ai_easy.png"},
    {"stats_ai_ii", "stats_ai_ii", "statistics/images/vurn_statistics_icon_ai_medium.png"},
    {"stats_ai_iii", "stats_ai_iii", "statistics/images/vurn_statistics_icon_ai_hard.png"},
    {"stats_ai_a_i", "stats_ai_a_i", "statistics/images/vurn_statistics_icon_ai_training-easy.png"},
    {"stats_ai_a_ii", "stats_ai_a_ii", "statistics/images/vurn_statistics_icon_ai_training-medium.png"},
    {"stats_ai_i_ii", "stats_ai_i_ii", "statistics/images/vurn_statistics_icon_ai_easy-medium.png"},
    {"stats_ai_i_iii", "stats_ai_i_iii", "statistics/images/vurn_statistics_icon_ai_easy-hard.png"},
    {"stats_ai_ii_iii", "stats_ai_ii_iii", "statistics/images/vurn_statistics_icon_ai_medium-hard.png"},
};

// The computer levels each AI filter keeps, as flags: training (3), easy
// (0), medium (1), hard (2).
struct LevelSet {
    bool training, easy, medium, hard;
};
// A filter naming two levels is a range, not a pair: row 8, "stats_ai_i_iii", keeps easy, medium
// and hard, and row 6 keeps training, easy and medium.
const LevelSet kAILevels[] = {
    {true, true, true, true},   {true, false, false, false}, {false, true, false, false},
    {false, false, true, false}, {false, false, false, true}, {true, true, false, false},
    {true, true, true, false},  {false, true, true, false},  {false, true, true, true},
    {false, false, true, true},
};

// Without a game or a string table the key itself is returned, so callers always have something to
// show.
Brask::String Text(const char* key) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr;
    return common ? common->GetText(key) : Brask::String(key);
}

// A text of the string table as page text: nothing in it opens markup.
Brask::String PageText(const char* key) {
    Brask::String text = Text(key);
    text.escapeHTML();
    return text;
}

// Titles are looked up here once, when an adapter is built. The keys matter later: the adapter
// finds an entry's table row again by comparing its shortName with them.
std::vector<QOR::UIBIgPreviewData> Entries(const StatisticsFilterItem* items, int count) {
    std::vector<QOR::UIBIgPreviewData> entries;
    for (int i = 0; i < count; ++i)
        entries.emplace_back(items[i].key, Text(items[i].titleKey).c_str(), "", "", "");
    return entries;
}

// The cast is made only after Is confirms the class. A name that is absent from the layout, or
// that belongs to another class, gives a null pointer, which is why the members filled from here
// are checked before use.
template <typename T> Brask::Ptr<T> Named(const QOR::ComponentsLoader& loader, const char* name) {
    QOR::Component* component = loader.GetComponent(name);
    return Brask::Ptr<T>(component && component->Is(T::CLASS_NAME) ? static_cast<T*>(component) : nullptr);
}

// Converts the component to its GestureAccepter base before comparing, since the base part of an
// object may lie at a different address than the object. A null component matches nothing, not
// even a null accepter.
template <typename T> bool From(Brask::GestureAccepter* accepter, const Brask::Ptr<T>& component) {
    return component && accepter == static_cast<Brask::GestureAccepter*>(component.get());
}

using Fills = std::vector<std::pair<std::string, Brask::String>>;

// Replaces the first occurrence of each placeholder, all found in the
// template itself, in one pass: a substituted text is never searched again.
Brask::String FillOnce(const Brask::String& page, const Fills& fills) {
    const std::string text(page.c_str(), size_t(page.getLength()));
    std::vector<std::pair<size_t, size_t>> spots; // position, fill index
    for (size_t i = 0; i < fills.size(); ++i) {
        const size_t at = text.find(fills[i].first);
        // A placeholder the template doesn't contain is passed over and its text is not used.
        if (at != std::string::npos)
            spots.emplace_back(at, i);
    }
    // Ordering by position lets the loop below walk the template once from left to right. If two
    // placeholders start at the same position, the one with the lower fill index comes first and
    // the other is dropped.
    std::sort(spots.begin(), spots.end());
    std::string out;
    // Marks the first template byte not yet dealt with. For "A#xB" with "#x" filled by "7", the
    // loop appends "A", then "7", and sets this to 3; the final append adds "B".
    size_t copied = 0;
    for (const auto& [at, i] : spots) {
        if (at < copied)
            continue; // inside a placeholder already replaced
        out.append(text, copied, at - copied);
        out.append(fills[i].second.c_str(), size_t(fills[i].second.getLength()));
        copied = at + fills[i].first.size();
    }
    // Adds what follows the last placeholder, or the whole template if none was found.
    out.append(text, copied, std::string::npos);
    return Brask::String(out.c_str(), int(out.size()));
}

} // namespace

// ---- adapters ----------------------------------------------------------------

StatisticsSettingsAdapter::StatisticsSettingsAdapter(const StatisticsFilterItem* table, int size)
    : SettingsAdapter(Entries(table, size)), items(table), count(size) {}

// The result points into the static table, so it stays valid. Null for an unknown key makes both
// setters below leave their widget as it was.
const StatisticsFilterItem* StatisticsSettingsAdapter::Find(const Brask::String& key) const {
    for (int i = 0; i < count; ++i)
        if (key == items[i].key)
            return &items[i];
    return nullptr;
}

// The row is found by the entry's key; the index argument is not used.
void StatisticsSettingsAdapter::SetSetting(SettingsArea& face, const QOR::UIBIgPreviewData& entry, int) {
    const StatisticsFilterItem* item = Find(entry.shortName);
    if (!item)
        return;
    face.GetIcon()->SetVisible(true);
    face.GetIcon()->SetTexture(item->picture);
    QOR::UITextArea* label = face.GetLabel();
    label->SetText(entry.title.c_str());
    label->SetPadding(16, 40, 25, 80);
    if (QOR::BMLabel* text = label->GetTextLabel())
        text->SetFontSize2Scale(20);
    label->SetTextfitType(QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW);
    label->SetText(entry.title.c_str());
}

void StatisticsSettingsAdapter::SetDetailSetting(SettingsDetailArea& card, const QOR::UIBIgPreviewData& entry, int) {
    const StatisticsFilterItem* item = Find(entry.shortName);
    if (!item)
        return;
    card.GetIcon()->SetVisible(true);
    card.GetIcon()->SetTexture(item->picture);
    QOR::UITextArea* title = card.GetTitle();
    title->SetPadding(0, 0, 0, 0);
    if (QOR::BMLabel* text = title->GetTextLabel())
        text->SetVAlign(Brask::TextStyle::VerticalAlign(3));
    // With the pivot in the title's middle, this position puts the title's centre on the card's
    // centre: on a card of 300 by 100 it is placed at (150, 50).
    title->SetPivot(0.5f, 0.5f);
    title->SetPosition(card.GetWidth() * 0.5f, card.GetHeight() * 0.5f);
    title->SetText(entry.title.c_str());
    card.GetDescription()->SetText(entry.description.c_str());
    // The line parts a title from its description: alone it was an empty bar.
    if (card.GetSeparator())
        card.GetSeparator()->SetVisible(!entry.description.isEmpty());
    if (card.GetWarning())
        card.GetWarning()->SetVisible(false);
}

// The three subclasses differ only in their table. The adapter keeps a pointer to it, which is
// sound because the tables are static, and std::size keeps the count in step when rows are added.
StatisticsPlayerSettingsAdapter::StatisticsPlayerSettingsAdapter()
    : StatisticsSettingsAdapter(kPlayerItems, int(std::size(kPlayerItems))) {}
StatisticsRulesSettingsAdapter::StatisticsRulesSettingsAdapter()
    : StatisticsSettingsAdapter(kRulesItems, int(std::size(kRulesItems))) {}
StatisticsAISettingsAdapter::StatisticsAISettingsAdapter()
    : StatisticsSettingsAdapter(kAIItems, int(std::size(kAIItems))) {}

// ---- scene ------------------------------------------------------------------

StatisticsScene::StatisticsScene() = default;
// Defined here rather than in the header, because destroying the unique_ptr to ComponentsLoader
// needs the complete class and the header only declares it.
StatisticsScene::~StatisticsScene() = default;

// Compares pointers, not characters: for the first two tests a caller must pass the CLASS_NAME
// constant itself, as an equal string from elsewhere need not match.
bool StatisticsScene::Is(const char* className) const {
    return className == CLASS_NAME || className == VURN::BaseScene::CLASS_NAME || QOR::Scene::Is(className);
}

// The menu is handed to SetActive as the previous scene, so that closing can start it again, and
// it is stopped last. If the scene or the game is missing, nothing happens and the menu keeps
// running.
void StatisticsScene::Open(const Brask::Ptr<StatisticsScene>& scene, QOR::Scene* menu) {
    Game* game = GetVURNGame();
    if (!scene || !game)
        return;
    game->AddScene(scene.get());
    scene->SetActive(true, menu);
    if (menu)
        menu->Stop();
}

// The filters go back to row 0 only on the first load, together with the dropdowns being built.
// Later calls keep the player's choices and just sum the records up again.
void StatisticsScene::loadResources() {
    if (needsLoading) {
        QOR::Scene::loadResources();
        LoadComponents(LAYOUT);
        playersFilter = rulesFilter = aiFilter = 0;
        needsLoading = false;
        // The address stays the same for the scene's life; ShowStatistics rewrites the file behind
        // it and sets the address again.
        if (webView)
            webView->SetURL(Brask::String::Format("ram://%s/data.html", PAGE_FOLDER));
        if (rootArea)
            rootArea->AcceptTap(false);
        if (background)
            background->AcceptTap(false);
    }
    ShowStatistics();
}

void StatisticsScene::LoadComponents(std::string file) {
    layoutFile = file;
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr;
    layoutLoader = std::make_unique<ComponentsLoader>();
    ComponentsLoader& loader = *layoutLoader;
    loader.SetStringManager(common.get());
    loader.SetRootComponent(rootArea.get());
    loader.SetUIScale(game ? game->GetUIScaling() : 1.0f);
    // A failed load is logged and the method carries on, so the lookups below may give null.
    if (!loader.Load(file.c_str()))
        Brask::ConsoleLog::Error("StatisticsScene", Brask::String::Format("layout %s not loaded", file.c_str()));
    // FitLowCanvas compares the heights of components, so a layout pass has to come before it.
    loader.Resize(true);

    background = Named<QOR::Area>(loader, "background");
    buttonsArea = Named<QOR::LayoutBox>(loader, "buttonsArea");
    pageArea = Named<QOR::Area>(loader, "statisticsWebViewArea");
    numberOfPlayersButton = Named<QOR::UIDropdown>(loader, "numberOfPlayersButton");
    rulesSelectionButton = Named<QOR::UIDropdown>(loader, "rulesSelectionButton");
    AISelectionButton = Named<QOR::UIDropdown>(loader, "AISelectionButton");
    mainLabel = Named<QOR::Component>(loader, "mainLabel");
    backButton = Named<QOR::UITextButton>(loader, "backButton");
    column = Named<QOR::LayoutBox>(loader, "column");
    backRow = Named<QOR::Component>(loader, "backRow");
    FitLowCanvas();
    listContainerArea = Named<QOR::Component>(loader, "listContainerArea");
    // A layout without a list container gets a plain area on the root instead, so the dropdowns
    // still have a layer for their lists.
    if (!listContainerArea && rootArea) {
        listContainerArea = new QOR::Area(QOR::Area::BgNone);
        rootArea->Add(listContainerArea, 0, 0);
    }
    if (listContainerArea && rootArea) {
        // Pivot at the top-left corner: an open list starts at the
        // container's origin, which with a centred pivot was the middle of
        // the screen and ran the list off its lower right.
        listContainerArea->SetPivot(0, 0);
        listContainerArea->SetVisible(false);
        listContainerArea->SetDrawLayer(8);
        listContainerArea->SetAnimLayer(8);
    }
    // The view must exist before FitLayers can give it the size of its place.
    BuildPageView();
    FitLayers();

    // Players, rules, AI: GetDropdown and the filter array in ProcessGesture use the same order,
    // and the adapters below must follow it.
    QOR::UIDropdown* dropdowns[] = {numberOfPlayersButton.get(), rulesSelectionButton.get(), AISelectionButton.get()};
    QOR::UIDropdownAdapter* adapters[] = {new StatisticsPlayerSettingsAdapter(), new StatisticsRulesSettingsAdapter(),
                                          new StatisticsAISettingsAdapter()};
    for (int i = 0; i < 3; ++i) {
        // The pointer takes hold of the adapter before the null check, so an adapter whose
        // dropdown is missing is released rather than left behind.
        Brask::Ptr<QOR::UIDropdownAdapter> adapter(adapters[i]);
        if (!dropdowns[i])
            continue;
        dropdowns[i]->RegisterListener(QOR::UIOpenEvent::CLASS_NAME, this);
        dropdowns[i]->SetListContainer(listContainerArea.get());
        dropdowns[i]->SetAdapter(adapter.get());
        // The face shows the first item, the filter every load starts with.
        if (QOR::UIScrollList* list = dropdowns[i]->GetList())
            list->SetSelected(0, true);
        dropdowns[i]->UpdateUIState();
        // Registered only after the first row has been selected, so a select event raised by that
        // selection would not reach this scene and rebuild the statistics during loading.
        dropdowns[i]->RegisterListener(QOR::UIOnSelectEvent::CLASS_NAME, this);
    }
    if (backButton)
        backButton->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
}

// The page's place shows the web view, or, on a platform without one, the
// figures as text.
void StatisticsScene::BuildPageView() {
    // Creates either webView or figuresText, never both; GetPageView and ShowStatistics tell the
    // two cases apart by which one is set. Without a page area neither exists.
    if (!pageArea)
        return;
    if (s3eWebViewAvailable()) {
        webView = new QOR::WebView();
        pageArea->Add(webView, 0, 0);
        return;
    }
    figuresText = new QOR::UITextArea("", QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW, FontKeys::kTitle);
    // ShowStatistics ends each figure with a line break, which gives one figure per line.
    figuresText->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    figuresText->SetPadding(20, 40, 20, 40);
    if (QOR::BMLabel* label = figuresText->GetTextLabel()) {
        label->SetFontSize2Scale(40);
        label->SetColor(66, 45, 27, 255);
    }
    pageArea->Add(figuresText, 0, 0);
}

// The sizes are copied, not bound to the root or the page area, so this has to run after every
// pass that may change them, including the extra one in FitLowCanvas.
void StatisticsScene::FitLayers() {
    if (listContainerArea && rootArea) {
        listContainerArea->SetSize(rootArea->GetWidth(), rootArea->GetHeight());
        listContainerArea->SetPosition(0, 0);
    }
    if (QOR::Component* view = GetPageView(); view && pageArea)
        view->SetSize(pageArea->GetWidth(), pageArea->GetHeight());
}

// Takes back the move made by FitLowCanvas. LayOut calls it before reloading, so that the page's
// height is judged with the back button in its own row. A button already there is left alone.
void StatisticsScene::PlaceBackInOwnRow() {
    if (backButton && backRow && backButton->GetParent() != backRow.get())
        backButton->ChangeParent(backRow, false);
    if (backRow)
        backRow->SetVisible(true);
}

// A low, wide canvas leaves the figures a strip under the fixed rows: the
// back button joins the filters' row, its own row goes out of the column
// and the column's top and bottom margins halve. Runs after a layout pass
// with the file's values.
void StatisticsScene::FitLowCanvas() {
    // On a root 600 high the limit is 200: a page area of 150 gets the compact arrangement, one of
    // exactly 200 keeps the file's.
    if (!layoutLoader || !column || !backRow || !backButton || !buttonsArea || !pageArea || !rootArea ||
        pageArea->GetHeight() >= rootArea->GetHeight() * kLeastPageShare)
        return;
    backButton->ChangeParent(buttonsArea, false);
    backRow->SetVisible(false);
    // Read once before either margin changes, so both are resolved against the same column height.
    const float height = column->GetHeight();
    // Halves the current value, not the file's: a top margin of 40 becomes 20, and a second run
    // without a reload in between could make it 10.
    column->marginTop = QOR::LayoutSize(column->marginTop.GetValue(height) / 2, false);
    column->marginBottom = QOR::LayoutSize(column->marginBottom.GetValue(height) / 2, false);
    // Another pass gives the page area the room just freed; callers follow with FitLayers to pass
    // the new size on to the view.
    layoutLoader->Resize(false);
}

// Null until BuildPageView has run with a page area, so callers check the result.
QOR::Component* StatisticsScene::GetPageView() const {
    return webView ? static_cast<QOR::Component*>(webView.get()) : figuresText.get();
}

QOR::UIDropdown* StatisticsScene::GetDropdown(int index) const {
    const Brask::Ptr<QOR::UIDropdown>* all[] = {&numberOfPlayersButton, &rulesSelectionButton, &AISelectionButton};
    return index >= 0 && index < 3 ? all[index]->get() : nullptr;
}

void StatisticsScene::SetPageVisible(bool visible) {
    if (QOR::Component* view = GetPageView())
        view->SetVisible(visible);
}

// The cases are row numbers of kPlayerItems. SetFilters stores any number unchecked, and one
// outside the table keeps no game at all, which leaves the figures empty instead of unfiltered.
bool StatisticsScene::MeetsNumOfPlayers(int count) const {
    switch (playersFilter) {
    case 0: return true;
    case 1: return count == 2;
    case 2: return count == 3;
    case 3: return count == 4;
    case 4: return count == 2 || count == 3;
    case 5: return count == 3 || count == 4;
    default: return false;
    }
}

bool StatisticsScene::MeetsRules(bool digital) const {
    switch (rulesFilter) {
    case 0: return true;
    case 1: return digital;
    case 2: return !digital;
    default: return false;
    }
}

// Passes when every computer seat has a level in the set; -1 marks a seat without a computer. With
// training and easy allowed, the seats -1, 3, 0, 1 hold three computers of which two fit, so the
// game is dropped. Four times -1 would pass as 0 >= 0, a case MeetsAILevel rules out beforehand.
bool StatisticsScene::MeetsAILevelHelper(bool training, bool easy, bool medium, bool hard, int a, int b, int c,
                                         int d) {
    int inSet = 0;
    int computers = 0;
    for (int level : {a, b, c, d}) {
        if (level == -1)
            continue;
        ++computers;
        if ((level == 3 && training) || (level == 0 && easy) || (level == 1 && medium) || (level == 2 && hard))
            ++inSet;
    }
    return inSet >= computers;
}

bool StatisticsScene::MeetsAILevel(const std::vector<Brask::String>& players) const {
    int levels[4];
    bool opponent = false;
    for (size_t i = 0; i < 4; ++i) {
        // Seats past the end of the list count like the user's own, so a two-player game fills the
        // last two levels with -1.
        const bool human = i >= players.size() || players[i] == CustomGameStat::USER;
        // The other seats hold their level as text. Text that doesn't start with a number reads as
        // 0, the easy level.
        levels[i] = human ? -1 : int(std::strtol(players[i].c_str(), nullptr, 10));
        opponent = opponent || levels[i] != -1;
    }
    // A game without a computer seat is refused even under row 0, which otherwise accepts all four
    // levels. The range check guards the table lookup below.
    if (!opponent || aiFilter < 0 || aiFilter >= int(std::size(kAILevels)))
        return false;
    const LevelSet& set = kAILevels[aiFilter];
    return MeetsAILevelHelper(set.training, set.easy, set.medium, set.hard, levels[0], levels[1], levels[2],
                              levels[3]);
}

// Adds one finished game to data. averageResult only gathers a sum here; ShowStatistics turns it
// into an average once all records are through. At least two players are required because the
// number of opponents is a divisor below.
void StatisticsScene::ProcessGameResult(const std::vector<Brask::String>& players, std::map<int, Brask::String> results) {
    if (!data || players.size() < 2)
        return;
    const auto user = std::find(players.begin(), players.end(), Brask::String(CustomGameStat::USER));
    // Results are keyed by seat index. If the user is not among the players the seat is -1, and
    // with no result stored under that key the own result is taken as 0.
    const int seat = user == players.end() ? -1 : int(user - players.begin());
    const auto own = results.find(seat);
    const int result = own == results.end() ? 0 : own->second.getAsInt();
    int ties = 0;
    int beaten = 0;
    int bestOther = 0;
    for (const auto& [key, value] : results) {
        if (key == seat)
            continue;
        const int other = value.getAsInt();
        // Each comparison adds 1 or 0.
        ties += other == result;
        beaten += other < result;
        bestOther = std::max(bestOther, other);
    }
    const int opponents = int(players.size()) - 1;
    // A victory means that no opponent did better, so a shared first place counts too, with a
    // margin of 0. An opponent without a stored result is neither tied nor beaten, and the game is
    // then no victory.
    if (ties + beaten >= opponents) {
        ++data->victories;
        const int margin = result - bestOther;
        data->totalDomination += margin;
        data->bestDomination = std::max(data->bestDomination, margin);
    }
    data->bestCulture = std::max(data->bestCulture, result);
    data->totalCulture += result;
    // The share of opponents beaten, with a tie worth half. A result of 30 against 30, 25 and 40
    // gives one tie and one beaten: (1 + 0.5) / 3 = 0.5, and no victory, as only two of three are
    // covered.
    data->averageResult += (float(beaten) + 0.5f * float(ties)) / float(opponents);
}

void StatisticsScene::ShowStatistics() {
    SetPageVisible(true);
    if (!data)
        data = new StatisticDataToShow();
    // The object is reused between rebuilds, so its sums must be cleared or every change of filter
    // would add to the last ones.
    data->Init();
    Game* game = GetVURNGame();
    StatsUploader* uploader = game ? game->GetStatsUploader() : nullptr;
    // Without a game or an uploader the list is empty; the page is still written, with zeros and
    // dashes.
    const std::vector<Brask::Ptr<CustomGameStat>> records =
        uploader ? uploader->GetCustomGameStats() : std::vector<Brask::Ptr<CustomGameStat>>();
    for (const Brask::Ptr<CustomGameStat>& record : records) {
        const std::vector<Brask::String>& players = record->GetPlayers();
        // A game without an opponent seat says nothing of the player's play.
        if (players.size() < 2 || !MeetsNumOfPlayers(int(players.size())) || !MeetsRules(record->IsDigitalRules()) ||
            !MeetsAILevel(players))
            continue;
        // A resigned game counts as played but adds no victory, share or culture. A record that is
        // neither resigned nor has results is not counted at all.
        if (record->IsResigned()) {
            ++data->resignedGames;
            ++data->gamesCounted;
        } else if (!record->GetResults().empty()) {
            ++data->gamesCounted;
            ProcessGameResult(players, record->GetResults());
        }
    }
    // Resigned games are part of this divisor: two victories in four games, one of them resigned,
    // make 50 percent, and the resigned game pulls the average result down.
    if (data->gamesCounted > 0) {
        data->victoryRate = float(data->victories) / float(data->gamesCounted) * 100.0f;
        data->averageResult /= float(data->gamesCounted);
    }
    // Culture is averaged over finished games only, and the division drops the remainder: 100 over
    // 3 games shows as 33.
    if (data->gamesCounted > data->resignedGames)
        data->averageCulture = data->totalCulture / (data->gamesCounted - data->resignedGames);

    const Brask::String page = GetStatisticsHtml();
    // The folder is made before the save that writes into it.
    s3eFileMakeDirectory(PAGE_FOLDER);
    const Brask::String path = Brask::String(PAGE_FOLDER) + "data.html";
    if (!Brask::File::saveAtomically(path.c_str(), page.c_str(), page.getLength()))
        Brask::ConsoleLog::Error("StatisticsScene", "the statistics page could not be written");
    if (figuresText) {
        Brask::String lines;
        for (const auto& [key, value] : Figures())
            lines.Append(Text(key) + ": " + value + "\n");
        figuresText->SetText(lines.c_str());
    }
    // Setting the same address again has the view load the file anew, so this must come after the
    // save.
    if (webView)
        webView->SetURL(webView->GetURL());
    SetPageVisible(true);
}

// The order is fixed: GetStatisticsHtml pairs these entries by position with its value
// placeholders. Before the first rebuild an all-zero object stands in for data.
std::vector<std::pair<const char*, Brask::String>> StatisticsScene::Figures() const {
    static const StatisticDataToShow none;
    const StatisticDataToShow& d = data ? *data : none;
    const auto number = [](int value) { return Brask::String::Format("%d", value); };
    const Brask::String dash("-");
    const bool noGames = d.gamesCounted < 1;
    // Differs from noGames when every counted game was resigned: two such games show a victory
    // rate of "0%" and an average result of "0.00", but dashes for the culture figures.
    const bool noFinished = d.resignedGames >= d.gamesCounted;
    const bool noVictories = d.victories < 1;
    return {
        {"stats_games_finished", number(d.gamesCounted - d.resignedGames)},
        {"stats_resignations", number(d.resignedGames)},
        {"stats_victories", number(d.victories)},
        {"stats_victory_rate", noGames ? dash : Brask::String::Format("%.0f%%", double(d.victoryRate))},
        {"stats_avg_result", noGames ? dash : Brask::String::Format("%.2f", double(d.averageResult))},
        {"stats_total_culture", noFinished ? dash : number(d.totalCulture)},
        {"stats_best_culture", noFinished ? dash : number(d.bestCulture)},
        {"stats_avg_culture", noFinished ? dash : number(d.averageCulture)},
        {"stats_total_domination", noVictories ? dash : number(d.totalDomination)},
        {"stats_best_domination", noVictories ? dash : number(d.bestDomination)},
    };
}

Brask::String StatisticsScene::GetStatisticsHtml() const {
    Brask::String page;
    {
        Brask::File file;
        if (file.open(TEMPLATE, "r", true)) {
            const int size = file.getFileSize();
            if (size > 0) {
                std::string bytes(size_t(size), '\0');
                if (file.read(bytes.data(), size))
                    page = Brask::String(bytes.c_str(), size);
            }
            file.close();
        }
    }
    // A template that is missing, empty or unreadable gives an empty page, and no texts are looked
    // up for it.
    if (page.isEmpty())
        return page;
    // Must have an entry for each figure and follow the order of Figures, since the loop below
    // indexes it with the figure's position.
    static const char* const kValuePlaceholders[] = {"#gameFinished",   "#gameResigned",   "#victories",
                                                     "#victoryRate",    "#avgResult",      "#totalCulture",
                                                     "#highestCulture", "#avgCulture",     "#totalDomination",
                                                     "#bestDomination"};
    Fills fills;
    const std::vector<std::pair<const char*, Brask::String>> figures = Figures();
    for (size_t i = 0; i < figures.size(); ++i) {
        // Each figure fills two places: "#stats_victories" takes the translated label,
        // "#victories" the number. The label is escaped; the value needs no escaping, as it is
        // made of digits, a sign, a point, a percent sign or a dash.
        fills.emplace_back(std::string("#") + figures[i].first, PageText(figures[i].first));
        fills.emplace_back(kValuePlaceholders[i], figures[i].second);
    }
    for (const char* key :
         {"stats_what_is_this", "stats_what_is_it_text", "stats_what_is_it_text_example", "stats_info"})
        fills.emplace_back(std::string("#") + key, PageText(key));
    return FillOnce(page, fills);
}

bool StatisticsScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (!event)
        return QOR::Scene::ProcessGesture(accepter, event);
    if (event->Is(Brask::TapGestureEvent_ClassName)) {
        // Taps on the background are swallowed before the root is tested, so only a tap on the
        // root itself closes the scene.
        if (From(accepter, background))
            return true;
        if (rootArea && accepter == static_cast<Brask::GestureAccepter*>(rootArea.get())) {
            SetActive(false, nullptr);
            return true;
        }
    }
    if (event->Is(QOR::UIOnSelectEvent::CLASS_NAME)) {
        const int position = static_cast<const QOR::UIOnSelectEvent*>(event)->position;
        // Indexed like GetDropdown, so that each dropdown writes to its own filter.
        int32_t* filters[] = {&playersFilter, &rulesFilter, &aiFilter};
        for (int i = 0; i < 3; ++i)
            if (GetDropdown(i) && accepter == static_cast<Brask::GestureAccepter*>(GetDropdown(i))) {
                *filters[i] = position;
                // Besides summing up again, this shows the page that the open event had hidden.
                ShowStatistics();
            }
        return true;
    }
    if (event->Is(QOR::UIButtonEvent::CLASS_NAME) && From(accepter, backButton)) {
        SetActive(false, nullptr);
        return true;
    }
    // Hides the page while a filter's list is open. The event is not used up here and goes on to
    // the base class.
    if (event->Is(QOR::UIOpenEvent::CLASS_NAME))
        for (int i = 0; i < 3; ++i)
            if (GetDropdown(i) && accepter == static_cast<Brask::GestureAccepter*>(GetDropdown(i)))
                SetPageVisible(false);
    return QOR::Scene::ProcessGesture(accepter, event);
}

// Opening only records the scene to go back to and shows the root. Closing hides everything, takes
// the scene out of the game and then starts the recorded scene again, if it can still be reached;
// the second argument is ignored then.
void StatisticsScene::SetActive(bool active, QOR::Scene* previous) {
    Game* game = GetVURNGame();
    if (active) {
        if (game)
            game->GetAnalytics().ShowStatistics();
        previousScene.AssignPtr(previous);
        if (rootArea)
            rootArea->SetVisible(true);
        return;
    }
    if (game)
        game->GetAnalytics().HideStatistics();
    if (rootArea)
        rootArea->SetVisible(false);
    SetPageVisible(false);
    if (game)
        game->RemoveSceneSafely(this);
    if (QOR::Scene* back = previousScene.get())
        back->Play();
}

void StatisticsScene::Resize() { SetPageVisible(false); }

void StatisticsScene::LayOut() {
    if (!layoutLoader || !layoutLoader->IsConfigLoaded())
        return;
    Game* game = GetVURNGame();
    // Read before the lists are closed, because the visibility is put back at the end.
    const bool pageShown = GetPageView() && GetPageView()->IsVisible();
    // An open filter's list hangs where the filter was: it closes, the choice stays.
    bool listClosed = false;
    for (int i = 0; i < 3; ++i)
        if (QOR::UIDropdown* filter = GetDropdown(i); filter && filter->IsOpened()) {
            filter->Close();
            listClosed = true;
        }
    layoutLoader->SetUIScale(game ? game->GetUIScaling() : 1.0f);
    // The order matters: the button returns to its row, the reload applies the file's layout,
    // FitLowCanvas judges the result, and FitLayers copies the final sizes.
    PlaceBackInOwnRow();
    layoutLoader->Reload();
    FitLowCanvas();
    FitLayers();
    // An open list had hidden the page, so closing that list here has to bring it back; no select
    // event is needed for it.
    SetPageVisible(pageShown || listClosed);
}

bool StatisticsScene::update(float dt) {
    QOR::Scene::update(dt);
    return true;
}

// Only the interface state tied to this scene is reset. The components and the cleared
// needsLoading flag stay, so the next loadResources rebuilds the page without loading the layout
// again.
void StatisticsScene::releaseResources() {
    if (QOR::UIManager* manager = QOR::UIManager::GetInstance())
        manager->ResetUIState(this);
}

} // namespace VURN
