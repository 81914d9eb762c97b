/*
 * Creates the Qt application and returns whatever runRotavia returns as the process exit code.
 */
#include "app/Application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    return runRotavia(qapp);
}
