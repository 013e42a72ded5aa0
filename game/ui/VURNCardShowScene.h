#pragma once
// The full-screen card browser over the deck overview: the cards of one
// list large in a horizontal strip, scrolled to the tapped card, under a
// title naming the list. In the events view the noted events carry who
// played them and arrows stand before the current and the past events.
// The cards are the overview's own: closing makes them small again.
#include "QORUIScrollArea.h"
#include "VURNBaseScene.h"
#include "VURNCivilCard.h"
#include "VURNMilitaryCard.h"

#include <vector>

namespace VURN {

class Label;

class CardShowScene : public BaseScene {
public:
    static const char* const CLASS_NAME; // "CardShowScene"
    static constexpr float kGap = 2;

    explicit CardShowScene(QOR::Scene* parent);
    ~CardShowScene() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void loadResources() override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    bool OnBackButtonTapped() override;
    void SetSceneActive(bool active) override;

    // A negative age is stored as 0.
    void SetAge(int value) { age = value < 0 ? 0 : value; }
    int GetAge() const { return age; }
    // "A", "I", "II" or "III"; "A" for any other age.
    Brask::String GetAgeString() const;
    void SetCivil(Brask::Ptr<CivilCard> card, std::vector<Brask::Ptr<CivilCard>> list);
    void SetMilitary(Brask::Ptr<MilitaryCard> card, std::vector<Brask::Ptr<MilitaryCard>> list);
    // Pins and notes come one per card of the military list (a card without
    // a badge has a null pin); `count` past events of the cycle get a note.
    void SetEventsProperties(std::vector<Brask::Ptr<QOR::Area>> pins, int count, std::vector<Brask::String> notes);
    void ShowCivils();
    void ShowMilitaries(bool events);

    // The strip's measures: the card scale and one step width.
    float CardScale() const;
    float StepWidth() const;
    QOR::UIScrollArea* GetScrollArea() const { return scrollArea.get(); }
    Label* GetTitleLabel() const { return titleLabel.get(); }

private:
    void SetTitle(const char* key, bool withAge);
    void AddToStrip(QOR::Component* component, float x);

    int age = 0;
    Brask::Ptr<CivilCard> tappedCivil;
    Brask::Ptr<MilitaryCard> tappedMilitary;
    std::vector<Brask::Ptr<CivilCard>> civilList;
    std::vector<Brask::Ptr<MilitaryCard>> militaryList;
    Brask::Ptr<Label> titleLabel;
    Brask::Ptr<QOR::UIScrollArea> scrollArea;
    std::vector<Brask::Ptr<QOR::Area>> eventPins;
    std::vector<Brask::String> eventNotes;
    int pastNoteLimit = 0;
};

} // namespace VURN
