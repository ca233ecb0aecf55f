#pragma once
// The start of the program: the start-up window, which opens the main window.

namespace quenlo::app {

void startProgram();

}  // namespace quenlo::app
