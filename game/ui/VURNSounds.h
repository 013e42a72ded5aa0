#pragma once
// The game's named sound effects: each operation stands for one moment of
// play and plays its name from the sound list "sounds/config.yaml" at the
// user's sound volume. One instance for the whole program.
#include "BraskSingleton.h"
#include "QORSoundLoader.h"

namespace VURN {

class Civil;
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
    // Opening and closing the players overview.
    void RollIn();
    void RollOut();
    // The device's own player's turn begins in an online game.
    void NotifyOnTurn();
    // A colonisation auction begins; a button is tapped, or tapped while it
    // is disabled.
    void ColonizationStarts();
    void Click();
    // The sample that lets the user hear a new sound volume.
    void SampleSound();
    void DisabledBtn();
    // The moves of a turn: a card taken from the card row, a technology
    // developed (by revolution with the flag), a leader played, a building
    // or unit built (or a stage of a wonder), a building destroyed, a
    // wonder finished, a tactic played or adopted.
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
};

} // namespace VURN
