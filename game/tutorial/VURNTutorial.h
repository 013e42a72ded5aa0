#pragma once
// The tutorial's script: 160 numbered steps (0-159) in ten chapters, one
// chapter per game round. Each step, when it starts, queues its items and
// hands over to the driver; when the queue runs empty the next step
// starts. Here too: the tutorial game's fixed decks, its two rule hooks,
// its two scripted game changes, the board parts it shows, and the restore
// of the step after a saved tutorial game was loaded.
#include "VURNTutorialTools.h"

#include <vector>

namespace VURN {

class Civil;
class Military;
class MyCard;
class PlayDefenseCardsDialog;
class PlayerArea;
class TokenBanks;
class PlayerImage;

class Tutorial : public TutorialTools {
public:
    using TutPhase = int;
    static constexpr TutPhase kFirstPhase = 0;
    static constexpr TutPhase kLastPhase = 159;
    static constexpr int kChapters = 10;

    Tutorial(GameScene* scene, GameSession* session);
    ~Tutorial() override;

    void InitTutorial() override;
    void NextPhase() override;
    void PerformPhase() override;
    int CheckAction(Brask::String action, QOR::Component* component) override;
    void ShowUIComponent(Brask::String name) override;
    void DoAnim(Brask::String name) override;

    // The step's name; null above 159 or for a step without one.
    static const char* GetStepIdent(TutPhase phase);
    // The chapter a step belongs to (0 for step 0) and a chapter's first step.
    static int ChapterOfStep(TutPhase phase);
    static TutPhase FirstStepOfChapter(int chapter);
    void DoWelcomeBack();
    float GetCivilActionsOffset(int n) const;
    float GetMilitaryActionsOffset(int n) const;
    Player* Opp() const;
    PlayerImage* OppImage() const;
    PlayerArea* OppArea() const;
    QOR::Component* OppAvatar() const;
    QOR::Component* Pyramid() const;

    // ---- the tutorial game ----
    void PrepareCivilDeckA();
    void PrepareCivilDeckI();
    void PrepareCivilDeckII();
    void PrepareMilDeckA();
    void PrepareMilDeckI();
    void PrepareMilDeckII();
    // Politics from round 8 on, military cards drawn from round 7 on.
    bool HasPoliticalPhase() const;
    bool DrawsMilitaryCards() const;
    // 1: the second player joins; 2: the local player is given warriors.
    void PerformEventCommand(int command);
    void ShowBanks();
    void AfterLoad();

    // What the restore reads of the board, so that the choice of the step
    // can be made (and tested) apart from the board.
    struct LoadedBoard {
        int round = 0;
        bool inProduction = false;    // the current state is the end-of-turn production
        bool onePlayer = false;       // the game has a single player
        bool othersTurn = false;      // the turn player is not the local player
        bool actionPhase = false;     // the local player's action phase
        bool politicsPhase = false;   // the local player's politics phase
        bool eventEvaluation = false; // an event card is being evaluated
        bool discardPhase = false;
        bool hasLeader = false;
        bool leaderIsTutor = false;   // the leader in play is "TUTOR_A"
        bool governmentOfAgeI = false;
        bool hasMilitarySpecial = false;
        bool hasWonderUnderConstruction = false;
        int wonderStagesBuilt = 0;
        bool canUndo = false, canRedo = false;
        int freeWorkers = 0;
        int civilActions = 0;
        int hand = 0;         // civil hand
        int militaryHand = 0; // military hand
        int resources = 0;
        bool holdsMonarchy = false; // "MONARCHY" is in the civil hand
        bool mineIDeveloped = false, labIDeveloped = false, infantryADeveloped = false;
        int farmA = 0, mineA = 0, labA = 0, templeA = 0, infantryA = 0, mineI = 0, labI = 0;
    };
    // The chapter the board stands in and the step to resume at.
    static int LoadedChapter(const LoadedBoard& board);
    static TutPhase ChooseStepAfterLoad(const LoadedBoard& board);
    LoadedBoard ReadLoadedBoard() const;
    // Shows the board parts a resumed step expects, without animation.
    void RestoreBoardForPhase(TutPhase resumed, bool civilActionsHidden);

    // ---- the action filter ----
    // Offers card-row slots: the player may take only the cards of the
    // slots added, until his civil hand holds `count` cards.
    void PrepareCardTaking(int count);
    // Adds a slot to the offer and queues the pulsing of its card.
    void AddCardToTake(int slot);
    // Plain browsing: looking at cards, opening and closing views.
    bool IsStdBrowsing(Brask::String action, QOR::Component* component) const;
    // "ab" on an action button of that action identifier.
    static bool IsActionButton(Brask::String action, QOR::Component* component, Brask::String identifier);
    // The card a "take-card" or a "take_civil" button takes; null otherwise.
    static Civil* GetCivilIfBeingTaken(Brask::String action, QOR::Component* component);

