// The session-info file beside a saved game: the first byte chooses what
// the rest is (0 the settings tree as YAML, stored as the enciphered ".v2"
// file the game writes; 1 the bytes of the file itself, enciphered or in
// the older bit-stream form). What reads must survive being stored and
// read again.
#include "FuzzSupport.h"

#include "BraskConfigLoader.h"
#include "VURNGameSession.h"
#include "VURNSessionConfig.h"

namespace {

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    VURN::SessionConfig config;
    config.AddConfigPlayer("Ada", false, Brask::Gender(0), "", Brask::Color(0), true, false, false, false, false, 0,
                           nullptr);
    config.AddConfigPlayer("Brun", true, Brask::Gender(1), "", Brask::Color(1), false, false, true, false, false, 1,
                           nullptr);
    Brask::Ptr<Brask::Config> tree = config.GetAsConfig();
    Brask::String yaml;
    fuzz::Check(tree && tree->SaveAsYamlString(yaml), "the seed settings cannot be written");
    fuzz::WriteSeed(folder, "two-players", std::string(1, '\0') + yaml.c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHarness(MakeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 16))
        return 0;
    const std::filesystem::path ram = fuzz::Drives() / "ram";
    std::filesystem::remove(ram / "game.v2");
    std::filesystem::remove(ram / "game");
    if (data[0] == 0) {
        Brask::Ptr<Brask::Config> tree =
            Brask::Config::LoadFromYamlString(reinterpret_cast<const char*>(data) + 1, int(size - 1));
        if (!tree || !Brask::ConfigLoader::Save(tree.get(), "ram://game", ""))
            return 0;
    } else {
        // Both names: the enciphered file and the older form.
        const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
        fuzz::WriteSeed(ram, "game.v2", bytes);
        fuzz::WriteSeed(ram, "game", bytes);
    }
    Brask::Ptr<VURN::SessionConfig> config = VURN::GameSession::LoadSessionConfigFromFile("ram://game");
    if (!config)
        return 0;
    config->GetNetPlayersInfo();
    config->ContainsTrainingAI();
    config->WorksForAchievements();
    fuzz::Check(config->SaveToFile("ram://again"), "read settings cannot be stored");
    Brask::Ptr<VURN::SessionConfig> again = VURN::GameSession::LoadSessionConfigFromFile("ram://again");
    fuzz::Check(again.get() != nullptr, "stored settings do not read back");
    fuzz::Check(fuzz::BinaryOf(*again->GetAsConfig()) == fuzz::BinaryOf(*config->GetAsConfig()),
                "stored settings read back differently");
    return 0;
}
