// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpTexts.h"

#include "ContactDetails.h"

ContactDetails builtInContacts()
{
    return {QString::fromUtf8(contact::kPhone), QString::fromUtf8(contact::kName),
            QString::fromUtf8(contact::kEmail), QString::fromUtf8(contact::kSite)};
}

QString contactsMessage(const ContactDetails& contacts)
{
    return QStringLiteral("Если у Вас возникли вопросы, предложения, или Вам просто нечего "
                          "делать, Вы можете связаться с разработчиком по телефону: ") +
           contacts.phone + QLatin1Char(' ') + contacts.name + QStringLiteral(", или Ё-мейлу: ") +
           contacts.email + QString(14, QLatin1Char(' ')) +
           QStringLiteral("кроме того не забудьте посетить наш сайт - ") + contacts.site;
}

QString layOutKeepingIndents(const QString& text, int maxWidth,
                             const std::function<int(QStringView)>& measure)
{
    QString result;
    QString line;
    const auto fits = [&](QStringView tail) {
        return measure(QString(line).append(tail)) <= maxWidth;
    };
    const auto breakLine = [&] {
        result += line + QLatin1Char('\n');
        line.clear();
    };
    const auto placeWord = [&](QStringView word) {
        if (fits(word)) {
            line += word;
            return;
        }
        if (!line.isEmpty())
            breakLine();
        for (const QChar c : word) { // wider than a line: cut at the edge
            if (!line.isEmpty() && !fits(QStringView(&c, 1)))
                breakLine();
            line += c;
        }
    };
    const QString itemGap(2, QLatin1Char(' '));
    const auto endOf = [&text](qsizetype at) { return at < 0 ? text.size() : at; };

    qsizetype i = 0;
    qsizetype spacesBefore = 2; // the text opens an item
    while (i < text.size()) {
        if (text[i] == QLatin1Char(' ')) {
            // A space that does not fit still ends this line, unseen, and breaks it.
            const bool room = fits(u" ");
            line += QLatin1Char(' ');
            if (!room)
                breakLine();
            ++i;
            ++spacesBefore;
            continue;
        }
        // Words joined by single spaces make an item; an item that does not fit where it would
        // start begins a line of its own.
        if (spacesBefore >= 2) {
            const qsizetype itemEnd = endOf(text.indexOf(itemGap, i));
            if (!line.isEmpty() && !fits(QStringView(text).mid(i, itemEnd - i)))
                breakLine();
        }
        const qsizetype end = endOf(text.indexOf(QLatin1Char(' '), i));
        placeWord(QStringView(text).mid(i, end - i));
        i = end;
        spacesBefore = 0;
    }
    return result + line;
}
