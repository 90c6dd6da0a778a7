// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"
#include "Unit1.h"

int main(int argc, char** argv)
{
    if (!displayAvailable())
        return 1;
    Application app(argc, argv);
    QCoreApplication::setApplicationName(applicationTitle(QCoreApplication::applicationFilePath()));
    installFontSubstitutes();

    TForm1 form1;
    form1.show();
    return QApplication::exec();
}
