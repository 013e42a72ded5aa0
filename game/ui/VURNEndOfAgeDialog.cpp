/*
 * Announces a new age with a banner made of a word picture, a numeral and a caption, and adds a
 * log box and an OK button when there is text. The constructor lays everything out, and Show plays
 * the entrance as delayed animations that follow one another. With text the dialog waits for the
 * player; without it Update may close it by countdown. Both ways end in Close, which first marks
 * the waiting owner state finished and then hides and removes the dialog.
 */
#include "VURNEndOfAgeDialog.h"

#include "BraskBaseApp.h"
#include "BraskGestureEngine.h"
#include "BraskGestureEvent.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNSounds.h"

#include <algorithm>

namespace VURN {

const char* const EndOfAgeDialog::CLASS_NAME = "EndOfAgeDialog";

namespace {

constexpr float kHeaderScale = 1.4f;

Brask::Ptr<QOR::Area> Picture(const Brask::String& image) {
    return Brask::Ptr<QOR::Area>(new QOR::Area(image.c_str(), QOR::Area::BgImage));
}

// One segment on both scale channels, whatever else changed.
void ScaleKeyframe(QOR::Component& part, float seconds, Brask::AnimEaseType in, Brask::AnimEaseType out) {
    // The segment ends at the scale set just before, so each call must directly follow its
    // SetScaleXY.
    part.AddAnimationKeyframe(QOR::Component::ANIM_SCALEY_HASH, seconds, in, out, false);
    part.AddAnimationKeyframe(QOR::Component::ANIM_SCALEX_HASH, seconds, in, out, false);
}

// Fades run on the colour channel, which carries the alpha value.
void ColourKeyframe(QOR::Component& part, float seconds) {
    part.AddAnimationKeyframe(QOR::Component::ANIM_COLOR_HASH, seconds, Brask::ANIM_EASE_LINEAR,
                              Brask::ANIM_EASE_LINEAR, false);
}

} // namespace

// Gives back exactly two capital letters unchanged and "EN" for anything else: "DE" stays "DE",
// while "de", "DEU" and an empty string become "EN". The length is tested first, so the letters
// are read only when both exist.
Brask::String EndOfAgeDialog::PictureLanguage(const Brask::String& language) {
    const char* code = language.c_str();
    const bool twoCapitals = language.getLength() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' &&
                             code[1] <= 'Z';
    return twoCapitals ? language : Brask::String("EN");
}

EndOfAgeDialog::EndOfAgeDialog(int newAge, const Brask::String& text)
    : BasicInfoDialog(Brask::String(), 1400, 880), age(newAge) {
    SetBgType(QOR::Area::BgNone);
    // Hides what the base dialog built, the OK button included. This must run before the header is
    // added, or the header would be hidden too; Show makes the button visible again only when
    // there is a log box.
    for (const auto& child : GetChildren())
        child->SetVisible(false);
    SetDrawLayer(6);
    SetAnimLayer(6);

    Game* game = GetVURNGame();
    // The code names a picture file: only a plain language code may.
    const Brask::String language = PictureLanguage(game ? game->GetCurrentLanguageAsString() : Brask::String());
    numeral = Picture(Brask::String::Format("GameScene/dialogs/end_of_age/EoA-age-%d.png", age));
    word = Picture("GameScene/dialogs/end_of_age/EoA-age_" + language + ".png");
    const float row = word->GetWidth() + 20 + numeral->GetWidth();

    header = QOR::Area::Create3Patch("GameScene/dialogs/end_of_age/EoA-header.png", 0.45f, 0.55f);
    // The header leaves 400 on each side of the picture row but is at least 1024 wide. With a word
    // of 400 and a numeral of 100, the row is 520 and the header 1320; a row of 224 or less gives
    // the minimum.
    header->SetSize(std::max(1024.0f, row + 800), 361);
    header->SetPivot(0.5f, 0.5f);
    header->SetScaleXY(kHeaderScale, kHeaderScale);
    // The header scales about its middle, so half its scaled size puts its top left corner at the
    // dialog's origin. The dialog takes the same scaled size, which centres the box and the button
    // below.
    header->SetPosition(header->GetWidth() * kHeaderScale / 2, header->GetHeight() * kHeaderScale / 2);
    SetSize(header->GetWidth() * kHeaderScale, header->GetHeight() * kHeaderScale);
    Add(header);

    // Positions inside the header are unscaled. With a row of 520 in a header of 1320, the first
    // picture starts at 400 and, if it is 400 wide, the second at 820. Korean puts the numeral
    // first, and the gap of 20 follows whichever picture leads.
    const float x0 = (header->GetWidth() - row) / 2;
    const bool numeralFirst = language == "KO";
    QOR::Area* first = numeralFirst ? numeral.get() : word.get();
    QOR::Area* second = numeralFirst ? word.get() : numeral.get();
    header->Add(Brask::Ptr<QOR::Component>(first), x0, 106);
    header->Add(Brask::Ptr<QOR::Component>(second), x0 + first->GetWidth() + 20, 106);

    caption = new QOR::BMLabel(game ? game->GetBenguiatFontByLang().c_str() : "#merri",
                               (header->GetWidth() - 320) / 2, 260, 320, 50, "", true);
    caption->SetVAlign(Brask::TextStyle::V_MIDDLE);
    caption->SetHAlign(Brask::TextStyle::H_CENTER);
    caption->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    caption->SetFontSize2Scale(35);
    caption->SetColor(201, 178, 136, 255);
    caption->SetText(game ? game->GetGText(Brask::String::Format("label-age-%d", age).c_str()) : Brask::String(),
                     Brask::TEXT_MODE_RICH);
    header->Add(caption);

    if (!text.isEmpty()) {
        logBox = CreateLogStyleTextBox(text, 1536);
        logBox->SetPosition((GetWidth() - logBox->GetWidth()) / 2, header->GetHeight() * kHeaderScale);
        logBox->SetVisible(false);
        // Turns the countdown off, as Update counts only values above 0; a dialog with text stays
        // until it is closed by a tap.
        autoCloseMs = -1;
        // One layer above the box's effective layer, so the button is not covered by it.
        const int layer = logBox->GetDrawLayer(QOR::Component::LAYER_INHERIT) + 1;
        okButton->SetDrawLayer(layer);
        okButton->SetAnimLayer(layer);
        okButton->SetPosition(GetWidth() / 2, logBox->GetBottom() + 10);
    }

    SetPivot(0.5f, 0.5f);
    GameScene* scene = GetVURNScene();
    if (QOR::Component* root = scene ? scene->GetRootArea() : nullptr)
        SetPosition(root->GetWidth() / 2, root->GetHeight() / 3);
}

EndOfAgeDialog::~EndOfAgeDialog() = default;

bool EndOfAgeDialog::Is(const char* className) const {
    return className == CLASS_NAME || BasicInfoDialog::Is(className);
}

void EndOfAgeDialog::Show() {
    shown = true;
    MarkForUpdate();
    SetAcceptingEvents();
    SetVisible(true);
    const float scale = CalculateScaleByScreenHeight();
    SetScaleXY(scale, scale);

    // The header bursts out past its size while it fades in, then settles.
    // Each channel keeps its own pace: the fade is quicker than the growth.
    header->SetScaleXY(0.5f, 0);
    header->SetVisible(true);
    header->SetAlpha(0);
    // Makes the small, transparent state the starting point, so the values set after
    // BeginAnimation are what the header moves towards.
    header->WarpAnimation();
    header->BeginAnimation();
    header->SetAlpha(255);
    header->SetScaleXY(1.6f, 1.8f);
    ScaleKeyframe(*header, 0.4f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_CUB_INOUT);
    ColourKeyframe(*header, 0.2f);
    // The second segment brings the header back from 1.6 by 1.8 to 1.4. Both take 0.4 s, so it
    // rests after 0.8 s, just when the log box starts to unfold; a change here must be matched in
    // the delays below.
    header->SetScaleXY(kHeaderScale, kHeaderScale);
    ScaleKeyframe(*header, 0.4f, Brask::ANIM_EASE_CUB_INOUT, Brask::ANIM_EASE_CUB_INOUT);

    if (logBox) {
        // The log unfolds after 0.8 s, the button pops up after 1.2 s.
        logBox->SetVisible(true);
        logBox->SetScaleXY(1, 0);
        logBox->SetAlpha(0);
        logBox->WarpAnimation();
        logBox->BeginAnimation();
        logBox->AddAnimationDelay(QOR::Component::ANIM_SCALEY_HASH, 0.8f);
        logBox->AddAnimationDelay(QOR::Component::ANIM_COLOR_HASH, 0.8f);
        logBox->SetAlpha(255);
        logBox->SetScaleXY(1, 1);
        // Only the vertical scale needs a segment, as the width is 1 from the start. It ends at
        // 0.8 + 0.4 = 1.2 s, the delay of the button.
        logBox->AddAnimationKeyframe(QOR::Component::ANIM_SCALEY_HASH, 0.4f, Brask::ANIM_EASE_LINEAR,
                                     Brask::ANIM_EASE_CUB_OUT, false);
        ColourKeyframe(*logBox, 0.2f);
        okButton->SetVisible(true);
        okButton->SetScaleXY(0, 0);
        okButton->SetAlpha(0);
        okButton->WarpAnimation();
        okButton->BeginAnimation();
        for (const char* channel :
             {QOR::Component::ANIM_SCALEY_HASH, QOR::Component::ANIM_SCALEX_HASH, QOR::Component::ANIM_COLOR_HASH})
            okButton->AddAnimationDelay(channel, 1.2f);
        okButton->SetAlpha(255);
        ColourKeyframe(*okButton, 0.15f);
        // The button overshoots to 1.1 in 0.3 s and settles at 1 in another 0.15 s, so the whole
        // entrance ends after 1.65 s.
        okButton->SetScaleXY(1.1f, 1.1f);
        ScaleKeyframe(*okButton, 0.3f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_CUB_OUT);
        okButton->SetScaleXY(1, 1);
        ScaleKeyframe(*okButton, 0.15f, Brask::ANIM_EASE_CUB_INOUT, Brask::ANIM_EASE_CUB_INOUT);
        ShowDarkening(5, 0.4f, 0.6f);
    } else {
        ShowDarkening(5, 0.3f, 0.6f);
    }

    GameScene* scene = GetVURNScene();
    if (scene)
        scene->SetCurrentlyShownDialog(this);
    SetAcceptingEvents();
    // Through the scene, so the card row and the controls the zoom moved
    // aside come back with it.
    if (scene)
        scene->HideZoomArea();
    if (scene && scene->GetCardDetailArea())
        scene->GetCardDetailArea()->Hide(true);
}

// Clearing `shown` first stops the countdown while the dialog shrinks. The darkening fades over
// the same 0.4 s, and the scene is told at once, not after the animation.
void EndOfAgeDialog::Hide(bool removeWhenDone) {
    shown = false;
    BeginAnimation();
    SetScaleXY(0.5f, 0);
    SetVisible(false);
    AddAnimationKeyframe(0.4f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_CUB_INOUT);
    if (removeWhenDone)
        SetAnimationAutoRemoveCallback();
    HideDarkening(0.4f);
    if (GameScene* scene = GetVURNScene())
        scene->CloseShownDialog(this);
}

// The owner state is marked before the dialog is hidden with removal, as the link to it belongs to
// this dialog. The gesture engine is reset last, so a gesture begun on the dialog does not carry
// on after it.
void EndOfAgeDialog::Close() {
    autoCloseMs = -1;
    FinishOwnerState();
    Hide(true);
    if (Brask::GestureEngine* gestures = Brask::BaseApp::GetGestureEngine())
        gestures->reset();
}

bool EndOfAgeDialog::Update(float ms) {
    if (shown && autoCloseMs > 0) {
        // The value need not hit 0 exactly: with 10 ms left, a frame of 16 ms gives -6 and closes
        // the dialog. Close then sets -1, so the countdown cannot fire twice.
        autoCloseMs -= ms;
        if (autoCloseMs <= 0)
            Close();
    }
    return true;
}

// Returns true for every gesture, so none is passed on while the dialog receives them. A waiting
// tutorial is served first, and anything but a tap is swallowed.
bool EndOfAgeDialog::ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    if (TutorialTakesGesture(event) || !IsTapGesture(event))
        return true;
    GameSession* session = GetVURNGameSession();
    if (target == okButton.get()) {
        if (TutorialRefusesClose())
            return true;
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->Click();
        okButton->SetPushedWithReturnToState(okButton->GetState(), 400);
        Close();
    } else if (!(session && session->IsTutorial())) {
        // A tap beside the button closes too, except in a tutorial, where only the button or the
        // countdown does. Without a session the tap closes.
        Close();
    }
    return true;
}

} // namespace VURN
