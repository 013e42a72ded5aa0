#include "QORUITabHolder.h"

#include "QORUIManager.h"
#include "QORUITextButton.h"
#include "s3eDebug.h"

namespace QOR {

const char* const UITabOpenEvent::CLASS_NAME = "UITabOpenEvent";
const char* const UITabCloseEvent::CLASS_NAME = "UITabCloseEvent";
const char* const UITabHolder::CLASS_NAME = "UITabHolder";

bool UITab::ProcessGesture(Brask::GestureAccepter*, const Brask::GestureEvent* event) {
    if (!event)
        return false;
    if (event->Is(UITabOpenEvent::CLASS_NAME))
        return static_cast<const UITabOpenEvent*>(event)->index == index;
    if (event->Is(UITabCloseEvent::CLASS_NAME))
        return static_cast<const UITabCloseEvent*>(event)->index == index;
    return false;
}

UITabHolder::UITabHolder(float flapHeight, FlapsPos) : flapHeight(flapHeight) { Init(); }

UITabHolder::UITabHolder(float flapHeight, uint8_t r, uint8_t g, uint8_t b, uint8_t a, FlapsPos)
    : UIComponent(r, g, b, a), flapHeight(flapHeight) {
    Init();
}

UITabHolder::~UITabHolder() {
    shownTab = nullptr;
    tabArea = nullptr;
    tabs.clear();
    flaps.clear();
}

bool UITabHolder::Is(const char* className) const {
    return className == CLASS_NAME || UIComponent::Is(className);
}

void UITabHolder::Init() {
    flapMargin = 0.0f;
    Enable();
    tabArea = new Area(Area::BgNone);
    Add(tabArea);
}

int UITabHolder::AddTab(UITab* tab, const Brask::String& title, bool show) {
    const int index = int(tabs.size());
    tab->index = index;
    tab->holder = this;
    tabs.emplace_back(tab);
    AddTabFlap(title);
    RegisterListener(UITabOpenEvent::CLASS_NAME, tab);
    RegisterListener(UITabCloseEvent::CLASS_NAME, tab);
    tabArea->Add(Brask::Ptr<Component>(tab), 0, 0);
    tab->SetSize(tabArea->GetWidth(), tabArea->GetHeight());
    if (show)
        ShowTab(index);
    else
        tab->SetVisible(false);
    return index;
}

void UITabHolder::AddTabFlap(const Brask::String& title) {
    const CIwColour bg = GetBgColor();
    const char* font = UIManager::GetInstance() ? UIManager::GetInstance()->GetDefaultFont() : nullptr;
    Brask::Ptr<UITextButton> flap(new UITextButton(title.c_str(), uint8_t(bg.r / 2), uint8_t(bg.g / 2),
                                                   uint8_t(bg.b / 2), bg.a, UITextArea::FIT_SHRINK_TEXT, font));
    flap->RegisterListener(UIButtonEvent::CLASS_NAME, this);
    flap->SetTextColor(255, 255, 255, 255);
    Add(flap);
    flaps.push_back(flap);
    PositionFlaps();
}

UITextButton* UITabHolder::GetFlap(int index) const {
    return index >= 0 && index < int(flaps.size()) ? flaps[size_t(index)].get() : nullptr;
}

UITab* UITabHolder::GetTab(int index) const {
    return index >= 0 && index < int(tabs.size()) ? tabs[size_t(index)].get() : nullptr;
}

void UITabHolder::ShowTab(int index) {
    UITab* tab = GetTab(index);
    if (!tab) {
        IwTraceChannel("UI", "UITabHolder: no tab %d to show (%d tabs)", index, int(tabs.size()));
        return;
    }
    HideTab();
    shownTab = tab;
    tab->SetVisible(true);
    tab->Enable();
    if (UITextButton* flap = GetFlap(index))
        flap->Disable();
    openEvent.index = index;
    InvokeListeners(UITabOpenEvent::CLASS_NAME, &openEvent);
}

void UITabHolder::HideTab() {
    if (!shownTab)
        return;
    Brask::Ptr<UITab> closing = shownTab;
    closing->Disable();
    closing->SetVisible(false);
    closeEvent.index = closing->index;
    if (UITextButton* flap = GetFlap(closing->index))
        flap->Enable();
    shownTab = nullptr;
    InvokeListeners(UITabCloseEvent::CLASS_NAME, &closeEvent);
}

void UITabHolder::SetTabFlapsMargin(float margin) {
    flapMargin = margin;
    PositionFlaps();
}

void UITabHolder::SetSize(float width, float height) {
    UIComponent::SetSize(width, height);
    PositionFlaps();
    PositionTabs();
}

void UITabHolder::PositionFlaps() {
    const float width = GetWidth();
    if (width <= 0.0f || flaps.empty())
        return;
    const float n = float(flaps.size());
    const float flapWidth = (width - flapMargin * (n - 1)) / n;
    for (size_t i = 0; i < flaps.size(); ++i) {
        flaps[i]->SetSize(flapWidth, flapHeight);
        flaps[i]->SetPosition((flapWidth + flapMargin) * float(i), flaps[i]->GetY());
    }
}

void UITabHolder::PositionTabs() {
    tabArea->SetPosition(0, flapHeight);
    tabArea->SetSize(GetWidth(), GetHeight() - flapHeight);
    for (auto& tab : tabs)
        tab->SetSize(tabArea->GetWidth(), tabArea->GetHeight());
}

int UITabHolder::FlapIndex(const Brask::GestureAccepter* accepter) const {
    for (size_t i = 0; i < flaps.size(); ++i)
        if (static_cast<const Brask::GestureAccepter*>(flaps[i].get()) == accepter)
            return int(i);
    return -1;
}

bool UITabHolder::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (!event || !event->Is(UIButtonEvent::CLASS_NAME))
        return false;
    const int index = FlapIndex(sender);
    if (index < 0)
        return false;
    ShowTab(index);
    return true;
}

} // namespace QOR
