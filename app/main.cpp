#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

#include "app/data_file_commands.h"
#include "app/main_window.h"
#include "app/startup_warmup.h"
#include "app/translations.h"
#include "settings/settings_folder.h"

namespace {

// kf.ini beside the program, or, for an installed program whose folder the
// user cannot write, in the user's configuration folder.
QString settingsFolder() {
    const QString program = QApplication::applicationDirPath();
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const auto folder = velmora::settings_folder(QFile::encodeName(program).toStdString(),
                                                 QFile::encodeName(user).toStdString());
    const QString chosen = QFile::decodeName(QByteArray::fromStdString(folder.string()));
    if (chosen == user) QDir().mkpath(user);
    return chosen;
}

}  // namespace

int main(int argc, char* argv[]) {
    velmora::StartupWarmup warmup;
    QApplication app(argc, argv);
    warmup.applicationMade();
    QApplication::setApplicationName("VelmoraV5.1");
    velmora::installQtTranslations(app);
    velmora::MainWindow window(settingsFolder());
    window.show();
    // A data file the desktop opens with the program (its menu entry takes
    // .csv and .xlsx files), opened once the window is up.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        QTimer::singleShot(0, &window, [&window, file = arguments.at(1)] {
            if (auto* files = window.findChild<velmora::DataFileCommands*>()) files->openFile(file);
        });
    return app.exec();
}
