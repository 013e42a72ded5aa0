#include "ViewsFixture.h"

#include "QORUITabHolder.h"
#include "QORUITextButton.h"

using Brask::Ptr;
using QOR::UITab;
using QOR::UITabHolder;

namespace {

// Records open and close events with their indices.
class TabRecorder : public WidgetTest::Recorder {
public:
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override {
        if (event->Is(QOR::UITabOpenEvent::CLASS_NAME))
            log.push_back("open " + std::to_string(static_cast<const QOR::UITabOpenEvent*>(event)->index));
        else if (event->Is(QOR::UITabCloseEvent::CLASS_NAME))
            log.push_back("close " + std::to_string(static_cast<const QOR::UITabCloseEvent*>(event)->index));
        return WidgetTest::Recorder::ProcessGesture(sender, event);
    }
    std::vector<std::string> log;
};

class Tabs : public ViewsTest::Fixture {
protected:
    Ptr<UITabHolder> Holder(int tabs, float margin = 0) {
        Ptr<UITabHolder> holder(new UITabHolder(30, 201, 100, 50, 200, UITabHolder::FlapsTop));
        holder->SetSize(300, 200);
        holder->SetTabFlapsMargin(margin);
        holder->RegisterListener(QOR::UITabOpenEvent::CLASS_NAME, &recorder);
        holder->RegisterListener(QOR::UITabCloseEvent::CLASS_NAME, &recorder);
        for (int i = 0; i < tabs; ++i)
            holder->AddTab(new UITab(), Brask::String("tab"), i == 0);
        recorder.log.clear();
        return holder;
    }
    TabRecorder recorder;
};

TEST_F(Tabs, FlapsShareTheTopRowWithTheirMargins) {
    for (float margin : {0.0f, 10.0f}) {
        Ptr<UITabHolder> holder = Holder(3, margin);
        const float width = (300 - 2 * margin) / 3;
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(width, holder->GetFlap(i)->GetWidth()) << margin;
            EXPECT_FLOAT_EQ(30, holder->GetFlap(i)->GetHeight());
            EXPECT_FLOAT_EQ((width + margin) * float(i), holder->GetFlap(i)->GetX()) << margin;
        }
        EXPECT_FLOAT_EQ(30, holder->GetTabArea()->GetY());
        EXPECT_FLOAT_EQ(170, holder->GetTab(2)->GetHeight());
    }
}

TEST_F(Tabs, AHolderWithoutWidthLeavesItsFlapsUnsized) {
    Ptr<UITabHolder> holder(new UITabHolder(30, UITabHolder::FlapsTop));
    holder->AddTab(new UITab(), Brask::String("one"), true);
    const float before = holder->GetFlap(0)->GetWidth();
    holder->SetTabFlapsMargin(5);
    EXPECT_FLOAT_EQ(before, holder->GetFlap(0)->GetWidth());
    holder->SetSize(120, 80);
    EXPECT_FLOAT_EQ(120, holder->GetFlap(0)->GetWidth());
}

TEST_F(Tabs, FlapsTakeHalfTheHolderColourWithWhiteText) {
    Ptr<UITabHolder> holder = Holder(2);
    EXPECT_EQ(CIwColour(100, 50, 25, 200), holder->GetFlap(1)->GetBgColor()) << "an enabled flap";
    EXPECT_EQ(CIwColour(255, 255, 255, 255), holder->GetFlap(1)->GetTextLabel()->GetTextColor());
}

TEST_F(Tabs, ShowingAPageClosesTheShownOneFirst) {
    Ptr<UITabHolder> holder = Holder(2);
    EXPECT_EQ(holder->GetTab(0), holder->GetShownTab());
    EXPECT_FALSE(holder->GetFlap(0)->IsEnabled()) << "the shown page's flap is disabled";
    holder->AddTab(new UITab(), Brask::String("third"), true);
    EXPECT_EQ((std::vector<std::string>{"close 0", "open 2"}), recorder.log);
    EXPECT_TRUE(holder->GetFlap(0)->IsEnabled());
    EXPECT_FALSE(holder->GetTab(0)->IsVisible());
    EXPECT_TRUE(holder->GetTab(2)->IsVisible());
    EXPECT_TRUE(holder->GetTab(2)->IsEnabled());
    EXPECT_FALSE(holder->GetTab(1)->IsVisible());
}

TEST_F(Tabs, HidingTwiceClosesOnceAndUnknownIndicesChangeNothing) {
    Ptr<UITabHolder> holder = Holder(2);
    holder->HideTab();
    holder->HideTab();
    EXPECT_EQ((std::vector<std::string>{"close 0"}), recorder.log);
    EXPECT_EQ(nullptr, holder->GetShownTab());
    recorder.log.clear();
    holder->ShowTab(1);
    for (int bad : {-1, 2, 99})
        holder->ShowTab(bad);
    EXPECT_EQ((std::vector<std::string>{"open 1"}), recorder.log);
    EXPECT_EQ(holder->GetTab(1), holder->GetShownTab());
}

TEST_F(Tabs, PressingAFlapShowsItsPageAndPagesAnswerOnlyTheirOwnEvents) {
    Ptr<UITabHolder> holder = Holder(3);
    QOR::UIButtonEvent press;
    EXPECT_TRUE(holder->ProcessGesture(holder->GetFlap(2), &press));
    EXPECT_EQ(holder->GetTab(2), holder->GetShownTab());
    EXPECT_FALSE(holder->ProcessGesture(holder.get(), &press)) << "not a flap";

    QOR::UITabOpenEvent open;
    open.index = 1;
    EXPECT_TRUE(holder->GetTab(1)->ProcessGesture(holder.get(), &open));
    EXPECT_FALSE(holder->GetTab(0)->ProcessGesture(holder.get(), &open));
}

} // namespace
