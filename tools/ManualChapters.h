#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace manual {

// One piece of a chapter, in reading order. Texts are plain, never markup.
struct Block {
    enum Kind {
        Paragraph,
        Heading, // a section title inside the chapter
        Steps,   // a numbered list: items
        Command, // a command to type, shown as typed
        Picture, // a window's picture by name, text is its caption
        Answers, // a table of answers and their meaning: rows of two texts
    };
    Kind kind = Paragraph;
    QString text;
    QStringList items;       // Steps
    QList<QStringList> rows; // Answers
    QString picture;         // Picture
};

struct Chapter {
    QString title;
    QList<Block> blocks;
};

// The manual's chapters in order: starting the program, the help topics, the checks.
QList<Chapter> manualChapters();

} // namespace manual
