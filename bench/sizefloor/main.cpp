// One window, one label: the smallest Qt Widgets program that shows text.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral(u"Lumbó"));
    label.show();
    return app.exec();
}
