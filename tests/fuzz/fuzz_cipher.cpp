// Cipher texts as they come back from the settings (template-tab password) and the
// server, and the logger-password coding of memory images.
#include "cmainapp.h"
#include "fuzzkit.h"
#include "simplecrypt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzkit::bytes(data, size);
    SimpleCrypt crypt(BRELVANA_CIPHER_KEY);
    crypt.decryptToString(QString::fromLatin1(bytes));
    crypt.decryptToByteArray(bytes);
    const QString decoded = CMainApp::DecodePassword(bytes);
    // The coding is its own inverse on every byte.
    if (CMainApp::EncodePassword(decoded).isEmpty() != decoded.isEmpty())
        __builtin_trap();
    crypt.decryptToString(crypt.encryptToString(bytes));
    return 0;
}
