#include "BraskNumberToReadableCodeConvert.h"

#include <cstdint>

namespace Brask {

NumberToReadableCodeConvert::NumberToReadableCodeConvert() {
    Init();
}

void NumberToReadableCodeConvert::Init() {
    InitVowels();
    InitConsonants();
    GenerateDigits();
}

void NumberToReadableCodeConvert::InitVowels() {
    vowels = {'A', 'E', 'I', 'O', 'U'};
}

void NumberToReadableCodeConvert::InitConsonants() {
    consonants = {'J', 'M', 'N', 'R', 'L', 'B', 'D', 'G', 'V', 'Z', 'P', 'T', 'K', 'F', 'S', 'C', 'H'};
}

void NumberToReadableCodeConvert::GenerateDigits() {
    if (vowels.empty())
        return;
    int value = 0;
    for (char vowel : vowels)
        for (char consonant : consonants) {
            char syllable[3] = {consonant, vowel, 0};
            digits[value++] = String(syllable);
        }
}

String NumberToReadableCodeConvert::GetCode(unsigned number) const {
    // One syllable value is never written: the base is the count less one.
    unsigned base = (unsigned)digits.size() - 1;
    String code;
    if (base == 0)
        return code;
    unsigned quotient;
    do {
        quotient = number / base;
        unsigned digit = number - quotient * base;
        auto it = digits.find((int)digit);
        if (it != digits.end())
            code.Append(it->second);
        number = quotient;
    } while (quotient != 0);
    return code;
}

unsigned NumberToReadableCodeConvert::GetNumber(const String& code) const {
    // The input is not checked: a pair that is no syllable counts 0 and a
    // last lone letter is passed over. A total beyond 32 bits has no number
    // and answers 0 (converting it would wrap to another session's number).
    const uint64_t kLargest = 0xFFFFFFFFu;
    const uint64_t base = digits.size() - 1;
    uint64_t total = 0, weight = 1;
    for (String digit : GetDigitsFromCode(code)) {
        const uint64_t value = (uint64_t)GetNumberFromDigit(digit);
        if (value != 0 && weight > kLargest)
            return 0;
        total += value * weight;
        if (total > kLargest)
            return 0;
        if (weight <= kLargest)
            weight *= base;
    }
    return (unsigned)total;
}

std::vector<String> NumberToReadableCodeConvert::GetDigitsFromCode(const String& code) const {
    std::vector<String> out;
    for (int i = 0; i + 1 < code.getLength(); i += 2)
        out.push_back(code.getSubString(i, 2));
    return out;
}

bool NumberToReadableCodeConvert::Validate(const String& code) const {
    int length = code.getLength();
    if (length == 0 || length % 2 != 0)
        return false;
    std::vector<String> syllables = GetDigitsFromCode(code);
    for (String& digit : syllables)
        if (!IsValidDigit(digit))
            return false;
    // The value must fit in 32 bits (six syllables at most); longer codes
    // would wrap around.
    if (syllables.size() > 6)
        return false;
    double base = (double)digits.size() - 1, total = 0, weight = 1;
    for (String& digit : syllables) {
        total += GetNumberFromDigit(digit) * weight;
        weight *= base;
    }
    return total <= 4294967295.0;
}

bool NumberToReadableCodeConvert::IsValidDigit(String& digit) const {
    for (const auto& entry : digits)
        if (entry.second == digit)
            return true;
    return false;
}

int NumberToReadableCodeConvert::GetNumberFromDigit(String& digit) const {
    for (const auto& entry : digits)
        if (entry.second == digit)
            return entry.first;
    return 0;
}

} // namespace Brask
