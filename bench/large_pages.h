#pragma once

#include <QByteArray>

namespace morvek::bench {

// A page of about 6 MB with every kind of text the reader meets: tables, text areas over two
// lines, inline markup, comments, conditional sections and variables.
QByteArray LargePage();

// A page whose raw HTML section holds about `bytes` bytes of style sheet, with "%" signs in
// every rule when `withPercent` is set and the same rules with "p" in their place otherwise.
QByteArray StyleSheetPage(int bytes, bool withPercent);

} // namespace morvek::bench
