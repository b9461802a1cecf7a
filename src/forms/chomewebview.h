#pragma once
#include <QUrl>
#include <QWidget>

class QLabel;
class QWebEngineProfile;
class QWebEngineView;

// The home page's browser. The web engine starts Chromium processes as soon as a
// view is created, so tests switch it off with the environment variable
// BRELVANA_NO_WEBENGINE, and runs without a screen (offscreen or minimal platform)
// never start it; the widget then stays an empty area that only remembers the
// address it was asked to show. Where it may start, the view is made when the page is
// first shown, and loads the address asked for then: until a person opens the home
// tab, the engine's processes neither start nor cost anything while the program idles;
// once the tab is left, the page is discarded and loaded again when shown.
// A page that cannot be loaded (no connection, server down) is replaced by a short
// page of the program's own, in the interface language, instead of the engine's
// error page.
class CHomeWebView : public QWidget
{
    Q_OBJECT
public:
    explicit CHomeWebView(QWidget* parent = nullptr);
    ~CHomeWebView() override;

    // Whether this run may create a web engine view.
    static bool webEngineAllowed();

    // The embedded view, or nullptr while the web engine is switched off or the page
    // was not shown yet.
    QWebEngineView* view() const;

    void load(const QUrl& url);
    void setUrl(const QUrl& url);
    QUrl url() const;

    // The program's own page for an address that could not be loaded.
    static QString UnreachablePage(const QUrl& address);
    // The own page is shown, and for which address.
    bool showsUnreachablePage() const { return m_unreachable; }
    QUrl unreachableAddress() const { return m_failedUrl; }
    // The page shown in place of the engine's, as it stands (empty when none).
    QString shownOwnPage() const { return m_ownPage; }

public slots:
    // End of a load of the view: a failed one gives way to the own page.
    void LoadFinished(bool ok);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowUnreachable(const QUrl& address);
    // The view made, asked for the address given before.
    void StartView();

    QWebEngineView* m_view = nullptr;
    // The page's profile, off the record.
    QWebEngineProfile* m_profile = nullptr;
    // The web engine may start: the view is made at the first show.
    bool m_engine = false;
    // Without the engine the own page shows here.
    QLabel* m_ownPageLabel = nullptr;
    QUrl m_url;
    QUrl m_failedUrl;
    QString m_ownPage;
    bool m_unreachable = false;
    // The own page is being put into the view: its own end of load is not a page's.
    bool m_ownPageLoading = false;
    // The page was discarded behind another tab: shown again, the engine loads it anew.
    bool m_discarded = false;
};
