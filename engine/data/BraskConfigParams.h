#pragma once
// Parameters an object accepts from a configuration mapping: a key name, the
// value kinds it takes, a function that applies a value and one that reads
// the current value back.
#include "BraskConfig.h"

#include <functional>
#include <vector>

namespace Brask {

struct ConfigParamDefinition {
    String name;
    std::vector<int> types;
    bool anyType = false;
    std::vector<String> values;
    String description;
    std::function<bool(Config*)> apply;
    std::function<Ptr<Config>()> readBack;

    ConfigParamDefinition() = default;
    ConfigParamDefinition(const ConfigParamDefinition&) = default;
    ConfigParamDefinition& operator=(const ConfigParamDefinition&) = default;
    // Moving takes the vectors and functions and copies the two strings.
    ConfigParamDefinition(ConfigParamDefinition&& other) noexcept;
    ConfigParamDefinition& operator=(ConfigParamDefinition&& other) noexcept;
};

class ConfigParamsDefinitions {
public:
    void Add(const ConfigParamDefinition& definition) { definitions.push_back(definition); }
    std::vector<const ConfigParamDefinition*> GetDefinitionsByKeyName(const String& name) const;
    const std::vector<ConfigParamDefinition>& GetDefinitions() const { return definitions; }

private:
    std::vector<ConfigParamDefinition> definitions;
};

class ConfigParamsLoader {
public:
    ConfigParamsLoader() = default;
    explicit ConfigParamsLoader(ConfigParamsDefinitions definitions, bool checkTypes = true)
        : definitions(std::move(definitions)), checkTypes(checkTypes) {}

    void Load(ConfigMapping* mapping);
    void FindAndProcessDefinition(const String& key, Config* value);
    bool CheckTypes(Config* value, const ConfigParamDefinition& definition) const;
    bool CheckAndLoadDefinition(Config* value, const ConfigParamDefinition& definition) const;
    bool LoadDefinition(Config* value, const ConfigParamDefinition& definition) const;
    Ptr<ConfigMapping> CreateConfig() const;

    ConfigParamsDefinitions definitions;
    bool checkTypes = true;
};

} // namespace Brask
