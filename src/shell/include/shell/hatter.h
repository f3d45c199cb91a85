#pragma once

#include <QWidget>

// The background window: covers the screen behind the main menu and the exercise windows for the run.
class hatter : public QWidget
{
    Q_OBJECT

public:
    explicit hatter(QWidget* parent = nullptr);
};
