#include "app/Application.h"

#include <QApplication>

int runRotavia(QApplication& qapp)
{
    return qapp.exec();
}
