#pragma once
// Numbers as short codes of pronounceable syllables (consonant + vowel) and
// back: base 84, least significant syllable first. Codes travel between
// devices, so the alphabet, order and base are fixed.
#include "BraskString.h"

#include <map>
#include <vector>

namespace Brask {

class NumberToReadableCodeConvert {
public:
    NumberToReadableCodeConvert();

    void Init();
    void InitVowels();
    void InitConsonants();
    void GenerateDigits();

    String GetCode(unsigned number) const;
    // Unchecked: a pair that is no syllable counts 0, a lone last letter is
    // passed over; 0 for a total beyond 32 bits.
    unsigned GetNumber(const String& code) const;
    std::vector<String> GetDigitsFromCode(const String& code) const;
    // Also refuses codes whose value cannot be held in 32 bits.
    bool Validate(const String& code) const;
    bool IsValidDigit(String& digit) const;
    int GetNumberFromDigit(String& digit) const;

private:
    std::vector<char> vowels;
    std::vector<char> consonants;
    std::map<int, String> digits;
};

} // namespace Brask
