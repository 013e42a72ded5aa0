// The popup scene: popups shown one after another by the hide timer,
// blocking, popups about the player's own session, and the tap and hidden
// events its provider sends.
#include "QORPopupScene.h"
#include "WidgetFixture.h"

#include <string>
#include <vector>

using Brask::Ptr;
using QOR::PopupScene;

namespace {

// Drives the popup scene by hand and records what its provider announces. Popups enter through
// AddComponent with a display time and a config; Pass moves the game's timers, which hide the
// current popup and bring up the next. Heard turns each event into its class name plus the
// config's tag, so one list of strings shows which popup an event was about, and in what order.
// Popups registers it on the scene before each test and removes it afterwards.
class Heard : public Brask::DataListener {
public:
    void ProcessDataEvent(const Ptr<Brask::DataEvent>& event, Brask::DataProvider*) override {
        const Brask::Config* config = nullptr;
        // The class name decides the cast, because the two event types have no common base here
        // that offers the config. Other events are still recorded, by name alone.
        if (event->Is(QOR::PopupHiddenEvent::CLASS_NAME))
            config = static_cast<const QOR::PopupHiddenEvent*>(event.get())->config.get();
        else if (event->Is(QOR::PopupTapedEvent::CLASS_NAME))
            config = static_cast<const QOR::PopupTapedEvent*>(event.get())->config.get();
        std::string name = event->GetQORClassName();
        // A popup may be added without a config or with one that has no tag; the entry is then
        // just the class name.
        if (config && config->HasScalar("tag"))
            name += ":" + std::string(config->operator[]("tag").AsString().c_str());
        events.push_back(name);
    }
    std::vector<std::string> events;
};

class Popups : public WidgetTest::Fixture {
protected:
    void SetUp() override {
        WidgetTest::Fixture::SetUp();
        scene = new PopupScene();
        scene->loadResources();
        scene->GetDataProvider()->RegisterListener(&heard);
    }
    void TearDown() override {
        // The listener is registered by its address and heard is a member of the fixture, so it is
        // taken off while both it and the scene still exist. The scene is released before the base
        // fixture is torn down.
        scene->GetDataProvider()->RemoveListener(&heard);
        scene = nullptr;
        WidgetTest::Fixture::TearDown();
    }
    static Ptr<QOR::Component> Popup() {
        Ptr<QOR::Component> popup(new QOR::Area(40, 40, 40, 255));
        popup->SetSize(200, 80);
        return popup;
    }
    // The config is built as a mapping, but AddComponent is given the base type, hence the new Ptr
    // around the same object.
    static Ptr<Brask::Config> Tagged(const char* tag) {
        Ptr<Brask::ConfigMapping> config(new Brask::ConfigMapping());
        config->Add("tag", new Brask::ConfigScalar(Brask::String(tag)));
        return Ptr<Brask::Config>(config.get());
    }
    // Game time passing for the timers.
    void Pass(float ms) { game->GetTimerManager().Update(ms); }

