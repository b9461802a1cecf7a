#include "chomewebview.h"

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
    return off.isEmpty() || off == "0";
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