    // ---- board parts the steps name (null when missing) ----
    enum Rating { kFoodRating, kResourcesRating, kScienceRating, kCultureRating };
    // The card in a card-row slot, 0 to 12.
    QOR::Component* RowCard(int slot) const;
    // The card and the map object of the player's technology of a type and age.
    MyCard* MyTechCard(CivilConsts::TechType type, int age) const;
    QOR::Component* MyTechMapObject(CivilConsts::TechType type, int age) const;
    // The map object of a card of the player's tableau, by identifier.
    QOR::Component* MyMapObject(const char* id) const;
    // A worker (yellow) or a blue token on a card, counted from 0.
    static QOR::Component* WorkerOf(MyCard* card, int index);
    static QOR::Component* BlueTokenOf(MyCard* card, int index);
    TokenBanks* MyBanks() const;
    QOR::Component* FreeWorker(bool last) const;
    QOR::Component* RatingLabel(Rating rating) const;
    QOR::Component* FirstSmile() const;
    QOR::Component* RaisePopulationButton() const;
    QOR::Component* UndoButton() const;
    QOR::Component* CivilDeckOnBoard() const;
    // Queues the emphasis of the action-token panel at the civil actions.
    void EmphasizeCivilActions(float delay);
    // The enlarged card the scene's card detail area shows (the card it
    // was opened from while there is no copy).
    QOR::Component* CardDetailCard() const;
    // The opponent's tableau card of a technology type and age, found by
    // the technology slot of its rules state.
    MyCard* OppTechCard(CivilConsts::TechType type, int age) const;
    // A card of a player's military hand by position.
    static QOR::Component* MilitaryHandCard(Player* player, int index);
    // The military card definition of a player's military hand by position.
    static Military* MilitaryInHand(Player* player, int index);
    // Closes the zoom area when it is shown and refreshes the session's
    // interface; true when it was shown.
    bool CloseZoomArea();
    // The opponent's civil plus military actions left.
    int OppActionsLeft(int civilWeight) const;
    // The card "GORVADEL_DA_MELVASI" in the player's hand; null when not there.
    QOR::Component* LeaderInHand() const;
    // A new loose card of the identifier to speak lines of a card that is
    // not on the board.
    void SetGuestSpeakerCard(const char* id);

    TutPhase GetPhase() const { return phase; }
    void SetPhase(TutPhase value) { phase = value; }

    std::vector<int> cardsToTake;
    int cardsToTakeCount = 0;
    int lastActionVariant = 0;
    int mistakeCount = 0;
    int swipeCount = 0;

protected:
    // The card-taking mode's answer; the rules of the current step.
    int CheckCardTaking(const Brask::String& action, QOR::Component* component);
    int CheckStepRules(const Brask::String& action, QOR::Component* component);
    // The code of the current step; a step whose chapter is not written yet
    // queues nothing.
    void PerformStep();
    // The steps of chapters 1 to 4, one function per chapter.
    void PerformChapter1();
    void PerformChapter2();
    void PerformChapter3();
    void PerformChapter4();
    void PerformChapter5();
    void PerformChapter6();
    void PerformChapter7();
    void PerformChapter8();
    void PerformChapter9();
    void PerformChapter10();
    // The scripted opponent's moves of steps 90, 105 and 138.
    void QueueOpponentTurn7();
    void QueueOpponentTurn8();
    void QueueOpponentTurn9();
    // Step 137: the lines and emphases over the defence dialog.
    void PerformDefenceStep();
    // The defence dialog the scene shows, or null.
    PlayDefenseCardsDialog* ShownDefenceDialog() const;
    // Step 154: the colony, the opponent's complaints and its war.
    void PerformColonisedStep();
    // Step 129 resumed: the hint of what is left to spend.
    const char* ResumedSpendingHint() const;
    // The start of chapters 2 to 4: the chapter saved, the greeting of a
    // resumed game, then the player's turn and its caption.
    void BeginChapterTurn(int chapter, bool music);
    void Add2ndPlayer();
    void AddWarriors();
    // A fresh deck put in the scene's slot of the kind and age.
    QOR::CardDeck* NewCivilDeck(int age);
    QOR::CardDeck* NewMilitaryDeck(int age);

    TutPhase phase = 0;
    // The loose card that speaks for a card not on the board.
    Brask::Ptr<QOR::Component> guestCard;
};

} // namespace VURN
