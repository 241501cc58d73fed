#pragma once

#include "utf8_char.h"

class QLocale;

// The first character of the locale's decimal separator, or "." when it has none.
fuse::Utf8Char DecimalSeparatorOf(const QLocale& locale);
