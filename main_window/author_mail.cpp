// The mail to the author.
#include "main_window/author_mail.h"

#include "platform/mail.h"

#include <QCoreApplication>

#ifndef HELVARIN_AUTHOR_ADDRESS
#define HELVARIN_AUTHOR_ADDRESS "author@example.invalid"
#endif

QString AuthorAddress() {
    return QStringLiteral(HELVARIN_AUTHOR_ADDRESS);
}

QUrl AuthorMailUrl() {
    // Four blanks after the greeting and six before the question, as the
    // body has always been laid out.
    return BuildMailtoUrl(AuthorAddress(), QStringLiteral("Helvarin 3.0"),
                          QCoreApplication::translate("TForm1", "Здравствуйте.    Могу дать совет...      Хочу спросить..."));
}
