/*
 * Gives serializing code one Transfer overload per scalar type, so the C++ type of a field selects
 * how its value is handled. The Open, Delim and Close calls mark the structure around those
 * values, so a caller brackets its Transfer calls with them in matching order. They share one
 * target, the file passed at construction.
 */
#pragma once
// A write-only formatter that prints an object's fields as readable
// JSON-like text into a file.
#include "BraskSerializer.h"

namespace Brask {

// A forward declaration is enough, because the class just stores a pointer.
class File;

class BraskJsonFormatter : public SerializationFormatter {
public:
    // Keeps the pointer as given and takes no reference, so the file has to stay alive for as long
    // as the formatter is used.
    explicit BraskJsonFormatter(File* file) : file(file) {}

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
    // Writes a tree as its compact JSON text with its length; reading is
    // not supported.
    SerializationResult Transfer(Ptr<Config>& tree, bool writing) override;
    // The string's bytes as they are.
    SerializationResult TransferAsString(String& value, bool writing);
    SerializationResult OpenSection(const char* name) override;
    // Ending a section needs no output here, so this reports success whatever the name.
    SerializationResult CloseSection(const char*) override { return SERIALIZATION_OK; }
    SerializationResult OpenSequence(const char* name) override;
    SerializationResult CloseSequence() override;
    SerializationResult DelimSequence() override;
    SerializationResult OpenMapping(const char* name) override;
    SerializationResult CloseMapping() override;
    SerializationResult DelimMapping() override;
    SerializationResult ExtraText(const char* text) override;
    SerializationResult SeekToBegRead() override;
    SerializationResult SeekToBegWrite() override;
    int GetRemainingRawSize() override { return 42; }
    SerializationResult GetRemainingRawData(char*) override { return SERIALIZATION_OK; }

private:
    // The attribute counts the hidden this pointer as argument 1. The format is therefore argument
    // 2 and its values start at 3; adding a parameter before the format means raising both
    // numbers.
    SerializationResult print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    SerializationResult put(const char* text, int length);
    File* file;
};

} // namespace Brask
