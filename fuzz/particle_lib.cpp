// Particle library files of our particle kit: the input is one library
// (XML of shapes and effects). Every effect it names is run in a manager
// for a few dozen frames and drawn.
#include "FuzzSupport.h"

#include "TLFXEffectsLibrary.h"
#include "TLFXParticleManager.h"

#include <cmath>
#include <regex>
#include <set>

namespace {

// Shapes without pictures: a 32 x 32 frame, as if loaded.
class Library : public TLFX::EffectsLibrary {
public:
    std::unique_ptr<TLFX::AnimImage> CreateImage() const override {
        auto image = std::make_unique<TLFX::AnimImage>();
        image->width = image->height = 32;
        image->maxRadius = 22;
        return image;
    }
};

class Manager : public TLFX::ParticleManager {
public:
    int drawn = 0;

protected:
    void DrawSprite(TLFX::AnimImage*, float, float, float frame, float, float, float, float, float, unsigned char,
                    unsigned char, unsigned char, float a, bool) override {
        fuzz::Check(!std::isnan(frame) && !std::isnan(a), "a particle is drawn with an undefined frame or alpha");
        ++drawn;
    }
};

// The names given to effects in the text (the library cannot list them).
std::set<std::string> EffectNames(const std::string& text) {
    static const std::regex name(R"(name\s*=\s*"([^"]{0,64})\")");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name); it != std::sregex_iterator(); ++it)
        if (names.size() < 16)
            names.insert((*it)[1].str());
    return names;
}

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path& sources) {
    for (const auto& file : fuzz::SourceFiles(sources, {".xml"}))
        if (file.string().find("particles") != std::string::npos)
            fuzz::WriteSeed(folder, file.parent_path().filename().string() + "-" + file.filename().string(),
                            fuzz::ReadHostFile(file));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHarness(MakeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::WriteSeed(fuzz::Drives() / "ram", "lib.xml", text);
    Library library;
    if (!library.Load("ram://lib.xml"))
        return 0;
    Manager manager;
    manager.SetScreenSize(640, 480);
    manager.SetIdleTimeLimit(5);
    for (const std::string& name : EffectNames(text)) {
        const TLFX::EffectDef* definition = library.GetEffect(name.c_str());
        if (!definition)
            continue;
        auto* effect = new TLFX::Effect(*definition, &manager);
        effect->SetPosition(10, 20);
        effect->SetAreaSize(30, 40);
        manager.AddEffect(effect, int(name.size()) % 3 - 1);
    }
    for (int frame = 0; frame < 40; ++frame) {
        manager.Update(frame == 5 ? 5000.0f : 33.0f);
        manager.DrawParticles(0.5f);
        fuzz::Check(manager.GetParticleCount() <= manager.GetParticleLimit(), "more particles than the limit");
    }
    return 0;
}
