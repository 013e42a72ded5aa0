#pragma once
// The action menu of a card, a pending action or a decision: a description
// of the situation and a list of action buttons, each with its cost and,
// when the action is not possible now, the reasons why. The menu reads the
// rules model and changes nothing; a tapped button goes to the session's
// state, which reads its id and fields (VURNActionButtonIds.h).
//
// The game texts table it formats with (GS) lives with the cards' text
// helpers so that the rules reach it without a screen header.
#include "QORArea.h"
#include "QORBMLabel.h"
#include "QORUIListAdapter.h"
#include "QORUIScrollList.h"
#include "VURNActionButton.h"
#include "VURNActionButtonIds.h"
#include "VURNStrings.h"

#include <functional>
#include <vector>

namespace VURN {

class ActionMenu;
class BaseGameEvent;
class Civil;
class Military;
class MilitaryCard;
class MyCard;
class Player;
class PlayerImage;
class UnresolvedAction;

// Feeds the buttons of a menu to its scroll list.
class ActionButtonListAdapter : public QOR::UIListAdapter {
public:
    explicit ActionButtonListAdapter(ActionMenu* menu) : menu(menu) {}
    int GetCount() override;
    // The button at `position`, or null outside the list.
    Brask::Ptr<QOR::Component> GetComponent(int position, QOR::Component* view, QOR::Component* parent,
                                            bool selected) override;

private:
    ActionMenu* menu;
};

class ActionMenu : public QOR::Area {
public:
    static const char* const CLASS_NAME; // "ActionMenu"

    // Text widths of the normal and the wide layout.
    static constexpr float kTextWidth = 940;
    static constexpr float kWideTextWidth = 1600;
    // A row of the list, the gap between rows, and the list's highest extent.
    static constexpr float kRowHeight = 135;
    static constexpr float kRowGap = 6;
    static constexpr float kMaxListHeight = 631.5f;

    ActionMenu();
    ~ActionMenu() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // ---- filling --------------------------------------------------------

    // Fills the menu for the card (civil or military) of `owner`, shown at
    // `cardIndex` of the owner's hand (or -1); visible only with a text.
    void PrepareActionMenuForCard(MyCard* card, Player* owner, int cardIndex);
    // The civil card menu: description, hints and buttons by the card's place.
    void PrepareActionMenuForCivilCard();
    void ClearDescAndButtons();
    void AppendToDescription(const Brask::String& text);
    void AppendToAdditionalDescription(const Brask::String& text);
    // A new button at the end of the list; the caller sets its other fields.
    Brask::Ptr<ActionButton> AddButton(const char* id, const Brask::String& cost, const Brask::String& text,
                                       bool compact);
    // The closing "cancel" button of a decision menu.
    Brask::Ptr<ActionButton> AddCancelDecisionButton();

    // ---- showing ----------------------------------------------------------

    // Buttons take taps; the menu blocks every gesture from what lies under it.
    void SetGenericUI();

    // Forfeiting, resigning, abandoning and Ulmarid menus
    // Each builds a fresh decision menu that the game scene shows.
    static Brask::Ptr<ActionMenu> PrepareDecisionMenuForForfeiting(Player* player);
    // "do_resign" is possible only in the player's own politics phase and
    // never after the last age.
    static Brask::Ptr<ActionMenu> PrepareDecisionMenuForResigning(Player* player);
    static Brask::Ptr<ActionMenu> PrepareDecisionMenuForAbandoning(Player* player);
    // The bonus of the leader "ULMARID" chosen at the end of the turn.
    static Brask::Ptr<ActionMenu> PrepareDecisionMenuForUlmarid(Player* player);
    // Builds the frames, the description and the list, and lays them out;
    // `animate` fades the frames in.
    void ArrangeAndShow(bool animate);
    // The buttons alone, side by side with their compact costs.
    void ShowOnly();

    // ---- checks: each adds one reason to the button when it fails -----------

    void CheckMilitaryAction(PlayerImage* image, ActionButton* button);
    void CheckMilitaryActions(PlayerImage* image, ActionButton* button, int count);
    void CheckCivilAction(PlayerImage* image, ActionButton* button);
    void CheckCivilActions(PlayerImage* image, ActionButton* button, int count);
    void CheckRevolutionActions(PlayerImage* image, ActionButton* button);
    void CheckTacticOperation(PlayerImage* image, ActionButton* button);
    void CheckScienceCost(PlayerImage* image, ActionButton* button, Civil* card, bool revolution);
    // `card` may be null for a plain amount.
    void CheckResourceCost(PlayerImage* image, ActionButton* button, int amount, Civil* card);
    void CheckFoodCost(PlayerImage* image, ActionButton* button, int amount);
    void CheckFoodAndResourceCost(PlayerImage* image, ActionButton* button, int food, int resources, Civil* card);
    void CheckFreeWorker(PlayerImage* image, ActionButton* button);
    void CheckBuildingLimit(PlayerImage* image, ActionButton* button, Civil* card);
    void CheckWonderCost(Civil* wonder, PlayerImage* image, int amount, ActionButton* button);
    // Disables the button without a reason in a "cardsDelay" game unless the
    // card is held in hand since an earlier turn.
    void CheckScenarioCardDelay(PlayerImage* image, Civil* card, ActionButton* button);

