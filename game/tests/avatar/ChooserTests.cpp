// The avatar chooser driven by taps on its buttons, as the set-up and
// profile screens show it.
#include "AvatarWorld.h"

#include "QORUIEvents.h"
#include "VURNAvatarChooser.h"
#include "VURNLabel.h"
#include "VURNSettingsButton.h"

#include <string>
#include <vector>

using Brask::Ptr;

namespace {

// Each test opens its own chooser on the host scene, drives it by taps or direct calls, then
// compares its state with pictures and texts looked up independently. Chooser() has to come before
// any TapOn, because a tap is aimed at the centre of a component that is already on the scene.
class ChooserTests : public AvatarTest::World {
protected:
    // Colours in taken are withheld from the chooser; the empty default leaves all four
    // selectable. One frame runs before the chooser is returned, so tests start from a chooser
    // that has been through the scene's loop.
    Ptr<VURN::AvatarChooser> Chooser(std::vector<Brask::Color> taken = {}) {
        Ptr<VURN::AvatarChooser> chooser(new VURN::AvatarChooser(nullptr, taken));
        scene->GetRootArea()->Add(chooser, 700, 300);
        Frame();
        return chooser;
    }
    void TapOn(QOR::Component& component) {
        const CIwFVec2 at = CentreOf(component);
        Tap(at.x, at.y);
    }
};

TEST_F(ChooserTests, ColourTapsGoThroughTheFourColoursAndTheLooksFollow) {
    Ptr<VURN::AvatarChooser> chooser = Chooser();
    EXPECT_FLOAT_EQ(chooser->GetAvatar()->GetWidth(), 659 * 0.55f);
    // Green is listed again at the end so that the fourth tap proves the wrap from blue back to
    // the start.
    const Brask::Color expected[] = {Brask::COLOR_GREEN, Brask::COLOR_YELLOW, Brask::COLOR_RED, Brask::COLOR_BLUE,
                                     Brask::COLOR_GREEN};
    for (size_t i = 0; i < std::size(expected); ++i) {
        // The first pass taps nothing and so checks the state in which the chooser opens.
        if (i > 0)
            TapOn(*chooser->GetColorButton());
        const std::string name = Brask::Utils::GetColorAsString(expected[i]).c_str();
        SCOPED_TRACE(name);
        EXPECT_EQ(chooser->GetColor(), expected[i]);
        // Picture() fails by itself when the file is missing, so two null textures can't pass as a
        // match.
        EXPECT_EQ(chooser->GetColorButton()->GetIcon()->GetTexture(), Picture("settings/" + name + "_but.png"));
        EXPECT_EQ(chooser->GetAvatar()->GetFrame()->GetTexture(), Picture("avatars/frame_this_" + name + ".png"));
        EXPECT_EQ(chooser->GetAvatar()->GetNamePlate()->GetTexture(), Picture("avatars/name_" + name + ".png"));
        EXPECT_EQ(std::string(chooser->GetColorButton()->GetText().c_str()),
                  game->GetCommonTexts()->Msg(name.c_str(), chooser->GetGender()).c_str());
        // The comparison above would also hold if both sides kept raw markup such as "[g(...)]",
        // hence the separate search for a bracket.
        EXPECT_EQ(std::string::npos, std::string(chooser->GetColorButton()->GetText().c_str()).find('['))
            << "the colour word is formatted with the gender";
    }
}

TEST_F(ChooserTests, TakenColoursAreSkippedAndFallbacksTakeTheFirstEnabledColour) {
    // With green and red taken, yellow and blue remain: the chooser opens on yellow, a tap skips
    // red to blue, and the next skips green back to yellow.
    Ptr<VURN::AvatarChooser> chooser = Chooser({Brask::COLOR_GREEN, Brask::COLOR_RED});
    EXPECT_EQ(chooser->GetColor(), Brask::COLOR_YELLOW);
    TapOn(*chooser->GetColorButton());
    EXPECT_EQ(chooser->GetColor(), Brask::COLOR_BLUE);
    TapOn(*chooser->GetColorButton());
    EXPECT_EQ(chooser->GetColor(), Brask::COLOR_YELLOW);

    // Blue is chosen first so that the fallback to yellow is a visible change.
    chooser->ChangeColor(Brask::COLOR_BLUE);
    chooser->ChangeColor(Brask::COLOR_NONE);
    EXPECT_EQ(chooser->GetColor(), Brask::COLOR_YELLOW);
    Ptr<VURN::Avatar> seat(new VURN::Avatar());
    // Red is taken, so the chooser must not adopt it from the new avatar; the avatar it shows has
    // to end up yellow too.
    seat->SetAvatarColor(Brask::COLOR_RED);
    chooser->SetAvatar(seat);
    EXPECT_EQ(chooser->GetColor(), Brask::COLOR_YELLOW);
    EXPECT_EQ(chooser->GetAvatar()->GetAvatarColor(), Brask::COLOR_YELLOW);

    // Nothing enabled: the colour stays and nothing is read past the list.
    chooser->SetEnabledColors({}, true);
    chooser->ChangeColor(Brask::COLOR_NONE);
    chooser->SetAvatar(seat);
    TapOn(*chooser->GetColorButton());
    EXPECT_EQ(chooser->GetColor(), Brask::COLOR_YELLOW);
}

TEST_F(ChooserTests, TheGenderButtonSwitchesPictureIconAndCaption) {
    Ptr<VURN::AvatarChooser> chooser = Chooser();
    chooser->GetAvatar()->SetRankValue(12);
    chooser->SetGender(Brask::GENDER_MALE);
    EXPECT_EQ(std::string(chooser->GetAvatar()->GetAvatarFile().c_str()), "avatars/user/male3.png");
    // Cleared here because the flag must be raised by the tap alone, not by the set-up calls
    // before it.
    chooser->changed = false;
    TapOn(*chooser->GetGenderButton());
    EXPECT_TRUE(chooser->changed);
    EXPECT_EQ(chooser->GetGender(), Brask::GENDER_FEMALE);
    EXPECT_EQ(std::string(chooser->GetAvatar()->GetAvatarFile().c_str()), "avatars/user/female3.png");
    EXPECT_EQ(chooser->GetGenderButton()->GetIcon()->GetTexture(), Picture("settings/female_but.png"));
    EXPECT_EQ(std::string(chooser->GetGenderButton()->GetText().c_str()), game->GetCommonTexts()->GetText("prof_female").c_str());
    TapOn(*chooser->GetGenderButton());
    EXPECT_EQ(chooser->GetGenderButton()->GetIcon()->GetTexture(), Picture("settings/male_but.png"));

    // A set aiNumber takes the place of the rank in choosing the picture: 2 with female gives
    // aif2.png, although the rank is still 12. The number is a plain field, so SetGender follows
    // it to renew the picture.
    chooser->aiNumber = 2;
    chooser->SetGender(Brask::GENDER_FEMALE);
    EXPECT_EQ(std::string(chooser->GetAvatar()->GetAvatarFile().c_str()), "avatars/ai/aif2.png");
}

// The colour's caption is formatted with the gender given, also the third
// form of "no gender", while the chooser itself keeps male or female.
TEST_F(ChooserTests, TheColourCaptionTakesTheGenderAsGiven) {
    Ptr<VURN::AvatarChooser> chooser = Chooser();
    game->GetCommonTexts()->SetText("green", "[g(Zeleny|Zelena|Zelene)]");
    chooser->ChangeColor(Brask::COLOR_GREEN);
    struct Step {
        Brask::Gender given;
        const char* caption;
        Brask::Gender kept;
    };
    // Unknown is given again after female to show that the kept gender becomes male and is not
    // simply the previous one.
    const Step steps[] = {
        {Brask::GENDER_UNKNOWN, "Zelene", Brask::GENDER_MALE},
        {Brask::GENDER_FEMALE, "Zelena", Brask::GENDER_FEMALE},
        {Brask::GENDER_UNKNOWN, "Zelene", Brask::GENDER_MALE},
        {Brask::GENDER_FEMALE, "Zelena", Brask::GENDER_FEMALE},
        {Brask::GENDER_MALE, "Zeleny", Brask::GENDER_MALE},
    };
    for (const Step& step : steps) {
        chooser->SetGender(step.given);
        EXPECT_STREQ(step.caption, chooser->GetColorButton()->GetText().c_str()) << step.given;
        EXPECT_EQ(step.kept, chooser->GetGender()) << step.given;
    }
}

TEST_F(ChooserTests, AReadOnlyChooserIgnoresTapsAndOtherGesturesAreNotItsOwn) {
    Ptr<VURN::AvatarChooser> chooser = Chooser();
    chooser->SetEditable(false);
    // Cleared after SetEditable, so that only the two taps could raise it.
    chooser->changed = false;
    TapOn(*chooser->GetColorButton());
    TapOn(*chooser->GetGenderButton());
    EXPECT_EQ(chooser->GetColor(), Brask::COLOR_GREEN);
    EXPECT_EQ(chooser->GetGender(), Brask::GENDER_MALE);
    EXPECT_FALSE(chooser->changed);
    chooser->SetEditable(true);
    // The same tap works once editing is back on, which shows that the earlier ones were ignored
    // and did not just miss the button.
    TapOn(*chooser->GetColorButton());
    EXPECT_EQ(chooser->GetColor(), Brask::COLOR_YELLOW);

    QOR::UIButtonEvent press;
    // The chooser is editable again by now, so false here comes from the arguments: a component
    // that is not one of its buttons, then a null event.
    EXPECT_FALSE(chooser->ProcessGesture(chooser->GetAvatar(), &press));
    EXPECT_FALSE(chooser->ProcessGesture(chooser->GetColorButton(), nullptr));
}

TEST_F(ChooserTests, PicturesComeFromTheLeaderFolderAndWrapAround) {
    Ptr<VURN::AvatarChooser> chooser = Chooser();
    const std::vector<Brask::String>& pictures = chooser->GetPictures();
    // More than two pictures are needed for left and right from index 0 to land on different
    // entries; the assert also guards pictures[0] below.
    ASSERT_GT(pictures.size(), 2u);
    for (const Brask::String& path : pictures)
        EXPECT_TRUE(path.StartsWith("avatars/common/")) << path.c_str();
    chooser->OnLeft();
    EXPECT_EQ(chooser->GetPictureIndex(), int(pictures.size()) - 1);
    chooser->OnRight();
    EXPECT_EQ(chooser->GetPictureIndex(), 0);
    EXPECT_EQ(chooser->GetAvatar()->GetAvatarFile(), pictures[0]);
    // An unknown path gives 0, the same index as the first picture, so callers can't tell the two
    // cases apart by the result.
    EXPECT_EQ(chooser->GetAvatarFileIndex("avatars/none.png"), 0);
}

} // namespace
