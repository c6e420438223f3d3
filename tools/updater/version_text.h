#pragma once

#include <QString>
#include <array>
#include <optional>

namespace morvek::updater {

// A program version "major,minor,build,revision"; compares part by part.
using ProgramVersion = std::array<quint32, 4>;

// The version in `text`; none unless it is four decimal numbers separated by commas.
std::optional<ProgramVersion> ParseVersion(const QString& text);

} // namespace morvek::updater