    // The food cost text for a wonder built with food, else the resource text.
    Brask::String GetWonderCostString(PlayerImage* image, int amount, Civil* wonder);
    // The session's players still in the game whose tactic in play is `tactic`.
    std::vector<Brask::Ptr<Player>> GetTacticsPlayers(MilitaryCard* tactic);

    // The printing leader's buttons for developing, building and upgrading a
    // lab or library; each returns whether it added one. `action` is an
    // action card used along, or null.
    bool ButtonPlayTechWithUskavel(PlayerImage* image, Civil* card, Civil* action, const Brask::String& text);
    bool ButtonBuildWithUskavel(PlayerImage* image, Civil* card, Civil* action, const Brask::String& text);
    bool ButtonUpgradeWithUskavel(PlayerImage* image, Civil* from, Civil* to, Civil* action,
                                  const Brask::String& text);

    // ---- state ---------------------------------------------------------------

    const std::vector<Brask::Ptr<ActionButton>>& GetButtons() const { return buttons; }
    const Brask::String& GetDescription() const { return description; }
    const Brask::String& GetAdditionalDescription() const { return additionalDescription; }
    QOR::Area* GetTopFrame() const { return topFrame.get(); }
    QOR::Area* GetCenterFrame() const { return centerFrame.get(); }
    QOR::Area* GetBottomFrame() const { return bottomFrame.get(); }
    QOR::UIScrollList* GetList() const { return list.get(); }
    QOR::BMLabel* GetDescriptionLabel() const { return descriptionLabel.get(); }
    MyCard* GetCard() const { return card; }
    Player* GetPlayer() const { return player; }
    int GetCardIndex() const { return cardIndex; }

    MyCard* card = nullptr;
    int32_t cardIndex = -1;
    Player* player = nullptr;
    std::vector<Brask::Ptr<ActionButton>> buttons;
    Brask::Ptr<QOR::BMLabel> descriptionLabel;
    Brask::String description;
    Brask::String additionalDescription;
    Brask::Ptr<QOR::Area> topFrame;
    Brask::Ptr<QOR::Area> centerFrame;
    Brask::Ptr<QOR::Area> bottomFrame;
    Brask::Ptr<QOR::UIScrollList> list;
    Brask::Ptr<ActionButtonListAdapter> adapter;
    bool wide = false;

    // Who looks at the card and in which phase (VURNActionMenuParts.h).
    struct CivilRoles;

    // ---- the military card menu ----
    // Fills the menu for a military card in a hand or in play; changes nothing.
    void PrepareActionMenuForMilitaryCard();

    // ---- the reminder menu ----
    // Explains the pending action of `owner` (the player whose avatar
    // carries the reminder); no buttons.
    void PrepareActionMenuForReminder(UnresolvedAction* action, Player* owner);

    // ---- the decision menus for building and upgrading ----
    // Which discount card from the hand, or the leader USKAVEL, pays for the
    // build; none when the build has only its plain form.
    static Brask::Ptr<ActionMenu> TryToPrepareDecisionMenuForBuilding(Player* player, Civil* card);
    // The same for upgrading `from` to `to`.
    static Brask::Ptr<ActionMenu> TryToPrepareDecisionMenuForUpgrading(Player* player, Civil* from, Civil* to);

    // ---- the decision menus for wonders and population ----
    // How many stages of the wonder under construction to build, and with
    // which wonder-discount card; none when there is only one way.
    static Brask::Ptr<ActionMenu> TryToPrepareDecisionMenuForWonder(Player* player);
    // Which frugality card, or the ocean liner, raises population; none
    // when there is only the plain way.
    static Brask::Ptr<ActionMenu> TryToPrepareDecisionMenuForPopulation(Player* player);

    // ---- the decision menus for technology, event playing and leaders ----
    // Which way a technology card from the hand is developed: with a
    // breakthrough card, by revolution, with the leader USKAVEL or with the
    // leader DALMO_WENNICK; none when there is only the plain way.
    static Brask::Ptr<ActionMenu> TryToPrepareDecisionMenuForTechnology(Player* player, Civil* card);
    // The confirmation before an event or territory card at `handIndex` of
    // the military hand is played while the next event is known, the leader
    // BALTHEMAR_FARNWICK's way of settling, and the warning before the last
    // territory in hand goes; none when nothing is to be asked.
    static Brask::Ptr<ActionMenu> TryToPrepareDecisionMenuForEventPlaying(Player* player, Military* card,
                                                                          int handIndex);
    // How a new leader is paid (SELIVORUS) or which finished wonder the old
    // one leaves behind (PANDRO); none otherwise.
    static Brask::Ptr<ActionMenu> TryToPrepareDecisionMenuForLeader(Player* player, Civil* leader);

