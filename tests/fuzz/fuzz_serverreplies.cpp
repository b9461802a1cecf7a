// Replies of the vendor server, routed as the application object routes them: the
// first byte chooses the request the reply answers, the rest is the reply text.
#include "cmainapp.h"
#include "fuzzkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CMainApp* app = fuzzkit::application();
    static const int kinds[] = {ServerRequestCalCoef,     ServerRequestCalCertQuery, ServerRequestCalCertDescription,
                                ServerRequestCalCertDates, ServerRequestCalFile,      ServerRequestTextV7Mu,
                                ServerRequestTextV7LcdMu, ServerRequestTextV7Lcd,    ServerRequestUpdateText};
    if (size < 1)
        return 0;
    const int kind = kinds[data[0] % (sizeof kinds / sizeof kinds[0])];
    app->upgradeCheckManual = (data[0] & 0x80) != 0;
    app->ReadFromServer(kind, QStringLiteral("LM1234"), QString::fromUtf8(fuzzkit::bytes(data + 1, size - 1)));
    return 0;
}
