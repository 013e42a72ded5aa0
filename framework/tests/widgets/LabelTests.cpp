// Labels: what they answer to, fonts by name, the minimal line height on
// this screen, fitting text into the label, and the counting label.
#include "WidgetFixture.h"

#include "QORAnimNumLabel.h"

#include <string>

using Brask::Ptr;
using QOR::AnimNumLabel;
using QOR::BMLabel;

namespace {

// Checks text labels by measuring them: how a least height in inches or a fit to the label changes
// the font size, and how a counting label steps towards its target. Settings made directly on a
// field take effect at the next call that uses them, such as SetText or Update, so the order of
// the steps in a test matters. The labels use the fixture's font, whose own size is 20. The
// counting tests pass their own frame times, so the steps are exact.
class Labels : public WidgetTest::Fixture {
protected:
    Ptr<BMLabel> Label(float width, float height, const char* text) {
        Ptr<BMLabel> label(new BMLabel(sans, 0, 0, width, height, text, false));
        label->SetMultiline(Brask::TextStyle::SINGLE_LINE);
        return label;
    }
    float Inches(BMLabel& label) {
        // The world scale is part of the height, so a label in an enlarged parent measures taller
        // at the same font size.
        return game->GetVirtualScreen()->ConvertVirtualHeightToInches(label.GetTextHeight() *
                                                                      label.GetWorldScreenScaleY());
    }
};

TEST_F(Labels, MinimalHeightGrowsOnceAndLaterLabelsStartFromTheStoredSize) {
    Ptr<BMLabel> first = Label(400, 100, "Gold");
    const float ownSize = Inches(*first);
    ASSERT_GT(ownSize, 0);
    // Taken from the measured height rather than fixed, so the label must grow whatever the
    // screen's density is.
    const float minimum = ownSize * 1.5f;
    first->minimalRealHeight = minimum;
    // Setting the same text again is what applies the new minimum.
    first->SetText("Gold", Brask::TEXT_MODE_PLAIN);
    EXPECT_GE(Inches(*first), minimum);
    // The size is stored by font name and minimum, not by label, which is how the second label
    // finds it.
    const int stored = BMLabel::GetStoredMinimalHeightSize(sans->GetName(), minimum);
    ASSERT_GT(stored, 20);
    EXPECT_EQ(first->GetFontSize2Scale(), stored);
    EXPECT_EQ(first->GetExplicitFontSize(), -1) << "the explicit size is not changed";

    // Twice the world scale: a smaller size would do, the stored one is used.
    Ptr<QOR::Component> parent(new QOR::Component());
    parent->SetScaleXY(2, 2);
    // Starts without text so that the first real text is set only when both the parent's scale and
    // the minimum are in place.
    Ptr<BMLabel> second = Label(400, 100, "");
    parent->Add(Ptr<QOR::Component>(second.get()));
    second->minimalRealHeight = minimum;
    second->SetText("Wood", Brask::TEXT_MODE_PLAIN);
    EXPECT_EQ(second->GetFontSize2Scale(), stored);

    Ptr<BMLabel> off = Label(400, 100, "Stone");
    EXPECT_EQ(off->GetFontSize2Scale(), 0) << "no minimal height: the font's own size";
}

TEST_F(Labels, MinimalHeightStopsWhenTheTextHasNoHeight) {
    Ptr<BMLabel> label = Label(400, 100, "");
    label->minimalRealHeight = 100;
    label->SetText("", Brask::TEXT_MODE_PLAIN);
    // With a vertical scale of 0 the text measures 0 inches at any size, so the minimum cannot be
    // reached. The search for a larger size has to end at its limit instead of running on.
    label->SetScaleXY(1, 0);
    label->SetText("Gold", Brask::TEXT_MODE_PLAIN);
    EXPECT_LE(label->GetFontSize2Scale(), BMLabel::kMaxMinimalHeightSize);
}

TEST_F(Labels, FitBisectsTheSizeIntoTheLabel) {
    Ptr<BMLabel> probe = Label(1000, 200, "Civilization");
    const float width = probe->GetTextWidth();
    ASSERT_GT(width, 0);

    Ptr<BMLabel> fits = Label(width * 2, 200, "Civilization");
    fits->SetTextAutoresizing(true);
    EXPECT_EQ(fits->GetFontSize2Scale(), 20) << "a fitting text keeps its size";

    Ptr<BMLabel> tight = Label(width / 2, 200, "Civilization");
    tight->SetTextAutoresizing(true);
    // Half the width needs about half the size, 20 / 2 = 10. Sizes are whole numbers, hence the
    // tolerance of 1.
    EXPECT_NEAR(tight->GetFontSize2Scale(), 10, 1);
    EXPECT_LE(tight->GetTextWidth(), width / 2);

    tight->SetFontSize2Scale(-5);
    // A negative size is raised to 0 and not kept as -5, since -1 already means that no explicit
    // size is set.
    EXPECT_EQ(tight->GetExplicitFontSize(), 0);
}

// A fit that runs again while the layout is clean (a transform rebuild, the
// switch turned on again) starts from the font's own size on a layout made
// afresh, so it lands where the first fit did; measured on the stale layout it
// would stop at the own size and the next relayout would overflow the label.
TEST_F(Labels, AFitRunAgainOnACleanLayoutKeepsTheTextInsideTheLabel) {
    Ptr<BMLabel> probe = Label(1000, 200, "Civilization");
    const float width = probe->GetTextWidth();
    ASSERT_GT(width, 0);
    Ptr<BMLabel> tight = Label(width / 2, 200, "Civilization");
    tight->SetTextAutoresizing(true);
    const int fitted = tight->GetFontSize2Scale();
    // The fit must really have shrunk the text, or running it again could not go wrong in a way
    // the test would notice.
    ASSERT_LT(fitted, 20);
    ASSERT_LE(tight->GetTextWidth(), width / 2) << "the layout is clean after this measure";

    // No minimum height is set here, but the call runs the fit again.
    tight->CheckMinimalRealHeight();
    EXPECT_EQ(tight->GetFontSize2Scale(), fitted);
    tight->SetTextAutoresizing(true);
    EXPECT_EQ(tight->GetFontSize2Scale(), fitted);
    // A new alignment makes the layout again at the current size. A size that only seemed to fit
    // would now show as a text wider than the label.
    tight->SetHAlign(Brask::TextStyle::H_CENTER);
    EXPECT_LE(tight->GetTextWidth(), tight->GetWidth()) << "laid out again without a fit";
}

TEST_F(Labels, LabelWithoutFontIsHarmless) {
    Ptr<BMLabel> label(new BMLabel(0, 0, 50, 20, "text", false));
    // Each of these calls would normally measure the font. With none set they have to leave the
    // text as it is.
    label->minimalRealHeight = 1;
    label->SetTextAutoresizing(true);
    label->SetSize(10, 10);
    label->SetFontScaleToHeight(30);
    EXPECT_STREQ(label->GetText(), "text");
}

TEST_F(Labels, ALabelAnswersForEveryClassItIs) {
    Ptr<BMLabel> label(new BMLabel());
    for (const char* name : {BMLabel::CLASS_NAME, QOR::Label::CLASS_NAME, QOR::Area::CLASS_NAME,
                             QOR::Component::CLASS_NAME, Brask::GestureAccepter_ClassName})
        EXPECT_TRUE(label->Is(name)) << name;
    EXPECT_STREQ(QOR::Label::CLASS_NAME, "Label");
    EXPECT_FALSE(label->Is(QOR::UIComponent::CLASS_NAME));
}

TEST_F(Labels, AFontByANameTheResourcesDoNotKnowLeavesNoFont) {
    for (const char* name : {"", "fonts/no-such-font.fnt", static_cast<const char*>(nullptr)}) {
        Ptr<BMLabel> label(new BMLabel("#sans", "text", false));
        // Every round starts with a known font, so a null afterwards means that the name cleared
        // it and the old font was not kept.
        ASSERT_EQ(label->GetFont(), sans.get());
        label->SetFont(name);
        EXPECT_EQ(label->GetFont(), nullptr) << (name ? name : "null");
        label->SetFont("#sans");
        EXPECT_EQ(label->GetFont(), sans.get()) << "a known name sets it again";
    }
}

TEST_F(Labels, CountingLabelWritesSignsAndCountsOneNumberAtATime) {
    // The 100 before the flag is the time per unit in ms; the flag turns on the plus sign and the
    // 0 is the start value.
    Ptr<AnimNumLabel> label(new AnimNumLabel(nullptr, 0, 0, 100, 30, 100, true, 0, AnimNumLabel::STYLE_PLAIN));
    for (auto [value, text] : {std::pair{5, "+5"}, {0, "0"}, {-3, "-3"}}) {
        label->SetValNoAnim(value);
        EXPECT_STREQ(label->GetText(), text);
    }

    label->SetValNoAnim(0);
    // 1 second over 10 units is 100 ms each, so every frame of 100 ms shows exactly one new
    // number.
    label->SetValWithAnimationTime(10, 1.0f);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 10; ++frame) {
        label->Update(100);
        seen.push_back(label->GetText());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "+9", "+10"}));

    label->showPlusSign = false;
    label->SetValNoAnim(7);
    // From 7 to 3 is 4 units in 400 ms, again 100 ms each. Six frames are two more than needed, to
    // show that the count stops at 3 and does not run past it.
    label->SetValWithAnimationTime(3, 0.4f);
    seen.clear();
    for (int frame = 0; frame < 6; ++frame) {
        label->Update(100);
        if (seen.empty() || seen.back() != label->GetText())
            seen.push_back(label->GetText());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"6", "5", "4", "3"}));
    EXPECT_EQ(label->currentValue, 3.0f);

    // Counting to the current value keeps the speed.
    label->SetValWithAnimationTime(3, 1.0f);
    EXPECT_FLOAT_EQ(label->millisecondsPerUnit, 100.0f);
}

