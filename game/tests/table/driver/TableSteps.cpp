/*
 * Drives the running program through table tests with clicks, keys and waits, then measures what
 * it draws. The navigation steps share one pattern: poll until a control or scene is there, act on
 * it, and on failure note what was missing through the table and return false or null, so that
 * callers can chain steps and stop at the first that fails. Game and lobby steps end by waiting
 * for the screen they lead to. The measuring half turns a component's own coordinates into window
 * pixels with OnWindow, and the expectations on text size, containment and covering compare those
 * pixel values.
 */
#include "TableSteps.h"

#include "BraskBaseScene.h"
#include "BraskOptions.h"
#include "QORArea.h"
#include "QORBMLabel.h"
#include "QORComponent.h"
#include "QORLobbyData.h"
#include "QORMultiplayerLobbyV2.h"
#include "VURNEndOfGameDialog.h"
#include "VURNGame.h"
#include "VURNMenuScene1.h"
#include "VURNLabelInput.h"
#include "VURNNextPlayerScene.h"
#include "VURNProfileScene.h"
#include "VURNProfiles.h"
#include "VURNRateUsDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <regex>
#include <vector>

namespace TableTest::Steps {

// A failed ASSERT leaves only this function, so the caller carries on unless it checks for a fatal
// failure itself; SeatProfileIn, for one, still goes on to set the language.
void SeatProfileReplaying(VURN::Profile::TurnReplaySpeed computerTurns) {
    Brask::Ptr<VURN::Profiles> store(new VURN::Profiles());
    Brask::Ptr<QOR::Profile> profile = store->CreateEmptyProfileObject();
    profile->name = "Ann";
    profile->gender = Brask::GENDER_FEMALE;
    profile->SetFavouriteColor(Brask::COLOR_GREEN);
    profile->avatar = "avatars/user/female1.png";
    // The cast is unchecked: it relies on VURN::Profiles handing out VURN::Profile objects, since
    // the replay speed is set through that type.
    static_cast<VURN::Profile*>(profile.get())->turnReplaySpeedAI = computerTurns;
    ASSERT_EQ(QOR::Profiles::RESULT_OK, store->AddProfile(profile.get(), true));
    // The profile is picked by name, so this text has to match the name given to the profile
    // above, and the profile has to be in the store already.
    store->SetActiveProfile("Ann");
    ASSERT_TRUE(store->SaveProfilesToMemory());
}

void SeatProfile() { SeatProfileReplaying(VURN::Profile::TRS_MEDIUM_INFO); }

void SeatProfileIn(const std::string& language) {
    SeatProfile();
    Brask::Options options("ram://options");
    ASSERT_TRUE(options.SetLanguage(language.c_str(), true));
}

// Success is judged by the active profile's name and not by the click on the confirm button, so a
// form that refuses the name makes this return false once the wait runs out.
bool CreateProfileOnScreen(TableDriver& table, const std::string& name) {
    VURN::ProfileScene* profiles = nullptr;
    if (!table.WaitFor(
            [&] {
                // Looked up afresh at each poll, because the scene may not exist yet; the pointer
                // left by the last poll is the one the clicks below use.
                profiles = SceneOf<VURN::ProfileScene>(table);
                // Both controls have to be shown, since the steps below click the one and then the
                // other; the style keeps another form of the same scene from being taken for this
                // one.
                return profiles && profiles->GetVisualizationStyle() == VURN::PVS_CREATE_NO_CANCEL &&
                       TableDriver::Shown(profiles->GetNameInput()) && TableDriver::Shown(profiles->GetConfirmButton());
            },
            kStartFrames, kStartSeconds)) {
        table.Missing("the new profile's form", "first start");
        return false;
    }
    table.Frames(kSettleFrames);
    if (!table.Click(profiles->GetNameInput())) {
        table.Missing("the new profile's name field", "first start");
        return false;
    }
    // The length is read once, before the first key, so the count does not move while the field
    // shrinks: three presses for "Ann", none for an empty field. Without this the typed name would
    // be joined to what the field already held.
    for (int i = profiles->GetNameInput()->GetText().getLength(); i > 0; --i)
        table.Key(SDL_SCANCODE_BACKSPACE);
    table.Type(name);
    if (!table.Click(profiles->GetConfirmButton())) {
        table.Missing("the new profile's confirm button", "first start");
        return false;
    }
    const bool made = table.WaitFor(
        [&] {
            // There may be no active profile while this polls, so the pointer is tested before the
            // name is read.
            Brask::Ptr<QOR::Profile> active = table.Game().GetActiveProfile();
            return active && active->name == name.c_str();
        },
        kScreenFrames);
    if (!made)
        table.Missing("the new profile " + name + " active", "first start");
    return made;
}

// With no current scene this is false rather than an error, so it can be polled while scenes
// change.
bool Current(const TableDriver& table, const char* className) {
    Brask::BaseScene* scene = table.Game().getCurrentScene().get();
    return scene && scene->Is(className);
}

// The result tells only whether the menu came up with its local game entry. A news window that
// could not be closed is noted through Missing but does not turn the result false.
bool MainMenuShown(TableDriver& table) {
    const bool shown = table.WaitFor(
        [&table] {
            return Current(table, VURN::MenuScene1::CLASS_NAME) && table.Showing(table.Text("common", "local_game"));
        },
        kStartFrames, kStartSeconds);
    // Looked for once, after the wait, and its absence is no failure. The close button is searched
    // for inside the window, so that a button of the same name elsewhere is not clicked.
    if (QOR::Component* news = table.Named("updateNews")) {
        if (!table.Click(TableDriver::Named("closeButton", news)))
            table.Missing("close the news window", "main menu");
    }
    return shown;
}

// The text comes from the program's string table, so the step follows the language in use.
// `minSeconds` is for texts that depend on a server's answer and may take longer than the frames
// allow.
bool ClickText(TableDriver& table, const char* stringTable, const char* key, const char* phase, double minSeconds) {
    const Brask::String text = table.Text(stringTable, key);
    QOR::Component* found = nullptr;
    // The wait's own result is not used: `found` stays null when time runs out, and the outcome of
    // the click decides.
    table.WaitFor([&] { return (found = table.Showing(text)) != nullptr; }, kScreenFrames, minSeconds);
    if (!table.Click(found)) {
        table.Missing(std::string("click \"") + text.c_str() + "\" (" + key + ")", phase);
        return false;
    }
    return true;
}

// As ClickText, but finds the component by its name, for controls without words, and waits by
// frames alone.
bool ClickNamed(TableDriver& table, const char* name, const char* phase) {
    QOR::Component* found = nullptr;
    table.WaitFor([&] { return (found = table.Named(name)) != nullptr; }, kScreenFrames);
    if (!table.Click(found)) {
        table.Missing(std::string("click the component named ") + name, phase);
        return false;
    }
    return true;
}

bool LeaveGame(TableDriver& table) {
    // The order matters: the menu entry is looked for only after the pause button was clicked, and
    // a failure of either is already noted by the step itself.
    if (!ClickNamed(table, "pause", "game") || !ClickText(table, "gameStrings", "pausemenu-to-menu", "pause menu"))
        return false;
    const bool shown = MainMenuShown(table);
    EXPECT_TRUE(shown) << "leaving the game opens the main menu";
    return shown;
}

bool ExitProgram(TableDriver& table) {
    table.Key(SDL_SCANCODE_ESCAPE);
    if (!ClickText(table, "common", "yes", "exit question"))
        return false;
    // The program needs frames to act on the answer, so whether it ended is asked only after they
    // have run.
    table.Frames(30);
    EXPECT_TRUE(table.Ended()) << "the program exits from the main menu";
    return table.Ended();
}

// Goes through all scenes the game holds, not just the current one, and gives the first of the
// class by index; empty slots are skipped.
Brask::BaseScene* SceneOfClass(const TableDriver& table, const char* className) {
    for (unsigned i = 0; i < table.Game().GetScenesCount(); ++i)
        if (Brask::BaseScene* scene = table.Game().GetScene(i); scene && scene->Is(className))
            return scene;
    return nullptr;
}

// Ends once the notice of the linked profile is clicked, without waiting for the lobby; a caller
// that needs the lobby waits for it with LobbyWithLists.
bool SignInFromTheOnlineButton(TableDriver& table, const std::string& login, const std::string& password,
                               const std::string& shot) {
    // A profile without an account: the online button leads to the login.
    if (!ClickText(table, "common", "online_game", "main menu"))
        return false;
    VURN::ProfileScene* profiles = nullptr;
    if (!table.WaitFor(
            [&] {
                profiles = SceneOf<VURN::ProfileScene>(table);
                // The shown password field is what the login is recognised by; the scene's class
                // alone would also fit the form in which a profile is created.
                return profiles && TableDriver::Shown(profiles->GetPasswordInput());
            },
            kScreenFrames)) {
        table.Missing("the login of the profile screen", "after the online button");
        return false;
    }
    // The login field starts with the profile's name: erased first.
    if (!table.Click(profiles->GetNameInput())) {
        table.Missing("the login field", "login");
        return false;
    }
    for (int i = profiles->GetNameInput()->GetText().getLength(); i > 0; --i)
        table.Key(SDL_SCANCODE_BACKSPACE);
    table.Type(login);
    if (!table.Click(profiles->GetPasswordInput())) {
        table.Missing("the password field", "login");
        return false;
    }
    table.Type(password);
    // Taken with both fields filled and before the confirm button changes the screen; an empty
    // name means no picture.
    if (!shot.empty())
        table.Screenshot(shot);
    if (!table.Click(profiles->GetConfirmButton())) {
        table.Missing("the login's confirm button", "login");
        return false;
    }
    // Signed in, the menu asks whether the profile takes the account;
    // once that is answered, the lobby the person asked for opens.
    return ClickText(table, "common", "yes", "question linking the profile to the account", kServerSeconds) &&
           ClickText(table, "common", "prof_link_ok", "notice of the linked profile", kServerSeconds);
}

// The class is checked before the static cast, so another scene, or none, gives null instead of a
// wrongly typed pointer.
QOR::MultiplayerLobbyV2* LobbyShown(const TableDriver& table) {
    Brask::BaseScene* scene = table.Game().getCurrentScene().get();
    return scene && scene->Is(QOR::MultiplayerLobbyV2::CLASS_NAME) ? static_cast<QOR::MultiplayerLobbyV2*>(scene)
                                                                    : nullptr;
}

QOR::MultiplayerLobbyV2* LobbyWithLists(TableDriver& table) {
    QOR::MultiplayerLobbyV2* lobby = nullptr;
    const bool opened = table.WaitFor(
        [&] {
            lobby = LobbyShown(table);
            // The lobby scene can be current before its data has come, so the data object, the
            // lists and a count of at least one user are all waited for; a count of 0 keeps the
            // wait going.
            return lobby && lobby->GetLobbyData() && lobby->GetLobbyData()->AreListsReceived() &&
                   lobby->GetLobbyData()->GetUsersOnline() >= 1;
        },
        kScreenFrames * 4, 30);
    if (!opened) {
        // The class of the scene that is current instead is given as the phase, so the message
        // tells where the program got stuck.
        table.Missing("the lobby with its lists", table.Game().getCurrentScene()
                                                      ? table.Game().getCurrentScene()->GetQORClassName()
                                                      : "no scene");
        return nullptr;
    }
    return lobby;
}

VURN::NextPlayerScene* HandOver(const TableDriver& table) {
    VURN::Game& game = table.Game();
    // Searches every scene because the hand-over need not be the current one. The cast of an empty
    // slot gives null and is passed over, and a scene still loading does not count as shown.
    for (unsigned i = 0; i < game.GetScenesCount(); ++i)
        if (auto* scene = dynamic_cast<VURN::NextPlayerScene*>(game.GetScene(i));
            scene && scene->IsShown() && !scene->IsLoadingMode())
            return scene;
    return nullptr;
}

// Null both without a session and in any other state. The result is a plain pointer into the
// session's state, so it holds only until the session moves on; the callers here ask for it again
// at each poll.
VURN::GameSession::EndOfGame* GameEnding(const TableDriver& table) {
    Brask::Ptr<VURN::GameSession> session = table.Game().GetVURNGameSession();
    return session ? dynamic_cast<VURN::GameSession::EndOfGame*>(session->GetCurrentState().get()) : nullptr;
}

namespace {

// Page after page of the end-of-game dialog until `left` holds; a page may
// wait `minSeconds` of real time for its way on (an online game's rank
// comes from the server).
bool ClickThroughTheEnd(TableDriver& table, const std::function<bool()>& left,
                        const std::function<void(VURN::EndOfGameDialog&)>& onPage, double minSeconds) {
    // More pages than the dialog has: results, experience, rank.
    constexpr int kPages = 12;
    // `left` is tested before each page, so nothing is clicked when the game has already been
    // left, and the bound keeps a dialog that never closes from looping forever.
    for (int page = 0; page < kPages && !left(); ++page) {
        VURN::EndOfGameDialog* dialog = nullptr;
        VURN::RateUsDialog* question = nullptr;
        table.WaitFor(
            [&] {
                // Both pointers are set at each poll, to null when the ending is gone, so none is
                // kept from a state that no longer exists.
                VURN::GameSession::EndOfGame* ending = GameEnding(table);
                dialog = ending ? ending->GetDialog() : nullptr;
                question = ending ? ending->GetRatingDialog() : nullptr;
                // Leaving also ends the wait; otherwise the last page would wait out its whole
                // time for a dialog that will not come back.
                return (question && question->IsShown()) ||
                       (dialog && dialog->IsShown() && TableDriver::EndOfGameWayOn(*dialog)) || left();
            },
            kScreenFrames, minSeconds);
        if (left())
            break;
        // A won game asks for a rating on the way out; the player declines.
        if (question && question->IsShown()) {
            table.Frames(kSettleFrames);
            if (!table.Click(question->GetNeverButton())) {
                table.Missing("the rating question's answers", "end of the game, page " + std::to_string(page));
                return false;
            }
            // The question takes up one of the pages, and `onPage` is not called for it.
            continue;
        }
        if (!dialog) {
            table.Missing("the end-of-game dialog", "end of the game, page " + std::to_string(page));
            return false;
        }
        table.Frames(kSettleFrames);
        // Called after the page has settled and before the click replaces it, so the callback sees
        // the page as the player does.
        if (onPage)
            onPage(*dialog);
        // The way on is asked for again rather than kept from the wait, because the settling
        // frames and the callback may have changed the page.
        if (!table.Click(TableDriver::EndOfGameWayOn(*dialog))) {
            table.Missing("a way on from the end-of-game dialog", "end of the game, page " + std::to_string(page));
            return false;
        }
    }
    // True means that no click failed, not that `left` holds: running out of pages also ends here.
    // The callers settle that by waiting for the menu or the lobby.
    return true;
}

} // namespace

bool EndOfGameToMainMenu(TableDriver& table, const std::function<void(VURN::EndOfGameDialog&)>& onPage) {
    if (!ClickThroughTheEnd(table, [&] { return Current(table, VURN::MenuScene1::CLASS_NAME); }, onPage, 0))
        return false;
    const bool shown = MainMenuShown(table);
    EXPECT_TRUE(shown) << "the end of the game leads to the main menu";
    return shown;
}

bool EndOfGameToLobby(TableDriver& table) {
    // The pages of an online game get the server's time to show a way on, where the local game
    // passes 0 seconds.
    if (!ClickThroughTheEnd(table, [&] { return LobbyShown(table) != nullptr; }, nullptr, kServerSeconds))
        return false;
    const bool shown = LobbyWithLists(table) != nullptr;
    EXPECT_TRUE(shown) << "the end of an online game leads to the lobby";
    return shown;
}

// The corners are given in the component's own units. The mapping may swap their order, so the
// smaller value becomes the origin and the distance the size: corners at y 300 and 260 give y 260
// and height 40. Two opposite corners describe the area exactly only for a component that is not
// rotated.
SDL_Rect OnWindow(const TableDriver& table, QOR::Component& c, float x0, float y0, float x1, float y1) {
    const CIwFVec2 a = c.GetWorldPosCenter2(CIwFVec2(x0, y0));
    const CIwFVec2 b = c.GetWorldPosCenter2(CIwFVec2(x1, y1));
    const SDL_Point from = table.ToWindow(a.x, a.y), to = table.ToWindow(b.x, b.y);
    return SDL_Rect{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
}

SDL_Rect OnWindow(const TableDriver& table, QOR::Component& c) {
    return OnWindow(table, c, 0, 0, c.GetWidth(), c.GetHeight());
}

// The tighter side decides: 1000 x 700 gives min(0.78, 0.875) = 0.78, and 1280 x 560 gives min(1,
// 0.7) = 0.7.
float WindowScale(const TableDriver& table) {
    return std::min(float(table.Width()) / 1280.0f, float(table.Height()) / 800.0f);
}

namespace {

// Whether a clipping ancestor cuts the rectangle away whole.
bool ClippedAway(const TableDriver& table, QOR::Component& c, const SDL_Rect& at) {
    // Starts at the parent, so a component's own clipping is not considered. Each ancestor is
    // tested alone, and a rectangle that is only partly cut still counts as shown.
    for (QOR::Component* up = c.GetParent(); up; up = up->GetParent()) {
        if (!up->clipEnabled)
            continue;
        // The clip rectangle is in the ancestor's units, so it is brought to window pixels through
        // that ancestor before it is compared.
        const SDL_Rect clip = OnWindow(table, *up, up->clipRect.x, up->clipRect.y, up->clipRect.x + up->clipRect.width,
                                       up->clipRect.y + up->clipRect.height);
        if (!SDL_HasIntersection(&clip, &at))
            return true;
    }
    return false;
}

// Words outside the markup's tags: a label that only shows a picture
// (<img ... />) has none.
bool HasWords(const char* text) {
    // Any character outside a tag that is not a space counts, digits and punctuation too; null and
    // empty text have no words. A "<" that is never closed hides all that follows it.
    bool inTag = false;
    for (const char* p = text; p && *p; ++p) {
        if (*p == '<')
            inTag = true;
        else if (*p == '>')
            inTag = false;
        else if (!inTag && !std::isspace((unsigned char)*p))
            return true;
    }
    return false;
}

} // namespace

std::vector<TextSize> ShownTextSizes(const TableDriver& table, QOR::Component& root) {
    std::vector<TextSize> sizes;
    const SDL_Rect window{0, 0, table.Width(), table.Height()};
    std::function<void(QOR::Component&)> visit = [&](QOR::Component& c) {
        // Returning here drops the children as well, so nothing below a hidden or nearly
        // transparent component is measured.
        if (!c.IsVisible() || c.GetColor().a < 40)
            return;
        for (const auto& child : c.GetChildren())
            if (child)
                visit(*child);
        auto* label = dynamic_cast<QOR::BMLabel*>(&c);
        if (!label || !HasWords(label->GetText()) || label->GetLinesCount() < 1)
            return;
        const SDL_Rect at = OnWindow(table, *label);
        if (!SDL_HasIntersection(&at, &window) || ClippedAway(table, *label, at))
            return;
        // Ten lines measured, for a tenth of a pixel.
        const float line = label->GetTextHeight() / float(label->GetLinesCount());
        // Rectangles hold whole pixels: one line of 17.3 pixels would lose its fraction, while ten
        // lines measure about 173 and give 17.3 back.
        const SDL_Rect ten = OnWindow(table, *label, 0, 0, 0, 10 * line);
        sizes.push_back({label->GetText(), float(ten.h) / 10});
    };
    if (TableDriver::Shown(&root))
        visit(root);
    return sizes;
}

// A size of 0 stands for nothing found yet, so measured sizes of 0 are left out; of equal sizes
// the first one stays.
TextSize SmallestText(const TableDriver& table, QOR::Component& root) {
    TextSize smallest;
    for (const TextSize& size : ShownTextSizes(table, root))
        if (size.pixels > 0 && (smallest.pixels == 0 || size.pixels < smallest.pixels))
            smallest = size;
    return smallest;
}

// With a smallest text of 20 pixels at the reference and a scale of 0.7, a window needs 14 pixels,
// so 13.5 passes and 13.4 fails. The smallest texts are compared whatever they say, so they may be
// different texts.
void ExpectTextsNoSmallerThan(const SmallestTexts& measured, const std::string& reference) {
    auto found = measured.find(reference);
    // Has to be fatal: without the reference entry the next line would read through the end
    // iterator.
    ASSERT_NE(measured.end(), found) << reference;
    const TextSize& at1280x800 = found->second.first;
    for (const auto& [when, smallestAndScale] : measured) {
        const auto& [smallest, scale] = smallestAndScale;
        // Half a pixel for the rounding of the glyphs' boxes.
        EXPECT_GE(smallest.pixels + 0.5f, at1280x800.pixels * scale)
            << "at " << when << " \"" << smallest.text << "\" is drawn in lines of " << smallest.pixels
            << " pixels; at 1280 x 800 the smallest text, \"" << at1280x800.text << "\", has " << at1280x800.pixels
            << ", which the window's scale " << scale << " makes " << at1280x800.pixels * scale;
    }
}

namespace {

// The smallest size of each text among `sizes`.
std::map<std::string, float> ByText(const std::vector<TextSize>& sizes) {
    std::map<std::string, float> smallest;
    for (const TextSize& size : sizes) {
        // `emplace` leaves an entry that is already there untouched, hence the minimum below: "OK"
        // at 18 and then at 15 ends as 15.
        auto [at, added] = smallest.emplace(size.text, size.pixels);
        if (!added)
            at->second = std::min(at->second, size.pixels);
    }
    return smallest;
}

} // namespace

// Stricter than comparing only the smallest texts: if "Play" falls from 30 to 15 pixels at scale 1
// while "Hint" stays at 12, the smallest text is unchanged, but "Play" fails here.
void ExpectEveryTextNoSmallerThan(const MeasuredTexts& measured, const std::string& reference) {
    auto found = measured.find(reference);
    ASSERT_NE(measured.end(), found) << reference;
    const std::map<std::string, float> at1280x800 = ByText(found->second.first);
    for (const auto& [when, sizesAndScale] : measured) {
        const float scale = sizesAndScale.second;
        for (const auto& [text, pixels] : ByText(sizesAndScale.first)) {
            auto there = at1280x800.find(text);
            if (there == at1280x800.end())
                continue; // shown at one shape only
            // Half a pixel for the rounding of the glyphs' boxes.
            EXPECT_GE(pixels + 0.5f, there->second * scale)
                << "at " << when << " \"" << text.substr(0, 80) << "\" is drawn in lines of " << pixels
                << " pixels; at 1280 x 800 in lines of " << there->second << ", which the window's scale " << scale
                << " makes " << there->second * scale;
        }
    }
}

// Touching edges count as inside: a rectangle as large as the window, at its origin, passes.
bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The order is part of the data: the first shape comes back at the end, so a test that goes
// through them in turn also returns to a shape it had before. The static list keeps the returned
// reference valid.
const std::vector<WindowShape>& ResizedShapes() {
    static const std::vector<WindowShape> shapes = {{1000, 700}, {1280, 560}, {700, 760}, {1280, 800}, {1000, 700}};
    return shapes;
}

std::string ShapeName(const WindowShape& shape) {
    return std::to_string(shape.width) + "x" + std::to_string(shape.height);
}

// The failures are not fatal, so a test can check several components in one run; the result lets
// it skip what depends on this one. A component that is not shown fails without being measured.
bool ExpectInsideWindow(const TableDriver& table, QOR::Component* component, const std::string& what) {
    if (!TableDriver::Shown(component)) {
        ADD_FAILURE() << what << " is not shown";
        return false;
    }
    const SDL_Rect at = OnWindow(table, *component);
    const bool inside = Inside(at, SDL_Rect{0, 0, table.Width(), table.Height()});
    EXPECT_TRUE(inside) << what << " lies at " << Text(at) << ", outside the " << table.Width() << " x "
                        << table.Height() << " window";
    return inside;
}

std::string Text(const SDL_Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + " x " +
           std::to_string(r.h) + ")";
}

// Slack of a text's measured size over its box, in the box's units.
constexpr float kTextSlack = 2;

// A text that is a string key rather than words: lower-case parts joined by
// "_" or "-", at least one "_" or two "-".
bool LooksLikeKey(const std::string& text) {
    // The whole text has to match, so a capital or a space rules it out. "local_game" and
    // "pausemenu-to-menu" are keys; "well-known" matches the pattern but has a single dash, so it
    // passes as words. Static, so that the expression is built once.
    static const std::regex key("[a-z][a-z0-9]*([_-][a-z0-9]+)+");
    if (!std::regex_match(text, key))
        return false;
    return text.find('_') != std::string::npos || std::count(text.begin(), text.end(), '-') >= 2;
}


// Where a label's text lies, in window pixels, as its alignment puts it.
static SDL_Rect TextOnWindow(const TableDriver& table, QOR::BMLabel& label) {
    // In a box 200 wide, a text 80 wide starts at 0, 120 or 60 for left, right and any other
    // alignment. A centred text wider than its box gets a negative start, so the rectangle shows
    // it spilling over on both sides.
    const float w = label.GetWidth(), h = label.GetHeight();
    const float tw = label.GetTextWidth(), th = label.GetTextHeight();
    const float x = label.GetHAlign() == Brask::TextStyle::H_LEFT     ? 0
                    : label.GetHAlign() == Brask::TextStyle::H_RIGHT ? w - tw
                                                                      : (w - tw) / 2;
    const float y = label.GetVAlign() == Brask::TextStyle::V_TOP      ? 0
                    : label.GetVAlign() == Brask::TextStyle::V_BOTTOM ? h - th
                                                                      : (h - th) / 2;
    return OnWindow(table, label, x, y, x + tw, y + th);
}
// Every picture the dialog's shown parts draw is loaded, no text of
// them is a string key, each text lies within its box, and no picture
// drawn after a text covers a third of it or more.
void ExpectDrawnWhole(const TableDriver& table, QOR::Component& dialog, const std::string& shot) {
    // The shown parts in the order they are drawn: a parent before its
    // children, children in their order.
    std::vector<QOR::Component*> drawn;
    // The first pass checks each part by itself and fills `drawn`; the second needs the finished
    // list, because what covers a text comes later in it. A hidden part ends its branch.
    std::function<void(QOR::Component&)> look = [&](QOR::Component& c) {
        if (!c.IsVisible())
            return;
        drawn.push_back(&c);
        if (auto* area = dynamic_cast<QOR::Area*>(&c)) {
            const QOR::Area::BgType type = area->GetBgType();
            // Only these backgrounds draw a picture, so a missing texture is no failure for the
            // others.
            if (type == QOR::Area::BgImage || type == QOR::Area::Bg3Patch || type == QOR::Area::Bg9Patch) {
                EXPECT_NE(nullptr, area->GetTexture())
                    << shot << ": a " << c.GetQORClassName() << " \"" << c.GetName().c_str()
                    << "\" draws a picture that is not loaded";
            }
        }
        if (auto* label = dynamic_cast<QOR::BMLabel*>(&c); label && label->GetText() && *label->GetText()) {
            const std::string text = label->GetText();
            EXPECT_FALSE(LooksLikeKey(text)) << shot << ": a key shows instead of its text: " << text;
            // A label without a positive width and height has no box to overflow, so only its text
            // is checked.
            if (label->GetWidth() > 0 && label->GetHeight() > 0) {
                EXPECT_LE(label->GetTextWidth(), label->GetWidth() + kTextSlack)
                    << shot << ": \"" << text << "\" is wider than its box";
                EXPECT_LE(label->GetTextHeight(), label->GetHeight() + kTextSlack)
                    << shot << ": \"" << text << "\" is taller than its box";
            }
        }
        for (const auto& child : c.GetChildren())
            look(*child);
    };
    look(dialog);
    // A component counts as within itself, and the walk up the parents ends with false at the
    // root.
    auto within = [](const QOR::Component* c, const QOR::Component* ancestor) {
        for (; c; c = c->GetParent())
            if (c == ancestor)
                return true;
        return false;
    };
    for (size_t i = 0; i < drawn.size(); ++i) {
        auto* label = dynamic_cast<QOR::BMLabel*>(drawn[i]);
        if (!label || !label->GetText() || !*label->GetText() || label->GetColor().a == 0)
            continue;
        const SDL_Rect text = TextOnWindow(table, *label);
        if (text.w <= 0 || text.h <= 0)
            continue;
        // Parts are stored in drawing order, so only those after the label can lie over it.
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            auto* picture = dynamic_cast<QOR::Area*>(drawn[j]);
            // Left out are pictures inside the label, which belong to its text, other labels, and
            // pictures that are fully transparent or have no texture; a half-transparent picture
            // still counts.
            if (!picture || within(picture, label) || dynamic_cast<QOR::BMLabel*>(picture) ||
                picture->GetBgType() != QOR::Area::BgImage || !picture->GetTexture() || picture->GetColor().a == 0)
                continue;
            const SDL_Rect over =
                OnWindow(table, *picture, 0, 0, picture->GetWidth(), picture->GetHeight());
            SDL_Rect covered;
            // The third is tested in whole numbers: a text of 120 x 20 has 2400 pixels, and a
            // picture over 40 x 20 of it covers 800, which times 3 reaches 2400 and fails. Each
            // picture is judged alone; the areas of several are not added up.
            if (SDL_IntersectRect(&text, &over, &covered) && covered.w * covered.h * 3 >= text.w * text.h)
                ADD_FAILURE() << shot << ": \"" << label->GetText() << "\" at " << Text(text)
                              << " is covered by a picture at " << Text(over);
        }
    }
}

} // namespace TableTest::Steps
