#pragma once

#include "exercisewindow.h"

// Exercise 2: plural suffixes in sentences.
class ex06d2 : public ExerciseWindow
{
    Q_OBJECT

public:
    explicit ex06d2(Module1& module);
};
