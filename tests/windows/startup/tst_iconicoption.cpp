/*
 * Checks TakeIconicOption on a hand-built argument vector of the kind main receives. Each row
 * gives the arguments, the expected answer and the arguments that should remain. The call edits
 * the count and the pointer array in place, so the test reads both back afterwards.
 */
#include "IconicOption.h"

#include <QTest>
#include <string>
#include <vector>

// "-iconic" or "--iconic" leaves the arguments wherever it stands; every other argument stays, in
// its order.
class TestIconicOption : public QObject {
    Q_OBJECT

private slots:
    void takeIconicOption_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("iconic");
        QTest::addColumn<QStringList>("left");

        QTest::newRow("none") << QStringList{"valutix"} << false << QStringList{"valutix"};
        QTest::newRow("alone") << QStringList{"valutix", "-iconic"} << true
                               << QStringList{"valutix"};
        QTest::newRow("among others")
            << QStringList{"valutix", "-style", "Fusion", "-iconic", "--version"} << true
            << QStringList{"valutix", "-style", "Fusion", "--version"};
        // One call removes both occurrences, not just the first.
        QTest::newRow("twice") << QStringList{"valutix", "-iconic", "-iconic"} << true
                               << QStringList{"valutix"};
        QTest::newRow("two dashes") << QStringList{"valutix", "--iconic", "-style", "Fusion"}
                                    << true << QStringList{"valutix", "-style", "Fusion"};
        QTest::newRow("both spellings")
            << QStringList{"valutix", "--iconic", "-iconic"} << true << QStringList{"valutix"};
        // The first entry is the program's name, so it stays even when it is spelled like the
        // option.
        QTest::newRow("program named so")
            << QStringList{"-iconic"} << false << QStringList{"-iconic"};
    }

    void takeIconicOption() {
        QFETCH(QStringList, arguments);
        // Owns the characters argv points to; it is filled completely first, since growing the
        // vector could move the strings and leave pointers dangling.
        std::vector<std::string> storage;
        for (const QString &argument : arguments) {
            storage.push_back(argument.toStdString());
        }
        std::vector<char *> argv;
        for (std::string &argument : storage) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        // Leaves out the closing null, as main's count does.
        int argc = static_cast<int>(arguments.size());

        // This call must come before the loop below, which relies on the reduced argc.
        QTEST(TakeIconicOption(argc, argv.data()), "iconic");
        QStringList left;
        for (int i = 0; i < argc; ++i) {
            left << QString::fromLocal8Bit(argv.at(static_cast<size_t>(i)));
        }
        QTEST(left, "left");
        // The null must move up with the arguments: for "alone", argc drops from 2 to 1 and
        // argv[1] must be null.
        QCOMPARE(argv.at(static_cast<size_t>(argc)), nullptr);
    }
};

QTEST_GUILESS_MAIN(TestIconicOption)
#include "tst_iconicoption.moc"
