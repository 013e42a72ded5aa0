// Spoken lines and the info panel under the board.
#include "BraskMessageName.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNPlayer.h"
#include "VURNTutorialSpeakingBubble.h"
#include "VURNTutorialTools.h"

namespace VURN {

namespace {
constexpr float kFadeOutMs = 250;
constexpr float kShortFadeOutMs = 50;
constexpr float kFadeInMs = 250;
constexpr int kInstructionFontScale = 50;
constexpr int kDefaultFontScale = 40;
constexpr uint8_t kInstructionAlpha = 216;
constexpr uint8_t kDefaultAlpha = 178;
} // namespace

Brask::String TutorialTools::FormatText(const Brask::String& key) const {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetTTexts() : nullptr;
    if (!texts)
        return key;
    Player* me = Me();
    // The line names the player in the seat's colour. The name was typed by a
    // person and must not open markup of its own in the bubble: the coloured
    // form escapes it inside its span, a plain one is escaped here.
    Brask::String name;
    if (me) {
        name = me->GetMsgName();
        if (!Brask::MessageNameIsMarkup(*me))
            name.escapeHTML();
    }
    return texts->Msg(key, (const Brask::BraskPlayerI*)me, name);
}

void TutorialTools::ShowLine(QOR::Component* target, Brask::String text, Brask::String placement) {
    if (bubble)
        bubble->RemoveFromParent();
    bubble = new SpeakingBubble();
    bubble->Create(this, target, text, placement);
}

void TutorialTools::ReplaceLine(Brask::String key, bool fragile) {
    const int head = HeadType();
    if (head != TILine && head != TIHint)
        return;
    TutItem& item = *items.front();
    item.type = TILine;
    item.text = FormatText(key);
    item.component = speaker.get();
    if (fragile)
        item.fragile = true;
    ProcessActItem();
}

void TutorialTools::HideBubble() {
    if (!bubble)
        return;
    bubbleHidden = true;
    HideLine();
}

void TutorialTools::HideLine() {
    if (!bubble)
        return;
    bubble->RemoveFromParent();
    bubble = nullptr;
}

void TutorialTools::SetInfo(Brask::String key) { SetHint(FormatText(key), 1); }

void TutorialTools::SetDefaultInfo() { SetHint(FormatText("tut-hint-gen"), 2); }

QOR::BMLabel* TutorialTools::HintLabel() const {
    GameScene* gameScene = scene.get();
    return gameScene ? gameScene->GetHintLabel() : nullptr;
}

void TutorialTools::SetHint(Brask::String text, int kind) {
    QOR::BMLabel* label = HintLabel();
    // Something else wrote to the label while it was idle.
    if (label && hintState == 0 && hintText != label->GetText())
        hintText = label->GetText();
    if (text == hintText && kind == hintKind)
        return;
    hintText = text;
    hintKind = kind;
    if (hintState == 1)
        return; // the running fade-out shows the new text
    const float fade = hintState == 2 ? kShortFadeOutMs : hintState == 3 ? kFadeInMs - hintTimer : kFadeOutMs;
    hintState = 1;
    hintTimer = fade;
    if (label) {
        label->BeginAnimation();
        label->SetAlpha(0);
        label->CommitAnimation(fade / 1000, Brask::AnimEaseType(0));
    }
}

void TutorialTools::ProcessHints(float ms) {
    // An enlarged card darkens and covers the board; what to do next stays
    // readable over it.
    if (GameScene* gameScene = scene.get())
        gameScene->SetHintBarOverCardDetail(gameScene->IsCardDetailShown());
    QOR::BMLabel* label = HintLabel();
    switch (hintState) {
    case 1:
        hintTimer -= ms;
        if (hintTimer > 0)
            return;
        if (label)
            label->SetText(hintText, Brask::TEXT_MODE_RICH);
        if (hintKind == 0) {
            hintState = 0;
            return;
        }
        if (label) {
            label->SetFontSize2Scale(hintKind == 1 ? kInstructionFontScale : kDefaultFontScale);
            label->SetHAlign(Brask::TextStyle::H_CENTER);
        }
        hintState = 2;
        return;
    case 2:
        if (bubble && bubble->IsVisible() && !bubble->IsFinished())
            return;
        if (label) {
            label->BeginAnimation();
            label->SetAlpha(hintKind == 1 ? kInstructionAlpha : kDefaultAlpha);
            label->CommitAnimation(kFadeInMs / 1000, Brask::AnimEaseType(0));
        }
        hintTimer = kFadeInMs;
        hintState = 3;
        return;
    case 3:
        hintTimer -= ms;
        if (hintTimer <= 0)
            hintState = 0;
        return;
    default:
        return;
    }
}

} // namespace VURN
