// The mail hand-off: building the mailto link and giving it to the desktop.
#include "platform/mail.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

namespace {

// On a free desktop the link goes to xdg-open, whose exit says whether a mail
// program took it (Qt starts it detached and never hears); elsewhere the
// desktop's answer is all there is.
void OpenWithDesktop(const QUrl& url, const MailFailure& failed) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty()) {
        auto* process = new QProcess;
        QObject::connect(process, &QProcess::finished, process, [process, failed](int code, QProcess::ExitStatus how) {
            if ((how != QProcess::NormalExit || code != 0) && failed)
                failed();
            process->deleteLater();
        });
        QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                if (failed)
                    failed();
                process->deleteLater();
            }
        });
        process->start(opener, {QString::fromLatin1(url.toEncoded())});
        return;
    }
#endif
    if (!QDesktopServices::openUrl(url) && failed)
        failed();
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

void OpenMailto(const QUrl& url, const MailFailure& failed) {
    const UrlOpener opener = CurrentOpener();
    opener(url, failed);
}

UrlOpener SetMailOpener(UrlOpener opener) {
    UrlOpener previous = std::move(CurrentOpener());
    CurrentOpener() = opener ? std::move(opener) : UrlOpener(OpenWithDesktop);
    return previous;
}
