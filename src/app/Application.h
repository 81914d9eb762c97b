#pragma once

class QApplication;

// Creates the long-lived windows and runs the message loop.
int runRotavia(QApplication& qapp);
