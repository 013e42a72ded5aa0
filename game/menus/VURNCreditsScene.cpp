/*
 * Reads categories of people from a YAML file and lays them out on one long page that scrolls by
 * itself. loadResources builds the page once; BuildPage loads the categories first, then passes a
 * running y through the layout steps, which enlarge the canvas as they go. ShowCredits switches
 * between this scene and its opener, and update moves the page unless a touch holds it. Taps on
 * three corner areas collect digits that are compared with a code.
 */
#include "VURNCreditsScene.h"

#include "BraskConfig.h"
#include "BraskConsoleLog.h"
#include "BraskGestureEvent.h"
#include "QORStringManager.h"
#include "QORUIScrollArea.h"
#include "VURNAvatar.h"
#include "VURNGame.h"
#include "VURNLabel.h"
#include "VURNSounds.h"

#include <cstring>

namespace VURN {

const char* const CreditsScene::CLASS_NAME = "CreditsScene";
const char* const CreditsScene::BACKGROUND = "Credits/credits_bg_nahore.png";

namespace {

constexpr const char* kLog = "CreditsScene";

// The names that start the compact paragraph of a category: from the
// first one on, the rest of the category is listed as one paragraph.
constexpr const char* kCompactStart = "quillfen44";
constexpr const char* kCompactStartAlways = "t3mok";

// Leaders whose card portraits stand for men and for a woman.
const char* const kMaleLeaders[] = {
    "MENISTRAL",        "ELDOVAN",       "CORVAN_QUARVIN", "BRANNOC_MOLVEDARI", "DEMARION_THE_GREAT",
    "GORVADEL_DA_MELVASI", "WELMAR_TEMRIC", "TOSSIVERNO",  "BALTHEMAR_FARNWICK", "GERWIN_ORVANDELL",
    "MERRIK_KESTRAM",   "SELIVORUS",     "ROSTAVEL_MORTHALEN", "PIMSY_YARWICK", "SOLVARI_BELCARO",
    "TRAVO_VOSKER",     "RODWIN_OLBRIANT", "VORNESK",      "TANNERLY",          "DALMO_WENNICK",
    "ORVEL_HALDECK",    "VORPELIUS",     "PANDRO",
};
const char* const kFemaleLeader = "MIRANTHE";

// Matches capitals exactly; any other text gives none, which CreditPerson replaces with a random
// colour.
Brask::Color ColourByName(const Brask::String& name) {
    if (name == "RED")
        return Brask::COLOR_RED;
    if (name == "BLUE")
        return Brask::COLOR_BLUE;
    if (name == "GREEN")
        return Brask::COLOR_GREEN;
    if (name == "YELLOW")
        return Brask::COLOR_YELLOW;
    return Brask::COLOR_NONE;
}

// Without a game the result is 0, which makes Pick take the first entry.
float Random01() {
    Game* game = GetVURNGame();
    return game ? game->GetRandom().GetRand() : 0.0f;
}

Brask::String Pick(const std::vector<Brask::String>& list) {
    if (list.empty())
        return Brask::String();
    // With six entries, 0.5 gives index 3. The check on the next line keeps the index inside the
    // list should the random number reach 1.
    size_t index = size_t(Random01() * float(list.size()));
    return list[index < list.size() ? index : list.size() - 1];
}

std::string Trimmed(const Brask::String& text) {
    std::string s(text.c_str(), size_t(text.getLength()));
    const char* blanks = " \t\r\n";
    // Text made of blanks alone has no first character to keep and gives an empty string; once one
    // is found, the search from the end must succeed too.
    const size_t first = s.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// The first "*" becomes a double quote and, when there was one, the next
// as well: a nickname between asterisks shows between quotes.
std::string QuoteNickname(std::string name) {
    // For example, A *B* C becomes A "B" C. A lone asterisk still turns into a quote, and a third
    // one stays as it is.
    size_t at = name.find('*');
    if (at == std::string::npos)
        return name;
    name[at] = '"';
    at = name.find('*', at + 1);
    if (at != std::string::npos)
        name[at] = '"';
    return name;
}

// The component is cast to the accepter base before comparing, because the two pointers need not
// be equal otherwise. A component that was not built matches nothing, not even a null accepter.
template <typename T> bool From(Brask::GestureAccepter* accepter, const Brask::Ptr<T>& component) {
    return component && accepter == static_cast<Brask::GestureAccepter*>(component.get());
}

} // namespace

// ---- one person ---------------------------------------------------------------

CreditPerson::CreditPerson(const Brask::String& name, Brask::Color value) : QOR::Area(QOR::Area::BgNone) {
    // Random numbers below 1 give the colour values 1 to 4: 0 leads to 1, and 0.99 to 3 + 1 = 4.
    colour = value != Brask::COLOR_NONE ? value : Brask::Color(int(4 * Random01()) + 1);
    SetSize(kWidth, kHeight);
    avatar = new Avatar();
    avatar->SetBig(0.4f);
    // The avatar's own name stays hidden, as the label beside it shows the name.
    avatar->SetVisibleName(false);
    avatar->SetAvatarColor(colour);
    Add(avatar, 50, 50);
    // Cut at the frame's top edge: the head that rises above the frame on the
    // board spilled out of the credits' frame, which players reported as broken.
    QOR::Area& picture = *avatar->GetPicture();
    const float pictureTop = picture.GetWorldPosCenter2(CIwFVec2(0, 0)).y;
    const float pictureBottom = picture.GetWorldPosCenter2(CIwFVec2(0, picture.GetHeight())).y;
    const float frameTop = avatar->GetFrame()->GetWorldPosCenter2(CIwFVec2(0, 0)).y;
    // Both conditions must hold: the first keeps the divisor above zero, the second skips a
    // picture that does not rise above the frame.
    if (pictureBottom > pictureTop && frameTop > pictureTop) {
        // Converts the overhang from world units to the picture's own. With the picture from 100
        // to 300 in the world, the frame's top at 140 and a picture height of 400, the cut is 40 *
        // 400 / 200 = 80.
        const float cut = (frameTop - pictureTop) * picture.GetHeight() / (pictureBottom - pictureTop);
        picture.clipEnabled = true;
        // The height shrinks by as much as the top moves down, so the lower edge stays put: y 0
        // and height 400 become y 80 and height 320. It needs the old y, so it must come before
        // the next line.
        picture.clipRect.height -= cut - picture.clipRect.y;
        picture.clipRect.y = cut;
    }
    nameLabel = new Label("", 350, 50, Label::STYLE_BASIC, 850, 200);
    nameLabel->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    Add(nameLabel, 350, 50);
    SetPersonsName(name);
}

CreditPerson::~CreditPerson() = default;

void CreditPerson::SetAvatarFile(const Brask::String& file) { avatar->SetAvatarFile(file); }

// The name comes from a data file: it is shown as text, never as markup.
void CreditPerson::SetPersonsName(const Brask::String& name) {
    nameLabel->SetText(Brask::String::escapeHTML(name.c_str()).c_str());
}

void CreditPerson::HideAvatar() { avatar->SetVisible(false); }

// ---- the scene ----------------------------------------------------------------

CreditsScene::CreditsScene(QOR::Scene* opener) : parent(opener) {}

CreditsScene::~CreditsScene() = default;

bool CreditsScene::Is(const char* className) const {
    return (className && std::strcmp(className, CLASS_NAME) == 0) || QOR::Scene::Is(className);
}

Brask::String CreditsScene::CommonText(const char* key) const {
    // Without texts the key itself is shown.
    return commonTexts ? commonTexts->GetText(key) : Brask::String(key);
}

void CreditsScene::loadResources() {
    QOR::Scene::loadResources();
    if (built)
        return;
    Game* game = GetVURNGame();
    commonTexts = game ? game->GetCommonTexts() : nullptr;
    if (!rootArea)
        return;
    // Set only once there is a root area, so a call that came too early does not block a later
    // one, while a repeated call cannot build the page twice.
    built = true;
    BuildPage();
}

void CreditsScene::BuildPage() {
    Game* game = GetVURNGame();
    background = new QOR::Area(BACKGROUND, QOR::Area::BgImage);
    background->SetSize(rootArea->GetWidth(), rootArea->GetHeight());
    rootArea->Add(background, 0, 0);
    const float bgWidth = background->GetWidth();

    closeButton = new QOR::Area("common/close_frame.png", QOR::Area::BgImage);
    closeButton->SetSize(90, 85);
    closeButton->SetTouchExtension(70, 70, 70, 70);
    closeButton->AcceptTap(false);
    closeButton->SetPivot(0.5f, 0.5f);
    // Takes over half of the interface scaling's distance from 1: a scaling of 0.6 gives 1 - 0.4 *
    // 0.5 = 0.8. Without a game the button keeps its full size.
    const float scale = 1 - (1 - (game ? game->GetUIScaling() : 1.0f)) * 0.5f;
    closeButton->SetScaleXY(scale, scale);
    background->Add(closeButton, bgWidth - 60, 57.5f);

    scrollArea = new QOR::UIScrollArea(100, 100, 100, 1);
    scrollArea->SetPivot(0, 0);
    scrollArea->SetHorizontalScroll(false);
    scrollArea->SetHorizontalScrollBlock(true);
    scrollArea->SetVerticalScroll(true);
    scrollArea->SetSize(bgWidth, background->GetHeight());
    scrollArea->SetPosition(0, game && game->GetScreenRatio() < 0.89f ? 210.0f : 274.0f);
    scrollArea->SetCanvasSize(bgWidth, background->GetHeight());
    scrollArea->ScrollTo(0, 0, 0.01f, Brask::ANIM_EASE_LINEAR);
    scrollArea->DisableSwipe(true);

    // Men: leader portraits, the players' pictures, the computer's men.
    aiAvatars = {"avatars/ai/ai0.png",  "avatars/ai/ai1.png",  "avatars/ai/ai2.png",
                 "avatars/ai/aif0.png", "avatars/ai/aif1.png", "avatars/ai/aif2.png"};
    maleAvatars.clear();
    femaleAvatars.clear();
    // The leader names double as file names, so a changed entry needs a picture of the same name
    // in avatars/common.
    for (const char* leader : kMaleLeaders)
        maleAvatars.push_back(Brask::String("avatars/common/") + leader + ".png");
    femaleAvatars.push_back(Brask::String("avatars/common/") + kFemaleLeader + ".png");
    // Numbers 1 to 11 must exist for both men and women. With the leader before and the three
    // computer pictures after them, the women's list has 15 entries, each about equally likely.
    for (int i = 1; i <= 11; ++i) {
        maleAvatars.push_back(Brask::String::Format("avatars/user/male%d.png", i));
        femaleAvatars.push_back(Brask::String::Format("avatars/user/female%d.png", i));
    }
    for (int i = 0; i < 3; ++i) {
        maleAvatars.push_back(Brask::String::Format("avatars/ai/ai%d.png", i));
        femaleAvatars.push_back(Brask::String::Format("avatars/ai/aif%d.png", i));
    }
    // Portraits are drawn while the file is read, so the lists must be full by now. From an empty
    // list Pick returns an empty path, and the person would be laid out without an avatar.
    LoadFromConfig();

    // The first title comes 250 further down, at 1050.
    float y = 800;
    LayOutCategories(y);
    AddThanks(y);
    background->Add(scrollArea);
    scrollArea->SetPosition(0, game && game->GetScreenRatio() < 0.89f ? 210.0f : 274.0f);
    AddTapAreas();
}

void CreditsScene::LayOutCategories(float& y) {
    const float w = scrollArea->GetWidth();
    const float bgWidth = background->GetWidth();
    int compactLists = 0;
    for (const Category& category : categories) {
        y += 250;
        Brask::Ptr<Label> title(new Label(Brask::String::escapeHTML(category.name.c_str()).c_str(), 0, 0,
                                          Label::STYLE_NICE, w, 200));
        title->SetPivot(0.5f, 0.5f);
        scrollArea->Add(title);
        title->SetPosition(w * 0.5f, y);
        titleLabels.push_back(title);
        // Once two compact paragraphs have been laid out, the later titles get 100 below them
        // instead of 50.
        y += compactLists >= 2 ? 100 : 50;

        bool compact = false;
        std::string compactText;
        for (const PersonData& person : category.persons) {
            const std::string name = Trimmed(person.name);
            // From this name on the category's people get no entry of their own, so their
            // portraits and colours go unused. The starting name goes in without a comma and the
            // rest are appended, as in "A, B, C".
            if ((!compact && name == kCompactStart) || name == kCompactStartAlways) {
                compactText = name;
                compact = true;
                continue;
            }
            if (compact) {
                compactText += ", " + name;
                continue;
            }
            Brask::Ptr<CreditPerson> entry(new CreditPerson(QuoteNickname(name).c_str(), person.colour));
            float x = 400;
            // A person without a portrait takes 100 of height instead of 200: with y at 1100 the
            // entry stands at 1000 and the next one starts from 1200. It also moves left, as no
            // avatar fills the space before the name, unless the name contains "www".
            if (person.portrait.isEmpty()) {
                entry->HideAvatar();
                y -= 100;
                if (name.find("www") == std::string::npos)
                    x = 250;
            } else {
                entry->SetAvatarFile(person.portrait);
            }
            scrollArea->Add(entry);
            entry->SetPosition(x, y);
            entries.push_back(entry);
            y += 200;
            scrollArea->SetCanvasSize(bgWidth - 400, y);
        }
        if (!compact)
            continue;
        Brask::Ptr<Label> paragraph(new Label(Brask::String::escapeHTML(compactText.c_str()).c_str(), 0, 0,
                                              Label::STYLE_BASIC, w - 800, 2500));
        paragraph->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
        paragraph->SetPivot(0.5f, 0.5f);
        paragraph->SetPosition(w * 0.5f, y + 220);
        y += 100;
        scrollArea->SetCanvasSize(bgWidth - 400, y + paragraph->GetHeight());
        // The label is made 2500 high to give the wrapped text room, then cut to the measured
        // height. As the pivot is in the middle, it is placed half that height below y: with y
        // 3000 and a text of 600 the centre lies at 3300, and y moves on to 3650.
        const float textHeight = paragraph->GetTextHeight();
        paragraph->SetSize(paragraph->GetWidth(), textHeight);
        scrollArea->Add(paragraph);
        paragraph->SetPosition(w * 0.5f, y + textHeight * 0.5f);
        compactLabels.push_back(paragraph);
        y += textHeight + 50;
        ++compactLists;
    }
}

void CreditsScene::AddThanks(float& y) {
    const float w = scrollArea->GetWidth();
    y += 150;
    thanksLabel = new Label(CommonText("thanks_for_play").c_str(), 0, 0, Label::STYLE_DIALOG_TITLE, 1536, 200);
    thanksLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
    thanksLabel->SetHAlign(Brask::TextStyle::H_CENTER);
    thanksLabel->SetPivot(0.5f, 0.5f);
    thanksLabel->SetColor(51, 29, 11, 255);
    thanksLabel->SetFontSize2Scale(140);
    logo = new QOR::Area("common/qor.png", QOR::Area::BgImage);
    logo->SetSize(189, 100);
    logo->SetPivot(0.5f, 0.5f);
    logo->SetScaleXY(1.5f, 1.5f);
    thanksLabel->Add(logo, thanksLabel->GetWidth() * 0.5f, thanksLabel->GetHeight() + 100);
    // The extra 500 makes room for the logo, which hangs on the label with its centre 100 below
    // the label's lower edge. With y at 5000 and a label height of 200 the canvas becomes 5700
    // high.
    scrollArea->SetCanvasSize(background->GetWidth() - 400, y + thanksLabel->GetHeight() + 500);
    scrollArea->Add(thanksLabel);
    thanksLabel->SetPosition(w * 0.5f, y);
}

void CreditsScene::AddTapAreas() {
    // Squares a quarter of the screen's width, in three corners; the top right one is left to the
    // close button. On a root of 2000 x 1500 the side is 500 and the corners are (0, 0), (0, 1000)
    // and (1500, 1000).
    const float side = rootArea->GetWidth() / 4;
    const float right = rootArea->GetWidth() - side, bottom = rootArea->GetHeight() - side;
    const float places[3][2] = {{0, 0}, {0, bottom}, {right, bottom}};
    for (int i = 0; i < 3; ++i) {
        tapAreas[i] = new QOR::Area(QOR::Area::BgNone);
        tapAreas[i]->SetSize(side, side);
        tapAreas[i]->SetDrawLayer(7);
        tapAreas[i]->SetAnimLayer(7);
        tapAreas[i]->AcceptTap(false);
        rootArea->Add(tapAreas[i], places[i][0], places[i][1]);
    }
}

void CreditsScene::LoadFromConfig() {
    Game* game = GetVURNGame();
    const Brask::String language = game ? game->GetCurrentLanguageAsString() : Brask::String("EN");
    Brask::String path = "Localization_strings/credits_" + language + ".yaml";
    Brask::Ptr<Brask::Config> root = Brask::Config::LoadFromYaml(path.c_str());
    // A language without its own credits file (a downloaded language pack has
    // none) reads the English one: its page would otherwise hold no credits.
    if (!root && language != "EN") {
        path = "Localization_strings/credits_EN.yaml";
        root = Brask::Config::LoadFromYaml(path.c_str());
    }
    // The page is still built after this return, with the thanks but no categories. The path in
    // the message is the last one tried.
    if (!root) {
        Brask::ConsoleLog::Error(kLog, Brask::String::Format("credits file %s not read", path.c_str()));
        return;
    }
    AppendCategories(*root);
}

// A faulty category or person is logged and skipped alone, so the rest of the file still shows.
void CreditsScene::AppendCategories(const Brask::Config& root) {
    if (!root.IsSeq()) {
        Brask::ConsoleLog::Error(kLog, "the credits file is no list of categories");
        return;
    }
    for (int c = 0; c < root.GetSize(); ++c) {
        const Brask::Config& node = root[c];
        if (!node.IsMap()) {
            Brask::ConsoleLog::Error(kLog, Brask::String::Format("category %d is no mapping; skipped", c));
            continue;
        }
        // A category without a name or without persons is kept and still takes up its title's
        // space.
        Category category;
        if (node.HasScalar("name"))
            category.name = node["name"].AsString();
        if (node.HasSeq("persons")) {
            const Brask::Config& persons = node["persons"];
            for (int p = 0; p < persons.GetSize(); ++p) {
                const Brask::Config& row = persons[p];
                // All four fields must be scalars before they are read below; the loop ends at the
                // first that is not.
                bool complete = row.IsSeq() && row.GetSize() >= 4;
                for (int i = 0; complete && i < 4; ++i)
                    complete = row.HasScalar(unsigned(i));
                if (!complete) {
                    Brask::ConsoleLog::Error(
                        kLog, Brask::String::Format("person %d of category %d is no list of four texts; skipped", p, c));
                    continue;
                }
                PersonData person;
                // The row starts with the part of the name shown last: ["B", "A", "F", "RED"]
                // gives "A B" with a random woman's portrait in red. An empty first field leaves
                // just "A", without a trailing space.
                const Brask::String second = row[0].AsString();
                person.name = row[1].AsString();
                if (!second.isEmpty())
                    person.name = person.name + " " + second;
                person.portrait = PortraitFor(row[2].AsString());
                person.colour = ColourByName(row[3].AsString());
                category.persons.push_back(person);
            }
        }
        categories.push_back(category);
    }
}

// The three letters draw a random picture while the file is read, so a portrait stays the same
// however often the page is shown. Other text is taken as the picture's path, and an empty one
// leads to an entry without an avatar.
Brask::String CreditsScene::PortraitFor(const Brask::String& item) const {
    if (item == "M")
        return GetRandomMAvatar();
    if (item == "F")
        return GetRandomFAvatar();
    if (item == "P")
        return GetRandomAIAvatar();
    return item;
}

Brask::String CreditsScene::GetRandomMAvatar() const { return Pick(maleAvatars); }
Brask::String CreditsScene::GetRandomFAvatar() const { return Pick(femaleAvatars); }
Brask::String CreditsScene::GetRandomAIAvatar() const { return Pick(aiAvatars); }

bool CreditsScene::IsShown() const { return !IsStopped() && background && background->IsVisible(); }

void CreditsScene::ShowCredits(bool show) {
    // Cleared on opening and on closing, so digits tapped in one showing never count in the next.
    entered = "";
    if (background)
        background->SetVisible(show);
    Game* game = GetVURNGame();
    if (show) {
        if (game)
            game->GetAnalytics().CreditsOpen();
        // The opener is paused before this scene plays, and on closing this scene stops before the
        // opener resumes, so the two do not run side by side.
        if (QOR::Scene* opener = parent.get())
            opener->Pause();
        if (game)
            game->StartSong(Game::SONG_CREDITS, false);
        // Each showing starts at the top, wherever the last one was left.
        if (scrollArea)
            scrollArea->ScrollTo(0, 0, 0, Brask::ANIM_EASE_LINEAR);
        Play();
        return;
    }
    if (game)
        game->GetAnalytics().CreditsClose();
    Stop();
    if (game)
        game->StartSong(Game::SONG_MENU, false);
    if (QOR::Scene* opener = parent.get())
        opener->Resume();
}

bool CreditsScene::update(float ms) {
    QOR::Scene::update(ms);
    if (!scrollArea || !background)
        return true;
    QOR::Area* page = scrollArea->GetCanvas();
    // With automatic scrolling off, the page still moves on while an animation of its canvas runs.
    if (!page || !(autoScroll || page->IsAnimating()))
        return true;
    float x = 0, top = 0;
    // The position falls below 0 as the page moves up. A page of 5000 on a backdrop of 1500 moves
    // while 3500 is greater than -top, so it halts once top reaches -3500. The step grows with the
    // elapsed time, which keeps the speed independent of the frame rate.
    scrollArea->GetCurrentCanvasPos(x, top);
    // The page stops when its end reaches the bottom of the backdrop.
    if (page->GetHeight() - background->GetHeight() > -top)
        scrollArea->MoveCanvasTo(x, top - kScrollSpeed * ms);
    return true;
}

bool CreditsScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (!event)
        return QOR::Scene::ProcessGesture(accepter, event);
    if (From(accepter, closeButton) && event->Is(Brask::TapGestureEvent_ClassName)) {
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->Click();
        OnBackButtonTapped();
        return true;
    }
    // Areas 0 to 2 append the digits 1 to 3. The tap is not used up here and still goes to the
    // base scene below, unlike one on the close button.
    for (int i = 0; i < 3; ++i) {
        if (From(accepter, tapAreas[i]) && event->Is(Brask::TapGestureEvent_ClassName)) {
            entered.Append(char('1' + i));
            CheckAndProcessSecretPassword();
        }
    }
    if (From(accepter, scrollArea)) {
        // Touching the page holds the automatic scrolling until the touch ends, so the reader can
        // move it by hand.
        if (event->Is(Brask::TouchStartGestureEvent_ClassName))
            autoScroll = false;
        else if (event->Is(Brask::TouchEndGestureEvent_ClassName))
            autoScroll = true;
    }
    return QOR::Scene::ProcessGesture(accepter, event);
}

bool CreditsScene::OnBackButtonTapped() {
    // Hides and stops the page but does not destroy it, so the same scene can be shown again.
    ShowCredits(false);
    return true;
}

void CreditsScene::CheckAndProcessSecretPassword() {
    // The whole entry is compared after each tap, and a mismatch keeps the digits. After a wrong
    // digit no later tap can complete the code until ShowCredits empties the entry.
    if (entered != kAccessCode)
        return;
    // Entering the code again switches the mode back.
    if (Game* game = GetVURNGame())
        game->SetDebugMode(!game->IsDebugMode());
    entered = "";
}

} // namespace VURN
