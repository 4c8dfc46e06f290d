#include "XdgUrlOpener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Tallyglass;

// XdgUrlOpener starting a stand-in xdg-open found first on PATH, which
// writes the arguments it was given, one per line.
class XdgUrlOpenerTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    QString argumentsFile() const { return m_folder.filePath("arguments"); }

    QStringList recordedArguments() const
    {
        QFile file(argumentsFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const auto script = m_folder.filePath("xdg-open");
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Like xdg-open where no browser is found, it fails for addresses
        // with "no-browser" in them.
        file.write("#!/bin/sh\nfor argument in \"$@\"; do printf '%s\\n' \"$argument\"; done >> '"
            + QFile::encodeName(argumentsFile())
            + "'\ncase \"$1\" in *no-browser*) echo 'no method available' >&2; exit 3 ;; esac\n");
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("PATH", QFile::encodeName(m_folder.path()) + ':' + qgetenv("PATH"));
    }

    void refusesAnythingButWebAddresses_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("file") << QUrl("file:///etc/passwd");
        QTest::newRow("javascript") << QUrl("javascript:alert(1)");
        QTest::newRow("custom scheme") << QUrl("x-apple.systempreferences:com.apple.Notifications");
        QTest::newRow("no host") << QUrl("https:///path");
        QTest::newRow("relative") << QUrl("dash.example.com/path");
        QTest::newRow("empty") << QUrl();
    }

    void refusesAnythingButWebAddresses()
    {
        QFETCH(QUrl, url);
        QVERIFY(!XdgUrlOpener().open(url));
    }

    void passesTheAddressAsOneArgument()
    {
        // Runs after the refusals: had any of them started the opener, its
        // line would come first.
        const QUrl url("https://dash.example.com/abc/workers-and-pages?a=1&b=$(true) x;y");
        QVERIFY(XdgUrlOpener().open(url));
        QTRY_COMPARE(recordedArguments().size(), 1);
        QCOMPARE(QUrl(recordedArguments()[0]), url);
        QCOMPARE(recordedArguments()[0], url.toString(QUrl::FullyEncoded));
    }

    void reportsAnAddressNoBrowserOpened()
    {
        XdgUrlOpener opener;
        QList<QUrl> failed;
        opener.onFailure([&failed](const QUrl &url) { failed.append(url); });
        const QUrl url("https://dash.example.com/no-browser");
        QVERIFY(opener.open(url));
        QTRY_COMPARE(failed, QList<QUrl> { url });
    }
};

QTEST_GUILESS_MAIN(XdgUrlOpenerTest)
#include "tst_xdgurlopener.moc"
