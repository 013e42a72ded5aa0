#pragma once
// A read-only formatter that takes an object's fields out of a
// configuration tree by the section, sequence and mapping names that
// Serialize passes. Sequence items are reached as "_item_<n>".
#include "BraskConfig.h"
#include "BraskSerializer.h"

#include <deque>

namespace Brask {

class BraskConfigFormatter : public SerializationFormatter {
public:
    explicit BraskConfigFormatter(Ptr<ConfigMapping> root);

    SerializationResult Transfer(bool& value, bool writing) override;
    SerializationResult Transfer(char& value, bool writing) override;
    SerializationResult Transfer(unsigned char& value, bool writing) override;
    SerializationResult Transfer(short& value, bool writing) override;
    SerializationResult Transfer(unsigned short& value, bool writing) override;
    SerializationResult Transfer(int& value, bool writing) override;
    SerializationResult Transfer(unsigned int& value, bool writing) override;
    SerializationResult Transfer(long& value, bool writing) override;
    SerializationResult Transfer(unsigned long& value, bool writing) override;
    SerializationResult Transfer(long long& value, bool writing) override;
    SerializationResult Transfer(unsigned long long& value, bool writing) override;
    SerializationResult Transfer(float& value, bool writing) override;
    SerializationResult Transfer(double& value, bool writing) override;
    SerializationResult Transfer(long double& value, bool writing) override;
    bool IsStringSupport() override { return true; }
    SerializationResult Transfer(String& value, bool writing) override;
    // Reads a tree stored as its binary string (compression mode 1);
    // writing is not supported.
    SerializationResult Transfer(Ptr<Config>& tree, bool writing) override;
    SerializationResult OpenSection(const char* name) override;
    SerializationResult CloseSection(const char* name) override;
    SerializationResult OpenSequence(const char* name) override;
    SerializationResult CloseSequence() override;
    SerializationResult DelimSequence() override { return SERIALIZATION_OK; }
    SerializationResult OpenMapping(const char* name) override;
    SerializationResult CloseMapping() override;
    SerializationResult DelimMapping() override { return SERIALIZATION_OK; }
    SerializationResult SeekToBegRead() override { return SERIALIZATION_OK; }
    SerializationResult SeekToBegWrite() override { return SERIALIZATION_OK; }
    // No raw data: a fixed placeholder.
    int GetRemainingRawSize() override { return 42; }
    SerializationResult GetRemainingRawData(char*) override { return SERIALIZATION_OK; }

private:
    // The mapping values are read from, or null when reads must fail.
    const ConfigMapping* readable() const;
    template <typename T>
    SerializationResult readInt(T& value);
    void pop();

    Ptr<Config> current;
    String key;
    std::deque<Ptr<Config>> stack;
};

} // namespace Brask
