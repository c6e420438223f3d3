#pragma once

#include "app/morvek_doc.h"
#include "base/log.h"
#include "config/start_context.h"
#include "support/fake_host.h"
#include "ui/browser/morvek_view.h"
#include "ui/browser/recording_view_frame.h"
#include "ui/support/wait_until.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <gtest/gtest.h>

namespace morvek::ui {

using namespace Qt::Literals::StringLiterals;

inline constexpr int kTimeout = 10000;
inline constexpr int kClickDelay = 300;

inline QString PagePath(const char* name) {
    return QStringLiteral(MORVEK_BROWSER_PAGES "/") + QString::fromUtf8(name);
}

// One browser for the whole suite: each costs seconds and hundreds of megabytes.
struct Browser {
    Browser() {
        context.tempFolder = temp.path() + u'/';
        frame.view = &view;
        view.SetDocument(&document);
        view.resize(800, 600);
        view.show();
    }
    ~Browser() { view.SetDocument(nullptr); }

    test::FakeHost host;
    QTemporaryDir temp;
    config::CStartContext context;
    RecordingViewFrame frame;
    app::CMorvekDoc document{context, frame};
    CMorvekView view{frame, nullptr};
};

// The HTML view of a document, with helpers to load, script and click its pages.
class ViewTest : public testing::Test {
protected:
    static void SetUpTestSuite() { browser = new Browser; }
    static void TearDownTestSuite() {
        delete browser;
        browser = nullptr;
    }

    void SetUp() override {
        ShowBlank();
        ForgetRecords();
        base::ClearLog();
    }

    static RecordingViewFrame& frame() { return browser->frame; }
    static app::CMorvekDoc& document() { return browser->document; }
    static CMorvekView& view() { return browser->view; }

    // Runs a navigation and waits until its load has finished; false when it failed.
    template <typename Navigation>
    static bool Loaded(Navigation navigate) {
        QSignalSpy finished(view().page(), &QWebEnginePage::loadFinished);
        navigate();
        if (finished.isEmpty() && !finished.wait(kTimeout)) {
            ADD_FAILURE() << "no load finished";
            return false;
        }
        return finished.first().first().toBool();
    }
    static void ShowBlank() {
        Loaded([] { view().ShowBlankPage(); });
    }
    static bool ShowLinksPage() {
        return Loaded([] { document().RequestPage(PagePath("Links.xml")); });
    }

    static QVariant Run(const QString& script) {
        QVariant result;
        bool done = false;
        view().page()->runJavaScript(script, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, kTimeout)) << script.toStdString();
        return result;
    }
    // The middle of the element that the expression yields, in view coordinates.
    static QPoint CenterOf(const QString& element) {
        const QVariantList xy = Run(u"(function () { var r = ("_s + element +
                                    u").getBoundingClientRect();"
                                    u" return [r.left + r.width / 2, r.top + r.height / 2]; })()"_s)
                                    .toList();
        EXPECT_EQ(xy.size(), 2) << element.toStdString();
        return xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt()) : QPoint();
    }
    static QString Link(const char16_t* text) {
        return u"Array.from(document.links).find(function (a) { return a.textContent.trim() === '"_s +
               QString::fromUtf16(text) + u"'; })"_s;
    }
    // The browser drops a press that follows the previous click too closely (no event tells
    // when it is ready for the next), so clicks keep the double-click interval apart.
    static void Click(const QString& element) {
        QTest::mouseClick(view().focusProxy(), Qt::LeftButton, {}, CenterOf(element), kClickDelay);
    }
    // Forgets what the frame was asked and the visits of the history.
    static void ForgetRecords() {
        frame().Clear();
        document().History().Clear();
    }
    static QString Log() { return base::logText(); }
    // The visits the document recorded in its history, oldest first.
    static QList<const app::CHistoryData*> Visits() {
        QList<const app::CHistoryData*> visits;
        for (const auto& entry : document().History().Entries()) {
            visits.append(entry.get());
        }
        return visits;
    }
    static QString GeneratedPage(int number) {
        return document().Context().tempFolder + u"Datei"_s + QString::number(number) + u".htm"_s;
    }

    static inline Browser* browser = nullptr;
};

} // namespace morvek::ui