    // ---- the questions asked while a built event waits to be sent ----
    // Whether the leader ORVEL_HALDECK's ability pays for the military unit
    // the event develops, builds or upgrades; none when it cannot apply.
    static Brask::Ptr<ActionMenu> TryToPrepareDecisionMenuForHaldec(Player* player, BaseGameEvent* event);
    // Whether the trade-routes pact pays one unit of the event's cost with
    // the other good; none when the pact cannot help.
    static Brask::Ptr<ActionMenu> TryToPrepareDecisionMenuForTradeRoutes(Player* player, BaseGameEvent* event);

private:

    float ArrangeTopFrame(float textWidth, float centerHeight);
    void ArrangeList(float textWidth, float listHeight, float centerHeight, bool animate);
    void PrepareCardRowMenu(const CivilRoles& roles, Civil* civil);
    void PrepareOwnHandMenu(const CivilRoles& roles, Civil* civil);
    void PrepareOwnHandLaterTexts(const CivilRoles& roles, Civil* civil);
    void PrepareOtherHandMenu(const CivilRoles& roles, Civil* civil);
    // Cards in a tableau: the branch by the card's kind.
    void PrepareInPlayMenu(const CivilRoles& roles, Civil* civil);
    // Buildings and units in play.
    void PrepareBuildingInPlayMenu(const CivilRoles& roles, Civil* civil);
    void AddBuildButtons(const CivilRoles& roles, Civil* civil);
    void AddUpgradeButtons(const CivilRoles& roles, Civil* civil);
    void AddTulmerUpgradeButtons(const CivilRoles& roles, Civil* civil);
    Brask::Ptr<ActionButton> AddTulmerUpgrade(PlayerImage* own, Civil* from, Civil* to, Civil* action);
    void PrepareUnitInPlayMenu(const CivilRoles& roles, Civil* civil);
    void AddUnitButtons(const CivilRoles& roles, Civil* civil);
    Brask::Ptr<ActionButton> AddMolvedariButton(PlayerImage* own, Civil* unit, const Brask::String& text);
    // Wonders in play.
    void PrepareWonderInPlayMenu(const CivilRoles& roles, Civil* civil);
    void PrepareFinishedWonderMenu(const CivilRoles& roles, Civil* civil);
    void PrepareLinerMenu(const CivilRoles& roles);
    void AddLouvreButtons(const CivilRoles& roles);
    void PrepareUnfinishedWonderMenu(const CivilRoles& roles, Civil* civil);
    void AppendWonderScoring(const CivilRoles& roles, Civil* civil);
    void AppendEmpireStateLines(const CivilRoles& roles);
    void AddWonderStageButtons(const CivilRoles& roles, Civil* civil);
    void AddOtherWonderStageButton(const CivilRoles& roles, Civil* civil);
    // Governments, special technologies and leaders in play.
    void PrepareGovernmentInPlayMenu(const CivilRoles& roles, Civil* civil);
    void PrepareSpecialTechInPlayMenu(const CivilRoles& roles, Civil* civil);
    void PrepareLeaderInPlayMenu(const CivilRoles& roles, Civil* civil);
    // A leader's ability of the politics phase or of the action phase: the
    // buttons when this player may use it now, else when it can be used.
    void PreparePoliticsLeader(const CivilRoles& roles, const char* key, const std::function<void()>& addButtons);
    void PrepareActionsLeader(const CivilRoles& roles, const char* key, const std::function<void()>& addButtons);
    void AddFarnwickColonyButtons(const CivilRoles& roles);
    void AddMolvedariLeaderButtons(const CivilRoles& roles);
    void AddHaldeckButtons(const CivilRoles& roles);
    // Action cards in the own hand.
    Brask::Ptr<ActionButton> AddActionCardButton(const char* id, const Brask::String& cost, const Brask::String& text);
    void AddActionCardButtons(const CivilRoles& roles, Civil* civil);
    int BoostAmount(const CivilRoles& roles, Civil* civil, int ahead);
    void AddFrugalityButton(const CivilRoles& roles, Civil* civil);
    void AddDiscountWonderButton(const CivilRoles& roles, Civil* civil);
    void AddDiscountBuildButtons(const CivilRoles& roles, Civil* civil);
    void AddBreakthroughButtons(const CivilRoles& roles, Civil* civil);

public:
    // The event-playing button (with the foresight of the next event) and
    // the leader ability buttons several menus share.
    void PrepareEventPlayingActionButton(Military* military, Player* seat, PlayerImage* image);
    void PrepareActionButtonNolvenne(Player* seat);
    void PrepareActionButtonVitramond(PlayerImage* image);

private:
    Brask::String EventForesight(Player* seat, PlayerImage* image);
    void AddLeaderButtons(const CivilRoles& roles, Civil* civil);
    void AddTechnologyButtons(const CivilRoles& roles, Civil* civil);
    void AddTechnologyExtraText(const CivilRoles& roles, Civil* civil);
};

} // namespace VURN
