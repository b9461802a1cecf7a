/*
 * Shows a plain text message and closes itself when a countdown driven by a 100 ms timer runs out.
 */
#include "cmessage.h"

#include "appinfo.h"
#include "ui_cmessage.h"

#include <QTimer>

CMessage::CMessage(QObject*, const QString& text, int seconds) : QDialog(nullptr), ui(new Ui::CMessage)
{
    ui->setupUi(this);
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    setWindowTitle(QStringLiteral("%1 Admin %2 QLib:%3").arg(appinfo::kName, appinfo::kVersion, QString::fromLatin1(qVersion())));
    // Counted in ticks: 3 seconds give 30, and the tick that finds 1 closes. From 0, Timer does
    // nothing.
    m_countdown = seconds * 10;
    ui->m_labelMessage->setTextFormat(Qt::PlainText);
    ui->m_labelMessage->setText(text);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CMessage::Timer);
    m_timer->start(100);
}

CMessage::~CMessage() { delete ui; }

void CMessage::Timer()
{
    if (m_countdown == 0)
        return;
    if (m_countdown-- == 1)
        close();
}
