#include "FirstLineOnly.h"

#include <QRegularExpression>
#include <algorithm>

QValidator::State FirstLineOnly::validate(QString &input, int &position) const {
    // Unicode's mandatory breaks: CR, LF, NEL, the line and paragraph separators, VT and FF.
    static const QRegularExpression lineBreak(QStringLiteral("[\r\n\u2028\u2029\v\f\u0085]"));
    const qsizetype firstBreak = input.indexOf(lineBreak);
    if (firstBreak >= 0) {
        // The field never holds a break, so every one came with the text inserted last, which
        // ends at the cursor: its lines after the first go, the field's text after it stays.
        const qsizetype insertedEnd = std::max<qsizetype>(position, firstBreak);
        input = input.left(firstBreak) + input.mid(insertedEnd);
        position = static_cast<int>(firstBreak);
    }
    return Acceptable;
}
