#pragma once
// The key and initialisation vector of the enciphered configuration form
// (compression mode 3). One setting with a built-in default, defined in
// BraskConfigCipher.cpp and nowhere else. The form hides data from casual
// reading; it protects nothing, so no secret may be stored in it.
#include "BraskString.h"

namespace Brask::ConfigCipher {

// Replaces the key (32 bytes) and initialisation vector (16 bytes) and
// prepares the key schedule.
void SetKey(const unsigned char key[32], const unsigned char iv[16]);
// Prepares the schedule of the current key (the default unless SetKey ran).
void Prepare();
// Each call starts from a fresh copy of the initialisation vector.
void Encrypt(String& data);
void Decrypt(String& data);

} // namespace Brask::ConfigCipher
