#pragma once
// The pass phrase of the text cipher: a setting of the library, the same
// value everywhere texts are enciphered and deciphered.
//
//     xCipher::PassPhrase() = xCipher::ePassPhrase{phraseFromTheInstaller};
//     xCipher::PassPhrase().OnChanged();    // the cipher takes the new key
//
// The phrase has a type of its own so that it is never shown: the console
// shows and the environment stores only sets of bool, int, float and string.
#include "base/set.h"
#include "base/string.h"
#include "loombase/loombase_api.h"

namespace xCipher {

struct ePassPhrase {
    string text;
    bool operator==(const ePassPhrase&) const = default;
};

// The setting "g_textCipherPassPhrase"; its default keeps the texts that
// earlier versions enciphered readable.
LOOMBASE_API xSet::eSet<ePassPhrase>& PassPhrase();

}  // namespace xCipher
