#pragma once
// A game of the shipped catalogue brought to its end on the build's rom
// tree (the challenge lists and pictures are read from there), with the
// walks over a dialog that the screen tests read: its pictures and texts.
#include "EndOfGameWorld.h"

#include "BraskOptions.h"
#include "BraskResourceManager.h"
#include "QORBMLabel.h"
#include "VURNBasicInfoDialog.h"
#include "VURNShowInfoDialogState.h"
#include "VURNSounds.h"

#include <map>
#include <memory>

#include <string>
#include <vector>

namespace EndScreensTest {

// The game's sounds, counted by their names in the sound list.
class NamedSounds : public VURN::Sounds {
public:
    Brask::String GetNameFromConfig(const char* name, float* volumeFactor) override {
        ++played[name];
        return VURN::Sounds::GetNameFromConfig(name, volumeFactor);
    }
    int Played(const char* name) const {
        auto found = played.find(name);
        return found == played.end() ? 0 : found->second;
    }
    std::map<std::string, int> played;
};

using EndOfGameTest::EndOfGame;
using VURN::GameSession;

class EndScreensWorld : public EndOfGameTest::EndOfGameWorld {
protected:
    void SetUp() override {
        EndOfGameWorld::SetUp();
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR), S3E_RESULT_SUCCESS);
        // Pictures are looked up (and compared) through it.
        resources = std::make_unique<Brask::ResourceManager>();
    }
    void TearDown() override {
        EndOfGameWorld::TearDown();
        resources.reset();
    }

    // Effects play at full volume, so that every sound is asked for.
    void HearSounds() {
        game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
        game->GetOptions()->SetSoundVolume(1, false);
    }

    // Texts of a table that show their key and arguments.
    void EchoTexts(const char* table, std::initializer_list<std::pair<const char*, const char*>> texts) {
        Brask::Ptr<QOR::StringManager> manager = game->GetStringManager(table);
        ASSERT_TRUE(manager) << table;
        for (const auto& [key, text] : texts)
            manager->SetText(key, text);
    }

    static Brask::Texture* Picture(const char* path) {
        return Brask::ResourceManager::GetInstance()->GetTexture(path, true);
    }

    // Every component under `root` (itself included) drawing the picture.
    static std::vector<QOR::Area*> WithPicture(QOR::Component& root, const char* path) {
        std::vector<QOR::Area*> found;
        Brask::Texture* texture = Picture(path);
        Walk(root, [&](QOR::Component& c) {
            auto* area = dynamic_cast<QOR::Area*>(&c);
            if (texture && area && area->GetTexture() == texture)
                found.push_back(area);
        });
        return found;
    }

    // The texts of every label under `root`, in child order.
    static std::vector<std::string> Texts(QOR::Component& root) {
        std::vector<std::string> texts;
        Walk(root, [&](QOR::Component& c) {
            if (auto* label = dynamic_cast<QOR::BMLabel*>(&c); label && label->GetText() && *label->GetText())
                texts.emplace_back(label->GetText());
        });
        return texts;
    }

    static bool HasText(QOR::Component& root, const std::string& part) {
        for (const std::string& text : Texts(root))
            if (text.find(part) != std::string::npos)
                return true;
        return false;
    }

    std::unique_ptr<Brask::ResourceManager> resources;

    // One label holds every word of `words` (a name among them may carry
    // its colour's markup).
    static bool HasWords(QOR::Component& root, const std::string& words) {
        for (const std::string& text : Texts(root))
            if (EndOfGameTest::EndOfGameWorld::HasWords(text, words))
                return true;
        return false;
    }

    template <typename F> static void Walk(QOR::Component& root, const F& visit) {
        visit(root);
        for (const auto& child : root.GetChildren())
            if (child)
                Walk(*child, visit);
    }
};

} // namespace EndScreensTest