// A counting label at rest lets its tree rest; a new target set directly
// and marked, a delay or a pulse keeps it updated until the count is shown.
TEST_F(Labels, ACountingLabelIsUpdatedOnlyWhileItCounts) {
    struct Case {
        const char* name;
        AnimNumLabel::AnimNumLabelStyle style;
        float delayMs;
        int target;
        int framesAwake; // 100 ms frames until the tree rests
    };
    // With a delay of 250 ms the first three frames use it up, and the third does not count
    // although 50 ms of it are left over: 3 + 3 = 6. The pulse case has two counting frames and
    // two more until the scale is at rest.
    const Case cases[] = {
        {"count of three", AnimNumLabel::STYLE_PLAIN, 0, 3, 3},
        {"delay, then three", AnimNumLabel::STYLE_PLAIN, 250, 3, 6},
        {"pulse shrinking back after the last step", AnimNumLabel::STYLE_PULSE, 0, 2, 4},
        {"delay alone", AnimNumLabel::STYLE_PLAIN, 250, 0, 3},
    };
    for (const Case& c : cases) {
        Ptr<QOR::Area> root = Root();
        Ptr<AnimNumLabel> label(new AnimNumLabel(nullptr, 0, 0, 100, 30, 100, false, 0, c.style));
        root->Add(Ptr<QOR::Component>(label.get()), 10, 10);
        Frame(root, 100);
        EXPECT_TRUE(root->IsUpdateIdle()) << c.name << ": a label showing its value rests";

        label->delay = c.delayMs;
        label->targetValue = c.target;
        // The tree is at rest by now, so without this mark the frames would pass the label by and
        // the new target would stay unseen.
        label->MarkForUpdate();
        int awake = 0;
        for (; awake < 20; ++awake) {
            Frame(root, 100);
            if (root->IsUpdateIdle())
                break;
        }
        // The index starts at 0, so the frame in which the tree came to rest is one more. A label
        // that stays awake leaves the loop at 20 and fails here with 21.
        EXPECT_EQ(awake + 1, c.framesAwake) << c.name;
        EXPECT_STREQ(label->GetText(), std::to_string(c.target).c_str()) << c.name;
        EXPECT_FLOAT_EQ(label->GetScaleX(), 1.0f) << c.name;
    }
}

