#include "locale_separator.h"

#include <QList>
#include <QLocale>
#include <QString>

fuse::Utf8Char DecimalSeparatorOf(const QLocale& locale) {
    const QList<uint> characters = locale.decimalPoint().toUcs4();
    if (characters.isEmpty()) return fuse::Utf8Char(U'.');
    return fuse::Utf8Char(static_cast<char32_t>(characters.front()));
}
