/*
 * Matches the entries of a configuration mapping to parameter definitions and hands each value to
 * the definition's function. Load walks the mapping, FindAndProcessDefinition picks the candidates
 * by key, and CheckAndLoadDefinition tests the type before applying. CreateConfig goes the other
 * way and collects current values.
 */
#include "BraskConfigParams.h"

namespace Brask {

ConfigParamDefinition::ConfigParamDefinition(ConfigParamDefinition&& other) noexcept
    : name(other.name), types(std::move(other.types)), anyType(other.anyType), values(std::move(other.values)),
      description(other.description), apply(std::move(other.apply)), readBack(std::move(other.readBack)) {
    // The standard leaves a moved-from function unspecified, so the source is emptied explicitly.
    other.types.clear();
    other.values.clear();
    other.apply = nullptr;
    other.readBack = nullptr;
}

ConfigParamDefinition& ConfigParamDefinition::operator=(ConfigParamDefinition&& other) noexcept {
    // Without this test a self-move would clear the object's own members.
    if (this != &other) {
        name = other.name;
        types = std::move(other.types);
        anyType = other.anyType;
        values = std::move(other.values);
        description = other.description;
        apply = std::move(other.apply);
        readBack = std::move(other.readBack);
        other.types.clear();
        other.values.clear();
        other.apply = nullptr;
        other.readBack = nullptr;
    }
    return *this;
}

std::vector<const ConfigParamDefinition*> ConfigParamsDefinitions::GetDefinitionsByKeyName(const String& name) const {
    // The pointers go into the `definitions` vector and hold only until it is changed.
    std::vector<const ConfigParamDefinition*> found;
    for (const ConfigParamDefinition& definition : definitions)
        if (definition.name == name)
            found.push_back(&definition);
    return found;
}

void ConfigParamsLoader::Load(ConfigMapping* mapping) {
    if (!mapping)
        return;
    for (const auto& [key, value] : mapping->GetNodes())
        FindAndProcessDefinition(key, value.get());
}

void ConfigParamsLoader::FindAndProcessDefinition(const String& key, Config* value) {
    // Definitions may share a key. They are tried in the order added until one accepts the value;
    // a key that none accepts is passed over.
    for (const ConfigParamDefinition* definition : definitions.GetDefinitionsByKeyName(key))
        if (CheckAndLoadDefinition(value, *definition))
            return;
}

bool ConfigParamsLoader::CheckTypes(Config* value, const ConfigParamDefinition& definition) const {
    if (!checkTypes || definition.anyType)
        return true;
    // With types {int, int} only a sequence of two ints passes; a null value or a mapping does
    // not.
    int size = value ? value->GetSize() : 0;
    if (size != (int)definition.types.size())
        return false;
    if (!value)
        return false;
    if (value->IsScalar() && definition.types.size() == 1)
        return value->GetType() == definition.types[0];
    if (!value->IsSeq())
        return false;
    const Config::Seq& items = value->AsSeq();
    for (size_t i = 0; i < items.size(); ++i)
        if (!items[i] || items[i]->GetType() != definition.types[i])
            return false;
    return true;
}

bool ConfigParamsLoader::CheckAndLoadDefinition(Config* value, const ConfigParamDefinition& definition) const {
    return CheckTypes(value, definition) && definition.apply && definition.apply(value);
}

// Applies without the type check, so the function must cope with whatever kind it gets.
bool ConfigParamsLoader::LoadDefinition(Config* value, const ConfigParamDefinition& definition) const {
    return definition.apply ? definition.apply(value) : false;
}

Ptr<ConfigMapping> ConfigParamsLoader::CreateConfig() const {
    Ptr<ConfigMapping> mapping(new ConfigMapping());
    for (const ConfigParamDefinition& definition : definitions.GetDefinitions()) {
        // A definition without readBack, or whose readBack answers null, adds no entry.
        if (!definition.readBack)
            continue;
        if (Ptr<Config> node = definition.readBack())
            mapping->Add(definition.name.c_str(), node.get());
    }
    return mapping;
}

} // namespace Brask
