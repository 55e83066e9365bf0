// The mail hand-off: a mailto link opened by the desktop's mail program.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// mailto:<address>?subject=...&body=... with every text percent-encoded as
// UTF-8 (blanks as %20, so runs of blanks survive; '&', '=', '+', '#'
// encoded too, so no mail program can misread them).
QUrl BuildMailtoUrl(const QString& address, const QString& subject, const QString& body);

// Hands the link to the desktop (xdg-open or QDesktopServices), never
// through a shell. `failed` is called, now or once the desktop has answered,
// when no mail program took it.
using MailFailure = std::function<void()>;
void OpenMailto(const QUrl& url, const MailFailure& failed = {});

// Replaces what OpenMailto does (tests record the link instead of opening a
// mail program); returns the opener it replaced. Empty restores the desktop.
using UrlOpener = std::function<void(const QUrl&, const MailFailure& failed)>;
UrlOpener SetMailOpener(UrlOpener opener);
