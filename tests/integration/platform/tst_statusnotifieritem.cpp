#include "StatusNotifierItem.h"
#include "TrayHost.h"

#include <QAction>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QGuiApplication>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamReader>
#include <memory>

using namespace Tallyglass;
using namespace Tallyglass::Test;

namespace {

const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");

// The methods and signals of interface in an Introspect XML, as
// "method Name" and "signal Name".
QSet<QString> membersOf(const QString &xml, const QString &interface)
{
    QSet<QString> members;
    QXmlStreamReader reader(xml);
    bool inside = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("interface"))
            inside = reader.attributes().value(QLatin1String("name")) == interface;
        else if (reader.isEndElement() && reader.name() == QLatin1String("interface"))
            inside = false;
        else if (inside && reader.isStartElement()
            && (reader.name() == QLatin1String("method")
                || reader.name() == QLatin1String("signal")))
            members.insert(reader.name().toString() + QLatin1Char(' ')
                + reader.attributes().value(QLatin1String("name")).toString());
    }
    return members;
}

QSet<QString> named(const char *kind, const QStringList &names)
{
    QSet<QString> members;
    for (const auto &name : names)
        members.insert(QLatin1String(kind) + QLatin1Char(' ') + name);
    return members;
}

// Qt's D-Bus says what it leaves out of an export only as a warning.
QStringList warnings;

void keepWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings.append(text);
}

} // namespace

