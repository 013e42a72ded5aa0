#pragma once
// The game's named sound effects: each operation stands for one moment of
// play and plays its name from the sound list "sounds/config.yaml" at the
// user's sound volume. One instance for the whole program.
#include "BraskSingleton.h"
#include "QORSoundLoader.h"

namespace VURN {

class Civil;
class MyCard;
class Player;

class Sounds : public QOR::SoundLoader, public Brask::Singleton<Sounds> {
public:
    Sounds() = default;
    ~Sounds() override = default;

    // A card dealt into the card row or drawn, after the delay in seconds.
    void DealCard(float delaySeconds);
    // A card goes onto a discard pile.
    void DiscardCard();
    // Opening and closing the enlarged card view or the zoom area.
    void ShowCardDetail();
    void HideCardDetail();
    // The enlarged view has shown the card: a technology or a finished
    // wonder in play sounds its unsuffixed identifier; any other card, and a
    // wonder still being built, is viewed in silence.
    void ViewCard(MyCard* card);
    // Opening and closing the players overview.
    void RollIn();
    void RollOut();
    // The device's own player's turn begins in an online game. By the active
    // profile's choice: loud plays at full volume whatever the sound volume,
    // decent like any other sound, none not at all.
    void NotifyOnTurn();
    // A colonisation auction begins; a button is tapped, or tapped while it
    // is disabled.
    void ColonizationStarts();
    void Click();
    // The sample that lets the user hear a new sound volume.
    void SampleSound();
    // A challenge scenario's unlock and completion effects.
    void ScenarioUnlock();
    void ScenarioComplete();
    void DisabledBtn();
    // The moves of a turn: a card taken from the card row, a technology
    // developed (a government by revolution or peacefully, any other by its
    // identifier), a leader played, a unit built (its identifier) or a
    // building (the age's "BUILD_<age>", then its identifier after
    // kBuildIdentifierDelayMs), a stage of a wonder ("BUILD_<age>"), a unit
    // disbanded or a building destroyed, a wonder finished (its unsuffixed
    // identifier after kFinishWonderDelayMs), a tactic played or adopted.
    void DrawCard();
    void DevelopTech(const Civil* card, bool revolution);
    void PlayLeader();
    void Build(const Civil* card);
    void BuildWonderStage(const Civil* wonder);
    void DestroyBuilding(const Civil* card);
    void FinishWonder(const Civil* wonder);
    void PlayTactic();
    // The end-of-turn food production, and right after it the resource
    // production: the identifier of the player's best worked mine (the
    // age-A mine when none is worked) at half the volume.
    void ProduceFood();
    void ProduceResources(Player* player);

    // An event card is played; the top current event is revealed.
    void PlayEvent();
    void RevealEvent();

    // The user's sound volume, read anew at every call (0 without a game).
    static float Volume();

    static constexpr float kBuildIdentifierDelayMs = 1250.0f;
    static constexpr float kFinishWonderDelayMs = 800.0f;
};

} // namespace VURN
