#pragma once
#include <QUrl>
#include <QWidget>

class QWebEngineView;

// The home page's browser. The web engine starts Chromium processes as soon as a
// view is created, so tests switch it off with the environment variable
// BRELVANA_NO_WEBENGINE, and runs without a screen (offscreen or minimal platform)
// never start it; the widget then stays an empty area that only remembers the
// address it was asked to show.
class CHomeWebView : public QWidget
{
    Q_OBJECT
public:
    explicit CHomeWebView(QWidget* parent = nullptr);

    // Whether this run may create a web engine view.
    static bool webEngineAllowed();

    // The embedded view, or nullptr while the web engine is switched off.
    QWebEngineView* view() const;

    void load(const QUrl& url);
    void setUrl(const QUrl& url);
    QUrl url() const;

private:
    QWebEngineView* m_view = nullptr;
    QUrl m_url;
};
