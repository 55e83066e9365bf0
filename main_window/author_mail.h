// The mail to the author that Button1 ("Автору?") prepares.
#pragma once

#include <QUrl>

// mailto:<author's address>?subject=Helvarin 3.0&body=..., percent-encoded.
// The address is a build setting (HELVARIN_AUTHOR_ADDRESS).
QUrl AuthorMailUrl();