// The tray icon's side of the StatusNotifierItem protocol, on the test's
// private bus, against a host played in this process.
class StatusNotifierItemTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TrayHost> m_host;
    std::unique_ptr<StatusNotifierItem> m_item;
    QList<QAction *> m_actions;

    QString itemService() const { return QDBusConnection::sessionBus().baseService(); }

    QDBusMessage callItem(const QString &method, const QVariantList &arguments)
    {
        return m_host->call(
            itemService(), StatusNotifierItem::objectPath(), itemInterface, method, arguments);
    }

    // The item started and registered with the host's watcher.
    void startItem()
    {
        m_item->start();
        QTRY_COMPARE(m_host->registrations().size(), 1);
        QTRY_VERIFY(m_item->isShown());
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(QDBusConnection::sessionBus().isConnected()); }

    void init()
    {
        warnings.clear();
        qInstallMessageHandler(keepWarnings);
        m_host = std::make_unique<TrayHost>();
        QVERIFY(m_host->start());
        m_item = std::make_unique<StatusNotifierItem>(QDBusConnection::sessionBus(),
            QStringLiteral("tallyglass"), QStringLiteral("Tallyglass"));
        m_actions = { new QAction(QStringLiteral("Refresh"), m_item.get()) };
        m_item->setMenu(m_actions);
    }

    void cleanup()
    {
        m_item.reset();
        m_host.reset();
        qInstallMessageHandler(nullptr);
    }

    // Qt exports only the methods whose types it knows; hosts calling one
    // left out get UnknownMethod. Every method and signal of both
    // StatusNotifierItem and com.canonical.dbusmenu is there, and Qt warned of nothing.
    void everyMethodHostsCallIsExported_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QSet<QString>>("members");
        QTest::newRow("item") << StatusNotifierItem::objectPath() << itemInterface
                              << (named("method",
                                      { "Activate", "SecondaryActivate", "ContextMenu", "Scroll",
                                          "ProvideXdgActivationToken" })
                                     + named("signal",
                                         { "NewTitle", "NewIcon", "NewAttentionIcon",
                                             "NewOverlayIcon", "NewToolTip", "NewStatus",
                                             "XAyatanaNewLabel" }));
        QTest::newRow("menu") << StatusNotifierItem::menuPath() << menuInterface
                              << (named("method",
                                      { "GetLayout", "GetGroupProperties", "GetProperty", "Event",
                                          "EventGroup", "AboutToShow", "AboutToShowGroup" })
                                     + named("signal",
                                         { "ItemsPropertiesUpdated", "LayoutUpdated",
                                             "ItemActivationRequested" }));
    }

    void everyMethodHostsCallIsExported()
    {
        QFETCH(QString, path);
        QFETCH(QString, interface);
        QFETCH(QSet<QString>, members);
        startItem();
        const auto exported = membersOf(m_host->introspect(itemService(), path), interface);
        const auto missing = members - exported;
        QVERIFY2(
            missing.isEmpty(), qPrintable(QStringList(missing.begin(), missing.end()).join(u", ")));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u"\n")));
    }

    // The unique name is the connection's from its first message on; a
    // well-known name of the item's own could still be unowned when the
    // host looks it up.
    void registersByTheConnectionsUniqueName()
    {
        startItem();
        QCOMPARE(m_host->registrations(), QStringList { itemService() });
        QCOMPARE(m_item->serviceName(), itemService());
        const auto names
            = QDBusConnection::sessionBus().interface()->registeredServiceNames().value();
        for (const auto &name : names)
            QVERIFY2(
                !name.startsWith(QLatin1String("org.kde.StatusNotifierItem")), qPrintable(name));
        QCOMPARE(m_host->items(), QStringList { itemService() + StatusNotifierItem::objectPath() });
    }

    void registersAgainWhenTheWatcherMayHaveLostIt_data()
    {
        QTest::addColumn<QString>("event");
        QTest::newRow("the watcher drops the item") << "drop";
        QTest::newRow("the host leaves and comes back") << "host";
        QTest::newRow("the watcher goes and comes back") << "watcher";
    }

    void registersAgainWhenTheWatcherMayHaveLostIt()
    {
        QFETCH(QString, event);
        startItem();
        if (event == QLatin1String("drop")) {
            m_host->dropItems();
        } else if (event == QLatin1String("host")) {
            m_host->setHostRegistered(false);
            QTRY_VERIFY(!m_item->isShown());
            m_host->setHostRegistered(true);
        } else {
            m_host->stop();
            QTRY_VERIFY(!m_item->isShown());
            QVERIFY(m_host->start());
        }
        QTRY_COMPARE(m_host->registrations().size(), 2);
        QTRY_VERIFY(m_item->isShown());
        QCOMPARE(m_host->items(), QStringList { itemService() + StatusNotifierItem::objectPath() });
    }

    // A watcher that drops the item as soon as it registers is not asked
    // without end.
    void aWatcherThatKeepsDroppingTheItemIsLetBe()
    {
        startItem();
        connect(m_host.get(), &TrayHost::StatusNotifierItemRegistered, m_host.get(),
            &TrayHost::dropItems, Qt::QueuedConnection);
        m_host->dropItems();
        QTRY_VERIFY(!m_item->isShown());
        const auto asked = m_host->registrations().size();
        QVERIFY(asked <= 5);
        // A host coming afresh is worth another try.
        disconnect(m_host.get(), &TrayHost::StatusNotifierItemRegistered, m_host.get(),
            &TrayHost::dropItems);
        m_host->setHostRegistered(true);
        QTRY_COMPARE(m_host->registrations().size(), asked + 1);
        QTRY_VERIFY(m_item->isShown());
    }

    // 32-bit ARGB, not premultiplied, in network byte order, row by row.
    void hostsReadTheIconsPixels()
    {
        QImage image(2, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(0xff, 0x20, 0x10, 0x80));
        image.setPixel(1, 0, qRgba(0x01, 0x02, 0x03, 0xff));
        QImage large(32, 32, QImage::Format_ARGB32_Premultiplied);
        large.fill(Qt::transparent);
        m_item->setIcon({ image, large });
        startItem();
        const auto argument = m_host
                                  ->property(itemService(), StatusNotifierItem::objectPath(),
                                      itemInterface, QStringLiteral("IconPixmap"))
                                  .value<QDBusArgument>();
        QList<QSize> sizes;
        QByteArray first;
        argument.beginArray();
        while (!argument.atEnd()) {
            int width = 0, height = 0;
            QByteArray pixels;
            argument.beginStructure();
            argument >> width >> height >> pixels;
            argument.endStructure();
            sizes.append(QSize(width, height));
            QCOMPARE(pixels.size(), width * height * 4);
            if (first.isEmpty())
                first = pixels;
        }
        argument.endArray();
        QCOMPARE(sizes, (QList<QSize> { QSize(2, 1), QSize(32, 32) }));
        QCOMPARE(first, QByteArray::fromHex("80ff2010ff010203"));
    }

    // GNOME's host draws the label beside the icon, in the bar's font.
    void hostsReadTheLabel()
    {
        startItem();
        SignalRecorder recorder;
        QVERIFY(recorder.listen(m_host->bus(), itemService(), StatusNotifierItem::objectPath(),
            itemInterface, QStringLiteral("XAyatanaNewLabel")));
        m_item->setLabel(QStringLiteral("72%"), QStringLiteral("100%"));
        QTRY_COMPARE(recorder.received.size(), 1);
        QCOMPARE(recorder.received.first().arguments(),
            (QVariantList { QStringLiteral("72%"), QStringLiteral("100%") }));
        const auto read = [&](const char *name) {
            return m_host->property(itemService(), StatusNotifierItem::objectPath(), itemInterface,
                QLatin1String(name));
        };
        QCOMPARE(read("XAyatanaLabel").toString(), QStringLiteral("72%"));
        QCOMPARE(read("XAyatanaLabelGuide").toString(), QStringLiteral("100%"));
        QCOMPARE(read("Menu").value<QDBusObjectPath>().path(), StatusNotifierItem::menuPath());
        // The same label again is no news.
        m_item->setLabel(QStringLiteral("72%"), QStringLiteral("100%"));
        m_item->setLabel(QStringLiteral("73%"), QStringLiteral("100%"));
        QTRY_COMPARE(recorder.received.size(), 2);
    }

    // GNOME's extension (for GNOME 45 and later) draws no label the item
    // had when it registered until the label changes: each time the watcher
    // says it has the item, however it names it, the label is told again, as
    // a change.
    void theLabelIsToldAgainOnceTheWatcherHasTheItem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ours");
        QTest::newRow("service/path") << "{service}/StatusNotifierItem" << true;
        QTest::newRow("service@path, as GNOME's") << "{service}@/StatusNotifierItem" << true;
        QTest::newRow("service") << "{service}" << true;
        QTest::newRow("another item") << "{service}9/StatusNotifierItem" << false;
    }

    void theLabelIsToldAgainOnceTheWatcherHasTheItem()
    {
        QFETCH(QString, name);
        QFETCH(bool, ours);
        m_item->setLabel(QStringLiteral("91%"), QStringLiteral("100%"));
        SignalRecorder recorder;
        QVERIFY(recorder.listen(m_host->bus(), itemService(), StatusNotifierItem::objectPath(),
            itemInterface, QStringLiteral("XAyatanaNewLabel")));
        const auto told = [&] {
            QList<QVariantList> arguments;
            for (const auto &message : recorder.received)
                arguments.append(message.arguments());
            return arguments;
        };
        const QList<QVariantList> once { { QString(), QStringLiteral("100%") },
            { QStringLiteral("91%"), QStringLiteral("100%") } };
        startItem();
        QTRY_COMPARE(told(), once);
        Q_EMIT m_host->StatusNotifierItemRegistered(
            QString(name).replace(QLatin1String("{service}"), itemService()));
        // The item answers the host in order: once it answered a call made
        // after the signal, all it told because of it has come.
        QCOMPARE(m_host
                     ->property(itemService(), StatusNotifierItem::objectPath(), itemInterface,
                         QStringLiteral("XAyatanaLabel"))
                     .toString(),
            QStringLiteral("91%"));
        QTRY_COMPARE(told(), ours ? once + once : once);
    }

    void theHostsCallsReachTheApplication_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QVariantList>("emitted");
        QTest::newRow("Activate") << "Activate" << QVariantList { 1118, 772 }
                                  << QByteArray(SIGNAL(activated(QPoint)))
                                  << QVariantList { QPoint(1118, 772) };
        QTest::newRow("SecondaryActivate")
            << "SecondaryActivate" << QVariantList { 5, 6 }
            << QByteArray(SIGNAL(secondaryActivated(QPoint))) << QVariantList { QPoint(5, 6) };
        QTest::newRow("ContextMenu")
            << "ContextMenu" << QVariantList { 7, 8 } << QByteArray(SIGNAL(menuRequested(QPoint)))
            << QVariantList { QPoint(7, 8) };
        QTest::newRow("ProvideXdgActivationToken")
            << "ProvideXdgActivationToken" << QVariantList { QStringLiteral("kwin-42") }
            << QByteArray(SIGNAL(activationTokenProvided(QString)))
            << QVariantList { QStringLiteral("kwin-42") };
        QTest::newRow("Scroll") << "Scroll" << QVariantList { 120, QStringLiteral("vertical") }
                                << QByteArray() << QVariantList {};
    }

    void theHostsCallsReachTheApplication()
    {
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        QFETCH(QByteArray, signal);
        QFETCH(QVariantList, emitted);
        startItem();
        std::unique_ptr<QSignalSpy> spy;
        if (!signal.isEmpty())
            spy = std::make_unique<QSignalSpy>(m_item.get(), signal.constData());
        const auto reply = callItem(method, arguments);
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
        if (spy) {
            QCOMPARE(spy->size(), 1);
            QCOMPARE(spy->first(), emitted);
        }
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u"\n")));
    }
};

QTEST_MAIN(StatusNotifierItemTest)
#include "tst_statusnotifieritem.moc"
