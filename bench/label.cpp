// The floor for a first window that carries text: one window of the splash's size holding one line of
// text in the toolkit's own font, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("label floor"));
    window.setFixedSize(363, 227);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Hungarian as a foreign language")));
    window.show();
    return QApplication::exec();
}
