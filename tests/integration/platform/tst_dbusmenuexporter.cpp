#include "DBusMenuExporter.h"
#include "DBusMenuTypes.h"
#include "TrayHost.h"

#include <QAction>
#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMetaType>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace Tallyglass;
using namespace Tallyglass::Test;

Q_DECLARE_METATYPE(QList<int>)

namespace {

const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");
const QString menuPath = QStringLiteral("/MenuBar");

QDBusVariant noData()
{
    return QDBusVariant(0);
}

QVariant events(const QList<DBusMenuEvent> &list)
{
    return QVariant::fromValue(list);
}

} // namespace

// The menu of the tray icon over com.canonical.dbusmenu, on the test's
// private bus, called as a tray host calls it.
class DBusMenuExporterTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TrayHost> m_host;
    std::unique_ptr<DBusMenuExporter> m_menu;
    QList<QAction *> m_actions;

    QDBusMessage callMenu(const QString &method, const QVariantList &arguments)
    {
        return m_host->call(QDBusConnection::sessionBus().baseService(), menuPath, menuInterface,
            method, arguments);
    }

    bool listen(SignalRecorder &recorder, const QString &signal)
    {
        return recorder.listen(m_host->bus(), QDBusConnection::sessionBus().baseService(), menuPath,
            menuInterface, signal);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        registerDBusMenuTypes();
    }

    void init()
    {
        m_host = std::make_unique<TrayHost>();
        m_menu = std::make_unique<DBusMenuExporter>(QDBusConnection::sessionBus(), menuPath);
        QVERIFY(m_menu->isExported());
        m_actions = { new QAction(QStringLiteral("Show Usage"), m_menu.get()),
            new QAction(QStringLiteral("Re_fresh"), m_menu.get()), new QAction(m_menu.get()) };
        m_actions.last()->setSeparator(true);
        m_menu->setActions(m_actions);
    }

    void cleanup()
    {
        m_menu.reset();
        m_host.reset();
    }

    void hostsReadTheLayoutAndProperties()
    {
        const auto layoutReply = callMenu(QStringLiteral("GetLayout"), { 0, -1, QStringList() });
        QCOMPARE(layoutReply.type(), QDBusMessage::ReplyMessage);
        const auto layout = qdbus_cast<DBusMenuLayoutItem>(
            layoutReply.arguments().value(1).value<QDBusArgument>());
        QCOMPARE(layout.id, 0);
        QCOMPARE(layout.children.size(), 3);
        QCOMPARE(layout.children.at(0).properties.value(QStringLiteral("label")).toString(),
            QStringLiteral("Show Usage"));
        // An underscore would mark a mnemonic.
        QCOMPARE(layout.children.at(1).properties.value(QStringLiteral("label")).toString(),
            QStringLiteral("Re__fresh"));
        QCOMPARE(layout.children.at(2).properties.value(QStringLiteral("type")).toString(),
            QStringLiteral("separator"));

        const auto entry = qdbus_cast<DBusMenuLayoutItem>(callMenu(
            QStringLiteral("GetLayout"), { 2, -1, QStringList { QStringLiteral("label") } })
                                                              .arguments()
                                                              .value(1)
                                                              .value<QDBusArgument>());
        QCOMPARE(entry.id, 2);
        QCOMPARE(entry.properties.keys(), QStringList { QStringLiteral("label") });

        const auto group = qdbus_cast<QList<DBusMenuItemProperties>>(
            callMenu(QStringLiteral("GetGroupProperties"),
                { QVariant::fromValue(QList<int> { 1, 99 }),
                    QStringList { QStringLiteral("enabled") } })
                .arguments()
                .value(0)
                .value<QDBusArgument>());
        QCOMPARE(group.size(), 1);
        QCOMPARE(group.first().id, 1);
        QCOMPARE(group.first().properties.value(QStringLiteral("enabled")), QVariant(true));

        const auto label = callMenu(QStringLiteral("GetProperty"), { 1, QStringLiteral("label") });
        QCOMPARE(label.arguments().value(0).value<QDBusVariant>().variant().toString(),
            QStringLiteral("Show Usage"));

        const auto shown = callMenu(QStringLiteral("AboutToShow"), { 0 });
        QCOMPARE(shown.arguments().value(0), QVariant(false));
    }

    // Waybar says what was clicked with EventGroup, GNOME and Plasma with Event.
    void aClickTriggersItsAction_data()
    {
        QTest::addColumn<QString>("method");
        QTest::newRow("Event") << "Event";
        QTest::newRow("EventGroup") << "EventGroup";
    }

    void aClickTriggersItsAction()
    {
        QFETCH(QString, method);
        QSignalSpy triggered(m_actions.at(1), &QAction::triggered);
        QSignalSpy other(m_actions.at(0), &QAction::triggered);
        const auto clicked = QStringLiteral("clicked");
        const auto reply = method == QLatin1String("Event")
            ? callMenu(method, { 2, clicked, QVariant::fromValue(noData()), 0u })
            : callMenu(method,
                { events({ { 2, clicked, noData(), 0 },
                    { 1, QStringLiteral("hovered"), noData(), 0 } }) });
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
        if (method == QLatin1String("EventGroup"))
            QCOMPARE(qdbus_cast<QList<int>>(reply.arguments().value(0)), QList<int> {});
        // Triggered after the answer went, once.
        QTRY_COMPARE(triggered.size(), 1);
        QTest::qWait(0);
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(other.size(), 0);
    }

    void unknownIdsAreErrors_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        const auto clicked = QStringLiteral("clicked");
        QTest::newRow("GetLayout") << "GetLayout" << QVariantList { 99, -1, QStringList() };
        QTest::newRow("GetProperty")
            << "GetProperty" << QVariantList { 99, QStringLiteral("label") };
        QTest::newRow("GetProperty of no such property")
            << "GetProperty" << QVariantList { 1, QStringLiteral("colour") };
        QTest::newRow("Event") << "Event"
                               << QVariantList { 99, clicked, QVariant::fromValue(noData()), 0u };
        QTest::newRow("EventGroup") << "EventGroup"
                                    << QVariantList { events({ { 99, clicked, noData(), 0 },
                                           { -1, clicked, noData(), 0 } }) };
        QTest::newRow("AboutToShow") << "AboutToShow" << QVariantList { 99 };
    }

    void unknownIdsAreErrors()
    {
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        const auto reply = callMenu(method, arguments);
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorName(), QDBusError::errorString(QDBusError::InvalidArgs));
    }

    // In a group, the ids that name no entry are listed, the others acted on.
    void groupsListTheUnknownIds()
    {
        QSignalSpy triggered(m_actions.at(0), &QAction::triggered);
        const auto clicked = QStringLiteral("clicked");
        const auto eventReply = callMenu(QStringLiteral("EventGroup"),
            { events({ { 99, clicked, noData(), 0 }, { 1, clicked, noData(), 0 } }) });
        QCOMPARE(qdbus_cast<QList<int>>(eventReply.arguments().value(0)), QList<int> { 99 });
        QTRY_COMPARE(triggered.size(), 1);

        const auto showReply = callMenu(
            QStringLiteral("AboutToShowGroup"), { QVariant::fromValue(QList<int> { 0, 1, 42 }) });
        QCOMPARE(showReply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(qdbus_cast<QList<int>>(showReply.arguments().value(0)), QList<int> {});
        QCOMPARE(qdbus_cast<QList<int>>(showReply.arguments().value(1)), QList<int> { 42 });
    }

    // An entry's change is its changed properties, not a new layout that
    // the host must read again whole.
    void aChangedEntrySendsItsProperties()
    {
        SignalRecorder properties;
        SignalRecorder layouts;
        QVERIFY(listen(properties, QStringLiteral("ItemsPropertiesUpdated")));
        QVERIFY(listen(layouts, QStringLiteral("LayoutUpdated")));
        const uint revision = m_menu->revision();

        m_actions.at(1)->setEnabled(false);
        QTRY_COMPARE(properties.received.size(), 1);
        auto updated = qdbus_cast<QList<DBusMenuItemProperties>>(
            properties.received.first().arguments().value(0).value<QDBusArgument>());
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated.first().id, 2);
        QCOMPARE(
            updated.first().properties, (QVariantMap { { QStringLiteral("enabled"), false } }));

        // A separator that becomes an entry loses its type and gains a label.
        m_actions.at(2)->setSeparator(false);
        m_actions.at(2)->setText(QStringLiteral("Quit"));
        QTRY_COMPARE(properties.received.size(), 3);
        const auto removed = qdbus_cast<QList<DBusMenuItemPropertyNames>>(
            properties.received.at(1).arguments().value(1).value<QDBusArgument>());
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().id, 3);
        QCOMPARE(removed.first().names, QStringList { QStringLiteral("type") });
        updated = qdbus_cast<QList<DBusMenuItemProperties>>(
            properties.received.at(2).arguments().value(0).value<QDBusArgument>());
        QCOMPARE(updated.first().properties.value(QStringLiteral("label")).toString(),
            QStringLiteral("Quit"));
        QCOMPARE(m_menu->revision(), revision);

        // New entries are a new layout.
        m_menu->setActions({ m_actions.at(0) });
        QTRY_COMPARE(layouts.received.size(), 1);
        QCOMPARE(layouts.received.first().arguments(), (QVariantList { revision + 1, 0 }));
        QCOMPARE(layouts.received.size(), 1);
    }
};

QTEST_MAIN(DBusMenuExporterTest)
#include "tst_dbusmenuexporter.moc"
