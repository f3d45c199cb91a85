#pragma once

#include "shell/lesson.h"

// Lesson 6 of the book: its eight exercises and the five windows they open.
const Lesson& lesson06();
