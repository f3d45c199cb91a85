// The floor that Qt for the web itself sets: one window of the main menu's size holding one line of
// text, and nothing else. Served by the same page as the program, it tells the page when its window is
// up, as the program does for its first window.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <emscripten.h>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget menu;
    menu.setWindowTitle(QStringLiteral("floor"));
    menu.setFixedSize(399, 461);
    auto* layout = new QVBoxLayout(&menu);
    layout->addWidget(new QLabel(QStringLiteral("Choose an exercise and click the icon")));
    menu.show();
    QTimer::singleShot(0, &menu, [] {
        // clang-format off
        EM_ASM({
            (window.lumboWindowShown = window.lumboWindowShown || {}).floor = performance.now();
            document.body.dataset.window = "floor";
            if (typeof window.lumboLayout === "function")
                window.lumboLayout({ x: 0, y: 0, width: 399, height: 461 }, { width: 399, height: 461 });
        });
        // clang-format on
    });
    return QApplication::exec();
}
