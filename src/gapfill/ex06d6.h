#pragma once

#include "exercisewindow.h"

// Exercise 6: one text told in six persons.
class ex06d6 : public ExerciseWindow
{
    Q_OBJECT

public:
    explicit ex06d6(Module1& module);
};
