// kestrov: the game's executable.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kestrovan"));
    QLabel window(QStringLiteral("Kestrovan"));
    window.setWindowTitle(QStringLiteral("Kestrovan"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(640, 480);
    window.show();
    return app.exec();
}
