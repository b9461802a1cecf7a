// The value texts of the data section's rows.
#include "valuetexts.h"
#include "ctable.h"

#include <charconv>

QString ValueTexts::fixed(double v)
{
    char buffer[64];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2);
    if (r.ec != std::errc())
        return QString::asprintf("%5.2f", v);
    const int len = int(r.ptr - buffer);
    QString s(qMax(len, 5), QLatin1Char(' '));
    QChar* out = s.data() + (s.size() - len);
    for (int i = 0; i < len; ++i)
        out[i] = QLatin1Char(buffer[i]);
    return s;
}

void ValueTexts::grow()
{
    std::vector<Slot> before(qMax<size_t>(1024, m_slots.size() * 2));
    before.swap(m_slots);
    const size_t mask = m_slots.size() - 1;
    for (const Slot& slot : before) {
        if (slot.at < 0)
            continue;
        size_t i = mixed(slot.key) & mask;
        while (m_slots[i].at >= 0)
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }
}

KeptTexts& keptTexts()
{
    static KeptTexts kept;
    return kept;
}

void CTable::ForgetValueTexts()
{
    KeptTexts& kept = keptTexts();
    const std::lock_guard<std::mutex> holding(kept.inUse);
    for (HalfTexts& texts : kept.half)
        texts = HalfTexts();
}
