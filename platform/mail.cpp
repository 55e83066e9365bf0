// The mail hand-off: building the mailto link and giving it to the desktop.
#include "platform/mail.h"

#include <QByteArray>
#include <QDesktopServices>

#include <utility>

namespace {

void OpenWithDesktop(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

UrlOpener& CurrentOpener() {
    static UrlOpener opener = OpenWithDesktop;
    return opener;
}

// Everything but the unreserved characters is encoded: a query value must not
// carry a raw '&', '=', '+' or '#', and blanks become %20, never '+'.
QByteArray EncodeQueryValue(const QString& text) {
    return QUrl::toPercentEncoding(text);
}

} // namespace

QUrl BuildMailtoUrl(const QString& address, const QString& subject, const QString& body) {
    const QByteArray encoded = "mailto:" + QUrl::toPercentEncoding(address, "@") +
                               "?subject=" + EncodeQueryValue(subject) + "&body=" + EncodeQueryValue(body);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

void OpenMailto(const QUrl& url) {
    const UrlOpener opener = CurrentOpener();
    opener(url);
}

UrlOpener SetMailOpener(UrlOpener opener) {
    UrlOpener previous = std::move(CurrentOpener());
    CurrentOpener() = opener ? std::move(opener) : UrlOpener(OpenWithDesktop);
    return previous;
}
