#include "chomewebview.h"

#include "appinfo.h"

#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

CHomeWebView::CHomeWebView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_engine = webEngineAllowed();
    if (!m_engine) {
        m_ownPageLabel = new QLabel(this);
        m_ownPageLabel->setObjectName(QStringLiteral("m_labelHomeOwnPage"));
        m_ownPageLabel->setTextFormat(Qt::RichText);
        m_ownPageLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        m_ownPageLabel->setWordWrap(true);
        m_ownPageLabel->hide();
        // Its one link tries the address again.
        connect(m_ownPageLabel, &QLabel::linkActivated, this, [this] { load(m_url); });
        layout->addWidget(m_ownPageLabel);
    }
}

bool CHomeWebView::webEngineAllowed()
{
    const QByteArray off = qgetenv("BRELVANA_NO_WEBENGINE");
    if (!off.isEmpty() && off != "0")
        return false;
    // Without a screen there is nobody to show the page to.
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

void CHomeWebView::showEvent(QShowEvent* event)
{
    if (m_engine && !m_view)
        StartView();
    QWidget::showEvent(event);
}

void CHomeWebView::StartView()
{
    m_view = new QWebEngineView(this);
    // The page in a profile of its own that keeps nothing on disk: the default one
    // keeps a disk cache and a cookie store whose timers wake the program every few
    // seconds for as long as it runs, though nobody looks at the page again.
    m_profile = new QWebEngineProfile(this);
    m_view->setPage(new QWebEnginePage(m_profile, m_view));
    layout()->addWidget(m_view);
    connect(m_view, &QWebEngineView::loadFinished, this, &CHomeWebView::LoadFinished);
    // A page nobody sees is discarded (its renderer and everything it ran end) until it
    // is shown again, when the engine loads it anew: the home tab costs nothing while
    // another tab is in front. Frozen, its renderer and the engine's threads in this
    // process still woke: 2.5 times the idle cost of a window woken once a second.
    QWebEnginePage* page = m_view->page();
    connect(page, &QWebEnginePage::visibleChanged, this, [this, page](bool visible) {
        using State = QWebEnginePage::LifecycleState;
        if (!visible) {
            page->setLifecycleState(State::Discarded);
            m_discarded = page->lifecycleState() == State::Discarded;
            return;
        }
        // The own page, loaded again from what the view held, is not a page of the site.
        if (m_discarded)
            m_ownPageLoading = m_unreachable;
        m_discarded = false;
        if (page->lifecycleState() != State::Active)
            page->setLifecycleState(State::Active);
    });
    if (!m_url.isEmpty())
        m_view->load(m_url);
}

CHomeWebView::~CHomeWebView()
{
    // The page goes before its profile.
    delete m_view;
    m_view = nullptr;
}

QWebEngineView* CHomeWebView::view() const
{
    return m_view;
}

void CHomeWebView::load(const QUrl& url)
{
    m_url = url;
    m_unreachable = false;
    m_failedUrl.clear();
    m_ownPage.clear();
    if (m_ownPageLabel) {
        m_ownPageLabel->clear();
        m_ownPageLabel->hide();
    }
    if (m_view)
        m_view->load(url);
}

void CHomeWebView::setUrl(const QUrl& url)
{
    load(url);
}

QUrl CHomeWebView::url() const
{
    // A view that has not taken its address yet says none.
    return m_view && !m_view->url().isEmpty() ? m_view->url() : m_url;
}

QString CHomeWebView::UnreachablePage(const QUrl& address)
{
    const QString shown = address.toDisplayString().toHtmlEscaped();
    const QString retry = address.toString(QUrl::FullyEncoded).toHtmlEscaped();
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                          "<body style=\"font-family: sans-serif; margin: 2em;\">"
                          "<h2>%2</h2><p>%3</p><p><a href=\"%4\">%5</a></p></body></html>")
        .arg(appinfo::kName.toHtmlEscaped(),
             tr("The %1 home page cannot be reached").arg(appinfo::kOrganisation).toHtmlEscaped(),
             tr("The page %1 could not be loaded. Check the connection of this computer to the Internet, then try "
                "again.")
                 .toHtmlEscaped()
                 .arg(QStringLiteral("<b>%1</b>").arg(shown)),
             retry, tr("Try again").toHtmlEscaped());
}

void CHomeWebView::LoadFinished(bool ok)
{
    if (m_ownPageLoading) {
        m_ownPageLoading = false;
        return;
    }
    if (ok) {
        m_unreachable = false;
        m_ownPage.clear();
        return;
    }
    // The engine names the address it failed on; without it, the one asked for.
    const QUrl failed = m_view && !m_view->url().isEmpty() ? m_view->url() : m_url;
    ShowUnreachable(failed);
}

void CHomeWebView::ShowUnreachable(const QUrl& address)
{
    m_unreachable = true;
    m_failedUrl = address;
    m_ownPage = UnreachablePage(address);
    if (m_view) {
        m_ownPageLoading = true;
        m_view->setHtml(m_ownPage);
    } else if (m_ownPageLabel) {
        m_ownPageLabel->setText(m_ownPage);
        m_ownPageLabel->show();
    }
}
