#include "InstalledFamily.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {

// The family as Qt lists it, or an empty string if it is not installed. Read from Qt's list:
// QFontDatabase::hasFamily would have fontconfig apply its whole configuration to the name, which
// costs about as much as the search this saves.
QString ListedFamily(const QString &family, const QStringList &installed) {
    for (const QString &entry : installed) {
        // A family made by several foundries is listed once for each, as "Family [Foundry]".
        const qsizetype foundry = entry.indexOf(QLatin1String(" ["));
        const QStringView name = QStringView(entry).first(foundry < 0 ? entry.size() : foundry);
        if (name.compare(family, Qt::CaseInsensitive) == 0) {
            return name.toString();
        }
    }
    return {};
}

} // namespace

QString InstalledFamily(const QString &family) {
    // Qt keeps the substitutes in lower case; the installed spelling is returned.
    const QStringList substitutes = QFont::substitutes(family);
    if (substitutes.isEmpty()) {
        return family;
    }
    const QStringList installed = QFontDatabase::families();
    if (!ListedFamily(family, installed).isEmpty()) {
        return family;
    }
    for (const QString &substitute : substitutes) {
        if (QString listed = ListedFamily(substitute, installed); !listed.isEmpty()) {
            return listed;
        }
    }
    return family;
}
