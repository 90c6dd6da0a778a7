// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <functional>

struct ContactDetails {
    QString phone;
    QString name;
    QString email;
    QString site;
};

// The contact details this build was configured with.
ContactDetails builtInContacts();

// The contacts message: one line of text, wrapped only by whatever shows it.
QString contactsMessage(const ContactDetails& contacts);

// Breaks `text` into lines no wider than `maxWidth` by `measure`, at spaces. A run of spaces that
// reaches the end of a line is split after the last space that fits (plus the one the break
// takes), and the rest of the run begins the next line, so long runs of spaces become indents.
// A word wider than a whole line is cut where it meets the edge. Only '\n' is inserted: removing
// the line breaks gives back `text`.
QString layOutKeepingIndents(const QString& text, int maxWidth,
                             const std::function<int(QStringView)>& measure);
