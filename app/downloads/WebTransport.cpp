/*
 * Puts together the settings a web request runs with, from gDownloads and the project's proxy
 * settings. They are read at each call, so a change counts from the next request built.
 */
#include "app/downloads/WebTransport.h"

#include "app/downloads/DownloadGlobals.h"
#include "core/ProgramState.h"
#include "core/seams/ProxyPassword.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

DownloadGlobals gDownloads;

namespace {
// Registered during start-up, so a reset of the program state also puts gDownloads back to its
// defaults.
const ProgramState::ResetRegistrar registrar([] { gDownloads.resetToDefaults(); });
} // namespace

FetchTransport ProgramFetchTransport(qint64 MaxBodyBytes) {
    FetchTransport transport;
    transport.CaCertificates = gDownloads.TrustedAuthorities;
    transport.StallTimeoutMs = gDownloads.StallTimeoutMs;
    transport.MaxBodyBytes = MaxBodyBytes;
    const TUvalueAndSAPProject& project = GlobalProject();
    // A proxy switched on with a blank host counts as no proxy.
    if (project.UseProxyServer && !project.ProxyServer.trimmed().isEmpty()) {
        bool ok = false;
        const int port = project.ProxyPort.trimmed().toInt(&ok);
        transport.Proxy.Host = project.ProxyServer.trimmed();
        // "8080" is taken as it is; an empty text, "abc", "0" and "70000" all give 80. The range
        // is tested before the cast, which would turn 70000 into 4464.
        transport.Proxy.Port = static_cast<quint16>(ok && port > 0 && port < 65536 ? port : 80);
        transport.Proxy.User = project.ProxyUsername;
        // The stored password is decoded only when there is a user name to send with it.
        if (!project.ProxyUsername.isEmpty())
            transport.Proxy.Password = DecodeProxyPassword(project.ProxyPassword).Text;
    }
    return transport;
}
