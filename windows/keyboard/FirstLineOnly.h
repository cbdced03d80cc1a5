#pragma once

#include <QValidator>

// Keeps a single-line field on one line, as the system's own single-line edits do: of a text
// pasted with line breaks (a spreadsheet cell, a terminal's line), only its first line is taken.
// Nothing else of what is typed or pasted is changed.
class FirstLineOnly : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &position) const override;
};
