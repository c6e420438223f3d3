#pragma once

#include <QStringView>

namespace morvek::base {

// Reads a decimal integer the way the portal files are read everywhere: leading white space,
// an optional sign, then digits up to the first non-digit. No digits give 0; values beyond
// the int range are clamped.
int ReadDecimal(QStringView text);

// The same without a sign: a sign is the first non-digit, so "-3" gives 0. Values beyond the
// int range are clamped.
int ReadUnsignedDecimal(QStringView text);

} // namespace morvek::base
