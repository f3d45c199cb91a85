#include "shell/lesson.h"

int Lesson::rowOfVariant(int variant) const
{
    for (int i = 0; i < count(); ++i)
        if (rows[i].variant == variant)
            return i;
    return -1;
}

const LessonWindow* Lesson::window(const QString& name) const
{
    for (const LessonWindow& w : windows)
        if (w.name == name)
            return &w;
    return nullptr;
}

const LessonWindow* Lesson::wordDrill() const
{
    for (const LessonRow& row : rows)
        if (row.variant >= 0)
            return window(row.window);
    return nullptr;
}

QString Lesson::navName(int row, const QString& window) const
{
    const QString own = navNames.value(row).value(window);
    return own.isEmpty() ? QStringLiteral("Nav") + QString::number(row + 1) : own;
}
