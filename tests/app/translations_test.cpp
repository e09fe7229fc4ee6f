// Qt's own buttons and dialogs speak the program's language.
#include <QApplication>
#include <QFontDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "app/translations.h"

using namespace velmora;

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    // initTestCase runs once before the other slots. If the Qt translations cannot be installed,
    // the whole run fails with the name of the package to install.
    void initTestCase() { QVERIFY2(installQtTranslations(*qApp), "qt6-translations-l10n is not installed"); }

    void standardButtonsReadChinese() {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QString("确定"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString("取消"));
        // Only the first character is checked, which leaves room for any text after it, such as a
        // mnemonic.
        QVERIFY(box.button(QMessageBox::Yes)->text().startsWith("是"));
        QVERIFY(box.button(QMessageBox::No)->text().startsWith("否"));
    }

    void fontDialogReadsChinese() {
        QFontDialog dialog;
        // The non-native dialog is Qt's own widget tree, so its labels can be found and read.
        dialog.setOption(QFontDialog::DontUseNativeDialog);
        QStringList captions;
        for (auto* label : dialog.findChildren<QLabel*>()) captions << label->text();
        // On failure, all captions joined by | are printed to show what the dialog did say.
        QVERIFY2(captions.filter("字体").size() >= 1, qPrintable(captions.join("|")));
        QVERIFY2(captions.filter("大小").size() >= 1, qPrintable(captions.join("|")));
    }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
