#pragma once

class QWidget;

// Places a fixed-size window in the middle of its screen.
void centreOnScreen(QWidget* window);
