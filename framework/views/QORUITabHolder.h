#pragma once
// A tabbed container: a row of flaps (text buttons) along the top edge and
// below them a tab area showing one page at a time. Pressing a flap shows
// its page; "UITabCloseEvent" and "UITabOpenEvent" announce the pages that
// close and open. Every page listens to its holder and hears both.
#include "QORUIComponent.h"

#include <vector>

namespace QOR {

class UITextButton;
class UITabHolder;

class UITabOpenEvent : public UIEvent {
    QOR_UI_EVENT_IDENTITY
    int32_t index = 0;
};

class UITabCloseEvent : public UIEvent {
    QOR_UI_EVENT_IDENTITY
    int32_t index = 0;
};

// A page. Real pages derive from it and react to their own events.
class UITab : public UIComponent {
public:
    ~UITab() override = default;
    // True for an open or close event of this page's own index.
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    using UIComponent::ProcessGesture;

    int32_t index = -1;
    UITabHolder* holder = nullptr; // not owned: the holder owns the page
};

class UITabHolder : public UIComponent {
public:
    static const char* const CLASS_NAME; // "UITabHolder"

    // Flaps always stand along the top edge; the value changes nothing.
    enum FlapsPos { FlapsTop = 0, FlapsBottom = 1 };

    UITabHolder(float flapHeight, FlapsPos position);
    UITabHolder(float flapHeight, uint8_t r, uint8_t g, uint8_t b, uint8_t a, FlapsPos position);
    ~UITabHolder() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void SetSize(float width, float height) override;
    // Shows the page of a pressed flap.
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    using UIComponent::ProcessGesture;
    void UpdateUIState() override {}

    // Returns the new page's index.
    virtual int AddTab(UITab* tab, const Brask::String& title, bool show);
    // An unknown index changes nothing (logged).
    virtual void ShowTab(int index);
    virtual void HideTab();
    virtual void AddTabFlap(const Brask::String& title);
    virtual void PositionFlaps();
    virtual void PositionTabs();

    void SetTabFlapsMargin(float margin);
    int GetTabCount() const { return int(tabs.size()); }
    UITab* GetShownTab() const { return shownTab.get(); }
    UITextButton* GetFlap(int index) const;
    UITab* GetTab(int index) const;
    Area* GetTabArea() const { return tabArea.get(); }

private:
    void Init();
    int FlapIndex(const Brask::GestureAccepter* accepter) const;

    std::vector<Brask::Ptr<UITextButton>> flaps;
    std::vector<Brask::Ptr<UITab>> tabs;
    Brask::Ptr<Area> tabArea;
    Brask::Ptr<UITab> shownTab;
    float flapHeight;
    UITabOpenEvent openEvent;
    UITabCloseEvent closeEvent;
    float flapMargin = 0.0f;
};

} // namespace QOR
