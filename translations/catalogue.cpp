// The translation catalogues are resources of this library; this file only
// gives it something to compile.
#include "translations/catalogue.h"
