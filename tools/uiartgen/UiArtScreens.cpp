// The pictures of the menus, settings, lobby, friends list, achievements,
// challenges, card list and the game scene's dialogs: one table line each
// (rom path, size, style, colour, symbol), drawn like the board's pictures.
#include "UiArtScreens.h"

#include "UiArtBoard.h"

namespace UiArt {

namespace {

using namespace Palette;

// The grey of an achievement not yet won, dark enough for its white figures.
const Colour kSlate{0.38f, 0.37f, 0.35f, 1};
// Only lobby/basic_frame.png takes its colour from this constant. Many rows below spell out the
// same three numbers as a literal Colour, among them menuscene/box.png, common/tipscroll.png and
// the two challenge pages, so a new parchment tone has to be changed in those rows as well or the
// panels stop matching.
const Colour kParchment{0.90f, 0.84f, 0.70f, 1};
// Used for the finished session's row alone. It has to stay light, because the same black, grey,
// blue and red texts are written on it as on the plain row; the palette's kGrey serves the
// disabled buttons and plates instead.
const Colour kLightGrey{0.80f, 0.78f, 0.75f, 1};
// Used for the selected session's row alone, and bound by the same need for readable dark and
// coloured text. The three running_session plates share one size and style, so this colour is all
// that tells a selected row from the others.
const Colour kPaleYellow{1.0f, 0.88f, 0.50f, 1};

// Fields go by position: path, width, height, style, colour, mark. A new row needs no other
// change, since the writer loops over the whole array. States of one button repeat its size and
// mark and vary the style, while plates show a press through another colour. Some groups carry a
// code to keep when adding rows: in the statistics icons a dot stands for a single value and a
// ring for a range such as 2-4; in the session speeds red, yellow, green and blue run from fast to
// slow, with lines for every async speed.
const TablePicture kPictures[] = {
    // Menu scene.
    {"menuscene/box.png", 400, 300, Style::Plate, Colour{0.90f, 0.84f, 0.70f, 1}, Mark::None},
    {"menuscene/edit.png", 90, 90, Style::Button, kWood, Mark::Lines},
    {"menuscene/edit_pushed.png", 90, 90, Style::Pushed, kWood, Mark::Lines},
    {"menuscene/extras_boxes_new.png", 400, 300, Style::Plate, Colour{0.90f, 0.84f, 0.70f, 1}, Mark::Star},
    {"menuscene/flag_en.png", 96, 64, Style::Plate, kBlue, Mark::Cross},
    {"menuscene/gc.png", 110, 110, Style::Button, kGreen, Mark::Star},
    {"menuscene/gp.png", 110, 110, Style::Button, kBlue, Mark::Play},
    {"menuscene/profile_button/profile_but.png", 160, 160, Style::Button, kWood, Mark::Dot},
    {"menuscene/profile_button/profile_but_pushed.png", 160, 160, Style::Pushed, kWood, Mark::Dot},
    {"menuscene/profile_button/profile_but_disabled.png", 160, 160, Style::Disabled, kWood, Mark::Dot},
    {"menuscene/profile_holder.png", 500, 180, Style::Plate, kWood, Mark::None},
    {"menuscene/switchplayer.png", 110, 110, Style::Button, kWood, Mark::Forward},
    {"menuscene/switchplayer_pushed.png", 110, 110, Style::Pushed, kWood, Mark::Forward},
    {"menuscene/who_play_bg.png", 600, 300, Style::Slot, kGold, Mark::None},
    {"moregames/images/title_bg.png", 800, 140, Style::Plate, kWood, Mark::None},
    // Settings and pause menu.
    {"settings/button.png", 600, 140, Style::Plate, kWood, Mark::None},
    {"settings/button_pushed.png", 600, 140, Style::Plate, Colour{0.26f, 0.16f, 0.08f, 1}, Mark::None},
    {"settings/button_full.png", 600, 140, Style::Plate, kGold, Mark::None},
    {"settings/button_full_pushed.png", 600, 140, Style::Plate, Colour{0.55f, 0.42f, 0.12f, 1}, Mark::None},
    {"settings/button_full_disabled.png", 600, 140, Style::Plate, kGrey, Mark::None},
    {"settings/button_full_highlight.png", 600, 140, Style::Plate, kYellow, Mark::None},
    {"settings/card_set_expansion.png", 120, 120, Style::Token, kPurple, Mark::Star},
    {"settings/card_set_mix.png", 120, 120, Style::Token, kGreen, Mark::Ring},
    {"settings/card_set_original.png", 120, 120, Style::Token, kWood, Mark::Dot},
    {"settings/card_set_rebalanced.png", 120, 120, Style::Token, kBlue, Mark::Check},
    {"settings/chall_game.png", 120, 120, Style::Token, kRed, Mark::Star},
    {"settings/challenges.png", 120, 120, Style::Token, kRed, Mark::Up},
    {"settings/lobby.png", 120, 120, Style::Token, kBlue, Mark::Lines},
    {"settings/main_menu.png", 120, 120, Style::Token, kWood, Mark::Lines},
    {"settings/resign.png", 120, 120, Style::Token, kRed, Mark::Cross},
    {"settings/resume_green.png", 120, 120, Style::Token, kGreen, Mark::Play},
    {"settings/rules.png", 120, 120, Style::Token, kWood, Mark::Question},
    {"settings/rules_boardgame.png", 120, 120, Style::Token, kWood, Mark::Dot},
    {"settings/rules_digital.png", 120, 120, Style::Token, kBlue, Mark::Dot},
    {"settings/singleplayer_game.png", 120, 120, Style::Token, kGreen, Mark::Dot},
    {"gamescene/pause_menu_button_replay_game.png", 120, 120, Style::Token, kBlue, Mark::Play},
    {"gamescene/pause_menu_button_stop_replaying.png", 120, 120, Style::Token, kRed, Mark::Pause},
    {"common/pause_menu_button_share_link.png", 120, 120, Style::Token, kBlue, Mark::Right},
    // Game scene panels and dialogs.
    {"gamescene/tokenyellowx.png", 64, 64, Style::Token, kYellow, Mark::Cross},
    // A plain disc: the card browser and the colony auction write a number on it.
    {"gamescene/vurn_kolonie_kolecko.png", 96, 96, Style::Token, kGreen, Mark::None},
    {"gamescene/vurn_sipka_leva.png", 80, 80, Style::Symbol, kGold, Mark::Left},
    {"gamescene/vurn_sipka_prava.png", 80, 80, Style::Symbol, kGold, Mark::Right},
    {"gamescene/arrow_events.png", 80, 80, Style::Symbol, kPurple, Mark::Right},
    {"gamescene/avatar_holder_bottom.png", 300, 120, Style::Slot, kGold, Mark::None},
    {"gamescene/avatar_holder_top.png", 300, 300, Style::Slot, kGold, Mark::None},
    {"gamescene/avatar_holder_top_iphonex.png", 360, 300, Style::Slot, kGold, Mark::None},
    {"gamescene/nation_ratings_bg.png", 600, 400, Style::Slot, kGold, Mark::None},
    {"gamescene/pie/bg.png", 300, 300, Style::Token, Colour{0.90f, 0.84f, 0.70f, 1}, Mark::None},
    {"gamescene/player_overview_button.png", 110, 110, Style::Button, kWood, Mark::Lines},
    {"gamescene/player_overview_button_pushed.png", 110, 110, Style::Pushed, kWood, Mark::Lines},
    {"gamescene/player_overview_button_disabled.png", 110, 110, Style::Disabled, kWood, Mark::Lines},
    {"gamescene/player_overview_slot.png", 160, 160, Style::Slot, kGold, Mark::None},
    {"gamescene/player_overview_slot_iphonex.png", 200, 160, Style::Slot, kGold, Mark::None},
    {"gamescene/redcrossreminder.png", 180, 180, Style::Reminder, kRed, Mark::Cross},
    {"gamescene/vis_pact.png", 120, 120, Style::Token, kBlue, Mark::Check},
    {"gamescene/vis_pact_rejected.png", 120, 120, Style::Token, kGrey, Mark::Cross},
    {"gamescene/dialogs/agression/aggr_icon.png", 96, 96, Style::Token, kRed, Mark::Right},
    {"gamescene/dialogs/agression/arrow.png", 63, 147, Style::Symbol, kRed, Mark::TallUp},
    {"gamescene/dialogs/agression/card_slot.png", 200, 280, Style::Slot, kGold, Mark::None},
    {"gamescene/dialogs/agression/dark_panel.png", 600, 300, Style::Slot, kDark, Mark::None},
    {"gamescene/dialogs/agression/top_panel.png", 600, 180, Style::Plate, kWood, Mark::None},
    {"gamescene/dialogs/colonization/frame.png", 300, 300, Style::Frame, kGold, Mark::None},
    {"gamescene/dialogs/colonization/ship_shade.png", 300, 120, Style::Shade, Colour{0, 0, 0, 0.6f}, Mark::None},
    {"cards/icons/icon_hide_eye.png", 64, 64, Style::Token, kGrey, Mark::Minus},
    {"cards/icons/icon_show_eye.png", 64, 64, Style::Token, kBlue, Mark::Dot},
    {"cards/img/military/pact_blue_switch.png", 80, 80, Style::Token, kBlue, Mark::Forward},
    {"cards/img/military/switchab.png", 80, 80, Style::Token, kGold, Mark::Forward},
    // Card list.
    {"cardlist/vurn_prehledy_slot_eventy.png", 180, 120, Style::Slot, kGold, Mark::None},
    {"cardlist/vurn_prehledy_slot_eventy_selected.png", 180, 120, Style::Slot, kYellow, Mark::Dot},
    {"cardlist/vurn_prehledy_slot_na_cisla.png", 180, 120, Style::Slot, kGold, Mark::None},
    {"cardlist/vurn_prehledy_slot_na_cisla_selected.png", 180, 120, Style::Slot, kYellow, Mark::Dot},
    {"cardlist/vurn_prehledy_slot_na_cisla_eventu.png", 180, 120, Style::Slot, kGold, Mark::None},
    {"cardlist/vurn_prehledy_slot_na_cisla_eventu_selected.png", 180, 120, Style::Slot, kYellow, Mark::Dot},
    {"cardlist/vurn_prehledy_sloty.png", 400, 200, Style::Slot, kGold, Mark::None},
    {"cardlist/vurn_prehledy_zvyrazneni_balik.png", 200, 280, Style::Frame, kYellow, Mark::None},
    {"cardlist/pinleft.png", 80, 120, Style::Symbol, kGold, Mark::Left},
    {"cardlist/pinright.png", 80, 120, Style::Symbol, kGold, Mark::Right},
    // Common controls not of the widget kit.
    {"common/actionframe_bottom.png", 256, 64, Style::Plate, kWood, Mark::None},
    {"common/actionframe_center.png", 256, 64, Style::Plate, Colour{0.90f, 0.84f, 0.70f, 1}, Mark::None},
    {"common/tipscroll.png", 600, 300, Style::Plate, Colour{0.90f, 0.84f, 0.70f, 1}, Mark::None},
    {"common/vurn_settings_basic.png", 110, 110, Style::Button, kWood, Mark::Lines},
    {"common/vurn_settings_pressed.png", 110, 110, Style::Pushed, kWood, Mark::Lines},
    {"common/vurn_settings_circle_basic.png", 110, 110, Style::Button, kWood, Mark::Ring},
    {"common/vurn_settings_circle_pressed.png", 110, 110, Style::Pushed, kWood, Mark::Ring},
    {"common/settings_btn.png", 110, 110, Style::Button, kWood, Mark::Lines},
    {"common/add.png", 90, 90, Style::Button, kGreen, Mark::Up},
    // Step buttons of the counters (colonisation, edit mode) and the help button.
    {"common/plus.png", 100, 100, Style::Button, kWood, Mark::Plus},
    {"common/plus_pushed.png", 100, 100, Style::Pushed, kWood, Mark::Plus},
    {"common/plus_disabled.png", 100, 100, Style::Disabled, kWood, Mark::Plus},
    {"common/minus.png", 100, 100, Style::Button, kWood, Mark::Minus},
    {"common/minus_pushed.png", 100, 100, Style::Pushed, kWood, Mark::Minus},
    {"common/minus_disabled.png", 100, 100, Style::Disabled, kWood, Mark::Minus},
    {"common/yellow_plus.png", 100, 100, Style::Button, kYellow, Mark::Plus},
    {"common/yellow_minus.png", 100, 100, Style::Button, kYellow, Mark::Minus},
    {"common/help.png", 100, 100, Style::Button, kWood, Mark::Question},
    {"common/help_pushed.png", 100, 100, Style::Pushed, kWood, Mark::Question},
    {"common/addavatar1.png", 128, 128, Style::Token, Colour{0.90f, 0.84f, 0.70f, 1}, Mark::Plus},
    {"common/dc.png", 96, 96, Style::Token, kBlue, Mark::Ring},
    {"common/divider.png", 600, 8, Style::Bar, kGold, Mark::None},
    {"common/fb.png", 96, 96, Style::Token, kBlue, Mark::Dot},
    {"common/twitter.png", 96, 96, Style::Token, kBlue, Mark::Star},
    {"common/icon_for_button_external_link.png", 64, 64, Style::Symbol, kLight, Mark::Right},
    {"common/leftbtn.png", 100, 100, Style::Button, kWood, Mark::Left},
    {"common/leftbtnpushed.png", 100, 100, Style::Pushed, kWood, Mark::Left},
    {"common/leftbtn2.png", 100, 100, Style::Button, kGold, Mark::Left},
    {"common/leftbtnpushed2.png", 100, 100, Style::Pushed, kGold, Mark::Left},
    {"common/rightbtn.png", 100, 100, Style::Button, kWood, Mark::Right},
    {"common/rightbtnpushed.png", 100, 100, Style::Pushed, kWood, Mark::Right},
    {"common/rightbtn2.png", 100, 100, Style::Button, kGold, Mark::Right},
    {"common/rightbtnpushed2.png", 100, 100, Style::Pushed, kGold, Mark::Right},
    // The start button carries its caption in dark brown across the middle:
    // a light plate without a mark keeps it readable.
    {"common/playbut_basic.png", 400, 140, Style::Plate, kGold, Mark::None},
    {"common/playbut_pressed.png", 400, 140, Style::Plate, Colour{0.72f, 0.56f, 0.25f, 1}, Mark::None},
    {"common/playbut_disabled.png", 400, 140, Style::Plate, kGrey, Mark::None},
    {"common/playersareasetting.png", 400, 300, Style::Slot, kGold, Mark::None},
    {"common/qor.png", 256, 128, Style::Plate, kDark, Mark::Star},
    {"common/qor_account_logo.png", 128, 128, Style::Token, kDark, Mark::Star},
    {"common/title.png", 800, 140, Style::Plate, kWood, Mark::None},
    // Friends list and lobby.
    {"friendlist/button_friend_request_no.png", 90, 90, Style::Button, kRed, Mark::Cross},
    {"friendlist/button_friend_request_yes.png", 90, 90, Style::Button, kGreen, Mark::Check},
    {"friendlist/chat_button.png", 90, 90, Style::Button, kBlue, Mark::Lines},
    {"friendlist/friendlist_icon.png", 96, 96, Style::Token, kBlue, Mark::Dot},
    {"friendlist/friendlist_icon_x.png", 96, 96, Style::Token, kGrey, Mark::Cross},
    // The friends list's rows, light: names in dark inks (the seats' among
    // them) read on them.
    {"friendlist/friend_off.png", 48, 48, Style::Token, Colour{0.86f, 0.84f, 0.80f, 1}, Mark::None},
    {"friendlist/friend_on.png", 48, 48, Style::Token, Colour{0.80f, 0.90f, 0.74f, 1}, Mark::None},
    {"friendlist/friend_selected.png", 400, 100, Style::Slot, kYellow, Mark::None},
    {"friendlist/friends_list_bg.png", 500, 800, Style::Plate, Colour{0.90f, 0.84f, 0.70f, 1}, Mark::None},
    {"friendlist/left_tab_selected.png", 250, 100, Style::Plate, kGold, Mark::None},
    {"friendlist/left_tab_deselected.png", 250, 100, Style::Plate, kWood, Mark::None},
    {"friendlist/right_tab_selected.png", 250, 100, Style::Plate, kGold, Mark::None},
    {"friendlist/right_tab_deselected.png", 250, 100, Style::Plate, kWood, Mark::None},
    {"friendlist/redcircle.png", 40, 40, Style::Token, kRed, Mark::None},
    {"friendlist/shadow.png", 64, 256, Style::Shade, Colour{0, 0, 0, 0.6f}, Mark::None},
    {"friendlist/void_avatar.png", 128, 128, Style::Token, kGrey, Mark::Question},
    // The session panel and the open session cards write on parchment.
    {"lobby/basic_frame.png", 300, 300, Style::Panel, kParchment, Mark::None},
    // The seat strip hangs past the panel's sides: solid, a shade darker.
    {"lobby/detail_slots_bg.png", 600, 400, Style::Panel, Colour{0.78f, 0.70f, 0.55f, 1}, Mark::None},
    // Light plates: the running cards, tutorial chapters, language and
    // profile rows write black, grey, blue or red on them.
    {"lobby/running_session.png", 600, 120, Style::Plate, kLight, Mark::None},
    {"lobby/running_session_finished.png", 600, 120, Style::Plate, kLightGrey, Mark::None},
    {"lobby/running_session_selected.png", 600, 120, Style::Plate, kPaleYellow, Mark::None},
    // Achievements.
    {"achievements/achievements_expansion_icon.png", 96, 96, Style::Token, kPurple, Mark::Star},
    {"achievements/achievements_expansion_icon_dimmed.png", 96, 96, Style::Token, kGrey, Mark::Star},
    {"achievements/img_frame.png", 140, 140, Style::Frame, kGold, Mark::None},
    {"achievements/img_frame_gray.png", 140, 140, Style::Frame, kGrey, Mark::None},
    {"achievements/new_label.png", 120, 50, Style::Plate, kRed, Mark::None},
    {"achievements/points_bg.png", 160, 80, Style::Plate, kGold, Mark::None},
    {"achievements/points_bg_gray.png", 160, 80, Style::Plate, kSlate, Mark::None},
    {"achievements/progressbarbig_bg.png", 600, 40, Style::Bar, kDark, Mark::None},
    {"achievements/progressbarbig_full.png", 600, 40, Style::Bar, kGreen, Mark::None},
    {"achievements/progressbarbig_gray.png", 600, 40, Style::Bar, kSlate, Mark::None},
    {"achievements/progressbarbigcover_gray.png", 600, 40, Style::Frame, kSlate, Mark::None},
    {"achievements/separator.png", 600, 8, Style::Bar, kGold, Mark::None},
    {"achievements/separator_gray.png", 600, 8, Style::Bar, kGrey, Mark::None},
    {"achievements/side_decor_left.png", 80, 300, Style::Shade, Colour{0.36f, 0.22f, 0.11f, 0.8f}, Mark::None},
    {"achievements/side_decor_right.png", 80, 300, Style::Shade, Colour{0.36f, 0.22f, 0.11f, 0.8f}, Mark::None},
    // Challenges.
    {"scenarios/ui_imgs/chall_bg_left.png", 900, 1200, Style::Plate, Colour{0.90f, 0.84f, 0.70f, 1}, Mark::None},
    {"scenarios/ui_imgs/chall_bg_right.png", 900, 1200, Style::Plate, Colour{0.90f, 0.84f, 0.70f, 1}, Mark::None},
    {"scenarios/ui_imgs/dominance.png", 96, 96, Style::Token, kRed, Mark::Up},
    {"scenarios/ui_imgs/emph_scroll.png", 300, 60, Style::Bar, kYellow, Mark::None},
    {"scenarios/ui_imgs/play.png", 140, 140, Style::Button, kGreen, Mark::Play},
    {"scenarios/ui_imgs/right_page_gradient.png", 200, 600, Style::Shade, Colour{0.20f, 0.12f, 0.06f, 0.5f}, Mark::None},
    {"scenarios/ui_imgs/slot_for_butt.png", 400, 160, Style::Slot, kGold, Mark::None},
    {"scenarios/ui_imgs/slot_for_title.png", 800, 140, Style::Slot, kGold, Mark::None},
    {"scenarios/ui_imgs/slot_shadow.png", 400, 60, Style::Shade, Colour{0, 0, 0, 0.6f}, Mark::None},
    {"scenarios/ui_imgs/tab1_base_game.png", 300, 100, Style::Plate, kWood, Mark::Dot},
    {"scenarios/ui_imgs/tab2_mix.png", 300, 100, Style::Plate, kWood, Mark::Ring},
    {"scenarios/ui_imgs/tab3_expansion.png", 300, 100, Style::Plate, kWood, Mark::Star},
    {"scenarios/ui_imgs/tab_highlight_overlay.png", 300, 100, Style::Frame, kYellow, Mark::None},
    {"scenarios/images/available.png", 96, 96, Style::Token, kGreen, Mark::Play},
    {"scenarios/images/finished.png", 96, 96, Style::Token, kGold, Mark::Check},
    {"scenarios/images/finished_inprogress.png", 96, 96, Style::Token, kGold, Mark::Clock},
    {"scenarios/images/inprogress.png", 96, 96, Style::Token, kBlue, Mark::Clock},
    {"scenarios/images/locked.png", 96, 96, Style::Token, kGrey, Mark::Cross},
    // Statistics page.
    {"statistics/images/vurn_statistics_icon_players_2.png", 96, 96, Style::Token, kBlue, Mark::Dot},
    {"statistics/images/vurn_statistics_icon_players_3.png", 96, 96, Style::Token, kBlue, Mark::Dot},
    {"statistics/images/vurn_statistics_icon_players_4.png", 96, 96, Style::Token, kBlue, Mark::Dot},
    {"statistics/images/vurn_statistics_icon_players_2-3.png", 96, 96, Style::Token, kBlue, Mark::Ring},
    {"statistics/images/vurn_statistics_icon_players_2-4.png", 96, 96, Style::Token, kBlue, Mark::Ring},
    {"statistics/images/vurn_statistics_icon_players_3-4.png", 96, 96, Style::Token, kBlue, Mark::Ring},
    {"statistics/images/vurn_statistics_icon_ai_training-hard.png", 96, 96, Style::Token, kPurple, Mark::Ring},
    {"statistics/images/vurn_statistics_icon_ai_training.png", 96, 96, Style::Token, kGreen, Mark::Dot},
    {"statistics/images/vurn_statistics_icon_ai_easy.png", 96, 96, Style::Token, kBlue, Mark::Dot},
    {"statistics/images/vurn_statistics_icon_ai_medium.png", 96, 96, Style::Token, kYellow, Mark::Dot},
    {"statistics/images/vurn_statistics_icon_ai_hard.png", 96, 96, Style::Token, kRed, Mark::Dot},
    {"statistics/images/vurn_statistics_icon_ai_training-easy.png", 96, 96, Style::Token, kGreen, Mark::Ring},
    {"statistics/images/vurn_statistics_icon_ai_training-medium.png", 96, 96, Style::Token, kYellow, Mark::Ring},
    {"statistics/images/vurn_statistics_icon_ai_easy-medium.png", 96, 96, Style::Token, kBlue, Mark::Ring},
    {"statistics/images/vurn_statistics_icon_ai_easy-hard.png", 96, 96, Style::Token, kPurple, Mark::Ring},
    {"statistics/images/vurn_statistics_icon_ai_medium-hard.png", 96, 96, Style::Token, kRed, Mark::Ring},
    // The spectator window's speed of a session ("settings/" + the speed's text key).
    {"settings/speed_live_superblitz.png", 120, 120, Style::Token, kRed, Mark::Forward},
    {"settings/speed_live_blitz.png", 120, 120, Style::Token, kYellow, Mark::Forward},
    {"settings/speed_live_standard.png", 120, 120, Style::Token, kGreen, Mark::Clock},
    {"settings/speed_live_relaxed.png", 120, 120, Style::Token, kBlue, Mark::Clock},
    {"settings/speed_async_faster.png", 120, 120, Style::Token, kRed, Mark::Lines},
    {"settings/speed_async_medium.png", 120, 120, Style::Token, kYellow, Mark::Lines},
    {"settings/speed_async_standard.png", 120, 120, Style::Token, kGreen, Mark::Lines},
    {"settings/speed_async_long.png", 120, 120, Style::Token, kBlue, Mark::Lines},
    {"settings/speed_endless.png", 120, 120, Style::Token, kWood, Mark::Ring},
    // The friend list: the icons of the maker's games a friend plays, and
    // the mark of a friend dragged out of the list.
    {"appsIcons/fm.png", 100, 100, Style::Token, kGreen, Mark::Star},
    {"appsIcons/vurn.png", 100, 100, Style::Token, kGold, Mark::Star},
    {"appsIcons/omberlin.png", 100, 100, Style::Token, kBlue, Mark::Star},
    {"lobby/friendly_lobby/check_ingame.png", 64, 64, Style::Token, kGreen, Mark::Check},
};

// The main menu's page arrows, 350 x 194 as the menu draws them: a dark
// plate whose caption (light, in the other three quarters) reads on it,
// the gold arrow alone in the quarter at its end.
Image PageArrow(bool left) {
    // The caption and the arrow share this area, so the numbers below depend on its proportions:
    // the quarter kept for the arrow is 87.5 wide, and the arrow fills nearly all of it. A
    // narrower or taller picture needs the arrow's size worked out again.
    constexpr int kWidth = 350, kHeight = 194;
    // Half sizes, 175 and 97, because Draw hands out coordinates counted from the picture's
    // centre: x runs from about -175 to 175 and y from about -97 at the top to 97 at the bottom.
    // Dividing by 2.0f keeps the half pixel should a size ever become odd.
    const float hw = kWidth / 2.0f, hh = kHeight / 2.0f;
    // How far the arrow extends from its own centre, about 33, tied to the height so that it grows
    // with the plate. There is little room to raise the factor: the arrow needs twice this plus
    // the margin of 20 inside a quarter of 87.5, so anything above 33.75, a factor of about 0.174,
    // pushes it into the caption's part.
    const float reach = kHeight * 0.17f;
    // Places the arrow's centre so that its outer side stays 20 from the picture's edge: 175 - 20
    // - 33 gives about 122, negative for the left arrow. It then covers roughly 89 to 155 from the
    // centre, just inside the last quarter, which begins at 87.5. The sign here and the mark
    // chosen below both follow left and have to agree, or the arrow would point towards the
    // caption.
    const float arrowX = (left ? -1 : 1) * (hw - 20 - reach);
    // The lambda works out one pixel's colour, layer upon layer. A pixel that no layer covers
    // keeps the colour it came with, so the corners outside the rounded plate stay transparent. It
    // holds the locals above by reference, which is fine while Draw calls it before returning; it
    // must not be stored for later use.
    return Draw(kWidth, kHeight, [&](float x, float y, Colour& c) {
        // Half sizes of 174 and 96 leave one pixel free on each side, room for the softened edge
        // that would otherwise be cut off at the picture's border. The corner radius is 0.4 of the
        // half height, about 39, so the short ends keep a straight piece between their corners.
        const float plate = RoundedBox(x, y, hw - 1, hh - 1, hh * 0.4f);
        // The whole plate is painted gold first, and the dark layer after it leaves only a rim of
        // this showing. The order matters: painted second, the gold would hide the dark plate
        // altogether, and the arrow, gold as well, would vanish in it.
        Over(c, kGold, Cover(plate));
        // Adding 4 to the distance moves the edge 4 inwards, from 174 to 170 at the sides, which
        // leaves a gold rim 4 wide that follows the rounded corners. The colour has to stay dark,
        // since both the light caption and the gold arrow are read against it.
        Over(c, Colour{0.22f, 0.13f, 0.06f, 1}, Cover(plate + 4));
        // Subtracting arrowX moves the mark's origin to the arrow's place: for the left arrow a
        // pixel at x = -122 is asked about as x = 0. The plate is symmetrical, so this shift and
        // the choice of mark are all that differs between the two pictures.
        const float arrow = MarkDistance(left ? Mark::Left : Mark::Right, x - arrowX, y, reach);
        // Painted last, on top of the dark layer. The arrow's outer side lies at about 155 and the
        // rim begins at 170, so some 15 of dark plate separate the two golds.
        Over(c, kGold, Cover(arrow));
    });
}

} // namespace

// Renders and writes the table row by row, so only one picture is held at a time, which counts
// with pages of 900 x 1200. The first failed write ends the run with false: later rows and both
// page arrows are then not attempted, while files written before it remain. A false result
// therefore means an incomplete set, not an untouched folder.
bool WriteScreenPictures(const std::filesystem::path& rom) {
    // The rom tree keeps its paths in lower case ("appsIcons/..." included).
    for (const TablePicture& p : kPictures)
        if (!WriteLowerCase(rom, p.path, RenderTablePicture(p)))
            return false;
    // The page arrows stand outside the table because a row can't describe a mark set off to one
    // side of its plate. Their names are already in lower case, so they go straight to writePng.
    // Keep the names relative: with a leading slash, the / operator of std::filesystem::path would
    // drop the rom folder. && stops after a failed left arrow, so the right one is then neither
    // drawn nor written.
    return ToolImage::writePng(rom / "menuscene/arrow_left.png", PageArrow(true)) &&
           ToolImage::writePng(rom / "menuscene/arrow_right.png", PageArrow(false));
}

} // namespace UiArt