    Ptr<PopupScene> scene;
    Heard heard;
};

TEST_F(Popups, TheSecondWaitsForTheFirstsTimerPlusASecond) {
    Ptr<QOR::Component> first = Popup(), second = Popup();
    scene->AddComponent(first, 1500, "", Tagged("a").get());
    scene->AddComponent(second, 3000, "", Tagged("b").get());
    EXPECT_EQ(first.get(), scene->GetCurrentPopup());
    EXPECT_EQ(scene->GetRootArea(), first->GetParent());
    EXPECT_EQ(1u, scene->GetQueueSize()) << "the shown one left the queue";
    // The timer runs one second longer than the display time: 1500 + 1000 = 2500, and 3000 + 1000
    // = 4000 for the second popup below.
    EXPECT_FLOAT_EQ(2500, scene->GetHideTimer().duration);

    // One millisecond short of the 2500 nothing changes; the next one reaches it, hides the first
    // popup and shows the second in the same update.
    Pass(2499);
    EXPECT_EQ(first.get(), scene->GetCurrentPopup());
    Pass(1);
    EXPECT_EQ(second.get(), scene->GetCurrentPopup());
    EXPECT_EQ((std::vector<std::string>{"PopupHiddenEvent:a"}), heard.events);
    EXPECT_FLOAT_EQ(4000, scene->GetHideTimer().duration);
}

TEST_F(Popups, ADisplayTimeOfZeroStaysOneSecond) {
    // A time of 0 is replaced by 1000 before the extra second is added, which gives 2000. Short
    // times other than 0 are kept, as 500 is in the tests below, where the timer fires after 1500.
    scene->AddComponent(Popup(), 0, "", nullptr);
    EXPECT_FLOAT_EQ(2000, scene->GetHideTimer().duration);
}

TEST_F(Popups, APopupGrowsStaysAndFadesOut) {
    Ptr<QOR::Component> popup = Popup();
    scene->AddComponent(popup, 1000, "", nullptr);
    Ptr<QOR::Component> root(scene->GetRootArea());
    // The second argument is the time since the last frame, so the four looks are at 0, 400, 1300
    // and 2200 ms. The popup is given 1000 ms: it is still at full height at 1300 and gone at
    // 2200.
    Frame(root, 0);
    EXPECT_NEAR(0.01f, popup->animValues.Get(QOR::Component::SCALEY), 1e-3f) << "starts as a line";
    Frame(root, 400);
    EXPECT_NEAR(1.0f, popup->animValues.Get(QOR::Component::SCALEY), 1e-3f) << "full height";
    Frame(root, 900);
    EXPECT_NEAR(1.0f, popup->animValues.Get(QOR::Component::SCALEY), 1e-3f) << "stays";
    Frame(root, 900);
    EXPECT_NEAR(0.01f, popup->animValues.Get(QOR::Component::SCALEY), 1e-3f) << "shrunk back";
    EXPECT_EQ(0, popup->animValues.color.a) << "faded out";
}

TEST_F(Popups, APopupAboutTheOwnSessionIsHiddenAtOnce) {
    // The popup's sessionID of 31 equals the player's own session, and this match is what keeps it
    // from being shown.
    session->SetSessionId(Brask::SessionId(31));
    Ptr<Brask::ConfigMapping> config(new Brask::ConfigMapping());
    config->Add("sessionID", new Brask::ConfigScalar(31));
    config->Add("tag", new Brask::ConfigScalar(Brask::String("own")));
    Ptr<QOR::Component> popup = Popup();
    scene->AddComponent(popup, 500, "", config.get());
    EXPECT_EQ((std::vector<std::string>{"PopupHiddenEvent:own"}), heard.events);
    EXPECT_EQ(nullptr, scene->GetCurrentPopup());
    EXPECT_EQ(nullptr, popup->GetParent()) << "never appears";
    // The hide timer was started all the same, 500 + 1000 = 1500, and announces the same popup
    // again. A listener must therefore cope with two hidden events for one popup.
    Pass(1500);
    EXPECT_EQ((std::vector<std::string>{"PopupHiddenEvent:own", "PopupHiddenEvent:own"}), heard.events)
        << "its timer still fires once";
}

TEST_F(Popups, BlockedPopupsOnlyQueueAndUnblockingShowsTheNext) {
    // Blocks are counted, not just switched on, so each AllowShowPopup(false) needs its own
    // AllowShowPopup(true) before anything appears.
    scene->AllowShowPopup(false);
    scene->AllowShowPopup(false);
    Ptr<QOR::Component> waiting = Popup();
    scene->AddComponent(waiting, 500, "", Tagged("w").get());
    EXPECT_EQ(nullptr, scene->GetCurrentPopup());
    scene->AllowShowPopup(true);
    EXPECT_EQ(nullptr, scene->GetCurrentPopup()) << "blocked twice, unblocked once";
    scene->AllowShowPopup(true);
    EXPECT_EQ(waiting.get(), scene->GetCurrentPopup());
}

TEST_F(Popups, ATimerFiringWhileBlockedHidesAndUnblockingHidesAgainBeforeTheNext) {
    scene->AddComponent(Popup(), 500, "", Tagged("a").get());
    scene->AllowShowPopup(false);
    Ptr<QOR::Component> next = Popup();
    scene->AddComponent(next, 500, "", Tagged("b").get());
    // The timer runs on during a block: popup a is hidden and announced, but b stays in the queue
    // and there is no current popup.
    Pass(1500);
    EXPECT_EQ(nullptr, scene->GetCurrentPopup());
    // Lifting the block first hides once more, still with a's config, which gives the second "a"
    // entry, and then shows b.
    scene->AllowShowPopup(true);
    EXPECT_EQ((std::vector<std::string>{"PopupHiddenEvent:a", "PopupHiddenEvent:a"}), heard.events);
    EXPECT_EQ(next.get(), scene->GetCurrentPopup());
}

TEST_F(Popups, ATapOnThePopupIsAnnouncedAndThenRouted) {
    Ptr<QOR::Component> popup = Popup();
    scene->AddComponent(popup, 500, "", Tagged("t").get());
    Brask::TapGestureEvent tap;
    scene->ProcessGesture(popup.get(), &tap);
    EXPECT_EQ((std::vector<std::string>{"PopupTapedEvent:t"}), heard.events);
    // Announcing the tap does not use it up; the popup itself is open to tap events as well.
    EXPECT_TRUE(popup->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, 0, 0));
    // A gesture on a component that is not the current popup adds no event, so the count stays at
    // 1.
    Ptr<QOR::Component> other = Popup();
    scene->ProcessGesture(other.get(), &tap);
    EXPECT_EQ(1u, heard.events.size());
}

} // namespace
