// The mail hand-off: a mailto link opened by the desktop's mail program.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// mailto:<address>?subject=...&body=... with every text percent-encoded as
// UTF-8 (blanks as %20, so runs of blanks survive; '&', '=', '+', '#'
// encoded too, so no mail program can misread them).
QUrl BuildMailtoUrl(const QString& address, const QString& subject, const QString& body);

// Hands the link to the desktop (QDesktopServices), never through a shell.
// Whether a mail program took it is not examined.
void OpenMailto(const QUrl& url);

// Replaces what OpenMailto does (tests record the link instead of opening a
// mail program); returns the opener it replaced. Empty restores the desktop.
using UrlOpener = std::function<void(const QUrl&)>;
UrlOpener SetMailOpener(UrlOpener opener);
