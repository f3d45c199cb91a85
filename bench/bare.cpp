// The floor that Qt itself sets: a maximised empty window and, above it, one window of the main menu's
// size holding one line of text, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget background;
    background.setWindowTitle(QStringLiteral("bare background"));
    background.showMaximized();

    QWidget menu;
    menu.setWindowTitle(QStringLiteral("bare menu"));
    menu.setFixedSize(399, 461);
    auto* layout = new QVBoxLayout(&menu);
    layout->addWidget(new QLabel(QStringLiteral("Choose an exercise and click the icon")));
    menu.show();
    return QApplication::exec();
}
