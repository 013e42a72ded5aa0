// Chapter 10, the last round: a territory played and bid for against the
// opponent, a card and a warrior sent to colonise, a war declared and won,
// the opponent's retreat and new leader, and the end of the tutorial.
#include "QORMultiArea.h"
#include "QORPlayerHand.h"
#include "VURNAvatar.h"
#include "VURNBuildingImageArea.h"
#include "VURNColonisationDialog.h"
#include "VURNColonisationSacrificeUnitsDialog.h"
#include "VURNDataLoader.h"
#include "VURNGame.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNMilitaryArmyVisSlot.h"
#include "VURNMultiMapObject.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerMilitaryVis.h"
#include "VURNReminder.h"
#include "VURNTutorial.h"
#include "VURNUnitSlot.h"

namespace VURN {

namespace {
using CC = CivilConsts;
constexpr int kTutorialChapter10AgeA = 0;
constexpr int kAgeI = 1;
// The amount the opponent bids in phase 145. The hint of phase 148 asks the player for 4, one
// more, so the two must be changed together.
constexpr int kOppBid = 3;
// Counts from 0, and serves both to find the card in the hand and to tell the event which position
// it is played from.
constexpr int kWarCard = 3;
constexpr const char* kOppNewLeader = "VELTRIN_MORIANDO_TULMER";
constexpr int kOppNewLeaderSlot = 10;
constexpr int kEndSong = 6;

// Null without a loader, as in the lookups of the board parts.
Civil* TutorialChapter10TechOf(CC::TechType type, int age) {
    DataLoader* loader = DataLoader::GetInstance();
    return loader ? loader->TouchCertainCivil(type, age) : nullptr;
}

// The topmost shown dialog of a class; null when none is shown.
template <typename T> T* ShownDialog(GameScene* scene) {
    if (!scene)
        return nullptr;
    // The list is searched from its end because the dialog shown last lies on top. The class is
    // checked by name before the cast, so the static_cast is made only on a matching dialog, and
    // empty entries are skipped.
    const auto& dialogs = scene->GetShownDialogs();
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
        if (*it && (*it)->Is(T::CLASS_NAME))
            return static_cast<T*>(it->get());
    return nullptr;
}

// The age has to match the unit that is really in the display: the player's infantry is looked up
// with age A and the opponent's with age I. A null display gives null, so callers need not test
// for an open dialog.
QOR::Component* UnitSlotOf(PlayerMilitaryVis* display, CC::TechType type, int age) {
    return display ? (QOR::Component*)display->GetSlotByCivil(TutorialChapter10TechOf(type, age)) : nullptr;
}

// A null hand gives null, which lets the caller pass on the hand of a dialog that may not be open.
QOR::Component* CardOfHand(QOR::PlayerHand* hand, int index) {
    return hand ? hand->GetCardOnIndex(index).get() : nullptr;
}

// The first reminder of an unresolved action in the seat's bar.
QOR::Component* FirstReminder(Player* seat) {
    // Only direct children of the bar are looked at, in their order, so other components between
    // the reminders are passed over. No bar and a bar without reminders both give null.
    QOR::Area* bar = seat ? seat->GetReminderBar() : nullptr;
    if (!bar)
        return nullptr;
    for (const auto& child : bar->GetChildren())
        if (child && child->Is(Reminder::CLASS_NAME))
            return child.get();
    return nullptr;
}
} // namespace

// Runs phases 139 to 159. The parts shared by several phases are fetched before the switch and are
// null outside their range, so every use below has to accept null.
void Tutorial::PerformChapter10() {
    GameScene* gameScene = scene.get();
    Player* me = Me();
    Player* opp = Opp();
    // The dialog is looked for only in the phases that play inside it. What is taken from it below
    // depends on it, so without the dialog those pointers are all null and their marks do nothing.
    ColonisationDialog* dialog = phase >= 141 && phase <= 149 ? ShownDialog<ColonisationDialog>(gameScene) : nullptr;
    Avatar* myAvatarInDialog = dialog ? dialog->GetAvatar(me) : nullptr;
    Avatar* oppAvatarInDialog = dialog ? dialog->GetAvatar(opp) : nullptr;
    // Two displays of the same kind: the units still free and the units put into the bid. Dragging
    // a warrior in phase 141 goes from the first to the second.
    PlayerMilitaryVis* myUnits = dialog ? dialog->GetRemainingDisplay() : nullptr;
    PlayerMilitaryVis* bidUnits = dialog ? dialog->GetSacrificedDisplay() : nullptr;
    // This range starts after the one above has ended, so at most one of the two dialogs is
    // non-null in a phase.
    ColonisationSacrificeUnitsDialog* sending =
        phase >= 151 && phase <= 153 ? ShownDialog<ColonisationSacrificeUnitsDialog>(gameScene) : nullptr;
    // The strength display: the picture with the strength icon, not the
    // number laid into it.
    QOR::Component* strength = sending ? sending->GetSacrificedStrengthIcon() : nullptr;
    switch (phase) {
    case 139: // R10_event_played: the last save of the tutorial
        SaveChapter(10);
        AddStopAutosave();
        ShowBanks();
        // Not an alternative here: the welcome comes before the introduction of the round, and the
        // rest of the phase is queued in both cases.
        if (welcomeBackPending)
            DoWelcomeBack();
        AddWaitForTurn();
        AddDelay(1000);
        AddCaption("Politics");
        AddDelay(2000);
        AddLine("tut-round10-intro");
        AddLine("tut-round10-intro1");
        LastItemWaitsWithHint("tut-hint-play-event");
        // Applies to the item added last, as the hint above does, so both have to follow their
        // line directly. An item added in between would receive them instead.
        LastItemIsFragile();
        break;
    case 140: // R10_col_warrior_dragged
        ShowBanks();
        // The next phase looks up the dialog as soon as it starts. Waiting until it is shown keeps
        // its marks and speakers from being null.
        AddWaitForSignal(TutorialSignals::kColonizationShown);
        AddDelay(1500);
        break;
    case 141: { // R10_col_bid_reduced: the colonisation dialog is open
        QOR::Component* territory = dialog ? dialog->GetCardImage() : nullptr;
        // Inside the dialog the player's avatar there speaks, not the one on the board. It is set
        // again in each phase with lines, because the avatar is looked up anew each time.
        speaker = myAvatarInDialog;
        AddLine("tut-round10-event-played");
        AddLine("tut-round10-colonization");
        AddLine("tut-round10-colony");
        // The offsets are small fractions, unlike those of AddEmphasizing(), which run to values
        // such as 220.
        AddEmphasizingRel(300, territory, 3, -0.4f, 0.21f);
        AddLine("tut-round10-colony-immediate");
        AddDelEmphasizing();
        AddEmphasizingRel(300, territory, 0, 0, -0.05f);
        AddLine("tut-round10-colony-permanent");
        AddLine("tut-round10-colony-permanent1");
        AddDelEmphasizing();
        // Back to the spot marked first: the text returns to the immediate effect after the
        // permanent one.
        AddEmphasizingRel(300, territory, 3, -0.4f, 0.21f);
        AddLine("tut-round10-colony-immediate1");
        AddDelEmphasizing();
        AddLine("tut-round10-bid-force");
        AddEmphasizingRel(300, dialog ? dialog->GetUpButton() : nullptr, 0, 0, -0.2f);
        AddLine("tut-round10-bid-methods");
        AddDelEmphasizing();
        AddLine("tut-round10-bid-methods1");
        // A demonstration only: it shows the drag from the age A infantry to the bid. The player
        // makes the real move under the hint below.
        AddShowDrag(1000, UnitSlotOf(myUnits, CC::TT_INFANTRY, kTutorialChapter10AgeA), 0, 0, bidUnits, 0, 0);
        AddLine("tut-round10-bid-methods2");
        LastItemWaitsWithHint("tut-hint-drag-warrior");
        break;
    }
    case 142: { // R10_col_bid_reduced2
        // Must come before guestSpeakerCard is read below, since this call creates the card that
        // the pointer refers to.
        SetGuestSpeakerCard("PYRAMIDS");
        speaker = myAvatarInDialog;
        QOR::Component* guest = guestSpeakerCard.get();
        AddDelay(400);
        AddEmphasizingRel(0, dialog ? dialog->GetBidLabel() : nullptr, 1, 0, 0.15f);
        AddLine("tut-round10-bid-autoset");
        AddDelEmphasizing();
        AddEmphasizingRel(400, UnitSlotOf(bidUnits, CC::TT_INFANTRY, kTutorialChapter10AgeA), 0, 0, -0.15f);
        AddLine("tut-round10-bid-autoset1");
        AddDelEmphasizing();
        AddEmphasizingRel(400, myAvatarInDialog, 2, 0.2f, -0.3f);
        AddLine("tut-round10-bid-autoset2");
        AddDelEmphasizing();
        AddLine("tut-round10-bid-open");
        AddDelay(400);
        // The guest card shows itself just for its two lines and is hidden again after them. Its
        // lines name it as speaker explicitly, so the avatar keeps the lines around them.
        AddAnim("card_peek");
        AddDelay(400);
        AddLine("tut-round10-bid-open-v", guest);
        AddLine("tut-round10-bid-open-v1", guest);
        AddAnim("card_hide");
        AddLine("tut-round10-bid-open1");
        // The button to press for the hint below, which asks for the bid to be lowered twice. The
        // next phase carries the hint for the one step that is left.
        AddComponentPulsing(dialog ? dialog->GetDownButton() : nullptr);
        AddLine("tut-round10-bid-open2");
        LastItemWaitsWithHint("tut-hint-lower-bid-twice");
        LastItemIsFragile();
        break;
    }
    case 143: // R10_col_first_bid_done
        // No line here: the player is in the middle of lowering the bid, so only the hint changes.
        AddHint("tut-hint-lower-bid-once");
        break;
    case 144: // R10_col_opp_prezoomed
        speaker = myAvatarInDialog;
        AddDelay(400);
        AddEmphasizingRel(400, bidUnits, 1, 0, 0.1f);
        AddLine("tut-round10-bid-reset");
        AddDelEmphasizing();
        AddLine("tut-round10-bid-reset1");
        AddEmphasizingRel(400, dialog ? dialog->GetBidLabel() : nullptr, 1, 0, 0.15f);
        AddLine("tut-round10-bid-reset2");
        AddDelEmphasizing();
        // The pulse is on the confirm button now, as the bid has been lowered and only has to be
        // placed.
        AddComponentPulsing(dialog ? dialog->GetConfirmButton().get() : nullptr);
        AddLine("tut-round10-bid-confirm");
        LastItemWaitsWithHint("tut-hint-bid1");
        break;
    case 145: // R10_col_opp_zoomed
        speaker = myAvatarInDialog;
        AddDelay(400);
        AddLine("tut-round10-opp-bid");
        AddDelay(200);
        // The speaker is given for this line alone. The lines without one go back to the player's
        // avatar set above.
        AddLine("tut-round10-opp-bid-o", oppAvatarInDialog);
        AddDelay(1000);
        // Queued like the lines, so the bid is made after the opponent has announced it and before
        // the mark on its avatar. With no opponent the lines still play and only the move is left
        // out.
        if (opp)
            AddEvent(opp, new EventColonisationBid(Brask::Ptr<Player>(opp), kOppBid));
        AddDelay(400);
        AddEmphasizingRel(0, oppAvatarInDialog, 2, -0.35f, 0);
        AddDelay(600);
        AddLine("tut-round10-opp-bid1");
        AddDelEmphasizing();
        AddDelay(300);
        AddLine("tut-round10-second-bid");
        AddLine("tut-round10-second-bid1");
        AddLine("tut-round10-examine");
        AddEmphasizingRel(300, dialog ? dialog->GetCloseButton().get() : nullptr, 0, 0, -0.15f);
        AddLine("tut-round10-examine1");
        AddDelEmphasizing();
        AddLine("tut-round10-examine2");
        // The avatar pulses because it is the way to the opponent's units, which the next phases
        // talk about.
        AddComponentPulsing(oppAvatarInDialog);
        AddLine("tut-round10-examine3");
        LastItemWaitsWithHint("tut-hint-colonization-opp");
        break;
    case 146: // R10_col_opp_unzoomed
        // Only a short rest before the opponent's forces are discussed.
        AddDelay(600);
        break;
    case 147: { // R10_col_second_bid_done
        speaker = myAvatarInDialog;
        // The dialog returns a more general type, so the cast is checked. If it fails the display
        // is null, and the slots taken from it are too.
        auto* oppUnits = dialog ? dynamic_cast<PlayerMilitaryVis*>(dialog->GetOtherPlayerMilitary(opp)) : nullptr;
        QOR::Component* infantry = UnitSlotOf(oppUnits, CC::TT_INFANTRY, kAgeI);
        AddEmphasizingRel(800, infantry, 0, 0.09f, -0.1f);
        AddLine("tut-round10-opp-options");
        AddDelEmphasizing();
        // One infantry slot gets two marks, at x 0 and 0.09, and the army slot a third. Together
        // they show what the opponent could still add to its bid.
        AddEmphasizingRel(300, infantry, 0, 0, -0.1f);
        AddEmphasizingRel(500, infantry, 0, 0.09f, -0.1f);
        AddEmphasizingRel(1200, oppUnits ? (QOR::Component*)oppUnits->GetMilitaryArmyVisSlot().get() : nullptr, 0,
                          0.18f, -0.1f);
        AddLine("tut-round10-opp-options1");
        AddDelEmphasizing();
        AddLine("tut-round10-opp-options-o", oppAvatarInDialog);
        AddDelay(300);
        break;
    }
    case 148: { // R10_col_result_confirmed
        speaker = myAvatarInDialog;
        // Runs at once, not from the queue. The view is still on the opponent's forces from the
        // phase before, and the marks queued below belong on the player's own units and hand.
        if (dialog)
            dialog->SwitchViewToPlayer(me);
        QOR::Component* infantry = UnitSlotOf(myUnits, CC::TT_INFANTRY, kTutorialChapter10AgeA);
        // Index 0 is the first card of the hand. Without a dialog, a hand or a card this is null,
        // and the two marks on it do nothing.
        QOR::Component* firstCard = CardOfHand(dialog ? dialog->GetMyHand() : nullptr, 0);
        AddDelay(300);
        AddLine("tut-round10-opp-return");
        AddEmphasizingRel(300, infantry, 0, 0, -0.1f);
        AddEmphasizingRel(500, infantry, 0, 0.09f, -0.1f);
        AddLine("tut-round10-our-options");
        AddDelEmphasizingN(0);
        AddEmphasizing(0, firstCard, 0);
        AddLine("tut-round10-our-options1");
        AddDelEmphasizing();
        AddEmphasizingRel(600, firstCard, 3, -0.4f, 0.15f);
        AddLine("tut-round10-our-options2");
        AddDelEmphasizing();
        AddLine("tut-round10-our-options3");
        AddLine("tut-round10-our-options4");
        // Four is the lowest bid above the opponent's three, which phase 145 placed.
        LastItemWaitsWithHint("tut-hint-bid4");
        LastItemIsFragile();
        break;
    }
    case 149: // R10_col_result_confirmed1
        speaker = myAvatarInDialog;
        AddDelay(400);
        AddLine("tut-round10-auction-end-o", oppAvatarInDialog);
        AddLine("tut-round10-auction-end-o1", oppAvatarInDialog);
        AddDelay(500);
        // This event carries a flag instead of an amount. It follows the opponent's two lines, so
        // the move is seen after it has been announced, and the OK button starts to pulse only
        // after that.
        if (opp)
            AddEvent(opp, new EventColonisationBid(Brask::Ptr<Player>(opp), true));
        AddDelay(1000);
        AddLine("tut-round10-auction-end");
        AddComponentPulsing(dialog ? dialog->GetOkButton() : nullptr);
        AddLine("tut-round10-auction-end1");
        LastItemWaitsWithHint("tut-hint-tap-ok");
        break;
    case 150: // R10_col_card_dragged
        AddDelay(500);
        break;
    case 151: // R10_col_warrior_dragged2: the sending dialog is open
        // The bidding dialog is over, so its avatar can no longer speak; the one on the board
        // takes over.
        speaker = MyAvatar();
        AddLine("tut-round10-sending");
        // The same mark returns in the next two phases, so the player looks at the same place
        // while the card and then the warrior add to the strength.
        AddEmphasizingRel(300, strength, 3, -0.15f, -0.07f);
        AddLine("tut-round10-sending1");
        AddDelEmphasizing();
        AddLine("tut-round10-sending2");
        LastItemWaitsWithHint("tut-hint-send-card");
        LastItemIsFragile();
        break;
    case 152: // R10_territory_colonized
        AddDelay(400);
        AddEmphasizingRel(300, strength, 3, -0.15f, -0.07f);
        AddLine("tut-round10-card-sent");
        AddDelEmphasizing();
        AddLine("tut-round10-card-sent1");
        LastItemWaitsWithHint("tut-hint-send-warrior");
        LastItemIsFragile();
        break;
    case 153: // R10_war_confirmed
        AddDelay(400);
        AddEmphasizingRel(300, strength, 3, -0.15f, -0.07f);
        AddLine("tut-round10-warrior-sent");
        AddDelEmphasizing();
        // The card and the warrior are both in, so the confirm button is the only step left, and
        // it pulses to show that.
        AddComponentPulsing(sending ? sending->GetConfirmButton() : nullptr);
        AddLine("tut-round10-warrior-sent1");
        LastItemWaitsWithHint("tut-hint-colonize-confirm");
        LastItemIsFragile();
        break;
    case 154: // R10_strength_increased
        PerformColonisedStep();
        break;
    case 155: // R10_war_evaluated
        // Stops the pulsing left from the earlier phases before the talk about the war, which has
        // a mark of its own.
        DisablePulsing();
        AddDelay(1000);
        AddLine("tut-round10-war");
        AddLine("tut-round10-war-v", Pyramid());
        AddLine("tut-round10-war-v1", Pyramid());
        AddLine("tut-round10-war-v2", Pyramid());
        AddLine("tut-round10-war1");
        AddLine("tut-round10-war-v3", Pyramid());
        AddLine("tut-round10-war-v4", Pyramid());
        // The reminder is looked up now, when the phase starts, so it has to be in the bar
        // already. With an empty bar the line plays without a mark.
        AddEmphasizing(300, FirstReminder(me), 0);
        AddLine("tut-round10-war-v5", Pyramid());
        AddDelEmphasizing();
        AddLine("tut-round10-war2");
        AddHint("tut-hint-final-war");
        break;
    case 156: // R10_war_seen
        // Holds the victory lines of the next phase back until the war has been decided.
        AddWaitForSignal(TutorialSignals::kWarEvaluated);
        AddDelay(1000);
        break;
    case 157: // End
        AddDelay(1000);
        AddLine("tut-round10-victory");
        AddLine("tut-round10-victory-o", OppAvatar());
        AddDelay(500);
        break;
    case 158: { // the opponent retires from politics and takes a new leader
        // The shown dialog, when there is one, is closed as its own
        // confirming tap would close it.
        const auto& shown = gameScene ? gameScene->GetShownDialogs() : std::vector<Brask::Ptr<Dialog>>{};
        // The list is a copy of the scene's: its other arm is a plain vector, so the conditional
        // yields a temporary, which the reference keeps alive. Closing a dialog below therefore
        // cannot change the list being read.
        if (!shown.empty() && shown.back()) {
            // A counted pointer of its own keeps the dialog alive through both calls, even if the
            // scene lets go of it while it is being hidden.
            Brask::Ptr<Dialog> top = shown.back();
            // The state that waits on the dialog is finished first, and the dialog is hidden after
            // that.
            top->FinishOwnerState();
            top->Hide(false);
        }
        DataLoader* loader = DataLoader::GetInstance();
        Civil* leader = loader ? loader->TouchCertainCivil(Brask::String(kOppNewLeader)) : nullptr;
        AddDelay(1000);
        AddLine("tut-round10-retiring", OppAvatar());
        if (opp)
            AddEvent(opp, new EventPassPolitic(opp));
        AddDelay(1000);
        // The leader must be taken before it can be played, so the two events go in this order,
        // with a delay between them for the player to follow. If the leader is not found, both are
        // left out together and the lines still play.
        if (opp && leader)
            AddEvent(opp, new EventTakeCard(opp, leader, kOppNewLeaderSlot));
        AddDelay(1000);
        if (opp && leader)
            AddEvent(opp, new EventPlayLeader(opp, leader, false, nullptr));
        AddDelay(2000);
        AddLine("tut-round10-new-leader", OppAvatar());
        AddDelay(800);
        break;
    }
    case 159: // the end
        // The view and the song change at once, before the queued lines begin.
        if (gameScene)
            gameScene->ZoomInPlayer(me, true);
        if (Game* game = GetVURNGame())
            game->StartSong(Game::SongType(kEndSong), true);
        DisablePulsing();
        AddDelay(800);
        // The speaker's closing lines come first, and the loop after this one gives the Pyramid
        // the last word.
        for (const char* key : {"tut-round10-end", "tut-round10-end1", "tut-round10-end2", "tut-round10-end3",
                                "tut-round10-end4"})
            AddLine(key);
        for (const char* key : {"tut-round10-end-v", "tut-round10-end-v1", "tut-round10-end-v2"})
            AddLine(key, Pyramid());
        // Has to stay the last item: a line queued after it would come when the tutorial is
        // already being left.
        AddQuit();
        break;
    default:
        break;
    }
}

// Step 154: the colony shown, the opponent's complaints, and its war.
void Tutorial::PerformColonisedStep() {
    Player* opp = Opp();
    QOR::Component* oppAvatar = OppAvatar();
    QOR::Component* pyramid = Pyramid();
    PlayerArea* area = MyArea();
    Brask::Ptr<MultiMapObject> colonies = area ? area->GetColoniesMapObject() : nullptr;
    // Each link of this chain may be missing: no area, no colonies or no image. The result is then
    // null, and the mark on the island does nothing while the lines go on.
    BuildingImageArea* image = colonies ? colonies->GetImage() : nullptr;
    AddDelay(800);
    AddLine("tut-round10-colonized");
    AddLine("tut-round10-colonized1");
    // The mark goes on one named part of the picture, the island, not on the whole object.
    AddEmphasizingRel(300, image ? image->GetArea("island_1").get() : nullptr, 0, 0, 0);
    AddLine("tut-round10-colonized2");
    AddDelEmphasizing();
    AddDelay(1000);
    AddLine("tut-round10-done");
    // The quarrel from here on has several voices. A line that names no speaker belongs to the
    // current one, so the avatar or the pyramid has to be passed each time it talks.
    AddLine("tut-round10-done-o", oppAvatar);
    AddLine("tut-round10-done1");
    AddLine("tut-round10-done-o1", oppAvatar);
    for (const char* key : {"tut-round10-done2", "tut-round10-done3", "tut-round10-done4", "tut-round10-done5"})
        AddLine(key);
    AddLine("tut-round10-done-o2", oppAvatar);
    AddLine("tut-round10-done6");
    AddLine("tut-round10-whining-o", oppAvatar);
    AddLine("tut-round10-whining-o1", oppAvatar);
    AddLine("tut-round10-whining");
    AddLine("tut-round10-whining-o2", oppAvatar);
    AddLine("tut-round10-breaking-v", pyramid);
    AddLine("tut-round10-breaking");
    AddLine("tut-round10-breaking-v1", pyramid);
    AddLine("tut-round10-breaking1");
    AddLine("tut-round10-breaking-v2", pyramid);
    AddLine("tut-round10-breaking-v3", pyramid);
    AddLine("tut-round10-breaking-o", oppAvatar);
    AddLine("tut-round10-breaking-v4", pyramid);
    AddLine("tut-round10-breaking-o1", oppAvatar);
    AddDelay(1500);
    AddLine("tut-round10-war-o", oppAvatar);
    AddLine("tut-round10-war-o1", oppAvatar);
    AddDelay(1000);
    // The war is the fourth card of the opponent's military hand; with
    // none the move is left out.
    if (Military* war = MilitaryInHand(opp, kWarCard))
        AddEvent(opp, new EventPlayAggressionOrWar(opp, Me(), war, kWarCard));
    // From here on the items are queued whether or not the war was found, so the conversation does
    // not break off when the card is missing.
    AddDelay(1000);
    AddLine("tut-round10-war-o2", oppAvatar);
    AddHint("tut-hint-confirm-war");
}

} // namespace VURN
