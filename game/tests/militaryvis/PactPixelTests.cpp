// The pact dialogs drawn for real with a pact of the shipped catalogue and
// the shipped English texts: the offer, whose side switch shows the
// offerer's and the partner's colours under its letters and swaps them
// when tapped (pact_offer.png, pact_offer_swapped.png), and the partner's
// answer (pact_answer.png).
#include "VisPixels.h"

#include "VURNAvatar.h"
#include "VURNChoosePactPartnerDialog.h"
#include "VURNPactNegotiationArea.h"
#include "VURNPactSwitch.h"

using Brask::Ptr;
using MilitaryVisTest::VisPixels;
using ScenePixels::Pixel;

namespace {

// ACCEPTANCE_OF_SUPREMACY has sides: "[P1] accepts the supremacy of [P]".
constexpr const char* kPact = "ACCEPTANCE_OF_SUPREMACY";

bool Reddish(const Pixel& p) { return p[0] > 150 && p[1] < 90 && p[2] < 90; }
bool Bluish(const Pixel& p) { return p[2] > 150 && p[0] < 90; }

// The card's text without its markup: names come in colour runs.
std::string Plain(const Brask::String& text) {
    std::string out;
    bool inTag = false;
    for (const char* c = text.c_str(); *c; ++c) {
        if (*c == '<')
            inTag = true;
        else if (*c == '>')
            inTag = false;
        else if (!inTag)
            out += *c;
    }
    return out;
}

TEST_F(VisPixels, ThePactOfferSwitchShowsBothColoursUnderItsLettersAndSwapsThem) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->UseShippedTexts();
    Ptr<VURN::MilitaryCard> card = world->Deal(0, kPact);
    Ptr<VURN::ChoosePactPartnerDialog> dialog(new VURN::ChoosePactPartnerDialog(card.get(), &world->Seat(0)));
    world->scene->GetRootArea()->Add(dialog);
    dialog->Show();
    world->Settle();
    world->Tap(*dialog->GetPartnerRow(&world->Seat(1)));
    DrawAndSave("pact_offer.png");
    VURN::PactSwitch* sides = dialog->GetPactSwitch();
    ASSERT_NE(sides, nullptr);
    // The offerer (red) on side A, left; the partner (blue) right; the
    // shipped text names side B first.
    EXPECT_EQ(Plain(card->GetExtraText()).rfind("Bob accepts the supremacy of Ann:", 0), 0u)
        << card->GetExtraText().c_str();
    const Pixel left = Centre(*sides->GetMarkA()), right = Centre(*sides->GetMarkB());
    EXPECT_TRUE(Reddish(left)) << Rgb(left);
    EXPECT_TRUE(Bluish(right)) << Rgb(right);

    world->Tap(*sides);
    DrawAndSave("pact_offer_swapped.png");
    EXPECT_EQ(Plain(card->GetExtraText()).rfind("Ann accepts the supremacy of Bob:", 0), 0u)
        << card->GetExtraText().c_str();
    const Pixel leftAfter = Centre(*sides->GetMarkA()), rightAfter = Centre(*sides->GetMarkB());
    EXPECT_TRUE(Bluish(leftAfter)) << Rgb(leftAfter);
    EXPECT_TRUE(Reddish(rightAfter)) << Rgb(rightAfter);
}

TEST_F(VisPixels, ThePartnersAnswerShowsBothAvatarsThePactPictureAndTheButtons) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->UseShippedTexts();
    Ptr<VURN::MilitaryCard> card = world->Deal(0, kPact);
    Ptr<VURN::PactNegotiationArea> dialog(
        new VURN::PactNegotiationArea(card.get(), &world->Seat(0), &world->Seat(1), true));
    world->scene->GetRootArea()->Add(dialog);
    dialog->Show();
    world->Settle();
    DrawAndSave("pact_answer.png");
    // The partner takes side A: the shipped text names the offerer first.
    EXPECT_EQ(Plain(card->GetExtraText()).rfind("Ann accepts the supremacy of Bob:", 0), 0u)
        << card->GetExtraText().c_str();
    // The dialog's paper, read between the avatars below the pact picture,
    // and each part drawn over it.
    const CIwFVec2 paperAt = dialog->GetWorldPos2(CIwFVec2(dialog->GetPactPicture()->GetX(), 420));
    const Pixel paper = ScenePixels::At(paperAt.x, paperAt.y);
    for (QOR::Component* part : {static_cast<QOR::Component*>(dialog->GetOffererAvatar()),
                                 static_cast<QOR::Component*>(dialog->GetPartnerAvatar()),
                                 static_cast<QOR::Component*>(dialog->GetPactPicture()),
                                 static_cast<QOR::Component*>(dialog->GetDealButton()),
                                 static_cast<QOR::Component*>(dialog->GetRefuseButton())})
        EXPECT_GT(Distance(Centre(*part), paper), 40) << Rgb(Centre(*part)) << " over " << Rgb(paper);
    ASSERT_NE(dialog->GetPactSwitch(), nullptr);
    // The offerer's colour on the left under B, the partner's on the right under A.
    const Pixel sideB = Centre(*dialog->GetPactSwitch()->GetMarkB()), sideA = Centre(*dialog->GetPactSwitch()->GetMarkA());
    EXPECT_LT(dialog->GetPactSwitch()->GetMarkB()->GetX(), dialog->GetPactSwitch()->GetMarkA()->GetX());
    EXPECT_TRUE(Reddish(sideB)) << Rgb(sideB);
    EXPECT_TRUE(Bluish(sideA)) << Rgb(sideA);
}

} // namespace
