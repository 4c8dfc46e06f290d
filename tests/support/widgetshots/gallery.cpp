// Renders the widget host's Add Widget gallery to a PNG file, offscreen, with
// the widget plug-ins of the build.
// Usage: tallyglass-gallery-screenshot OUTPUT_FOLDER

#include "Storage.h"
#include "UrlOpener.h"
#include "WidgetGallery.h"
#include "WidgetHost.h"

#include <QApplication>
#include <QDir>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

using namespace Tallyglass;

namespace {

class NoOpener : public UrlOpener
{
public:
    bool open(const QUrl &) override { return false; }
};

} // namespace

int main(int argc, char *argv[])
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    if (argc != 2) {
        qCritical("Usage: tallyglass-gallery-screenshot OUTPUT_FOLDER");
        return 64;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("."));
    NoOpener opener;
    WidgetHost host(Storage::fromEnvironment().widgetPlacements, &opener);
    if (host.loadPlugins() == 0) {
        qCritical("No widgets found in %s", qPrintable(WidgetHost::pluginFolder()));
        return 1;
    }
    host.openGallery({});
    auto *gallery = host.gallery();
    bool ok
        = gallery && QTest::qWaitForWindowExposed(gallery) && QQuickTest::qWaitForPolish(gallery);
    QTest::qWait(200);
    const auto file = out.filePath(QStringLiteral("widget-gallery.png"));
    ok = ok && gallery->grabWindow().save(file);
    qInfo("%s", qPrintable(file));
    return ok ? 0 : 1;
}
