// tallyglass-bench-minimal-quick: the least a Qt Quick program can be: one
// small window with one line of text, drawn the way the tray app draws. The
// yardstick of tallyglass-bench-tray.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\n"
                    "Window { visible: true; width: 340; height: 120; title: \"Minimal\"\n"
                    "  Text { anchors.centerIn: parent; text: \"Tallyglass\" } }\n");
    return engine.rootObjects().isEmpty() ? 1 : QGuiApplication::exec();
}
