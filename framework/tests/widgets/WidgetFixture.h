// Widgets on the components fixture: the framework game (which makes the
// user-interface manager), the shared label size table, a resource manager
// over the build's rom tree, and an outline font of the build's DejaVu Sans.
#pragma once

#include "BraskResFontFT.h"
#include "BraskResourceManager.h"
#include "ComponentFixture.h"
#include "QORBMLabel.h"
#include "QORUIComponent.h"
#include "QORUIManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace WidgetTest {

// A widget with a clock of its own (a virtual NowMs()) read from the test,
// which steps it itself.
template <typename Base> class Clocked : public Base {
public:
    using Base::Base;
    uint64_t NowMs() const override { return now; }
    uint64_t now = 10000;
};

// Records every UI event it hears, by class name.
class Recorder : public Brask::RefCount, public Brask::RemoveSoftLinks, public QOR::UIListener {
public:
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override {
        heard.push_back(event->GetQORClassName());
        senders.push_back(sender);
        if (onEvent)
            onEvent();
        return answer;
    }
    bool ProcessKeyEvent(s3eKeyboardEvent event) override {
        keys.push_back(event.m_Key);
        return takesKeys;
    }
    Brask::RefCount* ReinterpretUIListenerAsRefCount() override { return this; }
    Brask::RemoveSoftLinks* ReinterpretUIListenerAsRemoveSoftLinks() override { return this; }

    std::vector<std::string> heard;
    std::vector<Brask::GestureAccepter*> senders;
    std::vector<int> keys;
    bool answer = false;
    bool takesKeys = false;
    std::function<void()> onEvent;
};

// A focusable widget that counts its state updates.
class FocusWidget : public QOR::UIComponent {
public:
    explicit FocusWidget(bool keyboard = false) {
        keyboardInput = keyboard;
        SetSize(100, 50);
        Enable();
    }
    bool IsFocusable() const override { return true; }
    void UpdateUIState() override { ++stateUpdates; }
    int stateUpdates = 0;
};

class Fixture : public ComponentTest::Fixture {
protected:
    void SetUp() override {
        ComponentTest::Fixture::SetUp();
        resources = std::make_unique<Brask::ResourceManager>();
        QOR::BMLabel::Init();
        sansResource = Brask::ResFontFT::Create("sans", false);
        sansResource->AddFont("rom://fonts/dejavusans.ttf", 20, 0);
        sans = sansResource->GetFont();
        resources->Add(sansResource.get()); // "#sans" by name
    }
    void TearDown() override {
        QOR::BMLabel::Terminate();
        sans = nullptr;
        sansResource = nullptr;
        ComponentTest::Fixture::TearDown();
        resources.reset();
    }
    QOR::UIManager& Manager() { return *QOR::UIManager::GetInstance(); }

    std::unique_ptr<Brask::ResourceManager> resources;
    Brask::Ptr<Brask::ResFontFT> sansResource;
    Brask::Ptr<Brask::FontSimple> sans;
};

} // namespace WidgetTest
