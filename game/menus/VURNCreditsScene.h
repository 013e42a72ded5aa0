#pragma once
// The credits: a slowly scrolling page over a backdrop with the people who
// made the game, grouped in categories, each with a portrait in a coloured
// frame, long lists of names as one compact paragraph, and a closing
// thank-you line with the maker's logo. The content comes from
// "Localization_strings/credits_<language>.yaml" (English when the
// language has none). The page scrolls by itself and can be dragged; the
// close button and the back key close it.
//
// Three invisible corner areas take a six-tap code that switches the game's
// developer mode; it counts only as the first six taps after opening.
#include "BraskSoftLink.h"
#include "BraskString.h"
#include "BraskUtils.h"
#include "QORArea.h"
#include "QORScene.h"

#include <vector>

namespace Brask {
class Config;
}

namespace QOR {
class StringManager;
class UIScrollArea;
}

namespace VURN {

class Avatar;
class Label;

struct PersonData {
    Brask::String name;     // as shown
    Brask::String portrait; // a picture file, or empty for none
    Brask::Color colour = Brask::COLOR_NONE;
};

struct Category {
    Brask::String name;
    std::vector<PersonData> persons;
};

// One person's line: the portrait in its frame and the name beside it.
class CreditPerson : public QOR::Area {
public:
    static constexpr float kWidth = 1200, kHeight = 300;

    // Colour none is replaced by a random one of the four player colours.
    CreditPerson(const Brask::String& name, Brask::Color colour);
    ~CreditPerson() override;

    void SetAvatarFile(const Brask::String& file);
    void SetPersonsName(const Brask::String& name);
    void HideAvatar();

    Avatar* GetAvatar() const { return avatar.get(); }
    Label* GetNameLabel() const { return nameLabel.get(); }
    Brask::Color GetColour() const { return colour; }

private:
    Brask::Ptr<Avatar> avatar;
    Brask::Ptr<Label> nameLabel;
    Brask::Color colour;
};

class CreditsScene : public QOR::Scene {
public:
    static const char* const CLASS_NAME;      // "CreditsScene"
    static const char* const BACKGROUND;      // "Credits/credits_bg_nahore.png"
    static constexpr float kScrollSpeed = 0.125f; // units per millisecond
    // The corner code: top left 1, bottom left 2, bottom right 3.
    static constexpr const char* kAccessCode = "312213";

    explicit CreditsScene(QOR::Scene* parent);
    ~CreditsScene() override;
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Builds the page once: backdrop, close button, the categories of the
    // credits file, the thank-you line and the corner tap areas.
    void loadResources() override;
    // Appends the categories of the credits file of the current language.
    void LoadFromConfig();
    // Reads the categories of a credits document; anything but a sequence
    // gives none, rows of the wrong shape are skipped with a log line.
    void AppendCategories(const Brask::Config& root);

    // Opens (pausing the parent) or closes (resuming it) the credits.
    void ShowCredits(bool show);
    bool update(float ms) override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    bool OnBackButtonTapped() override;
    void CheckAndProcessSecretPassword();

    Brask::String GetRandomMAvatar() const;
    Brask::String GetRandomFAvatar() const;
    Brask::String GetRandomAIAvatar() const;

    // The portraits "M", "F" and "P" draw from.
    const std::vector<Brask::String>& GetMalePortraits() const { return maleAvatars; }
    const std::vector<Brask::String>& GetFemalePortraits() const { return femaleAvatars; }
    const std::vector<Brask::String>& GetAIPortraits() const { return aiAvatars; }
    const std::vector<Category>& GetCategories() const { return categories; }
    const std::vector<Brask::Ptr<CreditPerson>>& GetEntries() const { return entries; }
    const std::vector<Brask::Ptr<Label>>& GetCompactLabels() const { return compactLabels; }
    const std::vector<Brask::Ptr<Label>>& GetTitleLabels() const { return titleLabels; }
    QOR::Area* GetBackground() const { return background.get(); }
    QOR::Area* GetCloseButton() const { return closeButton.get(); }
    QOR::UIScrollArea* GetScrollArea() const { return scrollArea.get(); }
    Label* GetThanksLabel() const { return thanksLabel.get(); }
    QOR::Area* GetTapArea(int index) const { return index >= 0 && index < 3 ? tapAreas[index].get() : nullptr; }
    const Brask::String& GetEnteredSequence() const { return entered; }
    bool IsAutoScrolling() const { return autoScroll; }
    bool IsShown() const;

private:
    void BuildPage();
    void LayOutCategories(float& y);
    void AddThanks(float& y);
    void AddTapAreas();
    Brask::String PortraitFor(const Brask::String& item) const;
    Brask::String CommonText(const char* key) const;

    Brask::SoftLinkPtr<QOR::Scene> parent;
    bool autoScroll = true;
    bool built = false;
    Brask::Ptr<QOR::StringManager> commonTexts;
    Brask::Ptr<QOR::Area> background;
    Brask::Ptr<QOR::Area> closeButton;
    Brask::Ptr<QOR::UIScrollArea> scrollArea;
    Brask::Ptr<Label> thanksLabel;
    Brask::Ptr<QOR::Area> logo;
    std::vector<Brask::String> aiAvatars, maleAvatars, femaleAvatars;
    std::vector<Category> categories;
    std::vector<Brask::Ptr<CreditPerson>> entries;
    std::vector<Brask::Ptr<Label>> titleLabels, compactLabels;
    Brask::Ptr<QOR::Area> tapAreas[3];
    Brask::String entered;
};

} // namespace VURN
