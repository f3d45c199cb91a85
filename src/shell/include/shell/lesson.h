#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class ExerciseWindow;
class Module1;

// One exercise of a lesson as the main menu and every window's navigation bar offer it.
struct LessonRow
{
    QString caption;     // the caption of its buttons, with the access key: "&1a"
    QString number;      // its number as the book writes it
    int variant = -1;    // the word-drill variant it opens (0 upwards, as the lesson numbers them), or -1
    QString window;      // the window it opens (the word-drill window for a variant)
    QString instruction; // what the learner does, as the menu says it
    QString description; // what the exercise practises, as the menu says it
    QString menuButton;  // the menu's names for the row's button and instruction label
    QString menuLabel;
    bool labelOpens = false; // a click on the menu's instruction opens the exercise as well
};

// One exercise window of a lesson: its name and how to make it.
struct LessonWindow
{
    using Maker = ExerciseWindow* (*)(Module1&);

    QString name; // the window's name
    Maker make = nullptr;
};

// What the shell is handed to run a lesson: its title, its exercises in the order of the menu and of the
// navigation bar, and its windows. The shell knows no exercise but through this.
struct Lesson
{
    QString title; // the lesson's title as the book writes it, the end of the program caption
    QList<LessonRow> rows;
    QList<LessonWindow> windows;
    // The names of the navigation buttons, declared once for the lesson: for a row, the name its button
    // has in each window that gives it a name of its own (window name to button name). A row left out,
    // or a window the row does not mention, calls the button "Nav" and the row's place from 1 ("Nav9").
    QList<QHash<QString, QString>> navNames;

    int count() const { return int(rows.size()); }
    // The row that runs the word drill in this variant, or -1.
    int rowOfVariant(int variant) const;
    // The name of the navigation button of this row in that window.
    QString navName(int row, const QString& window) const;
    // The window called name, or nullptr.
    const LessonWindow* window(const QString& name) const;
    // The window that the word-drill variants open, or nullptr.
    const LessonWindow* wordDrill() const;
};
