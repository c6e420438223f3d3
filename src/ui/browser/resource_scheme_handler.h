#pragma once

#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

namespace morvek::ui {

// The number of the short tag description among the viewer's HTML resources.
inline constexpr int kTagDescriptionResource = 324;

// The address of one of the viewer's HTML resources, by number.
QUrl ResourceUrl(int resource);

// Serves the viewer's HTML resources ("res:"): the short tag description and the style
// sheet it links as "Format.css". Names are looked up with case ignored.
class ResourceSchemeHandler final : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResourceSchemeHandler)

public:
    explicit ResourceSchemeHandler(QObject* parent);

    void requestStarted(QWebEngineUrlRequestJob* job) override;
};

} // namespace morvek::ui
