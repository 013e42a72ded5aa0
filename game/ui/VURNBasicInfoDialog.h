#pragma once
// An information dialog of a given size: an optional title bar, room for a
// picture or a text, a darkening of the board behind it and a round OK
// button on the lower edge. Tapping OK closes it and finishes the state that
// waits for it. It also lays out a strip of building pictures and military
// cards for the dialogs that tell what a fight or a colony cost.
#include "VURNButtonRound.h"
#include "VURNDialog.h"

#include <vector>

namespace VURN {

class BasicInfoDialog : public Dialog {
public:
    static const char* const CLASS_NAME; // "BasicInfoDialog"

    // `title` is the shown title text (already looked up); empty makes no
    // title bar.
    BasicInfoDialog(const Brask::String& title, float width, float height);
    ~BasicInfoDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // The darkening fades in, then the dialog grows.
    void Show() override;
    // The darkening fades out, then the dialog shrinks.
    void Hide(bool removeWhenDone) override;
    void SetAcceptingEvents() override;
    // A tap on OK closes the dialog unless the tutorial refuses; while the
    // tutorial waits for a tap it takes every gesture. Others go to the base.
    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override;

    // Finishes the waiting state and hides the dialog for good.
    virtual void Close();

    void SetDarkeningParams(int layer, float opacity, float fadeIn, float fadeOut);
    // One building picture per distinct unit (in the order of first
    // occurrence) with a worker per occurrence, then the military cards in
    // order, all scaled to `height` and fitted into `maxWidth` from (x, y).
    // Unknown ids are logged and skipped. Returns the strip.
    Brask::Ptr<QOR::Component> PlaceUnitsAndCards(const std::vector<Brask::String>& units,
                                                  const std::vector<Brask::String>& cards, float x, float y,
                                                  float maxWidth, float height);

    // The result screen of a challenge: its name on a banner, its picture,
    // and either the won dominance over the group's background or a veiled
    // picture with the loss lines; the best dominance so far under both.
    // `result` is the lead over the best opponent, negative for a loss;
    // `players` counts every seat of the game, resigned ones included.
    void SetChallenge(const Brask::String& challengeId, int result, int previousBest, int players, int cardSet);
    // The background picture of a challenge group ("gods" shares the
    // classic one); empty for a name that could leave its folder.
    static Brask::String ChallengeBackground(const Brask::String& group);

    const Brask::String& GetTitle() const { return title; }
    ButtonRound* GetOkButton() const { return okButton.get(); }
    int GetDarkeningLayer() const { return darkeningLayer; }
    float GetDarkeningOpacity() const { return darkeningOpacity; }

protected:
    Brask::String title;
    Brask::Ptr<ButtonRound> okButton;
    int darkeningLayer = 5;
    float darkeningOpacity = 0.25f;
    float darkeningFadeIn = 0.5f;
    float darkeningFadeOut = 0.5f;
    // The cards the strip's building pictures show: a picture keeps only a
    // weak link to its card.
    std::vector<Brask::Ptr<MyCard>> stripCards;
};

} // namespace VURN
