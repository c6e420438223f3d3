#pragma once

#include <QString>

namespace morvek::platform {

// The desktop's associations of document types with programs.
class DesktopApplications {
public:
    virtual ~DesktopApplications() = default;
    // Path of the program that opens documents of this MIME type (or handles this
    // "x-scheme-handler/..." type), or empty.
    virtual QString DefaultProgramFor(const QString& mimeType) const = 0;
    // The icon of that program: an icon theme name or an image path; empty for none.
    virtual QString DefaultProgramIconFor(const QString& mimeType) const = 0;
    // Starts that program on an existing file of the host, in `folder` (empty: the viewer's
    // own) and with the host's environment; does not wait. Empty, or why it did not start.
    virtual QString OpenWithDefaultProgram(const QString& hostPath,
                                           const QString& folder) const = 0;
};

// Asks GIO, which reads the same MIME and desktop-entry databases as the desktop's own tools,
// within the process; answers are kept for the life of the process. Programs are started by
// GIO as well, from their desktop entries, without a shell script in between.
class GioDesktopApplications final : public DesktopApplications {
public:
    QString DefaultProgramFor(const QString& mimeType) const override;
    QString DefaultProgramIconFor(const QString& mimeType) const override;
    QString OpenWithDefaultProgram(const QString& hostPath, const QString& folder) const override;
};

// What a user is told when no program is associated with documents of a MIME type.
QString NoDefaultProgramText(const QString& mimeType);

// The icon of the program associated with an existing file of the host, by the file's type;
// empty when no program is associated.
QString AssociatedProgramIcon(const QString& hostPath);

} // namespace morvek::platform
