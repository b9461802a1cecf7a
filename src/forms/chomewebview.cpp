#include "chomewebview.h"

#include <QGuiApplication>
#include <QVBoxLayout>
#include <QWebEngineView>

CHomeWebView::CHomeWebView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (webEngineAllowed()) {
        m_view = new QWebEngineView(this);
        layout->addWidget(m_view);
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

QWebEngineView* CHomeWebView::view() const
{
    return m_view;
}

void CHomeWebView::load(const QUrl& url)
{
    m_url = url;
    if (m_view)
        m_view->load(url);
}

void CHomeWebView::setUrl(const QUrl& url)
{
    load(url);
}

QUrl CHomeWebView::url() const
{
    return m_view ? m_view->url() : m_url;
}
