/*
 * Tests QtSettings against the real QSettings store of the organisation and application. Each
 * section becomes a group, so a value is stored as "Section/Key". Integer reads fall back to the
 * given default, and removing one section leaves the others.
 */
#include "platform/settings.h"
#include "support/printers.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace morvek::platform {
namespace {

TEST(Settings, StoresOneGroupPerSectionUnderTheOrganisation) {
    QtSettings settings;
    EXPECT_EQ(settings.IntValue(QStringLiteral("DlgDebug"), QStringLiteral("FontSize"), 11), 11);
    settings.SetValue(QStringLiteral("DlgDebug"), QStringLiteral("FontSize"), 29);
    EXPECT_EQ(settings.IntValue(QStringLiteral("DlgDebug"), QStringLiteral("FontSize"), 11), 29);

    // A separate QSettings of the same organisation and application sees the value under
    // "DlgDebug/FontSize", which shows that the key layout is shared.
    const QSettings raw(QStringLiteral("Velloran"), QStringLiteral("Morvek"));
    EXPECT_EQ(raw.value(QStringLiteral("DlgDebug/FontSize")).toInt(), 29);

    // Text that is not a number reads back as the given default, here 5.
    settings.SetValue(QStringLiteral("Frame"), QStringLiteral("Zahl"), QStringLiteral("keine"));
    EXPECT_EQ(settings.IntValue(QStringLiteral("Frame"), QStringLiteral("Zahl"), 5), 5);
}

TEST(Settings, RemovingASectionLeavesTheOthers) {
    QtSettings settings;
    settings.SetValue(QStringLiteral("Workspace"), QStringLiteral("ApplicationLook"), 212);
    settings.SetValue(QStringLiteral("Frame"), QStringLiteral("ZoomHtml"), 3);
    settings.RemoveSection(QStringLiteral("Workspace"));
    // After removal the value is an invalid QVariant, not a stored empty one.
    EXPECT_FALSE(settings.Value(QStringLiteral("Workspace"), QStringLiteral("ApplicationLook"), {})
                     .isValid());
    EXPECT_EQ(settings.IntValue(QStringLiteral("Frame"), QStringLiteral("ZoomHtml"), 2), 3);
}

} // namespace
} // namespace morvek::platform
