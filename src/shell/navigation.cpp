#include "navigation.h"

#include "alap.h"
#include "exercises.h"
#include "exercisewindow.h"
#include "hatter.h"
#include "module1.h"
#include "sobre.h"

#include <QApplication>

Navigation::Navigation(Module1& m) : module(m) {}

void Navigation::add(const QString& name, Maker maker)
{
    makers.insert(name, std::move(maker));
}

void Navigation::startUp()
{
    module.crlf = QStringLiteral("\r\n");
    auto* splash = new sobre(module);
    sobreWindow = splash;
    splash->load();
}

QWidget* Navigation::open(const QString& name, QWidget* asker)
{
    if (name == QLatin1String("ex06d1"))
        return openWordDrill(module.drill, asker);

    QWidget* opened = nullptr;
    if (name == QLatin1String("alap")) {
        auto* menu = new alap(module);
        menu->load();
        opened = menu;
    } else if (auto maker = makers.value(name)) {
        ExerciseWindow* window = maker(module);
        window->load();
        opened = window;
    } else {
        qWarning("Navigation: no window called %s", qPrintable(name));
        return nullptr;
    }
    opened->show();
    opened->activateWindow();
    if (asker)
        unload(asker);
    return opened;
}

QWidget* Navigation::openExercise(int index, QWidget* asker)
{
    const Exercise& exercise = exercises()[index];
    if (exercise.variant >= 0)
        return openWordDrill(exercise.variant, asker);
    return open(exercise.window, asker);
}

ExerciseWindow* Navigation::openWordDrill(int variant, QWidget* asker)
{
    module.drill = variant;
    auto maker = makers.value(QStringLiteral("ex06d1"));
    if (!maker) {
        qWarning("Navigation: the word drill is not registered");
        return nullptr;
    }
    ExerciseWindow* window = maker(module);
    window->load();
    window->show();
    window->activateWindow();
    if (auto* opening = dynamic_cast<WordDrillOpening*>(window))
        opening->openedAs(variant);
    if (asker)
        unload(asker);
    return window;
}

void Navigation::about()
{
    auto* window = qobject_cast<sobre*>(sobreWindow.data());
    if (!window) {
        window = new sobre(module);
        sobreWindow = window;
        window->load();
    }
    window->aboutRequest();
}

void Navigation::showBackground()
{
    if (!hatterWindow)
        hatterWindow = new hatter();
    hatterWindow->showMaximized();
}

void Navigation::unload(QWidget* window)
{
    if (window)
        window->close();
}

void Navigation::closeAll()
{
    unload(hatterWindow);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (window->isVisible())
            window->close();
}

QWidget* Navigation::aboutWindow() const
{
    return sobreWindow;
}
