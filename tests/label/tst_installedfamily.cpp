#include "InstalledFamily.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

// The families are made up, except Liberation Sans and Liberation Serif, which the program
// depends on.
class InstalledFamilyTest : public QObject {
    Q_OBJECT

private slots:
    void family_data();
    void family();
#ifndef Q_OS_WIN
    // Windows' font database names no foundries.
    void foundryListedFamily();
#endif
};

void InstalledFamilyTest::family_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("substitutes");
    QTest::addColumn<QString>("expected");

    const QString sans = QStringLiteral("Liberation Sans");
    QTest::newRow("installed") << sans << QStringList() << sans;
    QTest::newRow("missing, no substitute")
        << u"Valutix Missing A"_s << QStringList() << u"Valutix Missing A"_s;
    QTest::newRow("missing, installed substitute")
        << u"Valutix Missing B"_s << QStringList{sans} << sans;
    QTest::newRow("missing, the second substitute installed")
        << u"Valutix Missing C"_s << QStringList{u"Valutix Missing D"_s, sans} << sans;
    QTest::newRow("missing, no substitute installed")
        << u"Valutix Missing E"_s << QStringList{u"Valutix Missing F"_s} << u"Valutix Missing E"_s;
    QTest::newRow("installed, with a substitute")
        << u"Liberation Serif"_s << QStringList{sans} << u"Liberation Serif"_s;
    QTest::newRow("installed, in other letter case")
        << u"LIBERATION SERIF"_s << QStringList{sans} << u"LIBERATION SERIF"_s;
    // Qt keeps substitutes in lower case; the answer has the installed spelling.
    QTest::newRow("substitute in other letter case")
        << u"Valutix Missing G"_s << QStringList{u"liberation sans"_s} << sans;
}

void InstalledFamilyTest::family() {
    QFETCH(QString, family);
    QFETCH(QStringList, substitutes);
    QFETCH(QString, expected);
    QFont::insertSubstitutions(family, substitutes);

    QCOMPARE(InstalledFamily(family), expected);
    // The face drawn is the one Qt draws for the family as named.
    QCOMPARE(QFontInfo(QFont(InstalledFamily(family))).family(), QFontInfo(QFont(family)).family());
}

#ifndef Q_OS_WIN
void InstalledFamilyTest::foundryListedFamily() {
    // A family made by several foundries is listed as "Family [Foundry]", never by its name alone.
    const QStringList listed = QFontDatabase::families();
    const auto entry = std::find_if(listed.cbegin(), listed.cend(),
                                    [](const QString &name) { return name.endsWith(u']'); });
    QVERIFY2(entry != listed.cend(), "no family of several foundries: fonts-urw-base35 has some");
    const QString name = entry->first(entry->indexOf(QLatin1String(" [")));
    QFont::insertSubstitution(u"Valutix Missing H"_s, name);
    QCOMPARE(InstalledFamily(u"Valutix Missing H"_s), name);
}
#endif

QTEST_MAIN(InstalledFamilyTest)
#include "tst_installedfamily.moc"
