// The mail to the author that Button1 ("Автору?") prepares.
#pragma once

#include <QString>
#include <QUrl>

// The author's address, a build setting (HELVARIN_AUTHOR_ADDRESS).
QString AuthorAddress();

// mailto:<author's address>?subject=Helvarin 3.0&body=..., percent-encoded.
// The address is a build setting (HELVARIN_AUTHOR_ADDRESS).
QUrl AuthorMailUrl();
