/*
 * Runs the test program, giving each test its own process when the filter may match several. The
 * program then starts itself again, first to list the matching tests and then once for each of
 * them with its exact name. Such a name has no wildcard, so the child runs it directly and does
 * not split further.
 */
#include <QGuiApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

/// The game keeps state for a whole run in statics, so each test gets a process of its own, as under CTest.
int runEachAlone() {
    QProcess lister;
    lister.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_list_tests", "--gtest_filter=" + QString::fromStdString(GTEST_FLAG_GET(filter))});
    lister.waitForFinished(-1);
    QString suite;
    int passed = 0;
    int failed = 0;
    for (const QString& line : QString(lister.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        // Google Test prints a suite as "Suite." and its tests indented below, so the two parts
        // join to "Suite.Test". Taking the first word drops the parameter note after a
        // parameterised name.
        const QString name = line.trimmed().section(' ', 0, 0);
        if (!line.startsWith(' ')) {
            suite = name;
            continue;
        }
        const QStringList arguments{"--gtest_brief=1", "--gtest_filter=" + suite + name};
        // A child that crashes or cannot start gives a negative code, so it counts as failed too.
        ++(QProcess::execute(QCoreApplication::applicationFilePath(), arguments) == 0 ? passed : failed);
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    // Set before the application is built, which reads the platform from it; the children inherit
    // both, so no display or sound device is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ALSOFT_DRIVERS", "null");
    const QGuiApplication application(argc, argv);
    return GTEST_FLAG_GET(filter).find_first_of("*?:") == std::string::npos ? RUN_ALL_TESTS() : runEachAlone();
}
