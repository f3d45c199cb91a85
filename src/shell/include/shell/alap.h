#pragma once

#include <QMainWindow>

#include <QList>

class ClickableLabel;
class Module1;
class QAction;
class QLabel;
class QPushButton;

// The main menu: the exercises of the lesson, one row each, each opened by a click on its number.
class alap : public QMainWindow
{
    Q_OBJECT

public:
    explicit alap(Module1& module);

    void load();

    QLabel* Panel3D1;            // "Choose an exercise and click the icon"
    QList<QPushButton*> buttons; // AniButton1, AniPushButton1 .. AniPushButton7
    QList<QLabel*> instructions; // Label1, Label2, Label6, Label3, Label4, Label5, Label7, Label8
    QList<QLabel*> Label9;       // descriptions
    QPushButton* Command1;       // End
    QAction* mnuAbout;
    QAction* mnuHow;

private:
    void openRow(int row);

    Module1& m;
};
