#pragma once
// The screen that lists the player's achievements: a header, one tab per
// category (in the order the categories first occur in the definitions), a
// scrolling list of the selected category and a total progress bar. Taps
// on the labels and horizontal swipes over the list switch tabs; the
// provider's achievement events refresh it in place; it fades in and out,
// and closing it clears every new mark with one save. A game gives the look
// through the factory operations.
#include "BraskDataModules.h"
#include "QORAchievementList.h"
#include "QORScene.h"

#include <vector>

namespace QOR {

class Achievements;

class AchievementsScene : public Scene, public Brask::DataListener {
public:
    static const char* const CLASS_NAME; // "AchievementsScene"
    // A horizontal swipe longer than this changes the tab.
    static constexpr float kSwipeDistance = 80;

    AchievementsScene();
    ~AchievementsScene() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void loadResources() override;
    // Header, body, list, close button and total made again for the root's
    // new shape; the open category stays.
    void LayOut() override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    bool OnBackButtonTapped() override;
    bool IsFullscreenOpaque() const override;

    virtual void Show();
    virtual void Hide();
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* source) override;

    virtual Brask::Ptr<Component> CreateHeader() = 0;
    virtual Brask::Ptr<Component> CreateTotalProgressBar(int completed, int total) = 0;
    virtual Brask::Ptr<Component> CreateBody() = 0;
    virtual Brask::Ptr<Component> CreateTabLabel(const Brask::String& category, bool selected, int newCount,
                                                 float maxWidth) = 0;
    virtual Brask::Ptr<Component> CreateCloseButton() = 0;
    virtual Brask::Ptr<AchievementsAdapter> CreateAchievementsAdapter() = 0;
    // Rebuilds the tab labels and gives the list the tab's achievements.
    virtual void SelectTab(int index);

    // ---- what the game and tests read ----
    bool IsShown() const { return shown; }
    int GetCurrentTab() const { return currentTab; }
    const std::vector<Brask::Ptr<AchievementsAdapter>>& GetAdapters() const { return adapters; }
    const std::vector<Brask::Ptr<Component>>& GetTabLabels() const { return tabLabels; }
    Component* GetHeader() const { return header.get(); }
    Component* GetBody() const { return body.get(); }
    Component* GetCloseButton() const { return closeButton.get(); }
    Component* GetTotalProgressBar() const { return totalProgressBar.get(); }
    Area* GetBackground() const { return background.get(); }
    Area* GetSwipeArea() const { return swipeArea.get(); }
    AchievementList* GetList() const { return list.get(); }

protected:
    // The provider of the running game; null without one.
    static Brask::Ptr<Achievements> Provider();
    float GetRootWidth() const { return rootWidth; }
    float GetRootHeight() const { return rootHeight; }
    bool IsWide() const { return wide; }

    Brask::Ptr<Area> background;
    Brask::Ptr<Component> header;
    Brask::Ptr<Component> body;
    Brask::Ptr<Component> closeButton;
    Brask::Ptr<Component> totalProgressBar;
    std::vector<Brask::Ptr<Component>> tabLabels;
    ListView::Config listConfig;
    float listTop = 0;
    Brask::Ptr<AchievementList> list;
    Brask::Ptr<Area> swipeArea;
    int currentTab = 0;
    std::vector<Brask::Ptr<AchievementsAdapter>> adapters;

private:
    // Everything but the background and the total, for the root's shape.
    void BuildParts();
    void BuildTabs(const std::vector<Brask::Ptr<Achievement>>& visible);
    void BuildTotal(const std::vector<Brask::Ptr<Achievement>>& visible);
    bool ProcessSwipe(const Brask::GestureEvent* event);
    void Fade(bool in);

    float rootWidth = 0;
    float rootHeight = 0;
    bool wide = false;
    bool shown = false;
    bool listening = false;
};

} // namespace QOR
