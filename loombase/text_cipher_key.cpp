// The pass phrase setting and the cipher it keys, both made when the library
// loads, in this order.
#include "loombase/text_cipher_key.h"

#include "base/cipher.h"
#include "loombase/internal/text_cipher_key.h"

namespace {

xSet::eSet<xCipher::ePassPhrase> passPhrase("g_textCipherPassPhrase", xCipher::ePassPhrase{"LoomTextCipher"});

xCrypt::eCipher cipher(passPhrase.Value().text.c_str());

// A new phrase keys the cipher afresh; the phrase itself goes nowhere else.
struct eRekey {
    eRekey() { passPhrase.NotifyAdd([] { cipher.Init(passPhrase.Value().text.c_str()); }); }
} rekey;

}  // namespace

xSet::eSet<xCipher::ePassPhrase>& xCipher::PassPhrase() { return passPhrase; }

xCrypt::eCipher& xCipher::xInternal::TheCipher() { return cipher; }