TEST_F(Labels, ACountingLabelWithoutSpeedLandsOnItsTargetAtOnce) {
    struct Case {
        const char* name;
        float millisecondsPerUnit;
        AnimNumLabel::AnimNumLabelStyle style;
        float dt;
    };
    // A time per unit of 0 or less cannot be divided by. The case with a frame of 0 ms would even
    // be 0 / 0, and it must still land on the target.
    const Case cases[] = {
        {"speed 0", 0, AnimNumLabel::STYLE_PLAIN, 16},
        {"negative speed", -50, AnimNumLabel::STYLE_PLAIN, 16},
        {"speed 0 in a frame of 0 ms", 0, AnimNumLabel::STYLE_PLAIN, 0},
        {"speed 0 with a pulse", 0, AnimNumLabel::STYLE_PULSE, 16},
    };
    for (const Case& c : cases) {
        Ptr<AnimNumLabel> label(
            new AnimNumLabel(nullptr, 0, 0, 100, 30, c.millisecondsPerUnit, false, 0, c.style));
        label->targetValue = 5;
        label->Update(c.dt);
        EXPECT_FLOAT_EQ(label->currentValue, 5) << c.name;
        EXPECT_STREQ(label->GetText(), "5") << c.name;
        // The pulse fades over the time of one unit. With no such time the next update has to end
        // it.
        label->Update(c.dt);
        EXPECT_FLOAT_EQ(label->GetScaleX(), 1.0f) << c.name << ": a pulse sinks back at once";
        EXPECT_FALSE(label->HasFrameWork()) << c.name;
    }
    Ptr<AnimNumLabel> label(new AnimNumLabel(nullptr, 0, 0, 100, 30, 100, false, 3, AnimNumLabel::STYLE_PLAIN));
    // 10 units in 0 seconds give 0 ms per unit, the same state as the cases above, reached by the
    // usual call.
    label->SetValWithAnimationTime(-7, 0);
    label->Update(16);
    EXPECT_STREQ(label->GetText(), "-7") << "a count in no time";
}

TEST_F(Labels, CountingWaitsForItsDelayAndPulses) {
    Ptr<AnimNumLabel> label(new AnimNumLabel(nullptr, 0, 0, 100, 30, 100, false, 0, AnimNumLabel::STYLE_PULSE));
    label->delay = 500;
    label->targetValue = 2;
    label->Update(300);
    // 300 + 200 ends the delay of 500 exactly.
    label->Update(200);
    EXPECT_STREQ(label->GetText(), "0") << "the frame that ends the delay does not count";
    label->Update(100);
    EXPECT_STREQ(label->GetText(), "1");
    EXPECT_FLOAT_EQ(label->GetScaleX(), 1.3f);
    label->Update(50);
    // The pulse adds 0.3 and loses it over the 100 ms of a unit, so after 50 ms half is left: 1 +
    // 0.15.
    EXPECT_FLOAT_EQ(label->GetScaleX(), 1.15f);
    label->Update(50);
    // Frames far longer than the pulse must stop the scale at 1 and not carry it below.
    label->Update(1000);
    label->Update(1000);
    EXPECT_FLOAT_EQ(label->GetScaleX(), 1.0f);
}

} // namespace
