#pragma once
// The local statistics page: the active profile's records of games started
// from the set-up screen, filtered by number of players, rules and computer
// levels, summed up into ten figures, filled into the shipped page
// "statistics/index.html" and shown in a web view ("statisticsram/data.html").
// Where the platform has no web view the same figures show as text over the
// page's place.
//
// The opener: OpenStatisticsScene(menu scene) adds the scene once to the
// game's scene stack and activates it over the menu.
#include "BraskSoftLink.h"
#include "BraskString.h"
#include "QORScene.h"
#include "VURNSettingsAdapter.h"

#include <map>
#include <memory>
#include <vector>

namespace QOR {
class LayoutBox;
class UIDropdown;
class UITextArea;
class UITextButton;
class WebView;
class BMLabel;
}

namespace VURN {
class ComponentsLoader;
}

namespace VURN {

class SettingsArea;
class SettingsDetailArea;

// The figures of one rebuild.
class StatisticDataToShow : public Brask::RefCount {
public:
    void Init() {
        gamesCounted = resignedGames = victories = 0;
        victoryRate = averageResult = 0;
        bestCulture = totalCulture = averageCulture = totalDomination = bestDomination = 0;
    }

    int32_t gamesCounted = 0;
    int32_t resignedGames = 0;
    int32_t victories = 0;
    float victoryRate = 0;
    float averageResult = 0;
    int32_t bestCulture = 0;
    int32_t totalCulture = 0;
    int32_t averageCulture = 0;
    int32_t totalDomination = 0;
    int32_t bestDomination = 0;
};

// One filter's items: key, title key and picture per row.
struct StatisticsFilterItem {
    const char* key;
    const char* titleKey;
    const char* picture;
};

// A filter dropdown's face and rows, drawn from a table of items.
class StatisticsSettingsAdapter : public SettingsAdapter {
public:
    StatisticsSettingsAdapter(const StatisticsFilterItem* items, int count);
    void SetSetting(SettingsArea& face, const QOR::UIBIgPreviewData& entry, int index) override;
    void SetDetailSetting(SettingsDetailArea& card, const QOR::UIBIgPreviewData& entry, int index) override;

private:
    const StatisticsFilterItem* Find(const Brask::String& key) const;
    const StatisticsFilterItem* items;
    int count;
};

class StatisticsPlayerSettingsAdapter : public StatisticsSettingsAdapter {
public:
    StatisticsPlayerSettingsAdapter();
};
class StatisticsRulesSettingsAdapter : public StatisticsSettingsAdapter {
public:
    StatisticsRulesSettingsAdapter();
};
class StatisticsAISettingsAdapter : public StatisticsSettingsAdapter {
public:
    StatisticsAISettingsAdapter();
};

class StatisticsScene : public QOR::Scene {
public:
    static const char* const CLASS_NAME; // "StatisticsScene"
    static const char* const LAYOUT;     // "ComponentsConf/statisticsScene.yaml"
    static const char* const TEMPLATE;   // "statistics/index.html"
    static const char* const PAGE_FOLDER; // "statisticsram/"

    StatisticsScene();
    ~StatisticsScene() override;
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Adds the scene to the game once, activates it over `menu` and stops
    // the menu until it closes. The scene is kept by the caller.
    static void Open(const Brask::Ptr<StatisticsScene>& scene, QOR::Scene* menu);

    // Loads the layout once; every call rebuilds the page.
    void loadResources() override;
    void LoadComponents(std::string layoutFile);
    // The layout's set and resize passes again over the live components,
    // for the root's present size and the game's present scale.
    void LayOut() override;
    void ShowStatistics();

    bool MeetsNumOfPlayers(int count) const;
    bool MeetsRules(bool digital) const;
    bool MeetsAILevel(const std::vector<Brask::String>& players) const;
    static bool MeetsAILevelHelper(bool training, bool easy, bool medium, bool hard, int a, int b, int c, int d);
    void ProcessGameResult(const std::vector<Brask::String>& players, std::map<int, Brask::String> results);
    Brask::String GetStatisticsHtml() const;

    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    void SetActive(bool active, QOR::Scene* previous);
    void Resize();
    bool update(float dt) override;
    void releaseResources() override;
    void cleanStatisticsData() { data = nullptr; }

    void SetFilters(int players, int rules, int ai) {
        playersFilter = players;
        rulesFilter = rules;
        aiFilter = ai;
    }
    const StatisticDataToShow* GetData() const { return data.get(); }
    QOR::UIDropdown* GetDropdown(int index) const;
    QOR::Component* GetPageView() const;
    QOR::UITextArea* GetFiguresText() const { return figuresText.get(); }
    QOR::UITextButton* GetBackButton() const { return backButton.get(); }

private:
    // The ten figures as shown: "-" for one that means nothing yet.
    std::vector<std::pair<const char*, Brask::String>> Figures() const;
    void SetPageVisible(bool visible);
    void BuildPageView();
    // The lists' layer over the whole root, the page view over its place.
    void FitLayers();
    // The back button in its own row, where the layout file puts it.
    void PlaceBackInOwnRow();
    // On a canvas too low for the rows as the file has them, the back
    // button moves into the filters' row.
    void FitLowCanvas();

    Brask::Ptr<QOR::WebView> webView;
    Brask::Ptr<QOR::UITextArea> figuresText;
    Brask::Ptr<StatisticDataToShow> data;
    Brask::Ptr<QOR::Area> background;
    Brask::Ptr<QOR::LayoutBox> buttonsArea;
    Brask::Ptr<QOR::Area> pageArea;
    Brask::Ptr<QOR::LayoutBox> column;
    Brask::Ptr<QOR::Component> backRow;
    Brask::Ptr<QOR::UIDropdown> numberOfPlayersButton;
    Brask::Ptr<QOR::UIDropdown> rulesSelectionButton;
    Brask::Ptr<QOR::UIDropdown> AISelectionButton;
    Brask::Ptr<QOR::Component> listContainerArea;
    Brask::Ptr<QOR::Component> mainLabel;
    Brask::Ptr<QOR::UITextButton> backButton;
    std::string layoutFile;
    // Keeps the layout's nodes, so that the layout can be applied again.
    std::unique_ptr<ComponentsLoader> layoutLoader;
    bool needsLoading = true;
    int32_t playersFilter = 0;
    int32_t rulesFilter = 0;
    int32_t aiFilter = 0;
    Brask::SoftLinkPtr<QOR::Scene> previousScene;
};

} // namespace VURN
