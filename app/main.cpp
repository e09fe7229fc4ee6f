#include <QApplication>

#include "app/main_window.h"
#include "app/translations.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("VelmoraV5.1");
    velmora::installQtTranslations(app);
    velmora::TForm1 window;
    window.show();
    return app.exec();
}
