// The start-up warm-up, set up as main() sets it up: it has loaded the
// plugins the first icon needs by the time the window is made, and the
// application still starts and quits around its threads.
#include <dlfcn.h>

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTest>
#include <QTimer>

#include "app/startup_warmup.h"

namespace velmora {

class StartupWarmupTest : public QObject {
    Q_OBJECT

private slots:
    void theFirstIconsPluginsAreLoaded() {
        const QDir folder(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/imageformats");
        const QStringList plugins = folder.entryList({"*.so"}, QDir::Files);
        QVERIFY2(!plugins.isEmpty(), qPrintable(folder.path()));
        for (const QString& plugin : plugins)
            QVERIFY2(dlopen(qPrintable(folder.filePath(plugin)), RTLD_LAZY | RTLD_NOLOAD), qPrintable(plugin));
    }

    void theApplicationRunsAndQuits() {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCOMPARE(QApplication::exec(), 0);
    }
};

}  // namespace velmora

int main(int argc, char* argv[]) {
    velmora::StartupWarmup warmup;
    QApplication app(argc, argv);
    warmup.applicationMade();
    velmora::StartupWarmupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "startup_warmup_test.moc"
