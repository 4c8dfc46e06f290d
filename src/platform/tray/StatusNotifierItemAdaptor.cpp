#include "StatusNotifierItemAdaptor.h"

#include "StatusNotifierItem.h"

namespace Tallyglass {

StatusNotifierItemAdaptor::StatusNotifierItemAdaptor(
    StatusNotifierItem *item, QString id, QString title, QString menuPath)
    : QDBusAbstractAdaptor(item)
    , m_item(item)
    , m_id(std::move(id))
    , m_title(std::move(title))
    , m_menu(menuPath)
{ }

void StatusNotifierItemAdaptor::setIcon(QList<StatusNotifierPixmap> icon)
{
    m_icon = std::move(icon);
    Q_EMIT NewIcon();
}

void StatusNotifierItemAdaptor::setToolTip(StatusNotifierToolTip tip)
{
    m_toolTip = std::move(tip);
    Q_EMIT NewToolTip();
}

void StatusNotifierItemAdaptor::setLabel(QString label, QString guide)
{
    if (label == m_label && guide == m_labelGuide)
        return;
    m_label = std::move(label);
    m_labelGuide = std::move(guide);
    Q_EMIT XAyatanaNewLabel(m_label, m_labelGuide);
}

void StatusNotifierItemAdaptor::announceLabel()
{
    if (m_label.isEmpty())
        return;
    // GNOME's extension takes a label as news only where it differs from the
    // one it holds: the empty one first, then the label. It gathers the two
    // into one change, so nothing blinks.
    Q_EMIT XAyatanaNewLabel(QString(), m_labelGuide);
    Q_EMIT XAyatanaNewLabel(m_label, m_labelGuide);
}

void StatusNotifierItemAdaptor::Activate(int x, int y)
{
    Q_EMIT m_item->activated(QPoint(x, y));
}

void StatusNotifierItemAdaptor::SecondaryActivate(int x, int y)
{
    Q_EMIT m_item->secondaryActivated(QPoint(x, y));
}

void StatusNotifierItemAdaptor::ContextMenu(int x, int y)
{
    Q_EMIT m_item->menuRequested(QPoint(x, y));
}

void StatusNotifierItemAdaptor::Scroll(int, const QString &) { }

void StatusNotifierItemAdaptor::ProvideXdgActivationToken(const QString &token)
{
    Q_EMIT m_item->activationTokenProvided(token);
}

} // namespace Tallyglass
