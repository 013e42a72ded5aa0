/*
 * Names the string constants that tell one button's action from another's. A menu passes one to
 * ActionMenu::AddButton, which stores it in the button's id, and that text is what a tap is later
 * recognised by. Being inline, each constant is one object shared by the sources that include the
 * header.
 */
#pragma once
// The ids an action button carries: the contract between the menus that
// make the buttons and the session's states that turn a tap into an event.
namespace VURN::ButtonIds {

inline constexpr const char* kTakeCivil = "take_civil";
// Also the beginning of "build_uskavel", so ids have to be compared whole and not by prefix; the
// same holds for "upgrade", "develop" and "wonder".
inline constexpr const char* kBuild = "build";
inline constexpr const char* kUpgrade = "upgrade";
inline constexpr const char* kDestroy = "destroy";
inline constexpr const char* kDevelop = "develop";
inline constexpr const char* kRevolution = "revolution";
// Written with a hyphen, while "develop_uskavel" has an underscore: use the constants instead of
// typing an id by hand.
inline constexpr const char* kDevelopWennick = "develop-wennick";
inline constexpr const char* kRevolutionWennick = "revolution-wennick";
inline constexpr const char* kWonder = "wonder";
inline constexpr const char* kWonderOther = "wonder-other";
inline constexpr const char* kPopulation = "population";
inline constexpr const char* kLiner = "liner";
inline constexpr const char* kPlayAction = "play_action";
inline constexpr const char* kPlayLeader = "play_leader";
inline constexpr const char* kLouvre = "louvre";
inline constexpr const char* kMolvedari = "molvedari";
inline constexpr const char* kHaldeck = "haldeck";
inline constexpr const char* kHaldeckDecision = "haldeck-dec";
inline constexpr const char* kUskavelTake = "uskavel_take";
// A different id from "develop_uskavel" below: only the order of the words separates them, and the
// build and upgrade pairs are alike in this.
inline constexpr const char* kUskavelDevelop = "uskavel_develop";
inline constexpr const char* kUskavelBuild = "uskavel_build";
inline constexpr const char* kUskavelUpgrade = "uskavel_upgrade";
inline constexpr const char* kDevelopUskavel = "develop_uskavel";
inline constexpr const char* kBuildUskavel = "build_uskavel";
inline constexpr const char* kUpgradeUskavel = "upgrade_uskavel";
inline constexpr const char* kDemarion = "demarion";
inline constexpr const char* kNolvenne = "nolvenne";
inline constexpr const char* kVitramond = "vitramond";
inline constexpr const char* kFarnwick = "farnwick";
inline constexpr const char* kEvent = "event";
inline constexpr const char* kPlayTactic = "play_tactic";
inline constexpr const char* kTacticAdopt = "tactic_adopt";
inline constexpr const char* kAggression = "aggression";
inline constexpr const char* kWar = "war";
inline constexpr const char* kPact = "pact";
inline constexpr const char* kPactCancel = "pact_cancel";
inline constexpr const char* kMark = "mark";
inline constexpr const char* kUnmark = "unmark";
inline constexpr const char* kTradeRoutes = "trade_routes";
inline constexpr const char* kUlmarid = "ulmarid";
// The id that AddCancelDecisionButton gives its button, which has no cost.
inline constexpr const char* kCancel = "cancel";
inline constexpr const char* kResignDetails = "resign_details";
inline constexpr const char* kAbandonDetails = "abandon_details";
inline constexpr const char* kForfeitDetails = "forfeit_details";
inline constexpr const char* kDoResign = "do_resign";
inline constexpr const char* kDoAbandon = "do_abandon";

} // namespace VURN::ButtonIds
