#pragma once

#include "app/morvek_app.h"
#include "app/morvek_doc.h"
#include "support/fake_host.h"
#include "ui/frame/main_frame.h"

#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

class QTreeWidget;
class QWebEngineView;

namespace morvek::test {

// The viewer's window on a copy of a test portal (its statistics file is written there),
// started as the program starts it, with every host facility replaced by a double.
class WindowFixture {
public:
    // `portal`: a folder below tests/fixtures, copied whole; `arguments` follow the start file.
    explicit WindowFixture(const char* portal = "window", const QStringList& arguments = {});
    ~WindowFixture();

    // Starts the window on the copy's Start.xml; false when the start file did not open.
    bool Start();

    QString PortalPath(const QString& name) const;
    // Waits until the status bar's title pane reads `title`.
    bool WaitForTitle(const QString& title) const;
    // Runs a script in the shown page and returns its result.
    QVariant RunScript(const QString& script) const;
    // The middle of the page element that the expression yields, in view coordinates.
    QPoint CenterOf(const QString& element) const;
    // Clicks the element with the mouse, as far from the previous click as the browser needs
    // to take it as a click of its own.
    void Click(const QString& element) const;

    FakeHost host;
    QTemporaryDir folder;
    app::CMorvekApp app;
    std::unique_ptr<ui::CMainFrame> frame;
    std::unique_ptr<app::CMorvekDoc> document;

private:
    QStringList startArguments;
};

// The window on the test portal, started and showing its first page, "Seite Eins".
class ShownWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Start());
        ASSERT_TRUE(window.WaitForTitle(QStringLiteral("Seite Eins")));
    }

    WindowFixture window;
};

// The pages recorded in the portal's statistics file, newest first, once `count` are there;
// empty when they do not come.
QStringList RecordedPages(const WindowFixture& window, qsizetype count);

// The tree widget of an area by its control id.
QTreeWidget& Tree(const WindowFixture& window, const char* controlId);

// Copies a folder below tests/fixtures into `target`, files only, one level of subfolders.
void CopyFixtureFolder(const QString& fixture, const QString& target);

} // namespace morvek::test
