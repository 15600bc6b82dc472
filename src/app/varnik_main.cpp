#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnik"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Varnik"));
    window.resize(1024, 720);
    window.show();
    return QApplication::exec();
}
